#pragma once

#include "shell/qml_singleton.h"

#include <QCoro/QCoroTask>
#include <nlohmann/json.hpp>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace ovelin {

// Tells the user when a newer Windows build of the client exists. The version information
// comes from the brand's own manifest ("update_url", clear JSON or encrypted as a whole with
// "api_secret") or, without one, from the panel's version call with the subscription token.
// The automatic check runs once per process after the home page has the subscription; the
// manual check (settings) runs at will and always ends in a toast or the update sheet, which
// the dashboard opens on `updateAvailable`.
class UpdateChecker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // A manual check is on its way (the settings entry shows a spinner and ignores taps).
    Q_PROPERTY(bool checking READ checking NOTIFY checkingChanged)

public:
    struct PlatformInfo {
        QString version; // empty when absent
        QString downloadUrl;
    };

    static UpdateChecker* instance();
    static UpdateChecker* create(QQmlEngine*, QJSEngine*) { return qmlSingleton(instance()); }

    // The automatic check: does nothing after its first call in a process; never shows an
    // error. The sheet is offered only while `screen` lives.
    void check(QObject* screen, const QString& subscribeToken);
    // The user's check: one at a time; toasts only while `screen` lives.
    Q_INVOKABLE void manualCheck(QObject* screen);
    bool checking() const { return m_checking; }

    // Whether `target` is newer than `current`: the first three dotted numbers compared
    // (a "+" suffix cut, a piece that is no number read as 0, a missing piece as 0).
    static bool needsUpdate(const QString& current, const QString& target);

    // The version information, or none when the source failed.
    static QCoro::Task<std::optional<nlohmann::ordered_json>> _fetchVersionData(QString token);
    static QCoro::Task<std::optional<nlohmann::ordered_json>> _fetchFromCustomUrl(QString url,
                                                                                  QString password);
    // The manifest object of a custom update URL's answer, opened with `password` when it
    // is encrypted; none when it is no JSON object.
    static std::optional<nlohmann::ordered_json> _readManifest(QString text,
                                                               const QString& password);
    // "windows_version" and "windows_download_url"; throws when either is present but is
    // not text.
    static PlatformInfo _extractPlatformInfo(const nlohmann::ordered_json& info);

    void resetForTest();

signals:
    void checkingChanged();
    void updateAvailable(const QString& current, const QString& target, const QString& url);

private:
    UpdateChecker() = default;
    QCoro::Task<> _check(QPointer<QObject> screen, QString token);
    QCoro::Task<> _manualCheck(QPointer<QObject> screen);
    void setChecking(bool value);

    bool m_autoChecked = false;
    bool m_checking = false;
};

} // namespace ovelin
