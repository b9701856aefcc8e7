/*
 * Takes a press of the send-code button through the cooldown check, the address check, the panel
 * call and its result. The cooldown object owns the countdown, and its signal is passed on as this
 * form's own. Subclasses supply the address.
 */
#include "account/email_code_form.h"

#include "account/auth_feedback.h"
#include "account/passport_calls.h"
#include "shell/app_toast.h"
#include "shell/localization.h"

#include <QPointer>

namespace ovelin {

EmailCodeForm::EmailCodeForm(QObject* parent)
    : QObject(parent) {
    connect(&m_cooldown, &SendCodeCooldown::secondsChanged, this,
            &EmailCodeForm::cooldownSecondsChanged);
}

void EmailCodeForm::sendCode() {
    if (m_cooldown.seconds() > 0)
        return;
    _sendCode();
}

QCoro::Task<> EmailCodeForm::_sendCode() {
    QPointer self(this);
    // The typed text is tested, not codeAddress(), because an override may append a domain and so
    // never be empty.
    if (typedAddress().isEmpty()) {
        AppToast::error(trId("auth.email_first"));
        co_return;
    }
    std::exception_ptr failure;
    try {
        co_await sendEmailVerify(codeAddress());
    } catch (...) {
        failure = std::current_exception();
    }
    // The form may be destroyed during the call; no member may be touched then.
    if (!self)
        co_return;
    if (failure) {
        reportAuthFailure(QStringLiteral("[Auth] send verification code failed: "), failure,
                          QT_TRID_NOOP("auth.send_code_failed"));
        co_return;
    }
    AppToast::success(trId("auth.code_sent"));
    _startCooldown();
}

} // namespace ovelin
