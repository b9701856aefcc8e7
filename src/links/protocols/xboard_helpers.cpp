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
    return s ? *s : emptyObject();
}

std::optional<std::string> XboardHelpers::fingerprint(const Json* value) {
    if (!value)
        return std::nullopt;
    if (value->is_string()) {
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

std::int64_t XboardHelpers::tlsMode(const Json& settings, std::int64_t fallback) {
    return integerOf(field(settings, "tls")).value_or(fallback);
}

std::string XboardHelpers::joinedHost(const Json& value) {
    if (!value.is_array())
        return textOf(value);
    std::string out;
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
    const Json* network = field(settings, "network");
    const std::string net = network ? textOf(*network) : std::string("tcp");
    const Json* found = objectField(settings, "network_settings");
    const Json& ns = found ? *found : emptyObject();
    auto setIfPresent = [&](std::string_view queryKey, std::string_view key) {
        if (const Json* v = field(ns, key))
            query.set(queryKey, v);
    };
    // httpupgrade and xhttp fall back to the node's own host.
    auto hostOrNodeHost = [&] {
        const Json* h = field(ns, "host");
        if (!h)
            h = field(node, "host");
        return h ? textOf(*h) : std::string();
    };
    if (net == "ws") {
        query.set("type", std::string("ws"));
        setIfPresent("path", "path");
        if (const Json* headers = objectField(ns, "headers")) {
            if (const Json* host = field(*headers, "Host"))
                query.set("host", host);
        }
    } else if (net == "grpc") {
        query.set("type", std::string("grpc"));
        setIfPresent("serviceName", "serviceName");
    } else if (net == "h2") {
        query.set("type", std::string("http"));
        setIfPresent("path", "path");
        if (const Json* host = field(ns, "host"))
            query.set("host", joinedHost(*host));
    } else if (net == "kcp" && withKcp) {
        const Json* header = objectField(ns, "header");
        const Json* type = header ? field(*header, "type") : nullptr;
        query.set("headerType", type ? textOf(*type) : std::string("none"));
        setIfPresent("seed", "seed");
    } else if (net == "httpupgrade") {
        query.set("type", std::string("httpupgrade"));
        setIfPresent("path", "path");
        query.set("host", hostOrNodeHost());
    } else if (net == "xhttp") {
        query.set("type", std::string("xhttp"));
        setIfPresent("path", "path");
        query.set("host", hostOrNodeHost());
        const Json* mode = field(ns, "mode");
        query.set("mode", mode ? textOf(*mode) : std::string("auto"));
        const Json* extra = field(ns, "extra");
        if (extra && extra->is_object() && !extra->empty())
            query.set("extra", jsonText(*extra));
    }
}

} // namespace ovelin
