/*
 * Reads parameters out of a request and turns a route's answer into bytes. Handlers call param,
 * which looks in the decoded body before the query, and the server calls bytes when it seals or
 * writes.
 */
#include "panel_call.h"

namespace fakepanel {

QString Call::param(const char* name) const {
    if (body.is_object()) {
        const auto it = body.find(name);
        if (it != body.end()) {
            if (it->is_string())
                return QString::fromStdString(it->get<std::string>());
            // A number comes back as its JSON text, 7 as "7". A bool, null, array or object gives
            // an empty string without trying the query.
            if (it->is_number())
                return QString::fromStdString(it->dump());
            return {};
        }
    }
    return query.queryItemValue(QString::fromLatin1(name), QUrl::FullyDecoded);
}

Reply Reply::text(QByteArray body, QByteArray contentType) {
    Reply r;
    r.raw = std::move(body);
    r.contentType = std::move(contentType);
    r.gateway = false;
    return r;
}

Reply Reply::plainJson(nlohmann::ordered_json body, int status) {
    Reply r;
    r.status = status;
    r.json = std::move(body);
    r.gateway = false;
    return r;
}

nlohmann::ordered_json Call::rawJson() const {
    return nlohmann::ordered_json::parse(rawBody.constData(), rawBody.constData() + rawBody.size(),
                                         nullptr, false);
}

QByteArray Reply::bytes() const {
    if (raw)
        return *raw;
    // The replace handler substitutes invalid UTF-8, where the default one would throw.
    return QByteArray::fromStdString(
        json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

} // namespace fakepanel
