// The today path of one build, in the tests' own process: the reading of the
// clock is handed in as the entry point hands it, so no clock needs faking
// and the cases run on every target, under an emulator too. A test program
// is built for each build (DAWNLY_BUILD), and holds it to the table of
// outputs' today-path rows of that build.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "front/today.hpp"
#include "output_table.hpp"
#include "printed.hpp"
#include "run_process.hpp"

namespace {

// A row's clock as the one reading of the clock: seconds from 1970, or the
// local time "yyyy-mm-dd hh:mm:ss" in the zone in force, taken as the C
// library takes a broken-down time whose summer time it is not told, as
// libfaketime reads its FAKETIME.
std::time_t reading_of(const std::string& clock) {
    if (!clock.empty() && clock.find_first_not_of("-0123456789") == std::string::npos) {
        return static_cast<std::time_t>(std::stoll(clock));
    }
    std::tm local{};
    if (strptime(clock.c_str(), "%Y-%m-%d %H:%M:%S", &local) == nullptr) {
        ADD_FAILURE() << "not a clock: " << clock;
    }
    local.tm_isdst = -1;
    return std::mktime(&local);
}

// The today path with TZ=zone at a clock given as a row gives it, run as the
// entry point runs it: what it prints and the
// status it ends with.
RunResult today_at(const std::string& zone, const std::string& clock) {
    return run_in_child([&] {
        setenv("TZ", zone.c_str(), 1);
        tzset();
        std::exit(report_today(reading_of(clock)));
    });
}

class TodayRows : public testing::TestWithParam<Row> {};

TEST_P(TodayRows, AreTheTablesBytes) {
    const Row& row = GetParam();
    ASSERT_EQ(row.problem, "") << DAWNLY_OUTPUTS << ":" << row.line;
    expect_row(row, today_at(row.zone, row.clock));
}

INSTANTIATE_TEST_SUITE_P(Table, TodayRows, testing::ValuesIn(read_table(true, DAWNLY_BUILD)),
                         name_of);

#if DAWNLY_TRACE_ON == 0 && DAWNLY_REPORT_ON == 0
TEST(Today, AtTheEdgesOfTheClock) {
    struct Edge {
        const char* clock;
        std::string out;
        int status;
    };
    const Edge edges[] = {
        // One second before 1970 is a moment like any other.
        {"-1", header + "12/31/1969: sunrise:  7:38 sunset: 17:38 EST\n" + usage, 0},
        // A clock before the Gregorian calendar: the date line, then the
        // refusal of the date computation.
        {"1500-06-01 12:00:00", header + "06/01/1500: Can't handle dates before 1583\n", 1},
        // A year of three digits is shown with four.
        {"0999-06-01 12:00:00", header + "06/01/0999: Can't handle dates before 1583\n", 1},
        // A year past 16 bits (about 33658) is refused before any date line.
        {"1000000000000", numbers_refusal, 1},
        // 10^17 s, some three billion years, past any year the C library's
        // broken-down time holds: the clock cannot be read as a date.
        {"100000000000000000", header + "Cannot read the clock\n", 1},
        // The last second that a 16-bit year holds, and the next one.
        {"971890981199", header + "12/31/32767: sunrise:  5:12 sunset: 15:17 EST\n" + usage, 0},
        {"971890981200", numbers_refusal, 1},
        // Noon of 1 July in the first year that 16 bits hold, in local mean
        // time, and in the year before it.
        {"-1096209615838", header + "07/01/-32768: Can't handle dates before 1583\n", 1},
        {"-1096241238238", numbers_refusal, 1},
    };
    for (const auto& e : edges) {
        const RunResult run = today_at("America/New_York", e.clock);
        EXPECT_EQ(run.out, e.out) << e.clock;
        EXPECT_EQ(run.err, "") << e.clock;
        EXPECT_EQ(run.status, e.status) << e.clock;
    }
}
#endif

#if DAWNLY_TRACE_ON == 0 && DAWNLY_REPORT_ON != 0
TEST(Today, Position) {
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
        const RunResult run = today_at("America/New_York", m.clock);
        EXPECT_EQ(run.out, m.out + usage);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.status, 0);
    }
}

// A clock that counts leap seconds, in a zone of the right/ family, reads
// the second 60 of the minute that a leap second lengthens; the position is
// that of the moment as read, a second later than 59 (2012 June 30,
// 23:59:60 UTC: the altitude 8 05' at 59 seconds, 8 04' at 60).
TEST(Today, AtALeapSecond) {
    const char* const zone = "/usr/share/zoneinfo/right/America/New_York";
    if (access(zone, R_OK) != 0) {
        GTEST_SKIP() << "no " << zone << " (Debian 13 and later: package tzdata-legacy)";
    }
    const RunResult run = today_at("right/America/New_York", "1341100824");
    EXPECT_EQ(run.out, header +
                           "06/30/2012: Azimuth:  61 21'\nAzimuth: 298 36'\n"
                           "The sun is at:   Azimuth: 292 25'  Altitude:   8 04'\n"
                           "sunrise:  6:30 sunset: 20:52 EDT\n" +
                           usage);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
}
#endif

}  // namespace
