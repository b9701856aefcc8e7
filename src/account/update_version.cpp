// The version rules of the update check, apart from the checker itself: the command-line
// tool reads a panel's version answer with them and needs no checker object.
#include "account/update_checker.h"

#include <QStringList>

#include <array>
#include <stdexcept>

namespace ovelin {

using Json = nlohmann::ordered_json;

namespace {

// The first three numbers of a version text; "+" starts a build suffix.
std::array<long long, 3> versionParts(const QString& text) {
    std::array<long long, 3> parts{0, 0, 0};
    const QStringList pieces = text.section(QLatin1Char('+'), 0, 0).split(QLatin1Char('.'));
    for (int i = 0; i < 3 && i < pieces.size(); ++i) {
        bool ok = false;
        const long long value = pieces[i].toLongLong(&ok);
        parts[std::size_t(i)] = ok ? value : 0;
    }
    return parts;
}

QString textOf(const Json& info, const char* key) {
    const auto it = info.find(key);
    if (it == info.end() || it->is_null())
        return {};
    if (!it->is_string())
        throw std::runtime_error(std::string(key) + " is not text");
    return QString::fromStdString(it->get<std::string>());
}

} // namespace

bool UpdateChecker::needsUpdate(const QString& current, const QString& target) {
    const auto have = versionParts(current);
    const auto want = versionParts(target);
    for (std::size_t i = 0; i < 3; ++i)
        if (have[i] != want[i])
            return want[i] > have[i];
    return false;
}

UpdateChecker::PlatformInfo UpdateChecker::_extractPlatformInfo(const Json& info) {
    if (!info.is_object())
        return {};
    return {textOf(info, "windows_version"), textOf(info, "windows_download_url")};
}

} // namespace ovelin
