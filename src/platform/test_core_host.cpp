/*
 * Records host calls and then answers from a script or passes them to the real process host, so a
 * test can both watch and steer a core. The record is made first, so a start that throws or is
 * scripted to fail still counts.
 */
#include "platform/test_core_host.h"

namespace ovelin {

TestCoreHost::TestCoreHost(QObject* parent)
    : ProcessCoreHost(Elevation::None, parent) {}

QCoro::Task<bool> TestCoreHost::start(QString binaryPath, QString configPath, bool tunMode) {
    QVariantMap arguments{{QStringLiteral("binaryPath"), binaryPath},
                          {QStringLiteral("configPath"), configPath}};
    // The key is present only for a TUN start; a test of a plain start must expect it to be
    // missing, not false.
    if (tunMode)
        arguments.insert(QStringLiteral("tunMode"), true);
    m_calls.append({QStringLiteral("start"), arguments});
    if (!m_startScript.empty()) {
        // Each entry serves one start, in queue order, and is removed before a throw. With an
        // error and then true queued, the first start throws, the second returns true and the
        // third launches the core.
        auto scripted = std::move(m_startScript.front());
        m_startScript.pop_front();
        if (auto* error = std::get_if<CoreHostError>(&scripted))
            throw *error;
        co_return std::get<bool>(scripted);
    }
    co_return co_await ProcessCoreHost::start(binaryPath, configPath, tunMode);
}

QCoro::Task<> TestCoreHost::stop() {
    m_calls.append({QStringLiteral("stop"), {}});
    co_await ProcessCoreHost::stop();
}

bool TestCoreHost::isRunning() const {
    m_calls.append({QStringLiteral("isRunning"), {}});
    return ProcessCoreHost::isRunning();
}

QCoro::Task<bool> TestCoreHost::installBinary(QString path) {
    m_calls.append({QStringLiteral("installBinary"), {{QStringLiteral("path"), path}}});
    // Unlike the start script this answer is not used up; it holds until it is set again.
    if (m_installResult)
        co_return *m_installResult;
    co_return co_await ProcessCoreHost::installBinary(path);
}

void TestCoreHost::queueStartResult(bool result) {
    m_startScript.emplace_back(result);
}

void TestCoreHost::queueStartError(const CoreHostError& error) {
    m_startScript.emplace_back(error);
}

int TestCoreHost::callCount(const QString& method) const {
    int count = 0;
    for (const Call& call : m_calls)
        count += call.method == method ? 1 : 0;
    return count;
}

} // namespace ovelin
