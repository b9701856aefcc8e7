// read-panel: one panel answer read by the client's own reader, printed as the screen
// words it.
#include "tool_command.h"

#include "commerce/wallet_rules.h"
#include "panel/bounded_json.h"
#include "panel/http_error.h"
#include "shell/app_config.h"
#include "shell/localization.h"

#include <nlohmann/json.hpp>

namespace {

using namespace ovelin;
using Json = nlohmann::ordered_json;

const char* const kUsage =
    "usage: ovelin-tool read-panel giftcard --backend V2Board|XiaoV2Board|XBoard\n"
    "         [--status N] [--locale zh-CN] [FILE|-]\n"
    "  the body of one redeem answer; --status gives its HTTP status (default 200)\n";

int usageError(const QString& problem) {
    tool::err() << "read-panel: " << problem << "\n" << kUsage;
    return 2;
}

// The redeem page's message for one answer: the success wording of a 2xx answer, the
// failure wording otherwise (and for a success the page cannot word).
QString giftCardMessage(const Json& body, int status, bool xboard) {
    try {
        if (status < 200 || status > 299)
            throw HttpError(HttpErrorKind::BadStatus, QStringLiteral("status %1").arg(status),
                            HttpResponse{status, body, body.is_string()});
        return wallet::giftCardSuccessMessage(body, xboard);
    } catch (...) {
        return wallet::_errorMessage(std::current_exception());
    }
}

int runReadPanel(QStringList args) {
    if (args.isEmpty() || args.takeFirst() != QLatin1String("giftcard"))
        return usageError(QStringLiteral("the one record it reads is giftcard"));
    const auto backend = tool::takeOption(args, QStringLiteral("backend"));
    const auto statusText = tool::takeOption(args, QStringLiteral("status"));
    const auto locale = tool::takeOption(args, QStringLiteral("locale"));
    if (!backend ||
        (*backend != QLatin1String("V2Board") && *backend != QLatin1String("XiaoV2Board") &&
         *backend != QLatin1String("XBoard")))
        return usageError(QStringLiteral("--backend must be V2Board, XiaoV2Board or XBoard"));
    bool ok = true;
    const int status = statusText ? statusText->toInt(&ok) : 200;
    if (!ok || status < 100 || status > 599)
        return usageError(QStringLiteral("--status must be an HTTP status"));
    if (locale && !Localization::supportedLocales().contains(*locale))
        return usageError(QStringLiteral("--locale must be one of ") +
                          Localization::supportedLocales().join(QStringLiteral(", ")));
    if (args.size() > 1)
        return usageError(QStringLiteral("unexpected argument: ") + args.at(1));

    const auto input = tool::readInput(args.value(0));
    if (!input) {
        tool::err() << "read-panel: cannot read " << args.value(0, QStringLiteral("standard input"))
                    << "\n";
        return 1;
    }
    config::overrideValue(QStringLiteral("backend_type"), *backend);
    Localization::instance()->useForThisRun(locale.value_or(QStringLiteral("zh-CN")));
    // A body that is no JSON reaches the page as text, as the API client hands it on.
    const std::string_view bytes(input->constData(), std::size_t(input->size()));
    const auto decoded = decodeJson(bytes);
    const Json body = decoded ? *decoded : Json(std::string(bytes));
    const QString message = giftCardMessage(body, status, *backend == QLatin1String("XBoard"));
    tool::out() << QString::fromStdString(Json{{"message", message.toStdString()}}.dump(
                       -1, ' ', false, Json::error_handler_t::replace))
                << "\n";
    return 0;
}

const bool registered = ovelin::tool::registerCommand(
    {"read-panel",
     "read-panel giftcard --backend B [--status N] [--locale L] [FILE|-]\n"
     "                                      the redeem page's message for one answer (JSON)",
     runReadPanel});

} // namespace
