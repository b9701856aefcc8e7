#pragma once

#include <QObject>

#include <string>

namespace fakecore {

class DelayProber;
class OutboundSet;
struct OutboundEntry;

// Keeps the urltest groups measured: every member once at start, then again every
// "interval" of its group. Results land in the outbound set, which moves each group to its
// fastest member.
class UrlTestRunner : public QObject {
    Q_OBJECT
public:
    UrlTestRunner(OutboundSet& outbounds, DelayProber& prober, QObject* parent = nullptr);
    void start();

    // How long one member's test may take.
    static constexpr int kTestTimeoutMs = 5000;

private:
    void testGroup(const OutboundEntry& group);

    OutboundSet& m_outbounds;
    DelayProber& m_prober;
};

} // namespace fakecore
