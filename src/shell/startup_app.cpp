/*
 * Takes the client from the loading screen to the error, signed-out or signed-in screen, and runs
 * the clean-up before an exit. The real work sits in the shared startupSteps() table, which has to
 * be filled before the sequence starts, as an empty entry is skipped. m_busy lets one start-up run
 * at a time, while m_cleaningUp and m_cleanedUp mark the start and the end of the clean-up. The
 * object may go away during an await, so the coroutines hold a QPointer to it and test that before
 * touching members again.
 */
#include "shell/startup_app.h"

#include "shell/app_config.h"
#include "shell/app_logger.h"
#include "shell/app_toast.h"
#include "shell/error_text.h"
#include "shell/localization.h"
#include "shell/log_buffer.h"
#include "shell/timings.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace ovelin {

namespace {

// The step is a reference into the table, and a coroutine lambda keeps its captures inside that
// entry. Do not replace an entry while its step is running.
QCoro::Task<> runOptional(const std::function<QCoro::Task<>()>& step) {
    if (step)
        co_await step();
}

} // namespace

StartupSteps& startupSteps() {
    static StartupSteps steps;
    return steps;
}

StartupApp::StartupApp(QObject* parent)
    : QObject(parent) {}

StartupApp* StartupApp::instance() {
    // The application object becomes the parent, so it must exist before the first call, and the
    // pointer must not be used after the application is destroyed.
    static StartupApp* app = new StartupApp(QCoreApplication::instance());
    return app;
}

QString StartupApp::screenName() const {
    switch (m_screen) {
    case Screen::Loading:
        return QStringLiteral("loading");
    case Screen::Error:
        return QStringLiteral("error");
    case Screen::Unauth:
        return QStringLiteral("unauth");
    case Screen::Auth:
        return QStringLiteral("auth");
    }
    return {};
}

// A live-chat site may be configured before this build can open the chat: the contact
// button appears only when both are there, never as a button that does nothing.
bool StartupApp::chatEnabled() const {
    return !config::value(u"crisp_id", QString()).isEmpty() && bool(startupSteps().openChat);
}

QString StartupApp::title() const {
    return config::value(u"title", QStringLiteral("Ovelin"));
}

void StartupApp::startSequence() {
    // The task is dropped on purpose: a QCoro task starts at once and runs on without being
    // awaited.
    _bootstrap();
}

void StartupApp::retry() {
    _retryBootstrap();
}

// A call made while a start-up is running returns at once; it does not wait for that run to end.
QCoro::Task<> StartupApp::_bootstrap() {
    if (m_busy)
        co_return;
    QPointer self(this);
    setBusy(true);
    // The exception is kept until after the try block so that success and failure share the same
    // path: liveness check first, then the busy flag, then the error screen.
    std::exception_ptr failure;
    try {
        co_await runSequence();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    setBusy(false);
    if (failure) {
        // A step that throws instead of reporting failure: say so and offer the retry.
        appLogger.e(QStringLiteral("[App] start-up failed: ") + describeError(failure));
        // Only the loading screen gives way to the error. If the sequence had already chosen a
        // screen, that one stays.
        if (m_screen == Screen::Loading)
            setScreen(Screen::Error, QStringLiteral("app.startup_failed"));
    }
}

// The steps run strictly one after another. A throw from setupWindow, initTray, initApi or
// checkLogin ends the sequence and is handled in _bootstrap, whereas failures of stopCore and
// ensureCoreBinary are swallowed here and start-up goes on.
QCoro::Task<> StartupApp::runSequence() {
    QPointer self(this);
    auto& steps = startupSteps();

    setProgress(QStringLiteral(QT_TRID_NOOP("app.initializing")));
    co_await runOptional(steps.setupWindow);
    if (!self)
        co_return;
    co_await runOptional(steps.initTray);
    if (!self)
        co_return;

    setProgress(QStringLiteral(QT_TRID_NOOP("app.preparing_engine")));
    try {
        co_await runOptional(steps.stopCore);
    } catch (...) {
        // A core that cannot be stopped now is stopped again before the next start.
    }
    if (!self)
        co_return;
    try {
        co_await runOptional(steps.ensureCoreBinary);
    } catch (...) {
        appLogger.i(QStringLiteral("sing-box binary pre-import failed: ") +
                    describeError(std::current_exception()));
    }
    if (!self)
        co_return;

    setProgress(QStringLiteral(QT_TRID_NOOP("app.connecting_server")));
    std::optional<QString> baseUrl;
    if (steps.initApi)
        baseUrl = co_await steps.initApi();
    if (!self)
        co_return;
    // No endpoint is an ordinary result, not an exception, so it gets its own message key instead
    // of the general app.startup_failed.
    if (!baseUrl) {
        setScreen(Screen::Error, QStringLiteral(QT_TRID_NOOP("app.server_unreachable")));
        co_return;
    }
    appLogger.i(QStringLiteral("active API: ") + *baseUrl);

    setProgress(QStringLiteral(QT_TRID_NOOP("app.verifying_account")));
    bool loggedIn = false;
    if (steps.checkLogin)
        loggedIn = co_await steps.checkLogin();
    if (!self)
        co_return;
    appLogger.i(QStringLiteral("login status: ") +
                (loggedIn ? QStringLiteral("true") : QStringLiteral("false")));
    setScreen(loggedIn ? Screen::Auth : Screen::Unauth);
}

QCoro::Task<> StartupApp::_retryBootstrap() {
    if (m_busy)
        co_return;
    // Going back to Loading also clears the old error key, and it lets _bootstrap show the error
    // screen again, which it does for a throwing step only from Loading.
    setScreen(Screen::Loading);
    co_await _bootstrap();
}

void StartupApp::copyLog() {
    const auto compressed = LogBuffer::instance().exportCompressed();
    if (!compressed) {
        AppToast::info(trId("error_page.no_log"));
        return;
    }
    if (startupSteps().copyToClipboard)
        startupSteps().copyToClipboard(*compressed);
    AppToast::success(trId("error_page.log_copied"));
}

void StartupApp::contactSupport() {
    if (startupSteps().openChat)
        startupSteps().openChat();
}

void StartupApp::closeApp() {
    // _Exit runs no destructors or atexit handlers and need not flush open streams, so pending
    // output is written first.
    std::fflush(stdout);
    std::_Exit(0);
}

// Each step has its own try block, so that a tray that cannot be removed does not keep the system
// proxy from being cleared or the core from being stopped.
QCoro::Task<> StartupApp::_cleanupAndExit() {
    QPointer self(this);
    auto& steps = startupSteps();
    try {
        if (steps.hideWindow)
            steps.hideWindow();
    } catch (...) {
    }
    try {
        co_await runOptional(steps.destroyTray);
    } catch (...) {
        appLogger.w(QStringLiteral("[App] tray clean-up failed: ") +
                    describeError(std::current_exception()));
    }
    try {
        co_await runOptional(steps.clearSystemProxy);
    } catch (...) {
    }
    try {
        co_await runOptional(steps.stopCore);
    } catch (...) {
        appLogger.w(QStringLiteral("[App] stopping the core failed: ") +
                    describeError(std::current_exception()));
    }
    if (!self)
        co_return;
    // Set before the signals, because directly connected slots run inside emit and may already
    // look at it.
    m_cleanedUp = true;
    emit cleanupFinished();
    emit exitAllowed();
}

void StartupApp::handleExitRequest() {
    if (m_cleaningUp)
        return;
    // Never reset, so this path starts the clean-up at most once in the life of the object.
    m_cleaningUp = true;
    _cleanupAndExit();
}

void StartupApp::finishCleanupBeforeQuit() {
    if (m_cleanedUp)
        return;
    // The event loop has been told to end, but a nested one still runs the clean-up's
    // awaits; the system's patience for a session end is limited, so is the wait.
    QEventLoop loop;
    // Connected before the clean-up starts, because with steps that finish without suspending the
    // signal comes inside handleExitRequest. A quit sent to a loop that is not yet running is
    // lost, hence the m_cleanedUp test before exec; without it the wait would last the full limit.
    connect(this, &StartupApp::cleanupFinished, &loop, &QEventLoop::quit);
    QTimer::singleShot(timings().sessionEndCleanupLimit, &loop, &QEventLoop::quit);
    handleExitRequest();
    if (!m_cleanedUp)
        loop.exec();
    if (!m_cleanedUp)
        appLogger.w(QStringLiteral("[App] the clean-up did not end before the client quit"));
}

// The screen and the error key share one signal, so both are compared and both are stored before
// it is sent. Moving from one error to another therefore still notifies the view.
void StartupApp::setScreen(Screen screen, const QString& errorKey) {
    if (m_screen == screen && m_errorKey == errorKey)
        return;
    m_screen = screen;
    m_errorKey = errorKey;
    emit screenChanged();
}

void StartupApp::setBusy(bool busy) {
    if (m_busy == busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

void StartupApp::setProgress(const QString& key) {
    if (m_progress == key)
        return;
    m_progress = key;
    emit progressChanged();
}

} // namespace ovelin
