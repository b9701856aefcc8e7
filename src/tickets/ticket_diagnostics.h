#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace ovelin {

// What a support ticket may carry about the client's state when the user asks for it.
struct DiagnosticsFacts {
    QString clientVersion;
    QString os;
    QString panelFlavour;
    // "running" or "stopped"
    QString coreState;
    // Why the core last ended, when it ended on its own; empty otherwise.
    QString lastExitReason;
    int nodeCount = 0;
    QString currentNode;
    std::optional<qint64> latencyMs;
    bool systemProxy = false;
    bool enhancedMode = false;
    // The newest log lines, oldest first, in the export form "HH:MM:SS [L] message".
    QStringList logLines;
};

namespace ticket_diagnostics {

// The largest diagnostics text appended to a ticket, in UTF-8 bytes.
constexpr int kMaxBytes = 8 * 1024;
constexpr int kLogLines = 100;

// The client's state now: the running core, the tray's mirror of the home screen, the
// brand configuration, the last kLogLines lines of the log.
DiagnosticsFacts collect();
// The values the client holds that must never appear: the account token, the control-API
// secret.
QStringList knownSecrets();
// The text as appended to the first message: the facts, then the log, all redacted, at
// most `maxBytes` (the oldest log lines go first, then the end is cut).
QString compose(const DiagnosticsFacts& facts, const QStringList& secrets,
                int maxBytes = kMaxBytes);

} // namespace ticket_diagnostics

} // namespace ovelin
