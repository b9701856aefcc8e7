/*
 * Fetches the user's orders and keeps them as ready-made card data for the list. Each load shows
 * the spinner, then either replaces the cards or reports an error, and a change of the account's
 * money triggers the same load.
 */
#include "commerce/orders_page_state.h"

#include "panel/account_events.h"

#include "commerce/order_view.h"
#include "panel/api_client.h"
#include "shell/localization.h"

#include <QPointer>

namespace ovelin {

using Json = nlohmann::ordered_json;

OrdersPageState::OrdersPageState(QObject* parent)
    : QObject(parent) {
    // A payment elsewhere changes the statuses this list shows.
    connect(AccountEvents::instance(), &AccountEvents::moneyChanged, this, &OrdersPageState::load);
}

void OrdersPageState::load() {
    _load();
}

// Sets the three fields together and signals once, so the views do not see a half-updated state.
void OrdersPageState::show(const QVariantList& orders, bool loading, const QString& error) {
    m_orders = orders;
    m_loading = loading;
    m_error = error;
    emit stateChanged();
}

QCoro::Task<> OrdersPageState::_load() {
    QPointer self(this);
    // Passes the current orders back in, so they survive while loading and the old error is
    // cleared.
    show(m_orders, true, {});
    try {
        const Json body = co_await apiClient().get(QStringLiteral("user/order/fetch"));
        if (!self)
            co_return;
        const Json data = extractData(body).value_or(Json());
        QVariantList orders;
        // Data that is not an array gives an empty list and still counts as success; entries that
        // are not objects are skipped.
        if (data.is_array()) {
            for (const auto& order : data) {
                if (order.is_object())
                    orders.append(orderListItem(OrderRecord::fromJson(order)));
            }
        }
        show(orders, false, {});
        emit loadFinished(true);
    } catch (...) {
        if (!self)
            co_return;
        // A failed reload keeps the orders loaded earlier next to the error.
        show(m_orders, false,
             extractErrorMessage(std::current_exception(), trId("common.load_failed")));
        emit loadFinished(false);
    }
}

} // namespace ovelin
