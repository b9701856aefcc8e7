#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ovelin {

// The change-password sheet: checks the three trimmed texts, sends the change, and says
// `changed` (the sheet closes) or shows why not and lets the user try again.
class ChangePasswordForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool submitting READ submitting NOTIFY submittingChanged)
public:
    explicit ChangePasswordForm(QObject* parent = nullptr);

    bool submitting() const { return m_submitting; }

    Q_INVOKABLE void submit(const QString& oldPassword, const QString& newPassword,
                            const QString& confirmation);
    // True when the panel took the new password.
    QCoro::Task<bool> _submit(QString oldPassword, QString newPassword, QString confirmation);

signals:
    void submittingChanged();
    void changed();

private:
    bool m_submitting = false;
};

} // namespace ovelin
