#include "panel/account_events.h"

#include "shell/app_logger.h"

namespace ovelin {

AccountEvents* AccountEvents::instance() {
    static AccountEvents* events = new AccountEvents();
    return events;
}

void AccountEvents::moneyMoved(const QString& why) {
    appLogger.i(QStringLiteral("[Account] money moved (") + why +
                QStringLiteral("): balance, subscription and orders are fetched again"));
    emit instance()->moneyChanged();
}

} // namespace ovelin
