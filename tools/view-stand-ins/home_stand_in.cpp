/*
 * Drives the home page from values given by a test or a scene instead of live services. Data
 * enters through show(), which turns a QVariantMap into calls of the base state's setters, so
 * bound views update as they would in the client. User actions go the other way: they are counted
 * or written to a list of calls, followed by actionsChanged, and mostly leave the shown state
 * alone. The node sheet is the exception, as opening and closing it still run the base class's
 * code.
 */
#include "home_stand_in.h"

#include <QJsonDocument>
#include <QQmlEngine>

#include <nlohmann/json.hpp>

namespace ovelin {

HomeStandIn::HomeStandIn(QObject* parent)
    : HomePageState(Idle{}, parent) {}

void HomeStandIn::registerForQml() {
    qmlRegisterType<HomeStandIn>("OvelinStandIns", 1, 0, "HomeStandIn");
}

// Keys missing from the map leave their part of the state as it was, so later calls can change
// single values: {"loading": false} touches nothing but the loading flag.
void HomeStandIn::show(const QVariantMap& state) {
    const auto flag = [&](const char* key, auto apply) {
        const auto it = state.constFind(QLatin1String(key));
        if (it != state.cend())
            apply(it->toBool());
    };
    flag("loading", [this](bool on) { setLoading(on); });
    flag("coreRunning", [this](bool on) { setCoreRunning(on); });
    flag("systemProxy", [this](bool on) { setSystemProxy(on); });
    flag("latencyLoading", [this](bool on) { setLatencyLoading(on); });
    flag("sheetTesting", [this](bool on) { setSheetTesting(on); });
    flag("checkingPurchase", [this](bool on) { setCheckingPurchase(on); });
    flag("tunEnabled", [this](bool on) {
        // This flag is written directly, so the change signal is sent here, and only if the value
        // differs.
        if (std::exchange(m_tunEnabled, on) != on)
            emit tunEnabledChanged();
    });
    if (state.contains(QStringLiteral("error")))
        setError(state.value(QStringLiteral("error")).toString());
    if (state.contains(QStringLiteral("coreProblem")))
        setCoreProblem(state.value(QStringLiteral("coreProblem")).toString(),
                       state.value(QStringLiteral("coreCanRetry")).toBool());
    if (state.contains(QStringLiteral("subscribe"))) {
        // Goes through JSON text so that SubscribeData::fromJson reads it like a panel answer. An
        // answer's field names and value forms therefore work here too.
        const QByteArray json =
            QJsonDocument::fromVariant(state.value(QStringLiteral("subscribe"))).toJson();
        setSubscribeData(
            SubscribeData::fromJson(nlohmann::ordered_json::parse(json.toStdString())));
    }
    if (state.contains(QStringLiteral("ipLocation"))) {
        const QVariantMap at = state.value(QStringLiteral("ipLocation")).toMap();
        setIpLocation({at.value(QStringLiteral("ip")).toString(),
                       at.value(QStringLiteral("lat")).toDouble(),
                       at.value(QStringLiteral("lng")).toDouble(),
                       at.value(QStringLiteral("country")).toString(),
                       at.value(QStringLiteral("city")).toString()});
    }
    if (state.contains(QStringLiteral("notices")))
        setNotices(state.value(QStringLiteral("notices")).toList());
    if (state.contains(QStringLiteral("nodes")))
        setNodeNames(state.value(QStringLiteral("nodes")).toStringList());
    const QVariantMap latencies = state.value(QStringLiteral("latencies")).toMap();
    for (auto it = latencies.cbegin(); it != latencies.cend(); ++it) {
        bool ok = false;
        const qint64 ms = it->toLongLong(&ok);
        // A null or a text that is no number means no latency: 87 and "87" give 87, "timeout"
        // gives none.
        setLatency(it.key(), ok && !it->isNull() ? std::optional<qint64>(ms) : std::nullopt);
    }
    if (state.contains(QStringLiteral("panelMeta"))) {
        // name -> {rate: number or text, online: bool}, read as the panel's list is read.
        const QVariantMap given = state.value(QStringLiteral("panelMeta")).toMap();
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (auto it = given.cbegin(); it != given.cend(); ++it) {
            const QVariantMap entry = it->toMap();
            nlohmann::ordered_json node = {{"name", it.key().toStdString()}};
            // An entry without a rate or online state passes that gap on to the reader, which is
            // different from sending 0.
            if (entry.contains(QStringLiteral("rate")))
                node["rate"] = entry.value(QStringLiteral("rate")).toDouble();
            if (entry.contains(QStringLiteral("online")))
                node["is_online"] = entry.value(QStringLiteral("online")).toBool() ? 1 : 0;
            list.push_back(std::move(node));
        }
        setPanelMeta(panel_meta::read(list));
    }
    if (state.contains(QStringLiteral("currentNode")))
        setCurrentNode(state.value(QStringLiteral("currentNode")).toString());
}

void HomeStandIn::clearActions() {
    m_proxyToggles = m_tunToggles = m_speedTests = 0;
    m_calls.clear();
    emit actionsChanged();
}

void HomeStandIn::recheckPurchase() {
    record(QStringLiteral("recheck"));
}

void HomeStandIn::fetchSubscribe() {
    record(QStringLiteral("fetch"));
}

// Counts the request without switching systemProxy; a test that wants the switch to move calls
// show().
void HomeStandIn::toggleHttpProxy() {
    ++m_proxyToggles;
    emit actionsChanged();
}

void HomeStandIn::retryCore() {
    record(QStringLiteral("retryCore"));
}

void HomeStandIn::toggleTunMode() {
    ++m_tunToggles;
    emit actionsChanged();
}

void HomeStandIn::selectNode(const QString& name) {
    // Recorded before the signal, so a handler of nodeSelected already finds the call in the list.
    record(QStringLiteral("select ") + name);
    emit nodeSelected(name);
}

bool HomeStandIn::openNodeSheet() {
    // The base class decides whether the sheet may open; a refused attempt is not recorded.
    const bool opened = HomePageState::openNodeSheet();
    if (opened)
        record(QStringLiteral("open"));
    return opened;
}

void HomeStandIn::closeNodeSheet() {
    HomePageState::closeNodeSheet();
    // Closing also ends a running test, since testAllLatencies() starts one that has no end of its
    // own.
    setSheetTesting(false);
    record(QStringLiteral("close"));
}

void HomeStandIn::testAllLatencies() {
    ++m_speedTests;
    setSheetTesting(true);
    emit actionsChanged();
}

void HomeStandIn::record(const QString& call) {
    m_calls << call;
    emit actionsChanged();
}

} // namespace ovelin
