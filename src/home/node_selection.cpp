// Node selection of the home controller: the selector poll after each core start, the
// saved node and routing mode, latencies, the user's node choice and the sheet's speed test.
#include "home/home_page_state.h"

#include "proxy/clash_answers.h"
#include "proxy/singbox_clash_api.h"
#include "proxy/singbox_config_builder.h"
#include "proxy/singbox_service.h"
#include "shell/app_logger.h"
#include "shell/error_text.h"
#include "shell/preferences.h"
#include "shell/timings.h"

#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTimer>
#include <QElapsedTimer>

#include <algorithm>

#include <vector>

namespace ovelin {

namespace {

using Json = nlohmann::ordered_json;

// Attempts run from 0 to 14. The closing warning spells the number out, so change both together.
constexpr int kMaxPollAttempts = 15;
// From this attempt on a silent control API may mean a dead core: ask the host.
constexpr int kFirstRunningCheck = 3;

// Written when the user picks a node, and removed when the saved node no longer answers after a
// core start.
const QString kSelectedNodeKey = QStringLiteral("selected_node");
const QString kClashModeKey = QStringLiteral("clash_mode");

QString autoGroup() {
    // Pointer and length are passed together, so the tag needs no terminating zero.
    return QString::fromUtf8(SingboxConfigBuilder::autoGroupTag.data(),
                             qsizetype(SingboxConfigBuilder::autoGroupTag.size()));
}

// The members for the log: a group of thousands is named by its first few and its size.
QString memberSummary(const QStringList& members) {
    constexpr qsizetype kNamed = 20;
    if (members.size() <= kNamed)
        return members.join(QStringLiteral(", "));
    // A group of 3000 is logged as its first 20 names followed by "… (3000 in all)".
    return members.first(kNamed).join(QStringLiteral(", ")) +
           QStringLiteral(", … (%1 in all)").arg(members.size());
}

// Background reads: a failure is no latency.
QCoro::Task<std::optional<SingboxClashApi::RecordedDelays>> recordedLatencies() {
    try {
        co_return co_await SingboxClashApi::fetchCachedLatencies();
    } catch (...) {
        co_return std::nullopt;
    }
}

// The result is empty both when the API reports no delay and when the request throws, so callers
// treat the two alike. Without a group in `asks`, a later withdraw() has no hold on the request;
// the test of the saved node is made that way.
QCoro::Task<std::optional<qint64>> liveLatency(QString name, std::chrono::milliseconds timeout,
                                               std::shared_ptr<const AskGroup> asks = {}) {
    try {
        co_return co_await SingboxClashApi::measureNodeLatencyViaClashApi(name, timeout,
                                                                          std::move(asks));
    } catch (...) {
        co_return std::nullopt;
    }
}

} // namespace

// Static: it is asked after every suspension, when `this` may already be gone.
bool HomePageState::selectorAlive(const QPointer<HomePageState>& self, int epoch) {
    return self && (self->_coreRunning || self->m_coreLaunched) && self->_selectorEpoch == epoch;
}

// A just-launched core opens its control API a moment later: the first question goes out
// as soon as it takes connections (a refused connection on loopback costs nothing), after
// at most the first poll's wait. False when the poll is no longer alive.
QCoro::Task<bool> HomePageState::untilControlApiAccepts(int epoch) {
    QPointer self(this);
    QElapsedTimer waited;
    waited.start();
    milliseconds backoff = timings().selectorConnectBackoff;
    while (true) {
        const bool accepts = co_await SingboxClashApi::acceptsConnections();
        if (!selectorAlive(self, epoch))
            co_return false;
        const milliseconds left = timings().selectorFirstPoll - milliseconds(waited.elapsed());
        if (accepts || left <= milliseconds(0))
            co_return true;
        co_await QCoro::sleepFor(std::min(backoff, left));
        if (!selectorAlive(self, epoch))
            co_return false;
        backoff = std::min(backoff * 2, timings().selectorConnectBackoffMax);
    }
}

QCoro::Task<> HomePageState::_fetchSelectorInfo() {
    QPointer self(this);
    const int epoch = beginSelectorEpoch();
    appLogger.d(QStringLiteral("[SelectorInfo] start polling epoch=%1, mobile=false").arg(epoch));
    const bool accepting = co_await untilControlApiAccepts(epoch);
    if (!accepting)
        co_return;

    for (int attempt = 0; attempt < kMaxPollAttempts; ++attempt) {
        if (!selectorAlive(self, epoch))
            co_return;
        if (attempt > 0) {
            co_await QCoro::sleepFor(timings().selectorPoll);
            if (!selectorAlive(self, epoch))
                co_return;
        }
        if (attempt >= kFirstRunningCheck) {
            bool running = true;
            try {
                running = SingboxService::isRunning();
            } catch (...) {
            }
            if (!running) {
                appLogger.d(QStringLiteral("[SelectorInfo] core stopped, abort polling"));
                setCoreRunning(false);
                co_return;
            }
        }

        std::exception_ptr failure;
        try {
            const std::optional<Json> group = co_await SingboxClashApi::fetchGroupInfo();
            if (!selectorAlive(self, epoch))
                co_return;
            if (!group) {
                appLogger.d(
                    QStringLiteral("[SelectorInfo] attempt %1: group info is null").arg(attempt));
                continue;
            }
            const QStringList members = clash_answers::groupMembers(*group);
            QString current = clash_answers::groupCurrent(*group);
            appLogger.d(QStringLiteral("[SelectorInfo] now=") + current + QStringLiteral(", all=") +
                        memberSummary(members));

            const std::optional<QString> restored =
                co_await restoreSavedNodeInCore(current, members, epoch);
            if (!restored)
                co_return;
            const bool modeRestored = co_await restoreSavedMode(epoch);
            if (!modeRestored)
                co_return;
            if (!self)
                co_return;
            if (m_coreLaunched) {
                // The core answered while its start is still being checked: what it said is
                // shown once the start has ended well.
                co_await qCoro(this, &HomePageState::coreStartSettled);
                if (!selectorAlive(self, epoch))
                    co_return;
            }
            setCurrentNode(*restored);
            setNodeNames(members);
            if (m_savedNodeDelay && *restored == m_savedNodeDelay->first)
                setLatency(*restored, m_savedNodeDelay->second);
            m_savedNodeDelay.reset();
            _syncTrayState();
            _fetchIpLocation();
            _fetchCachedLatencies(members, epoch);
            co_return;
        } catch (...) {
            failure = std::current_exception();
        }
        appLogger.d(QStringLiteral("[SelectorInfo] attempt %1 failed: ").arg(attempt) +
                    describeError(failure));
    }
    appLogger.w(QStringLiteral("[SelectorInfo] max retries reached (15), abort polling"));
}

QCoro::Task<std::optional<QString>>
HomePageState::restoreSavedNodeInCore(QString current, QStringList members, int epoch) {
    QPointer self(this);
    const std::optional<QString> saved = Preferences::find(kSelectedNodeKey);
    // A node the group no longer offers is left alone, and so is its preference.
    if (!saved || saved->isEmpty() || *saved == current || !members.contains(*saved))
        co_return current;
    try {
        co_await SingboxClashApi::switchNode(*saved);
        if (!selectorAlive(self, epoch))
            co_return std::nullopt;
        const auto delay = co_await liveLatency(*saved, timings().savedNodeTest);
        if (!selectorAlive(self, epoch))
            co_return std::nullopt;
        if (delay) {
            // Its latency is known now: the node row shows it with the name.
            m_savedNodeDelay = std::pair(*saved, *delay);
            appLogger.d(QStringLiteral("[SelectorInfo] restored saved node: %1 (%2ms)")
                            .arg(*saved)
                            .arg(*delay));
            co_return *saved;
        }
        appLogger.d(QStringLiteral("[SelectorInfo] saved node unreachable, fallback to auto: ") +
                    *saved);
        co_await SingboxClashApi::switchNode(autoGroup());
        if (!selectorAlive(self, epoch))
            co_return std::nullopt;
        Preferences::remove(kSelectedNodeKey);
        co_return autoGroup();
    } catch (...) {
        appLogger.d(QStringLiteral("[SelectorInfo] restoring the saved node failed: ") +
                    describeError(std::current_exception()));
    }
    co_return self ? std::optional<QString>(current) : std::nullopt;
}

// True means the poll may go on, also when no mode is saved or the core refused it. False means
// the poll is outdated or the page is gone.
QCoro::Task<bool> HomePageState::restoreSavedMode(int epoch) {
    QPointer self(this);
    const std::optional<QString> mode = Preferences::find(kClashModeKey);
    if (!mode || mode->isEmpty())
        co_return true;
    try {
        co_await SingboxClashApi::setClashMode(*mode);
        if (!selectorAlive(self, epoch))
            co_return false;
        appLogger.d(QStringLiteral("[SelectorInfo] restored saved clash mode: ") + *mode);
    } catch (...) {
        // A mode the core rejects is simply not restored.
    }
    co_return self.data() != nullptr;
}

// --- Latencies -------------------------------------------------------------------------

int HomePageState::beginSelectorEpoch() {
    // Withdraws the latency requests of the previous epoch. The fresh group is needed because the
    // withdrawn one stays bound to those requests, while new tests must be able to ask.
    m_pollAsks->withdraw();
    m_pollAsks = std::make_shared<AskGroup>();
    return ++_selectorEpoch;
}

// The core keeps the delays it measured: one read of all its proxies gives them. Only when
// it has none for these names are they measured, each node on its own.
QCoro::Task<> HomePageState::_fetchCachedLatencies(QStringList names, int epoch) {
    QPointer self(this);
    if (names.isEmpty() || !_coreRunning)
        co_return;
    setLatencyLoading(true);
    for (int pass = 0; pass < 2; ++pass) {
        // The first read goes out with the node list; a core that has recorded nothing yet
        // (its automatic group measures right after the start) is asked once more.
        if (pass > 0) {
            co_await QCoro::sleepFor(timings().cachedLatencyPass);
            if (!selectorAlive(self, epoch))
                co_return;
        }
        const std::optional<SingboxClashApi::RecordedDelays> recorded =
            co_await recordedLatencies();
        if (!selectorAlive(self, epoch))
            co_return;
        if (!recorded)
            continue;
        LatencyMap answers;
        bool anyCached = false;
        for (const QString& name : std::as_const(names)) {
            const auto found = recorded->constFind(name);
            const bool cached = found != recorded->cend();
            answers.insert(name, cached ? std::optional<qint64>(*found) : std::nullopt);
            anyCached = anyCached || cached;
        }
        if (anyCached) {
            setLatencies(answers);
            setLatencyLoading(false);
            co_return;
        }
    }
    co_await measureLiveLatencies(names, epoch);
}

QCoro::Task<> HomePageState::measureLiveLatencies(QStringList names, int epoch) {
    QPointer self(this);
    // The node the row shows is measured first: its signal appears before the rest.
    if (const qsizetype current = names.indexOf(currentNode()); current > 0)
        names.move(current, 0);
    std::vector<QCoro::Task<>> tests;
    tests.reserve(std::size_t(names.size()));
    for (const QString& name : names)
        tests.push_back(measureLiveLatency(name, epoch));
    for (auto& test : tests)
        co_await std::move(test);
    if (!self)
        co_return;
    setLatencyLoading(false);
}

QCoro::Task<> HomePageState::measureLiveLatency(QString name, int epoch) {
    QPointer self(this);
    // Tied to the poll's group, so the next epoch withdraws the request. An empty result is stored
    // as well and replaces an older latency.
    const std::optional<qint64> latency =
        co_await liveLatency(name, timings().latencyTest, m_pollAsks);
    if (!selectorAlive(self, epoch))
        co_return;
    setLatency(name, latency);
}

// --- The user's choice -----------------------------------------------------------------

QCoro::Task<> HomePageState::_onNodeSelected(QString name) {
    QPointer self(this);
    appLogger.d(QStringLiteral("[NodeSelect] selected=") + name + QStringLiteral(", coreRunning=") +
                (_coreRunning ? QStringLiteral("true") : QStringLiteral("false")));
    // Shown before the core has confirmed it. If the switch fails, the choice stays on the page
    // and in the preferences, and the failure is only logged.
    setCurrentNode(name);
    // Remembered even while the core is down: the next successful poll applies it.
    Preferences::setString(kSelectedNodeKey, name);
    if (_coreRunning) {
        try {
            co_await SingboxClashApi::switchNode(name);
            appLogger.d(QStringLiteral("[NodeSelect] switchNode succeeded"));
            // Traffic now leaves through another node, so the location shown has to be read again.
            if (self)
                _fetchIpLocation();
        } catch (...) {
            appLogger.w(QStringLiteral("[NodeSelect] switchNode failed: ") +
                        describeError(std::current_exception()));
        }
        if (!self)
            co_return;
    }
    // Also reached when the core is down or refused the switch, since the chosen node has changed
    // either way.
    _syncTrayState();
}

// --- The node selector sheet -----------------------------------------------------------

bool HomePageState::openNodeSheet() {
    if (m_nodes.count() == 0)
        return false;
    // Answers are matched to the opening they were asked in. If opening 3 is closed and the sheet
    // reopened as 4, a late answer for 3 no longer passes sheetStillOpen().
    ++m_sheet.generation;
    m_sheetAsks->withdraw();
    m_sheetAsks = std::make_shared<AskGroup>();
    m_sheet.open = true;
    // The sheet works on its own copy, so a change of the page's list while it is open doesn't
    // alter the names under test.
    m_sheetNodes.copyFrom(&m_nodes);
    emit sheetChanged();
    // A run cut short by closing the sheet doesn't clear this flag itself, so each opening does.
    setSheetTesting(false);
    return true;
}

void HomePageState::closeNodeSheet() {
    if (!m_sheet.open)
        return;
    m_sheet.open = false;
    // A closed sheet's speed test asks for nothing more.
    m_sheetAsks->withdraw();
    emit sheetChanged();
}

bool HomePageState::sheetStillOpen(int generation) const {
    return m_sheet.open && m_sheet.generation == generation;
}

QCoro::Task<> HomePageState::_testAllLatencies() {
    // The button is a spinner while a run goes on; the sheet's names belong to it alone.
    if (!m_sheet.open || m_sheet.testing)
        co_return;
    QPointer self(this);
    // Kept for the whole run, as the sheet may be closed and opened again during the waits.
    const int generation = m_sheet.generation;
    setSheetTesting(true);
    const QStringList names = m_sheetNodes.names();
    std::vector<QCoro::Task<>> tests;
    tests.reserve(std::size_t(names.size()));
    for (const QString& name : names)
        tests.push_back(testSheetLatency(name, generation));
    for (auto& test : tests)
        co_await std::move(test);
    // A run from an earlier opening must not stop the spinner of a newer one.
    if (self && sheetStillOpen(generation))
        setSheetTesting(false);
}

QCoro::Task<> HomePageState::testSheetLatency(QString name, int sheetGeneration) {
    QPointer self(this);
    const std::optional<qint64> latency =
        co_await liveLatency(name, timings().latencyTest, m_sheetAsks);
    if (!self || !sheetStillOpen(sheetGeneration))
        co_return;
    // Written to the sheet's copy and to the page's own list, so the result remains after the
    // sheet closes.
    m_sheetNodes.setLatency(name, latency);
    setLatency(name, latency);
}

} // namespace ovelin
