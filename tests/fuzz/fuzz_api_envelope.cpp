// An answer's bytes as the panel client reads them, then the envelope readers the screens
// use: `data`, the error text of a failed call, and a discovery probe's configuration.
// The first byte picks the status and how the client was set up; the rest is the body.
#include "fuzz/fuzz_support.h"
#include "panel/api_client.h"
#include "panel/discovery_steps.h"
#include "panel/http_client.h"

#include <QString>

namespace {

using namespace ovelin;
using fuzz::Json;
using fuzz::require;

constexpr int kStatuses[] = {200, 201, 204, 299, 400, 401, 403, 404, 422, 500};

void errorText(const HttpResponse& response) {
    const QString fallback = QStringLiteral("fallback");
    const HttpError error(HttpErrorKind::BadStatus, QStringLiteral("HTTP error"), response);
    const QString text = extractErrorMessage(error, fallback);
    fuzz::requireUtf8(text);
    const bool carriesMessage = !response.bodyIsText && response.body.is_object() &&
                                response.body.contains("message") &&
                                response.body.at("message").is_string();
    require(carriesMessage || text == fallback,
            "only the panel's own message replaces the fallback");
    require(extractErrorMessage(std::make_exception_ptr(error), fallback) == text,
            "the error reads the same however it is held");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietLogs();
    if (size == 0)
        return 0;
    const std::uint8_t setup = data[0];
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const int status = kStatuses[setup % std::size(kStatuses)];
    const bool plainText = setup & 0x10;
    // Payload encryption with no secret lets the text through as it is: the stage's
    // reading of the opened text is what is tested here; opening itself has its own target.
    const bool encrypted = setup & 0x20;

    HttpResponse response = readHttpAnswer(bytes, status, plainText);
    require(!response.bodyIsText || response.body.is_string(), "a text body is held as a string");
    if (encrypted && status >= 200 && status <= 299)
        openEncryptedAnswer(response, QString());
    // A decoded body came through the JSON reader; a text body may hold any bytes.
    if (!response.bodyIsText)
        fuzz::requireWritable(response.body);
    fuzz::requireUtf8(response.text());

    const auto payload = extractData(response);
    require(payload.has_value() == (!response.bodyIsText && response.body.is_object() &&
                                    response.body.contains("data")),
            "data is found exactly in an object that has it");
    errorText(response);

    if (const auto config = _probeAnswerConfig(response, encrypted, QString()))
        require(status == 200 && config->is_object(), "a probe's configuration is an object");
    return 0;
}
