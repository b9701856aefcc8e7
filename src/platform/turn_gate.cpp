#include "platform/turn_gate.h"

#include <QCoreApplication>
#include <QTimer>

namespace ovelin {

QCoro::Task<TurnGate::Turn> TurnGate::acquire() {
    co_await Awaiter{this};
    co_return Turn(nullptr, [this](void*) { release(); });
}

void TurnGate::release() {
    if (m_waiters.empty()) {
        ++m_free;
        return;
    }
    // The turn passes straight to the next waiter, so nobody can slip in before it.
    const std::coroutine_handle<> next = m_waiters.front();
    m_waiters.pop_front();
    QTimer::singleShot(0, QCoreApplication::instance(), [next] { next.resume(); });
}

} // namespace ovelin
