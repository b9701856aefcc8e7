#pragma once

#include <QObject>
#include <QString>

namespace ovelin {

// Money moved on the panel (a payment, a deposit, a redeemed card, a commission transfer
// or withdrawal), or may have: the screens that show the balance, the subscription or
// the orders fetch them again. One process-wide sender; screens connect to it.
class AccountEvents : public QObject {
    Q_OBJECT
public:
    static AccountEvents* instance();
    // `why` goes to the log ("payment", "redemption", …).
    static void moneyMoved(const QString& why);

signals:
    void moneyChanged();

private:
    using QObject::QObject;
};

} // namespace ovelin
