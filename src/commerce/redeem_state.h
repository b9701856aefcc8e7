#pragma once

#include <QCoro/QCoroTask>

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ovelin {

// The gift-card page: one code, redeemed through the call of the configured panel family
// and worded by that family's answer.
class RedeemState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY codeChanged)
    Q_PROPERTY(bool submitting READ submitting NOTIFY submittingChanged)
    // `backend_type` is "XBoard", read when the page is made.
    Q_PROPERTY(bool isXBoard READ isXBoard CONSTANT)
public:
    explicit RedeemState(QObject* parent = nullptr);

    QString code() const { return m_code; }
    void setCode(const QString& code);
    bool submitting() const { return m_submitting; }
    bool isXBoard() const { return m_xboard; }

    Q_INVOKABLE void submit();

signals:
    void codeChanged();
    void submittingChanged();
    // The card was redeemed: the page closes, then `succeeded` (the caller reloads the
    // account), then the success toast.
    void closeRequested();
    void succeeded();

protected:
    QCoro::Task<> _submit(QString code);

    QString m_code;
    bool m_submitting = false;
    bool m_xboard = false;
};

} // namespace ovelin
