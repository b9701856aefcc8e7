// The client exactly as main() runs it, with the panel and the public hosts pointed at the
// test's own loopback server (OVELIN_TEST_PANEL_URL), so that desktop tests drive the real
// window against the fake panel on a port they picked.
#include "app/client_main.h"
#include "shell/app_config.h"
#include "shell/endpoints.h"

#include <QUrl>

#include <cstdio>

int main(int argc, char** argv) {
    const QUrl panel(qEnvironmentVariable("OVELIN_TEST_PANEL_URL"));
    if (!panel.isValid() || panel.host() != QStringLiteral("127.0.0.1")) {
        std::fputs("OVELIN_TEST_PANEL_URL must name a server on 127.0.0.1\n", stderr);
        return 2;
    }
    const QString base = panel.toString(QUrl::StripTrailingSlash);
    ovelin::config::overrideForTest(QStringLiteral("fallback_api"), base);
    ovelin::config::overrideForTest(QStringLiteral("dns_api_list"), QString());
    ovelin::config::overrideForTest(QStringLiteral("oss_api_list"), QString());
    ovelin::config::overrideForTest(QStringLiteral("update_url"), QString());
    for (const char* key : {"ip_location_primary", "ip_location_fallback", "tile_server",
                            "chat_host", "rule_set_geoip_cn", "rule_set_geosite_cn"})
        ovelin::endpoints::setForTest(QString::fromLatin1(key), base);
    ovelin::endpoints::setListForTest(QStringLiteral("doh_resolvers"), {});
    return ovelin::runClient(argc, argv);
}
