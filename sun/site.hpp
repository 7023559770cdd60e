// The observing site, the build-time switches, and the two values that
// describe the computation in progress.  Every routine of the program reads
// its site and switches from here.
#pragma once

#include <cstdint>

// The build sets both switches, to 0 or 1, for every source alike: a source
// compiled without them would see other inline values than the rest of the
// program, and break the one-definition rule without a word.
#if !defined(DAWNLY_TRACE_ON) || !defined(DAWNLY_REPORT_ON)
#error "DAWNLY_TRACE_ON and DAWNLY_REPORT_ON must both be defined, to 0 or 1"
#endif

// Latitude of the site, degrees north.
inline constexpr double site_latitude = 33.2;
// Longitude of the site, degrees west (west positive).
inline constexpr double site_longitude = 84.0;

// Print the intermediate values of the computation: each routine that has
// trace lines prints them, and the angle arithmetic, hours_to_clock and
// lst_to_local have none of their own (set by DAWNLY_TRACE).
inline constexpr int trace_on = DAWNLY_TRACE_ON;
// Print the azimuths of rising and setting and the sun's position at the
// time of day asked for (set by DAWNLY_REPORT).
inline constexpr int report_on = DAWNLY_REPORT_ON;

// Year and zone offset (hours west of Greenwich, 5 for EST) of the
// computation in progress.  sun_times records them before it starts;
// lst_to_local reads them to turn sidereal time into clock time.
extern std::int16_t calc_year;
extern std::int16_t calc_zone;
