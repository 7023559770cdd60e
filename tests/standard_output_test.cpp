// The watch on standard output: the error it reports is that of the first
// write that failed, whatever came after it.
#include "front/standard_output.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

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
        bool kept_at_once;  // or only as the run ends
        void (*after_the_failure)();
        const char* out;
    };
    const Case cases[] = {
        {"a later write fails otherwise", true,
         [] {
             close(STDOUT_FILENO);
             std::printf("lost as well\n");
             errno = ENOENT;
         },
         ""},
        {"a later write succeeds", true,
         [] {
             dup2(captured, STDOUT_FILENO);
             std::printf("written\n");
             errno = ENOENT;
         },
         "written\n"},
        {"nothing after it", false, [] {}, ""},
    };
    for (const Case& c : cases) {
        const RunResult run = run_in_child([&] {
            watch_standard_output();
            std::printf("kept\n");
            // Nothing has failed yet, whatever errno says.
            errno = ENOENT;
            keep_write_error();
            write_to_full_device();
            std::printf("lost\n");
            if (c.kept_at_once) {
                keep_write_error();
            }
            c.after_the_failure();
            std::exit(0);
        });
        EXPECT_EQ(run.out, std::string("kept\n") + c.out) << c.name;
        EXPECT_EQ(run.err, "dawnly: write error: No space left on device\n") << c.name;
        EXPECT_EQ(run.status, 1) << c.name;
    }
}

}  // namespace
