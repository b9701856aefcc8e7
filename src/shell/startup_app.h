#pragma once

#include "shell/qml_singleton.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace ovelin {

// The operations the start-up sequence and the exit clean-up call into. Each feature
// plugs its real operation in (src/app/startup_wiring.cpp); tests plug doubles. An
// operation left empty is skipped; endpoint discovery then finds none and the sign-in
// check says no.
struct StartupSteps {
    std::function<QCoro::Task<>()> setupWindow;
    std::function<QCoro::Task<>()> initTray;
    std::function<QCoro::Task<>()> stopCore;
    std::function<QCoro::Task<>()> ensureCoreBinary;
    std::function<QCoro::Task<std::optional<QString>>()> initApi;
    std::function<QCoro::Task<bool>()> checkLogin;

    std::function<void()> hideWindow;
    std::function<QCoro::Task<>()> destroyTray;
    std::function<QCoro::Task<>()> clearSystemProxy;

    std::function<void()> openChat;
    std::function<void(const QString&)> copyToClipboard;
};

StartupSteps& startupSteps();

// The root of the client: which screen is shown, the start-up sequence behind the loading
// screen, the error screen's actions and the orderly clean-up on an exit request.
class StartupApp : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString screen READ screenName NOTIFY screenChanged)
    Q_PROPERTY(QString errorKey READ errorKey NOTIFY screenChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(QString progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(bool chatEnabled READ chatEnabled CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
public:
    enum class Screen { Loading, Error, Unauth, Auth };

    // No default: QML must reach the process-wide instance through `create`.
    explicit StartupApp(QObject* parent);
    static StartupApp* instance();
    static StartupApp* create(QQmlEngine*, QJSEngine*) { return qmlSingleton(instance()); }

    Screen screen() const { return m_screen; }
    QString screenName() const;
    QString errorKey() const { return m_errorKey; }
    bool busy() const { return m_busy; }
    QString progress() const { return m_progress; }
    bool chatEnabled() const;
    QString title() const;

    // Runs the start-up sequence once the first frame is drawn.
    Q_INVOKABLE void startSequence();
    // The error screen's retry.
    Q_INVOKABLE void retry();
    Q_INVOKABLE void copyLog();
    Q_INVOKABLE void contactSupport();
    // Ends the process at once with exit code 0, without the clean-up.
    Q_INVOKABLE void closeApp();

    // The awaitable forms, for tests and for callers that need to know when they end.
    QCoro::Task<> _bootstrap();
    QCoro::Task<> _retryBootstrap();
    // Hide, tray, system proxy, core; then the exit is allowed (`exitAllowed`).
    QCoro::Task<> _cleanupAndExit();
    // Starts the clean-up once for an exit request of the system; later requests while it
    // runs are ignored.
    void handleExitRequest();
    // The client is quitting now, whoever asked (the session manager ending the session
    // quits it without an exit request): runs the clean-up, or joins the one running, and
    // returns once it has ended (or after timings().sessionEndCleanupLimit).
    void finishCleanupBeforeQuit();

signals:
    void screenChanged();
    void busyChanged();
    void progressChanged();
    void exitAllowed();
    // The clean-up has run to its end (just before exitAllowed).
    void cleanupFinished();

private:
    void setScreen(Screen screen, const QString& errorKey = {});
    void setBusy(bool busy);
    void setProgress(const QString& key);
    QCoro::Task<> runSequence();

    Screen m_screen = Screen::Loading;
    QString m_errorKey;
    bool m_busy = false;
    bool m_cleaningUp = false;
    bool m_cleanedUp = false;
    QString m_progress;
};

} // namespace ovelin
