// The flexible Base64 decoder against Qt's strict one: whatever it accepts must decode to
// the same bytes, and those bytes must be UTF-8.
#include "links/link_text.h"
#include "links/protocols/protocol_utils.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto decoded = ovelin::ProtoUtils::decodeBase64Flex(text);
    if (!decoded)
        return 0;
    if (!ovelin::links::isValidUtf8(*decoded))
        std::abort();

    // The same text in the standard alphabet with its padding, decoded by Qt.
    const std::string_view body = ovelin::links::trimmed(text);
    QByteArray standard(body.data(), static_cast<qsizetype>(body.size()));
    standard.replace('-', '+').replace('_', '/');
    while (standard.size() % 4 != 0)
        standard.append('=');
    const auto qt =
        QByteArray::fromBase64Encoding(standard, QByteArray::AbortOnBase64DecodingErrors);
    if (!qt || QByteArray::fromStdString(*decoded) != *qt)
        std::abort();
    return 0;
}
