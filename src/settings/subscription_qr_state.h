#pragma once

#include <QCoro/QCoroTask>

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ovelin {

// The settings page's "import on the phone" card: the subscription link stays off screen
// (and out of memory) until the user taps to reveal it, then shows as a QR code with a copy
// button; hiding forgets it again. The link is fetched fresh at each reveal.
class SubscriptionQrState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool revealed READ revealed NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    // The link while revealed; empty otherwise.
    Q_PROPERTY(QString link READ link NOTIFY changed)
    // Why the last reveal found no link; empty otherwise.
    Q_PROPERTY(QString error READ error NOTIFY changed)

public:
    explicit SubscriptionQrState(QObject* parent = nullptr);
    ~SubscriptionQrState() override = default;

    bool revealed() const { return m_revealed; }
    bool loading() const { return m_loading; }
    QString link() const { return m_link; }
    QString error() const { return m_error; }

    Q_INVOKABLE virtual void reveal();
    Q_INVOKABLE void hide();
    // Puts the link on the clipboard (only while revealed) and says so in a toast.
    Q_INVOKABLE void copyLink();

    QCoro::Task<> _reveal();

signals:
    void changed();

protected:
    // The stand-in shows a given link without asking the panel.
    void showLink(const QString& link);

private:
    bool m_revealed = false;
    bool m_loading = false;
    QString m_link;
    QString m_error;
};

} // namespace ovelin
