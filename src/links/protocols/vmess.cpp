#include "links/protocols/vmess.h"

#include "links/flat_json.h"
#include "links/inline_list.h"
#include "links/protocols/protocol_utils.h"
#include "links/protocols/xboard_helpers.h"
#include "links/share_link.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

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

// The object a vmess link carries: keys keep the place of their first setting. Values are
// held as views where they can be: texts and JSON values of the node being written and
// literals, all of which outlive the object.
class VmessObject {
public:
    // A text, written as a JSON string.
    void setText(std::string_view key, std::string_view text) {
        Field& f = slot(key);
        f.kind = Kind::Text;
        f.text = text;
    }
    // The same for a text made here.
    void setOwned(std::string_view key, std::string text) {
        Field& f = slot(key);
        f.kind = Kind::Owned;
        f.owned = std::move(text);
    }
    // A value of the node, written as it is.
    void setValue(std::string_view key, const Json& value) {
        Field& f = slot(key);
        f.kind = Kind::Value;
        f.value = &value;
    }
    // The value of the node, or the text `fallback` when it is absent.
    void setValueOr(std::string_view key, const Json* value, std::string_view fallback) {
        if (value)
            setValue(key, *value);
        else
            setText(key, fallback);
    }
    // The plain text form of the value (textOf), "" when it is absent.
    void setTextOf(std::string_view key, const Json* value) {
        if (!value)
            setText(key, {});
        else if (value->is_string())
            setText(key, value->get_ref<const std::string&>());
        else
            setOwned(key, textOf(*value));
    }
    void setNumber(std::string_view key, std::int64_t number) {
        Field& f = slot(key);
        f.kind = Kind::Number;
        f.number = number;
    }

    // "vmess://" + Base64 of the object's compact JSON text.
    std::string link() const {
        thread_local std::string storage;
        const ScratchText scratch(storage);
        std::string& text = *scratch;
        text.clear();
        text += '{';
        for (const Field& f : m_fields.items()) {
            if (text.size() > 1)
                text += ',';
            text += '"';
            text += f.key; // plain ASCII names
            text += "\":";
            switch (f.kind) {
            case Kind::Text:
                appendJsonString(text, f.text);
                break;
            case Kind::Owned:
                appendJsonString(text, f.owned);
                break;
            case Kind::Value:
                appendJsonValue(text, *f.value);
                break;
            case Kind::Number:
                text += std::to_string(f.number);
                break;
            }
        }
        text += '}';
        std::string link;
        link.reserve(kScheme.size() + (text.size() + 2) / 3 * 4);
        link += kScheme;
        appendBase64(link, text);
        return link;
    }

private:
    enum class Kind : std::uint8_t { Text, Owned, Value, Number };
    struct Field {
        std::string_view key;
        Kind kind = Kind::Text;
        std::string_view text;
        std::string owned;
        const Json* value = nullptr;
        std::int64_t number = 0;
    };

    Field& slot(std::string_view key) {
        for (Field& f : m_fields.items()) {
            if (sameName(f.key, key))
                return f;
        }
        Field added;
        added.key = key;
        return m_fields.add(std::move(added));
    }

    // The writers set at most seventeen keys.
    InlineList<Field, 20> m_fields;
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

void applyV2BoardTransport(VmessObject& config, const std::string& net, const Json& s) {
    if (net == "tcp") {
        const Json* header = objectField(s, "header");
        const Json* type = header ? field(*header, "type") : nullptr;
        if (!type || *type != "http")
            return;
        config.setText("type", "http");
        const Json* request = objectField(*header, "request");
        if (!request)
            return;
        if (const Json* headers = objectField(*request, "headers")) {
            const Json* host = field(*headers, "Host");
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
        if (const Json* security = field(s, "security"))
            config.setValue("scy", *security);
    } else if (net == "grpc") {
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
            if (const Json* extra = field(s, "extra"))
                config.setOwned("extra", jsonText(*extra));
        }
    }
}

void applyXboardTransport(VmessObject& config, const std::string& net, const Json& ns,
                          const Json& node) {
    auto setIfPresent = [&](const char* key, std::string_view from) {
        if (const Json* v = field(ns, from))
            config.setValue(key, *v);
    };
    if (net == "tcp") {
        const Json* header = objectField(ns, "header");
        if (!header)
            return;
        const Json* type = field(*header, "type");
        if (!type || *type == "none")
            return;
        config.setValue("type", *type);
        if (const Json* request = objectField(*header, "request")) {
            const Json* path = field(*request, "path");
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
            if (extra && extra->is_object() && !extra->empty())
                config.setOwned("extra", jsonText(*extra));
        }
    }
}

} // namespace

std::optional<NodeRecord> Vmess::parseUri(std::string_view link) {
    if (link.size() < kScheme.size())
        return std::nullopt;
    // The decoded object is only read while the record is made: one buffer serves every
    // link of a subscription.
    thread_local std::string storage;
    const ScratchText scratch(storage);
    std::string& decoded = *scratch;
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
    config.setText("v", "2");
    config.setValueOr("ps", field(node, "name"), "");
    config.setTextOf("add", field(node, "host"));
    config.setTextOf("port", field(node, "port"));
    config.setText("id", userUuid);
    config.setText("aid", "0");
    config.setText("scy", "auto");
    config.setText("net", net);
    config.setText("type", "none");
    config.setText("host", "");
    config.setText("path", "");
    config.setText("tls", tls ? "tls" : "");
    config.setText("fp", "chrome");
    if (tls) {
        const Json* s = ProtoUtils::nestedMap(node, {"tlsSettings", "tls_settings"});
        const Json& settings = s ? *s : emptyObject();
        const Json* insecure = field(settings, "allow_insecure");
        if (!insecure)
            insecure = field(settings, "allowInsecure");
        config.setNumber("allowInsecure",
                         insecure ? parseDecimal(textOf(*insecure)).value_or(0) : 0);
        const Json* sni = field(settings, "server_name");
        if (!sni)
            sni = field(settings, "serverName");
        config.setValueOr("sni", sni, "");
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
    config.setText("net", net);
    config.setText("type", "none");
    config.setText("host", "");
    config.setText("path", "");
    config.setText("tls", tlsOn(field(s, "tls")) ? "tls" : "");
    if (const Json* tlsSettings = objectField(s, "tls_settings")) {
        if (const Json* sni = field(*tlsSettings, "server_name"))
            config.setValue("sni", *sni);
    }
    if (auto fp = XboardHelpers::fingerprint(field(s, "utls")))
        config.setOwned("fp", std::move(*fp));
    const Json* ns = objectField(s, "network_settings");
    applyXboardTransport(config, net, ns ? *ns : emptyObject(), node);
    return config.link();
}

} // namespace ovelin
