/*
 * Holds the shared steps that turn a panel node into a share link, plus the Base64 reading used on
 * the parsing side. A protocol's builder fills a QueryMap, with configureNetworkSettings adding
 * transport keys where wanted, and buildLink then writes scheme, user, host, port, query and name
 * into one buffer. QueryMap stores empty values but does not hand them out, so builders can set
 * optional fields without testing them first. The helpers keep no state of their own; panelForm
 * and echQuery read the application's settings.
 */
#include "links/protocols/protocol_utils.h"

#include "links/link_text.h"
#include "shell/app_config.h"
#include "shell/endpoints.h"

#include <QByteArray>

namespace ovelin {

using namespace links;

void QueryMap::set(std::string_view key, std::string value) {
    // Searching before appending keeps a key from appearing twice in m_items. Setting "type",
    // "sni" and "type" again leaves two entries, with "type" still first.
    for (auto& item : m_items) {
        if (item.first == key) {
            item.second = std::move(value);
            return;
        }
    }
    m_items.emplace_back(std::string(key), std::move(value));
}

void QueryMap::set(std::string_view key, const Json* value) {
    // The empty fallback makes a missing value an empty one, which forEachWritten skips.
    setTextOr(key, value, {});
}

// Strings are copied directly; numbers, booleans, lists and objects go through textOf first. The
// fallback covers absent and null values, not an empty string, which is stored as it is and so
// stays unwritten.
void QueryMap::setTextOr(std::string_view key, const Json* value, std::string_view fallback) {
    if (!value || value->is_null())
        setView(key, fallback);
    else if (value->is_string())
        setView(key, value->get_ref<const std::string&>());
    else
        set(key, textOf(*value));
}

std::optional<std::string> ProtoUtils::decodeBase64Flex(std::string_view text) {
    const std::string_view t = trimmed(text);
    // Either alphabet, read as the standard one; the padding that may be left out is put
    // back, so that the strict decoder below accepts exactly the well-formed texts. The copy
    // is decoded in place: a subscription body runs to megabytes.
    QByteArray standard(t.data(), static_cast<qsizetype>(t.size()));
    standard.replace('-', '+').replace('_', '/');
    // Fills the text up to a multiple of four. "YWI" has rest 3, gets one "=" and decodes to "ab";
    // rest 2 gets two. Rest 1 cannot come from whole bytes, and the three "=" it gets make the
    // decoder refuse it.
    if (const auto rest = standard.size() % 4)
        standard.append(4 - rest, '=');
    const auto result = QByteArray::fromBase64Encoding(std::move(standard),
                                                       QByteArray::AbortOnBase64DecodingErrors);
    if (!result)
        return std::nullopt;
    std::string out(result.decoded.constData(), static_cast<std::size_t>(result.decoded.size()));
    if (!isValidUtf8(out))
        return std::nullopt;
    return out;
}

namespace {

void appendQuery(std::string& out, const QueryMap& query) {
    // Tracks pairs written rather than pairs stored, so a skipped empty value leaves no stray "&":
    // type=tcp, an empty sni and fp=chrome give "type=tcp&fp=chrome".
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
    // The first and last colon differ when there are at least two, which marks an IPv6 literal:
    // "a::b" becomes "[a::b]". A host with one colon or none, or with brackets already, is written
    // unchanged. This is the test of formatHost, done without building a second string.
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

// The scheme, user and beforeQuery texts are appended without encoding, so callers must pass them
// ready for a link. Both beforeQuery and "#" are written even when the query or the name is empty.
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
        // A key whose value is not an object is passed over rather than ending the search: with
        // "tls_settings" as a list and "tlsSettings" as an object, the second is returned.
        if (const Json* v = objectField(node, key))
            return v;
    }
    return nullptr;
}

std::string ProtoUtils::buildUriString(std::string_view userUuid, const Json& node,
                                       const QueryMap& query) {
    return buildLink("vless://", userUuid, node, "?", query);
}

// Adds the options that belong to the node's "network" and leaves the query alone for a network
// not named here. The "type" key is the caller's to set. Values with an empty fallback vanish from
// the link when missing, while the kcp header type and the xhttp mode have defaults that are
// written.
void ProtoUtils::configureNetworkSettings(const Json& node, QueryMap& query) {
    static const Json kEmpty = Json::object();
    const TextOf network(field(node, "network"));
    const Json* found = nestedMap(node, {"network_settings", "networkSettings"});
    const Json& s = found ? *found : kEmpty;
    // The first element of a non-empty list, else none.
    auto firstOf = [](const Json* list) {
        // Checking for an empty list matters because front() on one is undefined. A plain string
        // where a list is expected counts as missing.
        return list && list->is_array() && !list->empty() ? &list->front() : nullptr;
    };
    if (network.view() == "tcp") {
        const Json* header = objectField(s, "header");
        const Json* type = header ? field(*header, "type") : nullptr;
        // Plain tcp needs no extra keys; just the http header type carries a host and a path.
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
        // The value travels as one JSON text, which the form encoding later escapes for the query.
        if (const Json* extra = field(s, "extra"))
            query.set("extra", jsonText(*extra));
    }
}

PanelForm ProtoUtils::panelForm() {
    const auto backend = config::value(u"backend_type");
    // The match is exact and case-sensitive; a missing setting or any other text means V2Board.
    return backend && *backend == QLatin1String("XBoard") ? PanelForm::XBoard : PanelForm::V2Board;
}

std::optional<std::string> ProtoUtils::echQuery(const Json* tlsSettings) {
    if (!tlsSettings)
        return std::nullopt;
    const Json* ech = field(*tlsSettings, "ech");
    if (!ech)
        return std::nullopt;
    // Two modes yield a value: "cloudflare" takes it from the configured endpoints, "custom" from
    // the node's own "ech_config". Any other mode gives none.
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
