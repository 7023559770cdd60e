// The built programs run as a user runs them: every byte of standard output,
// nothing on standard error, and the exit status.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "run_process.hpp"

namespace {

const std::string header = " 33.2 N  84.0 W (Atlanta Ga) ";
const std::string usage =
    "\nfor other dates than today, enter C> dawnly yyyy mm dd\n"
    "example: C> dawnly 1988 6 1\n";
const std::string years_refusal = header + "Cannot handle years prior to 1583\n";
const std::string numbers_refusal = header + "Cannot handle numbers outside -32768 to 32767\n";

struct Case {
    std::vector<std::string> args;
    std::string out;
    int status;
};

void expect_runs(const char* program, const std::vector<Case>& cases,
                 const std::vector<std::string>& env = {}) {
    for (const auto& c : cases) {
        std::string shown;
        for (const auto& a : c.args) {
            shown += " [" + a + "]";
        }
        const RunResult run = run_program(program, c.args, env);
        EXPECT_EQ(run.out, c.out) << program << shown;
        EXPECT_EQ(run.err, "") << program << shown;
        EXPECT_EQ(run.status, c.status) << program << shown;
    }
}

TEST(Program, DatePath) {
    expect_runs(
        DAWNLY_PLAIN,
        {
            {{"1988", "10", "1"}, header + "10/01/1988: sunrise:  6:29 sunset: 18:20 EST\n", 0},
            // Summer on the command line is still standard time.
            {{"1988", "7", "6"}, header + "07/06/1988: sunrise:  5:32 sunset: 19:52 EST\n", 0},
            {{"1583", "1", "1"}, header + "01/01/1583: sunrise:  7:39 sunset: 17:39 EST\n", 0},
            // Month and day default to 1.
            {{"1988"}, header + "01/01/1988: sunrise:  7:39 sunset: 17:39 EST\n", 0},
            {{"1988", "6"}, header + "06/01/1988: sunrise:  5:27 sunset: 19:43 EST\n", 0},
            // September 31 is October 1, shown as typed.
            {{"1988", "9", "31"}, header + "09/31/1988: sunrise:  6:29 sunset: 18:20 EST\n", 0},
            // Dates rolled far out of their year still give times of day.
            {{"1988", "100", "1"}, header + "100/01/1988: sunrise:  6:04 sunset: 19:11 EST\n", 0},
            {{"1988", "1", "-400"}, header + "01/-400/1988: sunrise:  7:16 sunset: 17:29 EST\n", 0},
            {{"1582", "12", "31"}, years_refusal, 1},
            {{"abc"}, years_refusal, 1},
        });
}

TEST(Program, OddCommandLines) {
    const std::string oct1 = "10/01/1988: sunrise:  6:29 sunset: 18:20 EST\n";
    expect_runs(DAWNLY_PLAIN,
                {
                    {{" \t1988", "+10", "\v\f\r\n1"}, header + oct1, 0},
                    {{"1988abc", "10xyz", "1.5"}, header + oct1, 0},
                    {{"0001988", "00010", "+0001"}, header + oct1, 0},
                    {{""}, years_refusal, 1},
                    {{"+"}, years_refusal, 1},
                    {{"-1988"}, years_refusal, 1},
                    {{"\xd9\xa1\xd9\xa9\xd9\xa8\xd9\xa8"}, years_refusal, 1},  // Arabic-Indic 1988
                    {{"32768"}, numbers_refusal, 1},
                    {{"-32769"}, numbers_refusal, 1},
                    {{"99999999999999999999999999999999"}, numbers_refusal, 1},
                    {{"1988", "99999999999", "1"}, numbers_refusal, 1},
                    {{"1988", "1", "-99999999999"}, numbers_refusal, 1},
                    // Every argument is checked before the year is judged.
                    {{"1500", "40000"}, numbers_refusal, 1},
                });
}

// Text without digits reads as 0, and 0 is passed on as a month or day.
TEST(Program, NonNumbersReadAsZero) {
    const std::vector<std::string> pairs[][2] = {
        {{"1988", "", ""}, {"1988", "0", "0"}},
        {{"1988", "-", "x"}, {"1988", "0", "0"}},
        {{"1988", "june"}, {"1988", "0"}},
    };
    for (const auto& pair : pairs) {
        const RunResult odd = run_program(DAWNLY_PLAIN, pair[0]);
        const RunResult plain = run_program(DAWNLY_PLAIN, pair[1]);
        EXPECT_EQ(odd.out, plain.out);
        EXPECT_EQ(odd.status, 0);
    }
    EXPECT_EQ(run_program(DAWNLY_PLAIN, {"1988", "0", "0"}).out.rfind(header + "00/00/1988: ", 0),
              0u);
}

// A clock field as %2d or %02d prints it, from 0 to top.
bool clock_field(const std::string& two, int top, bool padded_with_zero) {
    const char lead = two[0];
    if (!(lead == ' ' && !padded_with_zero) && !(lead >= '0' && lead <= '9')) {
        return false;
    }
    if (two[1] < '0' || two[1] > '9') {
        return false;
    }
    return (lead == ' ' ? 0 : lead - '0') * 10 + (two[1] - '0') <= top;
}

// The header, a date line, then sunrise and sunset with hours 0 to 24 and
// minutes 00 to 59.
bool well_formed_report(const std::string& out) {
    const std::string tail = "sunrise: hh:mm sunset: hh:mm EST\n";
    if (out.size() < header.size() + tail.size() + 2 || out.rfind(header, 0) != 0) {
        return false;
    }
    const std::string t = out.substr(out.size() - tail.size());
    return out.compare(out.size() - tail.size() - 2, 2, ": ") == 0 &&
           t.compare(0, 9, "sunrise: ") == 0 && clock_field(t.substr(9, 2), 24, false) &&
           t[11] == ':' && clock_field(t.substr(12, 2), 59, true) &&
           t.compare(14, 9, " sunset: ") == 0 && clock_field(t.substr(23, 2), 24, false) &&
           t[25] == ':' && clock_field(t.substr(26, 2), 59, true) &&
           t.compare(28, 5, " EST\n") == 0;
}

TEST(Program, FarYearsAndExtremeFieldsGiveWellFormedLines) {
    for (const char* year : {"1583", "2400", "9999", "20000", "32767"}) {
        for (const char* month : {"-32768", "0", "7", "32767"}) {
            for (const char* day : {"-32768", "0", "15", "32767"}) {
                const RunResult run =
                    run_program(DAWNLY_PLAIN, std::vector<std::string>{year, month, day});
                EXPECT_TRUE(well_formed_report(run.out)) << run.out;
                EXPECT_EQ(run.status, 0) << run.out;
            }
        }
    }
}

TEST(Program, TraceOfTheFirstOfOctober1988) {
    expect_runs(
        DAWNLY_TRACE,
        {{{"1988", "10", "1"},
          header +
              "10/01/1988: Date: 10/1/1988, Time: 12:0:0,Tz: 5,Lat: 33.200000,Lon: 84.000000 \n"
              "Julian date for 10/1/1988 is 2447435.500000 \n"
              "Solar Longitude for 3197.000000 days is 188.036567 \n"
              "Solar Longitude for 3198.000000 days is 189.020290 \n"
              "Right ascension,declination for lon 188.036567 is 12.492060,-3.188268 \n"
              "Right ascension,declination for lon 189.020290 is 12.552439,-3.575956 \n"
              "For ra,decl. of 12.492060,-3.188268: \n"
              "lstr = 6.631324,lsts = 18.352796,\n"
              "ar =   93.811078,as =   266.188922 \n"
              "For ra,decl. of 12.552439,-3.575956: \n"
              "lstr = 6.708688,lsts = 18.396190,\n"
              "ar =   94.274743,as =   265.725257 \n"
              "For jd = 2447435.000000,f = 0.708333,gst = 5.676541 \n"
              "local sidereal time of midnight is 0.076541 \n"
              "about 6.554783 hours from midnight to dawn \n"
              "0.272322 is how far dawn is into the day \n"
              "about 18.276255 hours from midnight to sunset \n"
              "0.759296 is how far sunset is into the day \n"
              "Uncorrected rise = 6.652392,set = 18.385745 \n"
              "Corrections: dt = 0.066742,da = 0.548218 \n"
              "Julian date for 13/0/1987 is 2447160.500000 \n"
              "Julian date for 13/0/1987 is 2447160.500000 \n"
              "sunrise:  6:29 sunset: 18:20 EST\n",
          0},
         // A refused year stops before any trace line.
         {{"1582"}, years_refusal, 1}});
}

TEST(Program, ReportOfTheFirstOfOctober1988) {
    expect_runs(DAWNLY_REPORT, {{{"1988", "10", "1"},
                                 header + "10/01/1988: Azimuth:  93 23'\n"
                                          "Azimuth: 266 24'\n"
                                          "The sun is at:   Azimuth: 169 42'  Altitude:  52 57'\n"
                                          "sunrise:  6:29 sunset: 18:20 EST\n",
                                 0}});
}

TEST(Program, TraceAndReportTogether) {
    const RunResult run = run_program(DAWNLY_TRACE_REPORT, {"1988", "10", "1"});
    EXPECT_EQ(run.status, 0);
    // The report lines follow the trace line of each clock conversion, and
    // the position follows its own trace lines.
    EXPECT_NE(run.out.find("Julian date for 13/0/1987 is 2447160.500000 \n"
                           "Azimuth:  93 23'\n"
                           "Julian date for 13/0/1987 is 2447160.500000 \n"
                           "Azimuth: 266 24'\n"
                           "For time 12:0:0 frac hours are: 12.000000 \n"
                           "For jd = 2447436.000000,f = 0.208333,gst = 17.709396 \n"
                           "Given R. A. = 12.522249,DECL. = -3.382112,gmt = 17.709396 \n"
                           "alt = 52.951820,az = 169.703799 \n"
                           "The sun is at:   Azimuth: 169 42'  Altitude:  52 57'\n"
                           "sunrise:  6:29 sunset: 18:20 EST\n"),
              std::string::npos)
        << run.out;
}

// Every build of the program needs only the C library and libm, so nothing
// of the C++ runtime is loaded and no static constructor runs before main;
// it stays dynamically linked, which faketime needs.
TEST(Program, LoadsOnlyTheCLibrary) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer runtimes bring libraries of their own";
#endif
    for (const char* program : {DAWNLY_PLAIN, DAWNLY_TRACE, DAWNLY_REPORT, DAWNLY_TRACE_REPORT}) {
        const RunResult dynamic = run_program("readelf", {"--dynamic", "--wide", program});
        ASSERT_EQ(dynamic.status, 0) << dynamic.err;
        std::vector<std::string> needed;
        for (std::size_t at = dynamic.out.find("(NEEDED)"); at != std::string::npos;
             at = dynamic.out.find("(NEEDED)", at + 1)) {
            const std::size_t open = dynamic.out.find('[', at);
            needed.push_back(dynamic.out.substr(open + 1, dynamic.out.find(']', open) - open - 1));
        }
        std::sort(needed.begin(), needed.end());
        EXPECT_EQ(needed, (std::vector<std::string>{"libc.so.6", "libm.so.6"})) << program;

        const RunResult symbols = run_program("readelf", {"--syms", "--wide", program});
        ASSERT_EQ(symbols.status, 0) << symbols.err;
        EXPECT_TRUE(symbols.out.find("_GLOBAL__sub_I_") == std::string::npos)
            << program << " has a static constructor";
    }
}

// The today path reads the real clock and time-zone database, frozen or
// started at a chosen moment by faketime.
RunResult today(const char* program, const char* moment, const std::vector<std::string>& args = {},
                bool frozen = true) {
    std::vector<std::string> argv;
    if (frozen) {
        argv.push_back("-f");
    }
    argv.push_back(moment);
    argv.push_back(program);
    argv.insert(argv.end(), args.begin(), args.end());
    // The sanitizer runtime does not mind being loaded after faketime's.
    return run_program("faketime", argv,
                       {"TZ=America/New_York", "ASAN_OPTIONS=verify_asan_link_order=0"});
}

void expect_today(const RunResult& run, const std::string& out) {
    EXPECT_EQ(run.out, out);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
}

TEST(Program, TodayInSummerTimeAndInWinter) {
    const std::string july6 = header + "07/06/1988: sunrise:  6:32 sunset: 20:52 EDT\n" + usage;
    expect_today(today(DAWNLY_PLAIN, "1988-07-06 12:00:00"), july6);
    // Four or more arguments are ignored: still today.
    expect_today(today(DAWNLY_PLAIN, "1988-07-06 12:00:00", {"1999", "1", "1", "1"}), july6);
    // In winter the today path gives what the date path gives, in EST.
    expect_today(today(DAWNLY_PLAIN, "1988-01-15 08:00:00"),
                 run_program(DAWNLY_PLAIN, {"1988", "1", "15"}).out + usage);
    // A clock that starts just before midnight and runs on.
    const RunResult running = today(DAWNLY_PLAIN, "1988-10-01 23:59:59", {}, false);
    EXPECT_EQ(running.status, 0);
    EXPECT_TRUE(running.out == header + "10/01/1988: sunrise:  7:30 sunset: 19:20 EDT\n" + usage ||
                running.out == header + "10/02/1988: sunrise:  7:31 sunset: 19:18 EDT\n" + usage)
        << running.out;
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
