/*
 * Replays the proxy journal in a process without a window and turns the outcome into an exit code.
 */
#include "app/restore_proxy.h"

#include "platform/system_proxy.h"
#include "shell/app_config.h"
#include "shell/app_logger.h"
#include "shell/preferences.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>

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
    // The exit code comes from asking the system after the replay has finished, not from the
    // replay itself: 1 means the proxy setting still points at the core.
    return SystemProxy::pointsAtCore() ? 1 : 0;
}

int runRestoreProxy(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    setApplicationNames();
    return restoreProxyFromJournal();
}

} // namespace ovelin
