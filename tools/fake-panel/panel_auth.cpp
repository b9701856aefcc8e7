// Sign-ins: what the panel hands out at sign-in and how it recognises them afterwards.
#include "envelopes.h"
#include "panel_state.h"

namespace fakepanel {

namespace {

// The pointer leads into the vector, so it must not be kept across a change that moves its
// elements.
Account* byId(std::vector<Account>& accounts, int id) {
    for (auto& a : accounts) {
        if (a.id == id)
            return &a;
    }
    return nullptr;
}

} // namespace

// XBoard sign-ins are random and remembered in m_personalTokens under the whole string, "Bearer "
// included. The other flavours store nothing: the Base64 of "email:passwordStamp" holds good for
// as long as the stamp is unchanged.
QString PanelState::issueAuthData(Account& account) {
    if (switches.flavour == Flavour::XBoard) {
        const QString token = QStringLiteral("Bearer %1|%2").arg(account.id).arg(randomHex(20));
        m_personalTokens.insert(token, account.id);
        return token;
    }
    return QString::fromLatin1(
        (account.email + QLatin1Char(':') + account.passwordStamp).toUtf8().toBase64());
}

std::variant<Account*, Reply> PanelState::authenticate(const Call& call) {
    QString presented = call.param("auth_data");
    if (presented.isEmpty())
        presented = QString::fromUtf8(call.header("authorization"));
    const Flavour flavour = switches.flavour;
    if (presented.isEmpty())
        return notSignedIn(flavour);

    // A match here signs in under any flavour; without one the flavour's own check still follows.
    if (switches.loginAnswer == QLatin1String("token")) {
        for (auto& a : accounts) {
            if (a.token == presented)
                return &a;
        }
    }
    if (flavour == Flavour::XBoard) {
        const auto it = m_personalTokens.constFind(presented);
        if (it != m_personalTokens.constEnd()) {
            if (Account* a = byId(accounts, *it))
                return a;
        }
        return notSignedIn(flavour);
    }
    const QString decoded = QString::fromUtf8(QByteArray::fromBase64(presented.toLatin1()));
    // The last colon separates the stamp, so a colon inside the email stays with the email.
    // Position 0 would mean an empty email and is refused like a missing colon.
    const int colon = decoded.lastIndexOf(QLatin1Char(':'));
    if (colon <= 0)
        return notSignedIn(flavour, QStringLiteral("鉴权失败，请重新登入"));
    Account* account = findByEmail(decoded.left(colon));
    if (!account || account->passwordStamp != decoded.mid(colon + 1))
        return notSignedIn(flavour, QStringLiteral("鉴权失败，请重新登入"));
    return account;
}

// Both kinds of sign-in end here: clearing the table drops the XBoard ones, and new stamps make
// the Base64 ones fail their comparison.
void PanelState::expireSessions() {
    m_personalTokens.clear();
    for (auto& a : accounts)
        a.passwordStamp = randomHex(12);
}

void PanelState::revokeSessionsOf(Account& account) {
    account.passwordStamp = randomHex(12);
    m_personalTokens.removeIf([&](auto it) { return it.value() == account.id; });
}

} // namespace fakepanel
