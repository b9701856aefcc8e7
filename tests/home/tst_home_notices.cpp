#include "home_fixture.h"
#include "home_stand_in.h"
#include "panel/account_events.h"
#include "support/task_wait.h"

#include <QtTest>

using namespace ovelin;
using namespace ovelin::test;
using namespace std::chrono_literals;

namespace {

using Json = nlohmann::ordered_json;

QStringList titlesOf(const HomePageState& state) {
    QStringList titles;
    for (const QVariant& notice : state.notices())
        titles << notice.toMap().value(QStringLiteral("title")).toString();
    return titles;
}

QVariantList noticesTitled(const QStringList& titles) {
    QVariantList out;
    for (const QString& title : titles)
        out << QVariantMap{{QStringLiteral("title"), title},
                           {QStringLiteral("content"), QString()}};
    return out;
}

} // namespace

// The panel's notices as the home controller takes them, and the carousel's timer. The
// page here starts nothing else (no subscription, no core): only the notice work runs.
class TstHomeNotices : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_world = std::make_unique<HomeFixture>(0.05);
        m_world->signIn();
    }
    void cleanup() { m_world.reset(); }

    // After money moved (a payment, a deposit, a redemption, a commission transfer) the
    // subscription card — expiry, traffic, reset offer — is fetched again. An account
    // without a plan starts no core.
    void moneyMovedFetchesTheSubscriptionAgain() {
        m_world->signIn(QStringLiteral("noplan@ovelin.test"));
        HomePageState state;
        QTRY_VERIFY_WITH_TIMEOUT(m_world->requestsTo(QStringLiteral("user/getSubscribe")) >= 1 &&
                                     !state.loading(),
                                 10000);
        const int before = m_world->requestsTo(QStringLiteral("user/getSubscribe"));
        AccountEvents::moneyMoved(QStringLiteral("test"));
        QTRY_COMPARE_WITH_TIMEOUT(m_world->requestsTo(QStringLiteral("user/getSubscribe")),
                                  before + 1, 10000);
        QCOMPARE(m_world->coreStarts(), 0);
    }

    void visibleNoticesInTheirOrder_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("every form of show")
            << QByteArray(R"([{"title":"one","show":1},{"title":"true","show":true},
                {"title":"zero","show":0},{"title":"false","show":false},
                {"title":"text","show":"1"},{"title":"absent"},{"title":"null","show":null},
                {"title":"two","show":2}])")
            << QStringList{"one", "true"};
        QTest::newRow("odd elements and titles")
            << QByteArray(R"([7,"text",null,[1],{"show":1},{"title":"  padded  ","show":1},
                {"title":12,"show":1},{"title":"last","content":"  body  ","show":1}])")
            << QStringList{"", "padded", "12", "last"};
        QTest::newRow("nothing shown")
            << QByteArray(R"([{"title":"x","show":0}])") << QStringList{};
    }
    void visibleNoticesInTheirOrder() {
        QFETCH(QByteArray, data);
        QFETCH(QStringList, titles);
        m_world->panel.control({{"notices", Json::parse(data.toStdString())}});
        HomeStandIn state;
        runTask(state._fetchNotices());
        QCOMPARE(titlesOf(state), titles);
        QCOMPARE(state.noticeIndex(), 0);
        if (!titles.isEmpty())
            QCOMPARE(state.notices().constLast().toMap().value("content").toString(),
                     titles.constLast() == "last" ? QStringLiteral("body") : QString());
    }

    // The demo notices of the panel, through the envelope of every flavour.
    void demoNoticesInEveryFlavour_data() {
        QTest::addColumn<QString>("flavour");
        QTest::newRow("V2Board") << "V2Board";
        QTest::newRow("XBoard") << "XBoard";
    }
    void demoNoticesInEveryFlavour() {
        QFETCH(QString, flavour);
        m_world->panel.control({{"flavour", flavour.toStdString()}});
        m_world->signIn();
        HomeStandIn state;
        runTask(state._fetchNotices());
        QCOMPARE(state.notices().size(), 4);
        QCOMPARE(titlesOf(state).at(3), QString()); // a title of spaces
    }

    // A failed fetch, or data that is not a list, keeps what was shown.
    void failuresKeepTheNotices_data() {
        QTest::addColumn<Json>("patch");
        QTest::addColumn<bool>("logged");
        QTest::newRow("data is a map") << Json{{"notices", {{"title", "x"}}}} << false;
        QTest::newRow("data is text") << Json{{"notices", "公告"}} << false;
        QTest::newRow("server error")
            << Json{{"error_status", 500}, {"error_path", "/api/v1/user/notice"}} << true;
    }
    void failuresKeepTheNotices() {
        QFETCH(Json, patch);
        QFETCH(bool, logged);
        HomeStandIn state;
        runTask(state._fetchNotices());
        const QVariantList before = state.notices();
        QCOMPARE(before.size(), 4);
        m_world->panel.control(patch);
        runTask(state._fetchNotices());
        QCOMPARE(state.notices(), before);
        QCOMPARE(HomeFixture::logged(QStringLiteral("[Home] fetch notices failed: ")), logged);
    }

    // The timer runs only for two or more notices; a list of none stops it.
    void carouselMovesOnlyWithSeveralNotices() {
        mutableTimingsForTest().noticeCarousel = 100ms;
        HomeStandIn state;
        QSignalSpy moves(&state, &HomePageState::noticeIndexChanged);
        state.show({{"notices", noticesTitled({"a"})}});
        QTest::qWait(350);
        QCOMPARE(moves.size(), 0);

        state.show({{"notices", noticesTitled({"a", "b", "c"})}});
        QTRY_COMPARE_WITH_TIMEOUT(state.noticeIndex(), 2, 2000);
        QTRY_COMPARE_WITH_TIMEOUT(state.noticeIndex(), 0, 2000);
        state.show({{"notices", QVariantList()}});
        moves.clear();
        QTest::qWait(350);
        QCOMPARE(moves.size(), 0);
    }

    // A swipe sets the page, and the next tick goes on from there; the pointer on the
    // carousel stops it until noticeResume after it left, unless it comes back before.
    void swipeAndHover() {
        mutableTimingsForTest().noticeCarousel = 150ms;
        mutableTimingsForTest().noticeResume = 400ms;
        HomeStandIn state;
        state.show({{"notices", noticesTitled({"a", "b", "c"})}});
        state.setNoticeIndex(2);
        QTRY_COMPARE_WITH_TIMEOUT(state.noticeIndex(), 0, 2000);

        state._pauseNoticeTimer();
        const int held = state.noticeIndex();
        QTest::qWait(500);
        QCOMPARE(state.noticeIndex(), held);

        // Left, and back on it before the resume: still paused after the resume's time.
        state._resumeNoticeTimer();
        QTest::qWait(100);
        state._pauseNoticeTimer();
        QTest::qWait(600);
        QVERIFY(state.noticePaused());
        QCOMPARE(state.noticeIndex(), held);

        QElapsedTimer clock;
        clock.start();
        state._resumeNoticeTimer();
        QTRY_VERIFY_WITH_TIMEOUT(!state.noticePaused(), 2000);
        QVERIFY(clock.elapsed() >= 350);
        QTRY_VERIFY_WITH_TIMEOUT(state.noticeIndex() != held, 2000);
    }

private:
    std::unique_ptr<HomeFixture> m_world;
};

QTEST_MAIN(TstHomeNotices)
#include "tst_home_notices.moc"
