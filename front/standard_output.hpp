// Standard output, and what happens when it cannot be written.
#pragma once

// Makes standard output unbuffered, keeps the error of the first write to
// it that fails, and sees to it that however the run ends (the return from
// main, or std::exit from any routine that refuses), a run with a failed
// write says "dawnly: write error: " and the C library's text for that
// error on standard error, and ends with status 1.  A run whose writes all
// succeed ends as it would have.  Call it first, before anything is written.
void watch_standard_output();
