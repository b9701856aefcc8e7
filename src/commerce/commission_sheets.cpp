/*
 * Sends commission withdrawals and transfers to the panel and settles what the sheet and the
 * invite page do afterwards. Each sheet takes a snapshot of the page in setPage, checks the input
 * in submit and posts from a coroutine that can outlive the sheet. Success and an unknown outcome
 * both close the sheet with m_submitting still set, so no second request can leave it; another
 * failure unlocks it for a retry. setPage has to come before setMethod, which accepts only methods
 * from the snapshot.
 */
#include "commerce/commission_sheets.h"

#include "panel/account_events.h"
#include "panel/http_error.h"

#include "commerce/wallet_rules.h"
#include "panel/api_client.h"
#include "panel/models/money.h"
#include "shell/app_toast.h"
#include "shell/localization.h"

namespace ovelin {

using Json = nlohmann::ordered_json;

namespace {

// The request may have reached the panel and been applied: its answer timed out or the
// connection broke after it was sent.
bool outcomeUnknown(const std::exception_ptr& error) {
    // An exception_ptr can be inspected only by rethrowing it, and it must not be null; both
    // callers pass current_exception() from inside a handler.
    try {
        std::rethrow_exception(error);
    } catch (const HttpError& e) {
        return e.kind() == HttpErrorKind::ReceiveTimeout ||
               e.kind() == HttpErrorKind::SendTimeout || e.kind() == HttpErrorKind::ConnectionError;
    } catch (...) {
    }
    // Other failures count as definite, so the caller keeps the sheet open and allows a retry.
    return false;
}

// After a request whose outcome is unknown the page shows the panel's figures again, so
// that a retry starts from the balance the panel now holds and cannot move the money
// twice. The sheet has closed by then.
void reloadAfterUnknownOutcome(const QPointer<InvitePageState>& page, const QString& what) {
    // The page may have been destroyed during the request; the money event is reported even then.
    if (page)
        page->load();
    AccountEvents::moneyMoved(what + QStringLiteral(" (answer lost)"));
}

} // namespace

WithdrawSheetState::WithdrawSheetState(QObject* parent)
    : QObject(parent) {}

void WithdrawSheetState::setPage(InvitePageState* page) {
    // m_page turns null by itself when the page is destroyed, so a later setPage(nullptr) returns
    // here and the snapshot stays as it was.
    if (page == m_page)
        return;
    m_page = page;
    // The sheet keeps what the page showed when it opened.
    m_balanceFen = page ? page->balanceFen() : 0;
    m_methods = page ? page->withdrawMethods() : QStringList();
    emit pageChanged();
}

QString WithdrawSheetState::balanceText() const {
    return formatLedgerCny(m_balanceFen);
}

void WithdrawSheetState::setMethod(const QString& method) {
    // A method outside the snapshot is dropped without a signal. Before setPage has filled
    // m_methods, that applies to every name.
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
    // Only the copy that is sent gets trimmed; m_account keeps the text as typed.
    const QString account = m_account.trimmed();
    if (!wallet::withdrawReady(m_method, account)) {
        AppToast::error(trId("invite.withdraw_amount"));
        return;
    }
    _submit(m_method, account);
}

QCoro::Task<> WithdrawSheetState::_submit(QString method, QString account) {
    // Turns null when the sheet is destroyed. After the co_await no member may be touched until
    // this has been checked.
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
        // Copied into the coroutine frame first: a closeRequested handler may destroy the sheet,
        // and m_page could not be read after that.
        const QPointer<InvitePageState> page = m_page;
        emit closeRequested();
        if (page) {
            AppToast::success(trId("invite.withdraw_success"));
            page->load();
        }
        AccountEvents::moneyMoved(QStringLiteral("commission withdrawal"));
    } catch (...) {
        if (!self)
            co_return;
        const auto error = std::current_exception();
        AppToast::error(extractErrorMessage(error, trId("common.submit_failed")));
        if (outcomeUnknown(error)) {
            const QPointer<InvitePageState> page = m_page;
            emit closeRequested();
            reloadAfterUnknownOutcome(page, QStringLiteral("commission withdrawal"));
            co_return;
        }
        // Reached only when the outcome is not in doubt; clearing the flag lets submit run again
        // with the same input.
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
    // Later reloads of the page do not change this figure, so the sheet goes on using the balance
    // the user was shown.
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
    // The limit is the snapshot balance, not the page's current one. No value means the text was
    // refused, and nothing is sent.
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
        // As in the withdrawal, the page is taken before the signal, and no member is used after
        // it.
        const QPointer<InvitePageState> page = m_page;
        emit closeRequested();
        if (page) {
            AppToast::success(trId("invite.transfer_success"));
            page->load();
        }
        AccountEvents::moneyMoved(QStringLiteral("commission transfer"));
    } catch (...) {
        if (!self)
            co_return;
        const auto error = std::current_exception();
        AppToast::error(extractErrorMessage(error, trId("invite.transfer_failed")));
        if (outcomeUnknown(error)) {
            const QPointer<InvitePageState> page = m_page;
            emit closeRequested();
            reloadAfterUnknownOutcome(page, QStringLiteral("commission transfer"));
            co_return;
        }
        m_submitting = false;
        emit submittingChanged();
    }
}

} // namespace ovelin
