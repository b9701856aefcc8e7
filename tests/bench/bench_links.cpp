// Subscription parsing and panel node conversion on large node lists.
//
//   bench_links --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include "links/singbox_subscription.h"
#include "shell/app_logger.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <malloc.h>
#include <map>
#include <vector>

#include <string>

using namespace ovelin;
using Json = nlohmann::ordered_json;

namespace {

constexpr char kUuid[] = "b831381d-6324-4d53-ad4f-8cda48b30811";

// Encodes the UTF-8 bytes, so that a name can stand after the '#' of a link: "香港 1" becomes
// %E9%A6%99%E6%B8%AF%201.
std::string pct(const std::string& s) {
    return QUrl::toPercentEncoding(QString::fromStdString(s)).toStdString();
}

// One link of each protocol in turn, with the shapes subscriptions really carry.
std::string linkNumber(int i) {
    const std::string n = std::to_string(i);
    const std::string name = pct("香港 " + n + " | 高速 IPLC");
    const std::string host = "node" + n + ".example.test";
    // The remainder picks the protocol, so the mix stays even at any size: link 10 gives 4, a
    // hysteria2 link. With 1000 links (6 × 166 + 4) the first four kinds get one more than the
    // others.
    switch (i % 6) {
    case 0: {
        // This form carries its name inside the JSON, in "ps", so it is written unencoded and the
        // percent-encoded name above goes unused; base64 then covers the whole object.
        const std::string json = R"({"v":"2","ps":"日本 )" + n + R"( VMess","add":")" + host +
                                 R"(","port":"443","id":")" + kUuid +
                                 R"(","aid":"0","scy":"auto","net":"ws","type":"none","host":")" +
                                 host + R"(","path":"/vmws?ed=2048","tls":"tls","sni":")" + host +
                                 R"(","alpn":"","fp":"chrome"})";
        return "vmess://" + QByteArray::fromStdString(json).toBase64().toStdString();
    }
    case 1:
        // The std::string around kUuid is needed: two plain character arrays cannot be joined with
        // +.
        return "vless://" + std::string(kUuid) + "@" + host +
               ":443?type=tcp&encryption=none&security=reality&sni=www.example.com&fp=chrome"
               "&pbk=q1VhS7zXyKpGLd2eR9mWc4TnB0uJf6oAiE3xYsZtHvM&sid=6ba85179e30d4fc2"
               "&flow=xtls-rprx-vision#" +
               name;
    case 2:
        return "trojan://" + std::string(kUuid) + "@" + host + ":443?allowInsecure=0&peer=" + host +
               "&sni=" + host + "&type=ws&path=%2Ftrws&host=" + host + "#" + name;
    case 3:
        return "ss://YWVzLTI1Ni1nY206YjgzMTM4MWQtNjMyNC00ZDUzLWFkNGYtOGNkYTQ4YjMwODEx@203.0.113." +
               std::to_string(i % 250) + ":8388/?plugin=obfs-local%3Bobfs%3Dhttp%3Bobfs-host%3D" +
               "www.example.com#" + name;
    case 4:
        return "hysteria2://" + std::string(kUuid) + "@" + host + ":443/?insecure=0&sni=" + host +
               "&obfs=salamander&obfs-password=obfs-secret" + "&mport=20000-30000#" + name;
    // Reached only for remainder 5, as i is never negative here; being the default, it also gives
    // every path a return value.
    default:
        return "anytls://" + std::string(kUuid) + "@" + host + ":8443/?insecure=0&sni=" + host +
               "&fp=chrome#" + name;
    }
}

// Every link, the last included, ends in CRLF, and the joined text is base64-encoded as a whole,
// which makes it about a third longer. The byte rates reported below count this encoded size.
std::string subscriptionBody(int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += linkNumber(i) + "\r\n";
    return QByteArray::fromStdString(text).toBase64().toStdString();
}

// Builds each size once and keeps it, since the library may call a benchmark function several
// times while it settles on an iteration count. References into a std::map stay valid when other
// sizes are added later.
const std::string& bodyOf(int count) {
    static std::map<int, std::string> bodies;
    auto it = bodies.find(count);
    if (it == bodies.end())
        it = bodies.emplace(count, subscriptionBody(count)).first;
    return it->second;
}

// Fills the fields common to all kinds first, then those of the kind chosen by i % 6, in the same
// order of protocols as linkNumber.
Json panelNodeNumber(int i) {
    const std::string n = std::to_string(i);
    Json node = {{"id", i},
                 {"name", "香港 " + n + " | 高速 IPLC"},
                 {"host", "node" + n + ".example.test"},
                 {"port", 443},
                 {"rate", "1.00"},
                 {"tags", Json::array({"香港"})},
                 {"created_at", 1700000000 + i}};
    switch (i % 6) {
    case 0:
        node["type"] = "vmess";
        node["tls"] = 1;
        node["network"] = "ws";
        // The settings keys are in camel case here but in snake case for the vless and trojan
        // nodes, so the conversion meets both spellings.
        node["networkSettings"] = {{"path", "/vmws"}, {"headers", {{"Host", "cdn.example.test"}}}};
        node["tlsSettings"] = {{"serverName", "cdn.example.test"}, {"allowInsecure", false}};
        break;
    case 1:
        node["type"] = "vless";
        node["tls"] = 2;
        node["flow"] = "xtls-rprx-vision";
        node["network"] = "tcp";
        node["tls_settings"] = {{"server_name", "www.example.com"},
                                {"public_key", "q1VhS7zXyKpGLd2eR9mWc4TnB0uJf6oAiE3xYsZtHvM"},
                                {"short_id", "6ba85179e30d4fc2"},
                                {"allow_insecure", 0}};
        break;
    case 2:
        node["type"] = "trojan";
        node["server_name"] = "cdn.example.test";
        node["allow_insecure"] = 0;
        node["network"] = "grpc";
        node["network_settings"] = {{"serviceName", "trgrpc"}};
        break;
    case 3:
        node["type"] = "shadowsocks";
        node["cipher"] = "2022-blake3-aes-128-gcm";
        break;
    case 4:
        node["type"] = "hysteria";
        // Replaces the number 443 set above with a string holding a range, so "port" is not of one
        // type across the list.
        node["port"] = "20000-30000";
        node["mport"] = "20000-30000";
        node["obfs"] = "salamander";
        node["obfs_password"] = "obfs-secret";
        node["tls_settings"] = {{"server_name", "hy.example.test"}, {"allow_insecure", 0}};
        break;
    default:
        node["type"] = "anytls";
        node["server_name"] = "at.example.test";
        node["insecure"] = 0;
        break;
    }
    return node;
}

// Cached per size like bodyOf, so that building the JSON never falls inside a timed loop; the list
// is moved into the map to spare a copy of up to 100,000 nodes.
const Json& panelNodes(int count) {
    static std::map<int, Json> lists;
    auto it = lists.find(count);
    if (it == lists.end()) {
        Json list = Json::array();
        for (int i = 0; i < count; ++i)
            list.push_back(panelNodeNumber(i));
        it = lists.emplace(count, std::move(list)).first;
    }
    return it->second;
}

// The list dies at the end of each round with the clock running, so the time covers the parse and
// the freeing of its records.
void BM_ParseSubscription(benchmark::State& state) {
    appLogger.setConsoleEnabled(false);
    const std::string& body = bodyOf(static_cast<int>(state.range(0)));
    std::size_t records = 0;
    for (auto _ : state) {
        NodeList list = SingboxSubscription::parseNodesFromSubscriptionText(body);
        records = list.size();
        benchmark::DoNotOptimize(list.data());
    }
    // Guards the figure: a parse that dropped links would look faster than it is. For an argument
    // of 1000 exactly 1000 records must come back.
    if (records != static_cast<std::size_t>(state.range(0)))
        state.SkipWithError("not every link became a record");
    // Totals over all rounds, from which the library works out rates: 5 rounds of 10,000 links
    // count as 50,000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(body.size()));
}

// The same, with the records of each round freed outside the clock (and the allocator's
// deferred clean-up of them done there too): the parse alone, as the client meets it.
void BM_ParseSubscriptionOnly(benchmark::State& state) {
    appLogger.setConsoleEnabled(false);
    const std::string& body = bodyOf(static_cast<int>(state.range(0)));
    std::size_t records = 0;
    for (auto _ : state) {
        NodeList list = SingboxSubscription::parseNodesFromSubscriptionText(body);
        state.PauseTiming();
        // The size has to be read before the next line empties the list.
        records = list.size();
        list = NodeList();
        // Hands freed memory back to the system while the clock stands still, so that this work
        // does not land in the next round's parse.
        malloc_trim(0);
        state.ResumeTiming();
    }
    if (records != static_cast<std::size_t>(state.range(0)))
        state.SkipWithError("not every link became a record");
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(body.size()));
}

void BM_ConvertPanelNodes(benchmark::State& state) {
    appLogger.setConsoleEnabled(false);
    const Json& nodes = panelNodes(static_cast<int>(state.range(0)));
    // The second argument selects the panel form: 0, as registered below, means V2Board, and any
    // other value XBoard.
    const auto form = state.range(1) ? PanelForm::XBoard : PanelForm::V2Board;
    std::size_t records = 0;
    for (auto _ : state) {
        // The nodes hold no user id of their own, so the same kUuid is passed in for all of them.
        NodeList list = SingboxSubscription::convertPanelNodes(nodes, kUuid, form);
        records = list.size();
        benchmark::DoNotOptimize(list.data());
    }
    if (records != static_cast<std::size_t>(state.range(0)))
        state.SkipWithError("not every node became a record");
    // No byte rate here, since the input is a JSON tree already in memory and not text.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The same with each round's records freed outside the clock, as for the parse.
void BM_ConvertPanelNodesOnly(benchmark::State& state) {
    appLogger.setConsoleEnabled(false);
    const Json& nodes = panelNodes(static_cast<int>(state.range(0)));
    std::size_t records = 0;
    for (auto _ : state) {
        NodeList list = SingboxSubscription::convertPanelNodes(nodes, kUuid, PanelForm::V2Board);
        state.PauseTiming();
        records = list.size();
        list = NodeList();
        malloc_trim(0);
        state.ResumeTiming();
    }
    if (records != static_cast<std::size_t>(state.range(0)))
        state.SkipWithError("not every node became a record");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_ParseSubscription)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseSubscriptionOnly)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
// Both arguments are required, because the function reads range(1); the variant on the next line
// fixes the form itself and takes only the count.
BENCHMARK(BM_ConvertPanelNodes)->Args({10000, 0})->Args({100000, 0})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertPanelNodesOnly)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
