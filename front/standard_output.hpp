// Standard output, and what happens when it cannot be written.
#pragma once

// Makes standard output unbuffered and sees to it that however the run ends
// (the return from main, or std::exit from any routine that refuses), a run
// with a failed write says "dawnly: write error: " and the C library's text
// for the error on standard error, and ends with status 1.  A run whose
// writes all succeed ends as it would have.  Call it first, before anything
// is written.
void watch_standard_output();

// Keeps the error of a failed write to standard output, unless one is kept
// already: errno tells it only until some later call sets errno again.  Call
// it after a write and before a call that may change errno; the end of the
// run calls it too.
void keep_write_error();
