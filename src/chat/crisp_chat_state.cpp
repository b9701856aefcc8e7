#include "chat/crisp_chat_state.h"

#include "chat/crisp_helper.h"
#include "platform/app_paths.h"
#include "platform/end_with_client.h"
#include "shell/app_logger.h"
#include "shell/timings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <nlohmann/json.hpp>

namespace ovelin {

namespace {

using Json = nlohmann::ordered_json;

QString& programPathOverride() {
    static QString path;
    return path;
}

std::string utf8(const QString& text) {
    return text.toStdString();
}

// Ends a chat program whose page has gone: its input closed, it quits by itself; if it is
// still there after the grace, it is killed. The process object deletes itself once the
// program has ended, or with the client.
void stopProgram(QProcess* process) {
    process->disconnect();
    process->setParent(QCoreApplication::instance());
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    if (process->state() == QProcess::NotRunning) {
        process->deleteLater();
        return;
    }
    process->closeWriteChannel();
    QTimer::singleShot(timings().chatStopGrace, process, [process] {
        if (process->state() != QProcess::NotRunning)
            process->kill();
    });
}

} // namespace

CrispChatState::CrispChatState(QObject* parent)
    : QObject(parent) {}

CrispChatState::~CrispChatState() {
    if (m_process) {
        hideWindow();
        stopProgram(m_process);
    }
}

void CrispChatState::hideWindow() {
    if (!m_process || m_process->state() != QProcess::Running || m_hidden)
        return;
    m_hidden = true;
    m_process->write("hide\n");
}

void CrispChatState::setChatUrl(const QString& url) {
    if (url == m_chatUrl)
        return;
    m_chatUrl = url;
    emit inputChanged();
    scheduleStart();
}

void CrispChatState::setSessionScript(const QString& script) {
    if (script == m_sessionScript)
        return;
    m_sessionScript = script;
    emit inputChanged();
}

void CrispChatState::setArea(QQuickItem* area) {
    if (area == m_area)
        return;
    m_area = area;
    emit inputChanged();
    scheduleStart();
}

QString CrispChatState::storagePath() const {
    return CrispHelper::storagePath();
}

QString CrispChatState::cachePath() const {
    return CrispHelper::cachePath();
}

void CrispChatState::navigationCompleted() {
    if (m_loading) {
        m_loading = false;
        emit stateChanged();
    }
}

void CrispChatState::loadFailed(const QString& text) {
    appLogger.w(QStringLiteral("[Chat] the chat page failed to load: ") + text);
    m_loading = false;
    m_errorText = text.isEmpty() ? QStringLiteral("—") : text;
    emit stateChanged();
}

qint64 CrispChatState::programProcessId() const {
    return m_process ? m_process->processId() : 0;
}

QString CrispChatState::programPath() {
    if (!programPathOverride().isEmpty())
        return programPathOverride();
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QStringLiteral("ovelin-chat") + executableSuffix());
}

void CrispChatState::setProgramPathForTest(const QString& path) {
    programPathOverride() = path;
}

// The page sets its address and its area one after the other while it is being made: the
// program starts once, when both are in and the page is in its window.
void CrispChatState::scheduleStart() {
    if (m_startScheduled || m_process || m_chatUrl.isEmpty())
        return;
    m_startScheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_startScheduled = false;
        start();
    });
}

bool CrispChatState::embedded() const {
    const QString platform = QGuiApplication::platformName();
    return m_area && m_area->window() &&
           (platform == QLatin1String("xcb") || platform == QLatin1String("windows"));
}

// Inside the client's window: the page's area in the window's coordinates. As a window of
// its own: where the client's window is, at its size.
QRect CrispChatState::areaGeometry() const {
    if (!m_area || !m_area->window())
        return QRect(0, 0, 400, 600);
    if (embedded())
        return m_area->mapRectToScene(m_area->boundingRect()).toAlignedRect();
    return m_area->window()->geometry();
}

void CrispChatState::start() {
    if (m_process || m_chatUrl.isEmpty() || !m_errorText.isEmpty())
        return;
    const QString program = programPath();
    if (!QFileInfo(program).isExecutable()) {
        appLogger.w(QStringLiteral("[Chat] no chat program at ") + program);
        loadFailed(qtTrId("chat.engine_unavailable"));
        return;
    }

    m_process = new QProcess(this);
    m_hidden = false;
    m_process->setProgram(program);
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    endWithClient(*m_process);
    connect(m_process, &QProcess::readyReadStandardOutput, this, &CrispChatState::readReports);
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            loadFailed(qtTrId("chat.engine_unavailable"));
    });
    connect(m_process, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
        readReports();
        appLogger.i(QStringLiteral("[Chat] the chat program ended (%1, %2)")
                        .arg(code)
                        .arg(status == QProcess::NormalExit ? "exit" : "crash"));
        // Only the page ends it: anything else is a failure the page shows.
        if (m_errorText.isEmpty())
            loadFailed(qtTrId("chat.engine_stopped"));
    });

    const QRect geometry = areaGeometry();
    QString parent = QStringLiteral("0");
    if (embedded())
        parent = QString::number(qulonglong(m_area->window()->winId()));
    // The address may hold the e-mail: it goes through the program's input, never its
    // command line.
    const Json setup = {
        {"url", utf8(m_chatUrl)},
        {"script", utf8(m_sessionScript)},
        {"storage", utf8(storagePath())},
        {"cache", utf8(cachePath())},
        {"title", utf8(qtTrId("settings.support"))},
        {"parent", utf8(parent)},
        {"geometry", {geometry.x(), geometry.y(), geometry.width(), geometry.height()}},
    };
    m_sentGeometry = geometry;
    m_process->start(QIODevice::ReadWrite);
    m_process->write(QByteArray::fromStdString(setup.dump()) + '\n');

    if (m_area) {
        for (auto signal : {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::widthChanged,
                            &QQuickItem::heightChanged})
            connect(m_area, signal, this, &CrispChatState::followArea);
        // Moves of the page's ancestors (the navigation's transitions) and of the window.
        if (QQuickWindow* window = m_area->window())
            connect(window, &QQuickWindow::afterAnimating, this, &CrispChatState::followArea);
    }
}

void CrispChatState::followArea() {
    if (!m_process || m_process->state() == QProcess::NotRunning)
        return;
    const QRect geometry = areaGeometry();
    if (geometry == m_sentGeometry || geometry.isEmpty())
        return;
    m_sentGeometry = geometry;
    m_process->write(QStringLiteral("geometry %1 %2 %3 %4\n")
                         .arg(geometry.x())
                         .arg(geometry.y())
                         .arg(geometry.width())
                         .arg(geometry.height())
                         .toUtf8());
}

void CrispChatState::readReports() {
    if (!m_process)
        return;
    m_pending += m_process->readAllStandardOutput();
    qsizetype end;
    while ((end = m_pending.indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(m_pending.left(end)).trimmed();
        m_pending.remove(0, end + 1);
        if (line == QLatin1String("loaded"))
            navigationCompleted();
        else if (line.startsWith(QLatin1String("error ")))
            loadFailed(line.mid(6));
        else if (line == QLatin1String("stopped"))
            loadFailed(qtTrId("chat.engine_stopped"));
    }
    // A program that writes without end is not the chat program.
    if (m_pending.size() > 64 * 1024)
        m_pending.clear();
}

} // namespace ovelin
