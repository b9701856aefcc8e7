/*
 * Reads ports and listen addresses from text without any name lookup: apart from "localhost" and
 * an empty host, the host must be an address literal.
 */
#include "net_address.h"

#include <charconv>

namespace fakecore {

bool parsePort(const std::string& text, quint16* port) {
    unsigned value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character that is not a digit, so "80x" is caught by ptr !=
    // end; "70000" parses but is over the range.
    if (text.empty() || ec != std::errc() || ptr != end || value > 65535)
        return false;
    *port = static_cast<quint16>(value);
    return true;
}

bool splitHostPort(const std::string& text, QHostAddress* host, quint16* port) {
    const size_t colon = text.rfind(':');
    // The port is written before the host is checked, so it may be set even when the result is
    // false.
    if (colon == std::string::npos || !parsePort(text.substr(colon + 1), port))
        return false;
    std::string name = text.substr(0, colon);
    if (name.size() >= 2 && name.front() == '[' && name.back() == ']')
        name = name.substr(1, name.size() - 2);
    else if (name.find(':') != std::string::npos)
        return false; // an IPv6 address needs its brackets
    if (name.empty()) {
        *host = QHostAddress::Any;
        return true;
    }
    if (name == "localhost") {
        *host = QHostAddress::LocalHost;
        return true;
    }
    return host->setAddress(QString::fromStdString(name));
}

} // namespace fakecore
