// The discovery sources a client build may name: a DNS-over-HTTPS resolver answering TXT
// queries in JSON (on the paths public resolvers use) and candidate list files.
#include "panel/crypto_helper.h"
#include "panel_server.h"
#include "routes.h"

namespace fakepanel {

using Json = nlohmann::ordered_json;

namespace {

// Answers discovery lookups from the configured records and files, falling back to a few seeded
// ones. DNS queries pass through dohAnswer, which normalises the name, fetches the records with
// txtData and wraps them as resolver JSON; list requests go through listBody. Both replace
// "{self}" with the panel's own address only when answering, so configured and seeded texts can
// point back at this server without knowing where it runs.
constexpr int kTxtType = 16;

QString withSelf(const PanelState& state, QString text) {
    return text.replace(QStringLiteral("{self}"), state.baseUrl);
}

// The records of `name`: the configured ones, else the seeded ones.
QStringList txtData(const PanelState& state, const QString& name) {
    const auto& s = state.switches;
    const auto it = s.txtRecords.find(name);
    // A configured entry wins even when its list is empty, which hides a seeded record of the same
    // name and leads to Status 3.
    if (it != s.txtRecords.end())
        return it->second;
    if (name == QLatin1String("panel.ovelin.test"))
        return {QStringLiteral("\"{self}\"")};
    // The address is encrypted directly, since a "{self}" inside the ciphertext could no longer be
    // found and replaced. Without a secret the name counts as unknown.
    if (name == QLatin1String("enc.panel.ovelin.test") && !s.secret.isEmpty())
        return {QLatin1Char('"') + ovelin::CryptoHelper::encrypt(state.baseUrl, s.secret) +
                QLatin1Char('"')};
    return {};
}

// An empty optional means there is no such file and becomes a 404; a configured file with an empty
// body is still served.
std::optional<QString> listBody(const PanelState& state, const QString& name) {
    const auto& s = state.switches;
    const auto it = s.listFiles.find(name);
    if (it != s.listFiles.end())
        return it->second;
    if (name == QLatin1String("plain.txt"))
        return QStringLiteral("{self}");
    if (name == QLatin1String("json.txt"))
        return QStringLiteral("[\"{self}\"]");
    if (name == QLatin1String("encrypted.txt") && !s.secret.isEmpty())
        return ovelin::CryptoHelper::encrypt(state.baseUrl, s.secret);
    return std::nullopt;
}

Reply dohAnswer(const PanelState& state, const Call& call) {
    const QString name = call.query.queryItemValue(QStringLiteral("name"), QUrl::FullyDecoded);
    const QString type = call.query.queryItemValue(QStringLiteral("type"));
    // Queries may come with or without the final dot. For "a.test" and "a.test." alike, the lookup
    // uses "a.test" and the answer shows "a.test.".
    const QString fqdn = name.endsWith(QLatin1Char('.')) ? name : name + QLatin1Char('.');
    const QString bare = name.endsWith(QLatin1Char('.')) ? name.chopped(1) : name;
    // The type may be given as the word in any case or as the number, so "txt" and "16" both
    // match. Other types get no records.
    const bool txt = type.compare(QLatin1String("TXT"), Qt::CaseInsensitive) == 0 ||
                     type == QString::number(kTxtType);
    const QStringList records = txt ? txtData(state, bare) : QStringList();

    Json answer = Json::array();
    for (const auto& data : records)
        answer.push_back({{"name", fqdn.toStdString()},
                          {"type", kTxtType},
                          {"TTL", 600},
                          {"data", withSelf(state, data).toStdString()}});
    Json body = {{"Status", records.isEmpty() ? 3 : 0}, // NXDOMAIN when nothing is known
                 {"TC", false},
                 {"RD", true},
                 {"RA", true},
                 {"AD", false},
                 {"CD", false},
                 {"Question", Json::array({{{"name", fqdn.toStdString()}, {"type", kTxtType}}})}};
    // The "Answer" key is left out, not sent as an empty array, when there are no records.
    if (!answer.empty())
        body["Answer"] = answer;
    Reply r;
    r.json = std::move(body);
    r.contentType = "application/dns-json";
    r.gateway = false;
    return r;
}

} // namespace

void registerDiscoveryRoutes(PanelServer& server) {
    PanelState& state = server.state();
    for (const char* path : {"/dns-query", "/resolve", "/dns-cn"})
        server.plain("GET", QString::fromLatin1(path),
                     [&state](const Call& c) { return dohAnswer(state, c); });
    server.plain("GET", QStringLiteral("/lists/"), [&state](const Call& c) {
        const auto body = listBody(state, c.route);
        if (!body) {
            Reply r = Reply::text("Not Found");
            r.status = 404;
            return r;
        }
        return Reply::text(withSelf(state, *body).toUtf8());
    });
}

} // namespace fakepanel
