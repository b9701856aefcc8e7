/*
 * Loads the invite page's codes, statistics, commission records and settings from the panel, and
 * creates new invite codes. _load runs three requests side by side and replaces the stored data
 * only if all three succeed; the text getters and records() then format that data on demand.
 * generateCode saves a code and goes through _load again to show it. canOpenWithdraw decides from
 * the loaded settings, so it depends on an earlier load.
 */
#include "commerce/invite_page_state.h"

#include "panel/api_client.h"
#include "panel/models/money.h"
#include "shell/app_toast.h"
#include "shell/localization.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QUrlQuery>

#include <exception>

namespace ovelin {

using Json = nlohmann::ordered_json;

namespace {

// The commission records the page shows: the first page of 50.
constexpr int kRecordPageSize = 50;

// Gives a null value when the body is no object or carries no data, so callers can test the type
// and need no error path.
Json dataOf(const Json& body) {
    return body.is_object() ? extractData(body).value_or(Json()) : Json();
}

// Returns a reference either into `object` or to the shared empty array, so `object` must outlive
// its use. A missing key and a value that is no array both read as an empty list.
const Json& listField(const Json& object, const char* key) {
    static const Json empty = Json::array();
    if (!object.is_object())
        return empty;
    const auto it = object.find(key);
    return it != object.end() && it->is_array() ? *it : empty;
}

} // namespace

InvitePageState::InvitePageState(QObject* parent)
    : QObject(parent) {}

QString InvitePageState::totalText() const {
    return formatLedgerCny(m_stats.totalFen);
}

QString InvitePageState::confirmingText() const {
    return formatLedgerCny(m_stats.confirmingFen);
}

QString InvitePageState::balanceText() const {
    return formatLedgerCny(m_stats.balanceFen);
}

// Built anew from m_details on each read, so it needs no separate update after a load.
QVariantList InvitePageState::records() const {
    QVariantList list;
    for (const auto& r : wallet::readCommissionRecords(m_details))
        list.append(QVariantMap{{QStringLiteral("time"), wallet::commissionTime(r.createdAt)},
                                {QStringLiteral("amount"), wallet::commissionAmount(r.amountFen)}});
    return list;
}

// Drops the returned task; the coroutine runs on without it and reports through stateChanged and
// loadFinished.
void InvitePageState::load() {
    _load();
}

QCoro::Task<> InvitePageState::_load() {
    QPointer self(this);
    m_loading = true;
    m_error.clear();
    emit stateChanged();

    QUrlQuery page;
    page.addQueryItem(QStringLiteral("current"), QStringLiteral("1"));
    page.addQueryItem(QStringLiteral("page_size"), QString::number(kRecordPageSize));
    // All three are under way before the first is awaited; each is awaited to its end so
    // that none outlives the page's wait.
    auto fetchCall = apiClient().get(QStringLiteral("user/invite/fetch"));
    auto detailsCall = apiClient().get(QStringLiteral("user/invite/details"), page);
    auto configCall = apiClient().get(QStringLiteral("user/comm/config"));
    std::exception_ptr failure;
    Json fetch, details, config;
    try {
        fetch = co_await std::move(fetchCall);
    } catch (...) {
        failure = std::current_exception();
    }
    try {
        details = co_await std::move(detailsCall);
    } catch (...) {
        // The first failure in waiting order is kept, not the first in time: if details and config
        // both fail, m_error describes details.
        if (!failure)
            failure = std::current_exception();
    }
    try {
        config = co_await std::move(configCall);
    } catch (...) {
        if (!failure)
            failure = std::current_exception();
    }
    if (!self)
        co_return;
    // One failed request is enough to discard the other two answers. The figures of the previous
    // load stay in place beside the new error.
    if (failure) {
        m_error = extractErrorMessage(failure, trId("common.load_failed"));
        m_loading = false;
        emit stateChanged();
        emit loadFinished(false);
        co_return;
    }
    const Json fetchData = dataOf(fetch);
    m_stat = listField(fetchData, "stat");
    m_codes = listField(fetchData, "codes");
    m_details = Json::array();
    // Entries that are no objects are left out: [{"a":1}, null, 5] keeps one record. Data that is
    // no array gives no records.
    for (const Json& record : dataOf(details).is_array() ? dataOf(details) : Json::array()) {
        if (record.is_object())
            m_details.push_back(record);
    }
    const Json configData = dataOf(config);
    m_commConfig = configData.is_object() ? configData : Json::object();
    // Has to follow the assignment of m_stat. The total, confirming and balance texts read
    // m_stats, so they change together at the next stateChanged.
    m_stats = wallet::readInviteStats(m_stat);
    m_loading = false;
    emit stateChanged();
    emit loadFinished(true);
}

void InvitePageState::generateCode() {
    if (m_generating)
        return;
    _generateCode();
}

QCoro::Task<> InvitePageState::_generateCode() {
    QPointer self(this);
    m_generating = true;
    emit generatingChanged();
    bool generated = false;
    try {
        const Json answer = co_await apiClient().get(QStringLiteral("user/invite/save"));
        Q_UNUSED(answer);
        generated = true;
    } catch (...) {
        // If the page is gone, the failure is dropped without a toast.
        if (self)
            AppToast::error(
                extractErrorMessage(std::current_exception(), trId("invite.generate_failed")));
    }
    // The reload sits outside the try block, so trouble there is not reported as a failed
    // generation. m_generating stays set until it ends, which refuses another generateCode in the
    // meantime.
    if (generated && self) {
        co_await _load();
        if (self)
            AppToast::success(trId("invite.invite_code"));
    }
    if (!self)
        co_return;
    m_generating = false;
    emit generatingChanged();
}

void InvitePageState::copyCode(const QString& code) {
    // The clipboard belongs to QGuiApplication; the cast gives null under a plain QCoreApplication
    // or when no application exists.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        app->clipboard()->setText(code);
    AppToast::success(trId("invite.link_copied"));
}

// Shows the reason for a refusal itself, so the caller needs only the result. The closed setting
// is checked first and wins even when methods are listed; an open withdrawal with an empty method
// list is refused too.
bool InvitePageState::canOpenWithdraw() {
    if (wallet::withdrawClosed(m_commConfig)) {
        AppToast::info(trId("invite.withdraw_closed"));
        return false;
    }
    if (!withdrawMethods().isEmpty())
        return true;
    AppToast::info(trId("invite.withdraw"));
    return false;
}

} // namespace ovelin
