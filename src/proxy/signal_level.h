#pragma once

#include <QtGlobal>

#include <optional>

namespace ovelin {

// How many of the five signal bars a latency lights, and in which tone.
enum class SignalTone { None, Good, Fair, Poor };

// 0 for no answer; 5 below 200 ms, 4 below 500, 3 below 1000, 2 below 1500, 1 from 1500 on.
int signalLevel(std::optional<qint64> latencyMs);
SignalTone signalTone(int level);

} // namespace ovelin
