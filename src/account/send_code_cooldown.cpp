/*
 * Counts down on a repeating timer and signals each change of the remaining seconds.
 */
#include "account/send_code_cooldown.h"

#include "shell/timings.h"

namespace ovelin {

SendCodeCooldown::SendCodeCooldown(QObject* parent)
    : QObject(parent) {
    connect(&m_timer, &QTimer::timeout, this, &SendCodeCooldown::tick);
}

void SendCodeCooldown::start() {
    m_timer.stop();
    m_seconds = kSeconds;
    emit secondsChanged();
    m_timer.start(timings().sendCodeCooldownTick);
}

// A full run signals 61 times: 60 from start(), then 59 down to 0. The tick that reaches 0 also
// stops the timer.
void SendCodeCooldown::tick() {
    if (m_seconds > 0) {
        --m_seconds;
        emit secondsChanged();
    }
    if (m_seconds == 0)
        m_timer.stop();
}

} // namespace ovelin
