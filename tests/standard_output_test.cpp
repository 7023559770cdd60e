// Standard output's one way out: the error it reports is that of the first
// write that failed, whatever came after it.
#include "output/standard_output.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

#include "astro/calendar.hpp"
#include "astro/rise_set.hpp"
#include "run_process.hpp"

namespace {

// Points standard output at /dev/full, or back at the captured pipe.
int captured = -1;
void write_to_full_device() {
    captured = dup(STDOUT_FILENO);
    const int full = open("/dev/full", O_WRONLY);
    dup2(full, STDOUT_FILENO);
    close(full);
}

TEST(StandardOutput, ReportsTheFirstFailedWrite) {
    struct Case {
        const char* name;
        void (*after_the_failure)();
        const char* out;
    };
    const Case cases[] = {
        {"a later write fails otherwise",
         [] {
             close(STDOUT_FILENO);
             print("lost as well\n");
         },
         ""},
        {"a later write succeeds",
         [] {
             dup2(captured, STDOUT_FILENO);
             print("written\n");
         },
         "written\n"},
        {"nothing after it", [] {}, ""},
    };
    for (const Case& c : cases) {
        const RunResult run = run_in_child([&] {
            print("kept\n");
            // Nothing has failed yet, whatever errno says.
            errno = ENOENT;
            write_to_full_device();
            print("lost\n");
            c.after_the_failure();
            // Nor does what sets errno later change the error named.
            errno = ENOENT;
            std::exit(0);
        });
        EXPECT_EQ(run.out, std::string("kept\n") + c.out) << c.name;
        EXPECT_EQ(run.err, "dawnly: write error: No space left on device\n") << c.name;
        EXPECT_EQ(run.status, 1) << c.name;
    }
}

// The refusals that end the run from inside the computation, as the front
// end's do, still close standard output and say that it could not be
// written: the calendar's, reached by the today path with a clock before
// 1583, and that of a sun that never rises or sets.
TEST(StandardOutput, ARefusalInsideTheComputationReportsTheWriteError) {
    const struct {
        const char* name;
        void (*refuse)();
    } refusals[] = {
        {"julian_date", [] { julian_date(6, 1, 1500); }},
        {"refuse_circumpolar", [] { refuse_circumpolar(); }},
    };
    for (const auto& r : refusals) {
        const RunResult run = run_in_child([&] {
            write_to_full_device();
            r.refuse();
        });
        EXPECT_EQ(run.err, "dawnly: write error: No space left on device\n") << r.name;
        EXPECT_EQ(run.status, 1) << r.name;
    }
}

// When every write and the close succeed, a run prints what it was given,
// nothing on standard error, and ends with the status it asked for.
TEST(StandardOutput, AllWrittenEndsAsItWouldHave) {
    const RunResult run = run_in_child([] {
        print("%s %d\n", "written", 1);
        std::exit(0);
    });
    EXPECT_EQ(run.out, "written 1\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
}

}  // namespace
