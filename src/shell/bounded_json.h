#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace ovelin {

// Answers from outside may be deeply nested on purpose; a value deeper than this is
// refused while parsing, so that no later recursive walk (dump, compare, destroy) can
// run out of stack on it.
inline constexpr int kMaxJsonDepth = 128;

// The JSON value of `text`, or none when it is not JSON or nests deeper than
// kMaxJsonDepth.
std::optional<nlohmann::ordered_json> decodeJson(std::string_view text);

} // namespace ovelin
