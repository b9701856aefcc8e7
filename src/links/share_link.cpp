/*
 * Checks that the link is UTF-8, splits it into views, then decodes the name and query into `out`.
 */
#include "links/share_link.h"

namespace ovelin::links {

bool parseAuthorityLink(std::string_view link, AuthorityLink& out) {
    if (!isValidUtf8(link))
        return false;
    const auto uri = splitUri(link);
    // Port 0 is no port a node can be reached on.
    if (!uri || uri->host.empty() || uri->userInfo.empty() || uri->port == 0)
        return false;
    out.userInfo = uri->userInfo;
    out.host = uri->host;
    // An absent port does not compare equal to 0, so it passes the check above and becomes 443.
    out.port = uri->port.value_or(443);
    out.name.clear();
    if (uri->hasFragment) {
        auto name = percentDecode(uri->fragment, false);
        if (!name)
            return false;
        out.name = std::move(*name);
    }
    return out.query.read(uri->query);
}

} // namespace ovelin::links
