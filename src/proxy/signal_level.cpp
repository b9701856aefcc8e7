#include "proxy/signal_level.h"

namespace ovelin {

int signalLevel(std::optional<qint64> latencyMs) {
    // A negative figure cannot be a measurement: show it like no answer.
    if (!latencyMs || *latencyMs < 0)
        return 0;
    const qint64 ms = *latencyMs;
    if (ms < 200)
        return 5;
    if (ms < 500)
        return 4;
    if (ms < 1000)
        return 3;
    if (ms < 1500)
        return 2;
    return 1;
}

SignalTone signalTone(int level) {
    if (level >= 4)
        return SignalTone::Good;
    if (level >= 2)
        return SignalTone::Fair;
    if (level == 1)
        return SignalTone::Poor;
    return SignalTone::None;
}

} // namespace ovelin
