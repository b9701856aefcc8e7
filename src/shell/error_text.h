#pragma once

#include <QString>

#include <exception>

namespace ovelin {

// The error's own text (`what()`), for log lines; "unknown error" for anything else.
QString describeError(const std::exception_ptr& error);

} // namespace ovelin
