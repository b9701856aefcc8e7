/*
 * Validates and sends a password change as a coroutine, with one request in flight at a time.
 * submit starts _submit and drops the task, which goes on by itself; results reach the page as
 * toasts and signals. A failed check or request leaves the form ready for another try.
 */
#include "settings/change_password_form.h"

#include "panel/api_client.h"
#include "settings/settings_rules.h"
#include "shell/app_toast.h"
#include "shell/localization.h"

#include <QPointer>

namespace ovelin {

ChangePasswordForm::ChangePasswordForm(QObject* parent)
    : QObject(parent) {}

void ChangePasswordForm::submit(const QString& oldPassword, const QString& newPassword,
                                const QString& confirmation) {
    if (m_submitting)
        return;
    _submit(oldPassword, newPassword, confirmation);
}

QCoro::Task<bool> ChangePasswordForm::_submit(QString oldPassword, QString newPassword,
                                              QString confirmation) {
    // The form can be deleted while the request is out, so members are touched afterwards only if
    // this is still set.
    QPointer self(this);
    if (m_submitting)
        co_return false;
    if (const auto problem = settings::passwordProblem(oldPassword, newPassword, confirmation)) {
        AppToast::error(trId(*problem));
        co_return false;
    }
    m_submitting = true;
    emit submittingChanged();
    const nlohmann::ordered_json body = {{"old_password", oldPassword.trimmed().toStdString()},
                                         {"new_password", newPassword.trimmed().toStdString()}};
    bool ok = false;
    try {
        co_await apiClient().post(QStringLiteral("user/changePassword"), body);
        ok = true;
    } catch (const std::exception& e) {
        if (self)
            AppToast::error(extractErrorMessage(e, trId("settings.change_failed")));
    }
    // The result is returned even when the form is gone, without signals or toasts.
    if (!self)
        co_return ok;
    m_submitting = false;
    emit submittingChanged();
    if (ok) {
        AppToast::success(trId("settings.password_changed"));
        emit changed();
    }
    co_return ok;
}

} // namespace ovelin
