// Panel nodes into share links and back into records, in both panel forms. Input that
// starts like JSON is read as a node (or node list); anything else drives a generator of
// nodes made of the keys the converters read, so that the fuzzer reaches every branch.
#include "links/link_text.h"
#include "links/singbox_subscription.h"
#include "panel/bounded_json.h"
#include "shell/app_logger.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>

namespace {

using Json = nlohmann::ordered_json;

Json randomValue(FuzzedDataProvider& in, int depth);

Json randomObject(FuzzedDataProvider& in, int depth) {
    static const char* const kKeys[] = {"type",
                                        "name",
                                        "host",
                                        "port",
                                        "ports",
                                        "mport",
                                        "tls",
                                        "network",
                                        "network_settings",
                                        "networkSettings",
                                        "tls_settings",
                                        "tlsSettings",
                                        "server_name",
                                        "serverName",
                                        "allow_insecure",
                                        "allowInsecure",
                                        "insecure",
                                        "fingerprint",
                                        "public_key",
                                        "short_id",
                                        "ech",
                                        "ech_config",
                                        "flow",
                                        "encryption",
                                        "encryption_settings",
                                        "mode",
                                        "rtt",
                                        "client_padding",
                                        "password",
                                        "cipher",
                                        "created_at",
                                        "obfs",
                                        "obfs-host",
                                        "obfs-path",
                                        "obfs_password",
                                        "protocol_settings",
                                        "reality_settings",
                                        "utls",
                                        "plugin",
                                        "plugin_opts",
                                        "open",
                                        "enabled",
                                        "path",
                                        "headers",
                                        "Host",
                                        "host",
                                        "serviceName",
                                        "header",
                                        "request",
                                        "seed",
                                        "extra",
                                        "security"};
    Json object = Json::object();
    const int count = in.ConsumeIntegralInRange(0, 8);
    for (int i = 0; i < count && in.remaining_bytes() > 0; ++i)
        object[in.PickValueInArray(kKeys)] = randomValue(in, depth + 1);
    return object;
}

Json randomValue(FuzzedDataProvider& in, int depth) {
    static const char* const kTexts[] = {"tcp",
                                         "ws",
                                         "grpc",
                                         "h2",
                                         "kcp",
                                         "httpupgrade",
                                         "xhttp",
                                         "http",
                                         "vless",
                                         "vmess",
                                         "trojan",
                                         "ss",
                                         "hysteria",
                                         "anytls",
                                         "1",
                                         "2",
                                         "",
                                         "cloudflare",
                                         "custom",
                                         "2022-blake3-aes-128-gcm",
                                         "2001:db8::1",
                                         "mlkem768x25519plus",
                                         "20000-30000",
                                         "443,1000-2000"};
    switch (in.ConsumeIntegralInRange(0, depth > 3 ? 4 : 6)) {
    case 0:
        return in.PickValueInArray(kTexts);
    case 1: {
        // Panel answers come through a JSON parser: their texts are always UTF-8.
        std::string text = in.ConsumeRandomLengthString(64);
        return ovelin::links::isValidUtf8(text) ? Json(text) : Json("?");
    }
    case 2:
        return in.ConsumeIntegral<std::int64_t>();
    case 3:
        return in.ConsumeBool();
    case 4:
        return nullptr;
    case 5:
        return randomObject(in, depth);
    default: {
        Json list = Json::array();
        const int n = in.ConsumeIntegralInRange(0, 3);
        for (int i = 0; i < n; ++i)
            list.push_back(randomValue(in, depth + 1));
        return list;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ovelin;
    static const bool quiet = [] {
        appLogger.setConsoleEnabled(false);
        return true;
    }();
    (void)quiet;

    Json nodes;
    if (size > 0 && (data[0] == '{' || data[0] == '[')) {
        auto parsed = decodeJson(std::string_view(reinterpret_cast<const char*>(data), size));
        if (!parsed)
            return 0;
        nodes = parsed->is_array() ? std::move(*parsed) : Json::array({std::move(*parsed)});
    } else {
        FuzzedDataProvider in(data, size);
        nodes = Json::array();
        while (in.remaining_bytes() > 0 && nodes.size() < 4)
            nodes.push_back(randomObject(in, 0));
    }
    for (const auto form : {PanelForm::V2Board, PanelForm::XBoard}) {
        for (const auto& node : nodes) {
            if (!node.is_object())
                continue;
            if (auto link = SingboxSubscription::_nativeToUri("b831381d-6324", node, form)) {
                if (!links::isValidUtf8(*link))
                    std::abort();
            }
        }
        for (const auto& record : SingboxSubscription::convertPanelNodes(nodes, "u-1", form))
            (void)record.dump();
    }
    return 0;
}
