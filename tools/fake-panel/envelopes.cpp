/*
 * Builds the JSON answers per flavour: success wraps the data, while businessError and notSignedIn
 * choose a status and leave the body to failure. XBoard bodies carry the same four keys on success
 * and failure; the other flavours get just data or just message. validationError takes no flavour.
 */
#include "envelopes.h"

namespace fakepanel {

using Json = nlohmann::ordered_json;

Reply success(Flavour flavour, Json data) {
    Reply r;
    if (flavour == Flavour::XBoard)
        r.json = {{"status", "success"},
                  {"message", "操作成功"},
                  {"data", std::move(data)},
                  {"error", nullptr}};
    else
        r.json = {{"data", std::move(data)}};
    return r;
}

Reply failure(Flavour flavour, int status, const Json& message) {
    Reply r;
    r.status = status;
    if (flavour == Flavour::XBoard)
        r.json = {{"status", "fail"}, {"message", message}, {"data", nullptr}, {"error", nullptr}};
    else
        r.json = {{"message", message}};
    return r;
}

Reply businessError(Flavour flavour, const QString& message, int xboardStatus) {
    return failure(flavour, flavour == Flavour::XBoard ? xboardStatus : 500, message.toStdString());
}

Reply notSignedIn(Flavour flavour, const QString& message) {
    return failure(flavour, 403, message.toStdString());
}

Reply validationError(const QString& field, const QString& message) {
    Reply r;
    r.status = 422;
    // For field "email" and message M the body is {"message": M, "errors": {"email": [M]}}: a list
    // even for one message.
    r.json = {{"message", message.toStdString()},
              {"errors", {{field.toStdString(), Json::array({message.toStdString()})}}}};
    return r;
}

} // namespace fakepanel
