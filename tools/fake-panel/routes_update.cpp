// The client's update sources: the panel's version call (authorised by the subscription
// token) and a brand's own update manifest, in clear or encrypted as a whole.
#include "envelopes.h"
#include "panel/crypto_helper.h"
#include "panel_server.h"
#include "routes.h"

namespace fakepanel {

using Json = nlohmann::ordered_json;

namespace {

// The version information in force, "{self}" replaced in its texts.
Json versionData(const PanelState& state) {
    Json data = state.switches.appVersion;
    if (data.is_null())
        data = {{"windows_version", "0.0.1"},
                {"windows_download_url", "{self}/download/Ovelin-Setup.exe"},
                {"macos_version", "0.0.1"},
                {"macos_download_url", "{self}/download/Ovelin.dmg"}};
    for (auto& [key, value] : data.items())
        if (value.is_string())
            value = QString::fromStdString(value.get<std::string>())
                        .replace(QStringLiteral("{self}"), state.baseUrl)
                        .toStdString();
    return data;
}

Reply plain(QByteArray body, QByteArray type = "text/plain; charset=utf-8") {
    Reply r = Reply::text(std::move(body), std::move(type));
    r.gateway = false;
    return r;
}

} // namespace

void registerUpdateRoutes(PanelServer& server) {
    PanelState& state = server.state();
    server.api("GET", QStringLiteral("client/app/getVersion"), [&state](const Call& call) {
        const QString token = call.param("token");
        for (const auto& account : state.accounts)
            if (!token.isEmpty() && account.token == token)
                return success(state.switches.flavour, versionData(state));
        return failure(state.switches.flavour, 403, "token is error");
    });
    server.plain("GET", QStringLiteral("/update/manifest.json"), [&state](const Call&) {
        const QString text = QString::fromStdString(versionData(state).dump());
        if (state.switches.updateEncrypt)
            return plain(ovelin::CryptoHelper::encrypt(text, state.switches.secret).toUtf8());
        return plain(text.toUtf8(), "application/json");
    });
    // Where "update now" leads in the demo.
    server.plain("GET", QStringLiteral("/download/"), [](const Call& call) {
        return plain("<html><body><p>The installer " +
                         call.path.section('/', -1).toHtmlEscaped().toUtf8() +
                         " would download here.</p></body></html>",
                     "text/html; charset=utf-8");
    });
}

} // namespace fakepanel
