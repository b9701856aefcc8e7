// The diagnostics text of a ticket: every fact in its line, secrets removed, and the 8 KB
// cap taken from the oldest log lines first.
#include "tickets/ticket_diagnostics.h"

#include <QtTest>

using namespace ovelin;

namespace {

// Baseline facts shared by the tests below. The exit reason, the log lines and the enhanced mode
// keep their defaults, so a test sets just what it is about; the default enhanced mode reads as
// "off" in the expected text.
DiagnosticsFacts sample() {
    DiagnosticsFacts f;
    f.clientVersion = QStringLiteral("1.2.0");
    f.os = QStringLiteral("Windows 11");
    f.panelFlavour = QStringLiteral("XBoard");
    f.coreState = QStringLiteral("running");
    f.nodeCount = 17;
    f.currentNode = QStringLiteral("香港 01");
    f.latencyMs = 86;
    f.systemProxy = true;
    return f;
}

} // namespace

class TstTicketDiagnostics : public QObject {
    Q_OBJECT

private slots:
    void factsAndRedaction() {
        DiagnosticsFacts f = sample();
        f.lastExitReason = QStringLiteral("exit code 1");
        f.logLines = {QStringLiteral("09:00:00 [I] [Auth] user a.b@example.com"),
                      QStringLiteral("09:00:01 [I] [ClashAPI] secret=k3y-of-the-core"),
                      QStringLiteral("09:00:02 [D] plain line")};
        // The second argument lists exact strings to blank out. The e-mail address is not in that
        // list and still becomes [email], so it has to be recognised by its form.
        const QString text = ticket_diagnostics::compose(f, {QStringLiteral("k3y-of-the-core")});
        QCOMPARE(text, QStringLiteral("--- diagnostics ---\n"
                                      "client: 1.2.0\n"
                                      "os: Windows 11\n"
                                      "panel: XBoard\n"
                                      "core: running (last exit: exit code 1)\n"
                                      "nodes: 17\n"
                                      "current node: 香港 01 (86 ms)\n"
                                      "system proxy: on\n"
                                      "enhanced mode: off\n"
                                      "--- log (last 3 lines) ---\n"
                                      "09:00:00 [I] [Auth] user [email]\n"
                                      "09:00:01 [I] [ClashAPI] secret=[secret]\n"
                                      "09:00:02 [D] plain line"));
        // A node name that holds a secret is redacted too.
        f.currentNode = QStringLiteral("k3y-of-the-core");
        // Looking for the first few characters catches a secret that was only partly removed as
        // well as one left whole.
        QVERIFY(!ticket_diagnostics::compose(f, {QStringLiteral("k3y-of-the-core")})
                     .contains(QStringLiteral("k3y")));
    }

    void capKeepsTheNewestLines_data() {
        QTest::addColumn<int>("maxBytes");
        QTest::newRow("8 KB") << ticket_diagnostics::kMaxBytes;
        QTest::newRow("tight") << 700;
    }
    void capKeepsTheNewestLines() {
        QFETCH(int, maxBytes);
        DiagnosticsFacts f = sample();
        // Each line takes 142 to 144 bytes in UTF-8, so a hundred of them come to about 14 KB,
        // well over both caps.
        for (int i = 0; i < 100; ++i)
            f.logLines << QStringLiteral("09:00:%1 [I] 第 %2 行 ").arg(i % 60).arg(i) +
                              QString(120, u'x');
        const QString text = ticket_diagnostics::compose(f, {}, maxBytes);
        QVERIFY(text.toUtf8().size() <= maxBytes);
        // Dropping whole lines of at most 145 bytes, newline included, leaves a gap below 200, so
        // this fails when more lines are dropped than needed.
        QVERIFY(text.toUtf8().size() > maxBytes - 200);
        QVERIFY(text.startsWith(QStringLiteral("--- diagnostics ---")));
        QVERIFY(text.endsWith(QStringLiteral("第 99 行 ") + QString(120, u'x')));
        QVERIFY(!text.contains(QStringLiteral("第 0 行")));
    }

    // A header longer than the cap is cut at a character, never inside one.
    void cutAtACharacter() {
        DiagnosticsFacts f = sample();
        f.currentNode = QString(3000, QChar(0x9999)); // three bytes each
        const QString text = ticket_diagnostics::compose(f, {}, 1001);
        const QByteArray bytes = text.toUtf8();
        QVERIFY(bytes.size() <= 1001);
        QCOMPARE(QString::fromUtf8(bytes), text);
        // A cut inside a character would decode to U+FFFD, which survives the round trip above
        // unchanged, so it is looked for separately.
        QVERIFY(!text.contains(QChar::ReplacementCharacter));
    }
};

// Runs with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TstTicketDiagnostics)
#include "tst_ticket_diagnostics.moc"
