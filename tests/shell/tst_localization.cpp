/*
 * Checks which language the app starts in and that switching it swaps the texts and stores the
 * choice. chooseStartingLocale gets both of its inputs as arguments, so its rows need no stored
 * state. The switching test goes through the shared Localization instance and Preferences, then
 * feeds the stored value back into the choice.
 */
#include "shell/localization.h"
#include "shell/preferences.h"
#include "support/test_support.h"

#include <QTest>

using namespace ovelin;

class TstLocalization : public QObject {
    Q_OBJECT
private slots:
    void startingLocale_data() {
        QTest::addColumn<std::optional<QString>>("remembered");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("expected");
        using O = std::optional<QString>;
        QTest::newRow("remembered wins") << O("ja") << "en_US"
                                         << "ja";
        // A remembered code without a supported locale is skipped and the system locale decides.
        QTest::newRow("unknown remembered ignored") << O("fr") << "ko_KR"
                                                    << "ko";
        QTest::newRow("exact match") << O() << "zh_HK"
                                     << "zh-HK";
        // There is no zh-TW, so the language part alone is matched and the first Chinese locale
        // wins, not zh-HK.
        QTest::newRow("zh_TW falls to first zh") << O() << "zh_TW"
                                                 << "zh-CN";
        QTest::newRow("same language") << O() << "en_GB"
                                       << "en";
        QTest::newRow("vietnamese") << O() << "vi_VN"
                                    << "vi";
        QTest::newRow("unsupported") << O() << "fr_FR"
                                     << "zh-CN";
    }

    void startingLocale() {
        QFETCH(std::optional<QString>, remembered);
        QFETCH(QString, system);
        QTEST(Localization::chooseStartingLocale(remembered, QLocale(system)), "expected");
    }

    void switchingLoadsTextsAndIsRemembered() {
        test::TestEnvironment env;
        auto* l10n = Localization::instance();
        l10n->setLocale("en");
        QCOMPARE(trId("common.retry"), QString("Retry"));
        l10n->setLocale("ja");
        QCOMPARE(trId("common.retry"), QString("再試行"));
        l10n->setLocale("zh-CN");
        QCOMPARE(trId("common.retry"), QString("重试"));
        // An unknown key comes back as itself.
        QCOMPARE(trId("no.such_key"), QString("no.such_key"));
        l10n->setLocale("en");
        // The last setLocale stored "en", which must win over a Korean system.
        QCOMPARE(Localization::chooseStartingLocale(Preferences::find("locale"), QLocale("ko_KR")),
                 QString("en"));
    }
};

QTEST_GUILESS_MAIN(TstLocalization)
#include "tst_localization.moc"
