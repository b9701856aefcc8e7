/*
 * Turns ss links into node records and panel nodes into ss links, and derives the passwords of the
 * 2022 ciphers. Reading accepts two layouts: credentials in front of "@" followed by a readable
 * server, or everything up to the query or name packed into one Base64 text. Both end in the same
 * views of credentials and server, so the later steps are shared. Writing encodes method and
 * password together through appendStart; the V2Board builder derives the password from the user's
 * id, while the XBoard builder takes the node's own.
 */
#include "links/protocols/shadowsocks.h"

#include "links/protocols/protocol_utils.h"
#include "links/protocols/xboard_helpers.h"
#include "links/share_link.h"

#include <openssl/evp.h>

#include <cctype>

namespace ovelin {

using namespace links;

namespace {

struct Credentials {
    std::string method;
    std::string password;
};

// "method:password", the password keeping any further ":".
std::optional<Credentials> splitCredentials(std::string_view text) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    return Credentials{std::string(text.substr(0, colon)), std::string(text.substr(colon + 1))};
}

std::optional<Credentials> credentialsOf(std::string_view userPart) {
    // A colon belongs to neither Base64 alphabet, so finding one proves the credentials are plain
    // text. The result owns copies of both parts, so the decoded text may go out of scope.
    if (userPart.find(':') != std::string_view::npos)
        return splitCredentials(userPart);
    const auto decoded = ProtoUtils::decodeBase64Flex(userPart);
    if (!decoded)
        return std::nullopt;
    return splitCredentials(*decoded);
}

// Whether every "%" in `text` starts an escape of two hexadecimal digits.
bool hasWellFormedEscapes(std::string_view text) {
    for (std::size_t i = text.find('%'); i != std::string_view::npos; i = text.find('%', i + 1)) {
        // The length test must come first, as it makes the two reads behind it stay inside the
        // text: for "%4" two bytes are left and the check fails at once. The casts are needed
        // because isxdigit is undefined for negative char values.
        if (text.size() - i < 3 || !std::isxdigit(static_cast<unsigned char>(text[i + 1])) ||
            !std::isxdigit(static_cast<unsigned char>(text[i + 2])))
            return false;
    }
    return true;
}

// The MD5 digest of `text` in lower-case hexadecimal, into `hex`.
void md5Hex(std::string_view text, char (&hex)[32]) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // Fetching the algorithm is the costly part of a digest this small: do it once.
    static EVP_MD* const md5 = EVP_MD_fetch(nullptr, "MD5", nullptr);
    // EVP_md5() takes over when the fetch gave null. The fetched algorithm is kept for the life of
    // the process.
    EVP_Digest(text.data(), text.size(), digest, &length, md5 ? md5 : EVP_md5(), nullptr);
    static constexpr char kHex[] = "0123456789abcdef";
    for (unsigned int i = 0; i < 16; ++i) {
        // High half first, so the byte 0x3f becomes "3f".
        hex[2 * i] = kHex[digest[i] >> 4];
        hex[2 * i + 1] = kHex[digest[i] & 15];
    }
}

// derivePassword, appended to `out`.
void appendDerivedPassword(std::string& out, std::string_view method, std::string_view userUuid,
                           const Json* createdAt) {
    if (userUuid.empty())
        return;
    // Older ciphers use the user's id itself as the password.
    if (method.find("2022-blake3") == std::string_view::npos) {
        out += userUuid;
        return;
    }
    // The key length in characters: 16 for the aes-128 variant, 32 for the other 2022 ciphers,
    // which never exceeds the serverKey buffer.
    const std::size_t n = method == "2022-blake3-aes-128-gcm" ? 16 : 32;
    char serverKey[32];
    md5Hex(TextOf(createdAt), serverKey);
    // The keys are text, not raw digest bytes: the first n hexadecimal characters of the MD5 of
    // the creation time, then the first n characters of the user's id, hyphens included. With n =
    // 16 both Base64 parts are 24 characters long, 49 with the colon; with n = 32 the total is 89.
    // The id must be valid UTF-8, as leadingCodePoints requires it.
    appendBase64(out, std::string_view(serverKey, n));
    out += ':';
    appendBase64(out, leadingCodePoints(userUuid, n));
}

// "ss://" + URL-safe Base64 of "method:password" + "@" + host:port, to `link`.
void appendStart(std::string& link, std::string_view method, std::string_view password) {
    std::string plain(method);
    plain += ':';
    plain += password;
    link += "ss://";
    // The URL-safe alphabet without padding keeps "/", "+" and "=" out of the user part.
    // decodeBase64Flex reads this form back.
    appendBase64UrlUnpadded(link, plain);
    link += '@';
}

} // namespace

std::optional<NodeRecord> Shadowsocks::parseUri(std::string_view link) {
    // The scheme is checked, not assumed: cutting five bytes off any other text could split
    // a character and leave invalid UTF-8 in the record.
    const bool ssScheme = link.size() >= 5 && (link[0] | 0x20) == 's' && (link[1] | 0x20) == 's' &&
                          link.substr(2, 3) == "://";
    if (!ssScheme || !isValidUtf8(link))
        return std::nullopt;
    const std::string_view body = link.substr(5);
    // The name is cut off before looking for "?", so a question mark inside the name does not
    // start a query.
    const std::string_view head = body.substr(0, body.find('#'));
    const std::string_view core = head.substr(0, head.find('?'));

    std::string decodedCore; // owns the text the views below point into, when decoded
    std::string_view credentials;
    std::string_view server;
    // The last "@" is the separator, so a password may contain one: "m:p@q@host:1" splits into
    // "m:p@q" and "host:1".
    std::size_t at = core.rfind('@');
    if (at != std::string_view::npos) {
        credentials = core.substr(0, at);
        server = core.substr(at + 1);
        // Kept as written, but a malformed escape in the link's text is as much a broken
        // link here as anywhere else.
        if (!hasWellFormedEscapes(credentials))
            return std::nullopt;
    } else {
        auto decoded = ProtoUtils::decodeBase64Flex(core);
        if (!decoded)
            return std::nullopt;
        // The text must be in its final place before the views are taken; changing decodedCore
        // afterwards would leave them dangling. Escapes are not checked on this path, because a
        // "%" in decoded text is an ordinary character.
        decodedCore = std::move(*decoded);
        at = decodedCore.rfind('@');
        if (at == std::string::npos)
            return std::nullopt;
        credentials = std::string_view(decodedCore).substr(0, at);
        server = std::string_view(decodedCore).substr(at + 1);
    }
    auto creds = credentialsOf(credentials);
    if (!creds)
        return std::nullopt;

    const auto uri = splitServerAddress(server);
    // A missing port passes this test, since an empty optional does not equal 0, and becomes 8388
    // in the record. A port written as 0 rejects the link.
    if (!uri || uri->host.empty() || uri->port == 0)
        return std::nullopt;

    // Both start as JSON null and stay so without a plugin, which keeps their keys in the record.
    Json plugin, pluginOpts;
    const std::size_t question = head.find('?');
    if (question != std::string_view::npos) {
        QueryParams query;
        if (!query.read(head.substr(question + 1)))
            return std::nullopt;
        if (auto value = query.take("plugin")) {
            // "obfs-local;obfs=http" splits into the plugin "obfs-local" and the options
            // "obfs=http". The plugin name has to be copied out before the erase below removes it.
            // Without a semicolon the options remain null.
            const std::size_t semicolon = value->find(';');
            plugin = value->substr(0, semicolon);
            if (semicolon != std::string::npos) {
                // The options keep the value's own buffer.
                value->erase(0, semicolon + 1);
                pluginOpts = std::move(*value);
            }
        }
    }

    std::string name;
    const std::size_t lastHash = link.rfind('#');
    if (lastHash != std::string_view::npos) {
        // With false, a "+" in the name stays a plus sign. A malformed escape rejects the whole
        // link, while a link without "#" gets an empty name.
        auto decoded = percentDecode(link.substr(lastHash + 1), false);
        if (!decoded)
            return std::nullopt;
        name = std::move(*decoded);
    }

    Json raw = RecordBuilder(4)
                   .add("method", std::move(creds->method))
                   .add("password", std::move(creds->password))
                   .add("plugin", std::move(plugin))
                   .add("plugin_opts", std::move(pluginOpts))
                   .take();
    return RecordBuilder(5)
        .add("protocol", "shadowsocks")
        .add("name", std::move(name))
        .add("address", std::string(uri->host))
        .add("port", uri->port.value_or(8388))
        .add("rawConfig", std::move(raw))
        .take();
}

std::string Shadowsocks::buildUri(std::string_view userUuid, const Json& node) {
    return buildUri(userUuid, node, ProtoUtils::panelForm());
}

std::string Shadowsocks::buildUri(std::string_view userUuid, const Json& node, PanelForm form) {
    return form == PanelForm::XBoard ? _buildUriXboard(userUuid, node)
                                     : _buildUriV2Board(userUuid, node);
}

// Gives an empty text for an empty user id, and the bare id for ciphers outside the 2022 family.
std::string Shadowsocks::derivePassword(std::string_view method, std::string_view userUuid,
                                        const Json* createdAt) {
    std::string out;
    appendDerivedPassword(out, method, userUuid, createdAt);
    return out;
}

std::string Shadowsocks::_buildUriV2Board(std::string_view userUuid, const Json& node) {
    const TextOf method(field(node, "cipher"), "aes-256-gcm");
    std::string password;
    appendDerivedPassword(password, method, userUuid, field(node, "created_at"));
    std::string link;
    link.reserve(256);
    appendStart(link, method, password);
    ProtoUtils::appendHostAndPort(link, node);
    // The "obfs" setting takes precedence; "network" is looked at when "obfs" is not "http".
    if (TextOf(field(node, "obfs")).view() == "http") {
        // The plugin options go into the link as they are, without query encoding.
        link += "?plugin=obfs-local;obfs=http;obfs-host=";
        link += TextOf(field(node, "obfs-host")).view();
        link += ";path=";
        link += TextOf(field(node, "obfs-path")).view();
    } else if (TextOf(field(node, "network")).view() == "http") {
        const Json* s = ProtoUtils::nestedMap(node, {"network_settings", "networkSettings"});
        const TextOf host(s ? field(*s, "Host") : nullptr);
        // A host that is not empty can have come from nowhere but *s, so s is not null inside this
        // block. Without a host no plugin is written.
        if (!host.view().empty()) {
            link += "?plugin=obfs-local;obfs=tls;obfs-host=";
            link += host;
            link += ";path=";
            link += TextOf(field(*s, "path"), "/").view();
        }
    }
    link += '#';
    ProtoUtils::appendEncodedName(link, node);
    return link;
}

std::string Shadowsocks::_buildUriXboard(std::string_view userUuid, const Json& node) {
    const Json& s = XboardHelpers::settings(node);
    const TextOf method(field(s, "cipher"), "aes-256-gcm");
    // XBoard hands out 2022 keys itself, in the node's own password.
    const TextOf password(field(node, "password"), userUuid);
    std::string link;
    link.reserve(256);
    appendStart(link, method, password);
    ProtoUtils::appendHostAndPort(link, node);
    const TextOf plugin(field(s, "plugin"));
    const TextOf pluginOpts(field(s, "plugin_opts"));
    // The plugin needs both its name and its options; with one of them empty, the link goes
    // straight on to the name.
    if (!plugin.view().empty() && !pluginOpts.view().empty()) {
        link += "/?plugin=";
        appendFormEncoded(link, plugin);
        // The separator is written already escaped, so decoding the query gives "plugin;options",
        // which parseUri splits at the first semicolon. Semicolons inside the options are escaped
        // by the form encoding too.
        link += "%3B"; // ";"
        appendFormEncoded(link, pluginOpts);
    }
    link += '#';
    ProtoUtils::appendEncodedName(link, node);
    return link;
}

} // namespace ovelin
