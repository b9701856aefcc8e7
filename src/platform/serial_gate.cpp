#include "platform/serial_gate.h"

#include <QCoro/QCoroSignal>
#include <QPointer>

namespace ovelin {

QCoro::Task<SerialGate::Turn> SerialGate::acquire() {
    while (m_busy)
        co_await qCoro(this, &SerialGate::released);
    m_busy = true;
    QPointer<SerialGate> gate(this);
    co_return Turn(nullptr, [gate](void*) {
        if (!gate)
            return;
        gate->m_busy = false;
        // Waiters resume from the event loop, not inside the releasing operation.
        QMetaObject::invokeMethod(
            gate, [gate] { emit gate->released(); }, Qt::QueuedConnection);
    });
}

} // namespace ovelin
