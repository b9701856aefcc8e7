#include "platform/serial_gate.h"

#include <QCoreApplication>
#include <QTimer>

namespace ovelin {

QCoro::Task<SerialGate::Turn> SerialGate::acquire() {
    co_await Awaiter{this};
    co_return Turn(nullptr, [this](void*) { release(); });
}

void SerialGate::release() {
    if (m_waiters.empty()) {
        m_busy = false;
        return;
    }
    // The turn passes straight to the next waiter (still busy), so nobody can slip in.
    const std::coroutine_handle<> next = m_waiters.front();
    m_waiters.pop_front();
    QTimer::singleShot(0, QCoreApplication::instance(), [next] { next.resume(); });
}

} // namespace ovelin
