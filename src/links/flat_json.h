#pragma once

#include "links/inline_list.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ovelin::links {

// The members of a JSON object, in text order; a later duplicate key overrides an
// earlier one on lookup.
//
// A vmess link's object is flat: strings, integers, true, false, null. Such a text is read
// in place: its members stay views into the text, which must outlive this object, and a
// value becomes a JSON value or a text only when asked for. Anything else (nested values,
// fractions, exponents, and every malformed text) goes to the full parser, which decides.
class JsonMembers {
public:
    using Json = nlohmann::ordered_json;

    // One member's value.
    class Value {
    public:
        bool isNull() const { return m_kind == Kind::Null || (m_json && m_json->is_null()); }
        bool isInteger() const;

    private:
        friend class JsonMembers;
        enum class Kind : std::uint8_t { Text, Signed, Unsigned, True, False, Null, Parsed };
        // Every field is set when a member is read (slots never read stay untouched).
        Kind m_kind;
        std::string_view m_key;
        std::string_view m_text; // a string's contents, unescaped
        std::uint64_t m_number;  // an integer's value (a negative one's two's complement)
        Json* m_json;            // a member of the fully parsed document, else null
    };

    JsonMembers() = default;
    JsonMembers(const JsonMembers&) = delete;
    JsonMembers& operator=(const JsonMembers&) = delete;

    // Reads `text`; false when it is not a JSON object.
    bool parse(std::string_view text);

    // The last member named `key`, or none.
    const Value* find(std::string_view key) const;

    // The value as a JSON document holds it.
    Json json(const Value& value) const;
    // The same, moved out where the value was fully parsed: take each value once.
    Json take(const Value& value);
    // The plain text form of the value, as textOf gives it.
    std::string text(const Value& value) const;

private:
    bool parseFlat(std::string_view text);

    // Link objects hold a dozen or two members.
    InlineList<Value, 24> m_members;
    // Strings that had escapes, decoded; reserved up front so that views stay valid.
    std::vector<std::string> m_unescaped;
    Json m_document; // when the full parser read the text
};

} // namespace ovelin::links
