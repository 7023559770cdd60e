// Runs whose standard output cannot be written: each ends with status 1
// and one line on standard error that names the error, however it ends.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "program_runs.hpp"

namespace {

struct Failure {
    Output output;
    const char* shown;
    const char* error;
};

const Failure failures[] = {
    {Output::full_device, "> /dev/full", "No space left on device"},
    {Output::closed, ">&-", "Bad file descriptor"},
    {Output::read_only, "1</dev/null", "Bad file descriptor"},
    {Output::reader_gone, "| (reader gone, SIGPIPE ignored)", "Broken pipe"},
};

struct Way {
    const char* program;
    std::vector<std::string> args;
    const char* moment;  // the today path under faketime at this moment; none: as args say
};

TEST(Program, WriteErrorsEndWithStatusOneAndSaySo) {
    const Way ways[] = {
        {DAWNLY_PLAIN, {"1988", "10", "1"}, nullptr},
        {DAWNLY_TRACE, {"1988", "10", "1"}, nullptr},
        {DAWNLY_REPORT, {"1988", "10", "1"}, nullptr},
        // A refusal of the front end, whose own line is lost.
        {DAWNLY_PLAIN, {"1582"}, nullptr},
        // The today path looks up the time zone between its writes.
        {DAWNLY_PLAIN, {}, "1988-07-06 12:00:00"},
        {DAWNLY_TRACE, {}, "1988-07-06 12:00:00"},
        {DAWNLY_REPORT, {}, "1988-07-06 22:00:00"},
        // The refusal of the date computation ends the run from inside it.
        {DAWNLY_PLAIN, {}, "1500-06-01 12:00:00"},
        // The today path by the real clock, where a closed standard output
        // stays closed: under faketime it does not, as libfaketime opens its
        // shared memory on the lowest free descriptor.
        {DAWNLY_PLAIN, {}, nullptr},
    };
    std::string skipped;
    for (const Way& way : ways) {
        if (way.moment != nullptr) {
            if (const std::string fault = faked_clock_fault(way.moment); !fault.empty()) {
                skipped += fault;
                continue;
            }
        }
        for (const Failure& failure : failures) {
            if (way.moment != nullptr && failure.output == Output::closed) {
                continue;
            }
            std::string shown = way.program;
            for (const std::string& arg : way.args) {
                shown += " " + arg;
            }
            if (way.moment != nullptr) {
                shown += std::string(" at ") + way.moment;
            }
            shown += std::string(" ") + failure.shown;
            const RunResult run =
                way.moment != nullptr
                    ? today(way.program, way.moment, way.args, failure.output)
                    : run_program(way.program, way.args, {"TZ=America/New_York"}, failure.output);
            EXPECT_EQ(run.err, std::string("dawnly: write error: ") + failure.error + "\n")
                << shown;
            EXPECT_EQ(run.status, 1) << shown;
        }
    }
    if (!skipped.empty()) {
        GTEST_SKIP() << skipped;
    }
}

// A reader that goes away early ends the run by SIGPIPE, as it ends any
// filter, and nothing is said.
TEST(Program, ReaderGoneEndsTheRunBySigpipe) {
    const RunResult run =
        run_program(DAWNLY_PLAIN, {"1988", "10", "1"}, {}, Output::reader_gone_sigpipe_default);
    EXPECT_EQ(run.signal, SIGPIPE);
    EXPECT_EQ(run.err, "");
}

}  // namespace
