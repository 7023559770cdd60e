// The sun's place: ecliptic longitude from an unperturbed elliptical orbit
// with the elements of the epoch 1980 January 0.0, and its conversion to
// right ascension and declination.
#pragma once

// Given days from the epoch 1980 January 0.0 (JD 2444238.5), any sign,
// returns the sun's ecliptic longitude in degrees, in [0, 360].
// Reads: no site constant, nor calc_year or calc_zone.
// Prints its trace line when trace_on is set.
// References: Duffett-Smith, Practical Astronomy with your Calculator (2nd
// ed., Cambridge, 1981), ch. The sun: the elements of the epoch 1980
// January 0.0 (ecliptic longitude at the epoch 278.833540, of perigee
// 282.596403, eccentricity 0.016718, 365.2422 days to the tropical year),
// Kepler's equation solved by Newton's method, and tan(v/2) =
// sqrt((1 + e) / (1 - e)) tan(E/2).  Departs from it: the square root is
// stored cut to 1.0168601 (1.01686011...); the mean anomaly at the epoch
// is the double that 278.833540 - 282.596403 gives, not -3.762863; and
// the tolerance of Kepler's equation is 1e-7 radian.
double solar_longitude(double days);

// Given an ecliptic longitude in degrees (ecliptic latitude 0), writes the
// right ascension in hours, in [0, 24], then the declination in degrees,
// within the obliquity 23.441884 of the equator.
// Reads: no site constant, nor calc_year or calc_zone.
// Prints its trace line when trace_on is set.
// References: Duffett-Smith (2nd ed., 1981), ch. Coordinate systems:
// ecliptic to equatorial coordinates at ecliptic latitude 0, tan(ra) =
// sin(lon) cos(obl) / cos(lon) and sin(dec) = sin(obl) sin(lon); ch. The
// sun: the obliquity 23.441884 of the epoch 1980 January 0.0, held
// constant.  The same rotation is Meeus (2nd ed., 1998), ch. 13.
void ecliptic_to_equatorial(double longitude, double& ra, double& dec);
