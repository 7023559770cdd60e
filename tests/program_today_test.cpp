// The today path of the built program, under a clock that libfaketime sets.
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
// that shows the first reading 1988-10-01 23:59:59 and every later one the
// real present gives that date alone, where a second reading would mix the
// two.
TEST(Program, TodayComesFromOneReadingOfTheClock) {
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

// Runs program on the today path with its clock frozen at a count of
// seconds from 1970, for years that a calendar date cannot give libfaketime.
RunResult today_frozen_at_seconds(const char* program, const char* seconds) {
    return run_at(program, seconds, {}, {"TZ=America/New_York", "FAKETIME_FMT=%s"});
}

TEST(Program, TodayAtTheEdgesOfTheClock) {
    // How the clock is set: frozen at a date, frozen at a count of seconds,
    // or starting at a count of seconds and running on (far before 1970
    // libfaketime can do nothing else; the moment is then far from a change
    // of date).
    enum class Clock { frozen, frozen_seconds, running };
    struct Edge {
        const char* moment;
        Clock clock;
        std::string out;
        int status;
    };
    const Edge edges[] = {
        // One second before 1970 is a moment like any other.
        {"1969-12-31 18:59:59", Clock::frozen,
         run_program(DAWNLY_PLAIN, {"1969", "12", "31"}).out + usage, 0},
        // A clock before the Gregorian calendar: the date line, then the
        // refusal of the date computation.
        {"1500-06-01 12:00:00", Clock::frozen,
         header + "06/01/1500: Can't handle dates before 1583\n", 1},
        // A year of three digits is shown with four.
        {"0999-06-01 12:00:00", Clock::frozen,
         header + "06/01/0999: Can't handle dates before 1583\n", 1},
        // A year past 16 bits (about 33658) is refused before any date line.
        {"@1000000000000", Clock::running, numbers_refusal, 1},
        // 10^17 s ahead of the real clock, some three billion years, past
        // any year the C library's broken-down time holds: the clock cannot
        // be read as a date.
        {"+99999999999999999", Clock::frozen, header + "Cannot read the clock\n", 1},
        // The last second that a 16-bit year holds, and the next one.
        {"971890981199", Clock::frozen_seconds,
         header + "12/31/32767: sunrise:  5:12 sunset: 15:17 EST\n" + usage, 0},
        {"971890981200", Clock::frozen_seconds, numbers_refusal, 1},
        // Noon of 1 July in the first year that 16 bits hold, in local mean
        // time, and in the year before it.
        {"@-1096209615838", Clock::running,
         header + "07/01/-32768: Can't handle dates before 1583\n", 1},
        {"@-1096241238238", Clock::running, numbers_refusal, 1},
    };
    for (const auto& e : edges) {
        const RunResult run = e.clock == Clock::frozen_seconds
                                  ? today_frozen_at_seconds(DAWNLY_PLAIN, e.moment)
                                  : today(DAWNLY_PLAIN, e.moment, {}, e.clock == Clock::frozen);
        EXPECT_EQ(run.out, e.out) << e.moment;
        EXPECT_EQ(run.err, "") << e.moment;
        EXPECT_EQ(run.status, e.status) << e.moment;
    }
}

TEST(Program, TodaysPosition) {
    const std::string oct1 = "10/01/1988: Azimuth:  93 23'\nAzimuth: 266 24'\n";
    const std::string oct1_times = "sunrise:  7:30 sunset: 19:20 EDT\n";
    struct Moment {
        const char* clock;
        std::string out;
    };
    const Moment moments[] = {
        {"1988-10-01 22:00:00",
         header + oct1 + "The sun is at:   Azimuth: 290 56'  Altitude: -34 -3'\n" + oct1_times},
        // Before 12h UT: the moment is counted from the Greenwich noon before.
        {"1988-10-01 05:00:00",
         header + oct1 + "The sun is at:   Azimuth:  71 01'  Altitude: -31 -57'\n" + oct1_times},
        // Minutes and seconds of the clock count, and each in its place.
        {"1988-01-15 23:59:30", header + "01/15/1988: Azimuth: 115 03'\n"
                                         "Azimuth: 245 02'\n"
                                         "The sun is at:   Azimuth: 318 50'  Altitude: -74 -41'\n"
                                         "sunrise:  7:39 sunset: 17:50 EST\n"},
    };
    for (const auto& m : moments) {
        SCOPED_TRACE(m.clock);
        expect_today(today(DAWNLY_REPORT, m.clock), m.out + usage);
    }
}

}  // namespace
