// user/*: calls that need a sign-in, and the subscription link they point at.
#include "demo_nodes.h"
#include "envelopes.h"
#include "panel_server.h"
#include "routes.h"
#include "signed_in.h"

namespace fakepanel {

using Json = nlohmann::ordered_json;

namespace {

// Builds the answers about an account, its subscription, notices and nodes afresh on each call
// from the account and the panel switches, so a changed switch shows in the next answer. The
// subscription download takes the account from its token, while the other routes go through the
// sign-in wrapper. One plan check governs both the node list and the download: without a valid
// plan they come back empty, not as an error.
NodeShape nodeShape(const PanelSwitches& s) {
    switch (s.flavour) {
    case Flavour::V2Board:
        return NodeShape::V2Board17;
    case Flavour::XiaoV2Board:
        return NodeShape::V2BoardFork;
    case Flavour::XBoard:
        break;
    }
    return s.xboardNodeShape == QLatin1String("summary") ? NodeShape::XBoardSummary
                                                         : NodeShape::XBoardFull;
}

// An account without an expiry time never runs out; one whose expiry equals the current second
// already has.
bool hasValidPlan(const Account& a) {
    return a.planId && (!a.expiredAt || *a.expiredAt > nowSeconds());
}

Json serverList(const PanelState& state, const Account& account) {
    // Returned before the wrong-type switch is considered, so an account without a plan gets an
    // empty array in either mode.
    if (!hasValidPlan(account))
        return Json::array();
    Json nodes = demoNodes(nodeShape(state.switches), state.switches.nodeVariant);
    if (!state.switches.wrongTypes || !nodes.is_array())
        return nodes;
    // A list keyed by id instead of an array, the way some forks serialise collections.
    Json keyed = Json::object();
    // The keys are positions counted from 0, not the nodes' own ids: three nodes become "0", "1"
    // and "2".
    int index = 0;
    for (auto& node : nodes)
        keyed[std::to_string(index++)] = std::move(node);
    return keyed;
}

Reply subscription(PanelState& state, const Call& call) {
    if (state.switches.failNodes) {
        Reply r = failure(state.switches.flavour, 500, "订阅暂不可用");
        r.gateway = false;
        return r;
    }
    const QString token = call.param("token");
    for (const auto& account : state.accounts) {
        // The empty test keeps a call without a token from matching an account whose token is
        // empty.
        if (account.token != token || token.isEmpty())
            continue;
        // An account without a valid plan still gets the two headers below, only with an empty
        // body.
        const QByteArray body =
            hasValidPlan(account)
                ? demoSubscriptionBody(account.uuid.toUtf8(), state.switches.nodeVariant)
                : QByteArray();
        Reply r = Reply::text(body);
        r.headers.append({QByteArray("subscription-userinfo"), subscriptionUserInfo(account)});
        r.headers.append({QByteArray("profile-update-interval"), QByteArray("24")});
        return r;
    }
    Reply r = failure(state.switches.flavour, 403, "token is error");
    r.gateway = false;
    return r;
}

} // namespace

void registerUserRoutes(PanelServer& server) {
    PanelState& state = server.state();
    server.api("GET", QStringLiteral("user/info"),
               signedIn(state, [&state](const Account& a, const Call&) {
                   return success(
                       state.switches.flavour,
                       userInfoRecord(a, state.switches.flavour, state.switches.wrongTypes));
               }));
    server.api("GET", QStringLiteral("user/getSubscribe"),
               signedIn(state, [&state](const Account& a, const Call&) {
                   return success(
                       state.switches.flavour,
                       subscribeRecord(a, state.switches.flavour, state.switches.wrongTypes,
                                       state.switches.subscribeUrl.value_or(state.subscribeUrl(a)),
                                       nowSeconds()));
               }));
    server.api("GET", QStringLiteral("user/notice/fetch"),
               signedIn(state, [&state](const Account&, const Call&) {
                   // Only null selects the demo notices; an empty array is served as it is, which
                   // lets a test show a user without notices.
                   const auto& set = state.switches.notices;
                   return success(state.switches.flavour,
                                  set.is_null() ? demoNotices(nowSeconds()) : set);
               }));
    server.api("GET", QStringLiteral("user/server/fetch"),
               signedIn(state, [&state](const Account& a, const Call&) {
                   // The same switch also makes the subscription download fail, so both sources of
                   // nodes go down together.
                   if (state.switches.failNodes)
                       return failure(state.switches.flavour, 500, "节点列表暂不可用");
                   return success(state.switches.flavour, serverList(state, a));
               }));
    server.api("GET", QStringLiteral("client/subscribe"),
               [&state](const Call& c) { return subscription(state, c); });
}

} // namespace fakepanel
