#pragma once

#include <QCoro/QCoroTask>
#include <QObject>

#include <memory>

namespace ovelin {

// Lets asynchronous operations on one shared resource run one after another.
class SerialGate : public QObject {
    Q_OBJECT
public:
    using Turn = std::shared_ptr<void>;
    // Resolves once every earlier turn has ended; the turn ends when the result is dropped.
    QCoro::Task<Turn> acquire();

signals:
    void released();

private:
    bool m_busy = false;
};

} // namespace ovelin
