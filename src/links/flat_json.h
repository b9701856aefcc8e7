#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ovelin::links {

// The members of a JSON object, in text order; a later duplicate key overrides an
// earlier one on lookup.
class JsonMembers {
public:
    using Json = nlohmann::ordered_json;

    // A vmess link's object is flat: strings, integers, true, false, null. Such a text is
    // read here directly, without building a document; anything else (nested values,
    // fractions, exponents, and every malformed text) goes to the full parser, which
    // decides. None when the text is not a JSON object.
    static std::optional<JsonMembers> parseObject(std::string_view text);

    // The value of the last member named `key`; null when absent.
    Json* find(std::string_view key);

private:
    static std::optional<JsonMembers> parseFlat(std::string_view text);
    std::vector<std::pair<std::string, Json>> m_members;
};

} // namespace ovelin::links
