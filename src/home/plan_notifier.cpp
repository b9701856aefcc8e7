/*
 * Passes each subscription answer through plan_reminders in the order load, evaluate, save, then
 * shows what is due if the setting allows it. Clicks on both platforms end in activate(), which
 * calls the one handler held in a function-local static.
 */
#include "home/plan_notifier.h"

#include "proxy/tray_service.h"
#include "shell/app_logger.h"
#include "shell/localization.h"
#include "shell/reminder_setting.h"

#ifndef Q_OS_WIN
#include "platform/desktop_notifications.h"
#endif

namespace ovelin {

namespace {

std::function<void()>& onActivated() {
    static std::function<void()> handler;
    return handler;
}

void activate() {
    // A click may come before a handler is set, and calling an empty std::function throws.
    if (onActivated())
        onActivated()();
}

void show(const plan_reminders::Reminder& reminder) {
    appLogger.i(QStringLiteral("[Notify] plan reminder: %1 %2")
                    .arg(reminder.kind == plan_reminders::Kind::Traffic ? u"traffic" : u"expiry")
                    .arg(reminder.step));
#ifdef Q_OS_WIN
    TrayService::showMessage(reminder.title, reminder.body);
#else
    // The static's initialiser runs on the first call only, so the signal is connected once; a
    // connection per reminder would run the handler several times for one click.
    static const bool wired = [] {
        QObject::connect(DesktopNotifications::instance(), &DesktopNotifications::activated,
                         [](const QString&) { activate(); });
        return true;
    }();
    Q_UNUSED(wired);
    const QString tag =
        QStringLiteral("%1-%2")
            .arg(reminder.kind == plan_reminders::Kind::Traffic ? u"traffic" : u"expiry")
            .arg(reminder.step);
    DesktopNotifications::instance()->show(reminder.title, reminder.body,
                                           trId("notify.open_purchase"), tag);
#endif
}

} // namespace

void PlanNotifier::remind(const SubscribeData& subscribe, qint64 nowSeconds) {
    const auto outcome = plan_reminders::evaluate(subscribe, nowSeconds, plan_reminders::load());
    plan_reminders::save(outcome.told);
    if (!reminder_setting::enabled())
        return;
    for (const auto& reminder : outcome.due)
        show(reminder);
}

void PlanNotifier::setOnActivated(std::function<void()> handler) {
    onActivated() = std::move(handler);
    // Registers activate rather than the handler itself, so a handler set later is the one a click
    // finds.
    TrayService::setOnMessageClicked(&activate);
}

} // namespace ovelin
