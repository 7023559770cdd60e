// Running code and programs as a user would see them: every byte they
// write and the status they exit with.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct RunResult {
    std::string out;  // standard output
    std::string err;  // standard error
    int status = -1;  // exit status, or -1 when killed by a signal
    int signal = 0;   // the signal that killed it, or 0
    int pid = 0;      // the process id it ran as
};

// Where a program's standard output goes: to a pipe that is read to its end
// into RunResult::out, or somewhere that every write to it fails.
enum class Output : std::uint8_t {
    captured,
    full_device,                  // /dev/full: no space left on the device
    closed,                       // descriptor 1 not open at all
    read_only,                    // /dev/null, opened for reading only
    reader_gone,                  // a pipe whose reading end is closed, with SIGPIPE ignored
    reader_gone_sigpipe_default,  // the same with SIGPIPE at its default
};

// Runs body in a child process with its standard output captured (and made
// unbuffered, as the program makes it), so that a routine that ends the
// process can be held to its exact message and status.  A body that
// returns exits 0.
RunResult run_in_child(const std::function<void()>& body);

// Runs the program at path with the given arguments (argv[1] on) and the
// NAME=value settings given as its whole environment, with PATH alone added
// from the caller's, its standard output going where output says, after
// before_exec, if given, has run in the child.  A program found on PATH is
// run when path has no slash.
RunResult run_program(const std::string& path, const std::vector<std::string>& args,
                      const std::vector<std::string>& env = {}, Output output = Output::captured,
                      const std::function<void()>& before_exec = {});
