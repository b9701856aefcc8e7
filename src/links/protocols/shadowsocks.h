#pragma once

#include "links/node_record.h"
#include "links/protocols/protocol_utils.h"

#include <optional>
#include <string>
#include <string_view>

namespace ovelin {

// "ss://" links in the SIP002 form (credentials plain or Base64, then "@host:port") and in
// the older form where everything before "#" is one Base64 text.
class Shadowsocks {
public:
    Shadowsocks() = delete;
    using Json = nlohmann::ordered_json;

    static std::optional<NodeRecord> parseUri(std::string_view link);

    static std::string buildUri(std::string_view userUuid, const Json& node);
    static std::string buildUri(std::string_view userUuid, const Json& node, PanelForm form);
    static std::string _buildUriV2Board(std::string_view userUuid, const Json& node);
    static std::string _buildUriXboard(std::string_view userUuid, const Json& node);

    // The password a V2Board-family panel expects for `method`: for the 2022 ciphers the
    // server key (from the node's creation time) and the user key joined by ":", each
    // Base64 of a 16- or 32-character text; userUuid for the other ciphers.
    static std::string derivePassword(std::string_view method, std::string_view userUuid,
                                      const Json* createdAt);
};

} // namespace ovelin
