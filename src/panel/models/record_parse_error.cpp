/*
 * Reads a record field that must be an integer, and turns any other type into an exception that
 * names the field and quotes its value.
 */
#include "panel/models/record_parse_error.h"

#include <limits>
#include <string>

namespace ovelin::json_read {

qint64 requireInteger(const nlohmann::ordered_json& value, qint64 fallback, const char* fieldName) {
    if (value.is_null())
        return fallback;
    // Unsigned values are checked before the conversion, which would otherwise wrap:
    // 9223372036854775808 is refused, 9223372036854775807 passes.
    const bool fits = value.is_number_integer() &&
                      (!value.is_number_unsigned() ||
                       value.get<std::uint64_t>() <=
                           static_cast<std::uint64_t>(std::numeric_limits<qint64>::max()));
    if (!fits) {
        // The replace handler keeps dump() from throwing its own error on invalid UTF-8.
        const auto shown =
            value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
        throw RecordParseError(std::string(fieldName) + ": expected an integer, got " + shown);
    }
    return value.get<std::int64_t>();
}

} // namespace ovelin::json_read
