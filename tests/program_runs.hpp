// What the built programs print, and running them as a user runs them:
// every byte of standard output, nothing on standard error, and the exit
// status.
#pragma once

#include <gtest/gtest.h>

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
