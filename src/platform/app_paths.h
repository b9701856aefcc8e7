#pragma once

#include <QString>

namespace ovelin {

// The per-user application-support directory of the client (created on first use):
// %APPDATA%\<org>\<app> on Windows, ~/.local/share/<org>/<app> on Linux. Tests redirect it.
// Created owner-only (0700): it holds the node credentials and the user's proxy journal.
QString appSupportDirectory();
void setAppSupportDirectoryForTest(const QString& path);
// Why the application-support directory cannot be used (the system's own words: it cannot
// be created, is not a folder, cannot be written); empty when it can.
QString appSupportDirectoryProblem();

// The platform's executable suffix (".exe" on Windows, "" elsewhere).
QString executableSuffix();

} // namespace ovelin
