#include "astro/horizon.hpp"

#include <cmath>
#include <cstdio>

#include "sun/site.hpp"

namespace {

// This routine keeps its own eight-decimal pi, for its conversions and for
// the quarter, half and full turns of the azimuth.
constexpr double pi8 = 3.14159265;

}  // namespace

void horizon_coords(double ra, double decl, double gmt, double& alt, double& az) {
    const double k = pi8 / 180.0;
    const double lat = k * site_latitude;
    const double east_lon = k * (360.0 - site_longitude);
    if constexpr (trace_on != 0) {
        std::printf("Given R. A. = %lf,DECL. = %lf,gmt = %lf \n", ra, decl, gmt);
    }
    const double ra_rad = (ra * k) * 15.0;
    const double dec_rad = k * decl;
    const double gst_rad = (gmt * k) * 15.0;
    // Local hour angle, left unreduced for the sine and cosine.
    const double h = (gst_rad - ra_rad) + east_lon;

    // sin(alt) = sin(lat) sin(decl) + cos(lat) cos(decl) cos(H); the arc sine
    // is taken as atan(s / sqrt(1 - s^2)), and |s| rounded up to 1 or more
    // means straight up or down.
    const double s =
        std::cos(lat) * std::cos(dec_rad) * std::cos(h) + std::sin(lat) * std::sin(dec_rad);
    const double q = 1.0 - s * s;
    double alt_rad;
    if (q > 0.0) {
        alt_rad = std::atan(s / std::sqrt(q));
    } else {
        alt_rad = (s / std::fabs(s)) * (pi8 / 2.0);
    }

    // tan(A) = y / x, the quadrant from the signs of y and x.
    const double x =
        std::cos(lat) * std::sin(dec_rad) - std::sin(lat) * std::cos(dec_rad) * std::cos(h);
    const double y = (-std::cos(dec_rad)) * std::sin(h);
    double a;
    if (x == 0.0) {
        // Both zero only at the zenith or the nadir, where any azimuth will
        // do: north.
        a = y == 0.0 ? 0.0 : (y / std::fabs(y)) * (pi8 / 2.0);
    } else {
        a = std::atan(y / x);
        if (x < 0.0) {
            a = pi8 + a;
        }
    }
    if (a < 0.0) {
        a = pi8 * 2.0 + a;
    }

    alt = alt_rad / k;
    az = a / k;
    if constexpr (trace_on != 0) {
        std::printf("alt = %lf,az = %lf \n", alt, az);
    }
}
