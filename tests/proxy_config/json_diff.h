#pragma once

#include <nlohmann/json.hpp>

#include <QString>

#include <set>
#include <string>

// Helpers for comparing configuration documents key by key, in order, with a message that
// names the first place where they part.
namespace ovelin::test {

using nlohmann::ordered_json;

inline ordered_json parseJson(const char* text) {
    return ordered_json::parse(text);
}

// The kind of a value, with signed and unsigned integers alike (a parser reads 443 as
// unsigned) but integers apart from floating-point numbers (the core wants 443, not 443.0).
inline int kindOf(const ordered_json& value) {
    return value.is_number_unsigned() ? int(ordered_json::value_t::number_integer)
                                      : int(value.type());
}

// Empty when `actual` equals `expected` including key order and integer-vs-float types;
// otherwise the JSON path of the first difference and what was found there.
inline QString firstDifference(const ordered_json& actual, const ordered_json& expected,
                               const std::string& path = "$") {
    const auto here = [&](const std::string& what) {
        return QString::fromStdString(path + ": " + what);
    };
    if (kindOf(actual) != kindOf(expected))
        return here("type " + std::string(actual.type_name()) + ", expected " +
                    expected.type_name() + " (" + actual.dump() + " vs " + expected.dump() + ")");
    if (actual.is_object()) {
        auto a = actual.begin();
        auto e = expected.begin();
        for (; a != actual.end() && e != expected.end(); ++a, ++e) {
            if (a.key() != e.key())
                return here("key \"" + a.key() + "\" where \"" + e.key() + "\" was expected");
            const QString inner = firstDifference(*a, *e, path + "." + a.key());
            if (!inner.isEmpty())
                return inner;
        }
        if (a != actual.end())
            return here("unexpected key \"" + a.key() + "\"");
        if (e != expected.end())
            return here("missing key \"" + e.key() + "\"");
        return {};
    }
    if (actual.is_array()) {
        for (std::size_t i = 0; i < actual.size() && i < expected.size(); ++i) {
            const QString inner =
                firstDifference(actual[i], expected[i], path + "[" + std::to_string(i) + "]");
            if (!inner.isEmpty())
                return inner;
        }
        if (actual.size() != expected.size())
            return here(std::to_string(actual.size()) + " items, expected " +
                        std::to_string(expected.size()));
        return {};
    }
    if (actual != expected)
        return here(actual.dump() + ", expected " + expected.dump());
    return {};
}

// Empty when the document is one the core would accept as far as tags go: every outbound
// tag unique, and every group member, rule outbound and the route's final naming an
// outbound that exists.
inline QString tagProblem(const ordered_json& document) {
    std::set<std::string> tags;
    for (const auto& outbound : document.at("outbounds")) {
        const auto tag = outbound.at("tag").get<std::string>();
        if (!tags.insert(tag).second)
            return QString::fromStdString("duplicate outbound tag: " + tag);
    }
    const auto known = [&](const ordered_json& tag) {
        return tags.count(tag.get<std::string>()) > 0;
    };
    for (const auto& outbound : document.at("outbounds")) {
        if (!outbound.contains("outbounds"))
            continue;
        for (const auto& member : outbound.at("outbounds")) {
            if (!known(member))
                return QString::fromStdString("unknown member " + member.dump() + " of " +
                                              outbound.at("tag").dump());
        }
    }
    for (const auto& rule : document.at("route").at("rules")) {
        if (rule.contains("outbound") && !known(rule.at("outbound")))
            return QString::fromStdString("rule names unknown outbound " + rule.dump());
    }
    if (!known(document.at("route").at("final")))
        return QStringLiteral("route.final names an unknown outbound");
    return {};
}

} // namespace ovelin::test
