#pragma once

#include <QHostAddress>

#include <string>

namespace fakecore {

// Splits "host:port" ("127.0.0.1:9090", "[::1]:9090", "localhost:9090", ":9090" for every
// address) into a listen address and port; false when it is not of that form.
bool splitHostPort(const std::string& text, QHostAddress* host, quint16* port);

// Whether the text is a decimal port number (0 to 65535) and nothing else.
bool parsePort(const std::string& text, quint16* port);

} // namespace fakecore
