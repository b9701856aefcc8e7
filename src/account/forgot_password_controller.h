#pragma once

#include "account/email_code_form.h"

#include <QtQml/qqmlregistration.h>

namespace ovelin {

// The password-reset screen: e-mail, code (with the send button), the new password twice.
// The base is named in full so that QML tooling finds it (qmllint, typed properties).
class ForgotPasswordController : public ovelin::EmailCodeForm {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY codeChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(
        QString confirmation READ confirmation WRITE setConfirmation NOTIFY confirmationChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    explicit ForgotPasswordController(QObject* parent = nullptr);

    QString email() const { return m_email; }
    void setEmail(const QString& value);
    QString code() const { return m_code; }
    void setCode(const QString& value);
    QString password() const { return m_password; }
    void setPassword(const QString& value);
    QString confirmation() const { return m_confirmation; }
    void setConfirmation(const QString& value);
    bool busy() const { return m_busy; }

    // The main button and the confirmation field's "done"; ignored while busy.
    Q_INVOKABLE void submit();

signals:
    void emailChanged();
    void codeChanged();
    void passwordChanged();
    void confirmationChanged();
    void busyChanged();

protected:
    QString typedAddress() const override { return m_email.trimmed(); }

private:
    QCoro::Task<> _handleReset();
    void setBusy(bool busy);

    QString m_email;
    QString m_code;
    QString m_password;
    QString m_confirmation;
    bool m_busy = false;
};

} // namespace ovelin
