#include "front/standard_output.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The error of the first failed write to standard output, 0 while none is kept.
int write_error = 0;

// Runs as the process ends, after every handler registered later.  The
// stream is unbuffered, so nothing is left for a flush to write.
void report_write_error() {
    keep_write_error();
    if (std::ferror(stdout) == 0) {
        return;
    }
    // Should standard error fail too, the status is all that is left to say it.
    static_cast<void>(
        std::fprintf(stderr, "dawnly: write error: %s\n", std::strerror(write_error)));
    std::_Exit(1);
}

}  // namespace

void keep_write_error() {
    if (write_error == 0 && std::ferror(stdout) != 0) {
        write_error = errno;
    }
}

void watch_standard_output() {
    // Registered before anything else, so that it runs after every handler
    // registered later.  The C library keeps room for the first handlers of
    // a process, so this one, the program's only one, is always registered.
    static_cast<void>(std::atexit(report_write_error));
    // Asked before any output, and for no buffer at all, it has nothing to
    // refuse.
    static_cast<void>(std::setvbuf(stdout, nullptr, _IONBF, 0));
}
