#pragma once

#include <QString>
#include <QStringList>

namespace ovelin {

// Text that leaves the client for a person to read (a support ticket) with every secret
// replaced by a bracketed mark: the values in `known` wherever they appear (the account
// token, the control-API secret, the subscription link, …) and, by their shape, JWTs,
// uuids, e-mail addresses, subscription and share links, URL query values and "key=value"
// pairs named like secrets (token, password, secret, key, auth, …), Bearer credentials,
// long opaque tokens, and IPv4 and IPv6 addresses other than loopback, which tell nothing
// about the user and help to read the core's log.
QString redactSecrets(const QString& text, const QStringList& known = {});

} // namespace ovelin
