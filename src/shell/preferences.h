#pragma once

#include <QString>
#include <optional>

namespace ovelin {

// The key-value preference store of the client ("theme_mode", "selected_node",
// "clash_mode", "allow_lan", the chosen locale, …) over QSettings.
class Preferences {
public:
    static std::optional<QString> find(const QString& key);
    static QString string(const QString& key, const QString& fallback = {});
    static void setString(const QString& key, const QString& value);
    static bool boolean(const QString& key, bool fallback = false);
    static void setBool(const QString& key, bool value);
    static bool contains(const QString& key);
    static void remove(const QString& key);
    static void sync();

    // Tests (and a second process) point the store at an INI file of their own.
    static void useFile(const QString& path);
    static QString filePath();
};

} // namespace ovelin
