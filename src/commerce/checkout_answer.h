#pragma once

#include <nlohmann/json.hpp>

#include <QUrl>

namespace ovelin {

// What the `data` of "user/order/checkout" asks the client to do.
enum class CheckoutStep {
    // `true`: nothing was left to pay (balance, free order); the order is paid.
    Paid,
    // An http(s) address with a host: the payment page, for the system browser.
    OpenPage,
    // Anything else (an application scheme, a QR payload, an empty text, a form): not a
    // payment the desktop can make. Nothing is opened and the order stays unpaid.
    Unusable,
};

struct CheckoutAnswer {
    CheckoutStep step = CheckoutStep::Unusable;
    QUrl page;

    static CheckoutAnswer read(const nlohmann::ordered_json& data);
};

// Acts on a checkout answer the same way on every screen: opens the payment page
// (through ExternalLinks) and shows the toast. Returns the step that was taken; a page
// the system refused to open counts as Unusable.
CheckoutStep followCheckoutAnswer(const nlohmann::ordered_json& data);

} // namespace ovelin
