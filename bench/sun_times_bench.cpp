// The cost of one computation of sunrise and sunset: a date of 1988, the
// latest date a 16-bit year holds, and libnova's rise and set of the sun for
// the same date and site, all in one run so that their ratios hold on a busy
// machine.
#include <benchmark/benchmark.h>
#include <libnova/solar.h>

#include <cstdint>

#include "sun/sun_times.hpp"

namespace {

void run_sun_times(benchmark::State& state, std::int16_t year, std::int16_t month,
                   std::int16_t day) {
    for ([[maybe_unused]] auto _ : state) {
        std::int16_t rise_hour, rise_minute, set_hour, set_minute;
        sun_times(year, month, day, 12, 0, 0, 5, rise_hour, rise_minute, set_hour, set_minute);
        benchmark::DoNotOptimize(rise_hour);
        benchmark::DoNotOptimize(rise_minute);
        benchmark::DoNotOptimize(set_hour);
        benchmark::DoNotOptimize(set_minute);
    }
}

void BM_sun_times(benchmark::State& state) {
    run_sun_times(state, 1988, 10, 1);
}
BENCHMARK(BM_sun_times);

// The mean longitude of this date is some 31,000 turns from the epoch.
void BM_sun_times_far_year(benchmark::State& state) {
    run_sun_times(state, 32767, 12, 31);
}
BENCHMARK(BM_sun_times_far_year);

// libnova counts longitude east and gives the next rise and set after the
// instant it is handed: local midnight that begins 1988 October 1 in EST
// (5h UT) yields that day's sunrise and sunset.
void BM_libnova_solar_rst(benchmark::State& state) {
    ln_lnlat_posn site{-84.0, 33.2};
    const double local_midnight = 2447435.5 + 5.0 / 24.0;
    for ([[maybe_unused]] auto _ : state) {
        ln_rst_time rst;
        benchmark::DoNotOptimize(ln_get_solar_rst(local_midnight, &site, &rst));
        benchmark::DoNotOptimize(rst);
    }
}
BENCHMARK(BM_libnova_solar_rst);

}  // namespace

BENCHMARK_MAIN();
