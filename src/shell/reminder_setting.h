#pragma once

#include "shell/preferences.h"

namespace ovelin::reminder_setting {

// Whether the plan's traffic and expiry reminders reach the system's notifications
// ("plan_reminders", on unless the user turned it off).
inline bool enabled() {
    return Preferences::boolean(QStringLiteral("plan_reminders"), true);
}

inline void setEnabled(bool on) {
    Preferences::setBool(QStringLiteral("plan_reminders"), on);
}

} // namespace ovelin::reminder_setting
