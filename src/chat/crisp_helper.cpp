/*
 * Opens the support chat and looks after the folders its web profile uses. open() needs a website
 * id, builds the address and script, and passes both to the pushed page as properties. reset()
 * deletes the folders that storagePath() and cachePath() name, so all three must agree on the
 * location.
 */
#include "chat/crisp_helper.h"

#include "chat/chat_session.h"
#include "shell/app_config.h"
#include "shell/app_logger.h"
#include "shell/endpoints.h"
#include "shell/navigator.h"

#include <QDir>
#include <QStandardPaths>

namespace ovelin {

namespace {

// One string shared by the setter and both path methods; empty means the system locations.
QString& storageRootOverride() {
    static QString root;
    return root;
}

} // namespace

std::optional<QString> CrispHelper::websiteId() {
    const QString id = config::value(u"crisp_id", QString());
    if (id.isEmpty())
        return std::nullopt;
    return id;
}

void CrispHelper::open(const std::optional<SubscribeData>& subscribe) {
    const auto id = websiteId();
    if (!id)
        return;
    const QString url =
        chat::chatUrl(endpoints::value(QStringLiteral("chat_host")), *id, subscribe);
    const QString script = chat::sessionScript(subscribe, chat::kSessionCheckInterval);
    Navigator::instance()->push(
        QStringLiteral("CrispChatPage"),
        {{QStringLiteral("chatUrl"), url}, {QStringLiteral("sessionScript"), script}});
}

// A missing folder is skipped, and a failed removal is only logged, so the second folder is still
// tried.
QCoro::Task<> CrispHelper::reset() {
    for (const QString& path : {storagePath(), cachePath()}) {
        QDir dir(path);
        if (dir.exists() && !dir.removeRecursively())
            appLogger.w(QStringLiteral("[Chat] could not remove ") + path);
    }
    co_return;
}

// The system location includes the organisation and application names, so these must be set before
// the first call.
QString CrispHelper::storagePath() {
    const QString root = storageRootOverride().isEmpty()
                             ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                             : storageRootOverride();
    return root + QLatin1String("/chat");
}

// Under an override both folders share one root, hence the different name: /r gives /r/chat and
// /r/chat-cache.
QString CrispHelper::cachePath() {
    if (!storageRootOverride().isEmpty())
        return storageRootOverride() + QLatin1String("/chat-cache");
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QLatin1String("/chat");
}

void CrispHelper::setStorageRootForTest(const QString& root) {
    storageRootOverride() = root;
}

} // namespace ovelin
