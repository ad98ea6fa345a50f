// Chart engine throughput: one chart is two passes of ten bodies, houses, vargas and friendships.
#include <benchmark/benchmark.h>

#include "SampleBirth.h"
#include "engine/ChartEngine.h"
#include "engine/Panchang.h"

namespace {

void BM_ComputeBirthChart(benchmark::State& state) {
    ostrel::BirthData birth = ostrel::SampleBirth();
    ostrel::ChartState chart;
    int minute = 0;
    for (auto _ : state) {
        birth.BirthMinute = static_cast<int16_t>(minute++ % 60);
        ostrel::ComputeBirthChart(birth, chart);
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
