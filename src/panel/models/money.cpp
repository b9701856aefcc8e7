/*
 * Turns fen into yuan text behind a "¥" sign; the price form drops the decimals for whole yuan,
 * the ledger form keeps them.
 */
#include "panel/models/money.h"

#include <cmath>

namespace ovelin {

QString formatPriceCny(qint64 fen) {
    const double yuan = double(fen) / 100.0;
    if (yuan == std::trunc(yuan))
        return QStringLiteral("¥") + QString::number(yuan, 'f', 0);
    return QStringLiteral("¥") + QString::number(yuan, 'f', 2);
}

QString formatLedgerCny(qint64 fen) {
    return QStringLiteral("¥") + QString::number(double(fen) / 100.0, 'f', 2);
}

} // namespace ovelin
