#pragma once

#include "commerce/order_view.h"
#include "panel/models/payment.h"

#include <QCoro/QCoroTask>

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace ovelin {

// One order: its status, product and amounts; while unpaid the payment methods, pay and
// cancel, and a status watch that reloads the page once the panel reports a change.
class OrderDetailState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString tradeNo READ tradeNo WRITE setTradeNo NOTIFY tradeNoChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(QString error READ error NOTIFY stateChanged)
    Q_PROPERTY(bool hasOrder READ hasOrder NOTIFY stateChanged)
    Q_PROPERTY(int status READ status NOTIFY stateChanged)
    Q_PROPERTY(bool pending READ pending NOTIFY stateChanged)
    // The banner: label, tone (colour role) and icon.
    Q_PROPERTY(QVariantMap banner READ banner NOTIFY stateChanged)
    Q_PROPERTY(QVariantList productRows READ productRows NOTIFY stateChanged)
    // The order rows change with the chosen method's fee.
    Q_PROPERTY(QVariantList infoRows READ infoRows NOTIFY methodChanged)
    // {id, name} per payment method; shown while something is left to pay.
    Q_PROPERTY(QVariantList paymentMethods READ paymentMethods NOTIFY stateChanged)
    Q_PROPERTY(bool showMethods READ showMethods NOTIFY methodChanged)
    Q_PROPERTY(int methodId READ methodId NOTIFY methodChanged)
    Q_PROPERTY(QString totalText READ totalText NOTIFY methodChanged)
    Q_PROPERTY(bool paying READ paying NOTIFY busyChanged)
    // A checkout of this order opened its payment page: no second checkout (a double
    // click would open the browser twice) until the user reloads the page.
    Q_PROPERTY(bool payPageOpened READ payPageOpened NOTIFY busyChanged)
    Q_PROPERTY(bool cancelling READ cancelling NOTIFY busyChanged)
    // The status watch runs.
    Q_PROPERTY(bool watching READ watching NOTIFY watchingChanged)
public:
    explicit OrderDetailState(QObject* parent = nullptr);
    ~OrderDetailState() override;

    QString tradeNo() const { return m_tradeNo; }
    void setTradeNo(const QString& tradeNo);
    bool loading() const { return m_loading; }
    QString error() const { return m_error; }
    bool hasOrder() const { return m_order.has_value(); }
    int status() const { return m_order ? int(m_order->status) : 0; }
    bool pending() const { return m_order && m_order->isPending(); }
    QVariantMap banner() const;
    QVariantList productRows() const;
    QVariantList infoRows() const;
    QVariantList paymentMethods() const;
    bool showMethods() const;
    qint64 methodId() const { return m_methodId.value_or(-1); }
    QString totalText() const;
    bool paying() const { return m_paying; }
    bool payPageOpened() const { return m_payPageOpened; }
    bool cancelling() const { return m_cancelling; }
    bool watching() const { return m_watch != nullptr; }
    // The handling fee of the chosen method on this order.
    qint64 fee() const;

    Q_INVOKABLE virtual void load();
    Q_INVOKABLE void selectMethod(qint64 id);
    Q_INVOKABLE virtual void checkout();
    Q_INVOKABLE virtual void cancelOrder();
    // Puts the trade number on the clipboard.
    Q_INVOKABLE void copyTradeNo();

signals:
    void tradeNoChanged();
    void stateChanged();
    void methodChanged();
    void busyChanged();
    void watchingChanged();
    void loadFinished(bool ok);
    // The order was cancelled: the page closes.
    void closeRequested(bool result);

protected:
    void showOrder(const nlohmann::ordered_json& order, QList<PaymentData> methods);

private:
    QCoro::Task<> _load();
    QCoro::Task<> _checkout();
    QCoro::Task<> _cancelOrder();
    QCoro::Task<> _checkStatus();
    void startPolling();
    void stopPolling();

    QString m_tradeNo;
    bool m_loading = true;
    QString m_error;
    std::optional<OrderRecord> m_order;
    QList<PaymentData> m_methods;
    std::optional<qint64> m_methodId;
    bool m_paying = false;
    bool m_payPageOpened = false;
    bool m_cancelling = false;
    std::unique_ptr<QTimer> m_watch;
};

} // namespace ovelin
