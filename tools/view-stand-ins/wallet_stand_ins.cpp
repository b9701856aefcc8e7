/*
 * Turns a QML variant map into the fields that the deposit and invitation states expose, so a
 * scene can be set in one call. Each `show` converts nested values through `toJson`, fills the
 * inherited members, then emits the change signals last, so bindings re-read finished data.
 */
#include "wallet_stand_ins.h"

#include <QJsonDocument>
#include <QQmlEngine>

namespace ovelin {

namespace {

using Json = nlohmann::ordered_json;

// Parsing runs without exceptions: a missing or non-container value gives a discarded result,
// which callers must check or tolerate.
Json toJson(const QVariant& value) {
    const QByteArray text = QJsonDocument::fromVariant(value).toJson(QJsonDocument::Compact);
    return Json::parse(text.toStdString(), nullptr, false);
}

} // namespace

void registerWalletStandIns() {
    qmlRegisterType<DepositStandIn>("OvelinStandIns", 1, 0, "DepositStandIn");
    qmlRegisterType<InviteStandIn>("OvelinStandIns", 1, 0, "InviteStandIn");
}

void DepositStandIn::show(const QVariantMap& state) {
    setAmountText(state.value(QStringLiteral("amountText")).toString());
    m_step = 0;
    // Without `order` the step stays 0 and the previous order fields are kept.
    if (state.contains(QStringLiteral("order"))) {
        m_step = 1;
        m_tradeNo = state.value(QStringLiteral("tradeNo")).toString();
        m_detail = OrderDetail::fromJson(toJson(state.value(QStringLiteral("order"))));
        m_methods = PaymentData::listFromJson(toJson(state.value(QStringLiteral("methods"))));
        // Clears an earlier choice, so an empty method list leaves none. With ids 7 and 9 and no
        // `methodId`, 7 is chosen.
        m_methodId.reset();
        if (state.contains(QStringLiteral("methodId")))
            m_methodId = state.value(QStringLiteral("methodId")).toLongLong();
        else if (!m_methods.isEmpty())
            m_methodId = m_methods.first().id;
    }
    emit stepChanged();
    emit orderChanged();
    emit methodChanged();
    emit busyChanged();
}

void InviteStandIn::show(const QVariantMap& state) {
    // A missing key becomes an empty array.
    const auto listOf = [&](const char* key) {
        const Json value = toJson(state.value(QLatin1String(key)));
        return value.is_array() ? value : Json::array();
    };
    m_stat = listOf("stat");
    m_codes = listOf("codes");
    m_details = listOf("details");
    const Json config = toJson(state.value(QStringLiteral("config")));
    m_commConfig = config.is_object() ? config : Json::object();
    // Derived from `m_stat`, so it must follow that assignment.
    m_stats = wallet::readInviteStats(m_stat);
    m_loading = state.value(QStringLiteral("loading")).toBool();
    m_error = state.value(QStringLiteral("error")).toString();
    emit stateChanged();
}

} // namespace ovelin
