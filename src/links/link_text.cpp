#include "links/link_text.h"

#include "shell/hex_digit.h"

#include <QByteArray>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace ovelin::links {

namespace {

// The UTF-8 forms of the blanks trimmed from texts: ASCII white space, NEL, the no-break
// and ideographic spaces and the other Unicode spaces, the line and paragraph separators,
// and the byte-order mark. Full-width blanks are common around node names.
constexpr std::array<std::string_view, 26> kBlanks{
    " ",
    "\t",
    "\n",
    "\v",
    "\f",
    "\r",
    "\xC2\x85",     // next line
    "\xC2\xA0",     // no-break space
    "\xE1\x9A\x80", // ogham space mark
    "\xE2\x80\x80", // en quad … hair space (U+2000 to U+200A)
    "\xE2\x80\x81",
    "\xE2\x80\x82",
    "\xE2\x80\x83",
    "\xE2\x80\x84",
    "\xE2\x80\x85",
    "\xE2\x80\x86",
    "\xE2\x80\x87",
    "\xE2\x80\x88",
    "\xE2\x80\x89",
    "\xE2\x80\x8A",
    "\xE2\x80\xA8", // line separator
    "\xE2\x80\xA9", // paragraph separator
    "\xE2\x80\xAF", // narrow no-break space
    "\xE2\x81\x9F", // medium mathematical space
    "\xE3\x80\x80", // ideographic space
    "\xEF\xBB\xBF", // byte-order mark
};

std::size_t leadingBlank(std::string_view text) {
    for (std::string_view blank : kBlanks) {
        if (text.starts_with(blank))
            return blank.size();
    }
    return 0;
}

std::size_t trailingBlank(std::string_view text) {
    for (std::string_view blank : kBlanks) {
        if (text.ends_with(blank))
            return blank.size();
    }
    return 0;
}

// Most texts start and end with a letter, a digit or an emoji; those skip the search.
bool mayStartBlank(unsigned char c) {
    return c <= ' ' || c == 0xC2 || c == 0xE1 || c == 0xE2 || c == 0xE3 || c == 0xEF;
}

bool mayEndBlank(unsigned char c) {
    return c <= ' ' || (c >= 0x80 && c <= 0xBF);
}

QByteArray bytesOf(std::string_view text) {
    return QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size()));
}

void append(std::string& out, const QByteArray& bytes) {
    out.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && mayStartBlank(static_cast<unsigned char>(text.front()))) {
        const std::size_t n = leadingBlank(text);
        if (n == 0)
            break;
        text.remove_prefix(n);
    }
    while (!text.empty() && mayEndBlank(static_cast<unsigned char>(text.back()))) {
        const std::size_t n = trailingBlank(text);
        if (n == 0)
            break;
        text.remove_suffix(n);
    }
    return text;
}

bool isValidUtf8(std::string_view text) {
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        // The ranges of RFC 3629: the second byte's range excludes overlong forms (E0, F0),
        // surrogates (ED) and code points above U+10FFFF (F4).
        std::size_t length;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            if (c == 0xE0)
                low = 0xA0;
            else if (c == 0xED)
                high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0)
                low = 0x90;
            else if (c == 0xF4)
                high = 0x8F;
        } else {
            return false;
        }
        if (length > n - i || s[i + 1] < low || s[i + 1] > high)
            return false;
        for (std::size_t k = 2; k < length; ++k) {
            if ((s[i + k] & 0xC0) != 0x80)
                return false;
        }
        i += length;
    }
    return true;
}

std::string_view leadingCodePoints(std::string_view text, std::size_t count) {
    std::size_t i = 0;
    for (std::size_t seen = 0; i < text.size() && seen < count; ++seen) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            ++i;
    }
    return text.substr(0, i);
}

std::optional<std::string> percentDecode(std::string_view text, bool plusIsSpace) {
    // QByteArray::fromPercentEncoding keeps a malformed escape as it is; here it fails.
    std::string out;
    out.reserve(text.size());
    bool escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%') {
            if (text.size() - i < 3)
                return std::nullopt;
            const int high = hexDigitValue(text[i + 1]);
            const int low = hexDigitValue(text[i + 2]);
            if (high < 0 || low < 0)
                return std::nullopt;
            out += static_cast<char>(high * 16 + low);
            i += 2;
            escaped = true;
        } else {
            out += c == '+' && plusIsSpace ? ' ' : c;
        }
    }
    if (escaped && !isValidUtf8(out))
        return std::nullopt;
    return out;
}

namespace {

// Whether every byte of `text` is a letter, a digit or one of `kept`: such a text encodes
// to itself, as most names, keys and values of a link do.
bool encodesToItself(std::string_view text, std::string_view kept) {
    for (const char c : text) {
        const bool alnum =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!alnum && kept.find(c) == std::string_view::npos)
            return false;
    }
    return true;
}

} // namespace

void appendNameEncoded(std::string& out, std::string_view text) {
    if (encodesToItself(text, "-_.!~*'()")) {
        out += text;
        return;
    }
    // Qt keeps letters, digits and - . _ ~ on its own.
    append(out, bytesOf(text).toPercentEncoding("!*'()"));
}

void appendFormEncoded(std::string& out, std::string_view text) {
    if (encodesToItself(text, "-._~")) {
        out += text;
        return;
    }
    // Blanks are kept through the encoding and then become "+"; a "+" of the text was
    // encoded as "%2B" by then.
    QByteArray encoded = bytesOf(text).toPercentEncoding(" ");
    append(out, encoded.replace(' ', '+'));
}

std::optional<std::int64_t> parseDecimal(std::string_view text) {
    text = trimmed(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars takes no sign for an unsigned number, so a second sign fails here.
    std::uint64_t magnitude = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, magnitude);
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (magnitude > kMax + (negative ? 1 : 0))
        return std::nullopt;
    if (!negative)
        return static_cast<std::int64_t>(magnitude);
    return magnitude == kMax + 1 ? std::numeric_limits<std::int64_t>::min()
                                 : -static_cast<std::int64_t>(magnitude);
}

void appendBase64(std::string& out, std::string_view bytes) {
    append(out, bytesOf(bytes).toBase64());
}

void appendBase64UrlUnpadded(std::string& out, std::string_view bytes) {
    append(out,
           bytesOf(bytes).toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

std::string textOf(const Json& value) {
    switch (value.type()) {
    case Json::value_t::string:
        return value.get_ref<const std::string&>();
    case Json::value_t::null:
    case Json::value_t::discarded:
        return {};
    case Json::value_t::boolean:
        return value.get<bool>() ? "true" : "false";
    case Json::value_t::number_integer:
        return std::to_string(value.get<std::int64_t>());
    case Json::value_t::number_unsigned:
        return std::to_string(value.get<std::uint64_t>());
    default:
        return jsonText(value);
    }
}

std::string textOf(const Json& object, std::string_view key) {
    const Json* v = field(object, key);
    return v ? textOf(*v) : std::string();
}

std::string jsonText(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<std::int64_t> integerOf(const Json* value) {
    if (!value)
        return std::nullopt;
    if (value->is_number_integer() || value->is_number_unsigned()) {
        if (value->is_number_unsigned() &&
            value->get<std::uint64_t>() >
                static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            return std::numeric_limits<std::int64_t>::max();
        return value->get<std::int64_t>();
    }
    if (value->is_number_float()) {
        const double d = value->get<double>();
        if (std::isnan(d))
            return std::nullopt;
        if (d >= 9.2e18)
            return std::numeric_limits<std::int64_t>::max();
        if (d <= -9.2e18)
            return std::numeric_limits<std::int64_t>::min();
        return static_cast<std::int64_t>(d);
    }
    return parseDecimal(textOf(*value));
}

bool isSet(const Json* value) {
    if (!value)
        return false;
    if (value->is_boolean())
        return value->get<bool>();
    return value->is_number() && value->get<double>() == 1.0;
}

const Json* objectField(const Json& object, std::string_view key) {
    const Json* v = field(object, key);
    return v && v->is_object() ? v : nullptr;
}

} // namespace ovelin::links
