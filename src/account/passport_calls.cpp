/*
 * Turns account requests into JSON bodies, posts them through the shared panel client and reads
 * the token out of a sign-in answer. Only signIn() looks at the answer; the other calls count as
 * successful when the post does not throw. Coroutine parameters are taken by value, so the
 * caller's strings need not outlive the suspension.
 */
#include "account/passport_calls.h"

#include "panel/api_client.h"

#include <stdexcept>

namespace ovelin {

namespace {

using Json = nlohmann::ordered_json;

std::string utf8(const QString& text) {
    return text.toStdString();
}

// The pointer refers into `object` and is valid only while that object lives unchanged.
const Json* textField(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? &*it : nullptr;
}

} // namespace

std::optional<QString> tokenFromSignInAnswer(const Json& body) {
    const auto data = extractData(body);
    if (!data || !data->is_object())
        return std::nullopt;
    const Json* token = textField(*data, "auth_data");
    // The fallback depends on type, not on content: a null "auth_data" leads to "token", but an
    // empty text "auth_data" is kept and rejected below.
    if (!token)
        token = textField(*data, "token");
    if (!token || token->get_ref<const std::string&>().empty())
        return std::nullopt;
    return QString::fromStdString(token->get<std::string>());
}

QCoro::Task<QString> signIn(QString email, QString password) {
    // Bodies are built before the co_await: GCC cannot keep brace-initialised JSON
    // temporaries in a coroutine frame.
    Json body{{"email", utf8(email)}, {"password", utf8(password)}};
    const Json answer =
        co_await apiClient().post(QStringLiteral("passport/auth/login"), std::move(body));
    const auto token = tokenFromSignInAnswer(answer);
    if (!token)
        throw std::runtime_error("服务端未返回有效的 auth_data");
    co_return *token;
}

QCoro::Task<> registerAccount(RegistrationRequest request) {
    Json body{{"email", utf8(request.email)}, {"password", utf8(request.password)}};
    // A code that is set is sent even when empty, while an empty invitation code is left out of
    // the body.
    if (request.emailCode)
        body["email_code"] = utf8(*request.emailCode);
    if (!request.inviteCode.isEmpty())
        body["invite_code"] = utf8(request.inviteCode);
    co_await apiClient().post(QStringLiteral("passport/auth/register"), std::move(body));
}

QCoro::Task<> sendEmailVerify(QString email) {
    Json body{{"email", utf8(email)}};
    co_await apiClient().post(QStringLiteral("passport/comm/sendEmailVerify"), std::move(body));
}

QCoro::Task<> resetPassword(QString email, QString password, QString emailCode) {
    Json body{
        {"email", utf8(email)}, {"password", utf8(password)}, {"email_code", utf8(emailCode)}};
    co_await apiClient().post(QStringLiteral("passport/auth/forget"), std::move(body));
}

} // namespace ovelin
