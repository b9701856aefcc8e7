/*
 * Turns a subscription text or a panel's node list into records, and filters records by name. Both
 * inputs meet in `_parseNodeUri`: a text is cut into lines that are parsed one by one, while a
 * panel node is first written as a share link by `_nativeToUri` and then read back, so the same
 * parsers build the records either way. An entry that yields no record is left out and the rest
 * continue. The name filter is a separate step, which the caller runs on the finished list; it
 * reads its pattern from the configuration each time.
 */
#include "links/singbox_subscription.h"

#include "links/link_text.h"
#include "links/protocols/anytls.h"
#include "links/protocols/hysteria2.h"
#include "links/protocols/shadowsocks.h"
#include "links/protocols/trojan.h"
#include "links/protocols/vless.h"
#include "links/protocols/vmess.h"
#include "shell/app_config.h"
#include "shell/app_logger.h"

#include <QRegularExpression>

#include <algorithm>
#include <utility>
#include <vector>

namespace ovelin {

using namespace links;

namespace {

// Makes a copy, so the result does not depend on the lifetime of `text`.
QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// "vmess×3, vless×2": records per protocol in order of first appearance.
QString protocolCounts(const NodeList& records) {
    std::vector<std::pair<std::string_view, int>> counts;
    for (const auto& record : records) {
        const std::string_view protocol = node::protocol(record);
        // A linear search over the few distinct protocols; the vector keeps the order of first
        // appearance, which a sorted map would lose.
        auto it = std::find_if(counts.begin(), counts.end(),
                               [&](const auto& c) { return c.first == protocol; });
        if (it == counts.end())
            counts.emplace_back(protocol, 1);
        else
            ++it->second;
    }
    QStringList parts;
    for (const auto& [protocol, count] : counts)
        parts << qs(protocol) + QStringLiteral("×") + QString::number(count);
    return parts.join(QStringLiteral(", "));
}

// How a panel field appears in a log line; an absent one reads "null".
QString logText(const Json& node, std::string_view key) {
    const Json* v = field(node, key);
    return v ? qs(textOf(*v)) : QStringLiteral("null");
}

} // namespace

std::optional<std::string> SingboxSubscription::_decodeBase64Flex(std::string_view text) {
    return ProtoUtils::decodeBase64Flex(text);
}

std::optional<NodeRecord> SingboxSubscription::_parseNodeUri(std::string_view line) {
    auto startsWith = [&](std::string_view prefix) {
        // `substr` clamps to the line's length, so a line shorter than the prefix simply compares
        // unequal.
        return line.substr(0, prefix.size()) == prefix;
    };
    if (startsWith("vmess://"))
        return Vmess::parseUri(line);
    if (startsWith("vless://"))
        return Vless::parseUri(line);
    if (startsWith("trojan://"))
        return Trojan::parseUri(line);
    if (startsWith("ss://"))
        return Shadowsocks::parseUri(line);
    if (startsWith("hysteria2://") || startsWith("hy2://"))
        return Hysteria2::parseUri(line);
    if (startsWith("anytls://"))
        return AnyTls::parseUri(line);
    return std::nullopt;
}

NodeList SingboxSubscription::parseNodesFromSubscriptionText(std::string_view text) {
    const std::string_view input = trimmed(text);
    if (input.empty())
        return {};
    // A plain list of links is not Base64 (":" is outside the alphabet).
    const std::optional<std::string> decoded = ProtoUtils::decodeBase64Flex(input);
    // Text that decodes to nothing but white space falls back to the input as given. The view may
    // point into `decoded`, which therefore has to live as long as `content` and `body`.
    const std::string_view content =
        decoded && !trimmed(*decoded).empty() ? trimmed(*decoded) : input;
    // `body` shrinks as lines are taken; `content` stays whole for the warning at the end.
    std::string_view body = content;

    NodeList records;
    while (!body.empty()) {
        // Either character ends a line, so "a\r\nb" gives "a", an empty line that is skipped, and
        // "b".
        const std::size_t end = body.find_first_of("\r\n");
        const std::string_view line = trimmed(body.substr(0, end));
        if (!line.empty()) {
            if (auto record = _parseNodeUri(line))
                records.push_back(std::move(*record));
        }
        // The last line has no terminator. Without this exit `end + 1` would wrap to 0, nothing
        // would be removed and the loop would never end.
        if (end == std::string_view::npos)
            break;
        body.remove_prefix(end + 1);
    }

    if (!records.empty()) {
        appLogger.d(QStringLiteral("[订阅解析] Base64 → URI 列表, %1 个节点 (%2)")
                        .arg(records.size())
                        .arg(protocolCounts(records)));
    } else {
        appLogger.w(QStringLiteral("[订阅解析] 未识别到任何节点 (内容前100字: %1)")
                        .arg(qs(leadingCodePoints(content, 100))));
    }
    return records;
}

std::optional<std::string> SingboxSubscription::_nativeToUri(std::string_view userUuid,
                                                             const Json& node) {
    return _nativeToUri(userUuid, node, ProtoUtils::panelForm());
}

std::optional<std::string> SingboxSubscription::_nativeToUri(std::string_view userUuid,
                                                             const Json& node, PanelForm form) {
    if (TextOf(field(node, "host")).view().empty() || TextOf(field(node, "port")).view().empty())
        return std::nullopt;
    // The type in ASCII lower case; no converter's name is longer than eleven letters.
    const TextOf typeText(field(node, "type"));
    // Eleven is the length of "shadowsocks" and the size of `lower`; this check keeps the loop
    // below inside the buffer. A longer type name needs both numbers raised.
    if (typeText.view().size() > 11)
        return std::nullopt;
    char lower[11];
    for (std::size_t i = 0; i < typeText.view().size(); ++i) {
        const char c = typeText.view()[i];
        // Only A to Z change, whatever the locale: "VMess" becomes "vmess".
        lower[i] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    // `lower` has no terminating zero, so the view is given its length.
    const std::string_view type(lower, typeText.view().size());
    if (type == "shadowsocks" || type == "ss")
        return Shadowsocks::buildUri(userUuid, node, form);
    if (type == "vmess")
        return Vmess::buildUri(userUuid, node, form);
    if (type == "vless")
        return Vless::buildUri(userUuid, node, form);
    if (type == "trojan")
        return Trojan::buildUri(userUuid, node, form);
    if (type == "hysteria" || type == "hysteria2" || type == "hy2")
        return Hysteria2::buildUri(userUuid, node, form);
    if (type == "anytls")
        return AnyTls::buildUri(userUuid, node, form);
    return std::nullopt;
}

NodeList SingboxSubscription::convertPanelNodes(const Json& nodes, std::string_view userUuid,
                                                PanelForm form) {
    NodeList records;
    // A value that is not an array counts as an empty list, not as an error.
    if (!nodes.is_array())
        return records;
    records.reserve(nodes.size());
    for (const auto& node : nodes) {
        if (!node.is_object())
            continue;
        const auto link = _nativeToUri(userUuid, node, form);
        if (!link) {
            appLogger.w(QStringLiteral("[节点获取] 跳过无法识别的原生节点: type=%1, name=%2")
                            .arg(logText(node, "type"), logText(node, "name")));
            continue;
        }
        // A link that was written can still be refused by the parser; that node gets its own
        // warning, which shows the link.
        auto record = _parseNodeUri(*link);
        if (!record) {
            appLogger.w(QStringLiteral("[节点获取] 原生节点 URI 解析失败: type=%1, uri=%2")
                            .arg(logText(node, "type"), qs(*link)));
            continue;
        }
        records.push_back(std::move(*record));
    }
    return records;
}

NodeList SingboxSubscription::_applyNameFilter(NodeList list) {
    const QString pattern = config::value(u"node_filter", QString());
    if (pattern.isEmpty())
        return list;
    // The pattern is not anchored: "test" also drops a node named "HK test 1". A pattern that does
    // not compile filters nothing.
    const QRegularExpression filter(pattern);
    if (!filter.isValid())
        return list;
    const auto before = list.size();
    std::erase_if(list, [&](const NodeRecord& record) {
        return filter.match(node::name(record)).hasMatch();
    });
    // Logged only when something was dropped: 10 records of which 7 remain are reported as 3
    // filtered.
    if (list.size() != before) {
        appLogger.d(QStringLiteral("[订阅解析] 节点过滤: %1 → %2 (过滤 %3 个)")
                        .arg(before)
                        .arg(list.size())
                        .arg(before - list.size()));
    }
    return list;
}

} // namespace ovelin
