/*
 * Drives the two sheets that move commission money, one withdrawing to an outside account and one
 * transferring to the account balance. Both follow the same path: setPage() copies figures from
 * the invite page, submit() checks the input and reports a problem by toast, and _submit() posts
 * the request. On success the sheet asks to be closed and the page is reloaded; on failure it
 * stays open and can be submitted again.
 */
#include "commerce/commission_sheets.h"

#include "commerce/wallet_rules.h"
#include "panel/api_client.h"
#include "panel/models/money.h"
#include "shell/app_toast.h"
#include "shell/localization.h"

namespace ovelin {

using Json = nlohmann::ordered_json;

WithdrawSheetState::WithdrawSheetState(QObject* parent)
    : QObject(parent) {}

void WithdrawSheetState::setPage(InvitePageState* page) {
    if (page == m_page)
        return;
    // The page is held through a QPointer, while balance and methods are copied, so they remain if
    // the page goes away.
    m_page = page;
    // The sheet keeps what the page showed when it opened.
    m_balanceFen = page ? page->balanceFen() : 0;
    m_methods = page ? page->withdrawMethods() : QStringList();
    emit pageChanged();
}

QString WithdrawSheetState::balanceText() const {
    return formatLedgerCny(m_balanceFen);
}

// Methods outside the copied list are ignored, so setPage() has to run before a method can be
// chosen.
void WithdrawSheetState::setMethod(const QString& method) {
    if (method == m_method || !m_methods.contains(method))
        return;
    m_method = method;
    emit methodChanged();
}

void WithdrawSheetState::setAccount(const QString& account) {
    if (account == m_account)
        return;
    m_account = account;
    emit accountChanged();
}

void WithdrawSheetState::submit() {
    if (m_submitting)
        return;
    // The trimmed text is both checked and sent, so surrounding spaces never reach the panel.
    const QString account = m_account.trimmed();
    if (!wallet::withdrawReady(m_method, account)) {
        AppToast::error(trId("invite.withdraw_amount"));
        return;
    }
    _submit(m_method, account);
}

// Both texts are taken by value because the coroutine outlives the call in submit(); edits made
// while it waits do not affect the request.
QCoro::Task<> WithdrawSheetState::_submit(QString method, QString account) {
    QPointer self(this);
    m_submitting = true;
    emit submittingChanged();
    try {
        // No amount: the panel turns the request into a ticket for the whole balance.
        const Json request{{"withdraw_account", account.toStdString()},
                           {"withdraw_method", method.toStdString()}};
        const Json answer =
            co_await apiClient().post(QStringLiteral("user/ticket/withdraw"), request);
        Q_UNUSED(answer);
        if (!self)
            co_return;
        // Copied to a local first, because a handler of closeRequested may destroy this sheet; no
        // member is used after the emit.
        const QPointer<InvitePageState> page = m_page;
        emit closeRequested();
        if (page) {
            AppToast::success(trId("invite.withdraw_success"));
            page->load();
        }
    } catch (...) {
        if (!self)
            co_return;
        AppToast::error(
            extractErrorMessage(std::current_exception(), trId("common.submit_failed")));
        // Reset only on failure; after a success the flag stays set, so further submits are
        // ignored while the sheet closes.
        m_submitting = false;
        emit submittingChanged();
    }
}

TransferSheetState::TransferSheetState(QObject* parent)
    : QObject(parent) {}

void TransferSheetState::setPage(InvitePageState* page) {
    if (page == m_page)
        return;
    m_page = page;
    m_balanceFen = page ? page->balanceFen() : 0;
    emit pageChanged();
}

QString TransferSheetState::balanceText() const {
    return formatLedgerCny(m_balanceFen);
}

void TransferSheetState::setAmountText(const QString& text) {
    if (text == m_amountText)
        return;
    m_amountText = text;
    emit amountChanged();
}

void TransferSheetState::submit() {
    if (m_submitting)
        return;
    // Empty when the text is not an acceptable amount for the copied balance; otherwise the value
    // is already in fen and is sent as it is.
    const auto fen = wallet::transferAmountFen(m_amountText, m_balanceFen);
    if (!fen) {
        AppToast::error(trId("invite.transfer_amount"));
        return;
    }
    _submit(*fen);
}

QCoro::Task<> TransferSheetState::_submit(qint64 fen) {
    QPointer self(this);
    m_submitting = true;
    emit submittingChanged();
    try {
        const Json request{{"transfer_amount", fen}};
        const Json answer = co_await apiClient().post(QStringLiteral("user/transfer"), request);
        Q_UNUSED(answer);
        if (!self)
            co_return;
        // As with the withdrawal, the page is copied before the emit that may end this object.
        const QPointer<InvitePageState> page = m_page;
        emit closeRequested();
        if (page) {
            AppToast::success(trId("invite.transfer_success"));
            page->load();
        }
    } catch (...) {
        if (!self)
            co_return;
        AppToast::error(
            extractErrorMessage(std::current_exception(), trId("invite.transfer_failed")));
        m_submitting = false;
        emit submittingChanged();
    }
}

} // namespace ovelin
