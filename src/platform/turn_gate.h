#pragma once

#include <QCoro/QCoroTask>

#include <coroutine>
#include <deque>
#include <memory>

namespace ovelin {

// Lets at most `capacity` asynchronous operations hold a turn at once; the others wait and
// get theirs in the order they asked. A waiting operation is resumed from the event loop,
// never inside the one that ends its turn.
class TurnGate {
public:
    explicit TurnGate(int capacity = 1)
        : m_free(capacity) {}
    TurnGate(const TurnGate&) = delete;
    TurnGate& operator=(const TurnGate&) = delete;

    using Turn = std::shared_ptr<void>;
    // Resolves once a turn is free and every earlier ask has had one; the turn ends when
    // the result is dropped.
    QCoro::Task<Turn> acquire();

private:
    struct Awaiter {
        TurnGate* gate;
        bool await_ready() const noexcept {
            if (gate->m_free == 0)
                return false;
            --gate->m_free;
            return true;
        }
        void await_suspend(std::coroutine_handle<> waiter) { gate->m_waiters.push_back(waiter); }
        void await_resume() const noexcept {}
    };
    void release();

    int m_free;
    std::deque<std::coroutine_handle<>> m_waiters;
};

} // namespace ovelin
