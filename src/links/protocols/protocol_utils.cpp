#include "links/protocols/protocol_utils.h"

#include "links/link_text.h"
#include "shell/app_config.h"
#include "shell/endpoints.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace ovelin {

using namespace links;

namespace {

constexpr std::uint8_t kInvalid = 0xFF;
constexpr std::uint8_t kPad = 0x40;

// Both alphabets in one table: "-" and "_" mean what "+" and "/" mean.
constexpr std::array<std::uint8_t, 256> makeDecodeTable() {
    std::array<std::uint8_t, 256> t{};
    for (auto& v : t)
        v = kInvalid;
    constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (std::uint8_t i = 0; i < 64; ++i)
        t[static_cast<unsigned char>(kAlphabet[i])] = i;
    t['-'] = 62;
    t['_'] = 63;
    t['='] = kPad;
    return t;
}

constexpr auto kDecode = makeDecodeTable();

// The table pre-shifted for each place of a quad; anything but an alphabet character sets
// the top bit, so one test checks all four.
constexpr std::array<std::uint32_t, 256> makeShifted(int shift) {
    std::array<std::uint32_t, 256> t{};
    for (int c = 0; c < 256; ++c)
        t[c] = (kDecode[c] & 0xC0) ? 0x80000000u : std::uint32_t(kDecode[c]) << shift;
    return t;
}

constexpr auto kQuad0 = makeShifted(18);
constexpr auto kQuad1 = makeShifted(12);
constexpr auto kQuad2 = makeShifted(6);
constexpr auto kQuad3 = makeShifted(0);

} // namespace

QueryMap::Item& QueryMap::slot(std::string_view key) {
    for (Item& item : m_items.items()) {
        if (sameName(item.key, key))
            return item;
    }
    Item item;
    item.key = key;
    return m_items.add(std::move(item));
}

void QueryMap::set(std::string_view key, std::string value) {
    Item& item = slot(key);
    item.text = std::move(value);
    item.owned = true;
}

void QueryMap::setView(std::string_view key, std::string_view text) {
    Item& item = slot(key);
    item.view = text;
    item.owned = false;
}

void QueryMap::set(std::string_view key, const Json* value) {
    setTextOr(key, value, {});
}

void QueryMap::setTextOr(std::string_view key, const Json* value, std::string_view fallback) {
    if (!value || value->is_null())
        setView(key, fallback);
    else if (value->is_string())
        setView(key, value->get_ref<const std::string&>());
    else
        set(key, textOf(*value));
}

std::optional<std::string> ProtoUtils::decodeBase64Flex(std::string_view text) {
    std::string out;
    if (!decodeBase64FlexInto(out, text))
        return std::nullopt;
    return out;
}

namespace {

// The room decoding `n` (> 0) Base64 characters needs.
std::size_t decodedRoom(std::size_t n) {
    return (n - 1) / 4 * 3 + 3;
}

#if defined(__x86_64__) || defined(__i386__)

// Sixteen characters at a time with SSSE3 byte shuffles (every x86-64 processor of the
// last fifteen years has them; the caller checks): `count` characters from `in`, a
// multiple of 16, into `count` / 4 * 3 bytes at `out`, which has four bytes of room
// beyond. False when a character is outside both alphabets.
//
// A character is checked by its two nibbles: the low one selects a class bit, the high
// one the classes it admits. The low nibbles fall into six classes by the high nibbles
// that admit them: 0 (3, 5, 7), 1-9 (3-7), A (4-7), B and D (2, 4, 6), C and E (4, 6),
// F (2, 4, 5, 6).
__attribute__((target("ssse3"))) bool decodeBlocksSsse3(const unsigned char* in, std::size_t count,
                                                        char* out) {
    const __m128i classOfLow = _mm_setr_epi8(0x01, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02,
                                             0x02, 0x04, 0x08, 0x10, 0x08, 0x10, 0x20);
    const __m128i refusedByHigh = _mm_setr_epi8(0x3F, 0x3F, 0x17, 0x3C, 0x01, 0x18, 0x01, 0x38,
                                                0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F, 0x3F);
    // What to add to a character for its value, by high nibble; the "2x" row and "_"
    // differ by character.
    const __m128i offsetByHigh =
        _mm_setr_epi8(0, 0, 0, 4, -65, -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0);
    const __m128i offsetOfRow2 = _mm_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 19, 0, 17, 0, 16);
    const __m128i nibble = _mm_set1_epi8(0x0F);
    const __m128i two = _mm_set1_epi8(2);
    const __m128i underscore = _mm_set1_epi8('_');
    const __m128i underscoreOffset = _mm_set1_epi8(-32);
    const __m128i pairs = _mm_set1_epi32(0x01400140);
    const __m128i quads = _mm_set1_epi32(0x00011000);
    const __m128i gather = _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1);
    for (std::size_t i = 0; i < count; i += 16, out += 12) {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        const __m128i high = _mm_and_si128(_mm_srli_epi16(c, 4), nibble);
        const __m128i low = _mm_and_si128(c, nibble);
        const __m128i refused =
            _mm_and_si128(_mm_shuffle_epi8(classOfLow, low), _mm_shuffle_epi8(refusedByHigh, high));
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(refused, _mm_setzero_si128())) != 0xFFFF)
            return false;
        const __m128i row2 = _mm_cmpeq_epi8(high, two);
        const __m128i isUnderscore = _mm_cmpeq_epi8(c, underscore);
        __m128i offset = _mm_shuffle_epi8(offsetByHigh, high);
        offset = _mm_or_si128(_mm_andnot_si128(row2, offset),
                              _mm_and_si128(row2, _mm_shuffle_epi8(offsetOfRow2, low)));
        offset = _mm_or_si128(_mm_andnot_si128(isUnderscore, offset),
                              _mm_and_si128(isUnderscore, underscoreOffset));
        const __m128i values = _mm_add_epi8(c, offset);
        // Sextets to 12-bit pairs, to 24-bit quads, to their three bytes in order.
        const __m128i merged = _mm_madd_epi16(_mm_maddubs_epi16(values, pairs), quads);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_shuffle_epi8(merged, gather));
    }
    return true;
}

bool hasSsse3() {
    static const bool has = __builtin_cpu_supports("ssse3");
    return has;
}

#endif

// Decodes the trimmed Base64 text `t` (not empty, its length not 4k + 1) into `out`, which
// has decodedRoom() bytes; the decoded length, or none.
std::optional<std::size_t> decodeQuads(std::string_view t, char* out) {
    const std::size_t n = t.size();
    const auto* p = reinterpret_cast<const unsigned char*>(t.data());
    // Every quad but the last is plain alphabet; the last may end in (added) padding.
    const std::size_t last = (n - 1) / 4 * 4;
    char* o = out;
    std::size_t i = 0;
#if defined(__x86_64__) || defined(__i386__)
    // Whole blocks that leave the room a block's sixteen-byte store needs.
    if (last >= 20 && hasSsse3()) {
        const std::size_t blocks = (last - 4) / 16 * 16;
        if (!decodeBlocksSsse3(p, blocks, o))
            return std::nullopt;
        i = blocks;
        o += blocks / 4 * 3;
    }
#endif
    // Two quads at a time, their six bytes written with one eight-byte store: the buffer
    // has room for the two bytes beyond, which the next step overwrites.
    for (; i + 8 <= last; i += 8) {
        const std::uint32_t a =
            kQuad0[p[i]] | kQuad1[p[i + 1]] | kQuad2[p[i + 2]] | kQuad3[p[i + 3]];
        const std::uint32_t b =
            kQuad0[p[i + 4]] | kQuad1[p[i + 5]] | kQuad2[p[i + 6]] | kQuad3[p[i + 7]];
        if ((a | b) & 0x80000000u)
            return std::nullopt;
        std::uint64_t v = (std::uint64_t(a) << 40) | (std::uint64_t(b) << 16);
        if constexpr (std::endian::native == std::endian::little)
            v = __builtin_bswap64(v);
        std::memcpy(o, &v, 8);
        o += 6;
    }
    for (; i < last; i += 4) {
        const std::uint32_t v =
            kQuad0[p[i]] | kQuad1[p[i + 1]] | kQuad2[p[i + 2]] | kQuad3[p[i + 3]];
        if (v & 0x80000000u)
            return std::nullopt;
        *o++ = static_cast<char>(v >> 16);
        *o++ = static_cast<char>(v >> 8);
        *o++ = static_cast<char>(v);
    }
    std::uint8_t q[4] = {kPad, kPad, kPad, kPad};
    for (std::size_t k = last; k < n; ++k)
        q[k - last] = kDecode[p[k]];
    if ((q[0] | q[1]) & 0xC0 || q[2] == kInvalid || q[3] == kInvalid ||
        (q[2] == kPad && q[3] != kPad))
        return std::nullopt;
    const std::uint32_t v = (std::uint32_t(q[0]) << 18) | (std::uint32_t(q[1]) << 12) |
                            (std::uint32_t(q[2] & 63) << 6) | (q[3] & 63);
    *o++ = static_cast<char>(v >> 16);
    if (q[2] != kPad)
        *o++ = static_cast<char>(v >> 8);
    if (q[3] != kPad)
        *o++ = static_cast<char>(v);
    return static_cast<std::size_t>(o - out);
}

} // namespace

bool ProtoUtils::decodeBase64FlexInto(std::string& out, std::string_view text) {
    const std::string_view t = trimmed(text);
    if (t.size() % 4 == 1)
        return false; // three "=" would be needed: never valid
    if (t.empty()) {
        out.clear();
        return true;
    }
    out.resize(decodedRoom(t.size()));
    const auto size = decodeQuads(t, out.data());
    if (!size)
        return false;
    out.resize(*size);
    return isValidUtf8(out);
}

std::optional<DecodedBytes> ProtoUtils::decodeBase64FlexBuffer(std::string_view text) {
    const std::string_view t = trimmed(text);
    if (t.size() % 4 == 1)
        return std::nullopt;
    DecodedBytes out;
    if (t.empty())
        return out;
    // Left uninitialised: a subscription body runs to megabytes, all of them overwritten.
    out.data = std::make_unique_for_overwrite<char[]>(decodedRoom(t.size()));
    const auto size = decodeQuads(t, out.data.get());
    if (!size)
        return std::nullopt;
    out.size = *size;
    if (!isValidUtf8(out.view()))
        return std::nullopt;
    return out;
}

namespace {

void appendQuery(std::string& out, const QueryMap& query) {
    bool first = true;
    query.forEachWritten([&](std::string_view key, std::string_view value) {
        if (!first)
            out.push_back('&');
        first = false;
        appendFormEncoded(out, key);
        out.push_back('=');
        appendFormEncoded(out, value);
    });
}

} // namespace

void ProtoUtils::appendHostAndPort(std::string& out, const Json& node) {
    const TextOf host(field(node, "host"));
    const std::string_view text = host;
    if (!text.empty() && text.front() != '[' && text.find(':') != text.rfind(':')) {
        out += '[';
        out += text;
        out += ']';
    } else {
        out += text;
    }
    out += ':';
    out += TextOf(field(node, "port")).view();
}

void ProtoUtils::appendEncodedName(std::string& out, const Json& node) {
    appendNameEncoded(out, TextOf(field(node, "name")));
}

std::string ProtoUtils::buildQuery(const QueryMap& query) {
    std::string out;
    out.reserve(256);
    appendQuery(out, query);
    return out;
}

std::string ProtoUtils::buildLink(std::string_view scheme, std::string_view user, const Json& node,
                                  std::string_view beforeQuery, const QueryMap& query) {
    std::string link;
    link.reserve(384);
    link += scheme;
    link += user;
    link += '@';
    appendHostAndPort(link, node);
    link += beforeQuery;
    appendQuery(link, query);
    link += '#';
    appendEncodedName(link, node);
    return link;
}

std::string ProtoUtils::formatHost(std::string_view host) {
    if (!host.empty() && host.front() != '[' &&
        host.find(':') != host.rfind(':')) // more than one ":"
        return "[" + std::string(host) + "]";
    return std::string(host);
}

const ProtoUtils::Json* ProtoUtils::nestedMap(const Json& node,
                                              std::initializer_list<std::string_view> keys) {
    for (auto key : keys) {
        if (const Json* v = objectField(node, key))
            return v;
    }
    return nullptr;
}

std::string ProtoUtils::buildUriString(std::string_view userUuid, const Json& node,
                                       const QueryMap& query) {
    return buildLink("vless://", userUuid, node, "?", query);
}

void ProtoUtils::configureNetworkSettings(const Json& node, QueryMap& query) {
    static const Json kEmpty = Json::object();
    const TextOf network(field(node, "network"));
    const Json* found = nestedMap(node, {"network_settings", "networkSettings"});
    const Json& s = found ? *found : kEmpty;
    // The first element of a non-empty list, else none.
    auto firstOf = [](const Json* list) {
        return list && list->is_array() && !list->empty() ? &list->front() : nullptr;
    };
    if (network.view() == "tcp") {
        const Json* header = objectField(s, "header");
        const Json* type = header ? field(*header, "type") : nullptr;
        if (!type || *type != "http")
            return;
        query.setView("headerType", "http");
        if (const Json* request = objectField(*header, "request")) {
            if (const Json* headers = objectField(*request, "headers"))
                query.setTextOr("host", firstOf(field(*headers, "Host")), "");
            query.setTextOr("path", firstOf(field(*request, "path")), "");
        }
    } else if (network.view() == "ws") {
        query.setTextOr("path", field(s, "path"), "");
        if (const Json* headers = objectField(s, "headers"))
            query.setTextOr("host", field(*headers, "Host"), "");
    } else if (network.view() == "grpc") {
        query.setTextOr("serviceName", field(s, "serviceName"), "");
    } else if (network.view() == "kcp") {
        if (const Json* header = objectField(s, "header"))
            query.setTextOr("headerType", field(*header, "type"), "none");
        if (const Json* seed = field(s, "seed"))
            query.set("seed", seed);
    } else if (network.view() == "httpupgrade") {
        query.setTextOr("path", field(s, "path"), "");
        query.setTextOr("host", field(s, "host"), "");
    } else if (network.view() == "xhttp") {
        query.setTextOr("path", field(s, "path"), "");
        query.setTextOr("host", field(s, "host"), "");
        query.setTextOr("mode", field(s, "mode"), "auto");
        if (const Json* extra = field(s, "extra"))
            query.set("extra", jsonText(*extra));
    }
}

PanelForm ProtoUtils::panelForm() {
    const auto backend = config::value(u"backend_type");
    return backend && *backend == QLatin1String("XBoard") ? PanelForm::XBoard : PanelForm::V2Board;
}

std::optional<std::string> ProtoUtils::echQuery(const Json* tlsSettings) {
    if (!tlsSettings)
        return std::nullopt;
    const Json* ech = field(*tlsSettings, "ech");
    if (!ech)
        return std::nullopt;
    const std::string mode = textOf(*ech);
    if (mode == "cloudflare")
        return endpoints::value(QStringLiteral("ech_cloudflare")).toStdString();
    if (mode == "custom") {
        const Json* config = field(*tlsSettings, "ech_config");
        if (!config)
            return std::nullopt;
        if (config->is_array())
            return config->empty() ? std::string() : textOf(config->front());
        return textOf(*config);
    }
    return std::nullopt;
}

} // namespace ovelin
