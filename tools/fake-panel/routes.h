#pragma once

// The routes of the fake panel, one function per area. A feature that calls a new panel
// endpoint adds its routes in a routes_<area>.cpp and registers them in routes.cpp.
namespace fakepanel {

class PanelServer;

void registerGuestRoutes(PanelServer& server);    // guest/comm/config
void registerPassportRoutes(PanelServer& server); // passport/* sign-in and registration
void registerUserRoutes(PanelServer& server); // user/info, getSubscribe, server/fetch, subscription
void registerSettingsRoutes(PanelServer& server);  // account changes, quick login, traffic log
void registerDiscoveryRoutes(PanelServer& server); // DNS-over-HTTPS TXT answers, list files
void registerControlRoutes(PanelServer& server);   // /__control and /__test/*
void registerGeoRoutes(PanelServer& server);       // the geolocation services and the map tiles
void registerUpdateRoutes(PanelServer& server);    // client/app/getVersion, the update manifest
void registerCommerceRoutes(PanelServer& server);  // plans, coupons, orders, payment page
void registerChatRoutes(PanelServer& server);      // the chat service's embed page
void registerTicketRoutes(PanelServer& server);    // support tickets
void registerWalletRoutes(PanelServer& server);    // deposits, gift cards, invitations, commission

void registerAllRoutes(PanelServer& server);

} // namespace fakepanel
