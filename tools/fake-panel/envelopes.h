#pragma once

#include "panel_call.h"
#include "panel_switches.h"

#include <QString>

// How each flavour wraps answers. V2Board and its forks answer {"data": …} and report
// every business error as HTTP 500 {"message": …}; XBoard wraps successes as
// {"status":"success","message":…,"data":…} and errors in a "fail" envelope, mostly 400.
namespace fakepanel {

Reply success(Flavour flavour, nlohmann::ordered_json data);
// A business rule refused the call ("邮箱或密码错误"); `xboardStatus` is the status
// XBoard uses for it (400, 422, 429 …), V2Board always uses 500.
Reply businessError(Flavour flavour, const QString& message, int xboardStatus = 400);
// A missing, unknown or expired sign-in: 403 in every flavour.
Reply notSignedIn(Flavour flavour, const QString& message = QStringLiteral("未登录或登陆已过期"));
// A failed form validation, as Laravel answers it in every flavour: 422 with "errors".
Reply validationError(const QString& field, const QString& message);
// An answer with any status and message value (the error fault switch).
Reply failure(Flavour flavour, int status, const nlohmann::ordered_json& message);

} // namespace fakepanel
