/*
 * Cuts a URI into views, checks each component against its own table of permitted characters, and
 * decodes query parameters. `splitUri` takes the scheme, then `splitHierarchy` removes the
 * fragment, the query and the authority in that order and leaves the path; `splitServerAddress`
 * enters the same helpers at the authority. The helpers fill a `UriParts` as they go, and the
 * public functions discard it when a check fails. Since the components are views, the text passed
 * in must outlive them.
 */
#include "links/uri_parts.h"

#include "links/link_text.h"

#include <algorithm>
#include <array>

namespace ovelin::links {

namespace {

// Plain range checks, because `std::isalpha` follows the locale and is undefined for negative
// `char` values, which bytes above ASCII can be.
bool isAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isHex(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool isValidScheme(std::string_view s) {
    if (s.empty() || !isAlpha(s[0]))
        return false;
    for (char c : s) {
        if (!isAlpha(c) && !isDigit(c) && c != '+' && c != '-' && c != '.')
            return false;
    }
    return true;
}

// The characters RFC 3986 allows in a component besides percent-escapes: unreserved
// characters and sub-delimiters, plus the component's own extra ones. Bytes above ASCII
// (UTF-8 text, as internationalised links carry it in names and host names) are allowed
// too; the link as a whole has been checked to be UTF-8.
constexpr std::array<bool, 256> componentChars(std::string_view extra) {
    // One entry for each byte value. "%" stays false, so that `isComponent` goes on to check the
    // escape.
    std::array<bool, 256> allowed{};
    for (int c = 0; c < 256; ++c)
        allowed[c] =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c >= 0x80;
    for (char c : std::string_view("-._~!$&'()*+,;="))
        allowed[static_cast<unsigned char>(c)] = true;
    for (char c : extra)
        allowed[static_cast<unsigned char>(c)] = true;
    return allowed;
}

constexpr auto kRegNameChars = componentChars("");
constexpr auto kUserInfoChars = componentChars(":");
constexpr auto kPathChars = componentChars(":@/");             // pchar and "/"
constexpr auto kQueryOrFragmentChars = componentChars(":@/?"); // pchar, "/" and "?"

// Whether `s` is made only of `allowed` characters and well-formed percent-escapes.
bool isComponent(std::string_view s, const std::array<bool, 256>& allowed) {
    // An empty component passes, so a caller that needs a host or user info has to test for that
    // itself, as `parseAuthorityLink` does.
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (allowed[static_cast<unsigned char>(c)])
            continue;
        // Three characters must be left, the "%" included: in "a%4" only two are, so it is refused
        // before `s[i + 2]` is read.
        if (c != '%' || s.size() - i < 3 || !isHex(s[i + 1]) || !isHex(s[i + 2]))
            return false;
        // Skips the two digits; the loop's own step skips the "%".
        i += 2;
    }
    return true;
}

bool isValidRegName(std::string_view s) {
    return isComponent(s, kRegNameChars);
}

bool isValidUserInfo(std::string_view s) {
    return isComponent(s, kUserInfoChars);
}

bool isValidPath(std::string_view s) {
    return isComponent(s, kPathChars);
}

bool isValidQueryOrFragment(std::string_view s) {
    return isComponent(s, kQueryOrFragmentChars);
}

bool isIpv4(std::string_view s) {
    int parts = 0;
    std::size_t i = 0;
    while (true) {
        const std::size_t start = i;
        int value = 0;
        // Stops after three digits, which also bounds `value`. In "1234.1.1.1" the "4" is then
        // found where a "." must be, and the text is refused.
        while (i < s.size() && isDigit(s[i]) && i - start < 3)
            value = value * 10 + (s[i++] - '0');
        if (i == start || value > 255)
            return false;
        ++parts;
        if (i == s.size())
            return parts == 4;
        if (s[i] != '.' || parts == 4)
            return false;
        ++i;
    }
}

bool isIpv6(std::string_view s) {
    const std::size_t zone = s.find('%');
    if (zone != std::string_view::npos) {
        // RFC 6874: the zone separator is itself written as "%25".
        const std::string_view id = s.substr(zone);
        // The length test demands at least one character after "%25". For "fe80::1%25eth0" the
        // zone is "eth0" and "fe80::1" is checked below; the caller's host view keeps the zone.
        if (id.size() < 4 || id.substr(0, 3) != "%25" || !isValidRegName(id.substr(3)))
            return false;
        s = s.substr(0, zone);
    }
    const std::size_t n = s.size();
    int groups = 0;
    bool elided = false;
    std::size_t i = 0;
    // A leading "::" is handled here, since the loop expects each group to begin with a digit. A
    // single leading colon is an error.
    if (s.substr(0, 2) == "::") {
        elided = true;
        i = 2;
    } else if (!s.empty() && s[0] == ':') {
        return false;
    }
    while (i < n) {
        const std::size_t start = i;
        // Reads one digit more than a group may have, so that "12345" is seen as too long.
        while (i < n && isHex(s[i]) && i - start < 5)
            ++i;
        if (i < n && s[i] == '.') {
            if (!isIpv4(s.substr(start)))
                return false;
            groups += 2;
            break;
        }
        if (i == start || i - start > 4)
            return false;
        ++groups;
        if (i == n)
            break;
        if (s[i] != ':')
            return false;
        ++i;
        // A second colon is the "::" that stands for left-out zero groups; it may occur once, or
        // the number of groups would be ambiguous. A single colon at the very end is refused.
        if (i < n && s[i] == ':') {
            if (elided)
                return false;
            elided = true;
            ++i;
        } else if (i == n) {
            return false;
        }
    }
    // "::" stands for at least one group, so at most seven others may be written; without it there
    // must be exactly eight. An empty address has none and fails.
    return elided ? groups <= 7 : groups == 8;
}

// Digits up to 65535 into `port`; "" leaves it empty. False for anything else.
bool parsePort(std::string_view s, std::optional<int>& port) {
    // "host:" is thus read like "host", with no explicit port.
    if (s.empty())
        return true;
    int value = 0;
    for (char c : s) {
        if (!isDigit(c))
            return false;
        value = value * 10 + (c - '0');
        // Testing after each digit stops a long number before `int` can overflow: "99999999999"
        // fails at its fifth digit. Zero passes here.
        if (value > 65535)
            return false;
    }
    port = value;
    return true;
}

bool splitAuthority(std::string_view authority, UriParts& parts) {
    // The last "@": user parts seldom hold one, so searching forwards is quick.
    std::size_t at = authority.find('@');
    // In "a@b@host" the user info becomes "a@b", which the check below refuses because "@" is not
    // among its characters; a literal one must be written "%40".
    for (std::size_t next = at; next != std::string_view::npos;
         next = authority.find('@', at + 1)) {
        at = next;
    }
    std::string_view hostPort = authority;
    if (at != std::string_view::npos) {
        parts.userInfo = authority.substr(0, at);
        hostPort = authority.substr(at + 1);
        if (!isValidUserInfo(parts.userInfo))
            return false;
    }
    std::string_view portText;
    if (!hostPort.empty() && hostPort[0] == '[') {
        // The address holds colons itself, so the bracket has to be found before the port:
        // "[::1]:443" gives the host "::1" and the port text "443".
        const std::size_t close = hostPort.find(']');
        if (close == std::string_view::npos)
            return false;
        parts.host = hostPort.substr(1, close - 1);
        if (!isIpv6(parts.host))
            return false;
        const std::string_view rest = hostPort.substr(close + 1);
        if (!rest.empty()) {
            if (rest[0] != ':')
                return false;
            portText = rest.substr(1);
        }
    } else {
        // An IPv6 address without brackets fails: "fe80::1" splits into "fe80" and the port text
        // ":1", which is no number.
        const std::size_t colon = hostPort.find(':');
        parts.host = hostPort.substr(0, colon);
        if (colon != std::string_view::npos)
            portText = hostPort.substr(colon + 1);
        if (!isValidRegName(parts.host))
            return false;
    }
    return parsePort(portText, parts.port);
}

} // namespace

namespace {

// Takes the fragment and then the query off `rest`; what remains goes back in `rest`.
bool splitQueryAndFragment(std::string_view& rest, UriParts& parts) {
    // The fragment goes first because it may contain "?": "a#b?c" has the fragment "b?c" and no
    // query.
    const std::size_t hash = rest.find('#');
    if (hash != std::string_view::npos) {
        parts.hasFragment = true;
        parts.fragment = rest.substr(hash + 1);
        rest = rest.substr(0, hash);
    }
    const std::size_t question = rest.find('?');
    if (question != std::string_view::npos) {
        parts.hasQuery = true;
        parts.query = rest.substr(question + 1);
        rest = rest.substr(0, question);
    }
    // A second "#" is refused here, as the table does not contain it. Components that are absent
    // are empty and pass.
    return isValidQueryOrFragment(parts.query) && isValidQueryOrFragment(parts.fragment);
}

// Everything after "scheme:": fragment, query, "//" authority, path.
bool splitHierarchy(std::string_view rest, UriParts& parts) {
    if (!splitQueryAndFragment(rest, parts))
        return false;
    if (rest.substr(0, 2) == "//") {
        rest.remove_prefix(2);
        // Without "//" there is no authority and the host stays empty. With it, the first "/" ends
        // the authority and remains part of the path.
        const std::size_t slash = rest.find('/');
        if (!splitAuthority(rest.substr(0, slash), parts))
            return false;
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
    }
    parts.path = rest;
    return isValidPath(parts.path);
}

} // namespace

std::optional<UriParts> splitUri(std::string_view uri) {
    UriParts parts;
    const std::size_t colon = uri.find(':');
    if (colon == std::string_view::npos || !isValidScheme(uri.substr(0, colon)))
        return std::nullopt;
    parts.scheme = uri.substr(0, colon);
    if (!splitHierarchy(uri.substr(colon + 1), parts))
        return std::nullopt;
    return parts;
}

std::optional<UriParts> splitServerAddress(std::string_view server) {
    // As splitUri("ss://dummy@" + server) without building that text: the authority ends
    // where splitUri would end it.
    UriParts parts;
    parts.scheme = "ss";
    const std::size_t end = std::min(server.find_first_of("/?#"), server.size());
    std::string_view rest = server.substr(end);
    if (!splitAuthority(server.substr(0, end), parts) || !splitQueryAndFragment(rest, parts))
        return std::nullopt;
    parts.userInfo = "dummy";
    parts.path = rest;
    if (!isValidPath(parts.path))
        return std::nullopt;
    return parts;
}

bool QueryParams::read(std::string_view query) {
    // Allows the object to be read into again. After a failure it holds the parameters read up to
    // that point, so the result must be checked first.
    m_items.clear();
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view item = query.substr(0, amp);
        const std::size_t eq = item.find('=');
        // "=value" has no name and is dropped; "name" alone has the empty value.
        if (!item.empty() && eq != 0) {
            auto key = percentDecode(item.substr(0, eq), true);
            if (!key)
                return false;
            Item entry{std::move(*key), {}, {}, false};
            if (eq != std::string_view::npos)
                entry.value = item.substr(eq + 1);
            // Most values have nothing to decode: those are kept as views.
            if (entry.value.find_first_of("%+") != std::string_view::npos) {
                auto value = percentDecode(entry.value, true);
                if (!value)
                    return false;
                entry.decoded = std::move(*value);
                entry.escaped = true;
            }
            // Duplicates are all stored; `take` settles which one counts.
            m_items.push_back(std::move(entry));
        }
        if (amp == std::string_view::npos)
            break;
        query.remove_prefix(amp + 1);
    }
    return true;
}

std::optional<std::string> QueryParams::take(std::string_view key) const {
    // Searching from the end lets the last duplicate win: "sni=a&sni=b" gives "b". Nothing is
    // removed, so asking again returns the same value, each time as a copy of its own.
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it) {
        if (it->key == key)
            return it->escaped ? it->decoded : std::string(it->value);
    }
    return std::nullopt;
}

} // namespace ovelin::links
