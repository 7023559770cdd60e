#include "astro/sun_position.hpp"

#include <cmath>

#include "astro/angles.hpp"
#include "sun/switches.hpp"

namespace {

constexpr double eccentricity = 0.016718;
// Mean anomaly at the epoch: mean longitude less longitude of perigee.
constexpr double mean_anomaly_at_epoch_deg = -3.7628629999999816;
constexpr double longitude_of_perigee_deg = 282.596403;
constexpr double obliquity_deg = 23.441884;

}  // namespace

double solar_longitude(double days) {
    // Mean motion: 360 degrees per tropical year.
    double n = (days * 360) / 365.2422;
    n = wrap_degrees(n);
    double m = n + mean_anomaly_at_epoch_deg;
    m = wrap_degrees(m);
    m = deg_to_rad(m);
    // Kepler's equation E - e sin E = M; for this small eccentricity Newton's
    // method meets the tolerance after at most two updates.
    double e = m;
    for (;;) {
        const double delta = e - eccentricity * std::sin(e) - m;
        if (std::fabs(delta) <= 1e-07) {
            break;
        }
        e = e - delta / (1.0 - eccentricity * std::cos(e));
    }
    // True anomaly.
    const double v = 2.0 * std::atan(1.0168601 * std::tan(e / 2.0));
    double lambda_deg = rad_to_deg(v) + longitude_of_perigee_deg;
    lambda_deg = wrap_degrees(lambda_deg);
    trace("Solar Longitude for %lf days is %lf \n", days, lambda_deg);
    return lambda_deg;
}

void ecliptic_to_equatorial(double longitude, double& ra, double& dec) {
    const double lon_rad = deg_to_rad(longitude);
    const double obliquity_rad = deg_to_rad(obliquity_deg);
    ra = atan2_deg(std::sin(lon_rad) * std::cos(obliquity_rad), std::cos(lon_rad)) / 15.0;
    dec = asin_deg(std::sin(obliquity_rad) * std::sin(lon_rad));
    trace("Right ascension,declination for lon %lf is %lf,%lf \n", longitude, ra, dec);
}
