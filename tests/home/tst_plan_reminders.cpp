// Plan reminders: which step is told when, and the bubbles as the desktop's notification
// service receives them on a real session bus (the test runs inside dbus-run-session and
// plays the notification service on a connection of its own).
#include "home/plan_notifier.h"
#include "home/plan_reminders.h"
#include "shell/localization.h"
#include "shell/reminder_setting.h"
#include "support/test_support.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QSignalSpy>
#include <QtTest>

using namespace ovelin;
using namespace ovelin::plan_reminders;
using Json = nlohmann::ordered_json;

// Checks the reminders at three levels: the step decision as a function of plan, clock and marks
// already told, the saving of those marks, and the bubbles that arrive over D-Bus. Each decision
// returns the due steps together with new marks, and a test carries state forward by passing those
// marks to the next call. The bus test instead relies on marks kept in the preferences, so its
// calls build on each other and must stay in order.
Q_DECLARE_METATYPE(ovelin::plan_reminders::Told)

namespace {

// A fixed clock handed to every call, so results do not depend on the day the test runs.
constexpr qint64 kNow = 1767225600;
constexpr qint64 kDay = 86400;
constexpr qint64 kGiB = 1LL << 30;

// The time left counts from kNow, not from the time later given to evaluate or remind. Without a
// value the end date is JSON null. All use goes into "d": a share of 0.80 of the default quota
// gives 85899345920 bytes, exactly on the 80 % boundary.
SubscribeData plan(double usedShare, std::optional<qint64> secondsLeft, qint64 quota = 100 * kGiB) {
    Json j = {{"plan_id", 1},
              {"u", 0},
              {"d", static_cast<qint64>(usedShare * static_cast<double>(quota))},
              {"transfer_enable", quota},
              {"expired_at", secondsLeft ? Json(kNow + *secondsLeft) : Json()}};
    return SubscribeData::fromJson(j);
}

// "traffic 95", "expiry 1", … for the due reminders.
QStringList dueSteps(const Outcome& o) {
    QStringList out;
    for (const auto& r : o.due)
        out << QStringLiteral("%1 %2")
                   .arg(r.kind == Kind::Traffic ? u"traffic" : u"expiry")
                   .arg(r.step);
    return out;
}

// The notification service of the desktop, on its own bus connection: records each Notify
// and answers with increasing ids.
class FakeNotificationServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    // The connection must be the one that registers the service name, since click() sends its
    // signals from it.
    explicit FakeNotificationServer(QDBusConnection bus)
        : m_bus(bus) {}

    struct Shown {
        QString app, summary, body;
        QStringList actions;
        uint id;
    };
    QList<Shown> shown;

    void click(uint id, const QString& action = QStringLiteral("default")) {
        QDBusMessage signal = QDBusMessage::createSignal(
            QStringLiteral("/org/freedesktop/Notifications"),
            QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("ActionInvoked"));
        signal << id << action;
        m_bus.send(signal);
    }

public slots:
    uint Notify(const QString& app, uint, const QString&, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap&, int) {
        // Taken before the append, so the first three bubbles get 100, 101 and 102.
        const uint id = uint(shown.size()) + 100;
        shown.append({app, summary, body, actions, id});
        return id;
    }
    QStringList GetCapabilities() { return {QStringLiteral("actions"), QStringLiteral("body")}; }

private:
    QDBusConnection m_bus;
};

} // namespace

class TstPlanReminders : public QObject {
    Q_OBJECT

private slots:
    // --- When --------------------------------------------------------------------------
    void steps_data() {
        QTest::addColumn<double>("used");
        QTest::addColumn<qint64>("left");
        QTest::addColumn<Told>("before");
        QTest::addColumn<QStringList>("due");
        // In the rows below, the first two values count the traffic and expiry steps already told:
        // 1 stands for 80 % or 3 days, 2 for 95 % or a day, and an expiry of 3 for the end itself.
        // The third is the end date they were told for.
        const Told none;
        QTest::newRow("nothing yet") << 0.5 << 30 * kDay << none << QStringList{};
        QTest::newRow("just under 80 %") << 0.7999 << 30 * kDay << none << QStringList{};
        QTest::newRow("80 %") << 0.80 << 30 * kDay << none << QStringList{"traffic 80"};
        QTest::newRow("95 % while closed: only the highest")
            << 0.97 << 30 * kDay << none << QStringList{"traffic 95"};
        // The end date equals the plan's, so the mark still applies and only the step above it is
        // due.
        QTest::newRow("80 % told, now 95 %")
            << 0.96 << 30 * kDay << Told{1, 0, kNow + 30 * kDay} << QStringList{"traffic 95"};
        QTest::newRow("95 % told, still 95 %")
            << 0.99 << 30 * kDay << Told{2, 0, kNow + 30 * kDay} << QStringList{};
        QTest::newRow("3 days") << 0.1 << 3 * kDay << none << QStringList{"expiry 3"};
        QTest::newRow("a day") << 0.1 << kDay - 5 << Told{0, 1, kNow + kDay - 5}
                               << QStringList{"expiry 1"};
        QTest::newRow("ended while closed, nothing told")
            << 0.1 << -kDay << none << QStringList{"expiry 0"};
        QTest::newRow("ended, told") << 0.1 << -kDay << Told{0, 3, kNow - kDay} << QStringList{};
        // Two days left falls under the 3-day step, because the next one starts at a day. Traffic
        // and expiry are judged separately, so both come.
        QTest::newRow("both at once")
            << 0.95 << 2 * kDay << none << QStringList{"traffic 95", "expiry 3"};
        // All expiry steps were told for an end a day ago. The plan now ends in two days, so those
        // marks no longer count.
        QTest::newRow("renewed: a new end date starts over")
            << 0.1 << 2 * kDay << Told{0, 3, kNow - kDay} << QStringList{"expiry 3"};
    }
    void steps() {
        QFETCH(double, used);
        QFETCH(qint64, left);
        QFETCH(Told, before);
        QFETCH(QStringList, due);
        QCOMPARE(dueSteps(evaluate(plan(used, left), kNow, before)), due);
    }

    // Told once per period: a second answer tells nothing, a reset of the traffic lets the
    // steps come again, and plans without a quota, an end date or a plan tell nothing.
    void oncePerPeriod() {
        Outcome first = evaluate(plan(0.85, 30 * kDay), kNow, {});
        QCOMPARE(dueSteps(first), QStringList{"traffic 80"});
        QVERIFY(evaluate(plan(0.86, 30 * kDay), kNow + 60, first.told).due.empty());
        // The drop to 2 % must clear the traffic mark in the returned state, or the 81 % below
        // would stay silent.
        const Outcome reset = evaluate(plan(0.02, 30 * kDay), kNow + kDay, first.told);
        QVERIFY(reset.due.empty());
        QCOMPARE(dueSteps(evaluate(plan(0.81, 30 * kDay), kNow + 2 * kDay, reset.told)),
                 QStringList{"traffic 80"});

        // With a quota of 0 the used amount is 0 too, so this must not end in a division or a full
        // share.
        QVERIFY(evaluate(plan(0.99, std::nullopt, 0), kNow, {}).due.empty());
        QVERIFY(evaluate(SubscribeData::fromJson(
                             Json{{"plan_id", nullptr}, {"u", 99}, {"transfer_enable", 100}}),
                         kNow, {})
                    .due.empty());
    }

    void toldSurvivesARestart() {
        test::TestEnvironment env;
        const Told told{2, 1, kNow + 3 * kDay};
        save(told);
        QCOMPARE(load(), told);
        save({});
        QCOMPARE(load(), Told{});
    }

    // --- The bubbles on the session bus ---------------------------------------------------
    void bubblesOnTheSessionBus() {
        QVERIFY2(QDBusConnection::sessionBus().isConnected(),
                 "run inside dbus-run-session (the CTest entry does)");
        test::TestEnvironment env;
        Localization::instance()->setLocale(QStringLiteral("en"));
        QDBusConnection serverBus =
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("server"));
        FakeNotificationServer server(serverBus);
        // The object is registered before the name, so whoever sees the service can already call
        // it.
        QVERIFY(serverBus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &server,
                                         QDBusConnection::ExportAllSlots));
        QVERIFY(serverBus.registerService(QStringLiteral("org.freedesktop.Notifications")));

        int opened = 0;
        PlanNotifier::setOnActivated([&opened] { ++opened; });
        // 20 hours is under a day, so expiry step 1 is due along with traffic 95: two bubbles,
        // traffic first.
        PlanNotifier::remind(plan(0.97, 20 * 3600), kNow);
        QTRY_COMPARE(server.shown.size(), 2);
        QCOMPARE(server.shown[0].summary, trId("notify.traffic_title"));
        QCOMPARE(server.shown[0].body, trId("notify.traffic_body").arg(95));
        QCOMPARE(server.shown[0].actions,
                 (QStringList{QStringLiteral("default"), trId("notify.open_purchase")}));
        QCOMPARE(server.shown[1].summary, trId("notify.expiry_title"));
        QCOMPARE(server.shown[1].body, trId("notify.expiry_body_day"));

        // A click on the bubble opens the purchase tab; another program's bubble does not.
        server.click(server.shown[1].id);
        QTRY_COMPARE(opened, 1);
        // Outside the ids handed out above, so it stands for a bubble of another program.
        server.click(4242);
        QTest::qWait(200);
        QCOMPARE(opened, 1);

        // The next answer (also after a restart: the state is in the preferences) tells
        // nothing new; the end tells once.
        PlanNotifier::remind(plan(0.98, 20 * 3600), kNow + 600);
        // The end date moves from 20 hours after kNow to 60 seconds before it, which makes the end
        // due. The traffic mark outlasts that change, so just one bubble is added.
        PlanNotifier::remind(plan(0.98, -60), kNow + 600);
        QTRY_COMPARE(server.shown.size(), 3);
        QCOMPARE(server.shown[2].summary, trId("notify.expired_title"));
        // The count was reached already; the wait gives a surplus bubble time to show up.
        QTest::qWait(200);
        QCOMPARE(server.shown.size(), 3);

        // Switched off: nothing shows, and turning it on again brings up no old news.
        reminder_setting::setEnabled(false);
        // With the marks cleared, both traffic and the end are due again. Otherwise the earlier
        // marks alone would keep the next calls quiet, and the switch would not be tested.
        save({});
        PlanNotifier::remind(plan(0.99, -60), kNow + 900);
        reminder_setting::setEnabled(true);
        PlanNotifier::remind(plan(0.99, -60), kNow + 960);
        QTest::qWait(300);
        QCOMPARE(server.shown.size(), 3);
        // The callback holds a reference to the local counter, so it must go before this function
        // returns.
        PlanNotifier::setOnActivated(nullptr);
        serverBus.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
    }
};

// An event loop without a GUI is enough for D-Bus, so no display is needed.
QTEST_GUILESS_MAIN(TstPlanReminders)
#include "tst_plan_reminders.moc"
