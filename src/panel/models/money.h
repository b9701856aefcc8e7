#pragma once

#include <QString>

// Every amount the client handles is an integer number of fen (1/100 yuan).
namespace ovelin {

// Price form, for plan cards and ordering sheets: "¥10" for whole yuan, else "¥10.50".
QString formatPriceCny(qint64 fen);
// Ledger form, for orders and commission: always two decimals, "¥10.00". Callers put a
// "+" or "-" in front where a screen asks for one.
QString formatLedgerCny(qint64 fen);

} // namespace ovelin
