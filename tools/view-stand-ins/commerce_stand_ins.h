#pragma once

#include "commerce/buy_sheet_state.h"
#include "commerce/order_detail_state.h"
#include "commerce/orders_page_state.h"
#include "commerce/purchase_page_state.h"

#include <QStringList>
#include <QVariantMap>

// The commerce screens' controllers as views' tests and screenshot scenes hand them in:
// they show panel answers given to `show`, ask no panel, and record the actions.
namespace ovelin {

// Registers PurchaseStandIn, BuySheetStandIn, OrdersStandIn and OrderDetailStandIn in the
// module "OvelinStandIns" 1.0.
void registerCommerceStandIns();

class PurchaseStandIn : public PurchasePageState {
    Q_OBJECT
    Q_PROPERTY(QStringList calls READ calls NOTIFY callsChanged)
public:
    using PurchasePageState::PurchasePageState;
    // plans (the "data" list of user/plan/fetch), loading, error.
    Q_INVOKABLE void show(const QVariantMap& state);
    void fetchPlans() override;
    QStringList calls() const { return m_calls; }
signals:
    void callsChanged();

private:
    QStringList m_calls;
};

class BuySheetStandIn : public BuySheetState {
    Q_OBJECT
public:
    using BuySheetState::BuySheetState;
    // plan (a plan object as the panel sends it), periodKey, couponText, coupon (a coupon
    // object: applied), couponMessage, and for step 2: tradeNo, order (an order detail
    // object), methods (the payment method list), methodId.
    Q_INVOKABLE void show(const QVariantMap& state);
};

class OrdersStandIn : public OrdersPageState {
    Q_OBJECT
public:
    using OrdersPageState::OrdersPageState;
    // orders (the "data" list of user/order/fetch), loading, error.
    Q_INVOKABLE void show(const QVariantMap& state);
    void load() override {}
};

class OrderDetailStandIn : public OrderDetailState {
    Q_OBJECT
public:
    using OrderDetailState::OrderDetailState;
    // order (an order object with its plan), methods (payment methods).
    Q_INVOKABLE void show(const QVariantMap& state);
    void load() override {}
};

} // namespace ovelin
