// The world maps draw on the UI thread while they glide: the dot grid of a phone-sized view
// (400 × 647) should take under 4 ms per frame with the software renderer, and a tile-map
// frame, which only places tiles already decoded, much less.
#include "home/dot_map_grid.h"
#include "home/map_tile_layer.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

// Each frame moves a little, as during a glide, so that nothing drawn before is reused.
void BM_DotGridFrame(benchmark::State& state) {
    ovelin::DotMapGrid grid;
    grid.setSize(QSizeF(400, 647));
    grid.setZoom(4.5);
    grid.setLat(35.68);
    grid.setColor(QColor(0x71, 0x54, 0xfe));
    QImage canvas(400, 647, QImage::Format_ARGB32_Premultiplied);
    int frame = 0;
    for (auto _ : state) {
        // Back and forth over Asia, where the view is full of land.
        grid.setLng(100 + 0.05 * (frame++ % 200));
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        grid.paint(&painter);
    }
    state.counters["dots"] = grid.dotsDrawn();
}
BENCHMARK(BM_DotGridFrame)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

// Placing a view's tiles (the arithmetic of a frame of the tile map).
void BM_TileFrameLayout(benchmark::State& state) {
    ovelin::TileMapProjection view{35.68, 139.69, 5.5, 400, 647};
    std::size_t tiles = 0;
    for (auto _ : state) {
        view.lng += 0.01;
        tiles = view.visibleTiles().size();
        benchmark::DoNotOptimize(tiles);
    }
    state.counters["tiles"] = double(tiles);
}
BENCHMARK(BM_TileFrameLayout)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
