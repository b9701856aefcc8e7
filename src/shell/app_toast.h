#pragma once

#include "shell/qml_singleton.h"

#include <QObject>
#include <QString>

namespace ovelin {

// Success (3 s), info (3 s) and error (4 s) banners. Any C++ code may raise one; the
// overlay of the root window (ToastOverlay.qml) shows it above the current screen.
class AppToast : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    enum Kind { Success, Info, Error };
    Q_ENUM(Kind)

    static AppToast* instance();
    static AppToast* create(QQmlEngine*, QJSEngine*) { return qmlSingleton(instance()); }

    static void success(const QString& text) { instance()->show(Success, text); }
    static void info(const QString& text) { instance()->show(Info, text); }
    static void error(const QString& text) { instance()->show(Error, text); }

    // How long a toast of `kind` stays, in milliseconds (from the timings table).
    Q_INVOKABLE static int durationMs(int kind);

signals:
    void toastRequested(int kind, const QString& text);

private:
    AppToast() = default;
    void show(Kind kind, const QString& text) { emit toastRequested(kind, text); }
};

} // namespace ovelin
