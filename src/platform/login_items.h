#pragma once

#include <QString>

namespace ovelin {

// What the desktop starts when the user logs in.
//
// - Launch at login (a setting of the user): the client itself. Linux: the XDG autostart
//   entry `~/.config/autostart/<app id>.desktop`; Windows: the HKCU `Run` value.
// - The reboot guard, present exactly while the system proxy points at the core: the client
//   with `--restore-proxy`, which puts the user's own proxy back and exits, so that a power
//   loss with the proxy on leaves the user offline only until their next login. Linux:
//   `~/.config/autostart/<app id>.restore-proxy.desktop`; Windows: HKCU `RunOnce`.
//
// Every operation says why it failed through `error` (the system's words).
class LoginItems {
public:
    LoginItems() = delete;

    // The desktop's name of the client, shared with its menu entry.
    static QString appId();

    static bool setLaunchAtLogin(bool on, QString* error = nullptr);
    static bool launchAtLogin();

    static bool setRestoreGuard(bool on, QString* error = nullptr);
    static bool restoreGuard();

    // Linux: the folder the entries live in ($XDG_CONFIG_HOME/autostart).
    static QString autostartDirectory();
    // The program the entries start; the running executable unless a test says otherwise.
    static QString program();

    static void setAutostartDirectoryForTest(const QString& path);
    static void setProgramForTest(const QString& path);
};

} // namespace ovelin
