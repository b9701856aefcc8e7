#include "links/link_text.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace ovelin::links {

namespace {

// Length of the white-space sequence that starts `text`, or 0.
std::size_t leadingSpace(std::string_view t) {
    if (t.empty())
        return 0;
    const auto c = static_cast<unsigned char>(t[0]);
    if (c == ' ' || (c >= 0x09 && c <= 0x0D))
        return 1;
    if (c < 0xC2)
        return 0;
    auto at = [&](std::size_t i) { return i < t.size() ? static_cast<unsigned char>(t[i]) : 0; };
    if (c == 0xC2)
        return (at(1) == 0x85 || at(1) == 0xA0) ? 2 : 0;
    if (c == 0xE1)
        return (at(1) == 0x9A && at(2) == 0x80) ? 3 : 0;
    if (c == 0xE2) {
        if (at(1) == 0x80) {
            const auto d = at(2);
            return ((d >= 0x80 && d <= 0x8A) || d == 0xA8 || d == 0xA9 || d == 0xAF) ? 3 : 0;
        }
        return (at(1) == 0x81 && at(2) == 0x9F) ? 3 : 0;
    }
    if (c == 0xE3)
        return (at(1) == 0x80 && at(2) == 0x80) ? 3 : 0;
    if (c == 0xEF)
        return (at(1) == 0xBB && at(2) == 0xBF) ? 3 : 0;
    return 0;
}

// Length of the white-space sequence that ends `text`, or 0.
std::size_t trailingSpace(std::string_view t) {
    if (t.empty())
        return 0;
    const auto last = static_cast<unsigned char>(t.back());
    if (last == ' ' || (last >= 0x09 && last <= 0x0D))
        return 1;
    if (last < 0x80)
        return 0;
    for (std::size_t n : {std::size_t{2}, std::size_t{3}}) {
        if (t.size() >= n && leadingSpace(t.substr(t.size() - n)) == n)
            return n;
    }
    return 0;
}

constexpr std::array<bool, 256> makeKeep(std::string_view extra) {
    std::array<bool, 256> keep{};
    for (int c = 0; c < 256; ++c)
        keep[c] = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    for (char c : extra)
        keep[static_cast<unsigned char>(c)] = true;
    return keep;
}

constexpr auto kNameKeep = makeKeep("-_.!~*'()");
constexpr auto kFormKeep = makeKeep("-._~");
constexpr char kHex[] = "0123456789ABCDEF";

void appendEncoded(std::string& out, std::string_view text, const std::array<bool, 256>& keep,
                   bool spaceToPlus) {
    // Room for the worst case, written through a pointer, then cut to size.
    const std::size_t start = out.size();
    out.resize(start + text.size() * 3);
    char* o = out.data() + start;
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (keep[c]) {
            *o++ = ch;
        } else if (spaceToPlus && c == ' ') {
            *o++ = '+';
        } else {
            *o++ = '%';
            *o++ = kHex[c >> 4];
            *o++ = kHex[c & 15];
        }
    }
    out.resize(static_cast<std::size_t>(o - out.data()));
}

constexpr std::array<std::int8_t, 256> makeHexTable() {
    std::array<std::int8_t, 256> t{};
    for (auto& v : t)
        v = -1;
    for (int c = 0; c < 10; ++c)
        t['0' + c] = static_cast<std::int8_t>(c);
    for (int c = 0; c < 6; ++c) {
        t['a' + c] = static_cast<std::int8_t>(10 + c);
        t['A' + c] = static_cast<std::int8_t>(10 + c);
    }
    return t;
}

constexpr auto kHexValue = makeHexTable();

int hexValue(char c) {
    return kHexValue[static_cast<unsigned char>(c)];
}

constexpr char kB64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

void appendBase64With(std::string& out, std::string_view bytes, const char* alphabet, bool pad) {
    const std::size_t full = bytes.size() / 3;
    const std::size_t rest = bytes.size() % 3;
    const std::size_t start = out.size();
    out.resize(start + full * 4 + (rest == 0 ? 0 : (pad ? 4 : rest + 1)), '=');
    char* o = out.data() + start;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    for (std::size_t i = 0; i < full; ++i, p += 3) {
        const std::uint32_t v = (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
        *o++ = alphabet[v >> 18];
        *o++ = alphabet[(v >> 12) & 63];
        *o++ = alphabet[(v >> 6) & 63];
        *o++ = alphabet[v & 63];
    }
    if (rest > 0) {
        std::uint32_t v = std::uint32_t(p[0]) << 16;
        if (rest == 2)
            v |= std::uint32_t(p[1]) << 8;
        *o++ = alphabet[v >> 18];
        *o++ = alphabet[(v >> 12) & 63];
        if (rest == 2)
            *o++ = alphabet[(v >> 6) & 63];
    }
}

constexpr char kB64Url[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

} // namespace

std::string_view trimmed(std::string_view text) {
    while (std::size_t n = leadingSpace(text))
        text.remove_prefix(n);
    while (std::size_t n = trailingSpace(text))
        text.remove_suffix(n);
    return text;
}

bool isValidUtf8(std::string_view text) {
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        // Most links are ASCII: skip 32, then 8 bytes at a time while no high bit is set.
        while (i + 32 <= n) {
#ifdef __SSE2__
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i + 16));
            if (_mm_movemask_epi8(_mm_or_si128(a, b)))
                break;
#else
            std::uint64_t block[4];
            std::memcpy(block, s + i, 32);
            if ((block[0] | block[1] | block[2] | block[3]) & 0x8080808080808080ULL)
                break;
#endif
            i += 32;
        }
        while (i + 8 <= n) {
            std::uint64_t block;
            std::memcpy(&block, s + i, 8);
            if (block & 0x8080808080808080ULL)
                break;
            i += 8;
        }
        // Mixed text, one character at a time, until eight ASCII bytes in a row make the
        // blocks worth trying again.
        for (std::size_t ascii = 0; i < n && ascii < 8;) {
            const unsigned char c = s[i];
            if (c < 0x80) {
                ++i;
                ++ascii;
                continue;
            }
            ascii = 0;
            std::size_t len;
            unsigned char lo = 0x80, hi = 0xBF;
            if (c >= 0xC2 && c <= 0xDF) {
                len = 2;
            } else if (c >= 0xE0 && c <= 0xEF) {
                len = 3;
                if (c == 0xE0)
                    lo = 0xA0;
                else if (c == 0xED)
                    hi = 0x9F;
            } else if (c >= 0xF0 && c <= 0xF4) {
                len = 4;
                if (c == 0xF0)
                    lo = 0x90;
                else if (c == 0xF4)
                    hi = 0x8F;
            } else {
                return false;
            }
            if (len > n - i || s[i + 1] < lo || s[i + 1] > hi)
                return false;
            for (std::size_t k = 2; k < len; ++k) {
                if ((s[i + k] & 0xC0) != 0x80)
                    return false;
            }
            i += len;
        }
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

const char* findJsonSpecial(const char* p, const char* end) {
#ifdef __SSE2__
    // Sixteen bytes at a time: quotes, backslashes and bytes that are their own minimum
    // with 0x1F (controls) are marked, and the first mark is the answer.
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i lastControl = _mm_set1_epi8(0x1F);
    for (; end - p >= 16; p += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i marks =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, quote), _mm_cmpeq_epi8(v, backslash)),
                         _mm_cmpeq_epi8(_mm_min_epu8(v, lastControl), v));
        if (const int mask = _mm_movemask_epi8(marks))
            return p + std::countr_zero(static_cast<unsigned>(mask));
    }
#endif
    while (p != end && *p != '"' && *p != '\\' && static_cast<unsigned char>(*p) >= 0x20)
        ++p;
    return p;
}

std::size_t findLineBreak(std::string_view text) {
    // Two vectorised scans beat one byte loop testing for both characters.
    const char* begin = text.data();
    const auto* lf = static_cast<const char*>(std::memchr(begin, '\n', text.size()));
    const std::size_t before = lf ? static_cast<std::size_t>(lf - begin) : text.size();
    if (const auto* cr = static_cast<const char*>(std::memchr(begin, '\r', before)))
        return static_cast<std::size_t>(cr - begin);
    return lf ? before : std::string_view::npos;
}

std::size_t countChar(std::string_view text, char c) {
    std::size_t n = 0;
    const char* p = text.data();
    const char* end = p + text.size();
    while (const auto* hit = static_cast<const char*>(std::memchr(p, c, end - p))) {
        ++n;
        p = hit + 1;
    }
    return n;
}

bool percentDecodeInto(std::string& out, std::string_view text, bool plusIsSpace) {
    // Decoding never lengthens the text: decode into a buffer kept for the purpose, then
    // copy the result, which so takes only the room it needs.
    thread_local std::string storage;
    const ScratchText buffer(storage);
    if (buffer->size() < text.size())
        buffer->resize(text.size());
    char* const begin = buffer->data();
    char* o = begin;
    const char* p = text.data();
    const char* end = p + text.size();
    bool escaped = false;
    while (p != end) {
        const char c = *p;
        if (c == '%') {
            if (end - p < 3)
                return false;
            const int h = hexValue(p[1]);
            const int l = hexValue(p[2]);
            if ((h | l) < 0)
                return false;
            *o++ = static_cast<char>(h * 16 + l);
            p += 3;
            escaped = true;
        } else {
            *o++ = (c == '+' && plusIsSpace) ? ' ' : c;
            ++p;
        }
    }
    const std::string_view decoded(begin, static_cast<std::size_t>(o - begin));
    if (escaped && !isValidUtf8(decoded))
        return false;
    out.assign(decoded);
    return true;
}

std::optional<std::string> percentDecode(std::string_view text, bool plusIsSpace) {
    if (text.find('%') == std::string_view::npos &&
        (!plusIsSpace || text.find('+') == std::string_view::npos))
        return std::string(text);
    std::string out;
    if (!percentDecodeInto(out, text, plusIsSpace))
        return std::nullopt;
    return out;
}

bool hasFormEscapes(std::string_view text) {
    const char* p = text.data();
    const char* end = p + text.size();
#ifdef __SSE2__
    const __m128i percent = _mm_set1_epi8('%');
    const __m128i plus = _mm_set1_epi8('+');
    for (; end - p >= 16; p += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        if (_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, percent), _mm_cmpeq_epi8(v, plus))))
            return true;
    }
#endif
    for (; p != end; ++p) {
        if (*p == '%' || *p == '+')
            return true;
    }
    return false;
}

bool isFormDecodable(std::string_view text) {
    // Escapes of ASCII characters cannot break the UTF-8 around them: only a text with an
    // escape of a higher byte needs decoding to be checked.
    bool highEscape = false;
    for (std::size_t i = text.find('%'); i != std::string_view::npos; i = text.find('%', i + 3)) {
        if (text.size() - i < 3)
            return false;
        const int h = hexValue(text[i + 1]);
        if ((h | hexValue(text[i + 2])) < 0)
            return false;
        highEscape = highEscape || h >= 8;
    }
    if (!highEscape)
        return true;
    thread_local std::string storage;
    const ScratchText decoded(storage);
    return percentDecodeInto(*decoded, text, true);
}

void appendNameEncoded(std::string& out, std::string_view text) {
    appendEncoded(out, text, kNameKeep, false);
}

void appendFormEncoded(std::string& out, std::string_view text) {
    appendEncoded(out, text, kFormKeep, true);
}

std::optional<std::int64_t> parseDecimal(std::string_view text) {
    text = trimmed(text);
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    // Accumulate negatively so that the most negative value fits.
    std::int64_t value = 0;
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        const int d = c - '0';
        if (value < (kMin + d) / 10)
            return std::nullopt;
        value = value * 10 - d;
    }
    if (!negative) {
        if (value == kMin)
            return std::nullopt;
        value = -value;
    }
    return value;
}

void appendBase64(std::string& out, std::string_view bytes) {
    appendBase64With(out, bytes, kB64, true);
}

void appendBase64UrlUnpadded(std::string& out, std::string_view bytes) {
    appendBase64With(out, bytes, kB64Url, false);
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

void appendJsonValue(std::string& out, const Json& value) {
    if (!value.is_string()) {
        out += jsonText(value);
        return;
    }
    appendJsonString(out, value.get_ref<const std::string&>());
}

void appendJsonString(std::string& out, std::string_view text) {
    if (!isValidUtf8(text)) {
        out += jsonText(Json(std::string(text))); // the serialiser's replacement rules
        return;
    }
    static constexpr char kHexLower[] = "0123456789abcdef";
    out += '"';
    const char* p = text.data();
    const char* end = p + text.size();
    while (p != end) {
        // Plain runs go in at once; only quotes, backslashes and controls need escapes.
        const char* run = p;
        p = findJsonSpecial(p, end);
        out.append(run, p);
        if (p == end)
            break;
        const auto c = static_cast<unsigned char>(*p++);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += "\\u00";
            out += kHexLower[c >> 4];
            out += kHexLower[c & 15];
        }
    }
    out += '"';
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
