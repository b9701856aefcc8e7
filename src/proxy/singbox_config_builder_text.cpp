#include "proxy/singbox_config_builder_text.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace ovelin {

using nlohmann::ordered_json;

namespace {

// Length of the well-formed UTF-8 sequence at the start of `text` (RFC 3629: no overlong
// forms, no surrogates, nothing above U+10FFFF), or 0.
std::size_t utf8SequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const auto continuation = [&](std::size_t i, unsigned char low, unsigned char high) {
        return i < text.size() && byte(i) >= low && byte(i) <= high;
    };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return continuation(1, 0x80, 0xBF) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
        const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
        return continuation(1, low, high) && continuation(2, 0x80, 0xBF) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
        const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
        return continuation(1, low, high) && continuation(2, 0x80, 0xBF) &&
                       continuation(3, 0x80, 0xBF)
                   ? 4
                   : 0;
    }
    return 0;
}

// Printable ASCII other than the quote and the backslash.
constexpr std::array<bool, 256> kPlainBytes = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c)
        plain[std::size_t(c)] = c != '"' && c != '\\';
    return plain;
}();

// Whether the text can be written between quotes as it is: well-formed UTF-8 without
// control characters, quotes or backslashes.
bool writableAsIs(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (kPlainBytes[c]) {
            ++i;
            continue;
        }
        const std::size_t n = c < 0x80 ? 0 : utf8SequenceLength(text.substr(i));
        if (n == 0)
            return false;
        i += n;
    }
    return true;
}

// Writes exactly what ordered_json::dump(2, ' ', false, replace) writes, in one pass into a
// string reserved up front. The configuration of a large subscription runs to megabytes and
// is written on every start, and the general serialiser decodes and re-encodes every byte.
// Texts that need escaping or repair (rare) are handed to that serialiser.
class JsonText {
public:
    explicit JsonText(std::size_t sizeHint) { m_text.reserve(sizeHint); }

    std::string take(const ordered_json& document) {
        write(document, 0);
        return std::move(m_text);
    }

private:
    void write(const ordered_json& value, int depth) {
        switch (value.type()) {
        case ordered_json::value_t::object:
            writeObject(value, depth);
            return;
        case ordered_json::value_t::array:
            writeArray(value, depth);
            return;
        case ordered_json::value_t::string:
            writeString(value.get_ref<const std::string&>());
            return;
        case ordered_json::value_t::boolean:
            m_text += value.get<bool>() ? "true" : "false";
            return;
        case ordered_json::value_t::null:
            m_text += "null";
            return;
        case ordered_json::value_t::number_integer:
            writeNumber(value.get<std::int64_t>());
            return;
        case ordered_json::value_t::number_unsigned:
            writeNumber(value.get<std::uint64_t>());
            return;
        default: // floating-point numbers keep the library's formatting
            m_text += value.dump();
            return;
        }
    }

    void writeObject(const ordered_json& object, int depth) {
        if (object.empty()) {
            m_text += "{}";
            return;
        }
        m_text += '{';
        bool first = true;
        for (const auto& [key, value] : object.get_ref<const ordered_json::object_t&>()) {
            m_text += first ? "\n" : ",\n";
            first = false;
            indent(depth + 1);
            writeString(key);
            m_text += ": ";
            write(value, depth + 1);
        }
        m_text += '\n';
        indent(depth);
        m_text += '}';
    }

    void writeArray(const ordered_json& array, int depth) {
        if (array.empty()) {
            m_text += "[]";
            return;
        }
        m_text += '[';
        bool first = true;
        for (const auto& item : array.get_ref<const ordered_json::array_t&>()) {
            m_text += first ? "\n" : ",\n";
            first = false;
            indent(depth + 1);
            write(item, depth + 1);
        }
        m_text += '\n';
        indent(depth);
        m_text += ']';
    }

    void writeString(const std::string& text) {
        if (!writableAsIs(text)) {
            m_text +=
                ordered_json(text).dump(-1, ' ', false, ordered_json::error_handler_t::replace);
            return;
        }
        m_text += '"';
        m_text += text;
        m_text += '"';
    }

    template <typename Number> void writeNumber(Number number) {
        char digits[24];
        const auto end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
        m_text.append(digits, end);
    }

    void indent(int depth) { m_text.append(std::size_t(depth) * 2, ' '); }

    std::string m_text;
};

void releaseLists(ordered_json& value) {
    if (value.is_object()) {
        for (auto& [key, item] : value.get_ref<ordered_json::object_t&>())
            releaseLists(item);
    } else if (value.is_array()) {
        auto& items = value.get_ref<ordered_json::array_t&>();
        while (!items.empty())
            items.pop_back();
    }
}

} // namespace

std::string configDocumentText(const ordered_json& document, std::size_t sizeHint) {
    return JsonText(sizeHint).take(document);
}

void releaseDocument(ordered_json& document) {
    releaseLists(document);
    document = nullptr;
}

} // namespace ovelin
