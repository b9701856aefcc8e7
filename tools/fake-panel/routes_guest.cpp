// guest/comm/config: the registration rules the panel announces (also discovery's probe).
#include "envelopes.h"
#include "panel_server.h"
#include "routes.h"

namespace fakepanel {

void registerGuestRoutes(PanelServer& server) {
    PanelState& state = server.state();
    server.api("GET", QStringLiteral("guest/comm/config"), [&state](const Call&) {
        const auto& s = state.switches;
        if (!s.wrongTypes)
            return success(s.flavour, commConfigRecord(s, false));
        // Some gateways hand the object on as JSON text: `data` is then a string.
        return success(s.flavour, commConfigRecord(s, true).dump());
    });
}

} // namespace fakepanel
