#include "astro/sidereal.hpp"

#include <cmath>

#include "astro/angles.hpp"
#include "astro/calendar.hpp"
#include "sun/site.hpp"
#include "sun/switches.hpp"

double greenwich_sidereal_time(double jd, double f) {
    // n whole centuries from J2000.0 to the noon jd, and t the rest,
    // measured to the midnight jd + 0.5: the 100 whole days a century of
    // the linear term drop out when the fraction of a day is taken.
    const double big_t = (jd - 2451545.0) / 36525.0;
    const double n = std::floor(big_t);
    const double century_start_jd = n * 36525.0 + 2451545.0;
    const double t = (jd - century_start_jd + 0.5) / 36525.0;
    double s = n * 184.812866 + 24110.54841;
    s = t * 8640184.812866 + s;
    s = big_t * big_t * 0.093104 + s;
    s = s - big_t * big_t * big_t * 6.2e-06;
    s = s / 86400.0;
    s = s - std::floor(s);
    double g = ((f - 0.5) * 1.002737909 + s) * 24.0;
    if (g < 0.0) {
        g = g + 24.0;
    }
    if (g > 24.0) {
        g = g - 24.0;
    }
    trace("For jd = %lf,f = %lf,gst = %lf \n", jd, f, g);
    return g;
}

double sidereal_time_0h_ut_hours(double jd) {
    const double jd0 = julian_date(1, 0, calc_year);
    const double days = jd - jd0;
    const double t = (jd0 - 2415020.0) / 36525.0;
    const double r = t * t * 2.58e-05 + t * 2400.05126 + 6.6460656;
    const double b = (calc_year - 1900) * 24.0 - r + 24.0;
    return wrap_hours(days * 0.0657098 - b);
}

void lst_to_local(double lst, double jd, std::int16_t& hour, std::int16_t& minute) {
    double g = lst + site_longitude / 15.0;
    // West of Greenwich g can pass 24, east of it go below 0: one turn
    // either way.
    if (g > 24.0) {
        g = g - 24.0;
    }
    if (g < 0.0) {
        g = g + 24.0;
    }
    const double t0 = sidereal_time_0h_ut_hours(jd);
    double a = g - t0;
    if (a < 0.0) {
        a = a + 24.0;
    }
    // Sidereal hours to solar hours, then Universal to local time: the
    // day before in a zone behind Universal Time, the day after in one
    // ahead of it (a negative calc_zone), one day either way.
    double l = a * 0.99727 - calc_zone;
    if (l < 0.0) {
        l = l + 24.0;
    }
    if (l > 24.0) {
        l = l - 24.0;
    }
    hours_to_clock(l, hour, minute);
}
