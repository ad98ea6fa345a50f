// Chart engine throughput: one chart is two passes of ten bodies, houses, vargas and friendships.
#include <benchmark/benchmark.h>

#include "engine/ChartEngine.h"
#include "engine/Panchang.h"

namespace {

ostrel::BirthData SampleBirth() {
    ostrel::BirthData b;
    b.BirthDay = 15;
    b.BirthMonth = 8;
    b.BirthYear = 1975;
    b.BirthHour = 9;
    b.BirthMinute = 35;
    b.LatitudeDeg = 28;
    b.LatitudeMin = 39;
    b.LatitudeDir = "N";
    b.LongitudeDeg = 77;
    b.LongitudeMin = 13;
    b.LongitudeDir = "E";
    b.ZoneMeridian = 82.5;
    b.ZoneHours = 5.5;
    b.TrueRahu = true;
    return b;
}

void BM_ComputeBirthChart(benchmark::State& state) {
    ostrel::BirthData birth = SampleBirth();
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
    const ostrel::BirthData birth = SampleBirth();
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
