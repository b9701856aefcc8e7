#pragma once

#include "account/send_code_cooldown.h"

#include <QCoro/QCoroTask>

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ovelin {

// What the registration and reset screens share: the send-code button and its 60-second
// cooldown. There is no busy guard on sending: the button may be pressed again until a
// successful send starts the cooldown.
class EmailCodeForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the shared part of the e-mail code screens")
    Q_PROPERTY(int cooldownSeconds READ cooldownSeconds NOTIFY cooldownSecondsChanged)
public:
    explicit EmailCodeForm(QObject* parent = nullptr);

    int cooldownSeconds() const { return m_cooldown.seconds(); }

    // The send button; ignored while the cooldown runs.
    Q_INVOKABLE void sendCode();

signals:
    void cooldownSecondsChanged();

protected:
    // The trimmed address text the user typed (checked for emptiness).
    virtual QString typedAddress() const = 0;
    // The address the code goes to.
    virtual QString codeAddress() const { return typedAddress(); }

private:
    QCoro::Task<> _sendCode();
    void _startCooldown() { m_cooldown.start(); }

    SendCodeCooldown m_cooldown;
};

} // namespace ovelin
