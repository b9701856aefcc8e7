#pragma once

#include <QString>

#include <exception>

namespace ovelin {

// The toast of a failed enhanced-mode restart: the administrator hint when the user
// declined the elevation prompt, the core's own start failure as it stands, otherwise the
// general failure text. Recognised by the texts the core service raises in the current
// locale, so the choice works in every language.
QString tunToggleErrorText(const std::exception_ptr& error);

} // namespace ovelin
