// The program's entry, apart from main so that the tests can hand it a
// clock of their own.
#pragma once

#include <ctime>

// Runs the program on its command line (argc and argv as main has them)
// with clock, the one reading of the platform's clock that main has made,
// and returns the exit status, or ends the run itself after a refusal.
// One to three arguments take the date path, which never looks at clock;
// none, or four or more, the today path for clock.
int run(int argc, char** argv, std::time_t clock);
