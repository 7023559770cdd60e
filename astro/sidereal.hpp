// Sidereal time: Greenwich mean sidereal time at an instant, and local
// sidereal time at the site turned back into local clock time.
#pragma once

#include <cstdint>

// Given jd, the Julian date of a Greenwich noon (a whole number of days),
// and f, the days since that noon, returns the Greenwich mean sidereal time
// at jd + f in hours, in [0, 24] for f from 0 to 1.
// Reads: no site constant, nor calc_year or calc_zone.
// Prints its trace line when trace_on is set.
// References: Aoki et al. 1982, A&A 105, 359: the IAU 1982 expression for
// GMST at 0h UT1, 24110.54841 + 8640184.812866 T + 0.093104 T^2 - 6.2e-6
// T^3 seconds, T in Julian centuries from J2000.0.  Departs from it: the
// square and cube terms take T to the noon jd, half a day before the 0h
// that the linear term is measured to (about 2.5e-6 s a century from
// J2000.0); the linear term is summed as whole centuries plus the rest,
// which gives the same time of day; and the rate 1.002737909 from 0h on is
// the paper's ratio of sidereal to solar time cut to nine decimals.
double greenwich_sidereal_time(double jd, double f);

// Given the Julian date jd of 0h Universal Time of a date, returns the
// Greenwich sidereal time at that instant in hours, in [0, 24]: the
// reduction lst_to_local uses.
// Reads: calc_year, which sun_times writes.
// Prints julian_date's trace line for January 0 of calc_year when trace_on
// is set.
// References: Duffett-Smith, Practical Astronomy with your Calculator (2nd
// ed., Cambridge, 1981), ch. Time: the sidereal time of January 0.0 of the
// year, 6.6460656 + 2400.051262 T + 0.00002581 T^2 hours with T in Julian
// centuries from 1900 January 0.5, and 0.0657098 hours more for each day
// of the year.  Departs from it: the two coefficients are cut to 2400.05126
// and 2.58e-5; and the sum is reduced into [0, 24] in whole days, where the
// book adds 24 once, so that a date rolled out of calc_year by its month
// or day still gives a time of day.
double sidereal_time_0h_ut_hours(double jd);

// Given a local sidereal time at the site in hours and the Julian date jd of
// 0h Universal Time of a date of the year calc_year, writes the local clock
// time, in the zone calc_zone, at which that sidereal time occurs on the
// date: whole hours (0 to 24) and minutes, the minute rounded up when more
// than 29.5 seconds remain, as hours_to_clock rounds it (12 h 0 min 29.6 s
// gives 12:01).
// Reads: site_longitude, calc_year and calc_zone, which sun_times writes.
// Prints no line of its own; with trace_on set, julian_date prints its line
// for January 0 of calc_year.
// References: Duffett-Smith (2nd ed., 1981), ch. Time: local to Greenwich
// sidereal time, then Greenwich sidereal time to UT from the sidereal time
// at 0h UT of the date (sidereal_time_0h_ut_hours), then UT to zone time.
// Departs from it: 0.99727 solar hours to the sidereal hour, the book's
// 0.9972695663 rounded to five decimals; and the clock time is brought into
// the day by one turn of 24 solar hours after the conversion, where 24
// sidereal hours are 23.93 solar ones: an event on the Universal day after
// the date's (a sunset after 19:00 EST at Atlanta) comes out 3.9 minutes
// late, and one on the Universal day before (east of Greenwich, a sunrise
// before 10:00 AEST at Sydney) 3.9 minutes early.
void lst_to_local(double lst, double jd, std::int16_t& hour, std::int16_t& minute);
