/*
 * Turns the QVariantMap given to `show` into JSON, has the commerce readers build records from it
 * and puts those into the inherited page state. A key left out counts as false, empty or zero
 * rather than keeping its earlier value, except for the buy sheet's order fields. Registration has
 * to run before QML that imports OvelinStandIns is loaded.
 */
#include "commerce_stand_ins.h"

#include "commerce/order_view.h"
#include "commerce/plan_offer.h"

#include <QJsonDocument>
#include <QQmlEngine>

namespace ovelin {

namespace {

using Json = nlohmann::ordered_json;

// A missing or scalar value serialises to empty text, since a JSON document needs a map or list at
// the top. The parse is told not to throw, so callers then get a discarded value.
Json toJson(const QVariant& value) {
    const QByteArray text = QJsonDocument::fromVariant(value).toJson(QJsonDocument::Compact);
    return Json::parse(text.toStdString(), nullptr, false);
}

} // namespace

void registerCommerceStandIns() {
    qmlRegisterType<PurchaseStandIn>("OvelinStandIns", 1, 0, "PurchaseStandIn");
    qmlRegisterType<BuySheetStandIn>("OvelinStandIns", 1, 0, "BuySheetStandIn");
    qmlRegisterType<OrdersStandIn>("OvelinStandIns", 1, 0, "OrdersStandIn");
    qmlRegisterType<OrderDetailStandIn>("OvelinStandIns", 1, 0, "OrderDetailStandIn");
}

void PurchaseStandIn::show(const QVariantMap& state) {
    showPlans(PlanData::listFromJson(toJson(state.value(QStringLiteral("plans")))),
              state.value(QStringLiteral("loading")).toBool(),
              state.value(QStringLiteral("error")).toString());
}

void PurchaseStandIn::fetchPlans() {
    m_calls << QStringLiteral("fetch");
    emit callsChanged();
}

void BuySheetStandIn::show(const QVariantMap& state) {
    const PlanData plan = PlanData::fromJson(toJson(state.value(QStringLiteral("plan"))));
    const QString key = state.value(QStringLiteral("periodKey")).toString();
    // A plan with no price for this key starts the sheet at 0.
    start(plan, key, plan.price(key).value_or(0), key == QLatin1String("reset_price"));
    setCouponText(state.value(QStringLiteral("couponText")).toString());
    m_coupon.reset();
    if (state.contains(QStringLiteral("coupon")))
        m_coupon = CouponData::fromJson(toJson(state.value(QStringLiteral("coupon"))));
    m_couponMessage = state.value(QStringLiteral("couponMessage")).toString();
    // Steps count from 0: giving an order moves to 1, while without one the order fields stay as
    // `start` left them.
    m_step = 0;
    if (state.contains(QStringLiteral("order"))) {
        m_step = 1;
        m_tradeNo = state.value(QStringLiteral("tradeNo")).toString();
        m_detail = OrderDetail::fromJson(toJson(state.value(QStringLiteral("order"))));
        m_methods = PaymentData::listFromJson(toJson(state.value(QStringLiteral("methods"))));
        // A given methodId is taken without looking it up in the list; otherwise the first method
        // is preselected, or none if the list is empty.
        m_methodId.reset();
        if (state.contains(QStringLiteral("methodId")))
            m_methodId = state.value(QStringLiteral("methodId")).toLongLong();
        else if (!m_methods.isEmpty())
            m_methodId = m_methods.first().id;
    }
    emit couponChanged();
    emit stepChanged();
    emit orderChanged();
    emit methodChanged();
}

void OrdersStandIn::show(const QVariantMap& state) {
    QVariantList orders;
    for (const auto& order : toJson(state.value(QStringLiteral("orders")))) {
        // Looping over a discarded value visits that value itself once, so this test keeps a
        // missing list from becoming an order.
        if (order.is_object())
            orders.append(orderListItem(OrderRecord::fromJson(order)));
    }
    OrdersPageState::show(orders, state.value(QStringLiteral("loading")).toBool(),
                          state.value(QStringLiteral("error")).toString());
}

void OrderDetailStandIn::show(const QVariantMap& state) {
    showOrder(toJson(state.value(QStringLiteral("order"))),
              PaymentData::listFromJson(toJson(state.value(QStringLiteral("methods")))));
}

} // namespace ovelin
