// The observing site, and the two values that describe the computation in
// progress.  Every routine of the program reads its site from here, and
// here from dawnly_site.hpp, which configure writes from the DAWNLY_SITE_*
// settings (cmake/site.cmake); the switches are in sun/switches.hpp.
#pragma once

#include <cstdint>

#include "dawnly_site.hpp"

// Latitude of the site, degrees north (south negative).
inline constexpr double site_latitude = DAWNLY_SITE_LATITUDE_VALUE;
// Longitude of the site, degrees west (west positive, east negative).
inline constexpr double site_longitude = DAWNLY_SITE_LONGITUDE_VALUE;
// What the header prints: each angle's size, beside its letter.
inline constexpr double site_latitude_degrees = DAWNLY_SITE_LATITUDE_DEGREES;
inline constexpr double site_longitude_degrees = DAWNLY_SITE_LONGITUDE_DEGREES;

// Standard time: the zone offset, hours to subtract from Universal Time
// (5 for EST, -1 for CET), and its name.
inline constexpr std::int16_t site_zone = DAWNLY_SITE_ZONE_OFFSET;
inline constexpr const char* site_zone_name = DAWNLY_SITE_ZONE;
// Summer time, an hour ahead of standard time, and its name; empty for a
// site that keeps standard time all year.
inline constexpr const char* site_summer_zone_name = DAWNLY_SITE_SUMMER_ZONE;

// Year and zone offset of the computation in progress.  sun_times records
// them before it starts; lst_to_local reads them to turn sidereal time into
// clock time.
extern std::int16_t calc_year;
extern std::int16_t calc_zone;
