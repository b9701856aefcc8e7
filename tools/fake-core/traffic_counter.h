#pragma once

#include <QtGlobal>

namespace fakecore {

// Bytes relayed by the mixed inbound since start: up is what clients sent towards their
// destinations, down what came back. Everything runs on one thread.
class TrafficCounter {
public:
    void addUp(qint64 bytes) { m_up += bytes; }
    void addDown(qint64 bytes) { m_down += bytes; }
    qint64 up() const { return m_up; }
    qint64 down() const { return m_down; }

private:
    qint64 m_up = 0;
    qint64 m_down = 0;
};

} // namespace fakecore
