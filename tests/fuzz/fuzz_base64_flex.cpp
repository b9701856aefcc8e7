// The flexible Base64 decoder on any text: what it accepts must be UTF-8, and the bytes must
// come back unchanged through the writers' two Base64 forms.
#include "links/link_text.h"
#include "links/protocols/protocol_utils.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using ovelin::ProtoUtils;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto decoded = ProtoUtils::decodeBase64Flex(text);
    if (!decoded)
        return 0;
    if (!ovelin::links::isValidUtf8(*decoded))
        std::abort();
    std::string standard, urlSafe;
    ovelin::links::appendBase64(standard, *decoded);
    ovelin::links::appendBase64UrlUnpadded(urlSafe, *decoded);
    if (ProtoUtils::decodeBase64Flex(standard) != decoded ||
        ProtoUtils::decodeBase64Flex(urlSafe) != decoded)
        std::abort();
    return 0;
}
