#include "routes.h"

namespace fakepanel {

void registerAllRoutes(PanelServer& server) {
    registerGuestRoutes(server);
    registerPassportRoutes(server);
    registerUserRoutes(server);
    registerDiscoveryRoutes(server);
    registerControlRoutes(server);
    registerCommerceRoutes(server);
}

} // namespace fakepanel
