#pragma once

#include <QString>

namespace ovelin {

// The per-user application-support directory of the client (created on first use):
// %APPDATA%\<org>\<app> on Windows, ~/.local/share/<org>/<app> on Linux. Tests redirect it.
QString appSupportDirectory();
void setAppSupportDirectoryForTest(const QString& path);

// The platform's executable suffix (".exe" on Windows, "" elsewhere).
QString executableSuffix();

} // namespace ovelin
