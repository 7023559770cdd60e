// The steps of sun_times, as it takes them, for the tests that hold each to
// its last bit.  Only sun_times and the tests call them.
#pragma once

// Given the local sidereal times st1 and st2 of an event (rising or setting)
// for the sun's places at 0h UT of the date and a day later, and the local
// sidereal time at local midnight, returns the event's sidereal time
// interpolated at the fraction of the day at which it falls, in [0, 24]:
// st2 is taken past 24 first when it differs from st1 by more than an hour.
// event and name only label the trace lines.
double interpolate_event(double st1, double st2, double lst_midnight, const char* event,
                         const char* name);

// The azimuth of an event interpolated from a1 and a2, those of the sun's
// two places: 360 a1 / (a1 - a2 + 360).
double interpolate_azimuth(double a1, double a2);

// For the sun's mean declination dec_mean (degrees), the correction of the
// times and of the azimuths for its centre standing below the horizon at
// sunrise and sunset: dt (hours of sidereal time, earlier for rising and
// later for setting) and da (degrees toward the north for both, negative
// south of the equator, where the points move toward the south).  Refuses,
// as rise_set_lst refuses a body that never sets, a declination at which
// the sun's centre never comes down that far below the horizon (close to
// the midnight sun), or only just clears it (close to the polar night),
// so that the correction has no value: neither occurs at a latitude below
// 65 degrees.
void horizon_correction(double dec_mean, double& dt, double& da);

// The mean of the right ascensions ra1 and ra2 (hours) of the sun's two
// places, taken through 24 when ra2 has passed 0h (or equals ra1), in
// [0, 24].
double mean_right_ascension(double ra1, double ra2);
