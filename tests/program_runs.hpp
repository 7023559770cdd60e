// What the built programs print, and running them as a user runs them:
// every byte of standard output, nothing on standard error, and the exit
// status.
#pragma once

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "run_process.hpp"

inline const std::string header = " 33.2 N  84.0 W (Atlanta Ga) ";
inline const std::string usage =
    "\nfor other dates than today, enter C> dawnly yyyy mm dd\n"
    "example: C> dawnly 1988 6 1\n";
inline const std::string years_refusal = header + "Cannot handle years prior to 1583\n";
inline const std::string numbers_refusal =
    header + "Cannot handle numbers outside -32768 to 32767\n";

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
// shared memory in /dev/shm named after its process id, and gives up when
// /dev/shm is read-only or a killed run left them behind for a recycled id.
// Loaded on its own, libfaketime still makes a pair named after the
// program's id where it can: it keeps two descriptors on them (the lowest
// free ones, standard output when that is closed), leaves them behind when
// the program ends with status 1, and stops on a stale memory whose
// semaphore is gone. Where the semaphore cannot be made it does without
// both, and only its clock that steps at each reading ("i") needs them,
// which no test uses. So the semaphore's name is taken here, in the child
// before libfaketime loads, and given back after.
inline RunResult run_at(const char* program, const std::string& faketime,
                        const std::vector<std::string>& args = {},
                        const std::vector<std::string>& env = {},
                        Output output = Output::captured) {
    std::vector<std::string> all = {std::string("LD_PRELOAD=") + DAWNLY_LIBFAKETIME,
                                    "FAKETIME=" + faketime,
                                    // The sanitizer runtime does not mind
                                    // being loaded after libfaketime.
                                    "ASAN_OPTIONS=verify_asan_link_order=0"};
    all.insert(all.end(), env.begin(), env.end());
    const auto semaphore = [](long id) {
        return "/dev/shm/sem.faketime_sem_" + std::to_string(id);
    };
    RunResult run = run_program(program, args, all, output, [&] {
        // Read-only, or already there: libfaketime cannot make it either.
        const int fd = open(semaphore(getpid()).c_str(), O_CREAT | O_EXCL | O_WRONLY, 0600);
        if (fd >= 0) {
            close(fd);
        }
    });
    static_cast<void>(std::remove(semaphore(run.pid).c_str()));
    return run;
}

// Runs program on the today path in New York time, its standard output
// going where output says, with its clock at moment. With setting, moment
// is a FAKETIME setting: "yyyy-mm-dd hh:mm:ss" freezes the clock there,
// "@yyyy-mm-dd hh:mm:ss" starts it there and lets it run, "+N" runs it N
// seconds ahead of the real clock. Without, moment is "@N", N seconds from
// 1970, a clock that starts there and runs on, for years that a calendar
// date cannot give libfaketime.
inline RunResult today(const char* program, const char* moment,
                       const std::vector<std::string>& args = {}, bool setting = true,
                       Output output = Output::captured) {
    std::string faketime = moment;
    if (!setting) {
        // As an offset from the real clock: a second late does not matter
        // far from a change of date.  The real clock is read by a program
        // run in an environment of its own, as this process may itself run
        // under libfaketime, as a build under faketime runs it.
        const RunResult clock = run_program("date", {"+%s"});
        if (clock.status != 0) {
            ADD_FAILURE() << "date +%s: " << clock.err;
        }
        const long long offset = std::stoll(faketime.substr(1)) - std::stoll(clock.out);
        faketime = (offset < 0 ? "" : "+") + std::to_string(offset);
    }
    return run_at(program, faketime, args, {"TZ=America/New_York"}, output);
}

inline void expect_today(const RunResult& run, const std::string& out) {
    EXPECT_EQ(run.out, out);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
}
