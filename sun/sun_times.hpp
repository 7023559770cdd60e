// Sunrise and sunset at the site for a local date.
#pragma once

#include <cstdint>

// Given a local date (year of at least 1583; month and day roll over), a
// local time of day and the zone offset (hours to subtract from Universal
// Time to get local time: 5 for EST, 4 for EDT), writes the local clock
// times of sunrise and sunset, hours 0 to 24 and minutes.  The time of day
// matters only to the position report printed when report_on is set.
void sun_times(std::int16_t year, std::int16_t month, std::int16_t day, std::int16_t hour,
               std::int16_t minute, std::int16_t second, std::int16_t zone, std::int16_t& rise_hour,
               std::int16_t& rise_minute, std::int16_t& set_hour, std::int16_t& set_minute);
