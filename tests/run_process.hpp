// Running code and programs as a user would see them: every byte they
// write and the status they exit with.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct RunResult {
    std::string out;  // standard output
    std::string err;  // standard error
    int status = -1;  // exit status, or -1 when killed by a signal
};

// Runs body in a child process with its standard output captured (and made
// unbuffered, as the program makes it), so that a routine that ends the
// process can be held to its exact message and status.  A body that
// returns exits 0.
RunResult run_in_child(const std::function<void()>& body);

// Runs the program at path with the given arguments (argv[1] on) and extra
// NAME=value settings added to the environment.  A program found on PATH is
// run when path has no slash.
RunResult run_program(const std::string& path, const std::vector<std::string>& args,
                      const std::vector<std::string>& env = {});
