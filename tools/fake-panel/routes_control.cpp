// Test-only routes: switches at run time, the e-mail codes the panel "sent", and the
// requests it received.
#include "panel_server.h"
#include "routes.h"

namespace fakepanel {

using Json = nlohmann::ordered_json;

namespace {

// Lets a test steer the fake panel and read back what it holds. A POST to the control route runs
// one-off actions and then applies the remaining keys as switches; a GET skips both steps, and
// either way a successful call answers with the current switches. The handlers share the server's
// one PanelState by reference, so it has to outlive them.
bool flag(const Json& patch, const char* key) {
    const auto it = patch.find(key);
    return it != patch.end() && it->is_boolean() && it->get<bool>();
}

Reply control(PanelState& state, const Call& call) {
    if (call.method == "POST") {
        const Json patch = call.rawJson();
        if (!patch.is_object())
            return Reply::plainJson({{"message", "a JSON object of switches is expected"}}, 400);
        Json actions = patch;
        // Actions run before the switches are applied, so switches sent along with "reset" are set
        // on the state that the reset leaves behind.
        if (flag(actions, "reset"))
            state.reset();
        if (flag(actions, "expire_sessions"))
            state.expireSessions();
        if (flag(actions, "clear_requests"))
            state.clearRequests();
        // The action names are removed whatever their value, so a false or a 1, which flag() takes
        // as "not set", is not passed to apply() as a switch either.
        for (const char* action : {"reset", "expire_sessions", "clear_requests"})
            actions.erase(action);
        const QStringList unknown = state.switches.apply(actions);
        // The actions have already run when this refusal is sent.
        if (!unknown.isEmpty())
            return Reply::plainJson(
                {{"message", ("unknown switches: " + unknown.join(", ")).toStdString()}}, 400);
    }
    return Reply::plainJson(state.switches.toJson());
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
            return Reply::plainJson({{"message", "no code was sent to this address"}}, 404);
        return Reply::plainJson({{"email", email.toStdString()}, {"code", code->toStdString()}});
    });
    server.plain("GET", QStringLiteral("/__test/requests"),
                 [&state](const Call&) { return Reply::plainJson(state.recentRequests()); });
}

} // namespace fakepanel
