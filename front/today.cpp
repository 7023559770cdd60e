#include "front/today.hpp"

#include <cstdint>
#include <ctime>

#include "sun/sun_times.hpp"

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
