// The routines built with the trace switch on print their intermediate
// values in fixed formats; each line ends in a blank before the line end
// where the format has one.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "astro/calendar.hpp"
#include "astro/horizon.hpp"
#include "astro/rise_set.hpp"
#include "astro/sidereal.hpp"
#include "astro/sun_position.hpp"
#include "atlanta_only.hpp"
#include "run_process.hpp"
#include "sun/sun_times.hpp"

namespace {

std::string traced(void (*body)()) {
    return run_in_child(body).out;
}

TEST(Trace, CalendarAndClock) {
    // January counts as month 13 of the year before.
    EXPECT_EQ(traced([] { julian_date(1, 1, 2000); }),
              "Julian date for 13/1/1999 is 2451544.500000 \n");
    EXPECT_EQ(traced([] { frac_hours(6, 15, 30); }),
              "For time 6:15:30 frac hours are: 6.258333 \n");
    EXPECT_EQ(traced([] { greenwich_sidereal_time(2447313.0, 0.5 + 5 / 24.0); }),
              "For jd = 2447313.000000,f = 0.708333,gst = 21.659942 \n");
}

TEST(Trace, SunsPlace) {
    EXPECT_EQ(traced([] {
                  double ra, dec;
                  ecliptic_to_equatorial(solar_longitude(3075), ra, dec);
              }),
              "Solar Longitude for 3075.000000 days is 70.721584 \n"
              "Right ascension,declination for lon 70.721584 is 4.608750,22.055909 \n");
}

TEST(Trace, RisingAndSetting) {
    SKIP_UNLESS_ATLANTA();
    EXPECT_EQ(traced([] {
                  double lstr, lsts, ar, as;
                  rise_set_lst(12, 23.44, lstr, lsts, ar, as);
              }),
              "For ra,decl. of 12.000000,23.440000: \n"
              "lstr = 4.901181,lsts = 19.098819,\n"
              "ar =   61.615323,as =   298.384677 \n");
    // A refused body prints the message and nothing else.
    const RunResult refused = run_in_child([] {
        double lstr, lsts, ar, as;
        rise_set_lst(12, 60, lstr, lsts, ar, as);
    });
    EXPECT_EQ(refused.out, "The object is circumpolar\n");
    EXPECT_EQ(refused.status, 1);
}

TEST(Trace, HorizonShowsTheEightDecimalPi) {
    SKIP_UNLESS_ATLANTA();
    EXPECT_EQ(traced([] {
                  double alt, az;
                  horizon_coords(0, 0, 5.6, alt, az);
              }),
              "Given R. A. = 0.000000,DECL. = 0.000000,gmt = 5.600000 \n"
              "alt = 56.800000,az = 179.999999 \n");
}

std::string traced_sun_times(std::int16_t month, std::int16_t day) {
    return run_in_child([=] {
               std::int16_t rh, rm, sh, sm;
               sun_times(1988, month, day, 12, 0, 0, 5, rh, rm, sh, sm);
           })
        .out;
}

TEST(Trace, SiderealTimesPassing24AreCorrected) {
    SKIP_UNLESS_ATLANTA();
    // July 6: the rising sidereal time passes 24 between the two days.
    EXPECT_NE(traced_sun_times(7, 6).find("st2r corrected from 0.039297 to 24.039297 \n"
                                          "about "),
              std::string::npos);
    // January 5: setting passes 24, and the interpolation wraps to just
    // above 0.
    const std::string jan5 = traced_sun_times(1, 5);
    EXPECT_NE(jan5.find("st2s corrected from 0.022728 to 24.022728 \n"
                        "Uncorrected rise = 14.085682,set = 0.001515 \n"),
              std::string::npos);
    // A day with no passage prints no correction line.
    EXPECT_EQ(traced_sun_times(10, 1).find("corrected from"), std::string::npos);
}

}  // namespace
