#pragma once

#include "commerce_state.h"
#include "demo_data.h"
#include "panel_call.h"
#include "panel_switches.h"
#include "tickets_state.h"
#include "wallet_state.h"

#include <QHash>

#include <deque>
#include <variant>
#include <vector>

namespace fakepanel {

// Everything the panel remembers while it runs: switches, users, sign-ins, e-mail codes
// and the recent requests (for tests).
class PanelState {
public:
    explicit PanelState(PanelSwitches switches);

    PanelSwitches switches;
    std::vector<Account> accounts;
    CommerceState commerce;
    TicketState tickets;
    WalletState wallet;
    QString baseUrl; // http://127.0.0.1:<port>, set once listening

    Account* findByEmail(const QString& email);
    Account& addAccount(const QString& email, const QString& password);

    // The sign-in text the panel hands out: base64("email:stamp") for V2Board and its
    // forks, "Bearer <id>|<random>" (a personal access token) for XBoard.
    QString issueAuthData(Account& account);
    // The user a request signs in as, or the answer refusing it.
    std::variant<Account*, Reply> authenticate(const Call& call);
    // Every sign-in handed out so far stops working.
    void expireSessions();
    // The sign-ins of one user stop working (a new password).
    void revokeSessionsOf(Account& account);

    // E-mail codes "sent" by passport/comm/sendEmailVerify.
    QString sendEmailCode(const QString& email, qint64 now);
    std::optional<QString> emailCode(const QString& email) const;
    std::optional<qint64> emailCodeSentAt(const QString& email) const;
    void forgetEmailCode(const QString& email);

    void logRequest(const Call& call);
    nlohmann::ordered_json recentRequests() const;
    void clearRequests() { m_requests.clear(); }

    // Back to the state of the start (switches from the command line, seeded users).
    void reset();

    QString apiPath(const QString& route) const;
    QString subscribeUrl(const Account& account) const;

private:
    void seedTickets();

    PanelSwitches m_startSwitches;
    QHash<QString, int> m_personalTokens;
    QHash<QString, QString> m_emailCodes;
    QHash<QString, qint64> m_emailCodeSentAt;
    std::deque<nlohmann::ordered_json> m_requests;
};

qint64 nowSeconds();

} // namespace fakepanel
