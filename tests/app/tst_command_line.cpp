// The client's printing options: they answer and exit 0 without a display, without writing
// anything into the user's folders and without a connection.
#include "support/test_support.h"

#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

class TstCommandLine : public QObject {
    Q_OBJECT

private slots:
    void printsAndExits_data();
    void printsAndExits();
};

void TstCommandLine::printsAndExits_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("pattern");

    const QString version = QStringLiteral("^Marvessa \\d+\\.\\d+\\.\\d+\\n$");
    QTest::newRow("version") << QStringList{QStringLiteral("--version")} << version;
    QTest::newRow("help") << QStringList{QStringLiteral("--help")}
                          << QStringLiteral("^usage: ovelin \\[option\\]\\n(.|\\n)*"
                                            "--version (.|\\n)*--help ");
    // The first of the client's options wins; Qt's own arguments do not stop it.
    QTest::newRow("after a Qt option")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("xcb"),
                       QStringLiteral("--version"), QStringLiteral("--help")}
        << version;
}

void TstCommandLine::printsAndExits() {
    QFETCH(QStringList, args);
    QFETCH(QString, pattern);

    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcess client;
    QProcessEnvironment env;
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    // A window or a tray icon would need this display, which does not exist: the client
    // would abort instead of exiting 0.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":97531"));
    // Any connection attempt would go to this proxy, which nothing serves.
    env.insert(QStringLiteral("http_proxy"), QStringLiteral("http://127.0.0.1:9"));
    client.setProcessEnvironment(env);
    client.start(ovelin::test::binDir() + QStringLiteral("/ovelin"), args);
    QVERIFY(client.waitForFinished(20000));

    QCOMPARE(client.exitStatus(), QProcess::NormalExit);
    QCOMPARE(client.exitCode(), 0);
    const QString out = QString::fromUtf8(client.readAllStandardOutput());
    QVERIFY2(QRegularExpression(pattern).match(out).hasMatch(), qPrintable(out));
    QCOMPARE(client.readAllStandardError(), QByteArray());
    QDirIterator written(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    QVERIFY2(!written.hasNext(), qPrintable(written.hasNext() ? written.next() : QString()));
}

QTEST_GUILESS_MAIN(TstCommandLine)
#include "tst_command_line.moc"
