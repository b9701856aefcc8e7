// `ovelin-tool check-panel` and `read-panel giftcard` against the real fake panel: what the
// screens show for each panel family, the problems it finds, the exit codes, and that it
// never changes anything on the panel.
#include "panel_test_support.h"

#include "support/test_support.h"

#include <nlohmann/json.hpp>

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using Json = nlohmann::ordered_json;
using ovelin::test::FakePanel;

namespace {

// The exit code carries two marks of the test's own beside the tool's codes: -1 when the tool did
// not finish in time, and 99 when it wrote into its home folder.
struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
    Json doc; // stdout parsed; discarded when it is not one JSON document
};

// Runs the tool to its end in a throwaway home and collects everything it printed. It blocks, so a
// test that must act while the tool is running has to start the process itself.
Run runTool(const QStringList& args, const QByteArray& input = {}) {
    QTemporaryDir home;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The tool must touch neither the user's keychain nor preferences; a fresh home shows
    // what it would write there.
    env.insert(QStringLiteral("HOME"), home.path());
    // The XDG folders are set as well, since values inherited from the developer's session would
    // lead writes past the home folder that is searched below. Neither folder is created here, so
    // the home starts empty.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    // Without this address the tool has no given way to the desktop's keychain service, which is
    // reached over the session bus.
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    process.setProcessEnvironment(env);
    process.start(ovelin::test::binDir() + QStringLiteral("/ovelin-tool"), args);
    if (!input.isEmpty())
        process.write(input);
    // Ends standard input after the data already queued, so a tool that reads to the end does not
    // wait forever. It is closed even when there is no input.
    process.closeWriteChannel();
    Run run;
    // After 60 seconds the run is given up with exit code -1; the process is killed when the
    // QProcess is destroyed.
    if (!process.waitForFinished(60000))
        return run;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    // With exceptions switched off, empty or broken output gives a discarded value that the tests
    // can check for, for example when only the usage text was printed on standard error.
    run.doc = Json::parse(run.out.toStdString(), nullptr, false);
    // Hidden entries must be listed because settings often live in dot folders, and "." and ".."
    // left out because they would make each folder look used.
    QDir written(home.path());
    // Replaces the tool's real code, so a stray write fails the tests even when the output is
    // right.
    if (!written.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty())
        run.exitCode = 99; // the tool wrote into the home folder
    return run;
}

// The password flag and its value must stay next to each other, because readsEveryFamily() removes
// them as a pair. The locale is fixed since the expected texts are English.
QStringList checkArgs(const FakePanel& panel, const QString& backend,
                      const QString& password = QStringLiteral("demo123456")) {
    return {QStringLiteral("check-panel"),
            QStringLiteral("--api"),
            panel.baseUrl(),
            QStringLiteral("--backend"),
            backend,
            QStringLiteral("--email"),
            QStringLiteral("demo@ovelin.test"),
            QStringLiteral("--password"),
            password,
            QStringLiteral("--locale"),
            QStringLiteral("en")};
}

// Takes one field from each item as text, so that numbers, booleans and strings compare alike: 0
// becomes "0", false becomes "false", and a missing key becomes "null" instead of throwing.
std::vector<std::string> column(const Json& list, const char* key) {
    std::vector<std::string> out;
    for (const Json& item : list)
        out.push_back(item.value(key, Json()).is_string() ? item[key].get<std::string>()
                                                          : item.value(key, Json()).dump());
    return out;
}

// Joins the problems as "call field; ", for example "user/getSubscribe data.plan; ". No problems
// give an empty string, and the order is that of the report, which wrongTypes() relies on.
std::string problemFields(const Json& doc) {
    std::string out;
    for (const Json& p : doc["problems"])
        out += p.value("call", "") + " " + p.value("field", "") + "; ";
    return out;
}

// The requests that could change something: any method but GET, and the one GET that makes
// an invitation code.
QStringList changingRequests(const FakePanel& panel) {
    QStringList out;
    for (const Json& r : panel.requests()) {
        const std::string method = r.value("method", "");
        const std::string path = r.value("path", "");
        // Paths that begin with "/__" are the fake panel's own test routes, used by the tests and
        // not by the tool. rfind with position 0 is a test for the start of the string.
        if (path.rfind("/__", 0) == 0)
            continue;
        if (method != "GET" || path.find("invite/save") != std::string::npos)
            out << QString::fromStdString(method + " " + path);
    }
    return out;
}

} // namespace

// Each test starts a fake panel where it needs one, runs the real tool as a separate process and
// reads its JSON report. For check-panel the expected exit codes are 0 when every field reads, 1
// when the report lists problems, and 2 when the tool could not sign in or refused its arguments.
class TstCheckPanelTool : public QObject {
    Q_OBJECT

private slots:
    void readsEveryFamily_data();
    void readsEveryFamily();
    void wrongTypes_data();
    void wrongTypes();
    void findsWhatCannotBeRead_data();
    void findsWhatCannotBeRead();
    void refusals_data();
    void refusals();
    void giftCardMessage_data();
    void giftCardMessage();
};

void TstCheckPanelTool::readsEveryFamily_data() {
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QStringList>("panelArgs");
    QTest::addColumn<QStringList>("toolArgs"); // "<text": text given on standard input

    // The three families share one set of expectations, so the tool must bring their different
    // answers to the same report.
    for (const char* backend : {"V2Board", "XiaoV2Board", "XBoard"})
        QTest::newRow(backend) << QString::fromLatin1(backend) << QStringList{} << QStringList{};
    QTest::newRow("password on standard input")
        << QStringLiteral("V2Board") << QStringList{}
        << QStringList{QStringLiteral("--password-stdin"), QStringLiteral("<demo123456")};
    // The secret is given to both sides and has to match, or neither could open what the other
    // sends.
    QTest::newRow("XBoard behind the encrypted gateway")
        << QStringLiteral("XBoard")
        << QStringList{QStringLiteral("--secret"), QStringLiteral("gate-secret"),
                       QStringLiteral("--encrypt")}
        << QStringList{QStringLiteral("--encrypt-secret"), QStringLiteral("gate-secret")};
}

void TstCheckPanelTool::readsEveryFamily() {
    QFETCH(QString, backend);
    QFETCH(QStringList, panelArgs);
    QFETCH(QStringList, toolArgs);

    FakePanel panel(QStringList{QStringLiteral("--flavour"), backend} + panelArgs);
    QStringList args = checkArgs(panel, backend);
    QByteArray input;
    // Splits the row: a leading "<" marks the text for standard input, which gets a line end as if
    // typed, and the rest goes on the command line.
    for (const QString& arg : toolArgs) {
        if (arg.startsWith(QLatin1Char('<')))
            input = arg.mid(1).toUtf8() + "\n";
        else
            args << arg;
    }
    // Drops the flag and its value, so the password can come from standard input only and the row
    // really tests that way in.
    if (!input.isEmpty())
        args.remove(args.indexOf(QStringLiteral("--password")), 2);
    const Run run = runTool(args, input);
    QVERIFY2(!run.doc.is_discarded(), run.out.left(400).constData());
    const Json& doc = run.doc;
    // Every field of every call reads.
    QCOMPARE(QString::fromStdString(problemFields(doc)), QString());
    // Compared after the problem list, so that a failure first names the unreadable fields and not
    // just a number.
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(doc["sign_in"]["ok"], true);

    QCOMPARE(doc["subscribe"]["plan_name"], "Pro 月付");
    QCOMPARE(doc["subscribe"]["total_text"], "100.00 GB");
    // Only the start is compared; the rest of the date is left open.
    QVERIFY(doc["subscribe"]["expire_text"].get<std::string>().rfind("Expires 20", 0) == 0);
    QCOMPARE(doc["user"]["balance_text"], "¥12.50");

    const Json& plans = doc["plans"];
    QCOMPARE(plans.size(), 5u);
    QCOMPARE(plans[0]["name"], "Pro 月付");
    QCOMPARE(plans[0]["prices"],
             Json::parse(R"({"month_price":1500,"quarter_price":4000,"half_year_price":7500,
                             "year_price":14000,"reset_price":1000})"));
    // Prices are in fen, so 1500 shows as ¥15. The reset price of 1000 is lower but is not what
    // the plan starts from, so it must stay out of the minimum.
    QCOMPARE(plans[0]["from_text"], "From ¥15");
    QCOMPARE(plans[3]["from_text"], "¥50");

    const Json& orders = doc["orders"];
    // Statuses 1 and 3 both show as paid, so four texts cover five codes. The numbers are compared
    // as text because column() turns them into it.
    QCOMPARE(column(orders, "status"), (std::vector<std::string>{"0", "4", "1", "2", "3", "3"}));
    QCOMPARE(column(orders, "status_key"),
             (std::vector<std::string>{"orders.status_pending", "orders.status_credited",
                                       "orders.status_paid", "orders.status_cancelled",
                                       "orders.status_paid", "orders.status_paid"}));
    // 14000 fen is ¥140, the yearly price of the first plan. The fee is reported beside this total
    // and not added to it.
    QCOMPARE(orders[0]["total_fen"], 14000);
    // The pending order's detail offers the first method, 1 % of ¥140.
    QCOMPARE(orders[0]["fee_fen"], 140);
    QCOMPARE(orders[5]["period_text"], "Top-up");

    QCOMPARE(column(doc["tickets"], "status_key"),
             (std::vector<std::string>{"ticket.status_open", "ticket.status_replied",
                                       "ticket.status_closed"}));
    // Only the replied ticket has a last message from staff. The flags are booleans in the report
    // and become words in column().
    QCOMPARE(column(doc["tickets"], "last_from_staff"),
             (std::vector<std::string>{"false", "true", "false"}));
    // Commission amounts keep two decimals even when they are round, as in +¥30.00, unlike the
    // plan texts, where 1500 fen is shown as ¥15.
    QCOMPARE(column(doc["commission"], "amount_text"),
             (std::vector<std::string>{"+¥12.34", "+¥30.00", "+¥81.11"}));
    QCOMPARE(column(doc["traffic_log"], "rate_text"),
             (std::vector<std::string>{"1.00x", "0.80x", "2.00x"}));
    // Exactly one code is expected. A tool that made a new invitation while reading would be
    // caught by the request list below, even though that route is a GET.
    QCOMPARE(doc["invite"]["codes"], Json::parse(R"(["OVELIN2024"])"));
    QCOMPARE(doc["version"]["update_offered"], false);

    // Only the sign-in was sent; nothing was made, paid, cancelled or answered.
    QCOMPARE(changingRequests(panel),
             QStringList{QStringLiteral("POST /api/v1/passport/auth/login")});
}

void TstCheckPanelTool::wrongTypes_data() {
    QTest::addColumn<QString>("backend");
    for (const char* backend : {"V2Board", "XiaoV2Board", "XBoard"})
        QTest::newRow(backend) << QString::fromLatin1(backend);
}

// The fake panel's wrong-types switch, turned on once the sign-in has been answered (its
// sign-in answer under the switch carries no token at all): numbers sent as text are read;
// what no reader can use is listed, and only that.
void TstCheckPanelTool::wrongTypes() {
    QFETCH(QString, backend);

    FakePanel panel({QStringLiteral("--flavour"), backend});
    // Slows down the sign-in answer alone, by 1.5 seconds, which gives the test time to turn the
    // switch on before the tool goes on to its other calls.
    panel.control({{"delay_ms", 1500}, {"delay_path", "/api/v1/passport/auth/login"}});
    QTemporaryDir home;
    // Started here and not through runTool(), which returns only after the tool has ended, too
    // late to change the panel's behaviour in mid-run.
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    tool.setProcessEnvironment(env);
    tool.start(ovelin::test::binDir() + QStringLiteral("/ovelin-tool"), checkArgs(panel, backend));
    // Asks the panel for its record of requests until the sign-in shows up, for at most 10
    // seconds. A fixed sleep would depend on how fast the tool starts.
    QVERIFY(QTest::qWaitFor(
        [&panel] {
            for (const Json& r : panel.requests())
                if (r.value("path", "") == "/api/v1/passport/auth/login")
                    return true;
            return false;
        },
        10000));
    // Sets both in one call, so the answers that follow have the wrong types and no delay is left
    // over.
    panel.control({{"wrong_types", true}, {"delay_ms", 0}});
    QVERIFY(tool.waitForFinished(60000));
    const Json doc = Json::parse(tool.readAllStandardOutput().toStdString(), nullptr, false);
    QVERIFY(!doc.is_discarded());
    QCOMPARE(doc["sign_in"]["ok"], true);
    // A plan sent as its name and a reset day sent as a word cannot be read by anyone; the
    // card shows "unknown plan" and no reset day, and says so.
    QCOMPARE(QString::fromStdString(problemFields(doc)),
             QStringLiteral("user/getSubscribe data.reset_day; user/getSubscribe data.plan; "));
    // Unreadable fields give 1, but the report is still complete: the checks below read their
    // values from the same document.
    QCOMPARE(tool.exitCode(), 1);
    // Numbers as text: the quota, the balance, the commission and the tickets read as the
    // screens show them.
    QCOMPARE(doc["subscribe"]["total_text"], "100.00 GB");
    QCOMPARE(doc["user"]["balance_text"], "¥12.50");
    QCOMPARE(column(doc["commission"], "amount_text"),
             (std::vector<std::string>{"+¥12.34", "+¥30.00", "+¥81.11"}));
    QCOMPARE(column(doc["tickets"], "status_key"),
             (std::vector<std::string>{"ticket.status_open", "ticket.status_replied",
                                       "ticket.status_closed"}));
    // The times were read if the text starts with a year of this century.
    for (const Json& ticket : doc["tickets"])
        QVERIFY(ticket["updated_text"].get<std::string>().rfind("20", 0) == 0);
}

// Each row replaces one list on the panel with a single bad record and names the problem expected
// for it. The field is a path into the answer, so the first record's amount is
// "data[0].total_amount".
void TstCheckPanelTool::findsWhatCannotBeRead_data() {
    QTest::addColumn<QString>("route");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("field");

    // Numbers sent as text are accepted elsewhere, so the word "abc" marks the limit: text counts
    // as an amount only if it is a number.
    QTest::newRow("order amount as a word")
        << "/__test/orders"
        << QByteArray(R"({"orders":[{"trade_no":"T1","status":3,"period":"month_price",
                         "total_amount":"abc","created_at":1767225600,"plan_id":1}]})")
        << "user/order/fetch"
        << "data[0].total_amount";
    // The type is right here and the value is not: "weekly_price" is text like any period, but
    // must be listed because it is not one the tool knows.
    QTest::newRow("order of an unknown period")
        << "/__test/orders"
        << QByteArray(R"({"orders":[{"trade_no":"T2","status":3,"period":"weekly_price",
                         "total_amount":100,"created_at":1767225600}]})")
        << "user/order/fetch"
        << "data[0].period";
    // The yearly price beside it is good, which shows that one readable price does not hide a bad
    // one.
    QTest::newRow("plan price as a word")
        << "/__test/plans"
        << QByteArray(R"({"plans":[{"id":9,"name":"Odd","month_price":"n/a","year_price":100}]})")
        << "user/plan/fetch"
        << "data[0].month_price";
    // A boolean must not pass as the number 1, which would show a commission that nobody earned.
    QTest::newRow("commission amount as a boolean")
        << "/__test/wallet"
        << QByteArray(R"({"records":[{"get_amount":true,"created_at":1767225600}]})")
        << "user/invite/details"
        << "data[0].get_amount";
    QTest::newRow("ticket time as an object")
        << "/__test/tickets"
        << QByteArray(R"({"tickets":[{"id":7,"subject":"s","status":0,"reply_status":0,
                         "updated_at":{"at":1}}]})")
        << "user/ticket/fetch"
        << "data[0].updated_at";
}

void TstCheckPanelTool::findsWhatCannotBeRead() {
    QFETCH(QString, route);
    QFETCH(QByteArray, body);
    QFETCH(QString, call);
    QFETCH(QString, field);

    FakePanel panel({QStringLiteral("--flavour"), QStringLiteral("XiaoV2Board")});
    // The bad record has to be in place before the tool starts, since runTool() covers the whole
    // run.
    panel.call("POST", route, body);
    const Run run = runTool(checkArgs(panel, QStringLiteral("XiaoV2Board")));
    QVERIFY2(!run.doc.is_discarded(), run.out.left(400).constData());
    QCOMPARE(run.exitCode, 1);
    // Looks for the expected problem among all of them and does not demand that it be the only
    // one, as these short records leave out other fields. A failure prints the full list.
    bool found = false;
    for (const Json& p : run.doc["problems"])
        found = found || (p.value("call", "") == call.toStdString() &&
                          p.value("field", "") == field.toStdString());
    QVERIFY2(found, problemFields(run.doc).c_str());
}

// All rows end with exit code 2. signInTried separates a refusal by the panel, which still gives a
// report, from arguments turned down beforehand. The panel's address is a placeholder because its
// port is not known until the test has started it.
void TstCheckPanelTool::refusals_data() {
    QTest::addColumn<QStringList>("args"); // "{api}" is the panel's URL
    QTest::addColumn<bool>("signInTried");

    // Has no password on purpose, so the "no password" row can use it unchanged and the others add
    // their own.
    const QStringList base{"check-panel", "--api",   "{api}",           "--backend",
                           "XBoard",      "--email", "demo@ovelin.test"};
    QTest::newRow("wrong password") << base + QStringList{"--password", "wrong-password"} << true;
    QTest::newRow("no password") << base << false;
    QTest::newRow("wrong password on standard input")
        << base + QStringList{"--password-stdin", "<wrong-password"} << true;
    QTest::newRow("unknown family")
        << QStringList{"check-panel", "--api", "{api}",      "--backend", "SSPanel",
                       "--email",     "a@b.c", "--password", "x"}
        << false;
    // A well-formed URL with the wrong scheme: the address must be refused before anything is
    // fetched from it.
    QTest::newRow("not a web address")
        << QStringList{"check-panel", "--api", "file:///etc", "--backend", "XBoard",
                       "--email",     "a@b.c", "--password",  "x"}
        << false;
}

void TstCheckPanelTool::refusals() {
    QFETCH(QStringList, args);
    QFETCH(bool, signInTried);

    FakePanel panel({QStringLiteral("--flavour"), QStringLiteral("XBoard")});
    // Changes the list in place. Rows without the placeholder, such as the file address, stay as
    // written.
    args.replaceInStrings(QStringLiteral("{api}"), panel.baseUrl());
    // "<text" stands for standard input.
    QByteArray input;
    // Removing an entry moves the next one into its place, so i steps back to look at that index
    // again. With "<wrong-password" at index 8 of 9, i drops to 7, returns to 8 and the loop ends.
    // The index is signed, so a match at 0 would work too.
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i].startsWith(QLatin1Char('<')))
            input = args.takeAt(i--).mid(1).toUtf8() + "\n";
    }
    const Run run = runTool(args, input);
    QCOMPARE(run.exitCode, 2);
    if (signInTried) {
        QVERIFY2(!run.doc.is_discarded(), run.out.constData());
        QCOMPARE(run.doc["sign_in"]["ok"], false);
        // The panel's own words, as the sign-in screen shows them.
        QCOMPARE(run.doc["sign_in"]["message"], "邮箱或密码错误");
    } else {
        // With no sign-in tried, standard output stays empty and the usage goes to standard error,
        // so a caller that parses the output never meets help text there.
        QCOMPARE(run.out, QByteArray());
        QVERIFY(run.err.contains("usage: ovelin-tool check-panel"));
    }
}

void TstCheckPanelTool::giftCardMessage_data() {
    QTest::addColumn<QString>("backend");
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("message");

    // The value is in fen when the type is 1: 1050 becomes ¥10.50.
    QTest::newRow("XiaoV2Board balance")
        << "XiaoV2Board" << QStringList{} << QByteArray(R"({"data":{"type":1,"value":1050}})")
        << "Redeemed: ¥10.50 added to your balance";
    // Here data is only true, and the reward stands beside it at the top level. For type 3 the
    // value counts gigabytes, so 10 gives 10.00 GB.
    QTest::newRow("XiaoV2Board reward beside the data")
        << "XiaoV2Board" << QStringList{} << QByteArray(R"({"data":true,"type":3,"value":10})")
        << "Redeemed: 10.00 GB of traffic added";
    // The balance arrives as text and must still read as 500 fen, or ¥5. Traffic is in bytes in
    // this form: 10737418240 divided by 1073741824 is 10.
    QTest::newRow("XBoard rewards as text")
        << "XBoard" << QStringList{}
        << QByteArray(R"({"status":"success","data":{"rewards":{"balance":"500",
                          "transfer_enable":10737418240}}})")
        << "Redeemed: ¥5 balance, 10.00 GB of traffic";
    // The answer also holds two messages of its own, but the rewards decide the text.
    QTest::newRow("XBoard rewards")
        << "XBoard" << QStringList{} << QByteArray(R"({"status":"success","message":"操作成功",
                          "data":{"message":"ok","rewards":{"balance":1000}},"error":null})")
        << "Redeemed: ¥10 balance";
    // The panel's sentence is recognised and replaced by the program's own wording, hence "This"
    // where the panel wrote "The".
    QTest::newRow("refusal in the panel's English")
        << "XBoard" << QStringList{"--status", "400"}
        << QByteArray(R"({"status":"fail","message":"The gift card has expired","data":null})")
        << "This gift card has expired";
    // The page text must not reach the user; an unreadable body gives the general failure message.
    QTest::newRow("an answer that is no JSON")
        << "V2Board" << QStringList{"--status", "502"} << QByteArray("<html>Bad gateway</html>")
        << "Redemption failed, please try again later";
}

void TstCheckPanelTool::giftCardMessage() {
    QFETCH(QString, backend);
    QFETCH(QStringList, extra);
    QFETCH(QByteArray, body);
    QFETCH(QString, message);

    // No panel is started: the answer goes in on standard input, which the final "-" asks for, and
    // the extra arguments supply the HTTP status where a row needs one.
    const Run run = runTool(QStringList{QStringLiteral("read-panel"), QStringLiteral("giftcard"),
                                        QStringLiteral("--backend"), backend,
                                        QStringLiteral("--locale"), QStringLiteral("en")} +
                                extra + QStringList{QStringLiteral("-")},
                            body);
    // The exit code is 0 for the refusals too, because the command succeeds when it can say what
    // the user would be shown.
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(!run.doc.is_discarded(), run.out.constData());
    QCOMPARE(QString::fromStdString(run.doc["message"].get<std::string>()), message);
}

// No display is needed, but the application object is, since qWaitFor in wrongTypes() runs its
// event loop.
QTEST_GUILESS_MAIN(TstCheckPanelTool)
#include "tst_check_panel_tool.moc"
