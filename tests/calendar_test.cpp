#include "astro/calendar.hpp"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>

#include "run_process.hpp"

namespace {

TEST(JulianDate, GregorianDatesAtZeroHoursUT) {
    struct Case {
        std::int16_t month, day, year;
        double jd;
    };
    const Case cases[] = {
        {1, 1, 2000, 2451544.5},
        {1, 0, 2000, 2451543.5},
        {6, 1, 1988, 2447313.5},
        {2, 29, 2000, 2451603.5},
        {3, 1, 1900, 2415079.5},
        {1, 1, 1900, 2415020.5},
        {1, 1, 1583, 2299238.5},
        {1, 0, 1583, 2299237.5},
        {3, 1, 1583, 2299297.5},
        // Fields out of range roll over; month 0 is December of the year
        // before and is not shifted like January and February.
        {1, 32, 2000, 2451575.5},
        {2, 1, 2000, 2451575.5},
        {13, 1, 1999, 2451544.5},
        {0, 1, 2000, 2451512.5},
        // Below month 0, 30.6001 (month + 1) is negative and truncates toward
        // zero: month -6 of 1988 comes out as 1987 May 31, not June 1.
        {-6, 1, 1988, 2446946.5},
        // Published values: ERFA t_cal2jd, 2003 June 1; Meeus, Astronomical
        // Algorithms, example 7.a, 1957 October 4.81 = JD 2436116.31.
        {6, 1, 2003, 2452791.5},
        {10, 4, 1957, 2436115.5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(julian_date(c.month, c.day, c.year), c.jd)
            << c.month << "/" << c.day << "/" << c.year;
    }
}

// The Julian date at 0h UT of a date, from the standard library's own civil
// calendar: its days from 1970 January 1, whose 0h UT is JD 2440587.5.
double civil_jd(const std::chrono::year_month_day& date) {
    return static_cast<double>(std::chrono::sys_days{date}.time_since_epoch().count()) + 2440587.5;
}

// Every day from 1583 January 1 to the last day a 16-bit year holds.
TEST(JulianDate, EveryDayAsTheStandardCivilCalendarCountsIt) {
    using namespace std::chrono;
    for (int year = 1583; year <= 32767; ++year) {
        const auto y = static_cast<std::int16_t>(year);
        // January 0 is December 31 of the year before.
        const year_month_day january_0{std::chrono::year{year - 1}, December, 31d};
        const double january_0_jd = civil_jd(january_0);
        if (julian_date(1, 0, y) != january_0_jd) {
            FAIL() << year << "-01-00 is " << julian_date(1, 0, y) << ", not " << january_0_jd;
        }
        for (unsigned month = 1; month <= 12; ++month) {
            const year_month_day_last last{std::chrono::year{year},
                                           month_day_last{std::chrono::month{month}}};
            for (unsigned day = 1; day <= static_cast<unsigned>(last.day()); ++day) {
                const year_month_day date{std::chrono::year{year}, std::chrono::month{month},
                                          std::chrono::day{day}};
                const double expected = civil_jd(date);
                const double jd = julian_date(static_cast<std::int16_t>(month),
                                              static_cast<std::int16_t>(day), y);
                if (jd != expected) {
                    FAIL() << year << "-" << month << "-" << day << " is " << jd << ", not "
                           << expected;
                }
            }
        }
    }
}

TEST(JulianDate, RefusesYearsBeforeTheGregorianCalendar) {
    for (const auto& date : {std::array<std::int16_t, 3>{12, 31, 1582}, {10, 15, 1582}}) {
        const RunResult run = run_in_child([&] { julian_date(date[0], date[1], date[2]); });
        EXPECT_EQ(run.out, "Can't handle dates before 1583\n");
        EXPECT_EQ(run.status, 1);
    }
}

TEST(FracHours, AddsMinutesAndSecondsToTheHour) {
    EXPECT_NEAR(frac_hours(6, 15, 30), 6.2583333333, 1e-10);
    EXPECT_EQ(frac_hours(-1, 30, 0), -0.5);
    EXPECT_EQ(frac_hours(25, 0, 0), 25.0);
}

TEST(HoursToClock, RoundsToTheNearestMinute) {
    struct Case {
        double value;
        std::int16_t hour, minute;
    };
    const Case cases[] = {
        {12.25, 12, 15},
        {12 + 15 / 60.0 + 29.4 / 3600, 12, 15},
        {12 + 15 / 60.0 + 29.6 / 3600, 12, 16},
        {0.99999, 1, 0},
        {5 + 59 / 60.0 + 29.6 / 3600, 6, 0},
        {23.9999, 24, 0},
        {24.0, 24, 0},
        {359.999, 360, 0},
        {0.0, 0, 0},
        // Negative values: both parts truncated toward zero, never rounded.
        {-0.25, 0, -15},
        {-1.5, -1, -30},
        {-0.999, 0, -59},
        {-0.0001, 0, 0},
        // At the ends of 16 bits, and beyond them, where it saturates.
        {32766.99999, 32767, 0},
        {32767.5, 32767, 30},
        {32767.99999, 32767, 59},
        {-32768.5, -32768, -30},
        {40000.7, 32767, 59},
        {-40000.7, -32768, -59},
        {std::numeric_limits<double>::infinity(), 32767, 59},
        {-std::numeric_limits<double>::infinity(), -32768, -59},
        {std::nan(""), 0, 0},
        // Either side of 29.5 leftover seconds, where the minute starts to round up.
        {12 + 15 / 60.0 + 29.45 / 3600, 12, 15},
        {12 + 15 / 60.0 + 29.55 / 3600, 12, 16},
        // And within a microsecond of it, where the leftover seconds with
        // the half added are 30 to six decimals.
        {12 + 15 / 60.0 + 29.4999996 / 3600, 12, 15},
        {12 + 15 / 60.0 + 29.5000004 / 3600, 12, 16},
        // Exactly 29.5 leftover seconds (30.0 to the bit with the half added)
        // stay in their minute.
        {29.5 / 3600, 0, 0},
        // Exactly at the first values that no longer fit 16 bits.
        {32768.0, 32767, 59},
        {-32769.0, -32768, -59},
    };
    for (const auto& c : cases) {
        std::int16_t hour = -1;
        std::int16_t minute = -1;
        hours_to_clock(c.value, hour, minute);
        EXPECT_EQ(hour, c.hour) << c.value;
        EXPECT_EQ(minute, c.minute) << c.value;
    }
}

}  // namespace
