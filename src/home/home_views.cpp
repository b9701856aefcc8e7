/*
 * Turns values QML can pass into the arguments of C++ helpers, and their results into plain
 * numbers and text. The object keeps no state of its own: an answer depends on the arguments or on
 * the configuration.
 */
#include "home/home_views.h"

#include "home/node_label.h"
#include "proxy/signal_level.h"
#include "shell/app_config.h"

namespace ovelin {

HomeViews* HomeViews::instance() {
    static HomeViews* views = new HomeViews;
    return views;
}

int HomeViews::signalLevel(const QVariant& latency) const {
    // Null and undefined must be caught before the conversion, so that a missing answer is not
    // taken for a latency of 0 ms.
    if (!latency.isValid() || latency.isNull())
        return ovelin::signalLevel(std::nullopt);
    bool ok = false;
    const qint64 ms = latency.toLongLong(&ok);
    return ovelin::signalLevel(ok ? std::optional<qint64>(ms) : std::nullopt);
}

QString HomeViews::signalTone(int level) const {
    // The ovelin:: prefix is required: inside the class, the member of the same name hides the
    // free function.
    switch (ovelin::signalTone(level)) {
    case SignalTone::Good:
        return QStringLiteral("good");
    case SignalTone::Fair:
        return QStringLiteral("fair");
    case SignalTone::Poor:
        return QStringLiteral("poor");
    case SignalTone::None:
        break;
    }
    return {};
}

QString HomeViews::nodeLabelKey(bool hasSubscribeData, bool hasPlan, bool coreRunning, bool loading,
                                bool nodeNamesEmpty, const QString& currentNode) const {
    return nodeLabel({hasSubscribeData, hasPlan, coreRunning, loading, nodeNamesEmpty, currentNode})
        .key;
}

bool HomeViews::nodeRowActive(bool coreRunning, bool nodeNamesEmpty) const {
    return ovelin::nodeRowActive(coreRunning, nodeNamesEmpty);
}

bool HomeViews::useDotMap() const {
    return config::isTrue(u"use_dot_map");
}

} // namespace ovelin
