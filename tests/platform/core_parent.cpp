// A stand-in for the client in tests of the core's lifetime: starts one core through the
// real host and then just runs, until a test kills it.
//
//   core-parent <app-support-dir> <timing-factor> <core> [<elevation-command>]
#include "platform/app_paths.h"
#include "platform/process_core_host.h"
#include "shell/timings.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>

#include <cstdio>
#include <memory>

using namespace ovelin;

namespace {

QCoro::Task<> startCore(ProcessCoreHost& host, QString core) {
    const bool started = co_await host.start(core, QStringLiteral("parent.json"), true);
    std::printf(started ? "started\n" : "failed\n");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4)
        return 2;
    setAppSupportDirectoryForTest(args.at(1));
    scaleTimings(args.at(2).toDouble());
    const bool elevated = args.size() > 4;
    ProcessCoreHost host(elevated ? ProcessCoreHost::Elevation::Platform
                                  : ProcessCoreHost::Elevation::None);
    if (elevated)
        host.setElevationCommand(args.at(4));
    startCore(host, args.at(3));
    return app.exec();
}
