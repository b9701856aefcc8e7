#pragma once

#include <QString>

#include <stdexcept>

namespace ovelin {

// A failure of the core host, shaped like a platform error: a machine-readable code, a
// message and optional details. The core service turns these into the texts users see; it
// reinstalls the executable when the message speaks of a missing file ("does not exist").
class CoreHostError : public std::runtime_error {
public:
    CoreHostError(QString code, QString message, QString details = {});

    const QString& code() const { return m_code; }
    const QString& message() const { return m_message; }
    const QString& details() const { return m_details; }

private:
    QString m_code;
    QString m_message;
    QString m_details;
};

namespace corehost {
// The user declined or dismissed the elevation prompt of a TUN start.
inline const QString kAuthCancelled = QStringLiteral("AUTH_CANCELLED");
// The executable to launch is not there (message says "does not exist").
inline const QString kBinaryMissing = QStringLiteral("BINARY_MISSING");
// The executable exists but cannot be run by us (message deliberately avoids the
// missing-file wording so that no reinstall is attempted).
inline const QString kLaunchFailed = QStringLiteral("LAUNCH_FAILED");
// The elevation helper itself is unavailable or failed for a reason other than the user.
inline const QString kElevationFailed = QStringLiteral("ELEVATION_FAILED");
} // namespace corehost

} // namespace ovelin
