/*
 * Reads the nested settings of XBoard nodes and writes the query keys that the link builders
 * share. A builder first gets the settings object, then passes it to the other readers and to the
 * two apply methods, which write into the caller's QueryMap. The caller sets its own defaults
 * before those calls, because they may set the same keys again. The only state is a constant empty
 * object that stands in for missing settings.
 */
#include "links/protocols/xboard_helpers.h"

#include "links/link_text.h"

namespace ovelin {

using namespace links;

namespace {

const Json& emptyObject() {
    static const Json kEmpty = Json::object();
    return kEmpty;
}

} // namespace

const Json& XboardHelpers::settings(const Json& node) {
    const Json* s = objectField(node, "protocol_settings");
    // The reference points into the node or to the static empty object, so it must not be kept
    // longer than the node.
    return s ? *s : emptyObject();
}

std::optional<std::string> XboardHelpers::fingerprint(const Json* value) {
    if (!value)
        return std::nullopt;
    if (value->is_string()) {
        // Surrounding blanks are removed, so " chrome " gives "chrome" and a blank text gives
        // none. The object form below is returned untrimmed.
        const std::string_view t = trimmed(value->get_ref<const std::string&>());
        if (t.empty())
            return std::nullopt;
        return std::string(t);
    }
    if (value->is_object()) {
        const Json* fp = field(*value, "fingerprint");
        if (fp && fp->is_string() && !fp->get_ref<const std::string&>().empty())
            return fp->get<std::string>();
    }
    return std::nullopt;
}

std::string XboardHelpers::password(const Json& node, std::string_view userUuid) {
    const Json* pw = field(node, "password");
    return pw ? textOf(*pw) : std::string(userUuid);
}

// The caller chooses what an unreadable mode means: trojan passes 1, vless 0.
std::int64_t XboardHelpers::tlsMode(const Json& settings, std::int64_t fallback) {
    return integerOf(field(settings, "tls")).value_or(fallback);
}

std::string XboardHelpers::joinedHost(const Json& value) {
    if (!value.is_array())
        return textOf(value);
    std::string out;
    // A flag is used instead of testing whether out is empty, because an empty first element still
    // needs its comma: ["","b"] gives ",b". An empty list gives an empty text.
    bool first = true;
    for (const auto& item : value) {
        if (!first)
            out += ',';
        first = false;
        out += textOf(item);
    }
    return out;
}

void XboardHelpers::applyTransport(const Json& node, const Json& settings, QueryMap& query,
                                   bool withKcp) {
    // A network without a branch below, tcp among them, writes nothing, so any "type" the caller
    // has set remains.
    const TextOf net(field(settings, "network"), "tcp");
    const Json* found = objectField(settings, "network_settings");
    const Json& ns = found ? *found : emptyObject();
    auto setIfPresent = [&](std::string_view queryKey, std::string_view key) {
        if (const Json* v = field(ns, key))
            query.set(queryKey, v);
    };
    // httpupgrade and xhttp fall back to the node's own host.
    auto setHostOrNodeHost = [&] {
        const Json* h = field(ns, "host");
        query.set("host", h ? h : field(node, "host"));
    };
    if (net.view() == "ws") {
        query.setView("type", "ws");
        setIfPresent("path", "path");
        if (const Json* headers = objectField(ns, "headers")) {
            if (const Json* host = field(*headers, "Host"))
                query.set("host", host);
        }
    } else if (net.view() == "grpc") {
        query.setView("type", "grpc");
        setIfPresent("serviceName", "serviceName");
    } else if (net.view() == "h2") {
        query.setView("type", "http");
        setIfPresent("path", "path");
        if (const Json* host = field(ns, "host"))
            query.set("host", joinedHost(*host));
    } else if (net.view() == "kcp" && withKcp) {
        // No "type" is written for kcp; vless has already set it from the network name. With
        // withKcp false a kcp node matches no branch and adds no keys.
        const Json* header = objectField(ns, "header");
        query.setTextOr("headerType", header ? field(*header, "type") : nullptr, "none");
        setIfPresent("seed", "seed");
    } else if (net.view() == "httpupgrade") {
        query.setView("type", "httpupgrade");
        setIfPresent("path", "path");
        setHostOrNodeHost();
    } else if (net.view() == "xhttp") {
        query.setView("type", "xhttp");
        setIfPresent("path", "path");
        setHostOrNodeHost();
        query.setTextOr("mode", field(ns, "mode"), "auto");
        const Json* extra = field(ns, "extra");
        // An empty object or another kind of value is left out; otherwise the object is sent as
        // one JSON text.
        if (extra && extra->is_object() && !extra->empty())
            query.set("extra", jsonText(*extra));
    }
}

void XboardHelpers::applyReality(const Json& settings, QueryMap& query) {
    const Json* reality = objectField(settings, "reality_settings");
    // Gives null when there is no reality_settings object; "security" is still written as
    // "reality" in that case.
    auto value = [&](std::string_view key) { return reality ? field(*reality, key) : nullptr; };
    query.setView("security", "reality");
    query.set("pbk", value("public_key"));
    query.set("sid", value("short_id"));
    query.set("sni", value("server_name"));
}

} // namespace ovelin
