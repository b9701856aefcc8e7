#pragma once

#include <QCoro/QCoroTask>

#include <QByteArray>
#include <QString>

namespace ovelin {

// The subscription download: its own client (never the panel's), the subscription time-outs,
// the User-Agent rule, and a bound on the body. The body is read as it arrives and the
// transfer is aborted as soon as it passes `maxBytes`, so a hostile server cannot make the
// client hold more than that. Fails with HttpError (time-outs, connection failures, a
// status outside 200–299) or SubscriptionError (a body past the bound).
QCoro::Task<QByteArray> downloadSubscription(QString url, qint64 maxBytes);

} // namespace ovelin
