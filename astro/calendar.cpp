#include "astro/calendar.hpp"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "output/standard_output.hpp"
#include "sun/switches.hpp"

double julian_date(std::int16_t month, std::int16_t day, std::int16_t year) {
    // The Gregorian calendar began in October 1582; earlier dates would need
    // the Julian calendar, which this formula does not know.  The program's
    // date path refuses such a year first, before the date line, as "Cannot
    // handle years prior to 1583"; these words come out only for a year that
    // reaches the computation unchecked, as the today path's year does when
    // the clock is set before 1583.
    if (year < 1583) {
        print("Can't handle dates before 1583\n");
        std::exit(1);
    }
    // January and February count as months 13 and 14 of the year before, so
    // that the leap day falls at the end of the counted year.
    if (month == 1 || month == 2) {
        year = static_cast<std::int16_t>(year - 1);
        month = static_cast<std::int16_t>(month + 12);
    }
    const std::int32_t a = year / 100;
    const std::int32_t b = 2 - a + a / 4;
    const auto c = static_cast<std::int32_t>(365.25 * year);
    const auto d = static_cast<std::int32_t>(30.6001 * (month + 1.0));
    const double jd = day + (b + c + d) + 1720994.5;
    trace("Julian date for %d/%d/%d is %lf \n", month, day, year, jd);
    return jd;
}

double frac_hours(std::int16_t hour, std::int16_t minute, std::int16_t second) {
    const double r = (minute / 60.0 + second / 3600.0) + hour;
    trace("For time %d:%d:%d frac hours are: %lf \n", hour, minute, second, r);
    return r;
}

void hours_to_clock(double value, std::int16_t& hour, std::int16_t& minute) {
    // Outside 16 bits the whole part cannot be stored: saturate instead of
    // converting out of range.
    if (std::isnan(value)) {
        hour = 0;
        minute = 0;
        return;
    }
    if (!(value < 32768.0)) {
        hour = 32767;
        minute = 59;
        return;
    }
    if (!(value > -32769.0)) {
        hour = -32768;
        minute = -59;
        return;
    }
    hour = static_cast<std::int16_t>(value);
    const double f = std::fmod(value, 1.0);
    minute = static_cast<std::int16_t>(f * 60.0);
    const double s = (f * 60.0 - minute) * 60.0 + 0.5;
    if (s > 30.0) {
        minute = static_cast<std::int16_t>(minute + 1);
    }
    if (minute == 60) {
        if (hour == 32767) {
            minute = 59;
            return;
        }
        minute = 0;
        hour = static_cast<std::int16_t>(hour + 1);
    }
}
