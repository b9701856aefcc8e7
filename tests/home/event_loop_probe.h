#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QList>
#include <QTimer>

#include <algorithm>
#include <ctime>

namespace ovelin::test {

// Measures how long the event loop of this thread goes without turning: a precise 2 ms timer
// notes the gaps between its ticks while the probe runs. A stall is the processor time this
// thread spent between two ticks, that is in one piece of work; the wall-clock gap is kept
// beside it, but on a busy machine it also counts the time the thread was not scheduled.
class EventLoopProbe {
public:
    struct Stall {
        qint64 ms = 0;     // this thread's processor time
        qint64 wallMs = 0; // the time that passed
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
        m_lastCpu = threadCpuMs();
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

    // The gaps of at least `thresholdMs` (of work or of time), in the order they happened.
    QList<Stall> stallsOver(qint64 thresholdMs) const {
        QList<Stall> out;
        for (const Stall& stall : m_stalls)
            if (stall.ms >= thresholdMs || stall.wallMs >= thresholdMs)
                out << stall;
        return out;
    }

private:
    static qint64 threadCpuMs() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
    }

    void tick() {
        const qint64 now = m_clock.elapsed();
        const qint64 cpu = threadCpuMs();
        const qint64 gap = now - m_last;
        const qint64 busy = cpu - m_lastCpu;
        m_last = now;
        m_lastCpu = cpu;
        if (gap > m_timer.interval())
            m_stalls << Stall{busy, gap, QDateTime::currentDateTime()};
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_lastCpu = 0;
    QList<Stall> m_stalls;
};

} // namespace ovelin::test
