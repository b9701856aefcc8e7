#include "chat/crisp_chat_state.h"

#include "chat/crisp_helper.h"
#include "shell/app_logger.h"

namespace ovelin {

CrispChatState::CrispChatState(QObject* parent)
    : QObject(parent) {}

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
