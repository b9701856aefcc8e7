/*
 * Schedules the delay tests of the urltest groups and files their results. start tests each such
 * group at once and gives it a repeating timer; testGroup launches the probes, whose callbacks
 * later update the outbound set.
 */
#include "urltest_runner.h"

#include "delay_prober.h"
#include "outbound_set.h"

#include <QTimer>

#include <algorithm>
#include <set>

namespace fakecore {

UrlTestRunner::UrlTestRunner(OutboundSet& outbounds, DelayProber& prober, QObject* parent)
    : QObject(parent)
    , m_outbounds(outbounds)
    , m_prober(prober) {}

void UrlTestRunner::start() {
    for (const OutboundEntry& entry : m_outbounds.outbounds()) {
        if (entry.type != "urltest")
            continue;
        // The timer keeps a copy of the tag and looks the group up at each tick, so it holds no
        // reference into the outbound list.
        const std::string tag = entry.tag;
        testGroup(entry);
        auto* timer = new QTimer(this);
        // Bounded both ways: a tiny interval would flood the members with tests.
        timer->setInterval(
            static_cast<int>(std::clamp(entry.intervalMs, 100.0, 24.0 * 3600 * 1000)));
        connect(timer, &QTimer::timeout, this, [this, tag] {
            if (const OutboundEntry* group = m_outbounds.find(tag))
                testGroup(*group);
        });
        timer->start();
    }
}

void UrlTestRunner::testGroup(const OutboundEntry& group) {
    std::set<std::string> tested;
    for (const std::string& member : group.members) {
        const std::string target = m_outbounds.realTag(member);
        // Members that resolve to the same outbound are tested once: if a group now uses A and A
        // is also a member, the second is skipped.
        if (!tested.insert(target).second)
            continue;
        m_prober.probe(member, kTestTimeoutMs, group.testUrl, this,
                       [this, target](DelayOutcome outcome) {
                           // A failed test removes the earlier delay, so a stale value cannot keep
                           // the member looking fast. The target is the one resolved before the
                           // probe began.
                           if (outcome.kind == DelayOutcome::Kind::Measured)
                               m_outbounds.storeDelay(target, outcome.delayMs);
                           else
                               m_outbounds.clearDelay(target);
                       });
    }
}

} // namespace fakecore
