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

// Splits `uri`; none when it is not a URI by the grammar of RFC 3986: a bad scheme, a port
// that is not a number up to 65535, a malformed IP literal, or any component holding a
// character its part of the grammar does not allow or a "%" not followed by two
// hexadecimal digits. Beyond the grammar, text above ASCII is allowed in every component
// (internationalised names and host names, as RFC 3987 has them).
std::optional<UriParts> splitUri(std::string_view uri);
// The URI "ss://dummy@" + `server`: how a shadowsocks link's server part is read.
std::optional<UriParts> splitServerAddress(std::string_view server);

// Form-decoded query parameters; a later duplicate overrides an earlier one. A malformed
// escape anywhere, or one that decodes to bytes that are not UTF-8, makes the whole query
// invalid.
class QueryParams {
public:
    // Reads `query` (UTF-8, which must outlive this); false when it is invalid.
    bool read(std::string_view query);

    // The decoded value of the last parameter named `key`; none when absent.
    std::optional<std::string> take(std::string_view key) const;

private:
    struct Item {
        std::string key;        // decoded
        std::string_view value; // as written, when it has nothing to decode
        std::string decoded;    // else decoded
        bool escaped = false;
    };
    std::vector<Item> m_items; // in query order
};

} // namespace ovelin::links
