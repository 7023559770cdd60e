// Sunrise and sunset at the site for a local date.
#pragma once

#include <cstdint>

// Given a local date (year of at least 1583; month and day roll over), a
// local time of day and the zone offset (hours to subtract from Universal
// Time to get local time: 5 for EST, 4 for EDT), writes the local clock
// times of sunrise and sunset, hours 0 to 24 and minutes.  The time of day
// matters only to the position report printed when report_on is set.
// Writes: calc_year and calc_zone at its start, for lst_to_local to read.
// Reads: site_latitude and site_longitude.
// Source: the sun's places at 0h UT of the date and a day later
// (solar_longitude, from the orbital elements of the epoch 1980 January
// 0.0), their sidereal times of rising and setting interpolated at the
// fraction of the day from local midnight, and the allowance of about 50'
// (0.835608 degree) for refraction and the sun's half-width at rising and
// setting.
// Prints, when trace_on is set, its own trace lines among those of the
// routines it calls; when report_on is set, the azimuths of rising and
// setting and the sun's azimuth and altitude at the time of day.
// Refusals of the routines it calls end the run from inside them.
void sun_times(std::int16_t year, std::int16_t month, std::int16_t day, std::int16_t hour,
               std::int16_t minute, std::int16_t second, std::int16_t zone, std::int16_t& rise_hour,
               std::int16_t& rise_minute, std::int16_t& set_hour, std::int16_t& set_minute);
