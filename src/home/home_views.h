#pragma once

#include "shell/qml_singleton.h"

#include <QObject>
#include <QString>
#include <QVariant>

namespace ovelin {

// The home page views' small decisions, for QML (singleton "HomeViews").
class HomeViews : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The world map is the offline dot map rather than the tile map ("use_dot_map").
    Q_PROPERTY(bool useDotMap READ useDotMap CONSTANT)
public:
    static HomeViews* instance();
    static HomeViews* create(QQmlEngine*, QJSEngine*) { return qmlSingleton(instance()); }

    // `latency`: milliseconds, or null/undefined when the node gave no answer.
    Q_INVOKABLE int signalLevel(const QVariant& latency) const;
    // "good", "fair", "poor" or "" (no bar lit).
    Q_INVOKABLE QString signalTone(int level) const;
    // The translation key of the node row's second line, or "" when it shows currentNode.
    Q_INVOKABLE QString nodeLabelKey(bool hasSubscribeData, bool hasPlan, bool coreRunning,
                                     bool loading, bool nodeNamesEmpty,
                                     const QString& currentNode) const;
    Q_INVOKABLE bool nodeRowActive(bool coreRunning, bool nodeNamesEmpty) const;
    bool useDotMap() const;

private:
    HomeViews() = default;
};

} // namespace ovelin
