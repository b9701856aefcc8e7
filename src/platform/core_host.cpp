#include "platform/core_host.h"

#include "platform/process_core_host.h"

#include <QCoreApplication>

namespace ovelin {

CoreHostError::CoreHostError(QString code, QString message, QString details)
    : std::runtime_error((message.isEmpty() ? code : message).toStdString())
    , m_code(std::move(code))
    , m_message(std::move(message))
    , m_details(std::move(details)) {}

namespace {

CoreHost*& installedHost() {
    static CoreHost* host = nullptr;
    return host;
}

CoreHost& platformHost() {
    // Parented to the application so that a core still running at exit is stopped with it.
    static CoreHost* host =
        new ProcessCoreHost(ProcessCoreHost::Elevation::Platform, QCoreApplication::instance());
    return *host;
}

} // namespace

CoreHost& coreHost() {
    if (CoreHost* host = installedHost())
        return *host;
    return platformHost();
}

void setCoreHostForTest(CoreHost* host) {
    installedHost() = host;
}

} // namespace ovelin
