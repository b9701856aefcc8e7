#include "links/share_link.h"

namespace ovelin::links {

std::optional<AuthorityLink> parseAuthorityLink(std::string_view link) {
    if (!isValidUtf8(link))
        return std::nullopt;
    const auto uri = splitUri(link);
    if (!uri || uri->host.empty() || uri->userInfo.empty())
        return std::nullopt;
    AuthorityLink out;
    out.userInfo = uri->userInfo;
    out.host = uri->host;
    out.port = uri->port.value_or(443);
    if (uri->hasFragment) {
        auto name = percentDecode(uri->fragment, false);
        if (!name)
            return std::nullopt;
        out.name = std::move(*name);
    }
    auto query = QueryParams::parse(uri->query);
    if (!query)
        return std::nullopt;
    out.query = std::move(*query);
    return out;
}

} // namespace ovelin::links
