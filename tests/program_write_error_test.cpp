// Runs whose standard output cannot be written: each ends with status 1
// and one line on standard error that names the error, however it ends.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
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
    const char* zone = "America/New_York";
};

TEST(Program, WriteErrorsEndWithStatusOneAndSaySo) {
    const Way ways[] = {
        {DAWNLY_PLAIN, {"1988", "10", "1"}},
        {DAWNLY_TRACE, {"1988", "10", "1"}},
        {DAWNLY_REPORT, {"1988", "10", "1"}},
        // A refusal, whose own line is lost.
        {DAWNLY_PLAIN, {"1582"}},
        // The today path, by the real clock, looks up the time zone between
        // its writes.
        {DAWNLY_PLAIN, {}},
        {DAWNLY_TRACE, {}},
        {DAWNLY_REPORT, {}},
    };
    for (const Way& way : ways) {
        for (const Failure& failure : failures) {
            std::string shown = way.program;
            for (const std::string& arg : way.args) {
                shown += " " + arg;
            }
            shown += std::string(" ") + failure.shown;
            const RunResult run =
                run_program(way.program, way.args, {std::string("TZ=") + way.zone}, failure.output);
            EXPECT_EQ(run.err, std::string("dawnly: write error: ") + failure.error + "\n")
                << shown;
            EXPECT_EQ(run.status, 1) << shown;
        }
    }
}

// The environment, in zone, that makes the close of standard output fail
// with error, through the shim close_fails; ASan, in the sanitize build, allows a
// library loaded before it.
std::vector<std::string> close_failing(int error, const std::string& zone = "America/New_York") {
    return {std::string("LD_PRELOAD=") + DAWNLY_CLOSE_FAILS,
            "DAWNLY_CLOSE_ERRNO=" + std::to_string(error), "ASAN_OPTIONS=verify_asan_link_order=0",
            "TZ=" + zone};
}

// A preloaded library reaches programs built here: not where the loader
// ignores LD_PRELOAD, or where the build is static.
bool preload_reaches() {
    return run_program(DAWNLY_CLOSE_PROBE, {}, close_failing(EIO)).status == 3;
}

const char* const no_preload = "LD_PRELOAD does not reach the programs here";

// On a file system that reports a write's error only at the close, every
// write succeeds and the close of standard output fails: a write error
// too, named as the close names it.
TEST(Program, ACloseThatFailsIsAWriteError) {
    if (!preload_reaches()) {
        GTEST_SKIP() << no_preload;
    }
    const struct {
        int error;
        const char* text;
    } errors[] = {{EIO, "Input/output error"}, {EDQUOT, "Disk quota exceeded"}};
    const Way ways[] = {
        {DAWNLY_PLAIN, {"1988", "10", "1"}},
        {DAWNLY_TRACE_REPORT, {"1988", "10", "1"}},
        {DAWNLY_PLAIN, {"1582"}},
        {DAWNLY_PLAIN, {}},
        // A zone that is not installed leaves errno at ENOENT, which the
        // close's own error must not give way to.
        {DAWNLY_PLAIN, {}, "Foo/Bar"},
    };
    for (const auto& error : errors) {
        for (const Way& way : ways) {
            std::string shown = std::string(way.program) + " (TZ=" + way.zone + ")";
            for (const std::string& arg : way.args) {
                shown += " " + arg;
            }
            const RunResult run =
                run_program(way.program, way.args, close_failing(error.error, way.zone));
            EXPECT_NE(run.out, "") << shown;
            EXPECT_EQ(run.err, std::string("dawnly: write error: ") + error.text + "\n") << shown;
            EXPECT_EQ(run.status, 1) << shown;
        }
    }
}

// The error named is that of the first write that failed: not that of a
// later failure, the close's, nor an errno that a call between the writes
// left behind: the time-zone lookup of the today path leaves ENOENT where
// TZ names a zone that is not installed (and reads the clock as UTC).
// Standard output is a file that may grow to 50 bytes: the header and the
// date line fit, and the report line is the first write that fails.
TEST(Program, TheFirstErrorIsNamed) {
    const bool preload = preload_reaches();
    const struct {
        const char* program;
        std::vector<std::string> args;
        const char* zone;
        bool close_fails;  // with EIO, after the size limit's error
    } runs[] = {
        {DAWNLY_PLAIN, {"1988", "10", "1"}, "America/New_York", false},
        {DAWNLY_PLAIN, {}, "America/New_York", false},
        {DAWNLY_PLAIN, {}, "Atlantis/Poseidonia", false},
        {DAWNLY_TRACE, {"1988", "10", "1"}, "America/New_York", true},
        {DAWNLY_PLAIN, {}, "Atlantis/Poseidonia", true},
    };
    for (const auto& r : runs) {
        std::string shown = std::string(r.program) + " (TZ=" + r.zone + ")";
        for (const std::string& arg : r.args) {
            shown += " " + arg;
        }
        if (r.close_fails && !preload) {
            std::printf("not run: %s with a failing close: %s\n", shown.c_str(), no_preload);
            continue;
        }
        const std::vector<std::string> env =
            r.close_fails ? close_failing(EIO, r.zone)
                          : std::vector<std::string>{std::string("TZ=") + r.zone};
        const RunResult run = run_program(r.program, r.args, env, Output::captured, [] {
            std::FILE* const file = std::tmpfile();
            const rlimit size = {50, 50};
            if (file == nullptr || dup2(fileno(file), STDOUT_FILENO) < 0 ||
                std::fclose(file) != 0 || std::signal(SIGXFSZ, SIG_IGN) == SIG_ERR ||
                setrlimit(RLIMIT_FSIZE, &size) != 0) {
                _exit(126);
            }
        });
        EXPECT_EQ(run.err, "dawnly: write error: File too large\n") << shown;
        EXPECT_EQ(run.status, 1) << shown;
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
