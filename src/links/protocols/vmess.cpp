#include "links/protocols/vmess.h"

#include "links/protocols/protocol_utils.h"
#include "links/protocols/xboard_helpers.h"
#include "links/share_link.h"
#include "shell/bounded_json.h"

#include <cstdint>

namespace ovelin {

using namespace links;

namespace {

constexpr std::string_view kScheme = "vmess://";

// The first key that has a value decides, even when it cannot be read:
// {"port":"abc","server_port":8443} gives 443, not 8443. With none of the keys the result is 443
// too.
Json portOf(const Json& object) {
    for (const char* key : {"port", "server_port", "add_port"}) {
        const Json* v = field(object, key);
        if (!v)
            continue;
        // Integers pass through without a range check, so 0 or 70000 leaves here unchanged and is
        // refused by isPort.
        if (v->is_number_integer() || v->is_number_unsigned())
            return *v;
        return parseDecimal(textOf(*v)).value_or(443);
    }
    return 443;
}

// Each number is compared in its own integer type, so a large unsigned value is not converted
// before the test. 1 and 65535 pass; 0, 65536, fractions and non-numbers do not.
bool isPort(const Json& port) {
    if (port.is_number_unsigned())
        return port.get<std::uint64_t>() >= 1 && port.get<std::uint64_t>() <= 65535;
    return port.is_number_integer() && port.get<std::int64_t>() >= 1 &&
           port.get<std::int64_t>() <= 65535;
}

// The object a vmess link carries: keys keep the place of their first setting.
class VmessObject {
public:
    // A text, written as a JSON string.
    void setText(std::string_view key, std::string_view text) { set(key, std::string(text)); }
    // Takes the text by value, so a freshly built one is moved into the object instead of copied.
    void setOwned(std::string_view key, std::string text) { set(key, std::move(text)); }
    // A value of the node, written as it is.
    void setValue(std::string_view key, const Json& value) { set(key, value); }
    // The value of the node, or the text `fallback` when it is absent.
    void setValueOr(std::string_view key, const Json* value, std::string_view fallback) {
        // A present value keeps its JSON type, so a number in the node stays a number in the link;
        // only the fallback is certain to be a string.
        if (value)
            setValue(key, *value);
        else
            setText(key, fallback);
    }
    // The plain text form of the value (textOf), "" when it is absent.
    void setTextOf(std::string_view key, const Json* value) {
        // Unlike setValue this changes the type: a port held as the number 443 is written as the
        // string "443".
        setOwned(key, value ? textOf(*value) : std::string());
    }
    void setNumber(std::string_view key, std::int64_t number) { set(key, number); }

    // "vmess://" + Base64 of the object's compact JSON text.
    std::string link() const {
        std::string link(kScheme);
        appendBase64(link, jsonText(m_object));
        return link;
    }

private:
    // Every setter ends here, so a later call replaces the earlier value. The builders rely on
    // this: "type" starts as "none", and a transport step may turn it into "http" without adding a
    // second key.
    void set(std::string_view key, Json value) {
        // The container's own lookup: a key set again keeps its first place.
        m_object[std::string(key)] = std::move(value);
    }

    Json m_object = Json::object();
};

// True when "tls" is a non-zero number, true, or the text "1".
bool tlsOn(const Json* tls) {
    if (!tls)
        return false;
    // Read as a double so that one test covers integers and fractions: 1, 2 and 0.5 are on, 0 is
    // off.
    if (tls->is_number())
        return tls->get<double>() != 0.0;
    if (tls->is_boolean())
        return tls->get<bool>();
    // Among texts only "1" counts as on; "2" and "true" do not.
    return tls->is_string() && *tls == "1";
}

// Stands in for missing settings, so that lookups find nothing instead of needing null checks. The
// object is static, which keeps the returned reference valid.
const Json& emptyObject() {
    static const Json kEmpty = Json::object();
    return kEmpty;
}

// Expects "type", "host" and "path" to hold their defaults already. A network without a branch
// here, such as h2, leaves them as they are.
void applyV2BoardTransport(VmessObject& config, const std::string& net, const Json& s) {
    if (net == "tcp") {
        const Json* header = objectField(s, "header");
        const Json* type = header ? field(*header, "type") : nullptr;
        // Plain tcp needs no more than the defaults; only an "http" header changes them.
        if (!type || *type != "http")
            return;
        config.setText("type", "http");
        const Json* request = objectField(*header, "request");
        if (!request)
            return;
        if (const Json* headers = objectField(*request, "headers")) {
            const Json* host = field(*headers, "Host");
            // Only a non-empty list is read, and only its first element: ["a","b"] gives "a". The
            // emptiness test is needed because front() on an empty list is undefined. The request
            // path below follows the same rule.
            if (host && host->is_array() && !host->empty())
                config.setValue("host", host->front());
        }
        const Json* path = field(*request, "path");
        if (path && path->is_array() && !path->empty())
            config.setValue("path", path->front());
    } else if (net == "ws") {
        config.setValueOr("path", field(s, "path"), "");
        if (const Json* headers = objectField(s, "headers"))
            config.setValueOr("host", field(*headers, "Host"), "");
        // Replaces the "auto" that the builder set for "scy".
        if (const Json* security = field(s, "security"))
            config.setValue("scy", *security);
    } else if (net == "grpc") {
        // The service name travels in "path", as the kcp seed does below; the object gets no key
        // of its own for either.
        config.setValueOr("path", field(s, "serviceName"), "");
    } else if (net == "kcp") {
        if (const Json* seed = field(s, "seed"))
            config.setValue("path", *seed);
        if (const Json* header = objectField(s, "header"))
            config.setValueOr("type", field(*header, "type"), "none");
    } else if (net == "httpupgrade" || net == "xhttp") {
        config.setValueOr("path", field(s, "path"), "");
        config.setValueOr("host", field(s, "host"), "");
        if (net == "xhttp") {
            config.setValueOr("mode", field(s, "mode"), "auto");
            // Written as a string that holds JSON text, not as a nested object. A value of any
            // type is accepted here, while the XBoard form wants a non-empty object.
            if (const Json* extra = field(s, "extra"))
                config.setOwned("extra", jsonText(*extra));
        }
    }
}

// Here "type" repeats the transport name for ws, grpc, h2, httpupgrade and xhttp, and holds the
// header type only for tcp. Networks without a branch, such as kcp, keep the builder's defaults.
void applyXboardTransport(VmessObject& config, const std::string& net, const Json& ns,
                          const Json& node) {
    // When the setting is absent the key keeps the builder's empty text.
    auto setIfPresent = [&](const char* key, std::string_view from) {
        if (const Json* v = field(ns, from))
            config.setValue(key, *v);
    };
    if (net == "tcp") {
        const Json* header = objectField(ns, "header");
        if (!header)
            return;
        const Json* type = field(*header, "type");
        // Any header type but "none" is passed on as given, where the V2Board form accepts "http"
        // alone.
        if (!type || *type == "none")
            return;
        config.setValue("type", *type);
        if (const Json* request = objectField(*header, "request")) {
            const Json* path = field(*request, "path");
            // "/" is used only when there is a request object without a usable path list; with no
            // request object the path stays empty.
            if (path && path->is_array() && !path->empty())
                config.setValue("path", path->front());
            else
                config.setText("path", "/");
            const Json* headers = objectField(*request, "headers");
            const Json* host = headers ? field(*headers, "Host") : nullptr;
            if (host && host->is_array() && !host->empty())
                config.setValue("host", host->front());
        }
    } else if (net == "ws") {
        config.setText("type", "ws");
        setIfPresent("path", "path");
        if (const Json* headers = objectField(ns, "headers")) {
            if (const Json* host = field(*headers, "Host"))
                config.setValue("host", *host);
        }
    } else if (net == "grpc") {
        config.setText("type", "grpc");
        setIfPresent("path", "serviceName");
    } else if (net == "h2") {
        config.setText("net", "h2");
        config.setText("type", "h2");
        setIfPresent("path", "path");
        // The host may be a text or a list; ["a","b"] is written as "a,b".
        if (const Json* host = field(ns, "host"))
            config.setOwned("host", XboardHelpers::joinedHost(*host));
    } else if (net == "httpupgrade" || net == "xhttp") {
        config.setText("net", net);
        config.setText("type", net);
        setIfPresent("path", "path");
        // The transport's own host, else the node's.
        const Json* host = field(ns, "host");
        config.setValueOr("host", host ? host : field(node, "host"), "");
        if (net == "xhttp") {
            config.setValueOr("mode", field(ns, "mode"), "auto");
            const Json* extra = field(ns, "extra");
            // An empty object, or a value that is not an object, adds no "extra" key.
            if (extra && extra->is_object() && !extra->empty())
                config.setOwned("extra", jsonText(*extra));
        }
    }
}

} // namespace

std::optional<NodeRecord> Vmess::parseUri(std::string_view link) {
    // The link is expected to start with the scheme; this tests the length only, which keeps
    // substr below from throwing on a shorter text.
    if (link.size() < kScheme.size())
        return std::nullopt;
    const auto decoded = ProtoUtils::decodeBase64Flex(link.substr(kScheme.size()));
    if (!decoded || decoded->empty())
        return std::nullopt;
    // Depth-bounded: a record keeps these values, and they are later written out
    // recursively. A key given twice has its last value.
    auto parsed = decodeJson(*decoded);
    if (!parsed || !parsed->is_object())
        return std::nullopt;
    Json& object = *parsed;

    // The second key is tried only when the first gives no value; an empty fallbackKey means there
    // is none. The result is a copy, so the object stays whole for the moves below.
    auto textOr = [&](std::string_view key, std::string_view fallbackKey) {
        const Json* v = field(object, key);
        if (!v && !fallbackKey.empty())
            v = field(object, fallbackKey);
        return v ? textOf(*v) : std::string();
    };
    Json port = portOf(object);
    // A port outside 1-65535 would make the core refuse the whole configuration: such a
    // link is broken as one whose port does not parse. (A port that cannot be read as a
    // number at all still falls back to 443.)
    if (!isPort(port))
        return std::nullopt;
    std::string name = textOr("ps", {});
    // Has to be read before take("host") moves that value out; otherwise a link that has "host"
    // but no "add" would lose its address.
    std::string address = textOr("add", "host");
    std::string uuid = textOr("id", {});
    // A missing or unreadable "aid" counts as 0.
    const std::int64_t aid = parseDecimal(textOr("aid", {})).value_or(0);
    // Each value is moved out once.
    auto take = [&](std::string_view key) {
        // An absent key gives null, so rawConfig holds each of its ten keys whatever the link
        // contains.
        auto it = object.find(key);
        return it != object.end() ? std::move(*it) : Json();
    };
    auto orDefault = [&](std::string_view key, const char* fallback) {
        Json v = take(key);
        // The default replaces an absent key and an explicit null alike, but not an empty text:
        // "net":null becomes "tcp", while "net":"" stays empty.
        return v.is_null() ? Json(fallback) : std::move(v);
    };

    Json raw = RecordBuilder(10)
                   .add("aid", aid)
                   .add("scy", orDefault("scy", "auto"))
                   .add("net", orDefault("net", "tcp"))
                   .add("type", take("type"))
                   .add("host", take("host"))
                   .add("path", take("path"))
                   .add("tls", take("tls"))
                   .add("sni", take("sni"))
                   .add("alpn", take("alpn"))
                   .add("fp", take("fp"))
                   .take();
    return RecordBuilder(6)
        .add("protocol", "vmess")
        .add("name", std::move(name))
        .add("address", std::move(address))
        .add("port", std::move(port))
        .add("uuid", std::move(uuid))
        .add("rawConfig", std::move(raw))
        .take();
}

std::string Vmess::buildUri(std::string_view userUuid, const Json& node) {
    return buildUri(userUuid, node, ProtoUtils::panelForm());
}

std::string Vmess::buildUri(std::string_view userUuid, const Json& node, PanelForm form) {
    return form == PanelForm::XBoard ? _buildUriXboard(userUuid, node)
                                     : _buildUriV2Board(userUuid, node);
}

std::string Vmess::_buildUriV2Board(std::string_view userUuid, const Json& node) {
    const bool tls = tlsOn(field(node, "tls"));
    const Json* network = field(node, "network");
    const std::string net = network ? textOf(*network) : std::string("tcp");
    VmessObject config;
    config.setText("v", "2");
    config.setValueOr("ps", field(node, "name"), "");
    config.setTextOf("add", field(node, "host"));
    config.setTextOf("port", field(node, "port"));
    config.setText("id", userUuid);
    config.setText("aid", "0");
    config.setText("scy", "auto");
    config.setText("net", net);
    // These defaults give the keys their place and a value for networks that set nothing;
    // applyV2BoardTransport at the end replaces them where needed.
    config.setText("type", "none");
    config.setText("host", "");
    config.setText("path", "");
    config.setText("tls", tls ? "tls" : "");
    config.setText("fp", "chrome");
    // Without TLS the object has neither "allowInsecure" nor "sni".
    if (tls) {
        const Json* s = ProtoUtils::nestedMap(node, {"tlsSettings", "tls_settings"});
        const Json& settings = s ? *s : emptyObject();
        // The underscore spelling wins, and the other is read only when the first is absent; the
        // server name below is looked up in the same way.
        const Json* insecure = field(settings, "allow_insecure");
        if (!insecure)
            insecure = field(settings, "allowInsecure");
        // Written as a JSON number whatever the node holds: the text "1" becomes 1, and an absent
        // or unreadable value becomes 0.
        config.setNumber("allowInsecure",
                         insecure ? parseDecimal(textOf(*insecure)).value_or(0) : 0);
        const Json* sni = field(settings, "server_name");
        if (!sni)
            sni = field(settings, "serverName");
        config.setValueOr("sni", sni, "");
    }
    // Must stay behind the defaults above, since it sets "type", "host", "path" and "scy" again.
    const Json* s = ProtoUtils::nestedMap(node, {"networkSettings", "network_settings"});
    applyV2BoardTransport(config, net, s ? *s : emptyObject());
    return config.link();
}

std::string Vmess::_buildUriXboard(std::string_view userUuid, const Json& node) {
    const Json& s = XboardHelpers::settings(node);
    const Json* network = field(s, "network");
    const std::string net = network ? textOf(*network) : std::string("tcp");
    VmessObject config;
    config.setText("v", "2");
    config.setTextOf("ps", field(node, "name"));
    config.setTextOf("add", field(node, "host"));
    config.setTextOf("port", field(node, "port"));
    // The node's own password, else the user's uuid.
    if (const Json* password = field(node, "password"))
        config.setTextOf("id", password);
    else
        config.setText("id", userUuid);
    config.setText("aid", "0");
    // This form writes no "scy" key; parseUri fills in "auto" for such a link.
    config.setText("net", net);
    config.setText("type", "none");
    config.setText("host", "");
    config.setText("path", "");
    config.setText("tls", tlsOn(field(s, "tls")) ? "tls" : "");
    // The server name is written whenever the settings hold one, whatever the state of "tls"; the
    // V2Board form ties it to TLS being on.
    if (const Json* tlsSettings = objectField(s, "tls_settings")) {
        if (const Json* sni = field(*tlsSettings, "server_name"))
            config.setValue("sni", *sni);
    }
    // Without a usable fingerprint the key is left out, while the V2Board form writes "chrome" for
    // every node.
    if (auto fp = XboardHelpers::fingerprint(field(s, "utls")))
        config.setOwned("fp", std::move(*fp));
    const Json* ns = objectField(s, "network_settings");
    // The node is passed as well because httpupgrade and xhttp fall back to its host.
    applyXboardTransport(config, net, ns ? *ns : emptyObject(), node);
    return config.link();
}

} // namespace ovelin
