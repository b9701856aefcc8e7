#include "panel/models/local_time_text.h"

#include <QDateTime>

namespace ovelin {

namespace {

QString twoDigits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

std::optional<QString> formatLocalSeconds(qint64 unixSeconds, bool withSeconds) {
    // Beyond about ±292 million years the milliseconds no longer fit; QDateTime reports
    // such values as invalid, which reads as "no time".
    const QDateTime local = QDateTime::fromSecsSinceEpoch(unixSeconds).toLocalTime();
    if (!local.isValid())
        return std::nullopt;
    const QDate date = local.date();
    const QTime time = local.time();
    QString text = QString::number(date.year()) + u'-' + twoDigits(date.month()) + u'-' +
                   twoDigits(date.day()) + u' ' + twoDigits(time.hour()) + u':' +
                   twoDigits(time.minute());
    if (withSeconds)
        text += u':' + twoDigits(time.second());
    return text;
}

} // namespace ovelin
