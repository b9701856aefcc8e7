#pragma once

#include <QString>

#include <nlohmann/json.hpp>

namespace fakecore {

// Refuses, with a ConfigError naming the problem, every document the core would refuse
// among the shapes the client writes: a missing or mistyped section, an unknown type, a
// duplicate tag, a bad port or listen address, a bad duration, a tag referenced but not
// defined (group members, route rules, route.final, DNS servers and detours, rule sets),
// a group that contains itself, and a local rule set whose file does not exist. Relative
// paths are read from the working directory. `path` only names the file in complaints.
void checkConfigDocument(const nlohmann::ordered_json& document, const QString& path);

} // namespace fakecore
