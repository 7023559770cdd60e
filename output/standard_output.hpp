// Standard output, and what happens when it cannot be written.
#pragma once

#include <cstdarg>

// Prints to standard output as std::printf does; everything the program
// prints goes through here.  The first call makes standard output
// unbuffered, before anything is written, and sees to it that however the
// run ends (the return from main, or std::exit from any routine that
// refuses), standard output is closed, and a run with a failed write, or a
// failed close, says "dawnly: write error: " and the C library's text for
// the error of the first failure on standard error, and ends with status 1.
// Each call keeps the error of its own write as it fails, so nothing that
// runs later and sets errno (the time-zone lookup may) changes the error
// named.  A run whose writes all succeed ends as it would have.
[[gnu::format(printf, 1, 2)]] void print(const char* format, ...);
// As print, for a function like printf that hands its own arguments on.
[[gnu::format(printf, 1, 0)]] void vprint(const char* format, std::va_list args);
