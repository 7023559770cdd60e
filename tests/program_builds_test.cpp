// The trace and report builds of the program, and what every build loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "program_runs.hpp"

namespace {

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

TEST(Program, ReportAtNoonOfTheDate) {
    expect_runs(DAWNLY_REPORT, {{{"1988", "10", "1"},
                                 header + "10/01/1988: Azimuth:  93 23'\n"
                                          "Azimuth: 266 24'\n"
                                          "The sun is at:   Azimuth: 169 42'  Altitude:  52 57'\n"
                                          "sunrise:  6:29 sunset: 18:20 EST\n",
                                 0},
                                // Minutes of arc below 10 keep their leading zero.
                                {{"1988", "1", "1"},
                                 header + "01/01/1988: Azimuth: 117 17'\n"
                                          "Azimuth: 242 45'\n"
                                          "The sun is at:   Azimuth: 169 25'  Altitude:  33 01'\n"
                                          "sunrise:  7:39 sunset: 17:39 EST\n",
                                 0},
                                // The sun's right ascension passes 0h between the two days.
                                {{"1988", "3", "20"},
                                 header + "03/20/1988: Azimuth:  89 31'\n"
                                          "Azimuth: 270 43'\n"
                                          "The sun is at:   Azimuth: 161 01'  Altitude:  55 22'\n"
                                          "sunrise:  6:39 sunset: 18:47 EST\n",
                                 0}});
}

TEST(Program, TraceAndReportTogether) {
    struct Fragment {
        std::vector<std::string> args;
        std::string lines;
        const char* moment = nullptr;  // the today path under faketime at this moment instead
    };
    const Fragment fragments[] = {
        // The report lines follow the trace line of each clock conversion,
        // and the position follows its own trace lines.
        {{"1988", "10", "1"},
         "Julian date for 13/0/1987 is 2447160.500000 \n"
         "Azimuth:  93 23'\n"
         "Julian date for 13/0/1987 is 2447160.500000 \n"
         "Azimuth: 266 24'\n"
         "For time 12:0:0 frac hours are: 12.000000 \n"
         "For jd = 2447436.000000,f = 0.208333,gst = 17.709396 \n"
         "Given R. A. = 12.522249,DECL. = -3.382112,gmt = 17.709396 \n"
         "alt = 52.951820,az = 169.703799 \n"
         "The sun is at:   Azimuth: 169 42'  Altitude:  52 57'\n"
         "sunrise:  6:29 sunset: 18:20 EST\n"},
        // Greenwich sidereal time at local midnight less 5.6 h is below 0h
        // on 1988 September 15, and is brought into 0h..24h.
        {{"1988", "9", "15"}, "local sidereal time of midnight is 23.025184 \n"},
        // 23.976038 h and 0.036787 h average across 0h to just after it.
        {{"1988", "3", "20"}, "Given R. A. = 0.006412,DECL. = 0.041703,gmt = 4.895980 \n"},
        // 23.961319 h and 0.022076 h average across 0h to just before it.
        {{"1989", "3", "20"}, "Given R. A. = 23.991698,DECL. = -0.053997,gmt = 4.880066 \n"},
        // At 7:00 EST, exactly 12h UT, the moment is a whole day after the
        // Greenwich noon before; an hour later, an hour after the noon just passed.
        {{},
         "For time 7:0:0 frac hours are: 7.000000 \n"
         "For jd = 2447175.000000,f = 1.000000,gst = 19.611152 \n",
         "1988-01-15 07:00:00"},
        // West of south the arc tangent is negative and is moved up by a
        // full turn of the eight-decimal pi.
        {{}, "alt = -34.054401,az = 290.927945 \n", "1988-10-01 22:00:00"},
        {{},
         "For time 8:0:0 frac hours are: 8.000000 \n"
         "For jd = 2447176.000000,f = 0.041667,gst = 20.613890 \n",
         "1988-01-15 08:00:00"},
    };
    bool skipped = false;
    for (const auto& f : fragments) {
        if (f.moment != nullptr && !faked_clock_fault().empty()) {
            skipped = true;
            continue;
        }
        const RunResult run = f.moment != nullptr ? today(DAWNLY_TRACE_REPORT, f.moment)
                                                  : run_program(DAWNLY_TRACE_REPORT, f.args);
        EXPECT_EQ(run.status, 0);
        EXPECT_NE(run.out.find(f.lines), std::string::npos) << run.out;
    }
    if (skipped) {
        GTEST_SKIP() << "the today path's fragments: " << faked_clock_fault();
    }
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

}  // namespace
