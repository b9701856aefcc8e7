#pragma once

#include <QString>

#include <map>
#include <optional>
#include <string>

namespace fakecore {

// How a delay test of one outbound is to end, set per outbound by FAKE_CORE_DELAYS.
struct DelayRule {
    enum class Kind { Delay, Timeout, Error };
    Kind kind = Kind::Delay;
    int ms = 0;
};

// Switches read from the environment that make the fake core misbehave on purpose, so that
// tests of the client can reach its failure paths. README.md lists them.
struct FaultSwitches {
    std::optional<int> exitAfterMs;          // FAKE_CORE_EXIT_AFTER_MS
    bool crashOnUser1 = false;               // FAKE_CORE_CRASH_ON_SIGUSR1
    QString exitOnlyIfExists;                // FAKE_CORE_EXIT_IF_EXISTS
    int apiOpenDelayMs = 0;                  // FAKE_CORE_API_DELAY_MS
    int apiReplyDelayMs = 0;                 // FAKE_CORE_API_REPLY_DELAY_MS
    std::optional<QString> checkFailure;     // FAKE_CORE_CHECK_FAIL
    std::optional<QString> tunFailure;       // FAKE_CORE_TUN_FAIL
    std::map<std::string, DelayRule> delays; // FAKE_CORE_DELAYS
    int trafficIntervalMs = 1000;            // FAKE_CORE_TRAFFIC_INTERVAL_MS
    QString recordFile;                      // FAKE_CORE_RECORD

    // Throws std::runtime_error naming the variable whose value cannot be read.
    static FaultSwitches fromEnvironment();
};

// Appends one JSON line {"arguments": [...], "working_directory": ..., "pid": ...} to
// `file`, so that a test can see how the client launched the core.
void recordLaunch(const QString& file, const QStringList& arguments);

} // namespace fakecore
