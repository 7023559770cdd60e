// Today's sunrise and sunset, from one reading of the platform's clock.
#pragma once

#include <cstdint>
#include <ctime>

// Given the local broken-down time of the present moment (years from 1900,
// months from 0, the daylight-saving flag as the platform reports it),
// writes the clock times of sunrise and sunset of that local date, in EDT
// (zone offset 4) while daylight-saving time is in effect, else in EST (5).
// The year must fit 16 bits.
void sun_times_now(const std::tm& now, std::int16_t& rise_hour, std::int16_t& rise_minute,
                   std::int16_t& set_hour, std::int16_t& set_minute);
