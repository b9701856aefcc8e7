#include "links/flat_json.h"

#include "panel/bounded_json.h"

#include <cstdint>

namespace ovelin::links {

namespace {

class FlatReader {
public:
    explicit FlatReader(std::string_view text)
        : m_p(text.data())
        , m_end(text.data() + text.size()) {}

    bool atEnd() {
        skipSpace();
        return m_p == m_end;
    }
    bool consume(char c) {
        skipSpace();
        if (m_p == m_end || *m_p != c)
            return false;
        ++m_p;
        return true;
    }
    bool peek(char c) {
        skipSpace();
        return m_p != m_end && *m_p == c;
    }

    std::optional<std::string> string() {
        if (!consume('"'))
            return std::nullopt;
        std::string out;
        while (m_p != m_end) {
            const char* run = m_p;
            while (m_p != m_end && *m_p != '"' && *m_p != '\\' &&
                   static_cast<unsigned char>(*m_p) >= 0x20)
                ++m_p;
            out.append(run, m_p);
            if (m_p == m_end || static_cast<unsigned char>(*m_p) < 0x20)
                return std::nullopt;
            if (*m_p++ == '"')
                return out;
            if (!escape(out))
                return std::nullopt;
        }
        return std::nullopt;
    }

    // A scalar value; none for anything the full parser should look at.
    std::optional<nlohmann::ordered_json> scalar() {
        skipSpace();
        if (m_p == m_end)
            return std::nullopt;
        switch (*m_p) {
        case '"':
            if (auto s = string())
                return nlohmann::ordered_json(std::move(*s));
            return std::nullopt;
        case 't':
            return literal("true", true);
        case 'f':
            return literal("false", false);
        case 'n':
            return literal("null", nullptr);
        default:
            return integer();
        }
    }

private:
    void skipSpace() {
        while (m_p != m_end && (*m_p == ' ' || *m_p == '\t' || *m_p == '\n' || *m_p == '\r'))
            ++m_p;
    }

    std::optional<nlohmann::ordered_json> literal(std::string_view word, nlohmann::ordered_json v) {
        if (std::string_view(m_p, m_end - m_p).substr(0, word.size()) != word)
            return std::nullopt;
        m_p += word.size();
        return v;
    }

    // Integers of up to 18 digits, stored as the full parser stores them: unsigned when
    // not negative.
    std::optional<nlohmann::ordered_json> integer() {
        const bool negative = *m_p == '-';
        if (negative)
            ++m_p;
        const char* digits = m_p;
        std::int64_t value = 0;
        while (m_p != m_end && *m_p >= '0' && *m_p <= '9')
            value = value * 10 + (*m_p++ - '0');
        const auto count = m_p - digits;
        if (count == 0 || count > 18 || (count > 1 && *digits == '0'))
            return std::nullopt;
        if (m_p != m_end && (*m_p == '.' || *m_p == 'e' || *m_p == 'E'))
            return std::nullopt;
        if (negative)
            return nlohmann::ordered_json(-value);
        return nlohmann::ordered_json(static_cast<std::uint64_t>(value));
    }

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
            cp = 0x10000 + ((cp - 0xD800) << 10) + (*low - 0xDC00);
        }
        appendUtf8(out, cp);
        return true;
    }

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

std::optional<JsonMembers> JsonMembers::parseFlat(std::string_view text) {
    FlatReader r(text);
    JsonMembers members;
    if (!r.consume('{'))
        return std::nullopt;
    if (!r.consume('}')) {
        members.m_members.reserve(16);
        do {
            auto key = r.string();
            if (!key || !r.consume(':'))
                return std::nullopt;
            auto value = r.scalar();
            if (!value)
                return std::nullopt;
            members.m_members.emplace_back(std::move(*key), std::move(*value));
        } while (r.consume(','));
        if (!r.consume('}'))
            return std::nullopt;
    }
    if (!r.atEnd())
        return std::nullopt;
    return members;
}

std::optional<JsonMembers> JsonMembers::parseObject(std::string_view text) {
    if (auto flat = parseFlat(text))
        return flat;
    // Depth-bounded: a record keeps these values, and they are later written out
    // recursively.
    auto value = decodeJson(text);
    if (!value || !value->is_object())
        return std::nullopt;
    JsonMembers members;
    members.m_members.reserve(value->size());
    for (auto& [key, member] : value->get_ref<Json::object_t&>())
        members.m_members.emplace_back(key, std::move(member));
    return members;
}

nlohmann::ordered_json* JsonMembers::find(std::string_view key) {
    for (auto it = m_members.rbegin(); it != m_members.rend(); ++it) {
        if (it->first == key)
            return &it->second;
    }
    return nullptr;
}

} // namespace ovelin::links
