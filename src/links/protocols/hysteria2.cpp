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
    const std::string portText = textOf(node, "port");
    const std::size_t comma = portText.find(',');
    const std::string_view first = std::string_view(portText).substr(0, comma);
    const std::size_t dash = first.find('-');
    const std::string_view port = first.substr(0, dash);

    const Json* tls = ProtoUtils::nestedMap(node, {"tls_settings", "tlsSettings"});
    const Json* insecure = tls ? field(*tls, "allow_insecure") : nullptr;
    std::string link = "hysteria2://" + std::string(userUuid) + "@" +
                       ProtoUtils::formatHost(textOf(node, "host")) + ":" + std::string(port) +
                       "/?insecure=" + (insecure ? textOf(*insecure) : std::string("0")) +
                       "&sni=" + (tls ? textOf(*tls, "server_name") : std::string());
    const Json* obfs = field(node, "obfs");
    const Json* obfsPassword = field(node, "obfs_password");
    if (obfs && obfsPassword) {
        link += "&obfs=" + textOf(*obfs) + "&obfs-password=";
        appendNameEncoded(link, textOf(*obfsPassword));
    }
    const bool hopping = comma != std::string::npos || dash != std::string_view::npos;
    if (hopping) {
        if (const Json* mport = field(node, "mport"))
            link += "&mport=" + textOf(*mport);
    }
    link += '#';
    link += ProtoUtils::encodedName(node);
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
    q.set("insecure", std::string(isSet(field(tls, "allow_insecure")) ? "1" : "0"));
    const Json* obfs = objectField(s, "obfs");
    if (obfs && isSet(field(*obfs, "open"))) {
        q.set("obfs", std::string("salamander"));
        if (const Json* password = field(*obfs, "password"))
            q.set("obfs-password", password);
    }
    const std::string ports = textOf(node, "ports");
    if (!ports.empty())
        q.set("mport", ports);
    return ProtoUtils::buildLink("hysteria2://", XboardHelpers::password(node, userUuid), node, "?",
                                 q);
}

} // namespace ovelin
