#pragma once

#include "panel/models/money.h"
#include "panel/models/order.h"
#include "panel/models/payment.h"

#include <QCoro/QCoroTask>

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace ovelin {

// The deposit sheet: the buy sheet's two steps with an amount in place of a plan. Step 1
// takes a whole number of yuan (1–1000) and creates a deposit order; step 2 shows what the
// panel credits, bonus included, and pays it.
class DepositSheetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // 0: the amount, 1: the order.
    Q_PROPERTY(int step READ step NOTIFY stepChanged)
    Q_PROPERTY(QString amountText READ amountText WRITE setAmountText NOTIFY amountChanged)
    // The typed amount in yuan, 0 when it is not one.
    Q_PROPERTY(int amount READ amount NOTIFY amountChanged)
    Q_PROPERTY(QString amountFenText READ amountFenText NOTIFY amountChanged)
    Q_PROPERTY(QVariantList presets READ presets CONSTANT)
    Q_PROPERTY(int maxDigits READ maxDigits CONSTANT)
    // Why the typed text is no amount ("enter a whole number of yuan"); empty otherwise.
    Q_PROPERTY(QString amountHint READ amountHint NOTIFY amountChanged)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY amountChanged)
    Q_PROPERTY(bool submitting READ submitting NOTIFY busyChanged)
    Q_PROPERTY(QString tradeNo READ tradeNo NOTIFY orderChanged)
    Q_PROPERTY(QString totalText READ totalText NOTIFY orderChanged)
    Q_PROPERTY(bool hasBonus READ hasBonus NOTIFY orderChanged)
    // "+ ¥5".
    Q_PROPERTY(QString bonusText READ bonusText NOTIFY orderChanged)
    Q_PROPERTY(QString receivedText READ receivedText NOTIFY orderChanged)
    // {id, name, fee, feeText} per method.
    Q_PROPERTY(QVariantList paymentMethods READ paymentMethods NOTIFY orderChanged)
    Q_PROPERTY(int methodId READ methodId NOTIFY methodChanged)
    Q_PROPERTY(QString feeText READ feeText NOTIFY methodChanged)
    Q_PROPERTY(int feeAmount READ feeAmount NOTIFY methodChanged)
    Q_PROPERTY(QString payText READ payText NOTIFY methodChanged)
    Q_PROPERTY(bool paying READ paying NOTIFY busyChanged)
    Q_PROPERTY(bool canPay READ canPay NOTIFY methodChanged)
public:
    explicit DepositSheetState(QObject* parent = nullptr);

    int step() const { return m_step; }
    QString amountText() const { return m_amountText; }
    void setAmountText(const QString& text);
    qint64 amount() const;
    // The amount in fen; exact, never through a floating-point value.
    qint64 amountFen() const { return amount() * 100; }
    QString amountFenText() const { return formatPriceCny(amountFen()); }
    QVariantList presets() const;
    // Characters the field takes: four digits and a ".00".
    int maxDigits() const;
    QString amountHint() const;
    bool canSubmit() const;
    bool submitting() const { return m_submitting; }
    QString tradeNo() const { return m_tradeNo; }
    qint64 total() const { return m_detail ? m_detail->total_amount.value_or(0) : 0; }
    QString totalText() const { return formatPriceCny(total()); }
    bool hasBonus() const { return m_detail && m_detail->bounus.value_or(0) > 0; }
    QString bonusText() const;
    QString receivedText() const;
    QVariantList paymentMethods() const;
    qint64 methodId() const { return m_methodId.value_or(-1); }
    qint64 feeAmount() const;
    QString feeText() const { return formatPriceCny(feeAmount()); }
    qint64 payAmount() const { return total() + feeAmount(); }
    QString payText() const { return formatPriceCny(payAmount()); }
    bool paying() const { return m_paying; }
    bool canPay() const {
        return m_methodId.has_value() && !m_tradeNo.isEmpty() && !m_paying && !m_checkedOut;
    }

    // A preset chip: its number replaces the field's text.
    Q_INVOKABLE void choosePreset(int yuan);
    // Cancels the user's unpaid orders, saves the deposit order and moves on to step 2.
    Q_INVOKABLE void submitOrder();
    Q_INVOKABLE void selectMethod(qint64 id);
    Q_INVOKABLE void pay();

signals:
    void stepChanged();
    void amountChanged();
    void busyChanged();
    void orderChanged();
    void methodChanged();
    // The checkout went through: the sheet closes first, then `succeeded` (the caller
    // reloads the balance), then the payment page opens.
    void closeRequested();
    void succeeded();

protected:
    QCoro::Task<> _submitOrder();
    QCoro::Task<> _pay();

    int m_step = 0;
    QString m_amountText;
    bool m_submitting = false;
    QString m_tradeNo;
    std::optional<OrderDetail> m_detail;
    QList<PaymentData> m_methods;
    std::optional<qint64> m_methodId;
    bool m_paying = false;
    // The checkout was accepted (paid, or a payment page): the sheet is closing.
    bool m_checkedOut = false;
};

} // namespace ovelin
