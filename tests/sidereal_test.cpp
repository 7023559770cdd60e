#include "astro/sidereal.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "astro/calendar.hpp"
#include "atlanta_only.hpp"
#include "sun/site.hpp"

namespace {

TEST(GreenwichSiderealTime, ReferenceInstants) {
    struct Case {
        double jd, f, gst, tolerance = 1e-9;
    };
    const Case cases[] = {
        {2451544.0, 0.5, 6.664519646},              // 0h UT, 2000 January 1
        {2451545.0, 0.0, 18.697374563},             // 12h UT the same day, f - 0.5 < 0
        {2415020.0, 0.5, 6.678918427},              // exactly one century before J2000.0
        {2447313.0, 0.5 + 5 / 24.0, 21.659942421},  // local midnight, 1988 June 1, EST
        // Local midnight, 1988 July 7, EST: the sum passes 24 and is brought
        // back once, to just after 0h.
        {2447349.0, 0.5 + 5 / 24.0, 0.025496094},
        // Published values, from the same IAU 1982 expression.  The square
        // and cube terms here take the centuries to the noon before the
        // midnight, which moves GMST by about 2.5e-6 s per century from
        // J2000.0, far inside 1e-9 h (3.6 microseconds).  Meeus rounds to
        // 0.1 ms (up to 1.4e-8 h) and advances through the day at the full
        // rate, where 1.002737909 loses up to 4.2e-9 h in half a day: 2e-8 h
        // covers both.
        // ERFA t_gmst82: MJD 53736.0, 2006 January 1 at 0h UT1,
        // 1.754174981860675096 rad.
        {2453736.0, 0.5, 6.700454865870},
        // Meeus, Astronomical Algorithms, example 12.a: 1987 April 10 at
        // 0h UT, 13h10m46.3668s.
        {2446895.0, 0.5, 13 + 10 / 60.0 + 46.3668 / 3600, 2e-8},
        // Meeus, example 12.b: the same day at 19h21m00s UT, 8h34m57.0896s.
        {2446895.0, 0.5 + (19 + 21 / 60.0) / 24, 8 + 34 / 60.0 + 57.0896 / 3600, 2e-8},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(greenwich_sidereal_time(c.jd, c.f), c.gst, c.tolerance) << c.jd << " + " << c.f;
    }
}

// The sidereal time at 0h UT that lst_to_local reduces from 1900 January 0.5
// is Newcomb's expression on the FK4 equinox, which lies 0.035 s + 0.085 s
// per century since 1950 from the FK5 equinox of IAU 1982; its rates, cut
// to 0.0657098 h a day and 2400.05126 h a century, lose up to 0.08 s more
// by 2400.  Against published GMST that is under 0.15 s near 2000 and
// under 0.5 s over 1583-2400, held to 1 s; a day off would be 236 s.
TEST(SiderealTimeAtZeroHoursUT, PublishedValues) {
    struct Case {
        std::int16_t year, month, day;
        double gst;
    };
    const Case cases[] = {
        {2006, 1, 1, 6.700454865870},                    // ERFA t_gmst82
        {1987, 4, 10, 13 + 10 / 60.0 + 46.3668 / 3600},  // Meeus 12.a
    };
    for (const auto& c : cases) {
        calc_year = c.year;
        EXPECT_NEAR(sidereal_time_0h_ut_hours(julian_date(c.month, c.day, c.year)), c.gst,
                    0.15 / 3600)
            << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST(SiderealTimeAtZeroHoursUT, EveryDateOfTheYearIsTheTimeOfDayOfGMST) {
    // Every day number of the year, 1 to 366, against the IAU 1982
    // expression, itself held to ERFA and Meeus above.
    for (int year = 1583; year <= 2400; ++year) {
        calc_year = static_cast<std::int16_t>(year);
        for (int day = 1; day <= 366; ++day) {
            const double jd = julian_date(1, static_cast<std::int16_t>(day), calc_year);
            const double t0 = sidereal_time_0h_ut_hours(jd);
            const double gmst = greenwich_sidereal_time(jd - 0.5, 0.5);
            ASSERT_TRUE(t0 >= 0.0 && t0 <= 24.0) << year << " day " << day << ": " << t0;
            ASSERT_NEAR(std::remainder(t0 - gmst, 24.0), 0.0, 1.0 / 3600)
                << year << " day " << day << ": " << t0 << " h, GMST " << gmst << " h";
        }
    }
    // Far years, where the two expressions part by minutes: still a time of
    // day for every date of the year, as lst_to_local needs.
    for (const int year : {2401, 3000, 9999, 20000, 32767}) {
        calc_year = static_cast<std::int16_t>(year);
        for (int day = 1; day <= 366; ++day) {
            const double t0 = sidereal_time_0h_ut_hours(
                julian_date(1, static_cast<std::int16_t>(day), calc_year));
            ASSERT_TRUE(t0 >= 0.0 && t0 <= 24.0) << year << " day " << day << ": " << t0;
        }
    }
}

class LstToLocal : public ::testing::Test {
protected:
    void SetUp() override { SKIP_UNLESS_ATLANTA(); }
    void clock_for(std::int16_t year, std::int16_t zone, double jd, double lst, int hour,
                   int minute) {
        calc_year = year;
        calc_zone = zone;
        std::int16_t h = -1;
        std::int16_t m = -1;
        lst_to_local(lst, jd, h, m);
        EXPECT_EQ(h, hour) << "lst " << lst << " on " << jd;
        EXPECT_EQ(m, minute) << "lst " << lst << " on " << jd;
    }
};

TEST_F(LstToLocal, ClockTimesOnTheFirstOfJune1988) {
    const double june_1 = 2447313.5;
    clock_for(1988, 5, june_1, 22.0, 5, 55);
    clock_for(1988, 5, june_1, 10.0, 17, 53);
    clock_for(1988, 5, june_1, 0.0, 7, 55);
    clock_for(1988, 5, june_1, -0.1, 7, 49);
    clock_for(1988, 5, june_1, 24.1, 8, 1);
    // Greenwich sidereal time of exactly 24 is the same moment as 0.
    clock_for(1988, 5, june_1, 18.4, 2, 20);
    clock_for(1988, 5, june_1, -5.6, 2, 20);
    // 23.9951 h rounds up to hour 24.
    clock_for(1988, 5, june_1, 16.055, 24, 0);
    // Just after local midnight it is hour 0, not 24.
    clock_for(1988, 5, june_1, 16.1, 0, 2);
}

TEST_F(LstToLocal, EveningBeforeAndFirstYear) {
    // L is -1.075 before its correction: 22:55 of the local day before.
    clock_for(2000, 5, 2451544.5, 5.0, 22, 55);
    // 1988 September 21, whose sidereal time at 0h UT is 0.0057 h: G = 24.05
    // is brought back to 0.05, just past it, and 0.044 sidereal hours after
    // 0h UT is 19:03 of the evening before.
    clock_for(1988, 5, 2447425.5, 18.45, 19, 3);
    // January 0 of 1583 is the last day of 1582, still accepted.
    clock_for(1583, 5, 2299389.5, 10.0, 17, 57);
}

// A sidereal time a turn either side of its day is the same moment, in any
// zone that configure takes (14 hours ahead of Universal Time to 12
// behind), and the clock time is one of the day: east of Greenwich the
// Greenwich sidereal time goes below 0, and in a zone ahead of Universal
// Time the clock time passes 24, each by up to a turn.
TEST(LstToLocalAnywhere, OneTurnEitherWayInAnyZoneIsTheSameTimeOfDay) {
    calc_year = 2027;
    for (int zone = -14; zone <= 12; ++zone) {
        calc_zone = static_cast<std::int16_t>(zone);
        for (int day = 1; day <= 365; day += 11) {
            const double jd = 2461405.5 + day;
            for (const double gst : {0.3, 6.0, 12.0, 23.7}) {
                const double lst = gst - site_longitude / 15.0;
                std::int16_t h[3], m[3];
                lst_to_local(lst - 24.0, jd, h[0], m[0]);
                lst_to_local(lst, jd, h[1], m[1]);
                lst_to_local(lst + 24.0, jd, h[2], m[2]);
                const std::string where = "zone " + std::to_string(zone) + ", day " +
                                          std::to_string(day) + ", gst " + std::to_string(gst);
                EXPECT_TRUE(h[1] >= 0 && h[1] <= 24 && m[1] >= 0 && m[1] <= 59)
                    << where << ": " << h[1] << ":" << m[1];
                EXPECT_TRUE(h[0] == h[1] && m[0] == m[1] && h[2] == h[1] && m[2] == m[1])
                    << where << ": " << h[0] << ":" << m[0] << ", " << h[1] << ":" << m[1] << ", "
                    << h[2] << ":" << m[2];
            }
        }
    }
}

}  // namespace
