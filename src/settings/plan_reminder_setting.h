#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace ovelin {

// The settings page's switch for the plan's traffic and expiry reminders.
class PlanReminderSetting : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
public:
    explicit PlanReminderSetting(QObject* parent = nullptr);
    bool enabled() const;
    void setEnabled(bool on);
signals:
    void enabledChanged();
};

} // namespace ovelin
