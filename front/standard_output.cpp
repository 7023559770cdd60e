#include "front/standard_output.hpp"

#include <stdio.h>  // fopencookie
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The error of the first write to standard output that failed, 0 while
// none has.  It is taken as the write fails: by the end of the run errno
// may have been changed many times over (the time-zone lookup, the
// mathematical functions, later writes).
int first_write_error = 0;

// Every byte for standard output comes through here, one formatted print
// at a time.  Descriptor 1 is written as the C library writes it, until
// all is written or a write fails.
ssize_t write_standard_output(void*, const char* data, std::size_t size) {
    std::size_t written = 0;
    while (written < size) {
        const ssize_t n = write(STDOUT_FILENO, data + written, size - written);
        if (n <= 0) {
            // A write that takes nothing without an error would never end.
            if (first_write_error == 0) {
                first_write_error = n < 0 ? errno : EIO;
            }
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    // Fewer bytes than asked marks the stream's error indicator.
    return static_cast<ssize_t>(written);
}

// Runs as the process ends, by the return from main or by std::exit from
// a refusal anywhere.
void report_write_error() {
    if (first_write_error == 0 && std::ferror(stdout) == 0) {
        return;
    }
    // When standard output could not be watched (see below), the error of
    // the last write is the best that is left.
    const int error = first_write_error != 0 ? first_write_error : errno;
    // Should standard error fail too, the status is all that is left to say it.
    static_cast<void>(std::fprintf(stderr, "dawnly: write error: %s\n", std::strerror(error)));
    std::_Exit(1);
}

}  // namespace

void watch_standard_output() {
    // Registered first thing, so that it runs after every handler
    // registered later, when nothing more can be written.
    // The C library keeps room for the first handlers of a process, so
    // this registration, the program's only one, cannot fail.
    static_cast<void>(std::atexit(report_write_error));
    // fopencookie, and a stdout that can be assigned, are GNU C library
    // features, as on every Debian target; another C library wants another
    // way in.
    cookie_io_functions_t functions{};
    functions.write = write_standard_output;
    if (FILE* watched = fopencookie(nullptr, "w", functions)) {
        stdout = watched;
    }
    // Should this fail, the output stays buffered and still all comes out.
    static_cast<void>(std::setvbuf(stdout, nullptr, _IONBF, 0));
}
