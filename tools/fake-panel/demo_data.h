#pragma once

#include "panel_switches.h"

#include <nlohmann/json.hpp>

#include <QString>

#include <optional>
#include <vector>

namespace fakepanel {

// One user of the panel.
struct Account {
    int id = 0;
    QString email;
    QString password;
    QString uuid;          // node credential
    QString token;         // subscription token
    QString passwordStamp; // changes with the password; V2Board's auth_data embeds it
    std::optional<int> planId;
    std::optional<qint64> expiredAt;
    qint64 u = 0;
    qint64 d = 0;
    qint64 transferEnable = 0;
    int balance = 0;
    int autoRenewal = 0; // XiaoV2Board's "auto_renewal"
    int commissionBalance = 0;
    qint64 createdAt = 0;
};

inline const QString kDemoEmail = QStringLiteral("demo@ovelin.test");
inline const QString kNoPlanEmail = QStringLiteral("noplan@ovelin.test");
inline const QString kDemoPassword = QStringLiteral("demo123456");
inline const QString kDemoInviteCode = QStringLiteral("OVELIN2024");
inline const QString kExpiringEmail = QStringLiteral("expiring@ovelin.test");
inline const QString kOverQuotaEmail = QStringLiteral("overquota@ovelin.test");
inline const QString kTrafficPackEmail = QStringLiteral("pack@ovelin.test");
inline constexpr int kDemoPlanId = 1;
inline constexpr int kTrafficPackPlanId = 2;

// The seeded users (password kDemoPassword): the demo account with a plan, nodes and a
// reset day; one without a plan; one whose plan ends within 24 hours; one that used 96 %
// of its quota; one with a traffic pack that never expires.
std::vector<Account> seedAccounts(qint64 now);
Account newAccount(int id, const QString& email, const QString& password, qint64 now);

// Records as each flavour writes them.
nlohmann::ordered_json planRecord(Flavour flavour, int planId);
nlohmann::ordered_json userInfoRecord(const Account& account, Flavour flavour, bool wrongTypes);
nlohmann::ordered_json subscribeRecord(const Account& account, Flavour flavour, bool wrongTypes,
                                       const QString& subscribeUrl, qint64 now);
nlohmann::ordered_json commConfigRecord(const PanelSwitches& switches, bool wrongTypes);

// The panel's notices, newest first: shown and hidden ones (every form of "show"), every
// form of content (feature list, HTML, Markdown, plain text) and a long title.
nlohmann::ordered_json demoNotices(qint64 now);

// "subscription-userinfo" header value of an account.
QByteArray subscriptionUserInfo(const Account& account);

QString randomHex(int bytes);
QString randomUuid();

} // namespace fakepanel
