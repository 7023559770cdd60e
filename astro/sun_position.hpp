// The sun's place: ecliptic longitude from an unperturbed elliptical orbit
// with the elements of the epoch 1980 January 0.0, and its conversion to
// right ascension and declination.
#pragma once

// Given days from the epoch 1980 January 0.0 (JD 2444238.5), any sign,
// returns the sun's ecliptic longitude in degrees, in [0, 360].
// Reads: no site constant, nor calc_year or calc_zone.
// Source: the orbital elements of the epoch 1980 January 0.0 (mean
// longitude 278.833540, longitude of perigee 282.596403, eccentricity
// 0.016718, 365.2422 days a tropical year), Kepler's equation solved by
// Newton's method.
// Prints its trace line when trace_on is set.
double solar_longitude(double days);

// Given an ecliptic longitude in degrees (ecliptic latitude 0), writes the
// right ascension in hours, in [0, 24], then the declination in degrees,
// within the obliquity 23.441884 of the equator.
// Reads: no site constant, nor calc_year or calc_zone.
// Source: the rotation of ecliptic into equatorial coordinates about the
// equinox, with the obliquity of the epoch 1980 January 0.0.
// Prints its trace line when trace_on is set.
void ecliptic_to_equatorial(double longitude, double& ra, double& dec);
