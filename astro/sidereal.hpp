// Sidereal time: Greenwich mean sidereal time at an instant, and local
// sidereal time at the site turned back into local clock time.
#pragma once

#include <cstdint>

// Given jd, the Julian date of a Greenwich noon (a whole number of days),
// and f, the days since that noon, returns the Greenwich mean sidereal time
// at jd + f in hours, in [0, 24] for f from 0 to 1 (IAU 1982, from J2000.0).
double greenwich_sidereal_time(double jd, double f);

// Given the Julian date jd of 0h Universal Time of a date, returns the
// Greenwich sidereal time at that instant in hours, in [0, 24], from the
// sidereal time of January 0.0 of calc_year (which it reads) referred to
// 1900 January 0.5 and 0.0657098 h a day: the reduction lst_to_local uses.
double sidereal_time_0h_ut_hours(double jd);

// Given a local sidereal time at the site in hours and the Julian date jd of
// 0h Universal Time of a date of the year calc_year, writes the local clock
// time, in the zone calc_zone, at which that sidereal time occurs on the
// date: whole hours (0 to 24) and minutes, rounded to the nearest minute.
void lst_to_local(double lst, double jd, std::int16_t& hour, std::int16_t& minute);
