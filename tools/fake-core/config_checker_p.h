/*
 * Declares the checker whose methods are spread over several source files, along with the small
 * free helpers they share. A caller builds it with a document and calls run, which drives the
 * private checks; the collect methods fill the tag sets and the require methods read them. The
 * error methods do not return, which lets a check go on without an else branch once a condition
 * has been tested.
 */
#pragma once

#include "config_error.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <set>
#include <string>

namespace fakecore {

using Json = nlohmann::ordered_json;

// The checks behind checkConfigDocument, split by section. Each throws ConfigError.
class ConfigChecker {
public:
    // Keeps a reference to the document, which has to outlive the checker.
    ConfigChecker(const Json& document, const QString& path);
    void run();

private:
    // General sections (config_checker.cpp).
    void checkSections();
    void checkLog();
    void checkInbounds();
    void checkInbound(const Json& inbound, const QString& where);
    // Has to run before anything that calls requireOutbound.
    void collectOutboundTags();
    void checkOutbounds();
    void checkOutbound(const Json& outbound, const QString& where);
    void checkGroup(const Json& outbound, const QString& where);
    // Relies on checkOutbounds having passed.
    void checkGroupCycles();
    void checkExperimental();

    // DNS, route and rule sets (config_checker_routing.cpp).
    void collectDnsServers();
    void checkDnsServer(const Json& server, const QString& where);
    void collectRuleSets();
    void checkRuleSet(const Json& ruleSet, const QString& where);
    void checkDns();
    void checkDnsRule(const Json& rule, const QString& where);
    void checkRoute();
    void checkRouteRule(const Json& rule, const QString& where);
    void checkRuleSetReferences(const Json& rule, const QString& where);
    // Takes either a server's tag or an object with a "server" field.
    void checkResolverReference(const Json& value, const QString& where);
    void requireOutbound(const Json& value, const QString& where);
    void requireDnsServer(const Json& value, const QString& where);

    // Field access that complains in the core's words.
    const Json& objectAt(const Json& value, const QString& where) const;
    const Json& arrayAt(const Json& value, const QString& where) const;
    std::string text(const Json& value, const QString& where) const;
    // The text under `key`; "" when absent and not required.
    std::string textField(const Json& object, const char* key, const QString& where,
                          bool required = false) const;
    void checkPortField(const Json& object, const char* key, const QString& where) const;
    void checkDurationField(const Json& object, const char* key, const QString& where) const;
    void checkPrefixList(const Json& object, const char* key, const QString& where) const;

    // Being noreturn matters to callers: they use a pointer or value right after the test that
    // would have ended here.
    [[noreturn]] void decodeError(const QString& where, const QString& what) const;
    [[noreturn]] void initError(const QString& what) const;

    const Json& m_doc;
    // Used in the text of complaints only.
    QString m_path;
    // Also holds the position, as text, of each outbound without a tag.
    std::set<std::string> m_outboundTags;
    std::set<std::string> m_dnsServerTags;
    std::set<std::string> m_ruleSetTags;
};

// Gives a null pointer for an absent key and for a null value.
const Json* member(const Json& object, const char* key);
QString q(const std::string& text);
QString quoted(const std::string& text);
QString at(const QString& where, const char* key);
QString at(const QString& where, size_t index);
bool isIpAddress(const std::string& text);
// A JSON integer from 0 to 65535 (the core reads ports into 16 bits, strictly typed).
bool isPortNumber(const Json& value);
bool isPrefix(const std::string& text);

} // namespace fakecore
