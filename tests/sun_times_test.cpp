#include "sun/sun_times.hpp"
#include "sun/sun_times_steps.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "atlanta_only.hpp"
#include "run_process.hpp"
#include "sun/site.hpp"

namespace {

struct Times {
    int rise_hour, rise_minute, set_hour, set_minute;
    bool operator==(const Times&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Times& t) {
    return os << t.rise_hour << ":" << t.rise_minute << " " << t.set_hour << ":" << t.set_minute;
}

Times times(int year, int month, int day, int zone, int hour = 12, int minute = 0, int second = 0) {
    std::int16_t rh = -1, rm = -1, sh = -1, sm = -1;
    sun_times(static_cast<std::int16_t>(year), static_cast<std::int16_t>(month),
              static_cast<std::int16_t>(day), static_cast<std::int16_t>(hour),
              static_cast<std::int16_t>(minute), static_cast<std::int16_t>(second),
              static_cast<std::int16_t>(zone), rh, rm, sh, sm);
    return {rh, rm, sh, sm};
}

TEST(SunTimes, ReferenceDates) {
    SKIP_UNLESS_ATLANTA();
    struct Case {
        int year, month, day, zone;
        Times expected;
    };
    const Case cases[] = {
        {1988, 10, 1, 5, {6, 29, 18, 20}},
        {1988, 10, 1, 4, {7, 30, 19, 20}},  // EDT: local midnight moves too
        {1988, 7, 6, 5, {5, 32, 19, 52}},   // rising sidereal time passes 24
        {1988, 7, 6, 4, {6, 32, 20, 52}},
        {1583, 1, 1, 5, {7, 39, 17, 39}},   // the first year
        {1988, 9, 31, 5, {6, 29, 18, 20}},  // rolls over to October 1
    };
    for (const auto& c : cases) {
        EXPECT_EQ(times(c.year, c.month, c.day, c.zone), c.expected)
            << c.year << "-" << c.month << "-" << c.day << " zone " << c.zone;
    }
}

// The second day's sidereal time is taken past 24 only for a jump of more
// than an hour: an event half a day from midnight, between 5 h and 6 h, or
// between 5 h and 6.0004 h taken to 30.0004 h.
TEST(SunTimes, InterpolationTakesTheSecondDayPast24OnlyForAJumpOfMoreThanAnHour) {
    const double half_a_day = 5.0 - 24.07 / 2;
    EXPECT_NEAR(interpolate_event(5.0, 6.0, half_a_day, "", ""), 5.5, 1e-9);
    EXPECT_NEAR(interpolate_event(5.0, 6.0004, half_a_day, "", ""), 17.5002, 1e-9);
}

// Close to the midnight sun the sun's centre crosses the horizon but never
// comes down the 0.835608 degrees below it that make sunset, and close to
// the polar night it only just clears the horizon, where the correction has
// no value: refused both, as rise_set_lst refuses a body that never sets.
// Declinations from the site's geometric limit, 90 degrees less its
// latitude, on the side of the pole above the horizon and on the other.
TEST(HorizonCorrection, RefusedWhereTheSunsCentreDoesNotCrossTheApparentHorizon) {
    const double limit = 90.0 - std::fabs(site_latitude);
    const double pole_side = site_latitude < 0.0 ? -1.0 : 1.0;
    struct Case {
        double below_limit, side;
        bool refused;
    };
    const Case cases[] = {
        {0.80, pole_side, true},    // lowest, 0.80 below the horizon: no sunset
        {0.87, pole_side, false},   // lowest, 0.87 below: sets briefly
        {0.001, -pole_side, true},  // highest 0.001 above the horizon
        {0.5, -pole_side, false},
    };
    for (const auto& c : cases) {
        const double decl = c.side * (limit - c.below_limit);
        const RunResult run = run_in_child([&] {
            double dt = -1;
            double da = -1;
            horizon_correction(decl, dt, da);
            if (!(dt > 0.0 && dt < 24.0) || std::isnan(da)) {
                std::exit(2);
            }
        });
        EXPECT_EQ(run.out, c.refused ? "The object is circumpolar\n" : "") << decl;
        EXPECT_EQ(run.status, c.refused ? 1 : 0) << decl;
    }
}

TEST(SunTimes, TimeOfDayDoesNotMoveTheEvents) {
    EXPECT_EQ(times(1988, 10, 1, 5, 0, 0, 0), times(1988, 10, 1, 5, 23, 59, 59));
}

// Every year a 16-bit year can hold, with the extreme months and days that
// roll a date out of its year: always a time of day, minutes 00 to 59, in
// the site's standard time.  Where the sun has a midnight sun or a polar
// night some dates are refused instead.
TEST(SunTimes, EveryYearAndExtremeFieldsGiveATimeOfDay) {
    if (std::fabs(site_latitude) > 90.0 - 23.45 - 0.835608) {
        GTEST_SKIP() << "at " << std::fabs(site_latitude) << " degrees from the equator the sun "
                     << "does not rise or set on some dates, which are refused";
    }
    const int months[] = {-32768, -1, 0, 1, 2, 12, 13, 32767};
    const int days[] = {-32768, -1, 0, 1, 31, 32767};
    for (int year = 1583; year <= 32767; ++year) {
        for (const int month : months) {
            for (const int day : days) {
                const Times t = times(year, month, day, site_zone);
                ASSERT_TRUE(t.rise_hour >= 0 && t.rise_hour <= 24 && t.rise_minute >= 0 &&
                            t.rise_minute <= 59 && t.set_hour >= 0 && t.set_hour <= 24 &&
                            t.set_minute >= 0 && t.set_minute <= 59)
                    << year << " " << month << " " << day << " gives " << t;
            }
        }
    }
}

}  // namespace
