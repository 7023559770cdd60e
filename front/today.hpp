// Today's sunrise and sunset, from one reading of the platform's clock.
#pragma once

#include <ctime>

// The today path, for clock, the one reading of the platform's clock that
// the caller has made (main, with std::time).  Turns it into
// local broken-down time, and makes from it the date line, the zone and the
// moment that the times are computed for, so that the date line and the
// times belong to the same moment: two readings could fall on either side
// of a midnight or of a change to or from summer time.  The zone is the
// site's summer time (at Atlanta EDT, offset 4) while the reading says that
// summer time is in effect (tm_isdst non-zero) and the site has one, else
// its standard time (EST, 5).  Prints the header and the date line,
// the report line and the two usage lines, and returns the exit status 0.
// Refuses, after the header, a clock that cannot be read as a local date
// and a year outside 16 bits, ending the run with status 1; a year before
// 1583 is refused inside the computation, after the date line.
int report_today(std::time_t clock);
