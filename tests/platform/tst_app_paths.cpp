// The data folder: created owner-only, and when it cannot be used the system's reason says
// why (root included: a path below a file cannot be a folder for anyone).
#include "platform/app_paths.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace ovelin;

class TstAppPaths : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this after each test function and data row. The override outlives a single
    // test, so without the reset it would keep naming a folder whose QTemporaryDir is already
    // gone.
    void cleanup() { setAppSupportDirectoryForTest({}); }

    void createdOwnerOnly() {
        QTemporaryDir base;
        // Neither folder level exists yet, so the missing parent has to be created as well.
        const QString dir = base.filePath(QStringLiteral("a/Ovelin data"));
        setAppSupportDirectoryForTest(dir);
        QCOMPARE(appSupportDirectory(), dir);
        const QFileInfo info(dir);
        QVERIFY(info.isDir());
        // The mask keeps just the group and other bits and expects none: 0700 passes, while 0750
        // would leave ReadGroup and ExeGroup set.
        QCOMPARE(info.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                       QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
                 QFileDevice::Permissions());
        QVERIFY(
            info.permissions().testFlags(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QCOMPARE(appSupportDirectoryProblem(), QString());
    }

    // The suffix is added to the path of a plain file: an empty one makes that file the data
    // folder itself, "/data" asks for a folder below it.
    void unusableFolderSaysWhy_data() {
        QTest::addColumn<QString>("below");
        QTest::newRow("the folder is a file") << QString();
        QTest::newRow("a parent is a file") << QStringLiteral("/data");
    }
    void unusableFolderSaysWhy() {
        QFETCH(QString, below);
        QTemporaryDir base;
        const QString file = base.filePath(QStringLiteral("plain file"));
        QFile touch(file);
        QVERIFY(touch.open(QIODevice::WriteOnly));
        touch.close();
        setAppSupportDirectoryForTest(file + below);
        const QString problem = appSupportDirectoryProblem();
        QVERIFY2(problem.contains(QStringLiteral("Not a directory"), Qt::CaseInsensitive),
                 qPrintable(problem));
    }
};

QTEST_GUILESS_MAIN(TstAppPaths)
#include "tst_app_paths.moc"
