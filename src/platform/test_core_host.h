#pragma once

#include "platform/process_core_host.h"

#include <QList>
#include <QVariantMap>

#include <deque>
#include <optional>
#include <variant>

namespace ovelin {

// A host for tests: TUN cores run directly (no elevation prompt), every call is recorded,
// and the next start or install can be scripted to fail the way a real host does.
class TestCoreHost : public ProcessCoreHost {
    Q_OBJECT
public:
    struct Call {
        QString method;        // "start", "stop", "isRunning", "installBinary"
        QVariantMap arguments; // "binaryPath", "configPath", "tunMode" / "path"
    };

    explicit TestCoreHost(QObject* parent = nullptr);

    QCoro::Task<bool> start(QString binaryPath, QString configPath, bool tunMode) override;
    QCoro::Task<> stop() override;
    bool isRunning() const override;
    QCoro::Task<bool> installBinary(QString path) override;

    // The next start answers `result` without launching anything.
    void queueStartResult(bool result);
    // The next start fails with `error` without launching anything.
    void queueStartError(const CoreHostError& error);
    // Fixed answer of installBinary; nullopt (default) really makes the file executable.
    void setInstallResult(std::optional<bool> result) { m_installResult = result; }

    const QList<Call>& calls() const { return m_calls; }
    int callCount(const QString& method) const;
    void clearCalls() { m_calls.clear(); }

private:
    std::deque<std::variant<bool, CoreHostError>> m_startScript;
    std::optional<bool> m_installResult;
    mutable QList<Call> m_calls;
};

} // namespace ovelin
