// Discovery with 20 candidates of which 19 never answer: it must end as soon as the one
// live panel answers, not when the others time out (2 s here).
#include "panel/api_discovery.h"
#include "shell/app_logger.h"
#include "shell/timings.h"
#include "support/test_support.h"

#include <QCoro/QCoroTask>
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <memory>
#include <vector>

namespace {

using namespace ovelin;

// Accepts and stays silent; drop() closes what it accepted so that abandoned probes end.
class SilentServer {
public:
    // Port 0 lets the system choose a free port, which url() reads back. The lambda keeps `this`,
    // so the object must not move. One signal can stand for several waiting connections, hence the
    // loop.
    SilentServer() {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = m_server.nextPendingConnection())
                m_sockets.emplace_back(s);
        });
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()); }
    void drop() { m_sockets.clear(); }

private:
    QTcpServer m_server;
    // Declared after m_server and so destroyed before it: the sockets are also children of the
    // server, and deleting them first detaches them, so none is deleted twice.
    std::vector<std::unique_ptr<QTcpSocket>> m_sockets;
};

struct Panel {
    QProcess process;
    QString url;

    bool start() {
        process.start(test::binDir() + QStringLiteral("/fake-panel"),
                      {QStringLiteral("--port"), QStringLiteral("0")});
        if (!process.waitForStarted(5000))
            return false;
        while (!process.canReadLine() && process.waitForReadyRead(5000)) {
        }
        const QString line = QString::fromUtf8(process.readLine()).trimmed();
        url = line.section(QLatin1Char(' '), 2);
        return url.startsWith(QLatin1String("http://127.0.0.1:"));
    }

    // Posts a body such as {"list_files": {"c20.txt": "url1,url2"}} and runs a local event loop
    // until the reply has finished, so discovery starts after the exchange has ended.
    void setList(const QString& name, const QStringList& urls) {
        const nlohmann::ordered_json patch = {
            {"list_files", {{name.toStdString(), urls.join(QLatin1Char(',')).toStdString()}}}};
        QNetworkAccessManager nam;
        QNetworkRequest request(QUrl(url + QStringLiteral("/__control")));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        QNetworkReply* reply = nam.post(request, QByteArray::fromStdString(patch.dump()));
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        reply->deleteLater();
    }

    ~Panel() {
        process.kill();
        process.waitForFinished(3000);
    }
};

void BM_DiscoveryOneLiveAmongHanging(benchmark::State& state) {
    appLogger.setConsoleEnabled(false);
    // A discovery that waited for the silent servers would take about 2 s a round, which stands
    // out in the result.
    mutableTimingsForTest().discoveryConnectTimeout = std::chrono::milliseconds(2000);
    mutableTimingsForTest().discoveryReceiveTimeout = std::chrono::milliseconds(2000);
    Panel panel;
    if (!panel.start()) {
        state.SkipWithError("fake-panel is not built");
        return;
    }
    std::vector<std::unique_ptr<SilentServer>> silent;
    QStringList candidates;
    for (int i = 0; i < 19; ++i) {
        silent.push_back(std::make_unique<SilentServer>());
        candidates << silent.back()->url();
    }
    candidates << panel.url; // the live one last: it may not wait behind the others
    panel.setList(QStringLiteral("c20.txt"), candidates);

    DiscoverySources sources;
    sources.listUrls = {panel.url + QStringLiteral("/lists/c20.txt")};
    for (auto _ : state) {
        const auto result = QCoro::waitFor(discoverEndpoint(sources));
        if (!result || result->baseUrl != panel.url) {
            state.SkipWithError("the live panel did not win");
            break;
        }
        // Untimed clean-up: closing the accepted sockets ends the abandoned probes, and the event
        // loop needs a moment to handle that. Otherwise leftovers of one round would weigh on the
        // next.
        state.PauseTiming();
        for (auto& s : silent)
            s->drop();
        QTest::qWait(20);
        state.ResumeTiming();
    }
}
// The fixed count keeps the library from calling the function repeatedly to find one, which would
// start a new fake panel each time.
BENCHMARK(BM_DiscoveryOneLiveAmongHanging)->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace

int main(int argc, char** argv) {
    // Sockets, QProcess and event loops need the application object, which BENCHMARK_MAIN() does
    // not create.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
