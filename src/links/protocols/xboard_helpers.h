#pragma once

#include "links/protocols/protocol_utils.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace ovelin {

// Readers of XBoard's node vocabulary, where a node's protocol settings sit in one nested
// "protocol_settings" object and a node may carry its own password.
class XboardHelpers {
public:
    XboardHelpers() = delete;
    using Json = nlohmann::ordered_json;

    // The node's "protocol_settings" when it is an object, else an empty object.
    static const Json& settings(const Json& node);
    // A non-blank text (trimmed), or an object's non-empty "fingerprint"; else none.
    static std::optional<std::string> fingerprint(const Json* value);

    // Text of the node's "password", else userUuid.
    static std::string password(const Json& node, std::string_view userUuid);
    // settings "tls" as an integer (numbers truncated, texts read as decimals), or
    // `fallback` when it cannot be read.
    static std::int64_t tlsMode(const Json& settings, std::int64_t fallback);
    // The transport keys of vless and trojan links: "type" (h2 is written "http"), path,
    // host, serviceName, xhttp mode and extra; kcp only for vless.
    static void applyTransport(const Json& node, const Json& settings, QueryMap& query,
                               bool withKcp);
    // "security" = "reality", then "pbk", "sid" and "sni" from settings "reality_settings".
    static void applyReality(const Json& settings, QueryMap& query);
    // A text, or a list's elements joined with ",".
    static std::string joinedHost(const Json& value);
};

} // namespace ovelin
