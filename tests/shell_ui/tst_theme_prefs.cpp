/*
 * Checks how the theme mode travels between memory and the preference stored under theme_mode:
 * load turns text into a mode, set stores the text and signals the change. ThemePrefs is one
 * shared object that outlives a data row, so each test first moves it to a mode other than the
 * expected one. The TestEnvironment made in each row gives the store a fresh file.
 */
#include "shell/preferences.h"
#include "shell/theme_prefs.h"
#include "support/test_support.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

using namespace ovelin;

class TstThemePrefs : public QObject {
    Q_OBJECT
private slots:
    void loadReadsTheStoredText_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("mode");
        QTest::newRow("light") << QVariant("light") << int(ThemePrefs::Light);
        QTest::newRow("dark") << QVariant("dark") << int(ThemePrefs::Dark);
        QTest::newRow("system") << QVariant("system") << int(ThemePrefs::System);
        // The match is exact: a capital letter or a leading space makes the text unknown, and
        // unknown text loads as System, just like an absent key.
        QTest::newRow("capital Dark") << QVariant("Dark") << int(ThemePrefs::System);
        QTest::newRow("padded") << QVariant(" dark") << int(ThemePrefs::System);
        QTest::newRow("absent") << QVariant() << int(ThemePrefs::System);
    }

    void loadReadsTheStoredText() {
        QFETCH(QVariant, stored);
        QFETCH(int, mode);
        test::TestEnvironment env;
        // Start from a mode other than the expected one so that load has to change it.
        ThemePrefs::set(mode == ThemePrefs::Dark ? ThemePrefs::Light : ThemePrefs::Dark);
        // An invalid QVariant stands for no key at all. The key has to be removed explicitly,
        // because the set call above has already stored a mode.
        if (stored.isValid())
            Preferences::setString(QStringLiteral("theme_mode"), stored.toString());
        else
            Preferences::remove(QStringLiteral("theme_mode"));

        ThemePrefs::load();

        QCOMPARE(int(ThemePrefs::instance()->themeNotifier()), mode);
    }

    void setNotifiesAtOnceAndSurvivesARestart_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");
        QTest::newRow("light") << int(ThemePrefs::Light) << "light";
        QTest::newRow("dark") << int(ThemePrefs::Dark) << "dark";
        QTest::newRow("system") << int(ThemePrefs::System) << "system";
    }

    void setNotifiesAtOnceAndSurvivesARestart() {
        QFETCH(int, mode);
        QFETCH(QString, text);
        test::TestEnvironment env;
        ThemePrefs::set(mode == ThemePrefs::Light ? ThemePrefs::Dark : ThemePrefs::Light);
        // Created after the preparatory set, so that the count of 1 covers just the change under
        // test.
        QSignalSpy changed(ThemePrefs::instance(), &ThemePrefs::themeNotifierChanged);

        ThemePrefs::set(ThemePrefs::Mode(mode));
        QCOMPARE(changed.count(), 1);

        // A second run reads what the first one left on disk.
        const QString firstRun = Preferences::filePath();
        const QString secondRun = env.dir() + QStringLiteral("/second-run.ini");
        QVERIFY(QFile::copy(firstRun, secondRun));
        // This overwrites the mode in memory and in the first file. The copy was taken earlier and
        // still holds the expected text, so only load can bring the mode back.
        ThemePrefs::set(mode == ThemePrefs::Light ? ThemePrefs::Dark : ThemePrefs::Light);
        Preferences::useFile(secondRun);
        ThemePrefs::load();
        QCOMPARE(int(ThemePrefs::instance()->themeNotifier()), mode);
        QCOMPARE(Preferences::string(QStringLiteral("theme_mode")), text);
    }
};

QTEST_GUILESS_MAIN(TstThemePrefs)
#include "tst_theme_prefs.moc"
