// Test-only routes: switches at run time, the e-mail codes the panel "sent", and the
// requests it received.
#include "panel_server.h"
#include "routes.h"

namespace fakepanel {

using Json = nlohmann::ordered_json;

namespace {

Reply json(Json body, int status = 200) {
    Reply r;
    r.status = status;
    r.json = std::move(body);
    r.gateway = false;
    return r;
}

bool flag(const Json& patch, const char* key) {
    const auto it = patch.find(key);
    return it != patch.end() && it->is_boolean() && it->get<bool>();
}

Reply control(PanelState& state, const Call& call) {
    if (call.method == "POST") {
        const Json patch =
            Json::parse(call.rawBody.constData(), call.rawBody.constData() + call.rawBody.size(),
                        nullptr, false);
        if (!patch.is_object())
            return json({{"message", "a JSON object of switches is expected"}}, 400);
        Json actions = patch;
        if (flag(actions, "reset"))
            state.reset();
        if (flag(actions, "expire_sessions"))
            state.expireSessions();
        if (flag(actions, "clear_requests"))
            state.clearRequests();
        for (const char* action : {"reset", "expire_sessions", "clear_requests"})
            actions.erase(action);
        const QStringList unknown = state.switches.apply(actions);
        if (!unknown.isEmpty())
            return json({{"message", ("unknown switches: " + unknown.join(", ")).toStdString()}},
                        400);
    }
    return json(state.switches.toJson());
}

} // namespace

void registerControlRoutes(PanelServer& server) {
    PanelState& state = server.state();
    server.plain("GET", QStringLiteral("/__control"),
                 [&state](const Call& c) { return control(state, c); });
    server.plain("POST", QStringLiteral("/__control"),
                 [&state](const Call& c) { return control(state, c); });
    server.plain("GET", QStringLiteral("/__test/email-code"), [&state](const Call& c) {
        const QString email = c.param("email");
        const auto code = state.emailCode(email);
        if (!code)
            return json({{"message", "no code was sent to this address"}}, 404);
        return json({{"email", email.toStdString()}, {"code", code->toStdString()}});
    });
    server.plain("GET", QStringLiteral("/__test/requests"),
                 [&state](const Call&) { return json(state.recentRequests()); });
}

} // namespace fakepanel
