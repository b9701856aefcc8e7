#pragma once

#include "links/link_text.h"
#include "links/uri_parts.h"

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

// Pieces shared by the six link parsers.
namespace ovelin::links {

// Builds a record object key by key; keys are written in call order and never looked up,
// which keeps building a record cheap.
class RecordBuilder {
public:
    explicit RecordBuilder(std::size_t capacity)
        : m_json(Json::value_t::object) {
        object().reserve(capacity);
    }
    RecordBuilder& add(std::string_view key, Json value) {
        object().emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                              std::forward_as_tuple(std::move(value)));
        return *this;
    }
    Json take() { return std::move(m_json); }

private:
    Json::object_t& object() { return m_json.get_ref<Json::object_t&>(); }
    Json m_json;
};

// A text value, or null.
inline Json stringOrNull(std::optional<std::string>&& text) {
    return text ? Json(std::move(*text)) : Json();
}

// True for exactly "1" or "true".
inline bool isTrueText(const std::optional<std::string>& text) {
    return text && (*text == "1" || *text == "true");
}

// What vless, trojan, hysteria2 and anytls links have in common: a URI with a non-empty
// host and user-info part (taken as written), the explicit port or 443, the fragment
// percent-decoded as the name ("+" kept) and the form-decoded query. The views point into
// the link.
struct AuthorityLink {
    std::string_view userInfo;
    std::string_view host;
    int port = 443;
    std::string name;
    QueryParams query;
};
// Reads `link` into `out`; false when it is not such a link.
bool parseAuthorityLink(std::string_view link, AuthorityLink& out);

} // namespace ovelin::links
