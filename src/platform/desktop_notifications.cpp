// Linux and the other freedesktop desktops only: Windows uses the tray icon's balloon, and
// the Windows build leaves this file out.
#include <QtGlobal>

#if !defined(Q_OS_WIN)

#include "platform/desktop_notifications.h"

#include "shell/app_config.h"
#include "shell/app_logger.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace ovelin {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
// The key of the one action; "default" is what a click on the bubble itself invokes.
const QString kDefaultAction = QStringLiteral("default");

} // namespace

DesktopNotifications* DesktopNotifications::instance() {
    static DesktopNotifications* self = new DesktopNotifications();
    return self;
}

DesktopNotifications::DesktopNotifications()
    : QObject(QCoreApplication::instance()) {}

void DesktopNotifications::show(const QString& title, const QString& body,
                                const QString& actionLabel, const QString& tag) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        appLogger.w(QStringLiteral("[Notify] no session bus: ") + bus.lastError().message());
        emit failed(bus.lastError().message());
        return;
    }
    if (!m_listening) {
        m_listening = bus.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"),
                                  this, SLOT(onActionInvoked(uint, QString))) &&
                      bus.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"),
                                  this, SLOT(onClosed(uint, uint)));
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    const QString appName = config::value(u"title", QCoreApplication::applicationName());
    QVariantMap hints;
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(uchar(1)));
    hints.insert(QStringLiteral("category"), QStringLiteral("im"));
    call << appName << uint(0) << QString() << title << body
         << QStringList{kDefaultAction, actionLabel} << hints << int(-1);
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, tag](QDBusPendingCallWatcher* done) {
                done->deleteLater();
                const QDBusPendingReply<uint> reply = *done;
                if (reply.isError()) {
                    appLogger.w(QStringLiteral("[Notify] not shown: ") + reply.error().message());
                    emit failed(reply.error().message());
                    return;
                }
                m_tags.insert(reply.value(), tag);
                emit shown(reply.value(), tag);
            });
}

void DesktopNotifications::onActionInvoked(uint id, const QString& actionKey) {
    const auto it = m_tags.constFind(id);
    if (it == m_tags.cend())
        return; // another program's bubble
    const QString tag = *it;
    appLogger.i(QStringLiteral("[Notify] activated ") + tag + QStringLiteral(" (") + actionKey +
                u')');
    emit activated(tag);
}

void DesktopNotifications::onClosed(uint id, uint) {
    m_tags.remove(id);
}

} // namespace ovelin

#endif // !Q_OS_WIN
