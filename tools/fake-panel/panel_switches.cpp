/*
 * Converts the panel's switches to JSON and applies JSON patches to them. The small helpers at the
 * top read values leniently: a value of the wrong type becomes an empty text, an empty list, 0 or
 * false instead of an error. `toJson` writes the same key names that `apply` reads, so its output
 * can be sent back as a patch. A new switch therefore needs an entry in the one and a branch in
 * the other.
 */
#include "panel_switches.h"

namespace fakepanel {

using Json = nlohmann::ordered_json;

namespace {

// Anything but a string gives an empty text, so patching a text switch with a number or null
// clears it.
QString str(const Json& v) {
    return v.is_string() ? QString::fromStdString(v.get<std::string>()) : QString();
}

// A single string counts as a list of one. Items that are not strings are dropped: ["a", 5, "b"]
// gives "a" and "b".
QStringList strings(const Json& v) {
    QStringList out;
    if (v.is_string())
        out << str(v);
    if (v.is_array()) {
        for (const auto& item : v) {
            if (item.is_string())
                out << str(item);
        }
    }
    return out;
}

// Texts are compared exactly, so "1" and "true" are on while "TRUE" and "yes" are off, as are
// null, arrays and objects.
bool truthy(const Json& v) {
    if (v.is_boolean())
        return v.get<bool>();
    if (v.is_number())
        return v.get<double>() != 0;
    if (v.is_string())
        return v == "1" || v == "true";
    return false;
}

// Fractions are cut off, 2.9 to 2. A text has to be a whole number: "12" gives 12, "12ms" gives 0.
int integer(const Json& v) {
    if (v.is_number())
        return v.get<int>();
    if (v.is_string())
        return str(v).toInt();
    return 0;
}

Json stringArray(const QStringList& list) {
    Json a = Json::array();
    for (const auto& s : list)
        a.push_back(s.toStdString());
    return a;
}

} // namespace

// Case does not matter, so the display names from `flavourName` are read back as well.
std::optional<Flavour> flavourFromName(const QString& name) {
    const QString n = name.toLower();
    if (n == QLatin1String("v2board"))
        return Flavour::V2Board;
    if (n == QLatin1String("xiaov2board"))
        return Flavour::XiaoV2Board;
    if (n == QLatin1String("xboard"))
        return Flavour::XBoard;
    return std::nullopt;
}

QString flavourName(Flavour flavour) {
    switch (flavour) {
    case Flavour::V2Board:
        return QStringLiteral("V2Board");
    case Flavour::XiaoV2Board:
        return QStringLiteral("XiaoV2Board");
    case Flavour::XBoard:
        return QStringLiteral("XBoard");
    }
    // Reached only by a value outside the enum; the switch has no default, which lets a compiler
    // warn when a new flavour is not handled.
    return {};
}

Json PanelSwitches::toJson() const {
    Json txt = Json::object();
    for (const auto& [name, values] : txtRecords)
        txt[name.toStdString()] = stringArray(values);
    Json lists = Json::object();
    for (const auto& [name, body] : listFiles)
        lists[name.toStdString()] = body.toStdString();
    return {{"flavour", flavourName(flavour).toStdString()},
            {"api_prefix", apiPrefix.toStdString()},
            {"secret", secret.toStdString()},
            {"encrypt", encrypt},
            {"email_verify", emailVerify},
            {"invite_force", inviteForce},
            {"email_whitelist", stringArray(emailWhitelist)},
            {"email_code_cooldown", emailCodeCooldownSeconds},
            {"login_answer", loginAnswer.toStdString()},
            {"node_variant", nodeVariant},
            {"subscribe_url", subscribeUrl ? Json(subscribeUrl->toStdString()) : Json(nullptr)},
            {"fail_nodes", failNodes},
            {"notices", notices},
            {"ip_location", ipLocation},
            {"ip_primary", ipPrimary.toStdString()},
            {"ip_fallback", ipFallback.toStdString()},
            {"fail_tiles", failTiles},
            {"app_version", appVersion},
            {"update_encrypt", updateEncrypt},
            {"xboard_node_shape", xboardNodeShape.toStdString()},
            {"delay_ms", delayMs},
            {"delay_path", delayPath.toStdString()},
            {"error_status", errorStatus},
            {"error_message", errorMessage},
            {"error_path", errorPath.toStdString()},
            {"wrong_types", wrongTypes},
            {"txt_records", txt},
            {"list_files", lists}};
}

// Works key by key and never rolls back: unknown keys are collected while the others still take
// effect. A patch that is not an object changes nothing and returns an empty list, the same result
// as a patch with no unknown keys.
QStringList PanelSwitches::apply(const Json& patch) {
    QStringList unknown;
    if (!patch.is_object())
        return unknown;
    for (const auto& [key, v] : patch.items()) {
        if (key == "flavour") {
            // An unrecognised name keeps the current flavour and is not reported, since the key
            // itself is known.
            if (auto f = flavourFromName(str(v)))
                flavour = *f;
        } else if (key == "api_prefix") {
            apiPrefix = str(v);
        } else if (key == "secret") {
            secret = str(v);
        } else if (key == "encrypt") {
            encrypt = truthy(v);
        } else if (key == "email_verify") {
            emailVerify = truthy(v);
        } else if (key == "invite_force") {
            inviteForce = truthy(v);
        } else if (key == "email_whitelist") {
            emailWhitelist = strings(v);
        } else if (key == "email_code_cooldown") {
            emailCodeCooldownSeconds = integer(v);
        } else if (key == "login_answer") {
            loginAnswer = str(v);
        } else if (key == "node_variant") {
            nodeVariant = integer(v);
        } else if (key == "subscribe_url") {
            // Null or any other non-string removes the override, while an empty string is kept as
            // a blank link.
            subscribeUrl = v.is_string() ? std::optional<QString>(str(v)) : std::nullopt;
        } else if (key == "fail_nodes") {
            failNodes = truthy(v);
        } else if (key == "notices") {
            notices = v;
        } else if (key == "ip_location" && v.is_object()) {
            // The place is replaced as a whole, not merged: a patch of {"city": "Osaka"} leaves no
            // "lat" or "lon".
            ipLocation = v;
        } else if (key == "ip_primary") {
            ipPrimary = str(v);
        } else if (key == "ip_fallback") {
            ipFallback = str(v);
        } else if (key == "fail_tiles") {
            failTiles = truthy(v);
        } else if (key == "app_version") {
            appVersion = v;
        } else if (key == "update_encrypt") {
            updateEncrypt = truthy(v);
        } else if (key == "xboard_node_shape") {
            xboardNodeShape = str(v);
        } else if (key == "delay_ms") {
            delayMs = integer(v);
        } else if (key == "delay_path") {
            delayPath = str(v);
        } else if (key == "error_status") {
            errorStatus = integer(v);
        } else if (key == "error_message") {
            errorMessage = v;
        } else if (key == "error_path") {
            errorPath = str(v);
        } else if (key == "wrong_types") {
            wrongTypes = truthy(v);
        } else if (key == "txt_records" && v.is_object()) {
            // Merged by name: records of names absent from the patch stay, and a name given []
            // remains with an empty list.
            for (const auto& [name, values] : v.items())
                txtRecords[QString::fromStdString(name)] = strings(values);
        } else if (key == "list_files" && v.is_object()) {
            for (const auto& [name, body] : v.items())
                listFiles[QString::fromStdString(name)] = str(body);
        } else {
            // Also reached by "ip_location", "txt_records" and "list_files" when their value is
            // not an object, so such a key is returned as unknown.
            unknown << QString::fromStdString(key);
        }
    }
    return unknown;
}

} // namespace fakepanel
