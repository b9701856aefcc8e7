#pragma once

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ovelin {

// Which vocabulary the panel's node list speaks: the V2Board family (V2Board, XiaoV2Board
// and the other forks) or XBoard's "protocol_settings".
enum class PanelForm { V2Board, XBoard };

// The query of a link being written: keys keep the place of their first setting, a later
// setting replaces the value in place. An empty or null value is kept but never written.
class QueryMap {
public:
    using Json = nlohmann::ordered_json;

    void set(std::string_view key, std::string value);
    // The text form of a JSON value, null when absent or null.
    void set(std::string_view key, const Json* value);
    // The same, or `fallback` when the value is absent or null.
    void setTextOr(std::string_view key, const Json* value, std::string_view fallback);
    void setView(std::string_view key, std::string_view text) { set(key, std::string(text)); }

    // Calls visit(key, value) for every non-empty value, in order.
    template <class Visit> void forEachWritten(Visit&& visit) const {
        for (const auto& [key, value] : m_items) {
            if (!value.empty())
                visit(std::string_view(key), std::string_view(value));
        }
    }

private:
    std::vector<std::pair<std::string, std::string>> m_items;
};

// Helpers shared by the link parsers and the panel node converters.
class ProtoUtils {
public:
    ProtoUtils() = delete;
    using Json = nlohmann::ordered_json;

    // Base64 in either alphabet, padding optional, surrounding white space ignored; the
    // bytes must be UTF-8. None for anything else (line breaks inside included).
    static std::optional<std::string> decodeBase64Flex(std::string_view text);

    // key=value pairs joined by "&", both form-encoded; null and empty values left out.
    static std::string buildQuery(const QueryMap& query);
    // An IPv6 literal gets its brackets; any other host is returned unchanged.
    static std::string formatHost(std::string_view host);
    // The first of `keys` whose value in `node` is an object, or null.
    static const Json* nestedMap(const Json& node, std::initializer_list<std::string_view> keys);
    // "vless://" + userUuid + "@" + host:port + "?" + query + "#" + name.
    static std::string buildUriString(std::string_view userUuid, const Json& node,
                                      const QueryMap& query);
    // scheme + user + "@" + host:port + beforeQuery + query + "#" + name, in one buffer.
    static std::string buildLink(std::string_view scheme, std::string_view user, const Json& node,
                                 std::string_view beforeQuery, const QueryMap& query);
    // Transport keys of the V2Board-family vless and anytls links.
    static void configureNetworkSettings(const Json& node, QueryMap& query);

    // The form chosen by the brand's `backend_type` (exactly "XBoard" selects XBoard).
    static PanelForm panelForm();
    // Appends formatHost(text of "host") + ":" + text of "port".
    static void appendHostAndPort(std::string& out, const Json& node);
    // Appends the name-encoded text of the node's "name".
    static void appendEncodedName(std::string& out, const Json& node);
    // The ECH query value for TLS settings carrying "ech", or none.
    static std::optional<std::string> echQuery(const Json* tlsSettings);
};

} // namespace ovelin
