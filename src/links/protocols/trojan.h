/*
 * Declares the static conversions between trojan links and node data; the class cannot be
 * constructed.
 */
#pragma once

#include "links/node_record.h"
#include "links/protocols/protocol_utils.h"

#include <optional>
#include <string>
#include <string_view>

namespace ovelin {

// "trojan://password@host:port?query#name"
class Trojan {
public:
    Trojan() = delete;
    using Json = nlohmann::ordered_json;

    // Gives no value when the link cannot be split into its parts.
    static std::optional<NodeRecord> parseUri(std::string_view link);

    static std::string buildUri(std::string_view userUuid, const Json& node);
    // PanelForm::XBoard selects _buildUriXboard; any other form goes to _buildUriV2Board.
    static std::string buildUri(std::string_view userUuid, const Json& node, PanelForm form);
    static std::string _buildUriV2Board(std::string_view userUuid, const Json& node);
    static std::string _buildUriXboard(std::string_view userUuid, const Json& node);
};

} // namespace ovelin
