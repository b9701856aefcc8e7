#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

// Text primitives shared by the share-link parsers and writers. Everything works on UTF-8
// bytes without going through QString: subscriptions hold tens of thousands of links.
namespace ovelin::links {

// White space as the trimming of texts understands it: ASCII white space plus the Unicode
// spaces, the line and paragraph separators and the byte-order mark.
std::string_view trimmed(std::string_view text);

// Whether `text` is well-formed UTF-8 (no overlong forms, no surrogates, nothing above
// U+10FFFF).
bool isValidUtf8(std::string_view text);

// The first `count` code points of valid UTF-8 `text` (all of it when shorter).
std::string_view leadingCodePoints(std::string_view text, std::size_t count);

// A text buffer that the calls of one thread reuse, so that a call needs no allocation of
// its own. A buffer that a large input grew is given back when the call ends.
class ScratchText {
public:
    explicit ScratchText(std::string& buffer)
        : m_buffer(buffer) {}
    ~ScratchText() {
        if (m_buffer.capacity() > kKeep)
            std::string().swap(m_buffer);
    }
    ScratchText(const ScratchText&) = delete;
    ScratchText& operator=(const ScratchText&) = delete;

    std::string& operator*() const { return m_buffer; }
    std::string* operator->() const { return &m_buffer; }

private:
    static constexpr std::size_t kKeep = 64 * 1024;
    std::string& m_buffer;
};

// Equality of two short names, such as keys: length and first byte are compared before
// the rest, which settles most of the comparisons a linear lookup makes.
inline bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           (a.empty() || (a[0] == b[0] && std::memcmp(a.data(), b.data(), a.size()) == 0));
}

// The first byte from `p` on that a JSON string cannot hold as it is: a quote, a backslash
// or a control character; `end` when there is none.
const char* findJsonSpecial(const char* p, const char* end);

// The position of the first CR or LF in `text`, or npos.
std::size_t findLineBreak(std::string_view text);
// How often `c` occurs in `text`.
std::size_t countChar(std::string_view text, char c);

// Percent-decodes `text`; with `plusIsSpace` a "+" becomes a blank (form decoding). A "%"
// not followed by two hexadecimal digits, or a result that is not UTF-8, gives none.
std::optional<std::string> percentDecode(std::string_view text, bool plusIsSpace);
// The same into `out` (whose buffer is reused); false where percentDecode gives none.
bool percentDecodeInto(std::string& out, std::string_view text, bool plusIsSpace);
// Whether `text` holds a "%" or a "+", the characters form decoding changes.
bool hasFormEscapes(std::string_view text);
// Whether form-decoding the UTF-8 `text` succeeds, without keeping the result.
bool isFormDecodable(std::string_view text);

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
// Appends the compact JSON text of a value, exactly as jsonText writes it (strings are
// escaped here directly, which is much cheaper than the general serialiser).
void appendJsonValue(std::string& out, const Json& value);
// The same for a JSON string holding `text`.
void appendJsonString(std::string& out, std::string_view text);
// The compact JSON text of a value, never failing on bad UTF-8.
std::string jsonText(const Json& value);

// A value read as an integer: numbers are truncated (saturating), anything else is read as
// decimal text; none when that fails or the value is absent.
std::optional<std::int64_t> integerOf(const Json* value);

// "Set": the boolean true or the number 1.
bool isSet(const Json* value);

// The field when it holds an object, else null.
const Json* objectField(const Json& object, std::string_view key);

} // namespace ovelin::links
