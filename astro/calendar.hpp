// Calendar and clock: Julian dates of Gregorian dates, decimal hours, and
// decimal values split into whole units and minutes.
#pragma once

#include <cstdint>

// Given a Gregorian date (month 1 = January; month and day may lie outside
// their usual ranges and roll over, day 0 being the last day of the month
// before), returns the Julian date at 0h Universal Time, in days.
// A year before 1583 is refused: a message on standard output, exit 1.
// Reads: no site constant, nor calc_year or calc_zone.
// Prints its trace line when trace_on is set.
// References: Meeus, Astronomical Algorithms (2nd ed., Willmann-Bell,
// 1998), ch. 7, with B = 2 - A + A/4 for the Gregorian calendar.  Departs
// in form only: int(365.25 (Y + 4716)) - 1524.5 is written int(365.25 Y)
// + 1720994.5, the same for every accepted year since 365.25 x 4716 is
// whole.  The book takes months 3 to 14 only; a month below 1 goes in as
// it is, and its negative 30.6001 (month + 1) truncates toward zero.
double julian_date(std::int16_t month, std::int16_t day, std::int16_t year);

// Given hours, minutes and seconds of any sign, returns decimal hours.
// Reads: no site constant, nor calc_year or calc_zone.
// Prints its trace line when trace_on is set.
double frac_hours(std::int16_t hour, std::int16_t minute, std::int16_t second);

// Given decimal hours (or degrees), writes the whole hours (degrees) and the
// minutes, each truncated toward zero, the minute rounded up when more than
// 29.5 seconds remain and carried into the hour at 60.  A negative value
// gives parts of zero or less and is never rounded.  Where the hour would
// not fit 16 bits the result saturates at 32767 h 59 min or -32768 h
// -59 min; NaN gives 0 h 0 min.
// Reads: no site constant, nor calc_year or calc_zone.  Never prints.
void hours_to_clock(double value, std::int16_t& hour, std::int16_t& minute);
