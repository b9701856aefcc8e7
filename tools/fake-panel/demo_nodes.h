#pragma once

#include <nlohmann/json.hpp>

#include <QByteArray>
#include <QStringList>

// The demo account's nodes as a panel describes them, in both node shapes, and the
// subscription body built from the same nodes.
namespace fakepanel {

constexpr int kManyNodesVariant = 100;

enum class NodeShape {
    V2Board17,    // V2Board 1.7: camelCase networkSettings / tlsSettings
    V2BoardFork,  // maintained forks (XiaoV2Board): snake_case settings, vless/hy2/anytls
    XBoardFull,   // XBoard with protocol_settings
    XBoardSummary // current XBoard: id, type, name, rate, tags only
};

// The "data" list of "user/server/fetch" for `shape`; `variant` selects an alternative
// node list (a test switch changes it between fetches): variant 1 adds a node and renames
// one; a variant of kManyNodesVariant or more lists that many nodes (copies of the demo
// nodes with numbered names), for trying large accounts. XBoard hands every node the user's own
// password; pass the account's `uuid` to get it (without it XBoard nodes carry no "password").
nlohmann::ordered_json demoNodes(NodeShape shape, int variant = 0, const QByteArray& uuid = {});

// The subscription body (Base64 of share links, one per line) for the same nodes, written
// the way a panel of `shape` writes them; `uuid` is the account's uuid. The summary shape
// has the body of the full XBoard list.
QByteArray demoSubscriptionBody(const QByteArray& uuid, int variant = 0,
                                NodeShape shape = NodeShape::V2BoardFork);

// The same links before Base64, one per node in list order.
QStringList demoShareLinks(const QByteArray& uuid, int variant = 0,
                           NodeShape shape = NodeShape::V2BoardFork);

} // namespace fakepanel
