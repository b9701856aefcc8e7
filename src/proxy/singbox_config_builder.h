#pragma once

#include <nlohmann/json.hpp>

#include <QString>

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ovelin {

// Turns node records and the run-time choices of a start into the sing-box configuration
// document. Pure: no files, no network; the document is rebuilt for every start.
class SingboxConfigBuilder {
public:
    SingboxConfigBuilder() = delete;

    // Tags other components address by name.
    static constexpr std::string_view selectorTag = "节点选择";
    static constexpr std::string_view autoGroupTag = "自动选择（推荐）";

    // The document serialised with two-space indentation (UTF-8 kept as it is). The control
    // API only answers requests carrying `controlApiSecret`, so that no other local program
    // can switch nodes or read the traffic.
    static std::string buildConfigForNodes(std::span<const nlohmann::ordered_json> nodes,
                                           bool allowLan, int controlApiPort, bool enableTun,
                                           int mixedPort, const QString& baseDir,
                                           bool showRegionGroups,
                                           const std::string& controlApiSecret);

    // The display tag of a node: its trimmed name, or PROTOCOL-address-index when nameless.
    static std::string nodeTag(const nlohmann::ordered_json& node, std::size_t index);

    // Steps of the build, reachable for tests.
    static nlohmann::ordered_json
    _buildSingboxConfigForNodes(std::span<const nlohmann::ordered_json> nodes, bool allowLan,
                                int controlApiPort, bool enableTun, int mixedPort,
                                const QString& baseDir, bool showRegionGroups,
                                const std::string& controlApiSecret);
    static nlohmann::ordered_json _buildOutboundFromNode(const nlohmann::ordered_json& node,
                                                         const std::string& tag);
    static std::optional<nlohmann::ordered_json>
    _buildTransportFromRaw(const nlohmann::ordered_json& rawConfig);
    static nlohmann::ordered_json _ruleSetEntry(std::string_view tag, std::string_view fileName,
                                                const QString& baseDir);
};

} // namespace ovelin
