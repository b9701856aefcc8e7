/*
 * Turns loosely typed JSON values into 64-bit integers, doubles and text, with an empty optional
 * for what cannot be used. The numeric readers branch on the JSON type: integers stay out of
 * floating point where the result is an integer, while floats pass a NaN check and a range clamp.
 * readFen and readWholeNumber try text as an exact integer before parsing it as a decimal, and
 * differ only in rounding against truncating. No state changes between calls.
 */
#include "panel/models/json_value_readers.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace ovelin::json_read {

namespace {

constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();
// 2^63 as a double: the first value above the signed range.
constexpr double kTwoTo63 = 9223372036854775808.0;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A text with a fraction or an exponent; an all-digit text that does not fit 64 bits is
// no number here.
bool hasFractionOrExponent(const std::string& text) {
    return text.find_first_of(".eE") != std::string::npos;
}

// Holds a whole-numbered double inside the signed 64-bit range.
qint64 clampWhole(double whole) {
    // The limit is compared as a double because the largest qint64 has no exact double. Casting an
    // out-of-range double is undefined, so both ends are caught first; infinities land here too.
    // NaN would slip past both tests, so callers must exclude it.
    if (whole >= kTwoTo63)
        return kMax;
    if (whole < -kTwoTo63)
        return kMin;
    return static_cast<qint64>(whole);
}

// Optional sign, then digits with an optional fraction (or a fraction alone), then an
// optional exponent: the shape of a decimal number, so that "nan", "inf", hex and
// padded texts are refused before the conversion sees them.
bool looksLikeDecimalNumber(const std::string& s) {
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    // Counts digits on both sides of the point, so "5." and ".5" pass while "." and "" fail.
    size_t digits = 0;
    while (i < s.size() && isDigit(s[i]))
        ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i]))
            ++i, ++digits;
    }
    if (digits == 0)
        return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        // An exponent needs at least one digit: "1e5" passes, "1e" and "1e+" do not.
        if (i == s.size() || !isDigit(s[i]))
            return false;
        while (i < s.size() && isDigit(s[i]))
            ++i;
    }
    return i == s.size();
}

} // namespace

const Json& field(const Json& object, const char* key) {
    // Static so that the returned reference outlives the call. A reference to a found value points
    // into `object` and lasts only as long as that value does.
    static const Json null;
    if (!object.is_object())
        return null;
    const auto it = object.find(key);
    return it == object.end() ? null : *it;
}

QString textForm(const Json& value, const QString& fallback) {
    if (value.is_null())
        return fallback;
    if (value.is_string())
        return QString::fromStdString(value.get_ref<const std::string&>());
    // The replace handler keeps dump from throwing on invalid UTF-8. A number 12 becomes "12", and
    // true becomes "true".
    return QString::fromStdString(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

std::optional<qint64> parseDecimalInteger(const std::string& text) {
    // from_chars takes a leading minus but no plus.
    const bool plus = !text.empty() && text.front() == '+';
    const char* first = text.data() + (plus ? 1 : 0);
    const char* last = text.data() + text.size();
    // Without the digit test, "+-5" would lose its plus and be read as -5.
    if (first == last || (plus && !isDigit(*first)))
        return std::nullopt;
    qint64 value = 0;
    const auto [end, error] = std::from_chars(first, last, value, 10);
    // Checking `end` refuses trailing characters: "12.5" stops at the point and gives none. A
    // value past 64 bits fails through `error`.
    if (error != std::errc() || end != last)
        return std::nullopt;
    return value;
}

std::optional<double> parseDecimalNumber(const std::string& text) {
    if (!looksLikeDecimalNumber(text))
        return std::nullopt;
    // The shape check has already refused empty text, so front() is valid here.
    const bool plus = text.front() == '+';
    const char* first = text.data() + (plus ? 1 : 0);
    const char* last = text.data() + text.size();
    double value = 0;
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    if (error != std::errc() || end != last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The value must already be known to hold a JSON integer. The unsigned case is tested separately
// because nlohmann stores non-negative parsed integers as unsigned, and a direct conversion above
// kMax would wrap to a negative.
qint64 integerOf(const Json& integerValue) {
    if (integerValue.is_number_unsigned()) {
        const auto u = integerValue.get<std::uint64_t>();
        return u > static_cast<std::uint64_t>(kMax) ? kMax : static_cast<qint64>(u);
    }
    return integerValue.get<std::int64_t>();
}

std::optional<qint64> truncateToInteger(double value) {
    if (std::isnan(value))
        return std::nullopt;
    return clampWhole(std::trunc(value));
}

std::optional<qint64> roundToInteger(double value) {
    if (std::isnan(value))
        return std::nullopt;
    return clampWhole(std::round(value));
}

std::optional<qint64> readFen(const Json& value) {
    // JSON booleans are not number types in nlohmann, so they fall through to the empty result.
    if (value.is_number_integer())
        return integerOf(value);
    if (value.is_number_float())
        return roundToInteger(value.get<double>());
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        // An integer text is exact at any size; only a fraction goes through a double.
        if (const auto whole = parseDecimalInteger(text))
            return whole;
        // Stops an oversized all-digit text from being parsed as a double and clamped. "1e3" goes
        // on and gives 1000.
        if (!hasFractionOrExponent(text))
            return std::nullopt;
        if (const auto number = parseDecimalNumber(text))
            return roundToInteger(*number);
    }
    return std::nullopt;
}

std::optional<qint64> readAmount(const Json& value) {
    return readFen(value);
}

std::optional<qint64> readWholeNumber(const Json& value) {
    if (value.is_number_integer())
        return integerOf(value);
    if (value.is_number_float())
        return truncateToInteger(value.get<double>());
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (const auto whole = parseDecimalInteger(text))
            return whole;
        if (!hasFractionOrExponent(text))
            return std::nullopt;
        // "12.9" gives 12 and "-12.9" gives -12, where readFen would give 13 and -13.
        if (const auto number = parseDecimalNumber(text))
            return truncateToInteger(*number);
    }
    return std::nullopt;
}

std::optional<double> readNumber(const Json& value) {
    if (value.is_null())
        return std::nullopt;
    // Integers are converted to double as well, so those beyond 2^53 may lose their last digits.
    if (value.is_number())
        return value.get<double>();
    if (value.is_string())
        return parseDecimalNumber(value.get_ref<const std::string&>());
    // Booleans, lists and objects never write out as a decimal number.
    return std::nullopt;
}

} // namespace ovelin::json_read

namespace ovelin {

std::optional<qint64> _asInt(const nlohmann::ordered_json& value) {
    if (value.is_boolean())
        return value.get<bool>() ? 1 : 0;
    if (value.is_number_integer())
        return json_read::integerOf(value);
    if (value.is_number_float())
        return json_read::truncateToInteger(value.get<double>());
    // Stricter than readWholeNumber: the text "2.9" is absent here, although the JSON number 2.9
    // gives 2.
    if (value.is_string())
        return json_read::parseDecimalInteger(value.get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<qint64> _yuanToFen(const nlohmann::ordered_json& value) {
    const auto yuan = json_read::readNumber(value);
    if (!yuan)
        return std::nullopt;
    // Rounding absorbs the binary error of the product: 0.29 * 100.0 comes out just below 29 and
    // still gives 29 fen, where truncation would lose one.
    return json_read::roundToInteger(*yuan * 100.0);
}

} // namespace ovelin
