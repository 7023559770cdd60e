// Angle arithmetic: degrees and radians, range reduction of angles and
// times, and trigonometry in degrees.  Pure functions of their arguments:
// none reads the site constants, calc_year or calc_zone, and none prints,
// whatever the build switches.
#pragma once

// Given an angle in degrees, returns it in radians: (x * pi) / 180.
double deg_to_rad(double x);
// Given an angle in radians, returns it in degrees: (x * 180) / pi.
double rad_to_deg(double x);

// Given an angle in degrees of any size or sign, returns the same direction
// in the closed range [0, 360]: a positive whole number of turns gives 360,
// a negative one gives 0.  Infinities and NaN come back as they are.
double wrap_degrees(double x);
// Given a time in decimal hours of any size or sign, returns the same time
// of day in the closed range [0, 24], with the rules of wrap_degrees.
double wrap_hours(double x);

// Sine, cosine and tangent of an angle given in degrees.
double sin_deg(double x);
double cos_deg(double x);
double tan_deg(double x);

// Inverse functions returning degrees: asin_deg in [-90, 90] and acos_deg
// in [0, 180] for an argument in [-1, 1]; atan_deg in [-90, 90], the ends
// reached by infinities and by arguments beyond about 1e16 in size.
double asin_deg(double x);
double acos_deg(double x);
double atan_deg(double x);

// Given the components y and x of a direction, returns the direction in
// degrees from the +x axis toward the +y axis, in [0, 360].  Never divides
// by zero; (0, 0) gives 0.
double atan2_deg(double y, double x);
