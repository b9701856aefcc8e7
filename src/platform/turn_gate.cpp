#include "platform/turn_gate.h"

#include <QCoreApplication>
#include <QTimer>

namespace ovelin {

namespace {

void resumeLater(std::coroutine_handle<> waiter) {
    QTimer::singleShot(0, QCoreApplication::instance(), [waiter] { waiter.resume(); });
}

} // namespace

void AskGroup::withdraw() {
    if (m_withdrawn)
        return;
    m_withdrawn = true;
    emit withdrawn();
}

TurnGate::Turn TurnGate::heldTurn() {
    return Turn(static_cast<void*>(this), [this](void*) { release(); });
}

QCoro::Task<TurnGate::Turn> TurnGate::acquire() {
    co_await Awaiter{this, nullptr};
    co_return heldTurn();
}

QCoro::Task<TurnGate::Turn> TurnGate::acquire(std::shared_ptr<const AskGroup> group) {
    if (group && group->isWithdrawn())
        co_return Turn();
    const bool granted = co_await Awaiter{this, group.get()};
    if (!granted)
        co_return Turn();
    co_return heldTurn();
}

void TurnGate::release() {
    // Withdrawn asks at the head of the queue leave it without a turn.
    while (!m_waiters.empty() && m_waiters.front().group &&
           m_waiters.front().group->isWithdrawn()) {
        resumeLater(m_waiters.front().handle);
        m_waiters.pop_front();
    }
    if (m_waiters.empty()) {
        ++m_free;
        return;
    }
    // The turn passes straight to the next waiter, so nobody can slip in before it.
    const Waiter next = m_waiters.front();
    m_waiters.pop_front();
    *next.granted = true;
    resumeLater(next.handle);
}

} // namespace ovelin
