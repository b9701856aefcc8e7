#pragma once

#include "commerce/plan_offer.h"
#include "panel/models/coupon.h"
#include "panel/models/money.h"
#include "panel/models/order.h"
#include "panel/models/payment.h"
#include "panel/models/plan.h"

#include <QCoro/QCoroTask>

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace ovelin {

// The two-step buy sheet: a period and a coupon for one plan, then the order the panel
// made with its payment methods, and the checkout.
class BuySheetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString planName READ planName NOTIFY planChanged)
    // 0: plan information, 1: order information.
    Q_PROPERTY(int step READ step NOTIFY stepChanged)
    // {key, label, price, priceText} per offered period.
    Q_PROPERTY(QVariantList periods READ periods NOTIFY planChanged)
    Q_PROPERTY(QString periodKey READ periodKey NOTIFY periodChanged)
    Q_PROPERTY(QString couponText READ couponText WRITE setCouponText NOTIFY couponTextChanged)
    Q_PROPERTY(bool checkingCoupon READ checkingCoupon NOTIFY couponChanged)
    Q_PROPERTY(bool couponApplied READ couponApplied NOTIFY couponChanged)
    Q_PROPERTY(QString couponMessage READ couponMessage NOTIFY couponChanged)
    Q_PROPERTY(qint64 periodFen READ periodFen NOTIFY periodChanged)
    Q_PROPERTY(qint64 discountFen READ discountFen NOTIFY couponChanged)
    Q_PROPERTY(qint64 finalFen READ finalFen NOTIFY couponChanged)
    Q_PROPERTY(bool submitting READ submitting NOTIFY busyChanged)
    Q_PROPERTY(QString tradeNo READ tradeNo NOTIFY orderChanged)
    // Step 2: {label, value} for the balance, plan balance and refund deductions.
    Q_PROPERTY(QVariantList deductions READ deductions NOTIFY orderChanged)
    Q_PROPERTY(qint64 total READ total NOTIFY orderChanged)
    // {id, name, fee, feeText} per method, fee for this order's total.
    Q_PROPERTY(QVariantList paymentMethods READ paymentMethods NOTIFY orderChanged)
    // The chosen method's id; -1 when none.
    Q_PROPERTY(int methodId READ methodId NOTIFY methodChanged)
    Q_PROPERTY(int feeAmount READ feeAmount NOTIFY methodChanged)
    Q_PROPERTY(qint64 payAmount READ payAmount NOTIFY methodChanged)
    Q_PROPERTY(bool paying READ paying NOTIFY busyChanged)
    Q_PROPERTY(bool canPay READ canPay NOTIFY methodChanged)
    // The amounts in the price form ("¥15", "¥0.03").
    Q_PROPERTY(QString periodText READ periodText NOTIFY couponChanged)
    Q_PROPERTY(QString discountText READ discountText NOTIFY couponChanged)
    Q_PROPERTY(QString finalText READ finalText NOTIFY couponChanged)
    Q_PROPERTY(QString totalText READ totalText NOTIFY orderChanged)
    Q_PROPERTY(QString feeText READ feeText NOTIFY methodChanged)
    Q_PROPERTY(QString payText READ payText NOTIFY methodChanged)
public:
    explicit BuySheetState(QObject* parent = nullptr);

    // The sheet's inputs: a plan (planToVariant), the preselected period and its price,
    // and whether the sheet sells the traffic reset.
    Q_INVOKABLE void start(const QVariantMap& plan, const QString& periodKey, qint64 price,
                           bool showResetPrice);
    void start(const PlanData& plan, const QString& periodKey, qint64 price, bool showResetPrice);

    QString planName() const { return m_plan.name; }
    int step() const { return m_step; }
    QVariantList periods() const;
    QString periodKey() const { return m_periodKey; }
    QString couponText() const { return m_couponText; }
    void setCouponText(const QString& text);
    bool checkingCoupon() const { return m_checkingCoupon; }
    bool couponApplied() const { return m_coupon.has_value(); }
    QString couponMessage() const { return m_couponMessage; }
    qint64 periodFen() const { return m_periodFen; }
    qint64 discountFen() const;
    qint64 finalFen() const;
    bool submitting() const { return m_submitting; }
    QString tradeNo() const { return m_tradeNo; }
    QVariantList deductions() const;
    qint64 total() const;
    QVariantList paymentMethods() const;
    qint64 methodId() const { return m_methodId.value_or(-1); }
    qint64 feeAmount() const;
    qint64 payAmount() const { return total() + feeAmount(); }
    bool paying() const { return m_paying; }
    bool canPay() const { return m_methodId.has_value() && !m_paying && !m_checkedOut; }
    QString periodText() const { return formatPriceCny(m_periodFen); }
    QString discountText() const { return formatPriceCny(discountFen()); }
    QString finalText() const { return formatPriceCny(finalFen()); }
    QString totalText() const { return formatPriceCny(total()); }
    QString feeText() const { return formatPriceCny(feeAmount()); }
    QString payText() const { return formatPriceCny(payAmount()); }

    // A period chip; an applied coupon limited to other periods is dropped.
    Q_INVOKABLE void selectPeriod(const QString& key);
    Q_INVOKABLE void validateCoupon();
    // Cancels the user's unpaid orders, saves the new one and moves on to step 2.
    Q_INVOKABLE void submitOrder();
    Q_INVOKABLE void selectMethod(qint64 id);
    Q_INVOKABLE void pay();

signals:
    void planChanged();
    void stepChanged();
    void periodChanged();
    void couponTextChanged();
    void couponChanged();
    void busyChanged();
    void orderChanged();
    void methodChanged();
    // The sheet has done its work (a payment page opened or the order paid).
    void closeRequested();

protected:
    // Stand-ins set the state directly.
    QCoro::Task<> _validateCoupon();
    QCoro::Task<> _submitOrder();
    QCoro::Task<> _pay();
    void setCouponMessage(const QString& message);

    PlanData m_plan;
    bool m_resetOnly = false;
    int m_step = 0;
    QString m_periodKey;
    qint64 m_periodFen = 0;
    QString m_couponText;
    bool m_checkingCoupon = false;
    std::optional<CouponData> m_coupon;
    // The code the panel verified for m_coupon, as sent to it.
    QString m_couponCode;
    QString m_couponMessage;
    bool m_submitting = false;
    QString m_tradeNo;
    std::optional<OrderDetail> m_detail;
    QList<PaymentData> m_methods;
    std::optional<qint64> m_methodId;
    bool m_paying = false;
    // A checkout answered with a paid order or a payment page: the sheet is on its way
    // out and checks this order out no more.
    bool m_checkedOut = false;
};

} // namespace ovelin
