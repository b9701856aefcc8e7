#pragma once

#include <QObject>
#include <QSet>
#include <QString>

namespace ovelin {

// The desktop's notification bubbles, one action each (a click on the bubble): the
// freedesktop notification service on the session bus (org.freedesktop.Notifications).
// Without a session bus or a service the bubble is dropped and `failed` says why; the
// client goes on as before. (Windows shows the tray icon's balloon instead.)
class DesktopNotifications : public QObject {
    Q_OBJECT
public:
    static DesktopNotifications* instance();

    // `tag` comes back with `activated` when the user clicks the bubble or its action.
    void show(const QString& title, const QString& body, const QString& actionLabel,
              const QString& tag);

signals:
    // The service took the bubble and gave it this id.
    void shown(uint id, const QString& tag);
    void failed(const QString& error);
    void activated(const QString& tag);

private slots:
    void onActionInvoked(uint id, const QString& actionKey);
    void onClosed(uint id, uint reason);

private:
    DesktopNotifications();

    QHash<uint, QString> m_tags;
    bool m_listening = false;
};

} // namespace ovelin
