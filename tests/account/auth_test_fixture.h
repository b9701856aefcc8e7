#pragma once

#include "panel_server.h"

#include <nlohmann/json.hpp>

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace ovelin::test {

// The fake panel in this process, listening on 127.0.0.1, with the client's API client
// pointed at it and `remoteConfig` filled from its "guest/comm/config" the way discovery
// fills it. E-mail codes may be requested again at once (no panel-side wait).
class AuthPanel {
public:
    explicit AuthPanel(const nlohmann::ordered_json& switches = nlohmann::ordered_json::object());

    fakepanel::PanelState& state() { return m_server.state(); }
    QString baseUrl() const { return m_baseUrl; }
    // Changes switches at run time, as POST /__control does.
    void set(const nlohmann::ordered_json& switches);
    // Rereads the announced registration rules into `remoteConfig`.
    void announceRules();

    // JSON bodies of the requests received on the API route ("passport/auth/login").
    std::vector<nlohmann::ordered_json> bodies(const QString& route);
    int count(const QString& route) { return int(bodies(route).size()); }
    QString emailCode(const QString& email);

private:
    fakepanel::PanelServer m_server;
    QString m_baseUrl;
};

// What the screens told the user and where they went.
class ScreenRecorder : public QObject {
    Q_OBJECT
public:
    ScreenRecorder();

    struct Toast {
        int kind;
        QString text;
    };
    QList<Toast> toasts;
    // "push:RegisterScreen", "pop", "replaceAll:DashboardScreen"
    QStringList moves;

    QStringList errorTexts() const;
    QStringList successTexts() const;
    // Messages of the log buffer that contain `prefix`.
    static QStringList logLines(const QString& prefix);
};

} // namespace ovelin::test
