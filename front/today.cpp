#include "front/today.hpp"

#include <cstdint>
#include <ctime>

#include "sun/sun_times.hpp"

// A 32-bit time_t (a 32-bit glibc target built without _TIME_BITS=64) reads
// every clock outside 1901..2038 as 1969: refuse to build rather than print it.
static_assert(sizeof(std::time_t) * 8 >= 64, "std::time_t must hold at least 64 bits");

void sun_times_now(const std::tm& now, std::int16_t& rise_hour, std::int16_t& rise_minute,
                   std::int16_t& set_hour, std::int16_t& set_minute) {
    std::int16_t zone = 5;
    if (now.tm_isdst != 0) {
        zone = 4;
    }
    sun_times(static_cast<std::int16_t>(now.tm_year + 1900),
              static_cast<std::int16_t>(now.tm_mon + 1), static_cast<std::int16_t>(now.tm_mday),
              static_cast<std::int16_t>(now.tm_hour), static_cast<std::int16_t>(now.tm_min),
              static_cast<std::int16_t>(now.tm_sec), zone, rise_hour, rise_minute, set_hour,
              set_minute);
}
