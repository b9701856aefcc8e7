#include "chat/crisp_chat_state.h"

#include "chat/crisp_helper.h"
#include "shell/app_logger.h"

#include <QCoreApplication>
#include <QOpenGLContext>

QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();
QT_END_NAMESPACE

namespace ovelin {

namespace {

// The web engine needs an OpenGL context shared with Qt Quick, even when both draw in
// software. The client asks for one at start-up only where a graphics device makes it
// cheap; elsewhere it is made here, when the chat first opens, so that the CPU's OpenGL is
// loaded only for the chat.
void ensureSharedOpenGlContext() {
    if (qt_gl_global_share_context())
        return;
    static QOpenGLContext* shared = [] {
        auto* context = new QOpenGLContext;
        if (!context->create()) {
            appLogger.w(QStringLiteral("[Chat] no OpenGL context for the web engine"));
            delete context;
            return static_cast<QOpenGLContext*>(nullptr);
        }
        qAddPostRoutine([] {
            if (QOpenGLContext* c = qt_gl_global_share_context()) {
                qt_gl_set_global_share_context(nullptr);
                delete c;
            }
        });
        return context;
    }();
    if (shared) {
        qt_gl_set_global_share_context(shared);
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    }
}

} // namespace

CrispChatState::CrispChatState(QObject* parent)
    : QObject(parent) {
    ensureSharedOpenGlContext();
}

void CrispChatState::setChatUrl(const QString& url) {
    if (url == m_chatUrl)
        return;
    m_chatUrl = url;
    emit inputChanged();
}

void CrispChatState::setSessionScript(const QString& script) {
    if (script == m_sessionScript)
        return;
    m_sessionScript = script;
    emit inputChanged();
}

QString CrispChatState::storagePath() const {
    return CrispHelper::storagePath();
}

QString CrispChatState::cachePath() const {
    return CrispHelper::cachePath();
}

QString CrispChatState::navigationCompleted() {
    if (m_loading) {
        m_loading = false;
        emit stateChanged();
    }
    return m_sessionScript;
}

void CrispChatState::loadFailed(const QString& text) {
    appLogger.w(QStringLiteral("[Chat] the chat page failed to load: ") + text);
    m_loading = false;
    m_errorText = text.isEmpty() ? QStringLiteral("—") : text;
    emit stateChanged();
}

} // namespace ovelin
