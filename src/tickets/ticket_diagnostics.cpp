/*
 * Gathers the client's state and turns it into a redacted text of limited size for a support
 * ticket. collect() reads the services into a plain DiagnosticsFacts, and compose() works only
 * from those facts and the secrets it is given, so fixed facts can be passed just as well.
 * Redaction comes first, then log lines are dropped from the oldest end, and the end of the text
 * is cut only as a last resort. Sizes are counted in UTF-8 bytes, not in QString units.
 */
#include "tickets/ticket_diagnostics.h"

#include "panel/auth_token_store.h"
#include "panel/user_agent.h"
#include "proxy/core_supervisor.h"
#include "proxy/node_list_model.h"
#include "proxy/singbox_service.h"
#include "proxy/tray_service.h"
#include "shell/app_config.h"
#include "shell/log_buffer.h"
#include "shell/redaction.h"

#include <QSysInfo>

namespace ovelin::ticket_diagnostics {

namespace {

QString onOff(bool on) {
    return on ? QStringLiteral("on") : QStringLiteral("off");
}

qsizetype utf8Size(const QString& text) {
    return text.toUtf8().size();
}

// Cut at a character boundary so that at most `maxBytes` remain.
QString cutToBytes(const QString& text, int maxBytes) {
    QByteArray bytes = text.toUtf8();
    if (bytes.size() <= maxBytes)
        return text;
    bytes.truncate(maxBytes);
    // Drop a partial UTF-8 sequence at the end.
    while (!bytes.isEmpty() && (static_cast<unsigned char>(bytes.back()) & 0xC0) == 0x80)
        bytes.chop(1);
    // With the continuation bytes gone, a last byte with its top bit set is the lead byte of the
    // cut character. "aé" is 61 C3 A9; cut to 2 bytes it ends in C3, which goes too and leaves
    // "a".
    if (!bytes.isEmpty() && (static_cast<unsigned char>(bytes.back()) & 0x80))
        bytes.chop(1);
    return QString::fromUtf8(bytes);
}

} // namespace

DiagnosticsFacts collect() {
    DiagnosticsFacts facts;
    facts.clientVersion = clientVersion();
    facts.os = QSysInfo::prettyProductName() + QStringLiteral(" (") + QSysInfo::kernelType() +
               QStringLiteral(" ") + QSysInfo::kernelVersion() + QStringLiteral(", ") +
               QSysInfo::currentCpuArchitecture() + QStringLiteral(")");
    facts.panelFlavour = config::value(u"backend_type", QStringLiteral("XiaoV2Board"));
    facts.coreState =
        SingboxService::isRunning() ? QStringLiteral("running") : QStringLiteral("stopped");
    facts.lastExitReason = CoreSupervisor::instance()->lastReason();
    facts.enhancedMode = SingboxService::tunEnabled();
    facts.systemProxy = TrayService::systemProxyOn();
    const QStringList nodes = TrayService::allNodes();
    facts.nodeCount = int(nodes.size());
    facts.currentNode = TrayService::currentNode();
    // Without a list or a current node latencyMs stays unset, which compose() prints as "(no
    // latency)".
    if (const NodeListModel* list = TrayService::nodeList(); list && !facts.currentNode.isEmpty())
        facts.latencyMs = list->latency(facts.currentNode);
    const QList<LogEntry> entries = LogBuffer::instance().entries();
    // Starts kLogLines before the end, but never below zero: 250 entries start at index 150, 30
    // entries at index 0.
    for (qsizetype i = std::max<qsizetype>(0, entries.size() - kLogLines); i < entries.size();
         ++i) {
        const LogEntry& entry = entries.at(i);
        facts.logLines << entry.timeStr() + QStringLiteral(" [") + exportLetter(entry.level) +
                              QStringLiteral("] ") + entry.message;
    }
    return facts;
}

QStringList knownSecrets() {
    QStringList secrets;
    if (const auto token = cachedAuthToken())
        secrets << *token;
    secrets << SingboxService::clashApiSecret();
    return secrets;
}

QString compose(const DiagnosticsFacts& facts, const QStringList& secrets, int maxBytes) {
    QStringList head;
    head << QStringLiteral("--- diagnostics ---")
         << QStringLiteral("client: ") + facts.clientVersion << QStringLiteral("os: ") + facts.os
         << QStringLiteral("panel: ") + facts.panelFlavour
         << QStringLiteral("core: ") + facts.coreState +
                (facts.lastExitReason.isEmpty()
                     ? QString()
                     : QStringLiteral(" (last exit: ") + facts.lastExitReason + u')')
         << QStringLiteral("nodes: ") + QString::number(facts.nodeCount)
         << QStringLiteral("current node: ") +
                (facts.currentNode.isEmpty() ? QStringLiteral("-") : facts.currentNode) +
                (facts.latencyMs ? QStringLiteral(" (%1 ms)").arg(*facts.latencyMs)
                                 : QStringLiteral(" (no latency)"))
         << QStringLiteral("system proxy: ") + onOff(facts.systemProxy)
         << QStringLiteral("enhanced mode: ") + onOff(facts.enhancedMode)
         << QStringLiteral("--- log (last %1 lines) ---").arg(facts.logLines.size());
    // Redacted before anything is measured or cut: the sizes then count the text that is really
    // sent, and no cut can split a secret before the redaction has seen it whole.
    const QString header = redactSecrets(head.join(u'\n'), secrets);
    QStringList lines;
    lines.reserve(facts.logLines.size());
    for (const QString& line : facts.logLines)
        lines << redactSecrets(line, secrets);

    // Oldest lines go first until the text fits.
    qsizetype size = utf8Size(header);
    // The extra 1 is the newline that joins each line to the text before it.
    for (const QString& line : std::as_const(lines))
        size += 1 + utf8Size(line);
    qsizetype first = 0;
    // With a header of 200 bytes, three lines of 99 and a limit of 350, the size falls from 500 to
    // 400 to 300, so only the newest line stays.
    while (size > maxBytes && first < lines.size())
        size -= 1 + utf8Size(lines.at(first++));
    QString text = header;
    for (qsizetype i = first; i < lines.size(); ++i)
        text += u'\n' + lines.at(i);
    // Shortens the text only when the header alone is over the limit, since by then every log line
    // has been dropped.
    return cutToBytes(text, maxBytes);
}

} // namespace ovelin::ticket_diagnostics
