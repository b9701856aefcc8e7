#include "commerce_fixture.h"

#include "commerce/purchase_page_state.h"
#include "shell/localization.h"

#include <QSignalSpy>
#include <QtTest>

using namespace ovelin;
using namespace ovelin::test;

// Texts that controllers build in C++ and that live through a language change. A program
// of its own: it loads translations, which the other commerce tests compare as keys.
class TstCommerceLocale : public QObject {
    Q_OBJECT

    std::unique_ptr<CommerceWorld> m_world;

    void startWorld() {
        m_world = std::make_unique<CommerceWorld>(QStringList{});
        m_world->signIn();
    }

private slots:
    void cleanup() { m_world.reset(); }

    // The tab outlives a language change; its C++-built price texts follow it.
    void priceTextsFollowTheLanguage() {
        startWorld();
        Localization::instance()->setLocale(QStringLiteral("zh-CN"));
        PurchasePageState page;
        QSignalSpy finished(&page, &PurchasePageState::fetchFinished);
        page.fetchPlans();
        QVERIFY(finished.wait(10000));
        auto texts = [&page] {
            QStringList out;
            for (const QVariant& p : page.shownPlans())
                out << p.toMap().value(QStringLiteral("buyText")).toString();
            return out;
        };
        const QStringList chinese = texts();
        QVERIFY(chinese.contains(trId("purchase.free")));
        QSignalSpy rebuilt(&page, &PurchasePageState::shownPlansChanged);
        Localization::instance()->setLocale(QStringLiteral("en"));
        QCOMPARE(rebuilt.count(), 1);
        const QStringList english = texts();
        QVERIFY(english.contains(trId("purchase.free")));
        QVERIFY(english != chinese);
        Localization::instance()->setLocale(QStringLiteral("zh-CN"));
    }
};

QTEST_MAIN(TstCommerceLocale)
#include "tst_commerce_locale.moc"
