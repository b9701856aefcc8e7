#pragma once

#include <optional>
#include <string_view>

namespace fakecore {

// Reads a duration in the core's notation ("10m", "1h30m", "1.5s", "300ms", "2d", "0") and
// returns it in milliseconds; nullopt when the text is not such a duration.
std::optional<double> parseDurationMs(std::string_view text);

} // namespace fakecore
