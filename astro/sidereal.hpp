// Sidereal time: Greenwich mean sidereal time at an instant, and local
// sidereal time at the site turned back into local clock time.
#pragma once

#include <cstdint>

// Given jd, the Julian date of a Greenwich noon (a whole number of days),
// and f, the days since that noon, returns the Greenwich mean sidereal time
// at jd + f in hours, in [0, 24] for f from 0 to 1.
// Reads: no site constant, nor calc_year or calc_zone.
// Source: the IAU 1982 expression for GMST at 0h UT, 24110.54841 +
// 8640184.812866 T + 0.093104 T^2 - 6.2e-6 T^3 seconds (T in Julian
// centuries from J2000.0), advancing 1.002737909 sidereal days per solar
// day from there.
// Prints its trace line when trace_on is set.
double greenwich_sidereal_time(double jd, double f);

// Given the Julian date jd of 0h Universal Time of a date, returns the
// Greenwich sidereal time at that instant in hours, in [0, 24]: the
// reduction lst_to_local uses.
// Reads: calc_year, which sun_times writes.
// Source: the sidereal-time formula referred to 1900 January 0.5, 6.6460656
// + 2400.05126 T + 2.58e-5 T^2 hours at January 0.0 of the year (T in
// Julian centuries from 1900 January 0.5), advancing 0.0657098 h a day.
// Prints julian_date's trace line for January 0 of calc_year when trace_on
// is set.
double sidereal_time_0h_ut_hours(double jd);

// Given a local sidereal time at the site in hours and the Julian date jd of
// 0h Universal Time of a date of the year calc_year, writes the local clock
// time, in the zone calc_zone, at which that sidereal time occurs on the
// date: whole hours (0 to 24) and minutes, rounded to the nearest minute.
// Reads: site_longitude, calc_year and calc_zone, which sun_times writes.
// Source: the sidereal-time formula referred to 1900 January 0.5, 6.6460656
// + 2400.05126 T + 2.58e-5 T^2 hours at January 0.0 of the year (T in
// Julian centuries from 1900 January 0.5) and 0.0657098 hours more each
// day, with 0.99727 solar hours to the sidereal hour.
// Prints no line of its own; with trace_on set, julian_date prints its line
// for January 0 of calc_year.
void lst_to_local(double lst, double jd, std::int16_t& hour, std::int16_t& minute);
