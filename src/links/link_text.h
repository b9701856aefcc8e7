#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Text rules shared by the share-link parsers and writers. Texts are UTF-8 bytes.
namespace ovelin::links {

// White space as the trimming of texts understands it: ASCII white space plus the Unicode
// spaces, the line and paragraph separators and the byte-order mark. Works on the bytes, so
// a text that is not UTF-8 is trimmed without being altered.
std::string_view trimmed(std::string_view text);

// Whether `text` is well-formed UTF-8 (no overlong forms, no surrogates, nothing above
// U+10FFFF).
bool isValidUtf8(std::string_view text);

// The first `count` code points of valid UTF-8 `text` (all of it when shorter).
std::string_view leadingCodePoints(std::string_view text, std::size_t count);

// Percent-decodes `text`; with `plusIsSpace` a "+" becomes a blank (form decoding). A "%"
// not followed by two hexadecimal digits, or a result that is not UTF-8, gives none.
std::optional<std::string> percentDecode(std::string_view text, bool plusIsSpace);

// Appends the name encoding: UTF-8 percent-encoding that keeps letters, digits and
// - _ . ! ~ * ' ( ).
void appendNameEncoded(std::string& out, std::string_view text);
// Form encoding: keeps letters, digits and - . _ ~, turns a blank into "+".
void appendFormEncoded(std::string& out, std::string_view text);

// A decimal integer with optional surrounding white space and sign; none when the text is
// anything else or does not fit in 64 bits.
std::optional<std::int64_t> parseDecimal(std::string_view text);

// Appends standard Base64 with padding.
void appendBase64(std::string& out, std::string_view bytes);
// Appends Base64 without padding in the URL-safe alphabet.
void appendBase64UrlUnpadded(std::string& out, std::string_view bytes);

using Json = nlohmann::ordered_json;

// A JSON value that is neither absent nor null.
inline const Json* field(const Json& object, std::string_view key) {
    if (!object.is_object())
        return nullptr;
    auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return nullptr;
    return &*it;
}

// The plain text form of a value: strings as they are, numbers in decimal, booleans as
// "true"/"false", lists and objects as compact JSON, null as "".
std::string textOf(const Json& value);
// textOf of a field, or "" when absent.
std::string textOf(const Json& object, std::string_view key);

// textOf of a value held where it can be viewed: the value's own text when it is a string
// (the value must then outlive this), else made here; `fallback` when the value is absent
// or null.
class TextOf {
public:
    explicit TextOf(const Json* value, std::string_view fallback = {}) {
        if (!value || value->is_null()) {
            m_view = fallback;
        } else if (value->is_string()) {
            m_view = value->get_ref<const std::string&>();
        } else {
            m_owned = textOf(*value);
            m_view = m_owned;
        }
    }
    TextOf(const TextOf&) = delete;
    TextOf& operator=(const TextOf&) = delete;

    std::string_view view() const { return m_view; }
    operator std::string_view() const { return m_view; }

private:
    std::string m_owned;
    std::string_view m_view;
};

// The compact JSON text of a value, never failing on bad UTF-8 (it is replaced).
std::string jsonText(const Json& value);

// A value read as an integer: numbers are truncated (saturating), anything else is read as
// decimal text; none when that fails or the value is absent.
std::optional<std::int64_t> integerOf(const Json* value);

// "Set": the boolean true or the number 1.
bool isSet(const Json* value);

// The field when it holds an object, else null.
const Json* objectField(const Json& object, std::string_view key);

} // namespace ovelin::links
