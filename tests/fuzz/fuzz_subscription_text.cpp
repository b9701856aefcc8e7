// Whole subscription bodies: Base64 or plain, any bytes, then the brand's name filter.
#include "links/singbox_subscription.h"
#include "shell/app_logger.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ovelin;
    // The initialiser of a local static runs once, so the first input silences the console and
    // later inputs skip the call.
    static const bool quiet = [] {
        appLogger.setConsoleEnabled(false);
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    NodeList records = SingboxSubscription::parseNodesFromSubscriptionText(text);
    // Writing a record out throws on text that is not valid UTF-8, and nothing here catches it.
    for (const auto& r : records)
        (void)r.dump();
    records = SingboxSubscription::_applyNameFilter(std::move(records));
    return 0;
}
