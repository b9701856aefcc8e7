/*
 * Parses JSON text and gives up as soon as its nesting passes a fixed depth.
 */
#include "shell/bounded_json.h"

namespace ovelin {

namespace {

// Thrown to stop the parser at once: a callback that returns false only drops the value and
// parsing goes on.
struct TooDeep {};

} // namespace

std::optional<nlohmann::ordered_json> decodeJson(std::string_view text) {
    using Json = nlohmann::ordered_json;
    const Json::parser_callback_t guard = [](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxJsonDepth)
            throw TooDeep{};
        return true;
    };
    try {
        Json value = Json::parse(text.begin(), text.end(), guard, /*allow_exceptions=*/false);
        if (value.is_discarded())
            return std::nullopt;
        return value;
    } catch (const TooDeep&) {
        return std::nullopt;
    }
}

} // namespace ovelin
