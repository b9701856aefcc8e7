#pragma once

#include <QString>

#include <optional>

namespace ovelin {

// A panel time (Unix seconds) as local "YYYY-MM-DD HH:MM" (":SS" added on request): the
// year as the number writes it, every other part two digits. None when the value lies
// outside what the calendar can show.
std::optional<QString> formatLocalSeconds(qint64 unixSeconds, bool withSeconds = false);

} // namespace ovelin
