#pragma once

#include "fault_switches.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <map>
#include <string>

namespace fakecore {

class OutboundSet;

struct DelayOutcome {
    enum class Kind { Measured, TimedOut, Failed };
    Kind kind = Kind::Failed;
    int delayMs = 0;
};

// Measures the delay of an outbound the way the fake core can: it tunnels nothing, so a
// test through any outbound is a HEAD request made directly, timed from start to the first
// answer (any status counts, as in the core). What an outbound's test gives can be fixed
// per outbound with FAKE_CORE_DELAYS (looked up under the tag asked for, then under the
// outbound that finally carries it). The fake never sends its own probes off the machine:
// for a URL whose host is not a loopback address it answers, after that many
// milliseconds, a made-up delay that stays the same for each outbound. A block outbound
// always fails.
class DelayProber : public QObject {
    Q_OBJECT
public:
    DelayProber(const OutboundSet& outbounds, std::map<std::string, DelayRule> rules,
                QObject* parent = nullptr);

    // Calls `done` once, unless `context` is gone by then.
    void probe(const std::string& tag, int timeoutMs, const QString& url, QObject* context,
               std::function<void(DelayOutcome)> done);

private:
    const DelayRule* ruleFor(const std::string& tag) const;
    void finishAfter(int ms, DelayOutcome outcome, QObject* context,
                     std::function<void(DelayOutcome)> done);
    void request(const QString& url, int timeoutMs, QObject* context,
                 std::function<void(DelayOutcome)> done);

    const OutboundSet& m_outbounds;
    std::map<std::string, DelayRule> m_rules;
};

// A made-up, stable delay (40-299 ms) for an outbound that cannot really be measured.
int standInDelayMs(const std::string& tag);
// Whether the URL's host is a loopback address (or "localhost").
bool isLoopbackUrl(const QString& url);

} // namespace fakecore
