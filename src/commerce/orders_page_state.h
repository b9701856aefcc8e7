#pragma once

#include <QCoro/QCoroTask>

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace ovelin {

// The order list: every order of the user with its status and amount.
class OrdersPageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(QString error READ error NOTIFY stateChanged)
    // One card's data per order, in panel order (see orderListItem).
    Q_PROPERTY(QVariantList orders READ orders NOTIFY stateChanged)
public:
    explicit OrdersPageState(QObject* parent = nullptr);

    bool loading() const { return m_loading; }
    QString error() const { return m_error; }
    QVariantList orders() const { return m_orders; }

    // On opening and on every pull; the whole page shows the spinner meanwhile.
    Q_INVOKABLE virtual void load();

signals:
    void stateChanged();
    void loadFinished(bool ok);

protected:
    void show(const QVariantList& orders, bool loading, const QString& error);

private:
    QCoro::Task<> _load();

    bool m_loading = true;
    QString m_error;
    QVariantList m_orders;
};

} // namespace ovelin
