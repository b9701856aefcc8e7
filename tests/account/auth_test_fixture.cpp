/*
 * Runs the fake panel for the account tests and records what the screens do in answer.
 * Constructing an AuthPanel starts the server, points the global API client at it and then loads
 * the announced rules, so it has to exist before a controller or view that reads them. Requests
 * travel over real loopback HTTP, and tests read them back from the server's state. ScreenRecorder
 * listens to the toast and navigation singletons and sees only what happens after its
 * construction.
 */
#include "account/auth_test_fixture.h"

#include "panel/api_client.h"
#include "shell/app_config.h"
#include "shell/app_toast.h"
#include "shell/log_buffer.h"
#include "shell/navigator.h"
#include "support/task_wait.h"

namespace ovelin::test {

using Json = nlohmann::ordered_json;

namespace {

// The patch is applied last, so a test can still set a panel-side wait of its own.
fakepanel::PanelSwitches startSwitches(const Json& patch) {
    fakepanel::PanelSwitches s;
    s.emailCodeCooldownSeconds = 0;
    s.apply(patch);
    return s;
}

// Reads the API client's answer the way a screen would, in a nested event loop.
Json fetch(const QString& path) {
    // A failed call becomes a warning and a null Json, so the caller sees an answer without data
    // rather than an exception.
    try {
        return runTask(apiClient().get(path));
    } catch (const std::exception& e) {
        qWarning("fake panel did not answer %s: %s", qPrintable(path), e.what());
        return {};
    }
}

} // namespace

AuthPanel::AuthPanel(const Json& switches)
    : m_server(startSwitches(switches)) {
    // Port 0 lets the system pick a free one, so test programs can run side by side.
    const quint16 port = m_server.listen(0);
    Q_ASSERT(port != 0);
    m_baseUrl = QStringLiteral("http://127.0.0.1:%1").arg(port);
    _setupApiClient(m_baseUrl);
    announceRules();
}

void AuthPanel::set(const Json& switches) {
    state().switches.apply(switches);
}

void AuthPanel::announceRules() {
    // Reset first: if the fetch brings no data, the old rules do not linger.
    resetRemoteConfigForTest();
    if (const auto data = extractData(fetch(QStringLiteral("guest/comm/config"))))
        updateRemoteConfig(*data);
}

std::vector<Json> AuthPanel::bodies(const QString& route) {
    std::vector<Json> out;
    const std::string path = state().apiPath(route).toStdString();
    for (const auto& request : state().recentRequests()) {
        if (request.value("path", std::string()) != path)
            continue;
        // Parsing without exceptions keeps one entry per request: a body that is not JSON becomes
        // a discarded value and still counts in count().
        out.push_back(Json::parse(request.value("body", std::string()), nullptr, false));
    }
    return out;
}

QString AuthPanel::emailCode(const QString& email) {
    return state().emailCode(email).value_or(QString());
}

ScreenRecorder::ScreenRecorder() {
    connect(AppToast::instance(), &AppToast::toastRequested, this,
            [this](int kind, const QString& text) {
                toasts.append({kind, text});
            });
    auto* nav = Navigator::instance();
    connect(nav, &Navigator::pushRequested, this,
            [this](const QString& view) { moves << QStringLiteral("push:") + view; });
    connect(nav, &Navigator::popRequested, this, [this] { moves << QStringLiteral("pop"); });
    connect(nav, &Navigator::replaceAllRequested, this,
            [this](const QString& view) { moves << QStringLiteral("replaceAll:") + view; });
    // logLines() reads a buffer shared by the process, so lines of earlier tests must go.
    LogBuffer::instance().clear();
}

QStringList ScreenRecorder::errorTexts() const {
    QStringList out;
    for (const auto& t : toasts) {
        if (t.kind == AppToast::Error)
            out << t.text;
    }
    return out;
}

QStringList ScreenRecorder::successTexts() const {
    QStringList out;
    for (const auto& t : toasts) {
        if (t.kind == AppToast::Success)
            out << t.text;
    }
    return out;
}

QStringList ScreenRecorder::logLines(const QString& prefix) {
    QStringList out;
    for (const auto& entry : LogBuffer::instance().entries()) {
        if (entry.message.contains(prefix))
            out << entry.message;
    }
    return out;
}

} // namespace ovelin::test
