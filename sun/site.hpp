// The observing site, and the two values that describe the computation in
// progress.  Every routine of the program reads its site from here; the
// switches are in sun/switches.hpp.
#pragma once

#include <cstdint>

// Latitude of the site, degrees north.
inline constexpr double site_latitude = 33.2;
// Longitude of the site, degrees west (west positive).
inline constexpr double site_longitude = 84.0;

// Year and zone offset (hours west of Greenwich, 5 for EST) of the
// computation in progress.  sun_times records them before it starts;
// lst_to_local reads them to turn sidereal time into clock time.
extern std::int16_t calc_year;
extern std::int16_t calc_zone;
