#pragma once

#include <QString>

#include <map>
#include <optional>
#include <string>

namespace fakecore {

// What the core keeps in its cache file between runs: the routing mode and each
// selector's member. The fake core writes its own small JSON form, not the real
// core's database; a file it cannot read counts as empty and is overwritten.
struct CachedState {
    std::string mode;
    std::map<std::string, std::string> selected;
};

std::optional<CachedState> loadCachedState(const QString& path);
// Writes through a temporary file, so a crash never leaves half a file. false on failure.
bool saveCachedState(const QString& path, const CachedState& state);

} // namespace fakecore
