/*
 * Signs the user in: submit() starts a coroutine that checks the fields, fetches a token, stores
 * it and then replaces the whole screen stack with the dashboard. The busy flag is raised only
 * after the field checks and lowered only on failure. Registration and password reset are pushed
 * on top, so this screen stays beneath them.
 */
#include "account/login_controller.h"

#include "account/auth_feedback.h"
#include "account/form_field.h"
#include "account/passport_calls.h"
#include "panel/auth_token_store.h"
#include "shell/app_config.h"
#include "shell/app_logger.h"
#include "shell/app_toast.h"
#include "shell/localization.h"
#include "shell/navigator.h"

#include <QPointer>

namespace ovelin {

LoginController::LoginController(QObject* parent)
    : QObject(parent) {}

void LoginController::setEmail(const QString& email) {
    setFormField(this, m_email, email, &LoginController::emailChanged);
}

void LoginController::setPassword(const QString& password) {
    setFormField(this, m_password, password, &LoginController::passwordChanged);
}

// The configured title, with the second argument as the fallback.
QString LoginController::brandTitle() const {
    return config::value(u"title", QStringLiteral("Ovelin"));
}

void LoginController::setBusy(bool busy) {
    if (busy == m_busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

void LoginController::submit() {
    if (m_busy)
        return;
    _handleLogin();
}

void LoginController::openRegister() {
    Navigator::instance()->push(QStringLiteral("RegisterScreen"));
}

void LoginController::openForgotPassword() {
    Navigator::instance()->push(QStringLiteral("ForgotPasswordScreen"));
}

QCoro::Task<> LoginController::_handleLogin() {
    QPointer self(this);
    // Local copies keep the submitted values fixed even if the user edits the fields during the
    // call. Only the address is trimmed, since spaces may belong to a password.
    const QString email = m_email.trimmed();
    const QString password = m_password;
    if (email.isEmpty() || password.isEmpty()) {
        AppToast::error(trId("auth.enter_email_password"));
        co_return;
    }
    setBusy(true);
    appLogger.i(QStringLiteral("[Auth] attempting login, account: ") + email);
    std::exception_ptr failure;
    try {
        const QString token = co_await signIn(email, password);
        // Saving sits in the same try as signing in: a token that cannot be stored counts as a
        // failed login, and the dashboard is not opened.
        co_await saveAuthToken(token);
    } catch (...) {
        failure = std::current_exception();
    }
    // Checked before both outcomes, because setBusy() would otherwise touch a destroyed
    // controller.
    if (!self)
        co_return;
    if (failure) {
        setBusy(false);
        reportAuthFailure(QStringLiteral("[Auth] login failed: "), failure,
                          QT_TRID_NOOP("auth.login_check_credentials"));
        co_return;
    }
    // Busy stays set: the screen is on its way out.
    Navigator::instance()->replaceAll(QStringLiteral("DashboardScreen"));
}

} // namespace ovelin
