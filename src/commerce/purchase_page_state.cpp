/*
 * Fetches the plan list and turns it into the cards of the catalogue tab. Both outcomes of a fetch
 * end in showPlans, which replaces the plans and the status, then has rebuildShown derive the
 * visible cards from m_plans and m_filter. A filter or language change goes straight to
 * rebuildShown without a new request.
 */
#include "commerce/purchase_page_state.h"

#include "commerce/plan_offer.h"
#include "panel/api_client.h"
#include "panel/models/money.h"
#include "panel/models/record_parse_error.h"
#include "shell/app_logger.h"
#include "shell/localization.h"

#include <QPointer>

namespace ovelin {

using Json = nlohmann::ordered_json;

PurchasePageState::PurchasePageState(QObject* parent)
    : QObject(parent) {
    // The cards' price buttons are texts built here ("¥15 起", "免费"): the tab lives on
    // through a language change, so they are built again in the new language.
    connect(Localization::instance(), &Localization::localeChanged, this,
            &PurchasePageState::rebuildShown);
}

void PurchasePageState::setFilter(int filter) {
    if (filter == m_filter || (filter != 0 && filter != 1))
        return;
    m_filter = filter;
    emit filterChanged();
    rebuildShown();
}

bool PurchasePageState::hasBothTypes() const {
    bool packs = false;
    bool recurring = false;
    // The conditional picks one of the two flags by reference, so each plan sets exactly one.
    for (const auto& plan : m_plans)
        (isTrafficPack(plan) ? packs : recurring) = true;
    return packs && recurring;
}

void PurchasePageState::fetchPlans() {
    _fetchPlans();
}

QCoro::Task<> PurchasePageState::_fetchPlans() {
    // The page can be destroyed during the await, so both the normal and the failure path test
    // this before touching a member.
    QPointer self(this);
    if (m_plans.isEmpty()) {
        m_loading = true;
        m_error.clear();
        emit stateChanged();
    }
    try {
        const Json body = co_await apiClient().get(QStringLiteral("user/plan/fetch"));
        if (!self)
            co_return;
        // An answer without data counts as an empty list. Data that is neither an array nor null
        // throws into the catch below and is reported like a failed request.
        const Json data = extractData(body).value_or(Json::array());
        if (!data.is_array() && !data.is_null())
            throw RecordParseError("plan list is not a list");
        showPlans(PlanData::listFromJson(data), false, {});
        emit fetchFinished(true);
    } catch (...) {
        if (!self)
            co_return;
        const QString message =
            extractErrorMessage(std::current_exception(), trId("purchase.fetch_failed"));
        appLogger.w(QStringLiteral("[Purchase] plans failed: ") + message);
        // Passes the current plans back in, so a failed refresh keeps the old cards beside the
        // message.
        showPlans(m_plans, false, message);
        emit fetchFinished(false);
    }
}

void PurchasePageState::showPlans(QList<PlanData> plans, bool loading, const QString& error) {
    m_plans = std::move(plans);
    m_loading = loading;
    m_error = error;
    emit stateChanged();
    rebuildShown();
}

void PurchasePageState::rebuildShown() {
    const bool split = hasBothTypes();
    QVariantList shown;
    for (const auto& plan : m_plans) {
        // The filter counts only when both types exist; a leftover filter of 1 therefore cannot
        // hide a catalogue of recurring plans alone.
        if (split && isTrafficPack(plan) != (m_filter == 1))
            continue;
        shown.append(planCardData(plan));
    }
    m_shown = shown;
    emit shownPlansChanged();
}

} // namespace ovelin
