/*
 * Keeps the mode and the selected member of each group in a JSON file, so that a state saved by
 * one function can be read back by the other.
 */
#include "cache_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <nlohmann/json.hpp>

namespace fakecore {

using Json = nlohmann::ordered_json;

// Gives nothing if the file cannot be opened or is no JSON object. Missing or mistyped fields just
// keep their defaults.
std::optional<CachedState> loadCachedState(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // With exceptions off, broken JSON yields a discarded value, which fails the object check
    // below.
    const Json document = Json::parse(file.readAll().toStdString(), nullptr, false);
    if (!document.is_object())
        return std::nullopt;
    CachedState state;
    if (const auto mode = document.find("mode"); mode != document.end() && mode->is_string())
        state.mode = mode->get<std::string>();
    if (const auto selected = document.find("selected");
        selected != document.end() && selected->is_object()) {
        for (const auto& [group, member] : selected->items()) {
            if (member.is_string())
                state.selected[group] = member.get<std::string>();
        }
    }
    return state;
}

bool saveCachedState(const QString& path, const CachedState& state) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    Json document = {{"mode", state.mode}, {"selected", Json::object()}};
    for (const auto& [group, member] : state.selected)
        document["selected"][group] = member;
    // Writes to a temporary file that replaces the old one only on commit(), so a failed save
    // keeps the previous state.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QByteArray::fromStdString(document.dump(2) + "\n"));
    return file.commit();
}

} // namespace fakecore
