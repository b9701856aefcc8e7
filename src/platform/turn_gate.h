#pragma once

#include <QCoro/QCoroTask>
#include <QObject>

#include <coroutine>
#include <deque>
#include <memory>

namespace ovelin {

// Asks that serve one piece of work (one poll's latency fill, one sheet's speed test). When
// the work is superseded, `withdraw` takes the group's waiting asks out of their queue
// before they go out, and `withdrawn` tells the ones under way to stop.
class AskGroup : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    bool isWithdrawn() const { return m_withdrawn; }
    void withdraw();

signals:
    void withdrawn();

private:
    bool m_withdrawn = false;
};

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
    // The same for an ask of `group`; an empty turn when the group was withdrawn before
    // the turn came. Withdrawn asks never hold up the ones behind them.
    QCoro::Task<Turn> acquire(std::shared_ptr<const AskGroup> group);

private:
    // The asking coroutine holds its group while it waits; the queue only points at it.
    // (The awaiter stays trivially destructible: g++ 12 may destroy a co_await operand
    // twice.)
    struct Waiter {
        std::coroutine_handle<> handle;
        const AskGroup* group;
        bool* granted;
    };
    struct Awaiter {
        TurnGate* gate;
        const AskGroup* group;
        bool granted = false;
        bool await_ready() noexcept {
            if (gate->m_free == 0)
                return false;
            --gate->m_free;
            granted = true;
            return true;
        }
        void await_suspend(std::coroutine_handle<> waiter) {
            gate->m_waiters.push_back(Waiter{waiter, group, &granted});
        }
        bool await_resume() const noexcept { return granted; }
    };
    Turn heldTurn();
    void release();

    int m_free;
    std::deque<Waiter> m_waiters;
};

} // namespace ovelin
