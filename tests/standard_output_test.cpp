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
        void (*after_the_failure)();
        const char* out;
    };
    const Case cases[] = {
        {"a later write fails otherwise",
         [] {
             close(STDOUT_FILENO);
             std::printf("lost as well\n");
         },
         ""},
        {"a later write succeeds",
         [] {
             dup2(captured, STDOUT_FILENO);
             std::printf("written\n");
         },
         "written\n"},
    };
    for (const Case& c : cases) {
        const RunResult run = run_in_child([&] {
            watch_standard_output();
            std::printf("kept\n");
            write_to_full_device();
            std::printf("lost\n");
            c.after_the_failure();
            errno = ENOENT;
            std::exit(0);
        });
        EXPECT_EQ(run.out, std::string("kept\n") + c.out) << c.name;
        EXPECT_EQ(run.err, "dawnly: write error: No space left on device\n") << c.name;
        EXPECT_EQ(run.status, 1) << c.name;
    }
}

}  // namespace
