#pragma once

#include <QString>

#include <stdexcept>

namespace fakecore {

// Why a configuration is refused; `reason` is the one-line complaint printed after
// "FATAL[0000] ".
class ConfigError : public std::runtime_error {
public:
    explicit ConfigError(const QString& reason)
        : std::runtime_error(reason.toStdString())
        , m_reason(reason) {}
    const QString& reason() const { return m_reason; }

private:
    QString m_reason;
};

} // namespace fakecore
