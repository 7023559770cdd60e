// Rising and setting of a body on the geometric horizon of the site.
#pragma once

// Refuses a body that never rises or never sets at the site: the message on
// standard output, then exit 1.
[[noreturn]] void refuse_circumpolar();

// Given a body's right ascension ra (hours, in [0, 24], as
// ecliptic_to_equatorial gives it) and declination decl (degrees), writes
// the local sidereal times of rising lstr (hours, in (0, 24]) and setting
// lsts (hours, in [0, 24]), then the azimuths of rising ar (0 to 180
// degrees) and setting as (180 to 360 degrees), counted from north through
// east.  A body that never rises or never sets at the site is refused: a
// message on standard output, exit 1, nothing written.
// Reads: site_latitude; not calc_year or calc_zone.
// Prints its three trace lines when trace_on is set (none on a refusal).
// References: Meeus, Astronomical Algorithms (2nd ed., Willmann-Bell,
// 1998), ch. 15: the semi-arc cos H = (sin h0 - sin(lat) sin(decl)) /
// (cos(lat) cos(decl)), here with h0 = 0, the geometric horizon, which is
// -tan(lat) tan(decl); ch. 13 at altitude 0 gives the azimuth, cos A =
// sin(decl) / cos(lat) counted from north.  Refraction and the sun's size
// are left to sun_times.  The body is refused on the azimuth's cosine
// alone; the semi-arc's cosine is held to [-1, 1] in case rounding at that
// edge carries it past.
void rise_set_lst(double ra, double decl, double& lstr, double& lsts, double& ar, double& as);
