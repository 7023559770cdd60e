// What the built programs print, and running them as a user runs them:
// every byte of standard output, nothing on standard error, and the exit
// status.
#pragma once

#include <gtest/gtest.h>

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

// Runs program on the today path under faketime, in New York time, its
// standard output going where output says. With option_f, moment is what
// faketime -f takes: "yyyy-mm-dd hh:mm:ss" freezes the clock there,
// "@yyyy-mm-dd hh:mm:ss" starts it there and lets it run, and " iN" after
// it moves it on N seconds at each reading. Without, the clock starts at
// moment and runs on.
inline RunResult today(const char* program, const char* moment,
                       const std::vector<std::string>& args = {}, bool option_f = true,
                       Output output = Output::captured) {
    std::vector<std::string> argv;
    if (option_f) {
        argv.push_back("-f");
    }
    argv.push_back(moment);
    argv.push_back(program);
    argv.insert(argv.end(), args.begin(), args.end());
    // The sanitizer runtime does not mind being loaded after faketime's.
    return run_program("faketime", argv,
                       {"TZ=America/New_York", "ASAN_OPTIONS=verify_asan_link_order=0"}, output);
}

inline void expect_today(const RunResult& run, const std::string& out) {
    EXPECT_EQ(run.out, out);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
}
