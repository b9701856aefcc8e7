// One line through the scheme dispatch and the six link parsers. The first byte picks a
// scheme to put in front, so that every parser sees arbitrary text behind its own prefix.
// A record that comes out must be writable as strict JSON (every text valid UTF-8) and
// keep the record's shape.
#include "links/protocols/protocols.h"
#include "links/singbox_subscription.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void checkRecord(const nlohmann::ordered_json& r) {
    static const char* const kKeys[] = {"protocol", "name", "address", "port"};
    if (!r.is_object() || r.size() < 5)
        std::abort();
    auto it = r.begin();
    for (const char* key : kKeys) {
        if (it.key() != key)
            std::abort();
        ++it;
    }
    if (!r["name"].is_string() || !r["address"].is_string() || !r["rawConfig"].is_object())
        std::abort();
    (void)r.dump(); // throws (and so fails) on a text that is not UTF-8
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const char* const kPrefixes[] = {"vmess://", "vless://",     "trojan://", "ss://",
                                            "hy2://",   "hysteria2://", "anytls://", ""};
    if (size == 0)
        return 0;
    std::string line = kPrefixes[data[0] % 8];
    line.append(reinterpret_cast<const char*>(data + 1), size - 1);

    using namespace ovelin;
    if (auto r = SingboxSubscription::_parseNodeUri(line))
        checkRecord(*r);
    // Each parser also takes any text, whatever its scheme.
    const std::string_view text(line);
    for (auto parse : {&Vmess::parseUri, &Vless::parseUri, &Trojan::parseUri,
                       &Shadowsocks::parseUri, &Hysteria2::parseUri, &AnyTls::parseUri}) {
        if (auto r = parse(text))
            checkRecord(*r);
    }
    return 0;
}
