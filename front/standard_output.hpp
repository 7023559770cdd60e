// Standard output, and what happens when it cannot be written.
#pragma once

// Makes standard output unbuffered and sees to it that however the run ends
// (the return from main, or std::exit from any routine that refuses), a run
// with a failed write says "dawnly: write error: " and the C library's text
// for the error kept (see below) on standard error, and ends with status 1.
// A run whose writes all succeed ends as it would have.  Call it first,
// before anything is written.
void watch_standard_output();

// Keeps errno as the error of the first failed write, if a write to standard
// output has failed and no error is kept yet.  errno tells it only until some
// other call sets errno (the time-zone lookup may), so call this after a
// write and before such a call.  The end of the run calls it too; on an
// output that stays unwritable every later write sets the same error again.
void keep_write_error();
