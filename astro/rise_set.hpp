// Rising and setting of a body on the geometric horizon of the site.
#pragma once

// Given a body's right ascension ra (hours, in [0, 24)) and declination decl
// (degrees), writes the local sidereal times of rising lstr and setting lsts
// (hours, in [0, 24]), then the azimuths of rising ar (0 to 180 degrees)
// and setting as (180 to 360 degrees), counted from north through east.
// A body that never rises or never sets at the site is refused: a message
// on standard output, exit 1, nothing written.
// Reads: site_latitude; not calc_year or calc_zone.
// Source: the relations for a body on the geometric horizon, cos A =
// sin(decl) / cos(lat) for the azimuth and cos H = -tan(lat) tan(decl) for
// the semi-arc; refraction and the sun's size are left to sun_times.
// Prints its three trace lines when trace_on is set (none on a refusal).
void rise_set_lst(double ra, double decl, double& lstr, double& lsts, double& ar, double& as);
