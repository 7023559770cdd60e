// The results to the last bit, for inputs where a rearranged expression
// (x * (pi / 180) for (x * pi) / 180, a regrouped sum, the mean anomaly at
// the epoch rounded to -3.762863, a trailing constant 30.6 for 30.6001,
// whole turns of 24 h added to a sum and reduced away again) would change
// the double even where six decimals or the clock minute do not show it.
// The references hold for this platform's libm (glibc); the trigonometric
// functions of another may differ in the last bit.
#include <gtest/gtest.h>

#include "astro/angles.hpp"
#include "astro/calendar.hpp"
#include "astro/rise_set.hpp"
#include "astro/sidereal.hpp"
#include "astro/sun_position.hpp"
#include "sun/site.hpp"

namespace {

struct Exact {
    const char* what;
    double got, want;
};

TEST(LastBit, RoutinesKeepTheirOrderOfOperations) {
    double lstr, lsts, ar, as;
    rise_set_lst(0.013, -23.4, lstr, lsts, ar, as);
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
        {"solar_longitude(3002)", solar_longitude(3002), 0x1.679bb50703bf9p+8},
        {"solar_longitude(3197)", solar_longitude(3197), 0x1.7812b8da1914ep+7},
        {"solar_longitude(-144000)", solar_longitude(-144000), 0x1.6f71527476481p+7},
        {"rise_set_lst lstr", lstr, 0x1.31c12854683cdp+4},
        {"rise_set_lst lsts", lsts, 0x1.3aa55a95cb97fp+2},
        {"rise_set_lst ar", ar, 0x1.d956dda79eec5p+6},
        {"rise_set_lst as", as, 0x1.e354912c3089ep+7},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.got, c.want) << c.what << ": " << std::hexfloat << c.got << " against "
                                 << c.want;
    }
}

}  // namespace
