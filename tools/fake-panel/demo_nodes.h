#pragma once

#include <nlohmann/json.hpp>

#include <QByteArray>

// The demo account's nodes as a panel describes them, in both node shapes, and the
// subscription body built from the same nodes.
namespace fakepanel {

enum class NodeShape {
    V2Board17,    // V2Board 1.7: camelCase networkSettings / tlsSettings
    V2BoardFork,  // maintained forks (XiaoV2Board): snake_case settings, vless/hy2/anytls
    XBoardFull,   // XBoard with protocol_settings
    XBoardSummary // current XBoard: id, type, name, rate, tags only
};

// The "data" list of "user/server/fetch" for `shape`; `variant` selects an alternative
// node list (a test switch changes it between fetches).
nlohmann::ordered_json demoNodes(NodeShape shape, int variant = 0);

// The subscription body (Base64 of share links, one per line) for the same nodes;
// `uuid` is the account's uuid.
QByteArray demoSubscriptionBody(const QByteArray& uuid, int variant = 0);

} // namespace fakepanel
