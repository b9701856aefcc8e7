// A stand-in for the chat service's embed page at "/chat/embed/". It defines the page's
// chat object `$crisp` at once, after a delay, or never (switch POST /__test/chat), and
// reports to the server what the client does with it: every look at `window.$crisp` and
// every command pushed. GET /__test/chat reads the record back.
#include "panel_server.h"
#include "routes.h"

#include <QMutex>
#include <QMutexLocker>

namespace fakepanel {

using Json = nlohmann::ordered_json;

namespace {

// The page settings and what the client did with the page, kept together so that one assignment
// replaces both.
struct ChatRecord {
    QString crisp = QStringLiteral("now"); // "now", "late" or "never"
    int delayMs = 1000;
    Json loads = Json::array();
    Json pushes = Json::array();
    int checks = 0;
};

// Guards the single record. Each handler below takes this lock before it calls `record()` and
// holds it until its reply is built.
QMutex& chatMutex() {
    static QMutex m;
    return m;
}

// Lives as long as the process and outside `PanelState`, so `PanelState::reset` does not touch it;
// only POST /__test/chat starts it afresh. Callers must hold `chatMutex()` for as long as they use
// the reference.
ChatRecord& record() {
    static ChatRecord r;
    return r;
}

// Fills the two placeholders of the page's script. `$crisp` is a getter there, so each read is
// reported before the mode decides the result. With "late" and a delay of 1000, a read after 400
// ms gets undefined and one after 1000 ms gets the object; the time counts from the moment the
// script runs. The mode goes into a JavaScript string unescaped, which relies on the three fixed
// words that POST /__test/chat admits.
QByteArray page(const ChatRecord& r) {
    QByteArray html = R"(<!doctype html>
<html><head><meta charset="utf-8"><title>Support</title>
<style>
body { margin: 0; font: 14px sans-serif; background: #f4f2fb; color: #222; }
header { background: #7154fe; color: #fff; padding: 14px 16px; font-weight: 600; }
.msg { margin: 16px; padding: 10px 14px; background: #fff; border-radius: 12px; max-width: 70%; }
</style></head>
<body><header>Support (demo chat)</header>
<div class="msg">Hello! This is the fake panel's chat page. Messages go nowhere.</div>
<script>
(function () {
  var mode = "@MODE@", delay = @DELAY@, since = Date.now();
  function report(path, body) {
    var x = new XMLHttpRequest();
    x.open("POST", path, true);
    x.setRequestHeader("Content-Type", "application/json");
    x.send(JSON.stringify(body));
  }
  var crisp = { push: function (command) { report("/__test/chat/push", { command: command }); } };
  Object.defineProperty(window, "$crisp", {
    configurable: true,
    get: function () {
      report("/__test/chat/check", {});
      if (mode === "now" || (mode === "late" && Date.now() - since >= delay))
        return crisp;
      return undefined;
    }
  });
})();
</script></body></html>
)";
    html.replace("@MODE@", r.crisp.toUtf8());
    html.replace("@DELAY@", QByteArray::number(r.delayMs));
    return html;
}

} // namespace

void registerChatRoutes(PanelServer& server) {
    server.plain("GET", QStringLiteral("/chat/embed/"), [](const Call& c) {
        QMutexLocker lock(&chatMutex());
        ChatRecord& r = record();
        Json load = {{"query", c.query.toString(QUrl::FullyEncoded).toStdString()}};
        // A key is recorded only when the client sent it, so a test can tell a missing parameter
        // from an empty one. These values are decoded, while "query" keeps the encoded form.
        for (const char* key : {"website_id", "locale", "user_email"}) {
            const QString name = QString::fromLatin1(key);
            if (c.query.hasQueryItem(name))
                load[key] = c.query.queryItemValue(name, QUrl::FullyDecoded).toStdString();
        }
        r.loads.push_back(std::move(load));
        return Reply::text(page(r), "text/html; charset=utf-8");
    });
    server.plain("POST", QStringLiteral("/__test/chat/check"), [](const Call&) {
        QMutexLocker lock(&chatMutex());
        ++record().checks;
        return Reply::plainJson(Json::object());
    });
    server.plain("POST", QStringLiteral("/__test/chat/push"), [](const Call& c) {
        QMutexLocker lock(&chatMutex());
        // A push without a "command" is recorded as null, so it still counts as an entry.
        record().pushes.push_back(c.body.value("command", Json()));
        return Reply::plainJson(Json::object());
    });
    // {"crisp": "now" | "late" | "never", "delay_ms": n}: sets the page's behaviour and
    // forgets what was recorded.
    server.plain("POST", QStringLiteral("/__test/chat"), [](const Call& c) {
        QMutexLocker lock(&chatMutex());
        // Starts from the defaults, not from the current record: {"crisp": "late"} alone sets the
        // delay back to 1000 and empties the lists and the counter.
        ChatRecord fresh;
        const Json& body = c.body;
        if (body.contains("crisp") && body["crisp"].is_string())
            fresh.crisp = QString::fromStdString(body["crisp"].get<std::string>());
        if (body.contains("delay_ms") && body["delay_ms"].is_number_integer())
            fresh.delayMs = body["delay_ms"].get<int>();
        // Checked before the assignment below, so a refused request leaves the settings and the
        // record as they were.
        if (fresh.crisp != QLatin1String("now") && fresh.crisp != QLatin1String("late") &&
            fresh.crisp != QLatin1String("never"))
            return Reply::plainJson({{"message", "crisp is now, late or never"}}, 400);
        record() = fresh;
        return Reply::plainJson(
            {{"crisp", fresh.crisp.toStdString()}, {"delay_ms", fresh.delayMs}});
    });
    server.plain("GET", QStringLiteral("/__test/chat"), [](const Call&) {
        QMutexLocker lock(&chatMutex());
        const ChatRecord& r = record();
        return Reply::plainJson({{"crisp", r.crisp.toStdString()},
                                 {"loads", r.loads},
                                 {"checks", r.checks},
                                 {"pushes", r.pushes}});
    });
}

} // namespace fakepanel
