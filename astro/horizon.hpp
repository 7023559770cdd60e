// Horizon coordinates: where a body stands in the sky of the site.
#pragma once

// Given a body's right ascension ra (hours), declination decl (degrees) and
// the Greenwich sidereal time gmt (hours) of the moment, writes the altitude
// alt (degrees above the geometric horizon, -90 to 90) and then the azimuth
// az (degrees from north through east, 0 to 360).  At the zenith and the
// nadir, where the azimuth has no meaning, az is 0.
// Reads: site_latitude and site_longitude; not calc_year or calc_zone.
// Prints its two trace lines when trace_on is set.
// References: Meeus, Astronomical Algorithms (2nd ed., Willmann-Bell,
// 1998), ch. 13: sin(alt) = sin(lat) sin(decl) + cos(lat) cos(decl) cos(H),
// and the azimuth from tan(az) = -cos(decl) sin(H) / (cos(lat) sin(decl) -
// sin(lat) cos(decl) cos(H)), which is the book's formula counted from
// north instead of south, its quadrant from the signs of the two parts.
// Departs from it: pi is 3.14159265, in every conversion and in the
// quarter, half and full turns of the azimuth; the hour angle is Greenwich
// sidereal time less ra plus the east longitude 360 - site_longitude, left
// unreduced; and the arc sine is taken as atan(s / sqrt(1 - s^2)).
void horizon_coords(double ra, double decl, double gmt, double& alt, double& az);
