#include "output/standard_output.hpp"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Whether the first print has set standard output up.
bool watched = false;
// The error of the first failed write to standard output, 0 while none is kept.
int write_error = 0;

void keep_error(int error) {
    if (write_error == 0) {
        write_error = error;
    }
}

// Runs as the process ends.  As gnulib's close_stdout: the stream is
// unbuffered, so nothing is left to write, but its close can still fail,
// where a file system reports a write's error only then; a descriptor that
// was never open (EBADF) fails every write anyway.
void close_standard_output() {
    const bool failed = std::ferror(stdout) != 0;
    if (failed) {
        keep_error(errno);
    }
    if (std::fclose(stdout) != 0 && errno != EBADF) {
        keep_error(errno);
    } else if (!failed) {
        return;
    }
    // Should standard error fail too, the status is all that is left to say it.
    static_cast<void>(
        std::fprintf(stderr, "dawnly: write error: %s\n", std::strerror(write_error)));
    std::_Exit(1);
}

}  // namespace

// A function like printf, so that the compiler checks every format against
// its arguments.
void print(const char* format, ...) {  // NOLINT(cert-dcl50-cpp)
    std::va_list args;
    va_start(args, format);
    vprint(format, args);
    va_end(args);
}

void vprint(const char* format, std::va_list args) {
    if (!watched) {
        watched = true;
        // The program's only handler: the C library keeps room for the
        // first handlers of a process, so it is always registered.
        static_cast<void>(std::atexit(close_standard_output));
        // Asked before any output, and for no buffer at all, it has nothing
        // to refuse.
        static_cast<void>(std::setvbuf(stdout, nullptr, _IONBF, 0));
    }
    if (std::vprintf(format, args) < 0) {
        keep_error(errno);
    }
}
