#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QList>
#include <QTimer>

#include <algorithm>

namespace ovelin::test {

// Measures how long the event loop of this thread goes without turning: a precise 2 ms timer
// notes the gaps between its ticks while the probe runs. A gap is the time the loop spent
// in one piece of work (plus the tick itself).
class EventLoopProbe {
public:
    struct Stall {
        qint64 ms = 0;
        QDateTime endedAt;
    };

    EventLoopProbe() {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(2);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
    }

    void start() {
        m_stalls.clear();
        m_clock.start();
        m_last = 0;
        m_timer.start();
    }

    void stop() {
        tick();
        m_timer.stop();
    }

    qint64 longestMs() const {
        qint64 longest = 0;
        for (const Stall& stall : m_stalls)
            longest = std::max(longest, stall.ms);
        return longest;
    }

    // The gaps of at least `thresholdMs`, in the order they happened.
    QList<Stall> stallsOver(qint64 thresholdMs) const {
        QList<Stall> out;
        for (const Stall& stall : m_stalls)
            if (stall.ms >= thresholdMs)
                out << stall;
        return out;
    }

private:
    void tick() {
        const qint64 now = m_clock.elapsed();
        const qint64 gap = now - m_last;
        m_last = now;
        if (gap > m_timer.interval())
            m_stalls << Stall{gap, QDateTime::currentDateTime()};
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    QList<Stall> m_stalls;
};

} // namespace ovelin::test
