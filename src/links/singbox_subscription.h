#pragma once

#include "links/node_record.h"
#include "links/panel_node_meta.h"
#include "links/protocols/protocol_utils.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ovelin {

// A subscription download that failed; the message is shown and logged as it is.
class SubscriptionError : public std::runtime_error {
public:
    explicit SubscriptionError(const QString& message)
        : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

// Produces the node list of the signed-in user: the panel's own node list first, the
// subscription link when that yields nothing; both end in the brand's name filter. Static
// operations only, nothing kept between calls.
class SingboxSubscription {
public:
    SingboxSubscription() = delete;
    using Json = nlohmann::ordered_json;

    // The largest subscription body held in memory; a longer one fails the download.
    static constexpr std::int64_t maxBodyBytes = 64LL * 1024 * 1024;

    // Panel road, then `subscriptionUrl` (already carrying the brand's suffix). Failures of
    // the panel road are logged and never reach the caller; those of the download do.
    static QCoro::Task<NodeList> fetchNodes(QString subscriptionUrl, QString userUuid);
    // The same, with what the panel's node list says about each node (rate, online) keyed
    // by name. The data is kept whichever road gave the nodes: names join the two, and a
    // panel that lists nodes without their addresses (current XBoard) still rates them.
    struct NodesAndMeta {
        NodeList nodes;
        PanelNodeMetaMap meta;
    };
    static QCoro::Task<NodesAndMeta> fetchNodesAndMeta(QString subscriptionUrl, QString userUuid);
    // Downloads and parses a subscription; throws SubscriptionError.
    static QCoro::Task<NodeList> fetchNodesFromSubscription(QString url);
    // The records of a subscription body, Base64 or plain; never fails.
    static NodeList parseNodesFromSubscriptionText(std::string_view text);

    // The records of a panel node list ("data" of "user/server/fetch"), in panel order;
    // nodes that cannot be written or parsed are skipped with a warning.
    static NodeList convertPanelNodes(const Json& nodes, std::string_view userUuid, PanelForm form);

    static QCoro::Task<NodeList> _fetchNativeNodes(QString userUuid);
    static QCoro::Task<NodesAndMeta> _fetchNativeNodesAndMeta(QString userUuid);
    // The share link of one panel node, or none when it has no host, no port or a type no
    // converter knows.
    static std::optional<std::string> _nativeToUri(std::string_view userUuid, const Json& node,
                                                   PanelForm form);
    static std::optional<std::string> _nativeToUri(std::string_view userUuid, const Json& node);
    // Picks the parser by the line's scheme prefix (case-sensitive).
    static std::optional<NodeRecord> _parseNodeUri(std::string_view line);
    static std::optional<std::string> _decodeBase64Flex(std::string_view text);
    // Drops the records whose name matches the brand's `node_filter`.
    static NodeList _applyNameFilter(NodeList list);
};

} // namespace ovelin
