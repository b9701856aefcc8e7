/*
 * Reads a JSON object into an ordered list of members, by one of two routes. A single pass over
 * the text handles flat objects and keeps views instead of copies; when it refuses, its members
 * are dropped and the whole text goes to the depth-bounded parser, whose document the new members
 * point into. Each member records its kind, so lookup and conversion serve both routes and callers
 * need not know which one was taken.
 */
#include "links/flat_json.h"

#include "links/link_text.h"
#include "panel/bounded_json.h"

#include <cstdint>

namespace ovelin::links {

namespace {

// A cursor that moves forward over the text. A refusal can leave it in the middle of a token, so
// the caller gives up the whole pass instead of trying again from there.
class FlatReader {
public:
    explicit FlatReader(std::string_view text)
        : m_p(text.data())
        , m_end(text.data() + text.size()) {}

    bool atEnd() {
        skipSpace();
        return m_p == m_end;
    }
    // On a mismatch only blanks have been skipped, so the caller can go on to test for another
    // character, as parseFlat does with a comma and then a closing brace.
    bool consume(char c) {
        skipSpace();
        if (m_p == m_end || *m_p != c)
            return false;
        ++m_p;
        return true;
    }

    // A string's contents: a view into the text when it has no escapes, else decoded
    // into `unescaped` (which then holds it) and viewed there.
    bool string(std::string_view& out, std::vector<std::string>& unescaped) {
        if (!consume('"'))
            return false;
        const char* run = m_p;
        m_p = findJsonSpecial(m_p, m_end);
        // A raw control character is not allowed inside a JSON string, and reaching the end means
        // that the closing quote is missing.
        if (m_p == m_end || static_cast<unsigned char>(*m_p) < 0x20)
            return false;
        if (*m_p == '"') {
            out = std::string_view(run, static_cast<std::size_t>(m_p - run));
            ++m_p;
            return true;
        }
        // From here the stop is a backslash: the plain run before it is copied, and each turn of
        // the loop then handles either the closing quote or one escape plus the plain run after
        // it.
        std::string decoded(run, m_p);
        while (m_p != m_end) {
            if (*m_p++ == '"') {
                // The view points into the stored string. Short strings usually keep their
                // characters inside the string object, so a reallocation of the vector would leave
                // earlier views dangling; parseFlat reserves the room beforehand.
                out = unescaped.emplace_back(std::move(decoded));
                return true;
            }
            if (!escape(decoded))
                return false;
            run = m_p;
            m_p = findJsonSpecial(m_p, m_end);
            decoded.append(run, m_p);
            if (m_p == m_end || static_cast<unsigned char>(*m_p) < 0x20)
                return false;
        }
        return false;
    }

    enum class Scalar { String, Signed, Unsigned, True, False, Null, Other };

    // A scalar value; Other for anything the full parser should look at.
    Scalar scalar(std::string_view& text, std::uint64_t& number,
                  std::vector<std::string>& unescaped) {
        skipSpace();
        if (m_p == m_end)
            return Scalar::Other;
        switch (*m_p) {
        case '"':
            return string(text, unescaped) ? Scalar::String : Scalar::Other;
        case 't':
            return literal("true") ? Scalar::True : Scalar::Other;
        case 'f':
            return literal("false") ? Scalar::False : Scalar::Other;
        case 'n':
            return literal("null") ? Scalar::Null : Scalar::Other;
        default:
            // Opening braces and brackets land here too: integer finds no digit and answers Other,
            // which sends nested values to the full parser.
            return integer(number);
        }
    }

private:
    void skipSpace() {
        while (m_p != m_end && (*m_p == ' ' || *m_p == '\t' || *m_p == '\n' || *m_p == '\r'))
            ++m_p;
    }

    bool literal(std::string_view word) {
        // What follows the word is not checked here: "truex" passes, then parseFlat finds neither
        // a comma nor a closing brace and refuses the text.
        if (std::string_view(m_p, m_end - m_p).substr(0, word.size()) != word)
            return false;
        m_p += word.size();
        return true;
    }

    // Integers of up to 18 digits, kept as the full parser keeps them: unsigned when not
    // negative. A negative one is returned as its two's complement.
    Scalar integer(std::uint64_t& number) {
        const bool negative = *m_p == '-';
        if (negative)
            ++m_p;
        const char* digits = m_p;
        std::int64_t value = 0;
        while (m_p != m_end && *m_p >= '0' && *m_p <= '9')
            value = value * 10 + (*m_p++ - '0');
        const auto count = m_p - digits;
        // A lone "0" is accepted, but "-" without digits and a leading zero as in "01" are left to
        // the full parser.
        if (count == 0 || count > 18 || (count > 1 && *digits == '0'))
            return Scalar::Other;
        if (m_p != m_end && (*m_p == '.' || *m_p == 'e' || *m_p == 'E'))
            return Scalar::Other;
        // -5 is stored as 18446744073709551611; json and text cast it back to a signed number when
        // the kind is Signed.
        number = static_cast<std::uint64_t>(negative ? -value : value);
        return negative ? Scalar::Signed : Scalar::Unsigned;
    }

    // Reads exactly four hex digits of either case, the first being the highest: "00e9" gives
    // 0xE9.
    std::optional<unsigned> hex4() {
        if (m_end - m_p < 4)
            return std::nullopt;
        unsigned v = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = *m_p++;
            v <<= 4;
            if (c >= '0' && c <= '9')
                v |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                v |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                v |= static_cast<unsigned>(c - 'A' + 10);
            else
                return std::nullopt;
        }
        return v;
    }

    // Expects the cursor just after the backslash and appends the decoded character to `out`.
    bool escape(std::string& out) {
        if (m_p == m_end)
            return false;
        switch (*m_p++) {
        case '"':
            out += '"';
            return true;
        case '\\':
            out += '\\';
            return true;
        case '/':
            out += '/';
            return true;
        case 'b':
            out += '\b';
            return true;
        case 'f':
            out += '\f';
            return true;
        case 'n':
            out += '\n';
            return true;
        case 'r':
            out += '\r';
            return true;
        case 't':
            out += '\t';
            return true;
        case 'u':
            break;
        default:
            return false;
        }
        auto unit = hex4();
        // A low surrogate can't come first, so a lone one is refused.
        if (!unit || (*unit >= 0xDC00 && *unit <= 0xDFFF))
            return false;
        unsigned cp = *unit;
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            if (m_end - m_p < 2 || m_p[0] != '\\' || m_p[1] != 'u')
                return false;
            m_p += 2;
            auto low = hex4();
            if (!low || *low < 0xDC00 || *low > 0xDFFF)
                return false;
            // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (*low - 0xDC00);
        }
        appendUtf8(out, cp);
        return true;
    }

    // Writes one to four bytes, the lead byte first: 0xE9 becomes C3 A9. Surrogates never get
    // here, because escape has joined or refused them.
    static void appendUtf8(std::string& out, unsigned cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    const char* m_p;
    const char* m_end;
};

} // namespace

bool JsonMembers::Value::isInteger() const {
    if (m_json)
        return m_json->is_number_integer() || m_json->is_number_unsigned();
    return m_kind == Kind::Signed || m_kind == Kind::Unsigned;
}

// Adds members as it reads them, so a false result can leave some in the list; parse clears them.
bool JsonMembers::parseFlat(std::string_view text) {
    // Every decoded string takes at least one backslash: with room for that many, the
    // views into the decoded strings never move.
    if (const std::size_t escapes = countChar(text, '\\'))
        m_unescaped.reserve(escapes);
    FlatReader r(text);
    if (!r.consume('{'))
        return false;
    if (!r.consume('}')) {
        do {
            // The braces set m_json to null, which isNull, isInteger and the conversions rely on
            // for members read in place.
            Value v{};
            if (!r.string(v.m_key, m_unescaped) || !r.consume(':'))
                return false;
            switch (r.scalar(v.m_text, v.m_number, m_unescaped)) {
            case FlatReader::Scalar::String:
                v.m_kind = Value::Kind::Text;
                break;
            case FlatReader::Scalar::Signed:
                v.m_kind = Value::Kind::Signed;
                break;
            case FlatReader::Scalar::Unsigned:
                v.m_kind = Value::Kind::Unsigned;
                break;
            case FlatReader::Scalar::True:
                v.m_kind = Value::Kind::True;
                break;
            case FlatReader::Scalar::False:
                v.m_kind = Value::Kind::False;
                break;
            case FlatReader::Scalar::Null:
                v.m_kind = Value::Kind::Null;
                break;
            case FlatReader::Scalar::Other:
                return false;
            }
            // After a comma the loop demands another key, so a trailing comma as in {"a":1,} is
            // refused.
            m_members.add(v);
        } while (r.consume(','));
        if (!r.consume('}'))
            return false;
    }
    // Only blanks may follow the closing brace.
    return r.atEnd();
}

bool JsonMembers::parse(std::string_view text) {
    if (parseFlat(text))
        return true;
    // For {"a":1,"b":[2]} the flat pass has already added "a" when it stops at the bracket;
    // without this, "a" would be listed twice.
    m_members.clear();
    // Depth-bounded: a record keeps these values, and they are later written out
    // recursively.
    auto value = decodeJson(text);
    if (!value || !value->is_object())
        return false;
    // The document must reach its final place before the loop, as the members keep views of its
    // keys and pointers to its values.
    m_document = std::move(*value);
    for (auto& [key, member] : m_document.get_ref<Json::object_t&>()) {
        Value v{};
        v.m_kind = Value::Kind::Parsed;
        v.m_key = key;
        v.m_json = &member;
        m_members.add(v);
    }
    return true;
}

// Searches from the end, so {"a":1,"a":2} read in place yields 2. The pointer refers to the list's
// own slot and is valid only while the list is unchanged.
const JsonMembers::Value* JsonMembers::find(std::string_view key) const {
    const auto members = m_members.items();
    for (auto it = members.rbegin(); it != members.rend(); ++it) {
        if (sameName(it->m_key, key))
            return &*it;
    }
    return nullptr;
}

// Builds an independent value: texts are copied out of the view, and a parsed member is copied
// from the document.
JsonMembers::Json JsonMembers::json(const Value& value) const {
    switch (value.m_kind) {
    case Value::Kind::Text:
        return Json(std::string(value.m_text));
    case Value::Kind::Signed:
        return Json(static_cast<std::int64_t>(value.m_number));
    case Value::Kind::Unsigned:
        return Json(value.m_number);
    case Value::Kind::True:
        return Json(true);
    case Value::Kind::False:
        return Json(false);
    case Value::Kind::Null:
        return Json();
    case Value::Kind::Parsed:
        break;
    }
    return *value.m_json;
}

JsonMembers::Json JsonMembers::take(const Value& value) {
    // Moving leaves a null in the document, so a later look at the same member would find it null.
    // Members read in place have nothing to move and are built anew.
    if (value.m_kind == Value::Kind::Parsed)
        return std::move(*value.m_json);
    return json(value);
}

// Null gives an empty text, the same as an empty string does; callers that must tell them apart
// need isNull.
std::string JsonMembers::text(const Value& value) const {
    switch (value.m_kind) {
    case Value::Kind::Text:
        return std::string(value.m_text);
    case Value::Kind::Signed:
        return std::to_string(static_cast<std::int64_t>(value.m_number));
    case Value::Kind::Unsigned:
        return std::to_string(value.m_number);
    case Value::Kind::True:
        return "true";
    case Value::Kind::False:
        return "false";
    case Value::Kind::Null:
        return {};
    case Value::Kind::Parsed:
        break;
    }
    return textOf(*value.m_json);
}

} // namespace ovelin::links
