// The support chat's address, session data and session script. The script is run in a
// JavaScript engine with a stand-in for the page's timer and chat object, so that what the
// chat would receive is checked, not the script's text.
#include "chat/chat_session.h"
#include "chat/crisp_helper.h"
#include "shell/app_config.h"
#include "shell/endpoints.h"
#include "shell/navigator.h"
#include "support/task_wait.h"
#include "support/test_support.h"

#include <QDir>
#include <QJSEngine>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

using namespace ovelin;
using namespace std::chrono_literals;
using Pairs = QList<QPair<QString, QString>>;

namespace {

// Builds a record that has a plan, a 1 GiB allowance and 1 MiB of use in each direction. It sets
// neither a reset day nor an expiry, so tests that need those fields add them to the returned
// copy. Tests that need no plan clear both `plan` and `plan_id`.
SubscribeData subscription(const QString& planName, const QString& email) {
    SubscribeData s;
    s.plan_id = 1;
    PlanData plan;
    plan.name = planName;
    s.plan = plan;
    s.email = email;
    s.transfer_enable = 1024LL * 1024 * 1024;
    s.u = 1024 * 1024;
    s.d = 1024 * 1024;
    return s;
}

// A page as the script sees it: `setInterval` is driven tick by tick from the test, and
// `window.$crisp` appears after `crispAfterTicks` looks (-1: never).
struct ScriptRun {
    // Counts reads of `window.$crisp`, not timer ticks. The two agree only while the script reads
    // the property once per look, so a second read in the same tick would raise the number and
    // fail the look-count test.
    int checks = 0;
    // Holds one element per `push` call, parsed back from JSON text into an array such as
    // ["set","session:data",[...]].
    QJsonArray pushes;
    // Becomes true only when the script passes `clearInterval` the id that `setInterval` returned;
    // clearing with another id leaves it false.
    bool timerCleared = false;
};

// Runs the script in a fresh engine and steps its timer by hand, so no real time passes. The
// default of 40 ticks is well above the 21 looks the script may make. A script that failed to stop
// by itself would therefore show up as too many checks.
ScriptRun runScript(const QString& script, int crispAfterTicks, int ticks = 40) {
    QJSEngine js;
    // The getter adds to `checks` before comparing, so with `appearAfter` 20 the first 20 reads
    // give undefined and the 21st returns the object. `push` turns its argument into text at once,
    // so later changes to it by the script do not show. `setInterval` ignores its delay and
    // remembers just one callback, and a second call would replace the first.
    js.evaluate(QStringLiteral(R"(
        var window = {}; var checks = 0; var pushes = []; var pending = null; var cleared = false;
        var appearAfter = %1;
        Object.defineProperty(window, "$crisp", { get: function () {
            checks++;
            if (appearAfter >= 0 && checks > appearAfter)
                return { push: function (c) { pushes.push(JSON.stringify(c)); } };
            return undefined;
        }});
        function setInterval(f, ms) { pending = f; return 7; }
        function clearInterval(id) { if (id === 7) { pending = null; cleared = true; } }
    )")
                    .arg(crispAfterTicks));
    // A script error is only printed here. It becomes a test failure through the callers' checks,
    // which then miss the expected pushes or the cleared timer.
    const QJSValue result = js.evaluate(script);
    if (result.isError())
        qWarning("script error: %s", qPrintable(result.toString()));
    // `pending` is null before the script starts a timer and again after it clears it, so the loop
    // ends in both cases. The tick limit ends it for a timer that is not cleared.
    for (int i = 0; i < ticks && !js.globalObject().property("pending").isNull(); ++i)
        js.evaluate(QStringLiteral("pending()"));
    ScriptRun run;
    run.checks = js.globalObject().property("checks").toInt();
    run.timerCleared = js.globalObject().property("cleared").toBool();
    const int n = js.globalObject().property("pushes").property("length").toInt();
    for (int i = 0; i < n; ++i) {
        // Each push crosses from the engine to C++ as JSON text, so the strings compared later
        // have been through the script's own string literals and one JSON round trip.
        const QString text = js.globalObject().property("pushes").property(i).toString();
        run.pushes.append(QJsonDocument::fromJson(text.toUtf8()).array());
    }
    return run;
}

// The pairs of a ["set","session:data",[pairs]] command.
Pairs pairsOf(const QJsonArray& command) {
    // `QJsonArray::at` gives an undefined value for an index that does not exist, and `toArray`
    // turns that into an empty array. A command without a third element therefore yields no pairs
    // instead of an assertion.
    Pairs out;
    for (const auto& p : command.at(2).toArray())
        out.append({p.toArray().at(0).toString(), p.toArray().at(1).toString()});
    return out;
}

} // namespace

class TstChatSession : public QObject {
    Q_OBJECT
private slots:
    void escapeJs_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("plain") << "Pro 月付"
                               << "Pro 月付";
        // The backslash goes first: escaping the quote first would double its backslash.
        QTest::newRow("quote after backslash") << R"(a\"b)"
                                               << R"(a\\\"b)";
        QTest::newRow("line feed") << "a\nb"
                                   << R"(a\nb)";
        QTest::newRow("backslash before n") << R"(C:\new)"
                                            << R"(C:\\new)";
        QTest::newRow("other line ends")
            << QString::fromUtf8("a\rb\u2028c\u2029d") << R"(a\rb\u2028c\u2029d)";
    }
    void escapeJs() {
        QFETCH(QString, text);
        QFETCH(QString, escaped);
        QCOMPARE(chat::escapeJs(text), escaped);
    }

    void chatUrl_data() {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("websiteId");
        QTest::addColumn<QString>("email"); // "-": no record
        QTest::addColumn<QString>("url");
        // Without a record the address carries only the website id and the locale.
        QTest::newRow("no record")
            << "https://chat.example"
            << "abc-123"
            << "-"
            << "https://chat.example/chat/embed/?website_id=abc-123&locale=zh";
        // The trailing slash of the host must not be doubled before `/chat`, and an empty e-mail
        // must leave out the whole `user_email` parameter rather than send it without a value.
        QTest::newRow("record without e-mail")
            << "https://chat.example/"
            << "abc"
            << ""
            << "https://chat.example/chat/embed/?website_id=abc&locale=zh";
        // An id with & or # would otherwise end the parameter or the query.
        QTest::newRow("id with & and #")
            << "http://127.0.0.1:1"
            << "a&b#c"
            << "-"
            << "http://127.0.0.1:1/chat/embed/?website_id=a%26b%23c&locale=zh";
        // A bare `+` in a query is often read back as a space, so it has to arrive as %2B. `@`
        // becomes %40 and 例 its three UTF-8 bytes, while the apostrophe stays as it is.
        QTest::newRow("e-mail encoded as a URI component")
            << "http://h"
            << "id"
            << "o'neil+tag@例.cn"
            << "http://h/chat/embed/"
               "?website_id=id&locale=zh&user_email=o'neil%2Btag%40%E4%BE%8B.cn";
    }
    void chatUrl() {
        QFETCH(QString, host);
        QFETCH(QString, websiteId);
        QFETCH(QString, email);
        QFETCH(QString, url);
        std::optional<SubscribeData> record;
        // The "-" marker keeps two cases apart that a plain string column could not: no record at
        // all, and a record whose e-mail is empty.
        if (email != QLatin1String("-"))
            record = subscription(QStringLiteral("Plan"), email);
        QCOMPARE(chat::chatUrl(host, websiteId, record), url);
    }

    void sessionPairs_data() {
        QTest::addColumn<qint64>("allowance");
        QTest::addColumn<qint64>("used");
        QTest::addColumn<bool>("withPlan");
        QTest::addColumn<std::optional<qint64>>("resetDay");
        QTest::addColumn<Pairs>("pairs");
        const qint64 gb = 1024LL * 1024 * 1024;
        // Units are powers of 1024: an allowance of 10 GiB with 2 GiB used leaves "8.00 GB". The
        // order of the pairs is part of the comparison.
        QTest::newRow("plan, reset day 3") << 10 * gb << 2 * gb << true << std::optional<qint64>(3)
                                           << Pairs{{"plan", "Plan"},
                                                    {"total", "10.00 GB"},
                                                    {"remain", "8.00 GB"},
                                                    {"used", "2.00 GB"},
                                                    {"reset", QString::fromUtf8("3 天后")}};
        // 1 GiB minus 3 GiB would be negative, so the remainder stops at 0, while `used` still
        // shows the full 3.00 GB. The absent reset day drops its pair altogether.
        QTest::newRow("over the allowance: remain 0, no reset day")
            << gb << 3 * gb << true << std::optional<qint64>()
            << Pairs{{"plan", "Plan"},
                     {"total", "1.00 GB"},
                     {"remain", "0.00 B"},
                     {"used", "3.00 GB"}};
        // Without a plan the `plan` pair is left out, not sent empty. A reset day of 0 is a
        // present value and is still sent, unlike an absent one.
        QTest::newRow("no plan, reset day 0") << 0LL << 0LL << false << std::optional<qint64>(0)
                                              << Pairs{{"total", "0.00 B"},
                                                       {"remain", "0.00 B"},
                                                       {"used", "0.00 B"},
                                                       {"reset", QString::fromUtf8("0 天后")}};
    }
    void sessionPairs() {
        QFETCH(qint64, allowance);
        QFETCH(qint64, used);
        QFETCH(bool, withPlan);
        QFETCH(std::optional<qint64>, resetDay);
        QFETCH(Pairs, pairs);
        SubscribeData s = subscription(QStringLiteral("Plan"), {});
        if (!withPlan) {
            s.plan.reset();
            s.plan_id.reset();
        }
        s.transfer_enable = allowance;
        // The use is split over both directions so that `u` + `d` gives back `used` even for an
        // odd number. A version that counted one direction only would fail the rows with a use
        // above 0.
        s.u = used / 2;
        s.d = used - used / 2;
        s.reset_day = resetDay;
        QCOMPARE(chat::sessionPairs(s), pairs);
    }

    void expiryIsSentWhenThereIsOne() {
        SubscribeData s = subscription(QStringLiteral("Plan"), {});
        s.expired_at = 1767225600;
        const Pairs pairs = chat::sessionPairs(s);
        // Index 4 follows from the order plan, total, remain, used. The value is compared with the
        // record's own formatter, so the test does not depend on the time zone of the machine.
        QCOMPARE(pairs.at(4).first, QStringLiteral("expire"));
        QCOMPARE(pairs.at(4).second, *s.expiredAtFormatted());
    }

    // An account without a plan has `expired_at` 0: no 1970-01-01 for the staff.
    void noExpiryPairForExpiredAtZero_data() {
        QTest::addColumn<std::optional<qint64>>("expiredAt");
        QTest::newRow("zero") << std::optional<qint64>(0);
        QTest::newRow("absent") << std::optional<qint64>();
    }
    void noExpiryPairForExpiredAtZero() {
        QFETCH(std::optional<qint64>, expiredAt);
        SubscribeData s = subscription(QStringLiteral("Plan"), {});
        s.expired_at = expiredAt;
        for (const auto& pair : chat::sessionPairs(s))
            QVERIFY(pair.first != QLatin1String("expire"));
    }

    // An account without a record has nothing to tell the chat, and the empty string is how the
    // caller learns that there is no script to run.
    void noRecordNoScript() { QVERIFY(chat::sessionScript(std::nullopt, 500ms).isEmpty()); }

    // Quotes, backslashes and line breaks in the plan name reach the chat as they were.
    void valuesArriveUnchanged() {
        // The name holds a backslash followed by the letter n right beside a real line feed. If
        // escaping mixed up the two, or handled the backslash too late, they would arrive alike or
        // doubled.
        const QString plan = QString::fromUtf8("He said \"hi\"\\ \\n\nnext\rline\u2028end");
        const auto s = subscription(plan, QStringLiteral("x@y.z"));
        const ScriptRun run = runScript(chat::sessionScript(s, 500ms), 0);
        QCOMPARE(run.pushes.size(), 1);
        const QJsonArray command = run.pushes.at(0).toArray();
        QCOMPARE(command.at(0).toString(), QStringLiteral("set"));
        QCOMPARE(command.at(1).toString(), QStringLiteral("session:data"));
        QCOMPARE(pairsOf(command), chat::sessionPairs(s));
        // The comparison above would also pass if `sessionPairs` itself altered the name, so the
        // first pair is checked against the original text as well.
        QCOMPARE(pairsOf(command).at(0).second, plan);
    }

    void looksAtMost21Times_data() {
        QTest::addColumn<int>("appearsAfter");
        QTest::addColumn<int>("checks");
        QTest::addColumn<int>("pushes");
        // The looks include the first one: with 0 the object is there on look 1, with 20 on look
        // 21. With 21 it would answer only a 22nd read, which must not happen, so nothing is
        // pushed.
        QTest::newRow("there at once") << 0 << 1 << 1;
        QTest::newRow("appears at the 21st look") << 20 << 21 << 1;
        QTest::newRow("would appear at the 22nd look") << 21 << 21 << 0;
        QTest::newRow("never") << -1 << 21 << 0;
    }
    void looksAtMost21Times() {
        QFETCH(int, appearsAfter);
        QFETCH(int, checks);
        QFETCH(int, pushes);
        const auto s = subscription(QStringLiteral("Plan"), {});
        const ScriptRun run = runScript(chat::sessionScript(s, 500ms), appearsAfter);
        QCOMPARE(run.checks, checks);
        QCOMPARE(run.pushes.size(), pushes);
        // The timer has to be cleared both after a push and after giving up. Otherwise the page
        // would go on polling, or would send the data again on each later tick.
        QVERIFY(run.timerCleared);
    }

    void scriptUsesTheInterval() {
        const auto s = subscription(QStringLiteral("Plan"), {});
        QVERIFY(chat::sessionScript(s, 500ms).contains(QLatin1String("},500);")));
    }
};

// Whether chat exists, opening it, and forgetting its conversation at sign-out.
class TstCrispHelper : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test function, also after a failed one. The overrides are set through static
    // functions and so outlive the test object; without this a website id or host would leak into
    // the next test.
    void cleanup() {
        config::resetForTest();
        endpoints::resetForTest();
        CrispHelper::setStorageRootForTest({});
    }

    void emptyIdMeansNoChat() {
        test::TestEnvironment env;
        config::overrideForTest(QStringLiteral("crisp_id"), QString());
        QVERIFY(!CrispHelper::websiteId());
        QVERIFY(!CrispHelper::isEnabled());
        // The spy has to exist before `open` is called, since it records only signals sent after
        // its creation.
        QSignalSpy pushes(Navigator::instance(), &Navigator::pushRequested);
        CrispHelper::open(subscription(QStringLiteral("Plan"), QStringLiteral("a@b.c")));
        QCOMPARE(pushes.size(), 0);
    }

    void openPushesThePage() {
        test::TestEnvironment env;
        // The `#` in the id shows that `open` builds its address with the same encoding as
        // `chatUrl`: it must come out as %23 below.
        config::overrideForTest(QStringLiteral("crisp_id"), QStringLiteral("site#1"));
        endpoints::setForTest(QStringLiteral("chat_host"), QStringLiteral("http://127.0.0.1:9"));
        QCOMPARE(CrispHelper::websiteId(), QStringLiteral("site#1"));
        QSignalSpy pushes(Navigator::instance(), &Navigator::pushRequested);

        CrispHelper::open();
        CrispHelper::open(subscription(QStringLiteral("Plan"), QStringLiteral("a@b.c")));

        // Each `open` pushes a page of its own. The signal's first argument is the page name and
        // the second a map with the address and the session script.
        QCOMPARE(pushes.size(), 2);
        QCOMPARE(pushes.at(0).at(0).toString(), QStringLiteral("CrispChatPage"));
        const QVariantMap bare = pushes.at(0).at(1).toMap();
        QCOMPARE(bare.value("chatUrl").toString(),
                 QStringLiteral("http://127.0.0.1:9/chat/embed/?website_id=site%231&locale=zh"));
        // Opened without a record, the page gets an empty script but still a usable address.
        QVERIFY(bare.value("sessionScript").toString().isEmpty());
        const QVariantMap full = pushes.at(1).at(1).toMap();
        QVERIFY(full.value("chatUrl").toString().endsWith(QLatin1String("&user_email=a%40b.c")));
        QVERIFY(full.value("sessionScript").toString().contains(QLatin1String("session:data")));
    }

    void resetForgetsTheStoredConversation() {
        test::TestEnvironment env;
        CrispHelper::setStorageRootForTest(env.dir());
        // The paths are asked for only after the storage root was set, so they point into the
        // test's folder. A nested folder and a file in each make sure that the removal is
        // recursive.
        for (const QString& dir : {CrispHelper::storagePath(), CrispHelper::cachePath()}) {
            QVERIFY(QDir().mkpath(dir + QStringLiteral("/Local Storage/leveldb")));
            // The file closes when it leaves the loop body. That matters where the platform
            // refuses to delete a file that is still open.
            QFile file(dir + QStringLiteral("/Cookies"));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // A neighbour in the same root, to show that the reset removes the two chat folders and
        // not the root that holds them.
        QFile other(env.dir() + QStringLiteral("/preferences.ini"));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.close();

        test::runTask(CrispHelper::reset());
        QVERIFY(!QDir(CrispHelper::storagePath()).exists());
        QVERIFY(!QDir(CrispHelper::cachePath()).exists());
        QVERIFY2(other.exists(), "only the chat's folders go");
        // Nothing stored is no failure.
        test::runTask(CrispHelper::reset());
    }
};

// Runs the two test classes one after the other, each destroyed before the next is built. `qExec`
// returns 0 only when nothing failed, so joining the results with `|` keeps the exit code non-zero
// if either class fails.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int status = 0;
    {
        TstChatSession t;
        status |= QTest::qExec(&t, argc, argv);
    }
    {
        TstCrispHelper t;
        status |= QTest::qExec(&t, argc, argv);
    }
    return status;
}

#include "tst_chat_session.moc"
