#pragma once

#include <QObject>
#include <QTimer>

namespace ovelin {

// The wait after an e-mail code was sent: 60 seconds counted down one per tick
// (timings().sendCodeCooldownTick). It stops with its owner, the screen.
class SendCodeCooldown : public QObject {
    Q_OBJECT
public:
    static constexpr int kSeconds = 60;

    explicit SendCodeCooldown(QObject* parent = nullptr);

    int seconds() const { return m_seconds; }
    // Back to 60 seconds, also while a countdown runs.
    void start();

signals:
    void secondsChanged();

private:
    void tick();

    QTimer m_timer;
    int m_seconds = 0;
};

} // namespace ovelin
