// Chart engine throughput: one chart is two passes of ten bodies, houses, vargas and friendships.
#include <benchmark/benchmark.h>

#include <vector>

#include "SampleBirth.h"
#include "engine/ChartEngine.h"
#include "engine/Panchang.h"
#include "tests/engine/VariedBirths.h"

namespace {

// Moments 1900-2100 at varied places, the same list on every run: one date with only the minute
// changing would keep the angles, and so the cost of the trigonometry, nearly constant.
void BM_ComputeBirthChart(benchmark::State& state) {
    const std::vector<ostrel::BirthData> births = ostrel::VariedBirths(4096);
    ostrel::ChartState chart;
    size_t next = 0;
    for (auto _ : state) {
        ostrel::ComputeBirthChart(births[next], chart);
        next = (next + 1) % births.size();
        benchmark::DoNotOptimize(chart.PlanetLongitudes.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ComputeBirthChart);

void BM_SunrisePanchang(benchmark::State& state) {
    const ostrel::BirthData birth = ostrel::SampleBirth();
    ostrel::ChartState chart;
    ostrel::ComputeBirthChart(birth, chart);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ostrel::ComputeSunriseSunset(birth, chart));
        benchmark::DoNotOptimize(ostrel::ComputePanchang(chart));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SunrisePanchang);

}  // namespace
