// The home controller's public location: which way the lookup goes, and which answer is
// shown when lookups overlap.
#include "home/home_page_state.h"

#include "proxy/singbox_service.h"

namespace ovelin {

QCoro::Task<> HomePageState::_fetchIpLocation() {
    QPointer self(this);
    const quint64 lookup = ++m_ipLookupsStarted;
    // While traffic goes through the core, so does the lookup: the answer is then the
    // location of the exit node, not the user's own.
    std::optional<QString> proxyHost;
    std::optional<int> proxyPort;
    const std::optional<int> mixedPort = SingboxService::mixedPort();
    if (_coreRunning && (_systemProxy || SingboxService::tunEnabled()) && mixedPort) {
        proxyHost = QStringLiteral("127.0.0.1");
        proxyPort = *mixedPort;
    }
    const std::optional<IpLocation> found = co_await IpLocationService::fetch(proxyHost, proxyPort);
    if (!self || !found || lookup <= m_ipLookupShown)
        co_return;
    m_ipLookupShown = lookup;
    setIpLocation(*found);
}

QVariantMap HomePageState::ipLocation() const {
    return _ipLocation ? _ipLocation->toVariant() : QVariantMap();
}

void HomePageState::setIpLocation(IpLocation value) {
    if (_ipLocation == value)
        return;
    _ipLocation = std::move(value);
    emit ipLocationChanged();
}

} // namespace ovelin
