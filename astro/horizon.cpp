/*
 * Rotates a body's equatorial place into the site's horizon frame, working in radians until the
 * last step, where dividing by the same factor k gives degrees back.
 */
#include "astro/horizon.hpp"

#include <cmath>

#include "sun/site.hpp"
#include "sun/switches.hpp"

namespace {

constexpr double pi8 = 3.14159265;

}  // namespace

void horizon_coords(double ra, double decl, double gmt, double& alt, double& az) {
    const double k = pi8 / 180.0;
    const double lat_rad = k * site_latitude;
    const double east_lon_rad = k * (360.0 - site_longitude);
    trace("Given R. A. = %lf,DECL. = %lf,gmt = %lf \n", ra, decl, gmt);
    const double ra_rad = (ra * k) * 15.0;
    const double dec_rad = k * decl;
    const double gst_rad = (gmt * k) * 15.0;
    // Needs no reduction to one turn, since only its sine and cosine are used.
    const double hour_angle_rad = (gst_rad - ra_rad) + east_lon_rad;

    // |s| rounded up to 1 or more means straight up or down.
    const double s = std::cos(lat_rad) * std::cos(dec_rad) * std::cos(hour_angle_rad) +
                     std::sin(lat_rad) * std::sin(dec_rad);
    const double q = 1.0 - s * s;
    double alt_rad;
    if (q > 0.0) {
        alt_rad = std::atan(s / std::sqrt(q));
    } else {
        // The division leaves only the sign of s, so s = -1 gives -90 degrees.
        alt_rad = (s / std::fabs(s)) * (pi8 / 2.0);
    }

    const double x = std::cos(lat_rad) * std::sin(dec_rad) -
                     std::sin(lat_rad) * std::cos(dec_rad) * std::cos(hour_angle_rad);
    const double y = (-std::cos(dec_rad)) * std::sin(hour_angle_rad);
    double az_rad;
    if (x == 0.0) {
        // Both zero only at the zenith or the nadir, where any azimuth will
        // do: north.
        az_rad = y == 0.0 ? 0.0 : (y / std::fabs(y)) * (pi8 / 2.0);
    } else {
        az_rad = std::atan(y / x);
        // The arc tangent alone covers only the northern half: x = -1, y = -1 gives 45, moved here
        // to 225 degrees.
        if (x < 0.0) {
            az_rad = pi8 + az_rad;
        }
    }
    // What is still negative lies west of north: -45 becomes 315 degrees.
    if (az_rad < 0.0) {
        az_rad = pi8 * 2.0 + az_rad;
    }

    alt = alt_rad / k;
    az = az_rad / k;
    trace("alt = %lf,az = %lf \n", alt, az);
}
