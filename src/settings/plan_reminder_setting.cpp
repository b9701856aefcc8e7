/*
 * Passes the reminder switch through to reminder_setting without keeping a copy, and signals a
 * change only when a write differs from the stored value.
 */
#include "settings/plan_reminder_setting.h"

#include "shell/reminder_setting.h"

namespace ovelin {

PlanReminderSetting::PlanReminderSetting(QObject* parent)
    : QObject(parent) {}

bool PlanReminderSetting::enabled() const {
    return reminder_setting::enabled();
}

void PlanReminderSetting::setEnabled(bool on) {
    if (on == enabled())
        return;
    reminder_setting::setEnabled(on);
    emit enabledChanged();
}

} // namespace ovelin
