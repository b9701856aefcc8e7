#pragma once

#include <QCoro/QCoroTask>
#include <nlohmann/json.hpp>

#include <QString>

#include <optional>

// The four "passport" calls of the panel: sign-in, registration, e-mail code and password
// reset. Each raises what the panel client raises (HttpError) on failure.
namespace ovelin {

// The account token of a sign-in answer: `data.auth_data` when it is text, otherwise
// `data.token` when that is text; none when the chosen value is missing or empty.
std::optional<QString> tokenFromSignInAnswer(const nlohmann::ordered_json& body);

// Signs in and returns the token; an answer without one fails with a plain error.
QCoro::Task<QString> signIn(QString email, QString password);

struct RegistrationRequest {
    QString email;
    QString password;
    // Sent only when set (the panel requires a code) or not empty (invitation).
    std::optional<QString> emailCode;
    QString inviteCode;
};
QCoro::Task<> registerAccount(RegistrationRequest request);

QCoro::Task<> sendEmailVerify(QString email);

QCoro::Task<> resetPassword(QString email, QString password, QString emailCode);

} // namespace ovelin
