/*
 * Gathers the route functions of all areas into one call; they share nothing here but the server
 * on which they register their handlers.
 */
#include "routes.h"

namespace fakepanel {

void registerAllRoutes(PanelServer& server) {
    registerGuestRoutes(server);
    registerPassportRoutes(server);
    registerUserRoutes(server);
    registerSettingsRoutes(server);
    registerDiscoveryRoutes(server);
    registerControlRoutes(server);
    registerGeoRoutes(server);
    registerUpdateRoutes(server);
    registerCommerceRoutes(server);
    registerChatRoutes(server);
    registerTicketRoutes(server);
    registerWalletRoutes(server);
}

} // namespace fakepanel
