#include "panel/models/traffic_utils.h"

#include <array>

namespace ovelin {

QString formatTraffic(qint64 bytes) {
    static constexpr std::array<const char*, 5> units{"B", "KB", "MB", "GB", "TB"};
    double value = double(bytes);
    size_t unit = 0;
    // Rounding to two decimals comes after the unit is chosen, so 1048575 B is
    // "1024.00 KB", not "1.00 MB".
    while (value >= 1024.0 && unit + 1 < units.size()) {
        value /= 1024.0;
        ++unit;
    }
    return QString::number(value, 'f', 2) + u' ' + QLatin1String(units[unit]);
}

} // namespace ovelin
