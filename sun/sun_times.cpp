#include "sun/sun_times.hpp"

#include <cmath>
#include <cstdint>

#include "astro/angles.hpp"
#include "astro/calendar.hpp"
#include "astro/horizon.hpp"
#include "astro/rise_set.hpp"
#include "astro/sidereal.hpp"
#include "astro/sun_position.hpp"
#include "output/standard_output.hpp"
#include "sun/site.hpp"
#include "sun/sun_times_steps.hpp"
#include "sun/switches.hpp"

namespace {

// Julian date of the orbital epoch 1980 January 0.0, 0h UT.
constexpr double epoch_jd = 2444238.5;
// Sidereal hours in a solar day: sidereal hours after midnight to a
// fraction of the day.
constexpr double sidereal_hours_per_day = 24.07;
// How far the sun's centre stands below the geometric horizon at sunrise
// and sunset (refraction and the sun's half-width), degrees.
constexpr double centre_below_horizon_deg = 0.835608;

}  // namespace

double interpolate_event(double st1, double st2, double lst_midnight, const char* event,
                         const char* name) {
    const double to_event_hours = wrap_hours(st1 - lst_midnight);
    const double frac = to_event_hours / sidereal_hours_per_day;
    trace("about %lf hours from midnight to %s \n", to_event_hours, event);
    trace("%lf is how far %s is into the day \n", frac, event);
    // A jump of more than an hour means the second day's value passed 24.
    if (std::fabs(st2 - st1) > 1.0) {
        st2 = 24.0 + st2;
        trace("%s corrected from %lf to %lf \n", name, st2 - 24.0, st2);
    }
    return wrap_hours((1 - frac) * st1 + frac * st2);
}

double interpolate_azimuth(double a1, double a2) {
    return 360.0 * a1 / (a1 - a2 + 360.0);
}

void horizon_correction(double dec_mean, double& dt, double& da) {
    // On the days either side of the midnight sun the sun's centre crosses
    // the horizon but never comes down to centre_below_horizon_deg below
    // it: there is no sunset, nor a sunrise.
    if (site_latitude * dec_mean > 0.0 &&
        std::fabs(site_latitude) + std::fabs(dec_mean) > 90.0 - centre_below_horizon_deg) {
        refuse_circumpolar();
    }
    const double psi = acos_deg(sin_deg(site_latitude) / cos_deg(dec_mean));
    // On the edge of the polar night, where the sun's centre barely clears
    // the horizon, the correction has no value.
    const double sin_y = sin_deg(centre_below_horizon_deg) / sin_deg(psi);
    if (!(sin_y <= 1.0)) {
        refuse_circumpolar();
    }
    const double y = asin_deg(sin_y);
    da = asin_deg(tan_deg(centre_below_horizon_deg) / tan_deg(psi));
    dt = (y * 240.0 / cos_deg(dec_mean)) / 3600.0;
}

double mean_right_ascension(double ra1, double ra2) {
    // Across 0h of right ascension the mean is taken through 24.
    double ra_mean = ra1 < ra2 ? (ra1 + ra2) / 2.0 : (ra1 + ra2 + 24.0) / 2.0;
    if (ra_mean > 24.0) {
        ra_mean = ra_mean - 24.0;
    }
    return ra_mean;
}

namespace {

// Prints an angle in whole degrees and minutes of arc.
[[maybe_unused]] void print_angle(const char* format, double degrees) {
    std::int16_t d;
    std::int16_t m;
    hours_to_clock(degrees, d, m);
    print(format, d, m);
}

// The sun's altitude and azimuth at the local time of day asked for, from
// the mean of its two places of the date.
[[maybe_unused]] void report_position(double ra1, double ra2, double dec_mean, double jd,
                                      std::int16_t hour, std::int16_t minute, std::int16_t second,
                                      std::int16_t zone) {
    const double ra_mean = mean_right_ascension(ra1, ra2);
    // Universal Time of the moment as a fraction of the day from 0h of the
    // date, then split as a Greenwich noon plus the days since it.
    double ut_frac = (frac_hours(hour, minute, second) + zone) / 24.0;
    if (ut_frac > 0.5) {
        ut_frac = ut_frac - 0.5;
        jd = jd + 0.5;
    } else {
        ut_frac = ut_frac + 0.5;
        jd = jd - 0.5;
    }
    const double gst_now = greenwich_sidereal_time(jd, ut_frac);
    double alt;
    double az;
    horizon_coords(ra_mean, dec_mean, gst_now, alt, az);
    print("The sun is at:   ");
    print_angle("Azimuth: %3d %02d'  ", az);
    print_angle("Altitude: %3d %02d'\n", alt);
}

}  // namespace

void sun_times(std::int16_t year, std::int16_t month, std::int16_t day, std::int16_t hour,
               std::int16_t minute, std::int16_t second, std::int16_t zone, std::int16_t& rise_hour,
               std::int16_t& rise_minute, std::int16_t& set_hour, std::int16_t& set_minute) {
    trace("Date: %d/%d/%d, Time: %d:%d:%d,Tz: %d,Lat: %lf,Lon: %lf \n", month, day, year, hour,
          minute, second, zone, site_latitude, site_longitude);
    calc_year = year;
    calc_zone = zone;

    // The sun's place at 0h UT of the date and one day later.
    const double jd = julian_date(month, day, year);
    const double days = jd - epoch_jd;
    const double lon1 = solar_longitude(days);
    const double lon2 = solar_longitude(days + 1.0);
    double ra1, dec1, ra2, dec2;
    ecliptic_to_equatorial(lon1, ra1, dec1);
    ecliptic_to_equatorial(lon2, ra2, dec2);
    // ar1, as1, ar2 and as2, the azimuths, only feed the report.
    double st1r, st1s, ar1, as1;
    double st2r, st2s, ar2, as2;
    rise_set_lst(ra1, dec1, st1r, st1s, ar1, as1);
    rise_set_lst(ra2, dec2, st2r, st2s, ar2, as2);

    // How far into the local day each event falls, from the sidereal time
    // at local midnight; the event's sidereal time is interpolated between
    // the two days at that fraction.
    const double lst_midnight =
        wrap_hours(greenwich_sidereal_time(jd - 0.5, zone / 24.0 + 0.5) - site_longitude / 15.0);
    trace("local sidereal time of midnight is %lf \n", lst_midnight);

    const double rise_lst = interpolate_event(st1r, st2r, lst_midnight, "dawn", "st2r");
    const double set_lst = interpolate_event(st1s, st2s, lst_midnight, "sunset", "st2s");
    trace("Uncorrected rise = %lf,set = %lf \n", rise_lst, set_lst);

    // The azimuths of rising and setting, interpolated: they only feed the
    // report (report_on).
    [[maybe_unused]] const double az_rise = interpolate_azimuth(ar1, ar2);
    [[maybe_unused]] const double az_set = interpolate_azimuth(as1, as2);

    // The sun's centre is centre_below_horizon_deg below the geometric
    // horizon at the moment we call sunrise or sunset: rising comes dt
    // earlier and setting dt later, and both points move da toward the
    // north, which is toward the site's own pole at a northern site; south
    // of the equator da is negative, toward the south pole. da only feeds
    // the trace and the report.
    const double dec_mean = (dec1 + dec2) / 2.0;
    double dt;
    double da;
    horizon_correction(dec_mean, dt, da);
    trace("Corrections: dt = %lf,da = %lf \n", dt, da);

    lst_to_local(rise_lst - dt, jd, rise_hour, rise_minute);
    if constexpr (report_on != 0) {
        print_angle("Azimuth: %3d %02d'\n", az_rise - da);
    }
    lst_to_local(set_lst + dt, jd, set_hour, set_minute);
    if constexpr (report_on != 0) {
        print_angle("Azimuth: %3d %02d'\n", az_set + da);
        report_position(ra1, ra2, dec_mean, jd, hour, minute, second, zone);
    }
}
