#pragma once

#include <QCoro/QCoroTask>

#include <coroutine>
#include <deque>
#include <memory>

namespace ovelin {

// Lets asynchronous operations on one shared resource run one after another, in the order
// they asked. A waiting operation is resumed from the event loop, never inside the one
// that ends its turn.
class SerialGate {
public:
    using Turn = std::shared_ptr<void>;
    // Resolves once every earlier turn has ended; the turn ends when the result is dropped.
    QCoro::Task<Turn> acquire();

private:
    struct Awaiter {
        SerialGate* gate;
        bool await_ready() const noexcept { return !gate->m_busy; }
        void await_suspend(std::coroutine_handle<> waiter) { gate->m_waiters.push_back(waiter); }
        void await_resume() const noexcept { gate->m_busy = true; }
    };
    void release();

    bool m_busy = false;
    std::deque<std::coroutine_handle<>> m_waiters;
};

} // namespace ovelin
