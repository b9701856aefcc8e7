// The node sheet filters as the user types, on the UI thread: a keystroke over 10,000 nodes
// must take well under a frame (16 ms), whichever order the sheet shows.
#include "links/panel_node_meta.h"
#include "proxy/node_filter_model.h"
#include "proxy/node_list_model.h"

#include <QCoreApplication>
#include <QStringList>

#include <benchmark/benchmark.h>

namespace {

const QStringList kRegions = {QStringLiteral("香港"),        QStringLiteral("日本"),
                              QStringLiteral("新加坡"),      QStringLiteral("美国"),
                              QStringLiteral("Deutschland"), QStringLiteral("台灣")};

// 10,000 members with latencies and panel data, as a large account has them.
struct Fixture {
    ovelin::NodeListModel nodes;
    ovelin::NodeFilterModel filter;

    explicit Fixture(bool fastestFirst) {
        QStringList names;
        ovelin::NodeListModel::LatencyMap latencies;
        ovelin::PanelNodeMetaMap meta;
        for (int i = 0; i < 10000; ++i) {
            const QString name = QStringLiteral("%1 %2 | VLESS Reality HK-%3")
                                     .arg(kRegions.at(i % kRegions.size()))
                                     .arg(i, 5, 10, QLatin1Char('0'))
                                     .arg(i % 97);
            names << name;
            if (i % 5 != 0)
                latencies.insert(name, (i * 7919) % 900 + 20);
            meta.insert(name, {i % 3 == 0 ? 2.0 : 1.0, i % 11 != 0});
        }
        nodes.setNames(names);
        nodes.setLatencies(latencies);
        nodes.setPanelMeta(meta);
        filter.setFastestFirst(fastestFirst);
        filter.setNodes(&nodes);
    }
};

// One keystroke: the query grows by a letter, then the next iteration starts over.
void filterKeystrokes(benchmark::State& state, bool fastestFirst) {
    Fixture f(fastestFirst);
    const QStringList queries = {QStringLiteral("h"),         QStringLiteral("hk"),
                                 QStringLiteral("hk-1"),      QStringLiteral("香"),
                                 QStringLiteral("香港 hk-4"), QString()};
    int step = 0;
    for (auto _ : state) {
        f.filter.setQuery(queries.at(step++ % queries.size()));
        benchmark::DoNotOptimize(f.filter.rowCount());
    }
    state.counters["nodes"] = f.nodes.count();
}

void BM_NodeFilterPanelOrder(benchmark::State& state) {
    filterKeystrokes(state, false);
}
BENCHMARK(BM_NodeFilterPanelOrder)->Unit(benchmark::kMillisecond);

void BM_NodeFilterFastestFirst(benchmark::State& state) {
    filterKeystrokes(state, true);
}
BENCHMARK(BM_NodeFilterFastestFirst)->Unit(benchmark::kMillisecond);

// Switching the order over the whole unfiltered list.
void BM_NodeSortSwitch(benchmark::State& state) {
    Fixture f(false);
    bool fastest = false;
    for (auto _ : state) {
        fastest = !fastest;
        f.filter.setFastestFirst(fastest);
        benchmark::DoNotOptimize(f.filter.rowCount());
    }
}
BENCHMARK(BM_NodeSortSwitch)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
