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

// Money in fen, the one reading every amount of every record goes through. Integers are
// taken as they are; a floating-point number becomes the nearest whole fen, half away from
// zero (XBoard multiplies yuan by 100 in floating point, so ¥19.99 arrives as
// 1998.9999999999998); decimal texts (panels and their plugins send numbers as text) read
// the same way. Booleans and every other value are absent.
std::optional<qint64> readFen(const Json& value);
// The order amounts' name for readFen.
std::optional<qint64> readAmount(const Json& value);
// A count or a time that may arrive as a number or as text: integers as they are, floats
// and decimal texts truncated toward zero; booleans and every other value are absent.
std::optional<qint64> readWholeNumber(const Json& value);
// Numbers as they are; any other value written out as text and read as a decimal number.
std::optional<double> readNumber(const Json& value);

} // namespace ovelin::json_read

namespace ovelin {

// Integer, truncated float, integer text, or a boolean as 1 / 0; otherwise absent.
std::optional<qint64> _asInt(const nlohmann::ordered_json& value);
// Yuan as number or decimal text → fen, rounded half away from zero.
std::optional<qint64> _yuanToFen(const nlohmann::ordered_json& value);

} // namespace ovelin
