#include "app/restore_proxy.h"

#include "platform/system_proxy.h"
#include "shell/app_config.h"
#include "shell/app_logger.h"
#include "shell/preferences.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>

#include <cstring>

namespace ovelin {

void setApplicationNames() {
    QCoreApplication::setOrganizationName(QStringLiteral("Ovelin"));
    QCoreApplication::setApplicationName(config::value(u"title", QStringLiteral("Ovelin")));
}

int restoreProxyFromJournal() {
    if (Preferences::boolean(QStringLiteral("launch_at_login"), false)) {
        appLogger.i(QStringLiteral("[RestoreProxy] launch at login is on: the client's own "
                                   "start restores the proxy"));
        return 0;
    }
    QCoro::waitFor(SystemProxy::recoverFromJournal());
    return SystemProxy::pointsAtCore() ? 1 : 0;
}

std::optional<int> runRestoreProxyIfAsked(int argc, char** argv) {
    bool asked = false;
    for (int i = 1; i < argc; ++i)
        asked = asked || std::strcmp(argv[i], kRestoreProxyOption) == 0;
    if (!asked)
        return std::nullopt;
    QCoreApplication app(argc, argv);
    setApplicationNames();
    return restoreProxyFromJournal();
}

} // namespace ovelin
