#pragma once

#include <QCoro/QCoroTask>

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ovelin {

// The sign-in screen: e-mail and password, the sign-in call, the stored token and the
// way to the dashboard, registration and password reset.
class LoginController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // The brand title, argument of the heading.
    Q_PROPERTY(QString brandTitle READ brandTitle CONSTANT)
public:
    explicit LoginController(QObject* parent = nullptr);

    QString email() const { return m_email; }
    void setEmail(const QString& email);
    QString password() const { return m_password; }
    void setPassword(const QString& password);
    bool busy() const { return m_busy; }
    QString brandTitle() const;

    // The main button and the password field's "done"; ignored while busy.
    Q_INVOKABLE void submit();
    Q_INVOKABLE void openRegister();
    Q_INVOKABLE void openForgotPassword();

signals:
    void emailChanged();
    void passwordChanged();
    void busyChanged();

private:
    QCoro::Task<> _handleLogin();
    void setBusy(bool busy);

    QString m_email;
    QString m_password;
    bool m_busy = false;
};

} // namespace ovelin
