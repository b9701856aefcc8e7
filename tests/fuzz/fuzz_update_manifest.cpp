// A custom update URL's manifest (clear, or sealed with the brand's secret) and the panel's version
// answer, as the update check reads them: the platform fields, the version comparison and the
// download link it would offer.
#include "account/update_checker.h"
#include "fuzz/fuzz_support.h"
#include "panel/crypto_helper.h"
#include "shell/openable_url.h"

#include <QUrl>

namespace {

using namespace ovelin;
using fuzz::require;

void platformOf(const fuzz::Json& info) {
    UpdateChecker::PlatformInfo platform;
    try {
        platform = UpdateChecker::_extractPlatformInfo(info);
    } catch (const std::runtime_error&) {
        return; // a field that is not text fails the check, as documented
    }
    fuzz::requireUtf8(platform.version + platform.downloadUrl);
    const QString current = QStringLiteral("1.2.3");
    const bool newer = UpdateChecker::needsUpdate(current, platform.version);
    require(!(newer && UpdateChecker::needsUpdate(platform.version, current)),
            "two versions are never each newer than the other");
    require(!UpdateChecker::needsUpdate(platform.version, platform.version),
            "a version is not newer than itself");
    const QUrl link(platform.downloadUrl);
    if (isOpenableUrl(link))
        require(
            (link.scheme() == QLatin1String("http") || link.scheme() == QLatin1String("https")) &&
                !link.host().isEmpty(),
            "only web links with a host are offered");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietLogs();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    // The brand's secret is set, as it is in most builds: a clear manifest must still be
    // read. Sealing costs two key derivations, so one execution in 256 seals the text (the
    // first included, so that replaying an input takes that road too); opening payloads
    // has its own target.
    const QString password = QStringLiteral("ovelin-fuzz-secret");
    static unsigned executions = 0;
    const QString manifestText =
        executions++ % 256 == 0 ? CryptoHelper::encrypt(text, password) : text;
    const auto manifest = UpdateChecker::_readManifest(manifestText, password);
    if (manifest) {
        require(manifest->is_object(), "a manifest is an object");
        platformOf(*manifest);
        if (const auto panelData = manifest->find("data"); panelData != manifest->end())
            platformOf(*panelData);
    }
    return 0;
}
