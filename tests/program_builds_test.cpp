// What every build of the program loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "program_runs.hpp"

namespace {

// Every build of the program needs only the C library and libm, so nothing
// of the C++ runtime is loaded and no static constructor runs before main;
// it stays dynamically linked, so that a preloaded library reaches it.
// Not built with the sanitizers, whose runtimes bring libraries of their
// own: a skip there would print no reason in CTest's summary.
#ifndef __SANITIZE_ADDRESS__
TEST(Program, LoadsOnlyTheCLibrary) {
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
#endif

}  // namespace
