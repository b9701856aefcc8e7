#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ovelin::links {

// The components of a URI (RFC 3986) as views into the text, nothing decoded. A host
// written as an IP literal is given without its brackets.
struct UriParts {
    std::string_view scheme;
    std::string_view userInfo;
    std::string_view host;
    std::string_view path;
    std::string_view query;
    std::string_view fragment;
    std::optional<int> port; // the explicit port, when the link has one
    bool hasQuery = false;
    bool hasFragment = false;
};

// Splits `uri`; none when it is not a URI: a bad scheme, a port that is not a number up to
// 65535, a malformed IP literal or a host holding characters a host cannot hold. The other
// components are taken leniently, as subscription links are often written by hand.
std::optional<UriParts> splitUri(std::string_view uri);

// Form-decoded query parameters in link order; a later duplicate overrides an earlier one
// on lookup. None when a percent-escape is malformed.
class QueryParams {
public:
    static std::optional<QueryParams> parse(std::string_view query);

    // The value of the last parameter named `key`, or null.
    const std::string* find(std::string_view key) const;
    // Moves the value out (for building a record); none when absent.
    std::optional<std::string> take(std::string_view key);

private:
    std::vector<std::pair<std::string, std::string>> m_items;
};

} // namespace ovelin::links
