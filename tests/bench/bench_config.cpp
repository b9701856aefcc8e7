// Every core start builds and serialises the configuration: 10,000 nodes should take under
// 80 ms, and 100,000 about ten times that.
#include "proxy/singbox_config_builder.h"
#include "proxy_config/demo_node_records.h"

#include <benchmark/benchmark.h>

namespace {

void BM_BuildConfig(benchmark::State& state) {
    const auto nodes = ovelin::test::manyNodeRecords(std::size_t(state.range(0)));
    const bool tun = state.range(1) != 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string config = ovelin::SingboxConfigBuilder::buildConfigForNodes(
            nodes, false, 12440, tun, 12450, QStringLiteral("/srv/ovelin"), true, "secret");
        bytes = config.size();
        benchmark::DoNotOptimize(config.data());
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_BuildConfig)
    ->ArgNames({"nodes", "tun"})
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Args({100000, 0})
    ->Args({100, 0})
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// The document alone, without its text form: shows how the cost splits.
void BM_BuildDocument(benchmark::State& state) {
    const auto nodes = ovelin::test::manyNodeRecords(std::size_t(state.range(0)));
    for (auto _ : state) {
        auto document = ovelin::SingboxConfigBuilder::_buildSingboxConfigForNodes(
            nodes, false, 12440, false, 12450, QStringLiteral("/srv/ovelin"), true, "secret");
        benchmark::DoNotOptimize(document);
    }
}
BENCHMARK(BM_BuildDocument)
    ->ArgNames({"nodes"})
    ->Arg(10000)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
