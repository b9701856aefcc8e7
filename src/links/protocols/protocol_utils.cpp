#include "links/protocols/protocol_utils.h"

#include "links/link_text.h"
#include "shell/app_config.h"
#include "shell/endpoints.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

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
    Item* begin = m_spilled.empty() ? m_inline.data() : m_spilled.data();
    Item* end = begin + (m_spilled.empty() ? m_count : m_spilled.size());
    for (Item* it = begin; it != end; ++it) {
        if (sameName(it->key, key))
            return *it;
    }
    Item* item;
    if (m_count < m_inline.size()) {
        item = &m_inline[m_count++];
    } else {
        if (m_spilled.empty())
            m_spilled.assign(std::make_move_iterator(m_inline.begin()),
                             std::make_move_iterator(m_inline.end()));
        item = &m_spilled.emplace_back();
    }
    item->key = key;
    return *item;
}

std::span<const QueryMap::Item> QueryMap::items() const {
    if (!m_spilled.empty())
        return m_spilled;
    return std::span<const Item>(m_inline.data(), m_count);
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

bool ProtoUtils::decodeBase64FlexInto(std::string& out, std::string_view text) {
    const std::string_view t = trimmed(text);
    const std::size_t n = t.size();
    if (n % 4 == 1)
        return false; // three "=" would be needed: never valid
    if (n == 0) {
        out.clear();
        return true;
    }
    const auto* p = reinterpret_cast<const unsigned char*>(t.data());
    // Every quad but the last is plain alphabet; the last may end in (added) padding.
    const std::size_t last = (n - 1) / 4 * 4;
    out.resize(last / 4 * 3 + 3);
    char* o = out.data();
    std::size_t i = 0;
    // Two quads at a time, their six bytes written with one eight-byte store: the buffer
    // has room for the two bytes beyond, which the next step overwrites.
    for (; i + 8 <= last; i += 8) {
        const std::uint32_t a =
            kQuad0[p[i]] | kQuad1[p[i + 1]] | kQuad2[p[i + 2]] | kQuad3[p[i + 3]];
        const std::uint32_t b =
            kQuad0[p[i + 4]] | kQuad1[p[i + 5]] | kQuad2[p[i + 6]] | kQuad3[p[i + 7]];
        if ((a | b) & 0x80000000u)
            return false;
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
            return false;
        *o++ = static_cast<char>(v >> 16);
        *o++ = static_cast<char>(v >> 8);
        *o++ = static_cast<char>(v);
    }
    std::uint8_t q[4] = {kPad, kPad, kPad, kPad};
    for (std::size_t i = last; i < n; ++i)
        q[i - last] = kDecode[p[i]];
    if ((q[0] | q[1]) & 0xC0 || q[2] == kInvalid || q[3] == kInvalid ||
        (q[2] == kPad && q[3] != kPad))
        return false;
    const std::uint32_t v = (std::uint32_t(q[0]) << 18) | (std::uint32_t(q[1]) << 12) |
                            (std::uint32_t(q[2] & 63) << 6) | (q[3] & 63);
    *o++ = static_cast<char>(v >> 16);
    if (q[2] != kPad)
        *o++ = static_cast<char>(v >> 8);
    if (q[3] != kPad)
        *o++ = static_cast<char>(v);
    out.resize(static_cast<std::size_t>(o - out.data()));
    return isValidUtf8(out);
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

std::string ProtoUtils::hostAndPort(const Json& node) {
    std::string out;
    appendHostAndPort(out, node);
    return out;
}

std::string ProtoUtils::encodedName(const Json& node) {
    std::string out;
    appendEncodedName(out, node);
    return out;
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
