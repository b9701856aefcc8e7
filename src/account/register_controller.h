#pragma once

#include "account/email_code_form.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace ovelin {

// The address registration uses: the trimmed text, followed by "@" and the chosen domain
// when the panel allows only some domains (the first while none has been chosen).
QString registrationAddress(const QString& typed, const QStringList& domains,
                            const QString& chosenDomain);

// The registration screen. The panel's announced rules (`remoteConfig`) decide whether a
// code is asked for, whether the invitation code is mandatory and which e-mail domains
// are offered; they are read once, when the screen opens.
// The base is named in full so that QML tooling finds it (qmllint, typed properties).
class RegisterController : public ovelin::EmailCodeForm {
    Q_OBJECT
    QML_ELEMENT
    // The e-mail address, or the user name in front of the domain chip.
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY codeChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(
        QString confirmation READ confirmation WRITE setConfirmation NOTIFY confirmationChanged)
    Q_PROPERTY(QString inviteCode READ inviteCode WRITE setInviteCode NOTIFY inviteCodeChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(bool codeRequired READ codeRequired CONSTANT)
    Q_PROPERTY(bool inviteForced READ inviteForced CONSTANT)
    Q_PROPERTY(QStringList domains READ domains CONSTANT)
    // The domain on the chip: the chosen one, else the first of the list.
    Q_PROPERTY(QString selectedDomain READ selectedDomain NOTIFY selectedDomainChanged)
public:
    explicit RegisterController(QObject* parent = nullptr);

    QString email() const { return m_email; }
    void setEmail(const QString& value);
    QString code() const { return m_code; }
    void setCode(const QString& value);
    QString password() const { return m_password; }
    void setPassword(const QString& value);
    QString confirmation() const { return m_confirmation; }
    void setConfirmation(const QString& value);
    QString inviteCode() const { return m_inviteCode; }
    void setInviteCode(const QString& value);
    bool busy() const { return m_busy; }
    bool codeRequired() const { return m_codeRequired; }
    bool inviteForced() const { return m_inviteForced; }
    QStringList domains() const { return m_domains; }
    QString selectedDomain() const;

    // A row of the domain sheet; a domain the panel did not offer is ignored.
    Q_INVOKABLE void selectDomain(const QString& domain);
    // The main button and the invitation field's "done"; ignored while busy.
    Q_INVOKABLE void submit();

    // The address the code and the registration go to.
    QString address() const;

signals:
    void emailChanged();
    void codeChanged();
    void passwordChanged();
    void confirmationChanged();
    void inviteCodeChanged();
    void busyChanged();
    void selectedDomainChanged();

protected:
    QString typedAddress() const override { return m_email.trimmed(); }
    QString codeAddress() const override { return address(); }

private:
    // The first failed check, as a translation key; none when the form may be sent.
    const char* firstProblem() const;
    QCoro::Task<> _handleRegister();
    QCoro::Task<> _signInAfterRegister(QString email, QString password);
    void setBusy(bool busy);

    QString m_email;
    QString m_code;
    QString m_password;
    QString m_confirmation;
    QString m_inviteCode;
    QString m_chosenDomain;
    bool m_busy = false;
    const bool m_codeRequired;
    const bool m_inviteForced;
    const QStringList m_domains;
};

} // namespace ovelin
