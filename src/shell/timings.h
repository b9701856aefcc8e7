#pragma once

#include <chrono>

namespace ovelin {

using std::chrono::milliseconds;

// Every wait of the client in one table, so that tests can run the same code with the
// waits scaled down (`scaleTimings(0.01)`) instead of sleeping for real seconds.
struct Timings {
    // Panel API client and discovery.
    milliseconds apiConnectTimeout{10000};
    milliseconds apiSendTimeout{10000};
    milliseconds apiReceiveTimeout{10000};
    milliseconds discoveryConnectTimeout{5000};
    milliseconds discoveryReceiveTimeout{5000};
    // Subscription download.
    milliseconds subscriptionConnectTimeout{15000};
    milliseconds subscriptionReceiveTimeout{20000};
    // Core lifecycle.
    milliseconds coreStartCheck{1500};
    milliseconds plainConfigLifetime{3000};
    milliseconds tunStopWait{3000};
    milliseconds coreStopGrace{2000};
    milliseconds coreCheckTimeout{10000};
    milliseconds ruleSetRefreshDelay{5000};
    // Connection time-out of a rule-set download: until the answer's head arrives.
    milliseconds ruleSetDownloadTimeout{15000};
    // Desktop settings tools (gsettings, kwriteconfig) run for the system proxy.
    milliseconds systemProxyCommandTimeout{10000};
    // Core control API.
    milliseconds clashApiTimeout{3000};
    milliseconds trafficInterval{1000};
    // Tray.
    milliseconds trayRebuildGuard{200};
    // Home.
    // The first question goes out as soon as the control API takes connections: it is
    // tried after the first backoff, doubling up to the longest, for at most the first poll.
    milliseconds selectorFirstPoll{3000};
    milliseconds selectorConnectBackoff{10};
    milliseconds selectorConnectBackoffMax{200};
    milliseconds selectorPoll{2000};
    milliseconds savedNodeTest{3000};
    // The first read of recorded delays follows the node list at once; the second comes
    // this much later.
    milliseconds cachedLatencyPass{1000};
    milliseconds latencyTest{5000};
    milliseconds updateCheckDelay{2000};
    // A custom update manifest: to connect, then for the answer.
    milliseconds updateManifestTimeout{5000};
    milliseconds homeRefreshInterval{300000};
    milliseconds noticeCarousel{4000};
    // The carousel moves on again this long after the pointer left it.
    milliseconds noticeResume{3000};
    // IP location lookup, per service: the connection, then the answer.
    milliseconds ipLocationConnectTimeout{5000};
    milliseconds ipLocationTimeout{5000};
    // A map tile must arrive within this; a tile that failed is asked again after the retry.
    milliseconds mapTileTimeout{15000};
    milliseconds mapTileRetry{60000};
    // Commerce and support.
    milliseconds orderWatch{5000};
    milliseconds ticketWatch{5000};
    // The chat program, its input closed, has this long to quit before it is killed.
    milliseconds chatStopGrace{2000};
    milliseconds sendCodeCooldownTick{1000};
    // Shell.
    milliseconds toastShort{3000};
    milliseconds toastLong{4000};
    milliseconds toastIn{260};
    milliseconds toastOut{200};
    milliseconds themeTransition{200};
    milliseconds tabAnimation{200};
    milliseconds refreshResultHold{700};
    // How long a quit the client did not ask for (the session ending) waits for the
    // clean-up: the system proxy restored, the core stopped.
    milliseconds sessionEndCleanupLimit{8000};
};

const Timings& timings();
// Multiplies every default by `factor` (tests); 1.0 restores the defaults.
void scaleTimings(double factor);
// Tests may also set single values.
Timings& mutableTimingsForTest();

} // namespace ovelin
