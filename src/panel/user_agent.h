#pragma once

#include <QString>

namespace ovelin {

// The User-Agent of every panel call: the product token (`config` "ua", default
// "OvelinClient"), "/v" and the client's version, then the OS name and version, e.g.
// "OvelinClient/v0.1.0 windows 10.0.19045". Computed once per process.
QString buildUserAgent();
// The text once buildUserAgent has run, otherwise empty.
QString cachedUserAgent();

// The parts of the text, apart so that each rule can be checked on its own.
QString userAgentFor(const QString& product, const QString& version, const QString& osName,
                     const QString& osVersionString);
// The first dotted number ("10.0", "6.1.0") of the OS version string, or the whole string.
QString osVersionOf(const QString& osVersionString);
// "windows", "macos", "linux", …: the running OS as the User-Agent names it.
QString currentOsName();
// The client's version text.
QString clientVersion();

void resetUserAgentForTest();

} // namespace ovelin
