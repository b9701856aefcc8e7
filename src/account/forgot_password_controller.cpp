/*
 * Collects the reset form's fields, checks them locally, sends the new password with the e-mailed
 * code, and leaves the screen on success. Sending the code is inherited from the base, which reads
 * the address through typedAddress(). The busy flag spans the panel call and keeps a second submit
 * out.
 */
#include "account/forgot_password_controller.h"

#include "account/auth_feedback.h"
#include "account/form_field.h"
#include "account/passport_calls.h"
#include "shell/app_toast.h"
#include "shell/localization.h"
#include "shell/navigator.h"

#include <QPointer>

namespace ovelin {

ForgotPasswordController::ForgotPasswordController(QObject* parent)
    : EmailCodeForm(parent) {}

// Like the other setters, it signals only a real change, so QML writing the same text back causes
// no further update.
void ForgotPasswordController::setEmail(const QString& value) {
    setFormField(this, m_email, value, &ForgotPasswordController::emailChanged);
}

void ForgotPasswordController::setCode(const QString& value) {
    setFormField(this, m_code, value, &ForgotPasswordController::codeChanged);
}

void ForgotPasswordController::setPassword(const QString& value) {
    setFormField(this, m_password, value, &ForgotPasswordController::passwordChanged);
}

void ForgotPasswordController::setConfirmation(const QString& value) {
    setFormField(this, m_confirmation, value, &ForgotPasswordController::confirmationChanged);
}

void ForgotPasswordController::setBusy(bool busy) {
    if (busy == m_busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

void ForgotPasswordController::submit() {
    if (m_busy)
        return;
    _handleReset();
}

QCoro::Task<> ForgotPasswordController::_handleReset() {
    QPointer self(this);
    const QString email = m_email.trimmed();
    const QString code = m_code.trimmed();
    // These checks come before setBusy(true), so an early return leaves the form usable. The
    // password is not trimmed: spaces in it count.
    if (email.isEmpty() || code.isEmpty() || m_password.isEmpty()) {
        AppToast::error(trId("auth.fill_all_fields"));
        co_return;
    }
    if (m_password != m_confirmation) {
        AppToast::error(trId("auth.password_mismatch"));
        co_return;
    }
    setBusy(true);
    std::exception_ptr failure;
    try {
        co_await resetPassword(email, m_password, code);
    } catch (...) {
        failure = std::current_exception();
    }
    // `self` turns null if the screen was closed during the call; the result is then dropped
    // without a toast or navigation.
    if (!self)
        co_return;
    if (failure) {
        // Released only on failure, so the user can correct the form and submit again; after
        // success the screen is popped while still busy.
        setBusy(false);
        reportAuthFailure(QStringLiteral("[Auth] reset password failed: "), failure,
                          QT_TRID_NOOP("auth.reset_retry"));
        co_return;
    }
    AppToast::success(trId("auth.password_reset_ok"));
    Navigator::instance()->pop();
}

} // namespace ovelin
