/*
 * Registers an account under the rules the panel announced, then signs in with the same
 * credentials so that the user lands on the dashboard. The constructor copies those rules into
 * const members, so an open form keeps them for its lifetime. submit() runs the field checks, then
 * the registration call, then the automatic sign-in, with busy set from the first call onward. The
 * code request and the registration both take their address from address(), so the code goes to
 * the address being registered.
 */
#include "account/register_controller.h"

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

namespace {

QStringList announcedDomains() {
    QStringList domains;
    for (const QString& domain : remoteEmailWhitelist())
        domains << domain;
    return domains;
}

} // namespace

// With the domains a.b and c.d and nothing chosen, the text " ann " becomes "ann", an at sign and
// a.b; with an empty list it stays "ann".
QString registrationAddress(const QString& typed, const QStringList& domains,
                            const QString& chosenDomain) {
    const QString name = typed.trimmed();
    if (domains.isEmpty())
        return name;
    return name + QLatin1Char('@') + (chosenDomain.isEmpty() ? domains.first() : chosenDomain);
}

RegisterController::RegisterController(QObject* parent)
    : EmailCodeForm(parent)
    , m_codeRequired(remoteEmailVerifyRequired())
    , m_inviteForced(remoteInviteForced())
    , m_domains(announcedDomains()) {
    // The dump is a single line, and the `replace` handler substitutes invalid UTF-8 bytes; the
    // default handler would throw from this constructor.
    appLogger.i(QStringLiteral("[Auth] register screen opened, remoteConfig: ") +
                QString::fromStdString(remoteConfig().dump(
                    -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)));
}

void RegisterController::setEmail(const QString& value) {
    setFormField(this, m_email, value, &RegisterController::emailChanged);
}

void RegisterController::setCode(const QString& value) {
    setFormField(this, m_code, value, &RegisterController::codeChanged);
}

void RegisterController::setPassword(const QString& value) {
    setFormField(this, m_password, value, &RegisterController::passwordChanged);
}

void RegisterController::setConfirmation(const QString& value) {
    setFormField(this, m_confirmation, value, &RegisterController::confirmationChanged);
}

void RegisterController::setInviteCode(const QString& value) {
    setFormField(this, m_inviteCode, value, &RegisterController::inviteCodeChanged);
}

// Uses the same fallback as registrationAddress(), so the domain shown is the one that will be
// appended. Change the two together.
QString RegisterController::selectedDomain() const {
    if (!m_chosenDomain.isEmpty())
        return m_chosenDomain;
    return m_domains.isEmpty() ? QString() : m_domains.first();
}

void RegisterController::selectDomain(const QString& domain) {
    // Membership in the list is what keeps m_chosenDomain valid. Picking the first domain while
    // none is chosen still stores it and signals, though the text shown stays the same.
    if (!m_domains.contains(domain) || domain == m_chosenDomain)
        return;
    m_chosenDomain = domain;
    emit selectedDomainChanged();
}

QString RegisterController::address() const {
    return registrationAddress(m_email, m_domains, m_chosenDomain);
}

void RegisterController::setBusy(bool busy) {
    if (busy == m_busy)
        return;
    m_busy = busy;
    emit busyChanged();
}

void RegisterController::submit() {
    if (m_busy)
        return;
    _handleRegister();
}

// The order decides which message appears when several checks fail: empty address or password,
// code, mismatch, invitation. QT_TRID_NOOP marks the keys for translation and returns them
// unchanged; the caller translates.
const char* RegisterController::firstProblem() const {
    if (m_email.trimmed().isEmpty() || m_password.isEmpty())
        return QT_TRID_NOOP("auth.fill_all_fields");
    if (m_codeRequired && m_code.trimmed().isEmpty())
        return QT_TRID_NOOP("auth.code_hint");
    if (m_password != m_confirmation)
        return QT_TRID_NOOP("auth.password_mismatch");
    if (m_inviteForced && m_inviteCode.trimmed().isEmpty())
        return QT_TRID_NOOP("auth.invite_code_required");
    return nullptr;
}

QCoro::Task<> RegisterController::_handleRegister() {
    QPointer self(this);
    if (const char* problem = firstProblem()) {
        AppToast::error(trId(problem));
        co_return;
    }
    setBusy(true);
    RegistrationRequest request;
    request.email = address();
    request.password = m_password;
    // Without the rule the optional stays unset, so a code typed anyway is not sent.
    if (m_codeRequired)
        request.emailCode = m_code.trimmed();
    request.inviteCode = m_inviteCode.trimmed();
    // Copied before the request is moved away below, because the sign-in after registration needs
    // the same address and password.
    const QString email = request.email;
    const QString password = request.password;

    std::exception_ptr failure;
    try {
        co_await registerAccount(std::move(request));
    } catch (...) {
        failure = std::current_exception();
    }
    // Once the screen is gone, even the automatic sign-in is skipped, since it is a member
    // coroutine.
    if (!self)
        co_return;
    if (failure) {
        // Only a failed registration reopens the form. After success it stays busy during the
        // sign-in, so the same account cannot be submitted twice.
        setBusy(false);
        reportAuthFailure(QStringLiteral("[Auth] register failed: "), failure,
                          QT_TRID_NOOP("auth.register_retry"));
        co_return;
    }
    co_await _signInAfterRegister(email, password);
}

QCoro::Task<> RegisterController::_signInAfterRegister(QString email, QString password) {
    QPointer self(this);
    // Failures are kept apart from registration failures: at this point the account has been
    // created, so a missing token or a failed save must not be shown as a failed registration.
    std::exception_ptr failure;
    try {
        const QString token = co_await signIn(email, password);
        co_await saveAuthToken(token);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (!failure) {
        Navigator::instance()->replaceAll(QStringLiteral("DashboardScreen"));
        co_return;
    }
    // The account exists; the user signs in by hand.
    appLogger.e(QStringLiteral("[Auth] auto-login after register failed: ") +
                describeError(failure));
    // The user sees a success message and returns to the previous screen; the sign-in error goes
    // only to the log.
    AppToast::success(trId("auth.register_success"));
    Navigator::instance()->pop();
}

} // namespace ovelin
