#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

// Tolerant readers for panel JSON, whose field types drift between panel flavours and
// versions. None of them throws; an unusable value reads as absent.
namespace ovelin::json_read {

using Json = nlohmann::ordered_json;

// `object[key]`, or null when `object` is not an object or has no such key.
const Json& field(const Json& object, const char* key);

// A text as it is, null as `fallback`, anything else written out as JSON text.
QString textForm(const Json& value, const QString& fallback = {});

// Decimal integer text with an optional sign and nothing else; none when it does not fit.
std::optional<qint64> parseDecimalInteger(const std::string& text);
// Decimal number text (sign, digits, fraction, exponent); none unless finite.
std::optional<double> parseDecimalNumber(const std::string& text);

// Integer JSON numbers, unsigned ones beyond the signed range held at the maximum.
qint64 integerOf(const Json& integerValue);
// Truncation toward zero, held inside the integer range; none for NaN.
std::optional<qint64> truncateToInteger(double value);
// Round half away from zero, held inside the integer range; none for NaN.
std::optional<qint64> roundToInteger(double value);

// Integers, truncated floats and integer texts; every other value, booleans included, is
// absent. Order amounts use this.
std::optional<qint64> readAmount(const Json& value);
// Numbers as they are; any other value written out as text and read as a decimal number.
std::optional<double> readNumber(const Json& value);

} // namespace ovelin::json_read

namespace ovelin {

// Integer, truncated float, integer text, or a boolean as 1 / 0; otherwise absent.
std::optional<qint64> _asInt(const nlohmann::ordered_json& value);
// Yuan as number or decimal text → fen, rounded half away from zero.
std::optional<qint64> _yuanToFen(const nlohmann::ordered_json& value);

} // namespace ovelin
