// The today path of the built program, under a clock that faketime sets.
#include <gtest/gtest.h>

#include <string>

#include "program_runs.hpp"

namespace {

TEST(Program, TodayInSummerTimeAndInWinter) {
    const std::string july6 = header + "07/06/1988: sunrise:  6:32 sunset: 20:52 EDT\n" + usage;
    expect_today(today(DAWNLY_PLAIN, "1988-07-06 12:00:00"), july6);
    // Four or more arguments are ignored: still today.
    expect_today(today(DAWNLY_PLAIN, "1988-07-06 12:00:00", {"1999", "1", "1", "1"}), july6);
    // In winter the today path gives what the date path gives, in EST.
    expect_today(today(DAWNLY_PLAIN, "1988-01-15 08:00:00"),
                 run_program(DAWNLY_PLAIN, {"1988", "1", "15"}).out + usage);
}

// The date line, the zone label and the times all come from one reading of
// the clock: on either side of midnight they belong to one date, and a clock
// that runs across midnight gives exactly one of the two.
TEST(Program, TodayComesFromOneReadingOfTheClock) {
    const std::string oct1 = header + "10/01/1988: sunrise:  7:30 sunset: 19:20 EDT\n" + usage;
    const std::string oct2 = header + "10/02/1988: sunrise:  7:30 sunset: 19:18 EDT\n" + usage;
    expect_today(today(DAWNLY_PLAIN, "1988-10-01 23:59:59"), oct1);
    expect_today(today(DAWNLY_PLAIN, "1988-10-02 00:00:00"), oct2);
    const RunResult running = today(DAWNLY_PLAIN, "1988-10-01 23:59:59", {}, false);
    EXPECT_EQ(running.status, 0);
    EXPECT_EQ(running.err, "");
    EXPECT_TRUE(running.out == oct1 || running.out == oct2) << running.out;
}

TEST(Program, TodayAtTheEdgesOfTheClock) {
    // One second before 1970 is a moment like any other.
    expect_today(today(DAWNLY_PLAIN, "1969-12-31 18:59:59"),
                 run_program(DAWNLY_PLAIN, {"1969", "12", "31"}).out + usage);
    // A clock before the Gregorian calendar: the date line, then the
    // refusal of the date computation.
    const RunResult early = today(DAWNLY_PLAIN, "1500-06-01 12:00:00");
    EXPECT_EQ(early.out, header + "06/01/1500: Can't handle dates before 1583\n");
    EXPECT_EQ(early.status, 1);
    // A year past 16 bits (about 33658) is refused before any date line.
    const RunResult far = today(DAWNLY_PLAIN, "@1000000000000", {}, false);
    EXPECT_EQ(far.out, numbers_refusal);
    EXPECT_EQ(far.status, 1);
}

TEST(Program, TodaysPositionReportAtNight) {
    expect_today(today(DAWNLY_REPORT, "1988-10-01 22:00:00"),
                 header +
                     "10/01/1988: Azimuth:  93 23'\n"
                     "Azimuth: 266 24'\n"
                     "The sun is at:   Azimuth: 290 56'  Altitude: -34 -3'\n"
                     "sunrise:  7:30 sunset: 19:20 EDT\n" +
                     usage);
}

}  // namespace
