/*
 * Holds the fake panel's data in memory and puts it back to its seeded start on demand.
 * Construction and reset seed in the same order: accounts come first, because the wallet and
 * ticket seeds look up the demo account in them. E-mail codes and their send times sit in two
 * hashes keyed by the lower-cased address, so each access has to lower-case it too. Requests go
 * into a queue of bounded length.
 */
#include "panel_state.h"

#include <QDateTime>
#include <QRandomGenerator>

namespace fakepanel {

using Json = nlohmann::ordered_json;

namespace {

constexpr std::size_t kRequestLogSize = 200;

} // namespace

qint64 nowSeconds() {
    return QDateTime::currentSecsSinceEpoch();
}

// `switches` takes a copy first and the parameter is moved into `m_startSwitches` last, following
// the declaration order in the class; a move before the copy would leave `switches` with emptied
// values.
PanelState::PanelState(PanelSwitches s)
    : switches(s)
    , accounts(seedAccounts(nowSeconds()))
    , m_startSwitches(std::move(s)) {
    commerce.seed(switches.flavour, nowSeconds());
    seedTickets();
    wallet.seed(findByEmail(kDemoEmail)->id, nowSeconds());
}

// `baseUrl` is left as it is, because a reset does not change the port the server listens on.
void PanelState::reset() {
    switches = m_startSwitches;
    accounts = seedAccounts(nowSeconds());
    commerce.seed(switches.flavour, nowSeconds());
    seedTickets();
    wallet.seed(findByEmail(kDemoEmail)->id, nowSeconds());
    m_personalTokens.clear();
    m_emailCodes.clear();
    m_emailCodeSentAt.clear();
    m_requests.clear();
}

void PanelState::seedTickets() {
    const Account* demo = findByEmail(kDemoEmail);
    tickets.autoReplyMs = 0;
    tickets.seed(switches.flavour, demo ? demo->id : 1, nowSeconds());
}

Account* PanelState::findByEmail(const QString& email) {
    for (auto& a : accounts) {
        if (a.email.compare(email, Qt::CaseInsensitive) == 0)
            return &a;
    }
    return nullptr;
}

// The new id is one above the highest in use: 1 and 4 give 5. The reference points into
// `accounts`, so adding another account can invalidate it.
Account& PanelState::addAccount(const QString& email, const QString& password) {
    int id = 1;
    for (const auto& a : accounts)
        id = std::max(id, a.id + 1);
    accounts.push_back(newAccount(id, email, password, nowSeconds()));
    return accounts.back();
}

// The upper bound is exclusive, which gives six digits, 100000 to 999999. A second code for the
// same address replaces the first.
QString PanelState::sendEmailCode(const QString& email, qint64 now) {
    const QString code = QString::number(QRandomGenerator::global()->bounded(100000, 1000000));
    m_emailCodes.insert(email.toLower(), code);
    m_emailCodeSentAt.insert(email.toLower(), now);
    return code;
}

std::optional<QString> PanelState::emailCode(const QString& email) const {
    const auto it = m_emailCodes.constFind(email.toLower());
    if (it == m_emailCodes.constEnd())
        return std::nullopt;
    return *it;
}

std::optional<qint64> PanelState::emailCodeSentAt(const QString& email) const {
    const auto it = m_emailCodeSentAt.constFind(email.toLower());
    if (it == m_emailCodeSentAt.constEnd())
        return std::nullopt;
    return *it;
}

// The send time stays, so `emailCodeSentAt` still answers once the code is gone.
void PanelState::forgetEmailCode(const QString& email) {
    m_emailCodes.remove(email.toLower());
}

void PanelState::logRequest(const Call& call) {
    Json headers = Json::object();
    for (auto it = call.headers.constBegin(); it != call.headers.constEnd(); ++it)
        headers[it.key().toStdString()] = it.value().toStdString();
    // Only the first 8192 bytes of a body are kept, which bounds the size of an entry.
    m_requests.push_back({{"method", call.method.toStdString()},
                          {"path", call.path.toStdString()},
                          {"query", call.query.toString(QUrl::FullyDecoded).toStdString()},
                          {"headers", headers},
                          {"body", call.rawBody.left(8192).toStdString()}});
    while (m_requests.size() > kRequestLogSize)
        m_requests.pop_front();
}

Json PanelState::recentRequests() const {
    Json list = Json::array();
    for (const auto& r : m_requests)
        list.push_back(r);
    return list;
}

// Slashes around the prefix do not matter: "/api/v1/" and "api/v1" both turn "user/info" into
// "/api/v1/user/info", and an empty prefix gives "/user/info".
QString PanelState::apiPath(const QString& route) const {
    QString prefix = switches.apiPrefix;
    while (prefix.startsWith(QLatin1Char('/')))
        prefix.remove(0, 1);
    while (prefix.endsWith(QLatin1Char('/')))
        prefix.chop(1);
    return prefix.isEmpty() ? QLatin1Char('/') + route
                            : QLatin1Char('/') + prefix + QLatin1Char('/') + route;
}

QString PanelState::subscribeUrl(const Account& account) const {
    return baseUrl + apiPath(QStringLiteral("client/subscribe")) + QStringLiteral("?token=") +
           account.token;
}

} // namespace fakepanel
