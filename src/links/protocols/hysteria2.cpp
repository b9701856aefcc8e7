/*
 * Turns hysteria2 links into node records and panel nodes into hysteria2 links. Reading follows
 * the record layout of the other protocols, with the link's user part as the password. Of the two
 * builders, the XBoard one collects a QueryMap and hands it to ProtoUtils::buildLink. The V2Board
 * one writes its text piece by piece, because the port in front may be just the start of a list or
 * range.
 */
#include "links/protocols/hysteria2.h"

#include "links/protocols/protocol_utils.h"
#include "links/protocols/xboard_helpers.h"
#include "links/share_link.h"

namespace ovelin {

using namespace links;

std::optional<NodeRecord> Hysteria2::parseUri(std::string_view link) {
    AuthorityLink parsed;
    if (!parseAuthorityLink(link, parsed))
        return std::nullopt;
    auto& q = parsed.query;
    const bool insecure = isTrueText(q.take("insecure"));
    RecordBuilder raw(5);
    raw.add("password", std::string(parsed.userInfo))
        .add("sni", stringOrNull(q.take("sni")))
        .add("insecure", insecure);
    // Unlike the other settings, "obfs" gets no null entry when the link lacks it, so readers must
    // look the key up before using it.
    if (auto obfs = q.take("obfs"))
        raw.add("obfs", std::move(*obfs));
    raw.add("obfs_password", stringOrNull(q.take("obfs-password")));
    return RecordBuilder(5)
        .add("protocol", "hysteria2")
        .add("name", std::move(parsed.name))
        .add("address", std::string(parsed.host))
        .add("port", parsed.port)
        .add("rawConfig", raw.take())
        .take();
}

std::string Hysteria2::buildUri(std::string_view userUuid, const Json& node) {
    return buildUri(userUuid, node, ProtoUtils::panelForm());
}

std::string Hysteria2::buildUri(std::string_view userUuid, const Json& node, PanelForm form) {
    return form == PanelForm::XBoard ? _buildUriXboard(userUuid, node)
                                     : _buildUriV2Board(userUuid, node);
}

std::string Hysteria2::_buildUriV2Board(std::string_view userUuid, const Json& node) {
    // A port list or range ("443,20000-30000") is written with its first port; the whole
    // range travels in "mport".
    const TextOf portText(field(node, "port"));
    // Cuts at the first comma, then at the first dash of what is left. "443,20000-30000" gives
    // "443", "20000-30000" gives "20000", and a plain 443 passes unchanged, since substr with npos
    // keeps the whole text. The pieces are views into portText, which must stay alive until the
    // port is written.
    const std::size_t comma = portText.view().find(',');
    const std::string_view first = portText.view().substr(0, comma);
    const std::size_t dash = first.find('-');
    const std::string_view port = first.substr(0, dash);

    const Json* tls = ProtoUtils::nestedMap(node, {"tls_settings", "tlsSettings"});
    std::string link;
    link.reserve(256);
    link += "hysteria2://";
    link += userUuid;
    link += '@';
    const TextOf host(field(node, "host"));
    // Brackets are added when the host holds at least two colons and does not already start with
    // "[".
    if (host.view().empty() || host.view().front() == '[' ||
        host.view().find(':') == host.view().rfind(':')) {
        link += host;
    } else { // an IPv6 literal
        link += '[';
        link += host;
        link += ']';
    }
    link += ':';
    link += port;
    // These two keys are written even without a value, unlike in a QueryMap: missing TLS settings
    // give "/?insecure=0&sni=".
    link += "/?insecure=";
    link += TextOf(tls ? field(*tls, "allow_insecure") : nullptr, "0").view();
    link += "&sni=";
    link += TextOf(tls ? field(*tls, "server_name") : nullptr).view();
    const Json* obfs = field(node, "obfs");
    const Json* obfsPassword = field(node, "obfs_password");
    if (obfs && obfsPassword) {
        link += "&obfs=";
        link += TextOf(obfs).view();
        link += "&obfs-password=";
        appendNameEncoded(link, TextOf(obfsPassword));
    }
    // For "443,20000-30000" the dash lies behind the comma and is not seen in the first part, so
    // the comma has to be tested too. With a single port, "mport" is ignored even if the node has
    // one.
    const bool hopping = comma != std::string::npos || dash != std::string_view::npos;
    if (hopping) {
        if (const Json* mport = field(node, "mport")) {
            link += "&mport=";
            link += TextOf(mport).view();
        }
    }
    link += '#';
    appendNameEncoded(link, TextOf(field(node, "name")));
    return link;
}

std::string Hysteria2::_buildUriXboard(std::string_view userUuid, const Json& node) {
    const Json& s = XboardHelpers::settings(node);
    static const Json kEmpty = Json::object();
    const Json* tlsFound = objectField(s, "tls");
    const Json& tls = tlsFound ? *tlsFound : kEmpty;
    QueryMap q;
    if (const Json* sni = field(tls, "server_name"))
        q.set("sni", sni);
    q.setView("insecure", isSet(field(tls, "allow_insecure")) ? "1" : "0");
    const Json* obfs = objectField(s, "obfs");
    if (obfs && isSet(field(*obfs, "open"))) {
        q.setView("obfs", "salamander");
        if (const Json* password = field(*obfs, "password"))
            q.set("obfs-password", password);
    }
    // Null when the node has no "ports", which leaves "mport" out of the link.
    q.set("mport", field(node, "ports"));
    const TextOf password(field(node, "password"), userUuid);
    return ProtoUtils::buildLink("hysteria2://", password, node, "?", q);
}

} // namespace ovelin
