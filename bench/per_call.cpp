// Makes a number of calls of one of the benchmark's three cases, for
// callgrind: the instructions of a run with n + k calls less those of a run
// with n calls are the cost of k calls alone, with no start-up, no binding
// of a library function and no first touch of a table in it.
//   per_call near|far|libnova <calls>
#include <libnova/solar.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "sun/sun_times.hpp"

namespace {

volatile std::int16_t sink;

void sun_times_of(std::int16_t year, std::int16_t month, std::int16_t day) {
    std::int16_t rise_hour, rise_minute, set_hour, set_minute;
    sun_times(year, month, day, 12, 0, 0, 5, rise_hour, rise_minute, set_hour, set_minute);
    sink = static_cast<std::int16_t>(rise_hour + rise_minute + set_hour + set_minute);
}

// The same date and site as the benchmark's libnova case.
void libnova_rst() {
    ln_lnlat_posn site{-84.0, 33.2};
    ln_rst_time rst;
    sink = static_cast<std::int16_t>(ln_get_solar_rst(2447435.5 + 5.0 / 24.0, &site, &rst));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        return 2;
    }
    const long calls = std::strtol(argv[2], nullptr, 10);
    for (long i = 0; i < calls; ++i) {
        if (std::strcmp(argv[1], "near") == 0) {
            sun_times_of(1988, 10, 1);
        } else if (std::strcmp(argv[1], "far") == 0) {
            sun_times_of(32767, 12, 31);
        } else if (std::strcmp(argv[1], "libnova") == 0) {
            libnova_rst();
        } else {
            return 2;
        }
    }
    return 0;
}
