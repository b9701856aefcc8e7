/*
 * Turns one byte buffer into a JSON array of nodes, by one of two routes chosen by its first byte.
 * Bytes that open with a brace or bracket are decoded as they stand; otherwise a single
 * FuzzedDataProvider is passed by reference through two mutually recursive builders, so each draw
 * depends on the draws before it. The same bytes therefore give the same nodes, and reordering
 * draws or table entries changes what a saved input means. Growth is bounded by node count, keys
 * per object, list length and nesting depth.
 */
#pragma once

// Panel node lists made from fuzz input: input that starts like JSON is read as a node (or
// node list); anything else drives a generator of nodes made of the keys the converters
// read, so that every branch is reached. Shared by the fuzzer and the replay program.
#include "links/link_text.h"
#include "shell/bounded_json.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <optional>

namespace ovelin::fuzz {

using Json = nlohmann::ordered_json;

// Declared ahead because objects and values build each other.
inline Json randomValue(FuzzedDataProvider& in, int depth);

// Draws a key count, then that many pairs. The depth passed in is the object's own; its values get
// one more.
inline Json randomObject(FuzzedDataProvider& in, int depth) {
    // Keys are picked by position, so inserting one shifts the choices that existing inputs make.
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
    // An upper limit only: a repeated key overwrites the earlier value, and the loop ends early
    // once the bytes run out.
    const int count = in.ConsumeIntegralInRange(0, 8);
    // In the assignment the right side is evaluated first, so the value takes its bytes before the
    // key does; splitting the statement the other way round would change the result.
    for (int i = 0; i < count && in.remaining_bytes() > 0; ++i)
        object[in.PickValueInArray(kKeys)] = randomValue(in, depth + 1);
    return object;
}

// Picks one of seven kinds of value, recursing for objects and lists.
inline Json randomValue(FuzzedDataProvider& in, int depth) {
    // The first entry is also what an exhausted provider yields, since it then returns the lowest
    // value of each range.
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
    // Past depth 3 only the five scalar kinds remain, which ends the recursion. A drawn byte of 12
    // gives 12 % 7 = 5, an object, at depth 3, but 12 % 5 = 2, an integer, at depth 4.
    switch (in.ConsumeIntegralInRange(0, depth > 3 ? 4 : 6)) {
    case 0:
        return in.PickValueInArray(kTexts);
    case 1: {
        // Panel answers come through a JSON parser: their texts are always UTF-8.
        std::string text = in.ConsumeRandomLengthString(64);
        // One invalid byte replaces the whole string, because dump() throws on text that is not
        // UTF-8.
        return ovelin::links::isValidUtf8(text) ? Json(text) : Json("?");
    }
    case 2:
        // The full signed range, so a port can come out negative or far above 65535.
        return in.ConsumeIntegral<std::int64_t>();
    case 3:
        return in.ConsumeBool();
    case 4:
        return nullptr;
    case 5:
        return randomObject(in, depth);
    default: {
        Json list = Json::array();
        // No check for remaining bytes is needed here: with none left, each of the at most three
        // items becomes "tcp".
        const int n = in.ConsumeIntegralInRange(0, 3);
        for (int i = 0; i < n; ++i)
            list.push_back(randomValue(in, depth + 1));
        return list;
    }
    }
}

// The node list of one input, or none when it starts like JSON but is not.
inline std::optional<Json> panelNodesOf(const std::uint8_t* data, std::size_t size) {
    // Only the very first byte counts, so JSON after leading white space goes to the generator.
    if (size > 0 && (data[0] == '{' || data[0] == '[')) {
        auto parsed = decodeJson(std::string_view(reinterpret_cast<const char*>(data), size));
        if (!parsed)
            return std::nullopt;
        // A lone object becomes a list of one; the elements of a parsed array are not checked to
        // be objects.
        return parsed->is_array() ? std::move(*parsed) : Json::array({std::move(*parsed)});
    }
    FuzzedDataProvider in(data, size);
    Json nodes = Json::array();
    // Each object uses at least one byte for its key count, so the loop always advances. The
    // single byte 65 asks for 65 % 9 = 2 keys but leaves nothing to fill them, giving [{}]; empty
    // input gives [].
    while (in.remaining_bytes() > 0 && nodes.size() < 4)
        nodes.push_back(randomObject(in, 0));
    return nodes;
}

} // namespace ovelin::fuzz
