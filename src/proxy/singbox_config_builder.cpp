/*
 * Turns loosely typed node records into the core's JSON configuration. _buildSingboxConfigForNodes
 * drops nodes without a usable server or port, gives the others unique tags, and uses those same
 * tags in the selector, in the test groups and in each node's own outbound; buildConfigForNodes
 * writes the result as text. Reading helpers treat null as missing and fall back to defaults,
 * while writing helpers append keys without looking for duplicates. The DNS, inbound and route
 * sections change together with the TUN switch and refer to servers, rule sets and outbounds by
 * tag, so a renamed tag must be renamed in all of them.
 */
#include "proxy/singbox_config_builder.h"

#include "links/link_text.h"
#include "shell/app_logger.h"
#include "shell/endpoints.h"

#include <QDir>

#include <array>
#include <charconv>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <unordered_set>
#include <vector>

namespace ovelin {

using nlohmann::ordered_json;

namespace {

// --- Writing objects -----------------------------------------------------------------------

// Objects are filled key by key into reserved space: an initializer list would first build
// a two-item array per key, and this runs for every node of lists with thousands of nodes.
ordered_json objectOf(std::size_t keys) {
    // The ordered object type is a vector of pairs, which is why it can reserve. The count is a
    // hint and not a limit.
    ordered_json object = ordered_json::object();
    object.get_ref<ordered_json::object_t&>().reserve(keys);
    return object;
}

// Appends without looking for the key first: every caller writes each key once.
void put(ordered_json& object, const char* key, ordered_json value) {
    // A key put twice would appear twice in the written document.
    object.get_ref<ordered_json::object_t&>().emplace_back(key, std::move(value));
}

ordered_json arrayOf(std::size_t items) {
    ordered_json array = ordered_json::array();
    array.get_ref<ordered_json::array_t&>().reserve(items);
    return array;
}

// --- Reading loosely typed node records ------------------------------------------------

// The value under `key`, or nullptr. Records mark a link parameter that was not given with
// null, so null reads as missing; an empty text is a value.
const ordered_json* field(const ordered_json& object, std::string_view key) {
    if (!object.is_object())
        return nullptr;
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return nullptr;
    // Points into the record itself, so it is valid only while the record lives and stays
    // unchanged.
    return &*it;
}

const ordered_json* firstField(const ordered_json& object,
                               std::initializer_list<std::string_view> keys) {
    // The order of the keys is their precedence. With {"sni", "host"}, a null "sni" gives way to
    // "host", but an empty "sni" is a value and wins.
    for (std::string_view key : keys) {
        if (const auto* value = field(object, key))
            return value;
    }
    return nullptr;
}

// The value keeps its JSON type: a number written as text in the record is still text in the
// result.
ordered_json valueOr(const ordered_json* value, ordered_json fallback) {
    return value ? *value : std::move(fallback);
}

// The plain text of a scalar: numbers in decimal, booleans as "true" / "false". Anything
// else becomes its JSON text, with stray invalid UTF-8 replaced rather than thrown on.
std::string textOf(const ordered_json& value) {
    // A text comes back without quotes, so the text "8443" and the number 8443 both give 8443.
    return value.is_string() ? value.get<std::string>()
                             : value.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

std::string textOr(const ordered_json* value, std::string fallback) {
    return value ? textOf(*value) : std::move(fallback);
}

// Only the boolean true switches a flag on; "true" or 1 written by some panels do not.
bool isSet(const ordered_json* value) {
    return value && value->is_boolean() && value->get<bool>();
}

// One true is enough: a false under an earlier key does not hide a true under a later one, unlike
// with firstField.
bool isSet(const ordered_json& object, std::initializer_list<std::string_view> keys) {
    for (std::string_view key : keys) {
        if (isSet(field(object, key)))
            return true;
    }
    return false;
}

// Only a text can be empty here; 0, false and an empty array count as non-empty.
bool isNonEmpty(const ordered_json* value) {
    return value && !(value->is_string() && value->get_ref<const std::string&>().empty());
}

// The comparison is exact, including case, and a value of another type never matches.
bool isText(const ordered_json* value, std::string_view text) {
    return value && value->is_string() && value->get_ref<const std::string&>() == text;
}

bool isAscii(std::string_view text) {
    // The unsigned type matters: where char is signed, bytes from 0x80 up would be negative and
    // pass as ASCII.
    for (unsigned char c : text) {
        if (c >= 0x80)
            return false;
    }
    return true;
}

bool isAsciiBlank(unsigned char c) {
    // The range holds tab, line feed, vertical tab, form feed and carriage return, independent of
    // the locale.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Works on the bytes, so text that is not valid UTF-8 is trimmed without being altered.
std::string trimmed(std::string_view text) {
    return std::string(links::trimmed(text));
}

void lowerAsciiInPlace(std::string& text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
}

std::string asciiLowered(std::string_view text) {
    std::string lowered(text);
    lowerAsciiInPlace(lowered);
    return lowered;
}

// Protocol names are ASCII; anything else goes through the full Unicode mapping.
std::string lowerCased(std::string text) {
    if (!isAscii(text))
        return QString::fromStdString(text).toLower().toStdString();
    lowerAsciiInPlace(text);
    return text;
}

std::string upperCased(const std::string& text) {
    return QString::fromStdString(text).toUpper().toStdString();
}

std::optional<long long> parseDecimal(std::string_view text) {
    // from_chars accepts neither leading blanks nor a plus sign, so both are removed first.
    while (!text.empty() && isAsciiBlank(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && isAsciiBlank(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    long long value = 0;
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text has to be the number: " 8443 " and "+8443" give 8443, while an empty text,
    // "8443x" and a number too large for long long give nothing.
    if (text.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

// --- Common inputs of an outbound --------------------------------------------------------

struct NodeInputs {
    // Refers into the node's record, or to the shared empty object, so a NodeInputs must not
    // outlive its node.
    const ordered_json& raw;
    std::string server;
    ordered_json port;
    // Also serves as the password of trojan and hysteria2 nodes whose record has none.
    std::string userId;
};

const ordered_json& rawConfigOf(const ordered_json& node) {
    // Static, because a reference to it is returned. A "rawConfig" that is missing, null or no
    // object reads as this one, so later lookups simply find nothing.
    static const ordered_json empty = ordered_json::object();
    const auto* raw = field(node, "rawConfig");
    return raw && raw->is_object() ? *raw : empty;
}

// The node's own port wins over the one in rawConfig. The text "8443" becomes 8443, and a missing
// port or one such as "abc" becomes 443. Integers pass unchanged even when out of range, so that
// unusableBecause can reject 70000 instead of a default hiding it.
ordered_json portOf(const ordered_json& node, const ordered_json& raw) {
    const ordered_json* port = field(node, "port");
    if (!port)
        port = field(raw, "port");
    if (!port)
        return 443;
    if (port->is_number_integer())
        return *port;
    return parseDecimal(textOf(*port)).value_or(443);
}

// Fields of the node win over those in rawConfig. For the user id the order is the node's "uuid",
// then "id" and "uuid" from rawConfig.
NodeInputs inputsOf(const ordered_json& node) {
    const ordered_json& raw = rawConfigOf(node);
    const ordered_json* server = field(node, "address");
    const ordered_json* userId = field(node, "uuid");
    return NodeInputs{
        raw,
        textOr(server ? server : field(raw, "address"), ""),
        portOf(node, raw),
        textOr(userId ? userId : firstField(raw, {"id", "uuid"}), ""),
    };
}

// Why the core would refuse the node's outbound: no server, or a port outside 1-65535.
std::optional<QString> unusableBecause(const ordered_json& node) {
    // Server and port are read by the same rules as in inputsOf; a change to one must be made in
    // the other, or the values checked would not be the values written.
    const ordered_json& raw = rawConfigOf(node);
    const ordered_json* server = field(node, "address");
    if (textOr(server ? server : field(raw, "address"), "").empty())
        return QStringLiteral("no server address");
    const ordered_json port = portOf(node, raw);
    // Parsed JSON holds non-negative integers as unsigned, while parseDecimal and the default 443
    // give signed ones. Each is compared in its own type, so no value is converted first. 1 and
    // 65535 pass; 0, 65536 and -1 do not.
    const bool inRange = port.is_number_unsigned()
                             ? port.get<std::uint64_t>() >= 1 && port.get<std::uint64_t>() <= 65535
                             : port.get<std::int64_t>() >= 1 && port.get<std::int64_t>() <= 65535;
    if (!inRange)
        return QStringLiteral("port %1 is not a port").arg(QString::fromStdString(port.dump()));
    return std::nullopt;
}

// --- TLS ---------------------------------------------------------------------------------

ordered_json serverName(const NodeInputs& in) {
    return valueOr(field(in.raw, "sni"), in.server);
}

ordered_json utlsOf(const ordered_json& raw) {
    // Only a non-empty "fp" enables uTLS. Without one the object is still written, disabled and
    // with "chrome" as its fingerprint.
    const auto* fingerprint = field(raw, "fp");
    ordered_json utls = objectOf(2);
    put(utls, "enabled", isNonEmpty(fingerprint));
    put(utls, "fingerprint", valueOr(fingerprint, "chrome"));
    return utls;
}

ordered_json realityOf(const ordered_json& raw) {
    // Keys the record lacks are written as empty texts and not left out.
    ordered_json reality = objectOf(3);
    put(reality, "enabled", true);
    put(reality, "public_key", valueOr(field(raw, "pbk"), ""));
    put(reality, "short_id", valueOr(field(raw, "sid"), ""));
    return reality;
}

ordered_json tlsHead(ordered_json serverName, bool insecure) {
    // Room for the three keys written here and for "alpn", "utls" and "reality", which callers may
    // add.
    ordered_json tls = objectOf(6);
    put(tls, "enabled", true);
    put(tls, "server_name", std::move(serverName));
    put(tls, "insecure", insecure);
    return tls;
}

ordered_json vlessTls(const NodeInputs& in, bool reality) {
    ordered_json tls =
        tlsHead(serverName(in), isSet(in.raw, {"allowInsecure", "skip-cert-verify"}));
    put(tls, "utls", utlsOf(in.raw));
    if (reality)
        put(tls, "reality", realityOf(in.raw));
    return tls;
}

ordered_json anyTlsTls(const NodeInputs& in) {
    ordered_json tls = tlsHead(serverName(in), isSet(in.raw, {"insecure"}));
    put(tls, "alpn", ordered_json::array({"h2", "http/1.1"}));
    put(tls, "utls", utlsOf(in.raw));
    // Only "security" decides here; vless also looks at "tls" and "security_type".
    if (isText(field(in.raw, "security"), "reality"))
        put(tls, "reality", realityOf(in.raw));
    return tls;
}

// --- One outbound per protocol -----------------------------------------------------------

ordered_json outboundHead(const char* type, const std::string& tag, const NodeInputs& in) {
    // Room for the four keys every outbound starts with and for the protocol's own, which come to
    // six at most, so the object does not grow again.
    ordered_json outbound = objectOf(11);
    put(outbound, "type", type);
    put(outbound, "tag", tag);
    put(outbound, "server", in.server);
    put(outbound, "server_port", in.port);
    return outbound;
}

void addTransport(ordered_json& outbound, const ordered_json& raw) {
    // Without a transport the key is left out altogether, which means a plain connection.
    if (auto transport = SingboxConfigBuilder::_buildTransportFromRaw(raw))
        put(outbound, "transport", std::move(*transport));
}

ordered_json vlessOutbound(const std::string& tag, const NodeInputs& in) {
    ordered_json out = outboundHead("vless", tag, in);
    put(out, "uuid", in.userId);
    put(out, "domain_resolver", "dns-local");
    put(out, "packet_encoding", "xudp");
    const auto* flow = field(in.raw, "flow");
    // An empty flow is left out, the same as a missing one.
    if (isNonEmpty(flow))
        put(out, "flow", *flow);
    // The first key present decides between plain TLS and reality. A record may instead carry the
    // boolean "tls": true, which is no text, so the condition below asks for it separately:
    // {"security": "none", "tls": true} still gets TLS, without the reality block.
    const auto* security = firstField(in.raw, {"security", "tls", "security_type"});
    const bool reality = isText(security, "reality");
    if (reality || isText(security, "tls") || isSet(field(in.raw, "tls")))
        put(out, "tls", vlessTls(in, reality));
    addTransport(out, in.raw);
    return out;
}

ordered_json vmessOutbound(const std::string& tag, const ordered_json& node, const NodeInputs& in) {
    ordered_json out = outboundHead("vmess", tag, in);
    put(out, "uuid", in.userId);
    // The node's own "alterId" wins over "aid" in rawConfig, and 0 is used when neither is given.
    const auto* alterId = field(node, "alterId");
    put(out, "alter_id", valueOr(alterId ? alterId : field(in.raw, "aid"), 0));
    put(out, "security", valueOr(field(in.raw, "scy"), "auto"));
    put(out, "domain_resolver", "dns-local");
    if (isText(field(in.raw, "tls"), "tls") || isText(field(in.raw, "security"), "tls")) {
        ordered_json tls = objectOf(2);
        put(tls, "enabled", true);
        // The name presented is "sni", else "host", else the server. A node reached by a bare
        // address but carrying a "host" thus presents that host name.
        put(tls, "server_name", valueOr(firstField(in.raw, {"sni", "host"}), in.server));
        put(out, "tls", std::move(tls));
    }
    addTransport(out, in.raw);
    return out;
}

ordered_json trojanOutbound(const std::string& tag, const NodeInputs& in) {
    ordered_json out = outboundHead("trojan", tag, in);
    // Records that keep the trojan password in the user id field are covered by the fallback.
    put(out, "password", valueOr(field(in.raw, "password"), in.userId));
    put(out, "domain_resolver", "dns-local");
    // Written whatever "security" says, since trojan runs over TLS.
    put(out, "tls", tlsHead(serverName(in), isSet(in.raw, {"allowInsecure"})));
    addTransport(out, in.raw);
    return out;
}

// The core's anytls outbound has no transport option and rejects the whole document when
// one is given, so a "type" carried by the link is not turned into one.
ordered_json anyTlsOutbound(const std::string& tag, const NodeInputs& in) {
    ordered_json out = outboundHead("anytls", tag, in);
    put(out, "password", valueOr(field(in.raw, "password"), ""));
    put(out, "domain_resolver", "dns-local");
    put(out, "tls", anyTlsTls(in));
    return out;
}

ordered_json hysteria2Outbound(const std::string& tag, const NodeInputs& in) {
    ordered_json out = outboundHead("hysteria2", tag, in);
    // The password is looked for under "password", then "auth", and last in the user id.
    put(out, "password", valueOr(firstField(in.raw, {"password", "auth"}), in.userId));
    put(out, "domain_resolver", "dns-local");
    const auto* obfs = field(in.raw, "obfs");
    if (isNonEmpty(obfs)) {
        ordered_json settings = objectOf(2);
        put(settings, "type", *obfs);
        put(settings, "password",
            valueOr(firstField(in.raw, {"obfs_password", "obfs-password"}), ""));
        put(out, "obfs", std::move(settings));
    }
    // Not conditional: hysteria2 runs over QUIC, which has TLS built in.
    put(out, "tls", tlsHead(serverName(in), isSet(in.raw, {"insecure", "skip-cert-verify"})));
    return out;
}

ordered_json shadowsocksOutbound(const std::string& tag, const NodeInputs& in) {
    ordered_json out = outboundHead("shadowsocks", tag, in);
    // Both key names occur in records; "method" is preferred when both are given.
    put(out, "method", valueOr(firstField(in.raw, {"method", "cipher"}), "aes-256-gcm"));
    put(out, "password", valueOr(field(in.raw, "password"), ""));
    put(out, "domain_resolver", "dns-local");
    // Each plugin key is copied only when present, so a node without a plugin mentions none.
    for (const char* key : {"plugin", "plugin_opts"}) {
        if (const auto* value = field(in.raw, key))
            put(out, key, *value);
    }
    return out;
}

ordered_json wireguardOutbound(const std::string& tag, const NodeInputs& in) {
    // Key names are accepted hyphenated and in camel case, the hyphenated one first. Missing keys
    // are written as empty texts, while "reserved" appears only when the record has it.
    const ordered_json& raw = in.raw;
    ordered_json out = outboundHead("wireguard", tag, in);
    put(out, "local_address",
        valueOr(firstField(raw, {"local-address", "address"}),
                ordered_json::array({"10.0.0.2/32"})));
    put(out, "private_key", valueOr(firstField(raw, {"private-key", "privateKey"}), ""));
    put(out, "peer_public_key",
        valueOr(firstField(raw, {"public-key", "publicKey", "peer-public-key"}), ""));
    put(out, "pre_shared_key", valueOr(firstField(raw, {"pre-shared-key", "presharedKey"}), ""));
    if (const auto* reserved = field(raw, "reserved"))
        put(out, "reserved", *reserved);
    put(out, "mtu", valueOr(field(raw, "mtu"), 1280));
    return out;
}

// The tag of a node with an unknown protocol already stands in the selector and the automatic
// group, so an outbound of that name has to exist. It gets a bare vless one, without TLS or
// transport.
ordered_json fallbackOutbound(const std::string& tag, const NodeInputs& in) {
    ordered_json out = outboundHead("vless", tag, in);
    put(out, "uuid", in.userId);
    put(out, "domain_resolver", "dns-local");
    return out;
}

// --- Tags and region groups --------------------------------------------------------------

struct Region {
    // A view of a string literal, so it stays valid for the whole run.
    std::string_view tag;
    std::vector<std::string> keywords; // ASCII letters lower-cased
};

// Keywords are lower-cased once here, so matching has to lower only the tag: "HK" is stored as
// "hk".
Region region(std::string_view tag, std::initializer_list<std::string_view> keywords) {
    Region r{tag, {}};
    for (std::string_view keyword : keywords)
        r.keywords.push_back(asciiLowered(keyword));
    return r;
}

const std::array<Region, 5>& regions() {
    // Built on first use. The order here is the order in which the groups appear in the selector.
    static const std::array<Region, 5> all{
        region("香港优选", {"港", "HK", "Hong"}),
        region("台湾优选", {"台", "TW", "Tai"}),
        region("日本优选",
               {"日本", "川日", "东京", "大阪", "泉日", "埼玉", "沪日", "深日", "JP", "Japan"}),
        region("美国优选",
               {"美", "波特兰", "达拉斯", "俄勒冈", "凤凰城", "费利蒙", "硅谷", "拉斯维加斯",
                "洛杉矶", "圣何塞", "圣克拉拉", "西雅图", "芝加哥", "US", "United States"}),
        region("新加坡优选", {"新加坡", "坡", "獅城", "狮城", "SG", "Singapore"}),
    };
    return all;
}

// Case is ignored for ASCII letters only: the keywords are ASCII or CJK. Lower-casing ASCII
// bytes leaves UTF-8 sequences intact, and no multi-byte sequence contains an ASCII byte, so
// a plain byte search only ever matches whole characters.
bool matchesRegion(std::string_view loweredTag, const Region& region) {
    // The caller must pass the tag already lower-cased; "HK 1" as it stands would not match "hk".
    // One keyword found anywhere in the tag is enough.
    for (const std::string& keyword : region.keywords) {
        if (loweredTag.find(keyword) != std::string_view::npos)
            return true;
    }
    return false;
}

// The core refuses a document in which two outbounds share a tag, so a node whose tag is
// already taken (by an earlier node or by one of the fixed outbounds) gets " (2)", " (3)", …
// Lists without clashes keep exactly the tags `nodeTag` gives.
class NodeTags {
public:
    NodeTags(bool withRegionGroups, std::size_t nodeCount) {
        // The 16 leaves room for the fixed tags, four plus five regions, so the set is not
        // rehashed while nodes are added.
        m_taken.reserve(nodeCount + 16);
        for (std::string_view fixed :
             {SingboxConfigBuilder::selectorTag, SingboxConfigBuilder::autoGroupTag,
              std::string_view("direct"), std::string_view("block")})
            m_taken.insert(fixed);
        // Region tags are taken only when those groups are written; otherwise a node may carry
        // such a name unchanged.
        if (withRegionGroups) {
            for (const Region& region : regions())
                m_taken.insert(region.tag);
        }
    }

    // The tag of the next node, given the tag `nodeTag` made for it.
    const std::string& add(std::string tag) {
        // Counting starts at 2 for each clash and skips what is taken: a third "A" tries "A (2)",
        // finds the second node there and becomes "A (3)". A node named "direct" becomes "direct
        // (2)".
        if (m_taken.contains(tag)) {
            const std::string base = std::move(tag);
            int n = 2;
            do
                tag = base + " (" + std::to_string(n++) + ")";
            while (m_taken.contains(tag));
        }
        // A deque never moves its elements, so the views in m_taken stay valid.
        m_tags.push_back(std::move(tag));
        m_taken.insert(m_tags.back());
        return m_tags.back();
    }

    // In the order of adding, which _buildSingboxConfigForNodes relies on to pair tags with nodes.
    const std::deque<std::string>& all() const { return m_tags; }

private:
    std::deque<std::string> m_tags;
    // Holds views into m_tags and into literals. A copy of this object would still point into the
    // original's tags.
    std::unordered_set<std::string_view> m_taken;
};

struct RegionGroup {
    std::string_view tag;
    ordered_json members;
};

std::vector<RegionGroup> regionGroupsFor(const std::deque<std::string>& tags) {
    const auto& all = regions();
    // One list of matches per region, sized from the region table. It stores pointers to the tags,
    // so the deque must not change while this runs.
    std::array<std::vector<const std::string*>, std::tuple_size_v<std::decay_t<decltype(all)>>>
        matches;
    // One buffer reused for every tag, which spares an allocation per node.
    std::string lowered;
    for (const std::string& tag : tags) {
        lowered.assign(tag);
        lowerAsciiInPlace(lowered);
        // Regions are not exclusive: "HK-US 1" matches "hk" and "us" and joins both groups.
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (matchesRegion(lowered, all[i]))
                matches[i].push_back(&tag);
        }
    }
    std::vector<RegionGroup> groups;
    for (std::size_t i = 0; i < all.size(); ++i) {
        // A region without nodes gets no group and so does not appear in the selector either.
        if (matches[i].empty())
            continue;
        ordered_json members = arrayOf(matches[i].size());
        for (const std::string* tag : matches[i])
            members.push_back(*tag);
        groups.push_back({all[i].tag, std::move(members)});
    }
    return groups;
}

// --- Sections of the document ------------------------------------------------------------

QString nativePath(const QString& baseDir, std::string_view fileName) {
    const QString name = QString::fromUtf8(fileName.data(), qsizetype(fileName.size()));
    // On Windows this turns the slashes into backslashes.
    return QDir::toNativeSeparators(baseDir + QLatin1Char('/') + name);
}

ordered_json experimentalSection(int controlApiPort, const QString& baseDir,
                                 const std::string& secret) {
    // The control API listens on loopback whatever allowLan says; that switch concerns only the
    // mixed inbound. The secret is the one clients must send as a bearer token.
    return ordered_json::object({
        {"cache_file", ordered_json::object({
                           {"enabled", true},
                           {"path", nativePath(baseDir, "cache.db").toStdString()},
                       })},
        {"clash_api", ordered_json::object({
                          {"external_controller", "127.0.0.1:" + std::to_string(controlApiPort)},
                          {"secret", secret},
                      })},
    });
}

ordered_json dnsSection(bool enableTun) {
    ordered_json servers = ordered_json::array();
    // The server is given as a numeric address, so reaching it needs no lookup first. Its tag is
    // what the outbounds' "domain_resolver" and the route's default resolver refer to.
    servers.push_back(
        ordered_json::object({{"type", "https"}, {"tag", "dns-local"}, {"server", "1.12.12.12"}}));
    ordered_json rules = ordered_json::array();
    // Comes before the fake-address rule because the first match wins: names in geosite-cn get
    // real addresses even with TUN on.
    rules.push_back(ordered_json::object({{"rule_set", "geosite-cn"}, {"server", "dns-local"}}));
    if (enableTun) {
        servers.push_back(ordered_json::object(
            {{"type", "fakeip"}, {"tag", "dns-fakeip"}, {"inet4_range", "198.18.0.0/15"}}));
        // With TUN on, other A queries are answered from the reserved range, and the route section
        // sends that range to the selector. Both ranges have to stay equal, or connections to fake
        // addresses would miss their rule.
        rules.push_back(ordered_json::object(
            {{"query_type", ordered_json::array({"A"})}, {"server", "dns-fakeip"}}));
    }
    return ordered_json::object({
        {"servers", std::move(servers)},
        {"rules", std::move(rules)},
        {"final", "dns-local"},
        {"strategy", "ipv4_only"},
    });
}

ordered_json inboundsSection(bool enableTun, bool allowLan, int mixedPort) {
    ordered_json inbounds = ordered_json::array();
    if (enableTun) {
        // Sniffing is off on the inbound because the route section adds a sniff rule when TUN is
        // on.
        inbounds.push_back(ordered_json::object({
            {"type", "tun"},
            {"tag", "tun-in"},
            {"address", ordered_json::array({"172.19.0.1/30"})},
            {"auto_route", true},
            {"mtu", 1500},
            {"strict_route", false},
            {"stack", "mixed"},
            {"sniff", false},
            {"sniff_override_destination", false},
        }));
    }
    inbounds.push_back(ordered_json::object({
        {"type", "mixed"},
        {"tag", "mixed-in"},
        {"listen", allowLan ? "0.0.0.0" : "127.0.0.1"},
        {"listen_port", mixedPort},
    }));
    return inbounds;
}

ordered_json urlTestGroup(std::string_view tag, ordered_json members, bool interrupt) {
    // The tolerance, in milliseconds, keeps the group from hopping between similar nodes: with the
    // current one at 300, another at 200 is not enough better, while one at 140 is. The address
    // tested is the one measureNodeLatencyViaClashApi uses, so the delays are comparable.
    return ordered_json::object({
        {"type", "urltest"},
        {"tag", tag},
        {"outbounds", std::move(members)},
        {"url", endpoints::value(QStringLiteral("connectivity_check")).toStdString()},
        {"interval", "10m"},
        {"tolerance", 150},
        {"idle_timeout", "30m"},
        {"interrupt_exist_connections", interrupt},
    });
}

ordered_json tagList(const std::deque<std::string>& tags) {
    ordered_json list = arrayOf(tags.size());
    for (const std::string& tag : tags)
        list.push_back(tag);
    return list;
}

ordered_json selectorOutbound(const std::vector<RegionGroup>& groups,
                              const std::deque<std::string>& tags) {
    ordered_json members = arrayOf(1 + groups.size() + tags.size());
    // The automatic group goes first because the core selects the first member when no default is
    // named and no earlier choice is stored.
    members.push_back(SingboxConfigBuilder::autoGroupTag);
    for (const RegionGroup& group : groups)
        members.push_back(group.tag);
    for (const std::string& tag : tags)
        members.push_back(tag);
    ordered_json selector = objectOf(4);
    put(selector, "type", "selector");
    put(selector, "tag", SingboxConfigBuilder::selectorTag);
    put(selector, "outbounds", std::move(members));
    // Connections opened through the previous member are closed on a switch, so traffic does not
    // linger on the old node.
    put(selector, "interrupt_exist_connections", true);
    return selector;
}

ordered_json routeSection(bool enableTun, const QString& baseDir) {
    // Rules are tried from top to bottom, so their order is part of their meaning.
    ordered_json rules = ordered_json::array();
    if (enableTun) {
        // Must precede the DNS rule: the protocol of a connection is known only after it has been
        // sniffed.
        rules.push_back(ordered_json::object({{"action", "sniff"}}));
        rules.push_back(ordered_json::object({{"protocol", "dns"}, {"action", "hijack-dns"}}));
        rules.push_back(ordered_json::object({
            {"ip_cidr", ordered_json::array({"198.18.0.0/15"})},
            {"outbound", SingboxConfigBuilder::selectorTag},
        }));
    }
    // Stands above the global-mode rule, so the local network is reached directly in that mode
    // too.
    rules.push_back(ordered_json::object({{"ip_is_private", true}, {"outbound", "direct"}}));
    // In global mode this catches everything left, so the two rules below no longer apply and a
    // site in geosite-cn goes through the selector. In another mode it does not match and they
    // decide.
    rules.push_back(ordered_json::object(
        {{"clash_mode", "global"}, {"outbound", SingboxConfigBuilder::selectorTag}}));
    rules.push_back(ordered_json::object({{"rule_set", "geosite-cn"}, {"outbound", "direct"}}));
    rules.push_back(ordered_json::object({{"rule_set", "geoip-cn"}, {"outbound", "direct"}}));
    // What no rule matched goes to the selector. The rule-set tags declared here are the ones used
    // by the rules above and by the DNS section.
    return ordered_json::object({
        {"final", SingboxConfigBuilder::selectorTag},
        {"auto_detect_interface", true},
        {"default_domain_resolver", "dns-local"},
        {"rules", std::move(rules)},
        {"rule_set",
         ordered_json::array({
             SingboxConfigBuilder::_ruleSetEntry("geoip-cn", "geoip-cn.srs", baseDir),
             SingboxConfigBuilder::_ruleSetEntry("geosite-cn", "geosite-cn.srs", baseDir),
         })},
    });
}

} // namespace

// --- Public operations -------------------------------------------------------------------

std::string SingboxConfigBuilder::buildConfigForNodes(std::span<const ordered_json> nodes,
                                                      bool allowLan, int controlApiPort,
                                                      bool enableTun, int mixedPort,
                                                      const QString& baseDir, bool showRegionGroups,
                                                      const std::string& controlApiSecret) {
    ordered_json document =
        _buildSingboxConfigForNodes(nodes, allowLan, controlApiPort, enableTun, mixedPort, baseDir,
                                    showRegionGroups, controlApiSecret);
    // Texts from a node's link are UTF-8 by the parsers' rules; anything else that slipped in
    // is replaced rather than thrown on.
    return document.dump(2, ' ', false, ordered_json::error_handler_t::replace);
}

// A name of "  HK 1 " gives "HK 1". With a missing or blank name, protocol "vless", address
// "a.example" and index 3 give "VLESS-a.example-3"; a missing protocol reads "PROXY". Two nodes
// may get the same tag here; NodeTags resolves that.
std::string SingboxConfigBuilder::nodeTag(const ordered_json& node, std::size_t index) {
    if (const auto* name = field(node, "name")) {
        std::string tag = name->is_string() ? trimmed(name->get_ref<const std::string&>())
                                            : trimmed(textOf(*name));
        if (!tag.empty())
            return tag;
    }
    const std::string protocol = upperCased(textOr(field(node, "protocol"), "PROXY"));
    const std::string address = trimmed(textOr(field(node, "address"), ""));
    return protocol + "-" + address + "-" + std::to_string(index);
}

ordered_json SingboxConfigBuilder::_buildSingboxConfigForNodes(
    std::span<const ordered_json> nodes, bool allowLan, int controlApiPort, bool enableTun,
    int mixedPort, const QString& baseDir, bool showRegionGroups,
    const std::string& controlApiSecret) {
    // The core refuses the whole document over one outbound it cannot use, which would take
    // every other node down with it: such a node is left out, with a warning.
    std::vector<const ordered_json*> usable;
    // This list and the tags grow in step: a skipped node enters neither, so tags[i] always
    // belongs to usable[i].
    usable.reserve(nodes.size());
    NodeTags nodeTags(showRegionGroups, nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // The index is the position in the full list, skipped nodes included, so a generated tag
        // does not shift when an earlier node is dropped. With the second of three nodes unusable,
        // an unnamed third one still ends in "-2".
        std::string tag = nodeTag(nodes[i], i);
        if (const auto problem = unusableBecause(nodes[i])) {
            appLogger.w(QStringLiteral("[SingboxConfigBuilder] skipping node %1: %2")
                            .arg(QString::fromStdString(tag), *problem));
            continue;
        }
        usable.push_back(&nodes[i]);
        // Added only after the check, so a skipped node does not take a name away from a later
        // one.
        nodeTags.add(std::move(tag));
    }
    const std::deque<std::string>& tags = nodeTags.all();
    // Needs the final tags, with their " (2)" suffixes, because group members must name existing
    // outbounds.
    std::vector<RegionGroup> groups =
        showRegionGroups ? regionGroupsFor(tags) : std::vector<RegionGroup>{};

    // The four are the selector, the automatic group, "direct" and "block".
    ordered_json outbounds = arrayOf(4 + groups.size() + usable.size());
    outbounds.push_back(selectorOutbound(groups, tags));
    // Connections are interrupted when the automatic group changes its node; the region groups
    // pass false and let theirs run on.
    outbounds.push_back(urlTestGroup(autoGroupTag, tagList(tags), true));
    // The members can be moved out because selectorOutbound, which ran before, needed only the
    // groups' tags.
    for (RegionGroup& group : groups)
        outbounds.push_back(urlTestGroup(group.tag, std::move(group.members), false));
    for (std::size_t i = 0; i < usable.size(); ++i)
        outbounds.push_back(_buildOutboundFromNode(*usable[i], tags[i]));
    outbounds.push_back(ordered_json::object({{"type", "direct"}, {"tag", "direct"}}));
    outbounds.push_back(ordered_json::object({{"type", "block"}, {"tag", "block"}}));

    return ordered_json::object({
        {"log", ordered_json::object({{"level", "warn"}})},
        {"experimental", experimentalSection(controlApiPort, baseDir, controlApiSecret)},
        {"dns", dnsSection(enableTun)},
        {"inbounds", inboundsSection(enableTun, allowLan, mixedPort)},
        {"outbounds", std::move(outbounds)},
        {"route", routeSection(enableTun, baseDir)},
    });
}

ordered_json SingboxConfigBuilder::_buildOutboundFromNode(const ordered_json& node,
                                                          const std::string& tag) {
    // The inputs refer into the node, which the caller keeps alive until the outbound is returned.
    const NodeInputs in = inputsOf(node);
    // A missing protocol reads as vless. Case does not matter, and the short names "hy2", "ss" and
    // "wg" are accepted below. The tag comes from the caller because it may differ from what
    // nodeTag gives.
    const std::string protocol = lowerCased(textOr(field(node, "protocol"), "vless"));
    if (protocol == "vless")
        return vlessOutbound(tag, in);
    if (protocol == "vmess")
        return vmessOutbound(tag, node, in);
    if (protocol == "trojan")
        return trojanOutbound(tag, in);
    if (protocol == "anytls")
        return anyTlsOutbound(tag, in);
    if (protocol == "hysteria2" || protocol == "hy2")
        return hysteria2Outbound(tag, in);
    if (protocol == "shadowsocks" || protocol == "ss")
        return shadowsocksOutbound(tag, in);
    if (protocol == "wireguard" || protocol == "wg")
        return wireguardOutbound(tag, in);
    return fallbackOutbound(tag, in);
}

std::optional<ordered_json> SingboxConfigBuilder::_buildTransportFromRaw(const ordered_json& raw) {
    // The first of "net", "network" and "type" decides. For example, "net" "ws" with path "/a" and
    // host "x.example" gives type "ws", path "/a" and a Host header of "x.example". A missing key
    // reads as "tcp" and, like an unlisted network, gives no transport.
    const std::string network = textOr(firstField(raw, {"net", "network", "type"}), "tcp");
    if (network == "ws") {
        ordered_json transport = objectOf(3);
        put(transport, "type", "ws");
        put(transport, "path", valueOr(field(raw, "path"), "/"));
        if (const auto* host = field(raw, "host")) {
            ordered_json headers = objectOf(1);
            put(headers, "Host", *host);
            put(transport, "headers", std::move(headers));
        }
        return transport;
    }
    if (network == "grpc") {
        ordered_json transport = objectOf(2);
        put(transport, "type", "grpc");
        // Some records carry the service name under "path", so that is the second choice.
        put(transport, "service_name", valueOr(firstField(raw, {"serviceName", "path"}), ""));
        return transport;
    }
    // Both names lead to the core's single "http" transport.
    if (network == "h2" || network == "http") {
        ordered_json transport = objectOf(3);
        put(transport, "type", "http");
        // The core gets a list of hosts: a single text is wrapped into an array, and an array is
        // passed on as it is.
        if (const auto* host = field(raw, "host"))
            put(transport, "host", host->is_array() ? *host : ordered_json::array({*host}));
        put(transport, "path", valueOr(field(raw, "path"), "/"));
        return transport;
    }
    return std::nullopt;
}

ordered_json SingboxConfigBuilder::_ruleSetEntry(std::string_view tag, std::string_view fileName,
                                                 const QString& baseDir) {
    // The tag is what the rules refer to. The file name must match one that SingboxBinary installs
    // in the same base directory, since a local rule set is read from disk and not downloaded by
    // the core.
    return ordered_json::object({
        {"tag", tag},
        {"type", "local"},
        {"format", "binary"},
        {"path", nativePath(baseDir, fileName).toStdString()},
    });
}

} // namespace ovelin
