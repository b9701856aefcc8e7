#pragma once

// What every fuzz target shares: quiet logs, reading an input as JSON, and the checks that
// stop the run (std::abort, which libFuzzer reports with the input) when an invariant of
// the code under test breaks.
#include "links/link_text.h"
#include "shell/app_logger.h"
#include "shell/bounded_json.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace ovelin::fuzz {

using Json = nlohmann::ordered_json;

inline void quietLogs() {
    static const bool quiet = [] {
        appLogger.setConsoleEnabled(false);
        return true;
    }();
    (void)quiet;
}

inline std::string_view textOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline std::optional<Json> jsonOf(const std::uint8_t* data, std::size_t size) {
    return decodeJson(textOf(data, size));
}

inline void require(bool holds, const char* invariant) {
    if (holds)
        return;
    std::fprintf(stderr, "invariant broken: %s\n", invariant);
    std::abort();
}

// Text the client shows, stores or sends on must be valid UTF-8 once encoded.
inline void requireUtf8(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    require(links::isValidUtf8(std::string_view(utf8.constData(), std::size_t(utf8.size()))),
            "text is valid UTF-8");
}

// A JSON value the client builds from outside input must write as strict JSON.
inline void requireWritable(const Json& value) {
    try {
        (void)value.dump();
    } catch (const Json::exception&) {
        require(false, "value writes as strict JSON");
    }
}

} // namespace ovelin::fuzz
