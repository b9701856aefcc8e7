#include "support/test_support.h"

#include "platform/login_items.h"
#include "shell/app_logger.h"
#include "shell/endpoints.h"
#include "shell/preferences.h"
#include "shell/timings.h"

#include <QTcpServer>

namespace ovelin::test {

TestEnvironment::TestEnvironment(double timingFactor) {
    scaleTimings(timingFactor);
    // A home page that gets a subscription looks up its public location by itself, its map
    // asks for tiles, and a chat page loads the chat service; in tests they ask nobody unless
    // a test points these at its own loopback servers.
    for (const char* key :
         {"ip_location_primary", "ip_location_fallback", "tile_server", "chat_host"})
        endpoints::setForTest(QString::fromLatin1(key), QString());
    Preferences::useFile(m_dir.filePath(QStringLiteral("preferences.ini")));
    // The developer's own login items are never touched.
    LoginItems::setAutostartDirectoryForTest(autostartDir());
    appLogger.setConsoleEnabled(qEnvironmentVariableIsSet("OVELIN_TEST_LOG"));
}

TestEnvironment::~TestEnvironment() {
    scaleTimings(1.0);
}

QString TestEnvironment::autostartDir() const {
    return m_dir.filePath(QStringLiteral("autostart"));
}

QString binDir() {
    return qEnvironmentVariable("OVELIN_BIN_DIR");
}

QString sourceDir() {
    return qEnvironmentVariable("OVELIN_SOURCE_DIR");
}

quint16 freeLoopbackPort() {
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

} // namespace ovelin::test
