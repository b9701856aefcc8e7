// DNS servers, route rules and rule sets: the parts of a configuration that refer to tags.
#include "config_checker_p.h"

#include <QFileInfo>

namespace fakecore {

namespace {

const std::set<std::string> kDnsServerTypes = {"local", "hosts",  "tcp",       "udp",
                                               "tls",   "quic",   "https",     "h3",
                                               "dhcp",  "fakeip", "tailscale", "resolved"};
// Types that may leave out "server"; each one is also in the list above. The others must name one
// that is not empty.
const std::set<std::string> kServerlessDnsTypes = {"local",  "hosts",     "dhcp",
                                                   "fakeip", "tailscale", "resolved"};
const std::set<std::string> kRouteActions = {"route",  "route-options", "direct", "bypass",
                                             "reject", "hijack-dns",    "sniff",  "resolve"};
const std::set<std::string> kDnsActions = {"route", "route-options", "reject", "predefined"};
// The empty entry lets an absent strategy pass, since textField returns "" for it.
const std::set<std::string> kStrategies = {"", "prefer_ipv4", "prefer_ipv6", "ipv4_only",
                                           "ipv6_only"};

} // namespace

// Works in two passes. The tags of all servers are gathered first, so that the first server may
// name the second as its domain_resolver; a single pass would refuse such a forward reference. The
// outbound tags have to be collected by then, because checkDnsServer looks up detours.
void ConfigChecker::collectDnsServers() {
    const Json* servers = member(m_doc["dns"], "servers");
    if (!servers)
        return;
    arrayAt(*servers, QStringLiteral("dns.servers"));
    for (size_t i = 0; i < servers->size(); ++i) {
        const QString where = at(QStringLiteral("dns.servers"), i);
        const std::string tag = textField(objectAt((*servers)[i], where), "tag", where);
        // A server without a tag is accepted but never enters the set, so nothing can refer to it.
        // Unlike outbounds, servers get no name from their position.
        if (!tag.empty() && !m_dnsServerTags.insert(tag).second)
            decodeError(QStringLiteral("dns.servers"),
                        QStringLiteral("duplicate dns server tag: ") + q(tag));
    }
    for (size_t i = 0; i < servers->size(); ++i)
        checkDnsServer((*servers)[i], at(QStringLiteral("dns.servers"), i));
}

void ConfigChecker::checkDnsServer(const Json& server, const QString& where) {
    const std::string type = textField(server, "type", where);
    if (type.empty()) {
        textField(server, "address", where, true); // the older form names its server this way
    } else {
        if (!kDnsServerTypes.count(type))
            decodeError(where, QStringLiteral("unknown DNS server type: ") + q(type));
        // Two cases end here: textField itself refuses a missing "server", and this test refuses
        // an empty one.
        if (!kServerlessDnsTypes.count(type) && textField(server, "server", where, true).empty())
            decodeError(at(where, "server"), QStringLiteral("empty server address"));
    }
    checkPortField(server, "server_port", where);
    if (type == "fakeip") {
        // One range is enough. The calls below pass over the absent one and check the other.
        if (!member(server, "inet4_range") && !member(server, "inet6_range"))
            decodeError(where, QStringLiteral("fakeip needs inet4_range or inet6_range"));
        checkPrefixList(server, "inet4_range", where);
        checkPrefixList(server, "inet6_range", where);
    }
    if (const Json* detour = member(server, "detour"))
        requireOutbound(*detour, at(where, "detour"));
    if (const Json* resolver = member(server, "domain_resolver"))
        checkResolverReference(*resolver, at(where, "domain_resolver"));
}

// Rule sets have to carry a tag, unlike DNS servers. Once all tags are known, each set is checked
// on its own, which needs the outbound tags for download_detour.
void ConfigChecker::collectRuleSets() {
    const Json* ruleSets = member(m_doc["route"], "rule_set");
    if (!ruleSets)
        return;
    arrayAt(*ruleSets, QStringLiteral("route.rule_set"));
    for (size_t i = 0; i < ruleSets->size(); ++i) {
        const QString where = at(QStringLiteral("route.rule_set"), i);
        const std::string tag = textField(objectAt((*ruleSets)[i], where), "tag", where, true);
        if (!m_ruleSetTags.insert(tag).second)
            decodeError(QStringLiteral("route.rule_set"),
                        QStringLiteral("duplicate rule-set tag: ") + q(tag));
    }
    for (size_t i = 0; i < ruleSets->size(); ++i)
        checkRuleSet((*ruleSets)[i], at(QStringLiteral("route.rule_set"), i));
}

// The core reads a local rule set when it is created, so a missing file already fails
// the check.
void ConfigChecker::checkRuleSet(const Json& ruleSet, const QString& where) {
    const std::string type = textField(ruleSet, "type", where);
    const std::string format = textField(ruleSet, "format", where);
    if (!format.empty() && format != "binary" && format != "source")
        decodeError(at(where, "format"), QStringLiteral("unknown rule-set format: ") + q(format));
    // Nothing is downloaded: a remote set needs a "url" that is text, and its download_detour, if
    // given, has to name a known outbound.
    if (type == "remote") {
        textField(ruleSet, "url", where, true);
        if (const Json* detour = member(ruleSet, "download_detour"))
            requireOutbound(*detour, at(where, "download_detour"));
        return;
    }
    // An inline set has no file to look for, and its rules are not examined here.
    if (type == "inline")
        return;
    // An absent type is treated as "local", so such a set needs a path to a readable file.
    if (!type.empty() && type != "local")
        decodeError(at(where, "type"), QStringLiteral("unknown rule-set type: ") + q(type));
    const QString path = q(textField(ruleSet, "path", where, true));
    // A relative path is resolved against the working directory of the process, so any change of
    // directory has to come before the check.
    const QFileInfo file(path);
    // The complaint takes the index out of the position text: for "route.rule_set[3]", the part
    // after the last "[" is "3]", and chopping one character leaves "3".
    if (!file.isFile() || !file.isReadable())
        initError(QStringLiteral("rule-set[%1]: open %2: no such file or directory")
                      .arg(where.mid(where.lastIndexOf(QLatin1Char('[')) + 1).chopped(1), path));
}

// Runs after the server and rule set tags are collected, because the rules and "final" are looked
// up in them. The "servers" list is not visited again; collectDnsServers has dealt with it.
void ConfigChecker::checkDns() {
    const Json& dns = m_doc["dns"];
    if (const Json* rules = member(dns, "rules")) {
        arrayAt(*rules, QStringLiteral("dns.rules"));
        for (size_t i = 0; i < rules->size(); ++i)
            checkDnsRule((*rules)[i], at(QStringLiteral("dns.rules"), i));
    }
    if (const Json* final = member(dns, "final"))
        requireDnsServer(*final, QStringLiteral("dns.final"));
    // Returns "" when the field is absent and complains when it is not text, so the lookup below
    // has a string to work with in either case.
    const std::string strategy = textField(dns, "strategy", QStringLiteral("dns"));
    if (!kStrategies.count(strategy))
        decodeError(QStringLiteral("dns.strategy"),
                    QStringLiteral("unknown strategy: ") + q(strategy));
}

void ConfigChecker::checkDnsRule(const Json& rule, const QString& where) {
    objectAt(rule, where);
    const std::string action = textField(rule, "action", where);
    if (!action.empty() && !kDnsActions.count(action))
        decodeError(at(where, "action"), QStringLiteral("unknown DNS rule action: ") + q(action));
    // A rule without an action counts as "route", and such a rule has to say which server it leads
    // to. A rule with the action "reject" may leave the server out.
    if ((action.empty() || action == "route") && !member(rule, "server"))
        decodeError(at(where, "server"), QStringLiteral("missing"));
    // A server that is given is looked up whatever the action is.
    if (const Json* server = member(rule, "server"))
        requireDnsServer(*server, at(where, "server"));
    checkRuleSetReferences(rule, where);
}

// Each of the three fields is optional. Rules are checked in document order, so with several bad
// ones the complaint names the first.
void ConfigChecker::checkRoute() {
    const Json& route = m_doc["route"];
    if (const Json* final = member(route, "final"))
        requireOutbound(*final, QStringLiteral("route.final"));
    if (const Json* resolver = member(route, "default_domain_resolver"))
        checkResolverReference(*resolver, QStringLiteral("route.default_domain_resolver"));
    if (const Json* rules = member(route, "rules")) {
        arrayAt(*rules, QStringLiteral("route.rules"));
        for (size_t i = 0; i < rules->size(); ++i)
            checkRouteRule((*rules)[i], at(QStringLiteral("route.rules"), i));
    }
}

void ConfigChecker::checkRouteRule(const Json& rule, const QString& where) {
    objectAt(rule, where);
    const std::string action = textField(rule, "action", where);
    if (!action.empty() && !kRouteActions.count(action))
        decodeError(at(where, "action"), QStringLiteral("unknown rule action: ") + q(action));
    // As with DNS rules, no action means "route", which needs an outbound; "sniff" or "hijack-dns"
    // can do without one.
    if ((action.empty() || action == "route") && !member(rule, "outbound"))
        decodeError(at(where, "outbound"), QStringLiteral("missing"));
    // Looked up for other actions too, so a leftover name that is not defined is still refused.
    if (const Json* outbound = member(rule, "outbound"))
        requireOutbound(*outbound, at(where, "outbound"));
    checkPrefixList(rule, "ip_cidr", where);
    checkRuleSetReferences(rule, where);
}

// Rule sets named by a rule, also inside the sub-rules of a logical rule.
void ConfigChecker::checkRuleSetReferences(const Json& rule, const QString& where) {
    if (const Json* names = member(rule, "rule_set")) {
        // The field may be one tag or a list of them; wrapping the single form lets one loop serve
        // both.
        const Json list = names->is_array() ? *names : Json::array({*names});
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string tag = text(list[i], at(at(where, "rule_set"), i));
            // The complaint names the rule and the tag, not the place in the list. An entry that
            // is not text is refused just before, with its full position.
            if (!m_ruleSetTags.count(tag))
                initError(where + QStringLiteral(": rule-set not found: ") + q(tag));
        }
    }
    if (const Json* rules = member(rule, "rules")) {
        arrayAt(*rules, at(where, "rules"));
        // The recursion follows logical rules to any depth, and the position grows with it, as in
        // "route.rules[0].rules[1]". At these inner levels only the rule set names are looked up;
        // actions are checked for the outer rule alone.
        for (size_t i = 0; i < rules->size(); ++i)
            checkRuleSetReferences(objectAt((*rules)[i], at(at(where, "rules"), i)),
                                   at(at(where, "rules"), i));
    }
}

// Accepts both spellings: "dns-a" and an object whose "server" is "dns-a" end in the same lookup.
// Other fields of the object are not examined.
void ConfigChecker::checkResolverReference(const Json& value, const QString& where) {
    if (value.is_object()) {
        const Json* server = member(value, "server");
        if (!server)
            decodeError(at(where, "server"), QStringLiteral("missing"));
        requireDnsServer(*server, at(where, "server"));
        return;
    }
    requireDnsServer(value, where);
}

// A value that is not text is a decode error, an unknown tag an initialization error. The set is
// filled by collectOutboundTags, so a call made earlier would refuse every name. An outbound
// without a tag can be named by its position, such as "2".
void ConfigChecker::requireOutbound(const Json& value, const QString& where) {
    const std::string tag = text(value, where);
    if (!m_outboundTags.count(tag))
        initError(where + QStringLiteral(": outbound not found: ") + q(tag));
}

// Works like requireOutbound, but on the tags that the first pass of collectDnsServers gathers.
void ConfigChecker::requireDnsServer(const Json& value, const QString& where) {
    const std::string tag = text(value, where);
    if (!m_dnsServerTags.count(tag))
        initError(where + QStringLiteral(": DNS server not found: ") + q(tag));
}

} // namespace fakecore
