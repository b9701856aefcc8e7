#pragma once

#include "home/plan_reminders.h"

#include <QObject>

#include <functional>

namespace ovelin {

// Shows the plan reminders that are due as system notifications (the freedesktop service
// on Linux, the tray balloon on Windows) and remembers what was told; a click on one
// calls the handler set with setOnActivated (the home page opens the purchase tab).
class PlanNotifier {
public:
    PlanNotifier() = delete;

    // After each subscription answer. With the setting off, nothing is shown but what is
    // due counts as told, so that turning it on later does not bring up old news.
    static void remind(const SubscribeData& subscribe, qint64 nowSeconds);
    static void setOnActivated(std::function<void()> handler);
};

} // namespace ovelin
