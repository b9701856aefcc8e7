/*
 * Reads vless links into node records and writes panel nodes as vless links. Parsing takes a fixed
 * set of query keys into rawConfig and keeps the user part of the link as the uuid. Building picks
 * a builder by panel form, and both builders set default query keys first and set some of them
 * again from the node, so the order of the calls matters. The XBoard builder shares its reality
 * and transport steps with trojan through XboardHelpers.
 */
#include "links/protocols/vless.h"

#include "links/protocols/protocol_utils.h"
#include "links/protocols/xboard_helpers.h"
#include "links/share_link.h"

namespace ovelin {

using namespace links;

namespace {

// A missing alpn gives null, not an empty list. Parts are neither trimmed nor dropped when empty:
// "h2,http/1.1" gives two entries, "h2," gives "h2" and "", and an empty text gives one empty
// entry.
Json splitAlpn(std::optional<std::string>&& alpn) {
    if (!alpn)
        return Json();
    Json list = Json::array();
    std::string_view rest = *alpn;
    while (true) {
        const std::size_t comma = rest.find(',');
        // Without a further comma the count is npos, so substr takes the whole remainder; the last
        // part is therefore stored before the loop ends.
        list.push_back(std::string(rest.substr(0, comma)));
        if (comma == std::string_view::npos)
            break;
        rest.remove_prefix(comma + 1);
    }
    return list;
}

// "mlkem768x25519plus.<mode>.<rtt>[.<padding>].<password>"
std::string mlkemEncryption(const Json& s) {
    auto textOr = [&](std::string_view key, const char* fallback) {
        const Json* v = field(s, key);
        return v ? textOf(*v) : std::string(fallback);
    };
    std::string out =
        "mlkem768x25519plus." + textOr("mode", "native") + "." + textOr("rtt", "1rtt");
    // Empty padding is left out together with its dot. With no mode, rtt or padding and the
    // password "abc" the result is "mlkem768x25519plus.native.1rtt.abc".
    const std::string padding = textOf(s, "client_padding");
    if (!padding.empty())
        out += "." + padding;
    out += "." + textOr("password", "");
    return out;
}

} // namespace

std::optional<NodeRecord> Vless::parseUri(std::string_view link) {
    AuthorityLink parsed;
    if (!parseAuthorityLink(link, parsed))
        return std::nullopt;
    auto& q = parsed.query;
    // Only "type" has a default here, and "alpn" is stored as a list instead of one text.
    Json raw = RecordBuilder(11)
                   .add("type", q.take("type").value_or("tcp"))
                   .add("security", stringOrNull(q.take("security")))
                   .add("sni", stringOrNull(q.take("sni")))
                   .add("host", stringOrNull(q.take("host")))
                   .add("path", stringOrNull(q.take("path")))
                   .add("fp", stringOrNull(q.take("fp")))
                   .add("pbk", stringOrNull(q.take("pbk")))
                   .add("sid", stringOrNull(q.take("sid")))
                   .add("flow", stringOrNull(q.take("flow")))
                   .add("alpn", splitAlpn(q.take("alpn")))
                   .add("serviceName", stringOrNull(q.take("serviceName")))
                   .take();
    return RecordBuilder(6)
        .add("protocol", "vless")
        .add("name", std::move(parsed.name))
        .add("address", std::string(parsed.host))
        .add("port", parsed.port)
        .add("uuid", std::string(parsed.userInfo))
        .add("rawConfig", std::move(raw))
        .take();
}

std::string Vless::buildUri(std::string_view userUuid, const Json& node) {
    return buildUri(userUuid, node, ProtoUtils::panelForm());
}

std::string Vless::buildUri(std::string_view userUuid, const Json& node, PanelForm form) {
    return form == PanelForm::XBoard ? _buildUriXboard(userUuid, node)
                                     : _buildUriV2Board(userUuid, node);
}

std::string Vless::_buildUriV2Board(std::string_view userUuid, const Json& node) {
    // Stands in for missing TLS settings so that the lookups below need no null checks; being
    // static, it outlives the reference to it.
    static const Json kEmpty = Json::object();
    const Json* found = ProtoUtils::nestedMap(node, {"tls_settings", "tlsSettings"});
    const Json& tls = found ? *found : kEmpty;
    // 0 means no TLS and is also the result for an absent or unreadable value; 2 is reality, and
    // any other number, such as 1 or 3, is written as "tls".
    const std::int64_t t = integerOf(field(node, "tls")).value_or(0);
    const char* security = t == 0 ? "" : (t == 2 ? "reality" : "tls");

    QueryMap q;
    q.setTextOr("type", field(node, "network"), "tcp");
    // These defaults come before the encryption and network steps below, which may set the same
    // keys again with the node's values. Moved after them, the defaults would win.
    q.setView("encryption", "none");
    q.setView("host", "");
    q.setView("path", "");
    q.setView("headerType", "none");
    q.setView("quicSecurity", "none");
    q.setView("serviceName", "");
    q.setView("security", security);
    q.setTextOr("flow", field(node, "flow"), "");
    q.setTextOr("fp", field(tls, "fingerprint"), "chrome");
    q.setTextOr("insecure", field(tls, "allow_insecure"), "0");
    if (t != 0)
        q.setTextOr("sni", field(tls, "server_name"), "");
    if (t == 2) {
        q.setTextOr("pbk", field(tls, "public_key"), "");
        q.setTextOr("sid", field(tls, "short_id"), "");
    }
    if (auto ech = ProtoUtils::echQuery(&tls))
        q.set("ech", std::move(*ech));
    const Json* encryption = field(node, "encryption");
    const Json* encryptionSettings = objectField(node, "encryption_settings");
    // Both the exact cipher name and a settings object are needed; otherwise "encryption" stays
    // "none".
    if (encryption && *encryption == "mlkem768x25519plus" && encryptionSettings)
        q.set("encryption", mlkemEncryption(*encryptionSettings));
    ProtoUtils::configureNetworkSettings(node, q);
    return ProtoUtils::buildUriString(userUuid, node, q);
}

std::string Vless::_buildUriXboard(std::string_view userUuid, const Json& node) {
    const Json& s = XboardHelpers::settings(node);
    const Json* enc = objectField(s, "encryption");
    // Stays null unless "enabled" is set, so an encryption text that is not enabled is ignored and
    // "none" is written.
    const Json* encryption = nullptr;
    if (enc && isSet(field(*enc, "enabled")))
        encryption = field(*enc, "encryption");

    QueryMap q;
    // Has to come before applyTransport, which sets "mode" again for xhttp to the node's own mode
    // or "auto".
    q.setView("mode", "multi");
    q.setView("security", "");
    q.setTextOr("encryption", encryption, "none");
    // The network name is written as it stands, and applyTransport later corrects it where the
    // link uses another word: "h2" becomes "http". For tcp and kcp that call writes no "type", so
    // this value remains.
    q.setTextOr("type", field(s, "network"), "tcp");
    q.set("flow", field(s, "flow"));

    // The fallback here is 0, where trojan uses 1: an unreadable "tls" means no TLS. Values other
    // than 1 and 2 also leave "security" empty.
    const std::int64_t t = XboardHelpers::tlsMode(s, 0);
    const Json* tls = objectField(s, "tls_settings");
    if (t == 1) {
        q.setView("security", "tls");
        if (auto fp = XboardHelpers::fingerprint(field(s, "utls")))
            q.set("fp", std::move(*fp));
        if (tls && field(*tls, "server_name"))
            q.set("sni", field(*tls, "server_name"));
        if (tls && isSet(field(*tls, "allow_insecure")))
            q.setView("allowInsecure", "1");
    } else if (t == 2) {
        // Sets "security" again, over the empty text above, and writes the server name as "sni";
        // the same name goes out once more as "servername" below.
        XboardHelpers::applyReality(s, q);
        const Json* reality = objectField(s, "reality_settings");
        q.set("servername", reality ? field(*reality, "server_name") : nullptr);
        q.setView("spx", "/");
        if (auto fp = XboardHelpers::fingerprint(field(s, "utls")))
            q.set("fp", std::move(*fp));
    }
    XboardHelpers::applyTransport(node, s, q, true);

    // A password on the node takes the place of the user's uuid in the link.
    const TextOf password(field(node, "password"), userUuid);
    return ProtoUtils::buildLink("vless://", password, node, "?", q);
}

} // namespace ovelin
