#pragma once

#include <QString>

namespace ovelin {

// Byte count in the largest unit up to TB that keeps the value below 1024, with two
// decimals: "1.50 KB", "1024.00 TB".
QString formatTraffic(qint64 bytes);

} // namespace ovelin
