#pragma once

#include "links/node_record.h"
#include "links/protocols/protocol_utils.h"

#include <optional>
#include <string>
#include <string_view>

namespace ovelin {

// "hysteria2://password@host:port?query#name", also written "hy2://".
class Hysteria2 {
public:
    Hysteria2() = delete;
    using Json = nlohmann::ordered_json;

    static std::optional<NodeRecord> parseUri(std::string_view link);

    // Also used for the panel types "hysteria" and "hy2".
    static std::string buildUri(std::string_view userUuid, const Json& node);
    static std::string buildUri(std::string_view userUuid, const Json& node, PanelForm form);
    static std::string _buildUriV2Board(std::string_view userUuid, const Json& node);
    static std::string _buildUriXboard(std::string_view userUuid, const Json& node);
};

} // namespace ovelin
