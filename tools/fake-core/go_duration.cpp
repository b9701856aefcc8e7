/*
 * Adds up pairs of number and unit, each turned into milliseconds, and applies the sign at the
 * end: "1h30m" is 3600000 + 1800000 = 5400000. The first piece that does not fit ends the read
 * with nullopt.
 */
#include "go_duration.h"

#include <cctype>
#include <string>

namespace fakecore {

namespace {

std::optional<double> unitMs(std::string_view unit) {
    if (unit == "ns")
        return 1e-6;
    // The micro sign and the Greek mu look alike but differ in UTF-8, so both are taken.
    if (unit == "us" || unit == "\xC2\xB5s" || unit == "\xCE\xBCs")
        return 1e-3;
    if (unit == "ms")
        return 1.0;
    if (unit == "s")
        return 1e3;
    if (unit == "m")
        return 60e3;
    if (unit == "h")
        return 3600e3;
    if (unit == "d")
        return 24 * 3600e3;
    return std::nullopt;
}

bool isDigit(char c) {
    // The cast matters: std::isdigit is undefined for negative values, which UTF-8 bytes are where
    // char is signed.
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

} // namespace

std::optional<double> parseDurationMs(std::string_view text) {
    double sign = 1;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        sign = text.front() == '-' ? -1 : 1;
        text.remove_prefix(1);
    }
    // Zero alone needs no unit; "5" fails below on its empty unit.
    if (text == "0")
        return 0.0;
    if (text.empty())
        return std::nullopt;
    double total = 0;
    while (!text.empty()) {
        size_t i = 0;
        while (i < text.size() && (isDigit(text[i]) || text[i] == '.'))
            ++i;
        const std::string number(text.substr(0, i));
        // Without the test for a second dot, std::stod would read "1.2.3" as 1.2 and silently drop
        // the rest.
        if (number.empty() || number == "." || number.find('.') != number.rfind('.'))
            return std::nullopt;
        size_t j = i;
        while (j < text.size() && !isDigit(text[j]) && text[j] != '.')
            ++j;
        const auto unit = unitMs(text.substr(i, j - i));
        if (!unit)
            return std::nullopt;
        total += std::stod(number) * *unit;
        text.remove_prefix(j);
    }
    return sign * total;
}

} // namespace fakecore
