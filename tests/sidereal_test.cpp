#include "astro/sidereal.hpp"

#include <gtest/gtest.h>

#include <cstdint>

#include "astro/calendar.hpp"
#include "sun/site.hpp"

namespace {

TEST(GreenwichSiderealTime, ReferenceInstants) {
    struct Case {
        double jd, f, gst;
    };
    const Case cases[] = {
        {2451544.0, 0.5, 6.664519646},              // 0h UT, 2000 January 1
        {2451545.0, 0.0, 18.697374563},             // 12h UT the same day, f - 0.5 < 0
        {2415020.0, 0.5, 6.678918427},              // exactly one century before J2000.0
        {2447313.0, 0.5 + 5 / 24.0, 21.659942421},  // local midnight, 1988 June 1, EST
        // Local midnight, 1988 July 7, EST: the sum passes 24 and is brought
        // back once, to just after 0h.
        {2447349.0, 0.5 + 5 / 24.0, 0.025496094},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(greenwich_sidereal_time(c.jd, c.f), c.gst, 1e-9) << c.jd << " + " << c.f;
    }
}

class LstToLocal : public ::testing::Test {
protected:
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
}

TEST_F(LstToLocal, EveningBeforeAndFirstYear) {
    // L is -1.075 before its correction: 22:55 of the local day before.
    clock_for(2000, 5, 2451544.5, 5.0, 22, 55);
    // January 0 of 1583 is the last day of 1582, still accepted.
    clock_for(1583, 5, 2299389.5, 10.0, 17, 57);
}

// The conversion as first written, correcting the sidereal time at 0h UT
// by 24 only once; for every date inside its year the full reduction must
// give the same clock time.
void lst_to_local_single_correction(double lst, double jd, std::int16_t& hour,
                                    std::int16_t& minute) {
    double g = lst + site_longitude / 15.0;
    if (g > 24.0) {
        g = g - 24.0;
    }
    const double jd0 = julian_date(1, 0, calc_year);
    const double days = jd - jd0;
    const double t = (jd0 - 2415020.0) / 36525.0;
    const double r = t * t * 2.58e-05 + t * 2400.05126 + 6.6460656;
    const double b = (calc_year - 1900) * 24.0 - r + 24.0;
    double t0 = days * 0.0657098 - b;
    if (t0 < 0) {
        t0 = t0 + 24.0;
    }
    double a = g - t0;
    if (a < 0) {
        a = a + 24.0;
    }
    double l = a * 0.99727 - calc_zone;
    if (l < 0) {
        l = l + 24.0;
    }
    hours_to_clock(l, hour, minute);
}

TEST_F(LstToLocal, DatesInsideTheYearAsWithASingleCorrection) {
    const std::int16_t years[] = {1583, 1600, 1899, 1900, 1988, 2000, 2100, 3000, 9999, 32767};
    const std::int16_t zones[] = {4, 5};
    for (const std::int16_t year : years) {
        for (const std::int16_t zone : zones) {
            calc_year = year;
            calc_zone = zone;
            // Every month and day number of the year; days past a month's
            // end roll into the next month, still inside the year.
            for (int month = 1; month <= 12; ++month) {
                for (int day = 1; day <= 31; ++day) {
                    const double jd = julian_date(static_cast<std::int16_t>(month),
                                                  static_cast<std::int16_t>(day), year);
                    for (double lst = -0.2; lst <= 24.2; lst += 0.0371) {
                        std::int16_t h1, m1, h2, m2;
                        lst_to_local(lst, jd, h1, m1);
                        lst_to_local_single_correction(lst, jd, h2, m2);
                        ASSERT_EQ(h1, h2) << year << " jd " << jd << " lst " << lst;
                        ASSERT_EQ(m1, m2) << year << " jd " << jd << " lst " << lst;
                    }
                }
            }
        }
    }
}

TEST_F(LstToLocal, DatesRolledOutOfTheYearStayATimeOfDay) {
    calc_zone = 5;
    calc_year = 1988;
    // 1988 month 100 and 1988 January -400 lie years away from calc_year.
    for (const double jd : {julian_date(100, 1, 1988), julian_date(1, -400, 1988),
                            julian_date(32767, 32767, 1988), julian_date(-32768, -32768, 1988)}) {
        for (double lst = -0.2; lst <= 24.2; lst += 0.05) {
            std::int16_t h, m;
            lst_to_local(lst, jd, h, m);
            EXPECT_TRUE(h >= 0 && h <= 24 && m >= 0 && m <= 59)
                << "jd " << jd << " lst " << lst << " gives " << h << ":" << m;
        }
    }
}

}  // namespace
