/*
 * Redeems a typed gift-card code and reports the outcome through signals and toasts. submit
 * rejects a blank code and a second press, then _submit makes the call with m_submitting raised
 * until the answer has been read.
 */
#include "commerce/redeem_state.h"

#include "commerce/wallet_rules.h"
#include "panel/account_events.h"
#include "panel/api_client.h"
#include "shell/app_toast.h"
#include "shell/localization.h"

#include <QPointer>

namespace ovelin {

using Json = nlohmann::ordered_json;

RedeemState::RedeemState(QObject* parent)
    : QObject(parent)
    , m_xboard(wallet::isXBoardBackend()) {}

void RedeemState::setCode(const QString& code) {
    if (code == m_code)
        return;
    m_code = code;
    emit codeChanged();
}

void RedeemState::submit() {
    if (m_submitting)
        return;
    const QString code = m_code.trimmed();
    if (code.isEmpty()) {
        AppToast::error(trId("redeem.error_empty"));
        return;
    }
    _submit(code);
}

QCoro::Task<> RedeemState::_submit(QString code) {
    QPointer self(this);
    // Raised before the first suspension, so submit already refuses another call while this one
    // waits.
    m_submitting = true;
    emit submittingChanged();
    // The same m_xboard picks the request here and the reader of its answer below, so the two
    // always match.
    const wallet::GiftCardCall call = wallet::giftCardCall(m_xboard);
    try {
        const Json request{{call.codeParam, code.toStdString()}};
        const Json body = co_await apiClient().post(call.route, request);
        if (!self)
            co_return;
        // Can throw on a malformed reward type. It runs before closeRequested and succeeded, so
        // such an answer goes to the catch with neither emitted.
        const QString message = wallet::giftCardSuccessMessage(body, m_xboard);
        m_submitting = false;
        emit submittingChanged();
        emit closeRequested();
        emit succeeded();
        AppToast::success(message);
        AccountEvents::moneyMoved(QStringLiteral("redemption"));
    } catch (...) {
        if (!self)
            co_return;
        AppToast::error(wallet::_errorMessage(std::current_exception()));
        m_submitting = false;
        emit submittingChanged();
    }
}

} // namespace ovelin
