#pragma once

#include "shell/error_text.h"

#include <QString>

#include <exception>

namespace ovelin {

// A failed panel call of the sign-in screens: the "[Auth]" error line (`logPrefix` plus
// the error) and one error toast with the panel's message, the network text, or the
// translation of `fallbackKey`.
void reportAuthFailure(const QString& logPrefix, const std::exception_ptr& error,
                       const char* fallbackKey);

} // namespace ovelin
