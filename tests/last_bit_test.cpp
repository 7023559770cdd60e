// The results to the last bit, for inputs where a rearranged expression
// (x * (pi / 180) for (x * pi) / 180, a regrouped sum, the mean anomaly at
// the epoch rounded to -3.762863, a trailing constant 30.6 for 30.6001,
// whole turns of 24 h added to a sum and reduced away again) would change
// the double even where six decimals or the clock minute do not show it.
// Every reference is this implementation's own result, on x86-64 with glibc's
// libm: it detects a change in the arithmetic and cannot tell right from
// wrong (the tests of each routine do that, to six decimals).  The
// trigonometric functions of another libm may differ in the last bit.
#include <gtest/gtest.h>

#include <cstddef>

#include "astro/angles.hpp"
#include "astro/calendar.hpp"
#include "astro/horizon.hpp"
#include "astro/rise_set.hpp"
#include "astro/sidereal.hpp"
#include "astro/sun_position.hpp"
#include "atlanta_only.hpp"
#include "sun/site.hpp"
#include "sun/sun_times_steps.hpp"

namespace {

struct Exact {
    const char* what;
    double got, want;
};

template <std::size_t n>
void expect_exact(const Exact (&cases)[n]) {
    for (const auto& c : cases) {
        EXPECT_EQ(c.got, c.want) << c.what << ": " << std::hexfloat << c.got << " against "
                                 << c.want;
    }
}

TEST(LastBit, RoutinesKeepTheirOrderOfOperations) {
    SKIP_UNLESS_ATLANTA();
    double lstr, lsts, ar, as;
    rise_set_lst(0.013, -23.4, lstr, lsts, ar, as);
    // The sun at 0h UT of 1988-06-02: a right ascension of x * (1 / 15.0)
    // for x / 15.0 differs in its last bit, and no byte the guard of every
    // byte holds shows it.
    double ra, dec;
    ecliptic_to_equatorial(71.679703, ra, dec);
    calc_year = 1988;
    const Exact cases[] = {
        {"deg_to_rad(2.5999999999999996)", deg_to_rad(0x1.4ccccccccccccp+1), 0x1.73bdbd304ff95p-5},
        {"rad_to_deg(0.05)", rad_to_deg(0.05), 0x1.6eb167b830193p+1},
        {"frac_hours(1, 21, 26)", frac_hours(1, 21, 26), 0x1.5b72ea61d950cp+0},
        {"julian_date(10000, 1, 2000)", julian_date(10000, 1, 2000), 0x1.509c4cp+21},
        {"greenwich_sidereal_time, 1988-10-01", greenwich_sidereal_time(2447435.0, 5 / 24.0 + 0.5),
         0x1.6b4c728a7995ap+2},
        // Just after 0h of sidereal time, with no turn to take away.
        {"greenwich_sidereal_time, 1988-01-06 17h UT", greenwich_sidereal_time(2447167.0, 5 / 24.0),
         0x1.120c6324ee88p-5},
        // Just after 0h of sidereal time, under 0.01 h.
        {"greenwich_sidereal_time, 1988-10-01 23:20:21 UT",
         greenwich_sidereal_time(2447435.0, 40821 / 86400.0), 0x1.b5e304d324cp-13},
        // 307 centuries from J2000.0 (32767 January 1), where the square and
        // cube terms count.
        {"greenwich_sidereal_time, 32767-01-01 0h UT", greenwich_sidereal_time(13688960.0, 0.5),
         0x1.363ae00ed884p+3},
        {"sidereal_time_0h_ut_hours(1988-01-01)", sidereal_time_0h_ut_hours(2447161.5),
         0x1.aa223bc39c358p+2},
        {"sidereal_time_0h_ut_hours(1988-10-10)", sidereal_time_0h_ut_hours(2447444.5),
         0x1.411417cbff41p+0},
        // A mean anomaly that the epoch's -3.76 degrees take below 0.
        {"solar_longitude(1)", solar_longitude(1), 0x1.17b9717936969p+8},
        // A residual just over the tolerance after the first update.
        {"solar_longitude(28)", solar_longitude(28), 0x1.33388bb60844cp+8},
        {"solar_longitude(3002)", solar_longitude(3002), 0x1.679bb50703bf9p+8},
        {"solar_longitude(3197)", solar_longitude(3197), 0x1.7812b8da1914ep+7},
        {"solar_longitude(-144000)", solar_longitude(-144000), 0x1.6f71527476481p+7},
        {"ecliptic_to_equatorial ra, 1988-06-02", ra, 0x1.2b5494e5d8169p+2},
        {"ecliptic_to_equatorial dec, 1988-06-02", dec, 0x1.6304167544ea6p+4},
        {"rise_set_lst lstr", lstr, 0x1.31c12854683cdp+4},
        {"rise_set_lst lsts", lsts, 0x1.3aa55a95cb97fp+2},
        {"rise_set_lst ar", ar, 0x1.d956dda79eec5p+6},
        {"rise_set_lst as", as, 0x1.e354912c3089ep+7},
    };
    expect_exact(cases);
}

// The steps inside sun_times and the position report, with inputs as the
// trace prints them for the dates named.
TEST(LastBit, SunTimesAndHorizonKeepTheirOrderOfOperations) {
    SKIP_UNLESS_ATLANTA();
    double dt_autumn, da_autumn, dt_summer, da_summer;
    horizon_correction(-3.382112, dt_autumn, da_autumn);
    horizon_correction(22.638947, dt_summer, da_summer);
    double alt_noon, az_noon, alt_night, az_night, alt_dawn, az_dawn, alt_north, az_north;
    // 1988-10-01 at noon EST, and at 22:00 EDT, west of south below the
    // horizon.
    horizon_coords(12.522249, -3.382112, 17.709396, alt_noon, az_noon);
    horizon_coords(12.522249, -3.382112, 2.734037, alt_night, az_night);
    // 2040-01-15 at 08:00:01 EDT, east of south just below the horizon.
    horizon_coords(19.794593, -21.136833, 19.638130, alt_dawn, az_dawn);
    // A star north of the zenith, rising in the north-east.
    horizon_coords(6.0, 60.0, 8.0, alt_north, az_north);
    const Exact cases[] = {
        // 1988-10-01.
        {"interpolate_event, rising", interpolate_event(6.631324, 6.708688, 0.076541, "", ""),
         0x1.a9c0c9ef458b4p+2},
        {"interpolate_event, setting", interpolate_event(18.352796, 18.396190, 0.076541, "", ""),
         0x1.262c02d5bff4bp+4},
        // 1988-07-06: the rising sidereal time passes 24 between the days.
        {"interpolate_event, rising past 24",
         interpolate_event(23.965318, 0.039297, 18.359786, "", ""), 0x1.7fb882c03f01ap+4},
        // 1988-01-05: the setting one passes 24, and the interpolation is
        // taken back below it.
        {"interpolate_event, setting past 24",
         interpolate_event(23.943701, 0.022728, 6.334888, "", ""), 0x1.8d0661bdccp-10},
        {"interpolate_azimuth, rising", interpolate_azimuth(93.811078, 94.274743),
         0x1.77ba6d905333dp+6},
        {"interpolate_azimuth, setting", interpolate_azimuth(266.188922, 265.725257),
         0x1.09d8b5b71ebf4p+8},
        {"horizon_correction dt, 1988-10-01", dt_autumn, 0x1.115faeb7568f4p-4},
        {"horizon_correction da, 1988-10-01", da_autumn, 0x1.18b003cc5ced8p-1},
        {"horizon_correction dt, 1988-07-06", dt_summer, 0x1.331e71c33c7a6p-4},
        {"horizon_correction da, 1988-07-06", da_summer, 0x1.3b55e5962cc7p-1},
        {"mean_right_ascension, 1988-10-01", mean_right_ascension(12.492060, 12.552439),
         0x1.90b644955b468p+3},
        // 2000-03-20: across 0h, the mean through 24 and taken back below it.
        {"mean_right_ascension across 0h", mean_right_ascension(23.981725, 0.042471),
         0x1.8c6d612c6bp-7},
        // Across 0h, where the mean through 24 is 24 itself, kept.
        {"mean_right_ascension across 0h, at 24", mean_right_ascension(23.0, 1.0), 24.0},
        // Across 0h, where the mean through 24 stays below it.
        {"mean_right_ascension across 0h, below 24", mean_right_ascension(23.9, 0.01),
         0x1.7f47ae147ae14p+4},
        {"horizon_coords alt, 1988-10-01 noon", alt_noon, 0x1.a79d549ee5626p+5},
        {"horizon_coords az, 1988-10-01 noon", az_noon, 0x1.536859feba0fdp+7},
        {"horizon_coords alt, 1988-10-01 22:00", alt_night, -0x1.106f6bc57567cp+5},
        {"horizon_coords az, 1988-10-01 22:00", az_night, 0x1.22ed8e070e0d3p+8},
        {"horizon_coords alt, 2040-01-15 08:00:01", alt_dawn, -0x1.0fd69178e404bp+3},
        {"horizon_coords az, 2040-01-15 08:00:01", az_dawn, 0x1.b7042099d8b64p+6},
        {"horizon_coords alt, north of the zenith", alt_north, 0x1.70844b6ba03cap+5},
        {"horizon_coords az, north of the zenith", az_north, 0x1.1d4a87cddd75ap+5},
    };
    expect_exact(cases);
}

}  // namespace
