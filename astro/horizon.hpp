// Horizon coordinates: where a body stands in the sky of the site.
#pragma once

// Given a body's right ascension ra (hours), declination decl (degrees) and
// the Greenwich sidereal time gmt (hours) of the moment, writes the altitude
// alt (degrees above the geometric horizon, -90 to 90) and then the azimuth
// az (degrees from north through east, 0 to 360).  At the zenith and the
// nadir, where the azimuth has no meaning, az is 0.
// Reads: site_latitude and site_longitude; not calc_year or calc_zone.
// Source: the horizon-coordinate formulas, sin(alt) = sin(lat) sin(decl) +
// cos(lat) cos(decl) cos(H) and tan(az) = -cos(decl) sin(H) / (cos(lat)
// sin(decl) - sin(lat) cos(decl) cos(H)), H the local hour angle.
// Prints its two trace lines when trace_on is set.
void horizon_coords(double ra, double decl, double gmt, double& alt, double& az);
