/*
 * Turns anytls links into node records and panel nodes into anytls links. Reading splits the link
 * with parseAuthorityLink and files its parts in a record, with the protocol's settings under
 * "rawConfig". Writing goes to one of two builders, because the two panel forms keep their TLS
 * settings in different places. Both builders gather the options in a QueryMap, which drops empty
 * values, and leave the assembly to ProtoUtils::buildLink.
 */
#include "links/protocols/anytls.h"

#include "links/protocols/protocol_utils.h"
#include "links/protocols/xboard_helpers.h"
#include "links/share_link.h"

namespace ovelin {

using namespace links;

std::optional<NodeRecord> AnyTls::parseUri(std::string_view link) {
    AuthorityLink parsed;
    if (!parseAuthorityLink(link, parsed))
        return std::nullopt;
    auto& q = parsed.query;
    const bool insecure = isTrueText(q.take("insecure"));
    // A link without "type" is recorded as "tcp", the same default the V2Board builder writes.
    Json raw = RecordBuilder(11)
                   .add("password", std::string(parsed.userInfo))
                   .add("sni", stringOrNull(q.take("sni")))
                   .add("fp", stringOrNull(q.take("fp")))
                   .add("security", stringOrNull(q.take("security")))
                   .add("pbk", stringOrNull(q.take("pbk")))
                   .add("sid", stringOrNull(q.take("sid")))
                   .add("type", q.take("type").value_or("tcp"))
                   .add("host", stringOrNull(q.take("host")))
                   .add("path", stringOrNull(q.take("path")))
                   .add("serviceName", stringOrNull(q.take("serviceName")))
                   .add("insecure", insecure)
                   .take();
    return RecordBuilder(5)
        .add("protocol", "anytls")
        .add("name", std::move(parsed.name))
        .add("address", std::string(parsed.host))
        .add("port", parsed.port)
        .add("rawConfig", std::move(raw))
        .take();
}

std::string AnyTls::buildUri(std::string_view userUuid, const Json& node) {
    return buildUri(userUuid, node, ProtoUtils::panelForm());
}

std::string AnyTls::buildUri(std::string_view userUuid, const Json& node, PanelForm form) {
    return form == PanelForm::XBoard ? _buildUriXboard(userUuid, node)
                                     : _buildUriV2Board(userUuid, node);
}

std::string AnyTls::_buildUriV2Board(std::string_view userUuid, const Json& node) {
    static const Json kEmpty = Json::object();
    // When neither spelling holds an object, tls becomes the empty object, so the lookups below
    // find nothing and need no null checks.
    const Json* found = ProtoUtils::nestedMap(node, {"tls_settings", "tlsSettings"});
    const Json& tls = found ? *found : kEmpty;
    const Json* network = field(node, "network");
    // The node's own value wins over the one in the TLS settings. A JSON null counts as absent, so
    // it falls through as well, and in the end "0" is written.
    const Json* insecure = field(node, "insecure");
    if (!insecure)
        insecure = field(tls, "allow_insecure");
    const Json* fingerprint = field(tls, "fingerprint");

    QueryMap q;
    q.setTextOr("type", network, "tcp");
    q.setTextOr("insecure", insecure, "0");
    q.setTextOr("fp", fingerprint, "chrome");
    const Json* sni = field(node, "server_name");
    if (!sni)
        sni = field(tls, "server_name");
    if (sni)
        q.set("sni", sni);
    const Json* tlsMode = field(node, "tls");
    // The comparison is numeric, so 2 and 2.0 both select reality, while the string "2" does not.
    // A missing public key or short id is stored as an empty value and stays out of the link.
    if (tlsMode && tlsMode->is_number() && tlsMode->get<double>() == 2.0) {
        q.setView("security", "reality");
        q.set("pbk", field(tls, "public_key"));
        q.set("sid", field(tls, "short_id"));
    }
    if (network && field(node, "network_settings"))
        ProtoUtils::configureNetworkSettings(node, q);
    return ProtoUtils::buildLink("anytls://", userUuid, node, "/?", q);
}

std::string AnyTls::_buildUriXboard(std::string_view userUuid, const Json& node) {
    const Json& s = XboardHelpers::settings(node);
    const Json* tls = objectField(s, "tls");
    QueryMap q;
    q.set("sni", tls ? field(*tls, "server_name") : nullptr);
    const bool insecure = tls && isSet(field(*tls, "allow_insecure"));
    q.setView("insecure", insecure ? "true" : "false");
    // The user's id takes over when the node's password is absent or null; an empty string counts
    // as a password and is used as it is.
    const TextOf password(field(node, "password"), userUuid);
    return ProtoUtils::buildLink("anytls://", password, node, "?", q);
}

} // namespace ovelin
