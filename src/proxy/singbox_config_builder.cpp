#include "proxy/singbox_config_builder.h"

#include "shell/endpoints.h"

#include <QDir>

#include <array>
#include <charconv>
#include <initializer_list>
#include <unordered_set>
#include <vector>

namespace ovelin {

using nlohmann::ordered_json;

namespace {

// --- Reading loosely typed node records ------------------------------------------------

// The value under `key`, or nullptr. Records mark a link parameter that was not given with
// null, so null reads as missing; an empty text is a value.
const ordered_json* field(const ordered_json& object, const char* key) {
    if (!object.is_object())
        return nullptr;
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return nullptr;
    return &*it;
}

const ordered_json* firstField(const ordered_json& object,
                               std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        if (const auto* value = field(object, key))
            return value;
    }
    return nullptr;
}

ordered_json valueOr(const ordered_json* value, ordered_json fallback) {
    return value ? *value : std::move(fallback);
}

// The plain text of a scalar: numbers in decimal, booleans as "true" / "false".
std::string textOf(const ordered_json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

std::string textOr(const ordered_json* value, std::string fallback) {
    return value ? textOf(*value) : std::move(fallback);
}

// Only the boolean true switches a flag on; "true" or 1 written by some panels do not.
bool isSet(const ordered_json* value) {
    return value && value->is_boolean() && value->get<bool>();
}

bool isSet(const ordered_json& object, std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
        if (isSet(field(object, key)))
            return true;
    }
    return false;
}

bool isNonEmpty(const ordered_json* value) {
    return value && !(value->is_string() && value->get_ref<const std::string&>().empty());
}

bool isText(const ordered_json* value, std::string_view text) {
    return value && value->is_string() && value->get_ref<const std::string&>() == text;
}

bool isAscii(std::string_view text) {
    for (unsigned char c : text) {
        if (c >= 0x80)
            return false;
    }
    return true;
}

bool isAsciiBlank(unsigned char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Unicode-aware trimming (full-width blanks are common in node names); plain ASCII edges,
// the usual case, skip the round trip through QString.
std::string trimmed(const std::string& text) {
    if (text.empty())
        return text;
    const auto first = static_cast<unsigned char>(text.front());
    const auto last = static_cast<unsigned char>(text.back());
    if (first < 0x80 && last < 0x80 && !isAsciiBlank(first) && !isAsciiBlank(last))
        return text;
    return QString::fromStdString(text).trimmed().toStdString();
}

std::string lowerCased(std::string text) {
    if (!isAscii(text))
        return QString::fromStdString(text).toLower().toStdString();
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

std::string upperCased(const std::string& text) {
    return QString::fromStdString(text).toUpper().toStdString();
}

std::optional<long long> parseDecimal(std::string_view text) {
    while (!text.empty() && isAsciiBlank(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && isAsciiBlank(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    long long value = 0;
    const auto* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

// --- Common inputs of an outbound --------------------------------------------------------

struct NodeInputs {
    const ordered_json& raw;
    std::string server;
    ordered_json port;
    std::string userId;
};

const ordered_json& rawConfigOf(const ordered_json& node) {
    static const ordered_json empty = ordered_json::object();
    const auto* raw = field(node, "rawConfig");
    return raw && raw->is_object() ? *raw : empty;
}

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

// --- TLS ---------------------------------------------------------------------------------

ordered_json serverName(const NodeInputs& in) {
    return valueOr(field(in.raw, "sni"), in.server);
}

ordered_json utlsOf(const ordered_json& raw) {
    const auto* fingerprint = field(raw, "fp");
    return ordered_json::object({
        {"enabled", isNonEmpty(fingerprint)},
        {"fingerprint", valueOr(fingerprint, "chrome")},
    });
}

ordered_json realityOf(const ordered_json& raw) {
    return ordered_json::object({
        {"enabled", true},
        {"public_key", valueOr(field(raw, "pbk"), "")},
        {"short_id", valueOr(field(raw, "sid"), "")},
    });
}

ordered_json vlessTls(const NodeInputs& in, bool reality) {
    ordered_json tls = ordered_json::object({
        {"enabled", true},
        {"server_name", serverName(in)},
        {"insecure", isSet(in.raw, {"allowInsecure", "skip-cert-verify"})},
        {"utls", utlsOf(in.raw)},
    });
    if (reality)
        tls["reality"] = realityOf(in.raw);
    return tls;
}

ordered_json anyTlsTls(const NodeInputs& in) {
    ordered_json tls = ordered_json::object({
        {"enabled", true},
        {"server_name", serverName(in)},
        {"insecure", isSet(in.raw, {"insecure"})},
        {"alpn", ordered_json::array({"h2", "http/1.1"})},
        {"utls", utlsOf(in.raw)},
    });
    if (isText(field(in.raw, "security"), "reality"))
        tls["reality"] = realityOf(in.raw);
    return tls;
}

// --- One outbound per protocol -----------------------------------------------------------

ordered_json outboundHead(std::string_view type, const std::string& tag, const NodeInputs& in) {
    return ordered_json::object({
        {"type", type},
        {"tag", tag},
        {"server", in.server},
        {"server_port", in.port},
    });
}

void addTransport(ordered_json& outbound, const ordered_json& raw) {
    if (auto transport = SingboxConfigBuilder::_buildTransportFromRaw(raw))
        outbound["transport"] = std::move(*transport);
}

ordered_json vlessOutbound(const std::string& tag, const NodeInputs& in) {
    ordered_json out = outboundHead("vless", tag, in);
    out["uuid"] = in.userId;
    out["domain_resolver"] = "dns-local";
    out["packet_encoding"] = "xudp";
    const auto* flow = field(in.raw, "flow");
    if (isNonEmpty(flow))
        out["flow"] = *flow;
    const auto* security = firstField(in.raw, {"security", "tls", "security_type"});
    const bool reality = isText(security, "reality");
    if (reality || isText(security, "tls") || isSet(field(in.raw, "tls")))
        out["tls"] = vlessTls(in, reality);
    addTransport(out, in.raw);
    return out;
}

ordered_json vmessOutbound(const std::string& tag, const ordered_json& node, const NodeInputs& in) {
    ordered_json out = outboundHead("vmess", tag, in);
    out["uuid"] = in.userId;
    const auto* alterId = field(node, "alterId");
    out["alter_id"] = valueOr(alterId ? alterId : field(in.raw, "aid"), 0);
    out["security"] = valueOr(field(in.raw, "scy"), "auto");
    out["domain_resolver"] = "dns-local";
    if (isText(field(in.raw, "tls"), "tls") || isText(field(in.raw, "security"), "tls")) {
        out["tls"] = ordered_json::object({
            {"enabled", true},
            {"server_name", valueOr(firstField(in.raw, {"sni", "host"}), in.server)},
        });
    }
    addTransport(out, in.raw);
    return out;
}

ordered_json trojanOutbound(const std::string& tag, const NodeInputs& in) {
    ordered_json out = outboundHead("trojan", tag, in);
    out["password"] = valueOr(field(in.raw, "password"), in.userId);
    out["domain_resolver"] = "dns-local";
    out["tls"] = ordered_json::object({
        {"enabled", true},
        {"server_name", serverName(in)},
        {"insecure", isSet(in.raw, {"allowInsecure"})},
    });
    addTransport(out, in.raw);
    return out;
}

// The core's anytls outbound has no transport option and rejects the whole document when
// one is given, so a "type" carried by the link is not turned into one.
ordered_json anyTlsOutbound(const std::string& tag, const NodeInputs& in) {
    ordered_json out = outboundHead("anytls", tag, in);
    out["password"] = valueOr(field(in.raw, "password"), "");
    out["domain_resolver"] = "dns-local";
    out["tls"] = anyTlsTls(in);
    return out;
}

ordered_json hysteria2Outbound(const std::string& tag, const NodeInputs& in) {
    ordered_json out = outboundHead("hysteria2", tag, in);
    out["password"] = valueOr(firstField(in.raw, {"password", "auth"}), in.userId);
    out["domain_resolver"] = "dns-local";
    const auto* obfs = field(in.raw, "obfs");
    if (isNonEmpty(obfs)) {
        out["obfs"] = ordered_json::object({
            {"type", *obfs},
            {"password", valueOr(firstField(in.raw, {"obfs_password", "obfs-password"}), "")},
        });
    }
    out["tls"] = ordered_json::object({
        {"enabled", true},
        {"server_name", serverName(in)},
        {"insecure", isSet(in.raw, {"insecure", "skip-cert-verify"})},
    });
    return out;
}

ordered_json shadowsocksOutbound(const std::string& tag, const NodeInputs& in) {
    ordered_json out = outboundHead("shadowsocks", tag, in);
    out["method"] = valueOr(firstField(in.raw, {"method", "cipher"}), "aes-256-gcm");
    out["password"] = valueOr(field(in.raw, "password"), "");
    out["domain_resolver"] = "dns-local";
    for (const char* key : {"plugin", "plugin_opts"}) {
        if (const auto* value = field(in.raw, key))
            out[key] = *value;
    }
    return out;
}

ordered_json wireguardOutbound(const std::string& tag, const NodeInputs& in) {
    const ordered_json& raw = in.raw;
    ordered_json out = outboundHead("wireguard", tag, in);
    out["local_address"] = valueOr(firstField(raw, {"local-address", "address"}),
                                   ordered_json::array({"10.0.0.2/32"}));
    out["private_key"] = valueOr(firstField(raw, {"private-key", "privateKey"}), "");
    out["peer_public_key"] =
        valueOr(firstField(raw, {"public-key", "publicKey", "peer-public-key"}), "");
    out["pre_shared_key"] = valueOr(firstField(raw, {"pre-shared-key", "presharedKey"}), "");
    if (const auto* reserved = field(raw, "reserved"))
        out["reserved"] = *reserved;
    out["mtu"] = valueOr(field(raw, "mtu"), 1280);
    return out;
}

ordered_json fallbackOutbound(const std::string& tag, const NodeInputs& in) {
    ordered_json out = outboundHead("vless", tag, in);
    out["uuid"] = in.userId;
    out["domain_resolver"] = "dns-local";
    return out;
}

// --- Tags and region groups --------------------------------------------------------------

struct Region {
    std::string_view tag;
    std::vector<std::string_view> keywords;
};

const std::array<Region, 5>& regions() {
    static const std::array<Region, 5> all{{
        {"香港优选", {"港", "HK", "Hong"}},
        {"台湾优选", {"台", "TW", "Tai"}},
        {"日本优选",
         {"日本", "川日", "东京", "大阪", "泉日", "埼玉", "沪日", "深日", "JP", "Japan"}},
        {"美国优选",
         {"美", "波特兰", "达拉斯", "俄勒冈", "凤凰城", "费利蒙", "硅谷", "拉斯维加斯", "洛杉矶",
          "圣何塞", "圣克拉拉", "西雅图", "芝加哥", "US", "United States"}},
        {"新加坡优选", {"新加坡", "坡", "獅城", "狮城", "SG", "Singapore"}},
    }};
    return all;
}

char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Case-insensitive for ASCII letters only, as the region keywords are ASCII or CJK. Works
// on UTF-8 directly: a multi-byte sequence never contains an ASCII byte, so a match always
// starts and ends on character boundaries.
bool containsIgnoringCase(std::string_view text, std::string_view keyword) {
    if (keyword.size() > text.size())
        return false;
    for (std::size_t i = 0; i + keyword.size() <= text.size(); ++i) {
        std::size_t j = 0;
        while (j < keyword.size() && asciiLower(text[i + j]) == asciiLower(keyword[j]))
            ++j;
        if (j == keyword.size())
            return true;
    }
    return false;
}

bool matchesRegion(std::string_view tag, const Region& region) {
    for (std::string_view keyword : region.keywords) {
        if (containsIgnoringCase(tag, keyword))
            return true;
    }
    return false;
}

// The core refuses a document in which two outbounds share a tag, so a node whose tag is
// already taken (by an earlier node or by one of the fixed outbounds) gets " (2)", " (3)", …
// Lists without clashes keep exactly the tags `nodeTag` gives.
class TagRegistry {
public:
    explicit TagRegistry(bool withRegionGroups) {
        for (std::string_view fixed :
             {SingboxConfigBuilder::selectorTag, SingboxConfigBuilder::autoGroupTag,
              std::string_view("direct"), std::string_view("block")})
            m_taken.emplace(fixed);
        if (withRegionGroups) {
            for (const Region& region : regions())
                m_taken.emplace(region.tag);
        }
    }

    std::string claim(const std::string& tag) {
        std::string candidate = tag;
        for (int n = 2; !m_taken.insert(candidate).second; ++n)
            candidate = tag + " (" + std::to_string(n) + ")";
        return candidate;
    }

private:
    std::unordered_set<std::string> m_taken;
};

struct RegionGroup {
    std::string_view tag;
    ordered_json members;
};

std::vector<RegionGroup> regionGroupsFor(const std::vector<std::string>& tags) {
    std::vector<RegionGroup> groups;
    for (const Region& region : regions()) {
        ordered_json members = ordered_json::array();
        for (const std::string& tag : tags) {
            if (matchesRegion(tag, region))
                members.push_back(tag);
        }
        if (!members.empty())
            groups.push_back({region.tag, std::move(members)});
    }
    return groups;
}

// --- Sections of the document ------------------------------------------------------------

QString nativePath(const QString& baseDir, std::string_view fileName) {
    const QString name = QString::fromUtf8(fileName.data(), qsizetype(fileName.size()));
    return QDir::toNativeSeparators(baseDir + QLatin1Char('/') + name);
}

ordered_json experimentalSection(int controlApiPort, const QString& baseDir,
                                 const std::string& secret) {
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
    servers.push_back(
        ordered_json::object({{"type", "https"}, {"tag", "dns-local"}, {"server", "1.12.12.12"}}));
    ordered_json rules = ordered_json::array();
    rules.push_back(ordered_json::object({{"rule_set", "geosite-cn"}, {"server", "dns-local"}}));
    if (enableTun) {
        servers.push_back(ordered_json::object(
            {{"type", "fakeip"}, {"tag", "dns-fakeip"}, {"inet4_range", "198.18.0.0/15"}}));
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

ordered_json routeSection(bool enableTun, const QString& baseDir) {
    ordered_json rules = ordered_json::array();
    if (enableTun) {
        rules.push_back(ordered_json::object({{"action", "sniff"}}));
        rules.push_back(ordered_json::object({{"protocol", "dns"}, {"action", "hijack-dns"}}));
        rules.push_back(ordered_json::object({
            {"ip_cidr", ordered_json::array({"198.18.0.0/15"})},
            {"outbound", SingboxConfigBuilder::selectorTag},
        }));
    }
    rules.push_back(ordered_json::object({{"ip_is_private", true}, {"outbound", "direct"}}));
    rules.push_back(ordered_json::object(
        {{"clash_mode", "global"}, {"outbound", SingboxConfigBuilder::selectorTag}}));
    rules.push_back(ordered_json::object({{"rule_set", "geosite-cn"}, {"outbound", "direct"}}));
    rules.push_back(ordered_json::object({{"rule_set", "geoip-cn"}, {"outbound", "direct"}}));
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
    const ordered_json document =
        _buildSingboxConfigForNodes(nodes, allowLan, controlApiPort, enableTun, mixedPort, baseDir,
                                    showRegionGroups, controlApiSecret);
    // Node names come from outside; a stray invalid UTF-8 byte must not abort the start.
    return document.dump(2, ' ', false, ordered_json::error_handler_t::replace);
}

std::string SingboxConfigBuilder::nodeTag(const ordered_json& node, std::size_t index) {
    if (const auto* name = field(node, "name")) {
        std::string tag = trimmed(textOf(*name));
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
    TagRegistry registry(showRegionGroups);
    std::vector<std::string> tags;
    tags.reserve(nodes.size());
    ordered_json nodeOutbounds = ordered_json::array();
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        tags.push_back(registry.claim(nodeTag(nodes[i], i)));
        nodeOutbounds.push_back(_buildOutboundFromNode(nodes[i], tags.back()));
    }
    const std::vector<RegionGroup> groups =
        showRegionGroups ? regionGroupsFor(tags) : std::vector<RegionGroup>{};

    ordered_json selectorMembers = ordered_json::array({autoGroupTag});
    for (const RegionGroup& group : groups)
        selectorMembers.push_back(group.tag);
    for (const std::string& tag : tags)
        selectorMembers.push_back(tag);

    ordered_json outbounds = ordered_json::array();
    outbounds.push_back(ordered_json::object({
        {"type", "selector"},
        {"tag", selectorTag},
        {"outbounds", std::move(selectorMembers)},
        {"interrupt_exist_connections", true},
    }));
    outbounds.push_back(urlTestGroup(autoGroupTag, ordered_json(tags), true));
    for (const RegionGroup& group : groups)
        outbounds.push_back(urlTestGroup(group.tag, group.members, false));
    for (auto& outbound : nodeOutbounds)
        outbounds.push_back(std::move(outbound));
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
    const NodeInputs in = inputsOf(node);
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
    const std::string network = textOr(firstField(raw, {"net", "network", "type"}), "tcp");
    if (network == "ws") {
        ordered_json transport = ordered_json::object({
            {"type", "ws"},
            {"path", valueOr(field(raw, "path"), "/")},
        });
        if (const auto* host = field(raw, "host"))
            transport["headers"] = ordered_json::object({{"Host", *host}});
        return transport;
    }
    if (network == "grpc") {
        return ordered_json::object({
            {"type", "grpc"},
            {"service_name", valueOr(firstField(raw, {"serviceName", "path"}), "")},
        });
    }
    if (network == "h2" || network == "http") {
        ordered_json transport = ordered_json::object({{"type", "http"}});
        if (const auto* host = field(raw, "host"))
            transport["host"] = host->is_array() ? *host : ordered_json::array({*host});
        transport["path"] = valueOr(field(raw, "path"), "/");
        return transport;
    }
    return std::nullopt;
}

ordered_json SingboxConfigBuilder::_ruleSetEntry(std::string_view tag, std::string_view fileName,
                                                 const QString& baseDir) {
    return ordered_json::object({
        {"tag", tag},
        {"type", "local"},
        {"format", "binary"},
        {"path", nativePath(baseDir, fileName).toStdString()},
    });
}

} // namespace ovelin
