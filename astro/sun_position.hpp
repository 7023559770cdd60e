// The sun's place: ecliptic longitude from an unperturbed elliptical orbit
// with the elements of the epoch 1980 January 0.0, and its conversion to
// right ascension and declination.
#pragma once

// Given days from the epoch 1980 January 0.0 (JD 2444238.5), any sign,
// returns the sun's ecliptic longitude in degrees, in [0, 360].
double solar_longitude(double days);

// Given an ecliptic longitude in degrees (ecliptic latitude 0), writes the
// right ascension in hours, in [0, 24], then the declination in degrees,
// within the obliquity 23.441884 of the equator.
void ecliptic_to_equatorial(double longitude, double& ra, double& dec);
