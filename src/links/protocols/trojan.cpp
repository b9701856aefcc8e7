/*
 * Turns trojan links into node records and panel nodes into trojan links. Parsing splits the link
 * once, then takes the query keys it knows into the nested rawConfig. Building enters through
 * buildUri, which picks a builder by panel form; both builders fill a QueryMap and finish in
 * ProtoUtils::buildLink. The V2Board builder reads the node and its TLS and network objects
 * directly, while the XBoard one reads the nested protocol settings and leaves the reality,
 * fingerprint and transport keys to XboardHelpers.
 */
#include "links/protocols/trojan.h"

#include "links/protocols/protocol_utils.h"
#include "links/protocols/xboard_helpers.h"
#include "links/share_link.h"

namespace ovelin {

using namespace links;

// Only the query keys taken here reach the record, so a new link key needs its own add call. A
// link that cannot be split gives no record.
std::optional<NodeRecord> Trojan::parseUri(std::string_view link) {
    AuthorityLink parsed;
    if (!parseAuthorityLink(link, parsed))
        return std::nullopt;
    auto& q = parsed.query;
    const bool allowInsecure = isTrueText(q.take("allowInsecure"));
    // The 7 equals the number of add calls on this builder, as the 5 does below; change them
    // together. Only "type" has a default, so a link without it is recorded as "tcp".
    Json raw = RecordBuilder(7)
                   .add("password", std::string(parsed.userInfo))
                   .add("sni", stringOrNull(q.take("sni")))
                   .add("type", q.take("type").value_or("tcp"))
                   .add("host", stringOrNull(q.take("host")))
                   .add("path", stringOrNull(q.take("path")))
                   .add("serviceName", stringOrNull(q.take("serviceName")))
                   .add("allowInsecure", allowInsecure)
                   .take();
    return RecordBuilder(5)
        .add("protocol", "trojan")
        .add("name", std::move(parsed.name))
        .add("address", std::string(parsed.host))
        .add("port", parsed.port)
        .add("rawConfig", std::move(raw))
        .take();
}

std::string Trojan::buildUri(std::string_view userUuid, const Json& node) {
    return buildUri(userUuid, node, ProtoUtils::panelForm());
}

std::string Trojan::buildUri(std::string_view userUuid, const Json& node, PanelForm form) {
    return form == PanelForm::XBoard ? _buildUriXboard(userUuid, node)
                                     : _buildUriV2Board(userUuid, node);
}

std::string Trojan::_buildUriV2Board(std::string_view userUuid, const Json& node) {
    const Json* tls = ProtoUtils::nestedMap(node, {"tls_settings", "tlsSettings"});
    // A key on the node itself wins over the same key in the TLS object: with server_name "a" on
    // the node and "b" in the TLS settings, the link carries "a".
    auto nodeOrTls = [&](std::string_view key) -> const Json* {
        if (const Json* v = field(node, key))
            return v;
        return tls ? field(*tls, key) : nullptr;
    };
    const Json* sni = nodeOrTls("server_name");
    const TextOf network(field(node, "network"), "tcp");

    QueryMap q;
    q.setTextOr("allowInsecure", nodeOrTls("allow_insecure"), "0");
    q.set("peer", sni);
    q.set("sni", sni);
    q.setView("type", network);
    // Only grpc and ws add transport keys. Another network is named in "type" and adds nothing
    // more.
    if (network.view() == "grpc" || network.view() == "ws") {
        if (const Json* s = ProtoUtils::nestedMap(node, {"network_settings", "networkSettings"})) {
            if (network.view() == "grpc") {
                if (const Json* name = field(*s, "serviceName"))
                    q.set("serviceName", name);
            } else {
                if (const Json* path = field(*s, "path"))
                    q.set("path", path);
                if (const Json* headers = objectField(*s, "headers")) {
                    if (const Json* host = field(*headers, "Host"))
                        q.set("host", host);
                }
            }
        }
    }
    if (auto ech = ProtoUtils::echQuery(tls))
        q.set("ech", std::move(*ech));
    return ProtoUtils::buildLink("trojan://", userUuid, node, "?", q);
}

std::string Trojan::_buildUriXboard(std::string_view userUuid, const Json& node) {
    const Json& s = XboardHelpers::settings(node);
    QueryMap q;
    // The fallback 1 sends a node whose "tls" cannot be read to the TLS branch. Mode 2 is reality;
    // every other value, 0 included, takes the else branch.
    if (XboardHelpers::tlsMode(s, 1) == 2) {
        XboardHelpers::applyReality(s, q);
    } else {
        const Json* tls = objectField(s, "tls_settings");
        const bool insecure = tls && isSet(field(*tls, "allow_insecure"));
        q.setView("allowInsecure", insecure ? "true" : "false");
        const Json* serverName = tls ? field(*tls, "server_name") : nullptr;
        // An empty server name writes neither "peer" nor "sni".
        if (!TextOf(serverName).view().empty()) {
            q.set("peer", serverName);
            q.set("sni", serverName);
        }
    }
    if (auto fp = XboardHelpers::fingerprint(field(s, "utls")))
        q.set("fp", std::move(*fp));
    // False keeps the kcp keys out of trojan links. For tcp nothing is written, so the link has no
    // "type", which parseUri reads back as "tcp".
    XboardHelpers::applyTransport(node, s, q, false);
    const TextOf password(field(node, "password"), userUuid);
    return ProtoUtils::buildLink("trojan://", password, node, "?", q);
}

} // namespace ovelin
