/*
 * Turns the panel's checkout reply into a step and carries it out: read() only classifies the
 * JSON, then followCheckoutAnswer() shows a toast or opens the page.
 */
#include "commerce/checkout_answer.h"

#include "shell/app_logger.h"
#include "shell/app_toast.h"
#include "shell/components/external_links.h"
#include "shell/localization.h"
#include "shell/openable_url.h"

namespace ovelin {

// A `false`, a number, an object or text that is no openable address all fall through to Unusable.
CheckoutAnswer CheckoutAnswer::read(const nlohmann::ordered_json& data) {
    if (data.is_boolean() && data.get<bool>())
        return {CheckoutStep::Paid, {}};
    if (data.is_string()) {
        const QUrl url(QString::fromStdString(data.get<std::string>()).trimmed());
        if (isOpenableUrl(url))
            return {CheckoutStep::OpenPage, url};
    }
    return {CheckoutStep::Unusable, {}};
}

CheckoutStep followCheckoutAnswer(const nlohmann::ordered_json& data) {
    const CheckoutAnswer answer = CheckoutAnswer::read(data);
    switch (answer.step) {
    case CheckoutStep::Paid:
        AppToast::success(trId("purchase.pay_success"));
        return CheckoutStep::Paid;
    case CheckoutStep::OpenPage:
        if (ExternalLinks::instance()->open(answer.page.toString()))
            return CheckoutStep::OpenPage;
        // Leaves the switch for the shared error toast, so a page that did not open ends like an
        // unusable answer.
        break;
    case CheckoutStep::Unusable:
        // Logs at most 200 characters of the reply.
        appLogger.w(QStringLiteral("[Order] checkout answer is no payment page: ") +
                    QString::fromStdString(data.dump()).left(200));
        break;
    }
    AppToast::error(trId("purchase.method_not_supported"));
    return CheckoutStep::Unusable;
}

} // namespace ovelin
