/*
 * Feeds the settings tab, the traffic log and the subscription card with state handed in from QML,
 * so views can be driven without a panel. In the settings type, show writes the inherited fields
 * and emits the change signals, while most overridden actions only append a line to one call list
 * through record. The traffic log turns its records into JSON text and passes them to
 * readTrafficLog.
 */
#include "settings_stand_in.h"

#include "settings/settings_rules.h"

#include <QJsonDocument>
#include <QtQml/qqml.h>

namespace ovelin {

SettingsStandIn::SettingsStandIn(QObject* parent)
    : SettingsPageState(parent) {}

void SettingsStandIn::registerForQml() {
    qmlRegisterType<SettingsStandIn>("OvelinStandIns", 1, 0, "SettingsStandIn");
    qmlRegisterType<TrafficLogStandIn>("OvelinStandIns", 1, 0, "TrafficLogStandIn");
    qmlRegisterType<SubscriptionQrStandIn>("OvelinStandIns", 1, 0, "SubscriptionQrStandIn");
}

void SettingsStandIn::record(const QString& call) {
    m_calls << call;
    emit actionsChanged();
}

void SettingsStandIn::clearActions() {
    m_calls.clear();
    emit actionsChanged();
}

// Reports success before returning, so a view waiting for the refresh to end is released at once.
void SettingsStandIn::refresh() {
    record(QStringLiteral("refresh"));
    emit refreshFinished(true);
}

void SettingsStandIn::setClashMode(const QString& mode) {
    record(QStringLiteral("setClashMode ") + mode);
}

// Returns false for every locale; the request only leaves its line in the calls.
bool SettingsStandIn::chooseLocale(const QString& locale) {
    record(QStringLiteral("chooseLocale ") + locale);
    return false;
}

namespace {

// Null and invalid both give an empty optional, so a key present with null clears a field. A value
// that cannot convert gives T's default instead: "abc" as qint64 becomes 0, not empty.
template <typename T> std::optional<T> optionalOf(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    return value.value<T>();
}

} // namespace

// Keys left out keep the earlier value, so a scene can change one thing at a time; debugUnlocked
// is the exception.
void SettingsStandIn::show(const QVariantMap& state) {
    if (state.contains(QStringLiteral("loading")))
        m_loadingUser = state.value(QStringLiteral("loading")).toBool();
    if (state.contains(QStringLiteral("email")))
        m_email = optionalOf<QString>(state.value(QStringLiteral("email")));
    if (state.contains(QStringLiteral("balance")))
        m_balance = optionalOf<qint64>(state.value(QStringLiteral("balance")));
    if (state.contains(QStringLiteral("autoRenewal")))
        m_autoRenewal = optionalOf<bool>(state.value(QStringLiteral("autoRenewal")));
    if (state.contains(QStringLiteral("autoRenewalSaving")))
        m_autoRenewalSaving = state.value(QStringLiteral("autoRenewalSaving")).toBool();
    emit accountChanged();

    if (state.contains(QStringLiteral("modeSaving")))
        m_modeSaving = state.value(QStringLiteral("modeSaving")).toBool();
    // setMode takes the mode and the list together, so whichever is missing is filled in from the
    // current state.
    const QStringList modes = state.contains(QStringLiteral("modes"))
                                  ? state.value(QStringLiteral("modes")).toStringList()
                                  : m_modeList;
    setMode(state.contains(QStringLiteral("mode"))
                ? std::optional(state.value(QStringLiteral("mode")).toString())
                : m_mode,
            modes);

    if (state.contains(QStringLiteral("backendType")) ||
        state.contains(QStringLiteral("debugUnlocked"))) {
        // Built afresh from the config on each call, with a missing debugUnlocked read as false.
        // After {debugUnlocked: true}, a later {backendType: ...} alone builds the entries with it
        // false again.
        settings::EntryInputs in =
            settings::entryInputsFromConfig(state.value(QStringLiteral("debugUnlocked")).toBool());
        if (state.contains(QStringLiteral("backendType")))
            in.backendType = state.value(QStringLiteral("backendType")).toString();
        m_entries = settings::visibleEntries(in, settings::availablePages());
        emit entriesChanged();
    }
}

TrafficLogStandIn::TrafficLogStandIn(QObject* parent)
    : TrafficLogState(parent) {}

// Replaces everything: a missing loading becomes false and a missing error becomes empty.
void TrafficLogStandIn::show(const QVariantMap& state) {
    m_loading = state.value(QStringLiteral("loading")).toBool();
    m_error = state.value(QStringLiteral("error")).toString();
    const QByteArray json =
        QJsonDocument::fromVariant(state.value(QStringLiteral("records"))).toJson();
    // With exceptions turned off, text that does not parse, such as the empty text from missing
    // records, becomes a discarded value rather than a throw.
    setRecords(settings::readTrafficLog(
        nlohmann::ordered_json::parse(json.toStdString(), nullptr, false)));
    emit changed();
}

void SubscriptionQrStandIn::reveal() {
    // Counted before showLink, so code run during that call already reads the new number.
    ++m_reveals;
    showLink(m_givenLink);
}

} // namespace ovelin
