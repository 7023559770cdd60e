// The trace and report builds of the program, and what every build loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "program_runs.hpp"

namespace {

TEST(Program, ReportAtNoonOfTheDate) {
    expect_runs(DAWNLY_REPORT,
                {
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
                     0},
                });
}

TEST(Program, TraceAndReportTogether) {
    struct Fragment {
        std::vector<std::string> args;
        std::string lines;
    };
    const Fragment fragments[] = {
        // Greenwich sidereal time at local midnight less 5.6 h is below 0h
        // on 1988 September 15, and is brought into 0h..24h.
        {{"1988", "9", "15"}, "local sidereal time of midnight is 23.025184 \n"},
        // 23.976038 h and 0.036787 h average across 0h to just after it.
        {{"1988", "3", "20"}, "Given R. A. = 0.006412,DECL. = 0.041703,gmt = 4.895980 \n"},
        // 23.961319 h and 0.022076 h average across 0h to just before it.
        {{"1989", "3", "20"}, "Given R. A. = 23.991698,DECL. = -0.053997,gmt = 4.880066 \n"},
    };
    for (const auto& f : fragments) {
        const RunResult run = run_program(DAWNLY_TRACE_REPORT, f.args);
        EXPECT_EQ(run.status, 0);
        EXPECT_NE(run.out.find(f.lines), std::string::npos) << run.out;
    }
}

// Every build of the program needs only the C library and libm, so nothing
// of the C++ runtime is loaded and no static constructor runs before main;
// it stays dynamically linked, so that a preloaded library reaches it.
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
