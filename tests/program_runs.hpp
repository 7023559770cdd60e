// What the built programs print, and running them as a user runs them:
// every byte of standard output, nothing on standard error, and the exit
// status.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "printed.hpp"
#include "run_process.hpp"

// The program of a build named plain, trace, report or trace_report, or
// nullptr for any other name.
inline const char* program_of(const std::string& build) {
    if (build == "plain") {
        return DAWNLY_PLAIN;
    }
    if (build == "trace") {
        return DAWNLY_TRACE;
    }
    if (build == "report") {
        return DAWNLY_REPORT;
    }
    if (build == "trace_report") {
        return DAWNLY_TRACE_REPORT;
    }
    return nullptr;
}

struct Case {
    std::vector<std::string> args;
    std::string out;
    int status;
};

// Runs program once for each case and holds it to the case's output and
// status, with nothing on standard error.
inline void expect_runs(const char* program, const std::vector<Case>& cases,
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

// Runs program with libfaketime loaded straight into it, its clock set by
// FAKETIME and any other of libfaketime's variables in env, its standard
// output going where output says.
//
// Not through the faketime wrapper, which must create a semaphore and
// shared memory in /dev/shm, and gives up where /dev/shm is read-only.
// FAKETIME_DISABLE_SHM keeps libfaketime from making its own pair, which it
// would keep two descriptors on (the lowest free ones). Debian 12's
// libfaketime (0.9.10) does not know the setting: it makes the pair where
// it can, named after the program's process id, and removes it when the
// program exits, but not when it ends by _Exit, as after a write error; a
// later program given the same id then stops on the stale pair
// ("shm_open failed: File exists"). So the pair of that id is removed in
// the child before libfaketime loads, and again after the run.
inline RunResult run_at(const char* program, const std::string& faketime,
                        const std::vector<std::string>& args = {},
                        const std::vector<std::string>& env = {},
                        Output output = Output::captured) {
    std::vector<std::string> all = {std::string("LD_PRELOAD=") + DAWNLY_LIBFAKETIME,
                                    "FAKETIME=" + faketime, "FAKETIME_DISABLE_SHM=1",
                                    // The sanitizer runtime does not mind
                                    // being loaded after libfaketime.
                                    "ASAN_OPTIONS=verify_asan_link_order=0"};
    all.insert(all.end(), env.begin(), env.end());
    const auto remove_pair = [](long id) {
        const std::string name = std::to_string(id);
        static_cast<void>(std::remove(("/dev/shm/sem.faketime_sem_" + name).c_str()));
        static_cast<void>(std::remove(("/dev/shm/faketime_shm_" + name).c_str()));
    };
    RunResult run = run_program(program, args, all, output, [&] { remove_pair(getpid()); });
    remove_pair(run.pid);
    return run;
}

// Why libfaketime cannot set the programs' clock to faketime, a FAKETIME
// setting, with the zone in env, or "" where it can: asked of a program
// built as dawnly is (the same time_t). libfaketime of a 32-bit target
// (0.9.12 on i386) hands a 64-bit clock call -1 for a moment past 2038 or
// before 1901, and the programs would print 12/31/1969. A test of the
// programs' today path skips with this reason.
inline std::string faked_clock_fault(const std::string& faketime,
                                     const std::vector<std::string>& env = {
                                         "TZ=America/New_York"}) {
    const RunResult probe = run_at(DAWNLY_CLOCK_PROBE, faketime, {faketime}, env);
    return probe.status == 0 ? "" : probe.out + probe.err;
}

// Runs program on the today path in New York time, its standard output
// going where output says, with its clock at moment, a FAKETIME setting:
// "yyyy-mm-dd hh:mm:ss" freezes the clock there.
inline RunResult today(const char* program, const char* moment,
                       const std::vector<std::string>& args = {},
                       Output output = Output::captured) {
    return run_at(program, moment, args, {"TZ=America/New_York"}, output);
}

inline void expect_today(const RunResult& run, const std::string& out) {
    EXPECT_EQ(run.out, out);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
}
