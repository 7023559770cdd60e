// The today path of the built program, end to end, under a clock that
// libfaketime sets: the entry point reads the clock once, on each path of
// its arguments. Every instant of the today path is held in today_test.cpp,
// in the tests' own process.
#include <gtest/gtest.h>

#include <string>

#include "program_runs.hpp"

namespace {

// Skips the test, with the reason, unless libfaketime sets the programs'
// clock to each of the moments (its FAKETIME settings, in New York).
#define DAWNLY_SKIP_UNLESS_FAKED(...)                                              \
    for (const char* moment : {__VA_ARGS__}) {                                     \
        if (const std::string fault = faked_clock_fault(moment); !fault.empty()) { \
            GTEST_SKIP() << fault;                                                 \
        }                                                                          \
    }

TEST(Program, TodayInSummerTimeAndInWinter) {
    DAWNLY_SKIP_UNLESS_FAKED("1988-07-06 12:00:00", "1988-01-15 08:00:00");
    // Four or more arguments are ignored: still today, which the entry
    // point alone decides.
    expect_today(today(DAWNLY_PLAIN, "1988-07-06 12:00:00", {"1999", "1", "1", "1"}),
                 header + "07/06/1988: sunrise:  6:32 sunset: 20:52 EDT\n" + usage);
    // In winter the today path gives what the date path gives, in EST.
    expect_today(today(DAWNLY_PLAIN, "1988-01-15 08:00:00"),
                 run_program(DAWNLY_PLAIN, {"1988", "1", "15"}).out + usage);
}

// The date line, the zone label and the times all come from one reading of
// the clock: on either side of midnight they belong to one date, and a clock
// that shows the first reading 1988-10-01 23:59:59 and every later one the
// real present gives that date alone, where a second reading would mix the
// two.
TEST(Program, TodayComesFromOneReadingOfTheClock) {
    DAWNLY_SKIP_UNLESS_FAKED("1988-10-01 23:59:59", "1988-10-02 00:00:00");
    const std::string oct1 = header + "10/01/1988: sunrise:  7:30 sunset: 19:20 EDT\n" + usage;
    const std::string oct2 = header + "10/02/1988: sunrise:  7:30 sunset: 19:18 EDT\n" + usage;
    expect_today(today(DAWNLY_PLAIN, "1988-10-01 23:59:59"), oct1);
    expect_today(today(DAWNLY_PLAIN, "1988-10-02 00:00:00"), oct2);
    // libfaketime fakes the calls of the clock before a limit, and counts
    // some made before main too, more or fewer with the build: the least
    // limit that shows 1988 at all fakes the first reading alone.
    RunResult run;
    for (int limit = 1; limit <= 20; ++limit) {
        run = run_at(
            DAWNLY_PLAIN, "1988-10-01 23:59:59", {},
            {"TZ=America/New_York", "FAKETIME_STOP_AFTER_NUMCALLS=" + std::to_string(limit)});
        if (run.out.find("/1988: ") != std::string::npos) {
            break;
        }
    }
    expect_today(run, oct1);
}

}  // namespace
