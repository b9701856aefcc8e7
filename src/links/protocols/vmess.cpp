#include "links/protocols/vmess.h"

#include "links/flat_json.h"
#include "links/protocols/protocol_utils.h"
#include "links/protocols/xboard_helpers.h"
#include "links/share_link.h"

namespace ovelin {

using namespace links;

namespace {

constexpr std::string_view kScheme = "vmess://";

// The value of the last member named `key`, moved out; null when absent.
Json takeField(JsonMembers& object, std::string_view key) {
    const JsonMembers::Value* v = object.find(key);
    return v ? object.take(*v) : Json();
}

Json portOf(const JsonMembers& object) {
    for (const char* key : {"port", "server_port", "add_port"}) {
        const JsonMembers::Value* v = object.find(key);
        if (!v || v->isNull())
            continue;
        if (v->isInteger())
            return object.json(*v);
        return parseDecimal(object.text(*v)).value_or(443);
    }
    return 443;
}

// The object a vmess link carries: keys keep the place of their first setting.
class VmessObject {
public:
    VmessObject() { m_fields.reserve(20); }

    void set(std::string_view key, Json value) {
        for (auto& [k, v] : m_fields) {
            if (k == key) {
                v = std::move(value);
                return;
            }
        }
        m_fields.emplace_back(key, std::move(value));
    }

    // "vmess://" + Base64 of the object's compact JSON text.
    std::string link() const {
        std::string text;
        text.reserve(512);
        text += '{';
        for (const auto& [key, value] : m_fields) {
            if (text.size() > 1)
                text += ',';
            text += '"';
            text += key; // plain ASCII names
            text += "\":";
            appendJsonValue(text, value);
        }
        text += '}';
        return std::string(kScheme) + base64Encode(text);
    }

private:
    std::vector<std::pair<std::string_view, Json>> m_fields;
};

// True when "tls" is a non-zero number, true, or the text "1".
bool tlsOn(const Json* tls) {
    if (!tls)
        return false;
    if (tls->is_number())
        return tls->get<double>() != 0.0;
    if (tls->is_boolean())
        return tls->get<bool>();
    return tls->is_string() && *tls == "1";
}

const Json& emptyObject() {
    static const Json kEmpty = Json::object();
    return kEmpty;
}

// The value of `key`, or `fallback` when absent or null.
Json valueOr(const Json& object, std::string_view key, Json fallback) {
    const Json* v = field(object, key);
    return v ? *v : std::move(fallback);
}

void applyV2BoardTransport(VmessObject& config, const std::string& net, const Json& s) {
    if (net == "tcp") {
        const Json* header = objectField(s, "header");
        const Json* type = header ? field(*header, "type") : nullptr;
        if (!type || *type != "http")
            return;
        config.set("type", "http");
        const Json* request = objectField(*header, "request");
        if (!request)
            return;
        if (const Json* headers = objectField(*request, "headers")) {
            const Json* host = field(*headers, "Host");
            if (host && host->is_array() && !host->empty())
                config.set("host", host->front());
        }
        const Json* path = field(*request, "path");
        if (path && path->is_array() && !path->empty())
            config.set("path", path->front());
    } else if (net == "ws") {
        config.set("path", valueOr(s, "path", ""));
        if (const Json* headers = objectField(s, "headers"))
            config.set("host", valueOr(*headers, "Host", ""));
        if (const Json* security = field(s, "security"))
            config.set("scy", *security);
    } else if (net == "grpc") {
        config.set("path", valueOr(s, "serviceName", ""));
    } else if (net == "kcp") {
        if (const Json* seed = field(s, "seed"))
            config.set("path", *seed);
        if (const Json* header = objectField(s, "header"))
            config.set("type", valueOr(*header, "type", "none"));
    } else if (net == "httpupgrade" || net == "xhttp") {
        config.set("path", valueOr(s, "path", ""));
        config.set("host", valueOr(s, "host", ""));
        if (net == "xhttp") {
            config.set("mode", valueOr(s, "mode", "auto"));
            if (const Json* extra = field(s, "extra"))
                config.set("extra", jsonText(*extra));
        }
    }
}

void applyXboardTransport(VmessObject& config, const std::string& net, const Json& ns,
                          const Json& node) {
    auto setIfPresent = [&](const char* key, std::string_view from) {
        if (const Json* v = field(ns, from))
            config.set(key, *v);
    };
    auto hostOrNodeHost = [&]() -> Json {
        if (const Json* h = field(ns, "host"))
            return *h;
        if (const Json* h = field(node, "host"))
            return *h;
        return "";
    };
    if (net == "tcp") {
        const Json* header = objectField(ns, "header");
        if (!header)
            return;
        const Json type = valueOr(*header, "type", "none");
        if (type == "none")
            return;
        config.set("type", type);
        if (const Json* request = objectField(*header, "request")) {
            const Json* path = field(*request, "path");
            config.set("path",
                       path && path->is_array() && !path->empty() ? path->front() : Json("/"));
            const Json* headers = objectField(*request, "headers");
            const Json* host = headers ? field(*headers, "Host") : nullptr;
            if (host && host->is_array() && !host->empty())
                config.set("host", host->front());
        }
    } else if (net == "ws") {
        config.set("type", "ws");
        setIfPresent("path", "path");
        if (const Json* headers = objectField(ns, "headers")) {
            if (const Json* host = field(*headers, "Host"))
                config.set("host", *host);
        }
    } else if (net == "grpc") {
        config.set("type", "grpc");
        setIfPresent("path", "serviceName");
    } else if (net == "h2") {
        config.set("net", "h2");
        config.set("type", "h2");
        setIfPresent("path", "path");
        if (const Json* host = field(ns, "host"))
            config.set("host", XboardHelpers::joinedHost(*host));
    } else if (net == "httpupgrade" || net == "xhttp") {
        config.set("net", net);
        config.set("type", net);
        setIfPresent("path", "path");
        config.set("host", hostOrNodeHost());
        if (net == "xhttp") {
            config.set("mode", valueOr(ns, "mode", "auto"));
            const Json* extra = field(ns, "extra");
            if (extra && extra->is_object() && !extra->empty())
                config.set("extra", jsonText(*extra));
        }
    }
}

} // namespace

std::optional<NodeRecord> Vmess::parseUri(std::string_view link) {
    if (link.size() < kScheme.size())
        return std::nullopt;
    // The decoded object is only read while the record is made: one buffer serves every
    // link of a subscription.
    thread_local std::string decoded;
    if (!ProtoUtils::decodeBase64FlexInto(decoded, link.substr(kScheme.size())) || decoded.empty())
        return std::nullopt;
    JsonMembers object;
    if (!object.parse(decoded))
        return std::nullopt;

    auto textOr = [&](std::string_view key, std::string_view fallbackKey) {
        const JsonMembers::Value* v = object.find(key);
        if ((!v || v->isNull()) && !fallbackKey.empty())
            v = object.find(fallbackKey);
        return v && !v->isNull() ? object.text(*v) : std::string();
    };
    Json port = portOf(object);
    std::string name = textOr("ps", {});
    std::string address = textOr("add", "host");
    std::string uuid = textOr("id", {});
    const std::int64_t aid = parseDecimal(textOr("aid", {})).value_or(0);
    auto orDefault = [&](std::string_view key, const char* fallback) {
        Json v = takeField(object, key);
        return v.is_null() ? Json(fallback) : std::move(v);
    };

    Json raw = RecordBuilder(10)
                   .add("aid", aid)
                   .add("scy", orDefault("scy", "auto"))
                   .add("net", orDefault("net", "tcp"))
                   .add("type", takeField(object, "type"))
                   .add("host", takeField(object, "host"))
                   .add("path", takeField(object, "path"))
                   .add("tls", takeField(object, "tls"))
                   .add("sni", takeField(object, "sni"))
                   .add("alpn", takeField(object, "alpn"))
                   .add("fp", takeField(object, "fp"))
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
    config.set("v", "2");
    config.set("ps", valueOr(node, "name", ""));
    config.set("add", textOf(node, "host"));
    config.set("port", textOf(node, "port"));
    config.set("id", std::string(userUuid));
    config.set("aid", "0");
    config.set("scy", "auto");
    config.set("net", net);
    config.set("type", "none");
    config.set("host", "");
    config.set("path", "");
    config.set("tls", tls ? "tls" : "");
    config.set("fp", "chrome");
    if (tls) {
        const Json* s = ProtoUtils::nestedMap(node, {"tlsSettings", "tls_settings"});
        const Json& settings = s ? *s : emptyObject();
        const Json* insecure = field(settings, "allow_insecure");
        if (!insecure)
            insecure = field(settings, "allowInsecure");
        config.set("allowInsecure", insecure ? parseDecimal(textOf(*insecure)).value_or(0) : 0);
        const Json* sni = field(settings, "server_name");
        if (!sni)
            sni = field(settings, "serverName");
        config.set("sni", sni ? *sni : Json(""));
    }
    const Json* s = ProtoUtils::nestedMap(node, {"networkSettings", "network_settings"});
    applyV2BoardTransport(config, net, s ? *s : emptyObject());
    return config.link();
}

std::string Vmess::_buildUriXboard(std::string_view userUuid, const Json& node) {
    const Json& s = XboardHelpers::settings(node);
    const Json* network = field(s, "network");
    const std::string net = network ? textOf(*network) : std::string("tcp");
    VmessObject config;
    config.set("v", "2");
    config.set("ps", textOf(node, "name"));
    config.set("add", textOf(node, "host"));
    config.set("port", textOf(node, "port"));
    config.set("id", XboardHelpers::password(node, userUuid));
    config.set("aid", "0");
    config.set("net", net);
    config.set("type", "none");
    config.set("host", "");
    config.set("path", "");
    config.set("tls", tlsOn(field(s, "tls")) ? "tls" : "");
    if (const Json* tlsSettings = objectField(s, "tls_settings")) {
        if (const Json* sni = field(*tlsSettings, "server_name"))
            config.set("sni", *sni);
    }
    if (auto fp = XboardHelpers::fingerprint(field(s, "utls")))
        config.set("fp", std::move(*fp));
    const Json* ns = objectField(s, "network_settings");
    applyXboardTransport(config, net, ns ? *ns : emptyObject(), node);
    return config.link();
}

} // namespace ovelin
