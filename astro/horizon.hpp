// Horizon coordinates: where a body stands in the sky of the site.
#pragma once

// Given a body's right ascension ra (hours), declination decl (degrees) and
// the Greenwich sidereal time gmt (hours) of the moment, writes the altitude
// alt (degrees above the geometric horizon, -90 to 90) and then the azimuth
// az (degrees from north through east, 0 to 360).  At the zenith and the
// nadir, where the azimuth has no meaning, az is 0.
void horizon_coords(double ra, double decl, double gmt, double& alt, double& az);
