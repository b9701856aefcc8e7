#pragma once

#include "shell/qml_singleton.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

namespace ovelin {

// Moves between screens once the start-up sequence is over: the root's StackView follows
// these requests. A view is named by its QML file without ".qml" ("RegisterScreen").
class Navigator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static Navigator* instance();
    static Navigator* create(QQmlEngine*, QJSEngine*) { return qmlSingleton(instance()); }

    // `properties` are set on the new view (a page's state, a page's caller).
    Q_INVOKABLE void push(const QString& view, const QVariantMap& properties = {}) {
        emit pushRequested(view, properties);
    }
    Q_INVOKABLE void pop() { emit popRequested(); }
    // Replaces the whole stack (sign-in success → dashboard, sign-out → sign-in).
    Q_INVOKABLE void replaceAll(const QString& view) { emit replaceAllRequested(view); }

signals:
    void pushRequested(const QString& view, const QVariantMap& properties);
    void popRequested();
    void replaceAllRequested(const QString& view);

private:
    Navigator() = default;
};

} // namespace ovelin
