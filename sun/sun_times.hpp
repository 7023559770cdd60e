// Sunrise and sunset at the site for a local date.
#pragma once

#include <cstdint>

// Given a local date (year of at least 1583; month and day roll over), a
// local time of day and the zone offset (hours to subtract from Universal
// Time to get local time: 5 for EST, 4 for EDT), writes the local clock
// times of sunrise and sunset, hours 0 to 24 and minutes.  hour, minute
// and second only feed the trace line and the position report printed when
// report_on is set; they do not move the times.
// Writes: calc_year and calc_zone at its start, for lst_to_local to read.
// Reads: site_latitude and site_longitude.
// Prints, when trace_on is set, its own trace lines among those of the
// routines it calls; when report_on is set, the azimuths of rising and
// setting and the sun's azimuth and altitude at the time of day.
// Refusals of the routines it calls end the run from inside them.
// References: Duffett-Smith, Practical Astronomy with your Calculator (2nd
// ed., Cambridge, 1981), ch. The sun, sunrise and sunset: the sun's places
// at 0h UT of the date and a day later, their sidereal times of rising and
// setting interpolated at the fraction of the day from local midnight
// (sidereal hours after midnight over 24.07, about the 24.0657 sidereal
// hours of a solar day), and, from ch. Coordinate systems, rising and setting,
// the correction for a horizon displaced by x = 0.835608 degree
// (refraction and the sun's half-width): psi = acos(sin(lat) / cos(decl)),
// y = asin(sin x / sin psi), dt = 240 y / cos(decl) seconds, and da =
// asin(tan x / tan psi) for the azimuths.
void sun_times(std::int16_t year, std::int16_t month, std::int16_t day, std::int16_t hour,
               std::int16_t minute, std::int16_t second, std::int16_t zone, std::int16_t& rise_hour,
               std::int16_t& rise_minute, std::int16_t& set_hour, std::int16_t& set_minute);
