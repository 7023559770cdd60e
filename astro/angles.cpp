#include "astro/angles.hpp"

#include <cfloat>
#include <cmath>

// Every printed minute rests on doubles rounded to double at each step; an
// x87 build keeps them in 80 bits and flips comparisons at the edges.
static_assert(FLT_EVAL_METHOD == 0, "double arithmetic must be evaluated in double");

namespace {

constexpr double pi = 3.141592653589793;

// Reduces x into [0, modulus] exactly as adding or subtracting one whole
// modulus at a time would, but in constant time.
//
// Both moduli (360 and 24) are multiples of 8, so for |x| below 2^56, where
// the spacing of doubles is at most 8, every one-turn step lands exactly on
// a double: the steps add up to an exact remainder, which fmod gives.  The
// only step that can round is the last one out of the negatives, whose sum
// 360 + r may need more bits than r: it is done here as that same addition,
// so -1e-20 still comes out as 360.  Past 2^56 one-turn steps would take
// over 10^14 passes and round on the way; the exact remainder is returned.
double wrap_closed(double x, double modulus) {
    if (!std::isfinite(x)) {
        return x;
    }
    if (x < 0.0) {
        const double r = std::fmod(x, modulus);  // in (-modulus, 0], exact
        return r == 0.0 ? 0.0 : modulus + r;
    }
    if (x > modulus) {
        const double r = std::fmod(x, modulus);  // in [0, modulus), exact
        return r == 0.0 ? modulus : r;
    }
    return x;
}

}  // namespace

double deg_to_rad(double x) {
    return (x * pi) / 180.0;
}

double rad_to_deg(double x) {
    return (x * 180.0) / pi;
}

double wrap_degrees(double x) {
    return wrap_closed(x, 360.0);
}

double wrap_hours(double x) {
    return wrap_closed(x, 24.0);
}

double sin_deg(double x) {
    return std::sin(deg_to_rad(x));
}

double cos_deg(double x) {
    return std::cos(deg_to_rad(x));
}

double tan_deg(double x) {
    return std::tan(deg_to_rad(x));
}

double asin_deg(double x) {
    return rad_to_deg(std::asin(x));
}

double acos_deg(double x) {
    return rad_to_deg(std::acos(x));
}

double atan_deg(double x) {
    return rad_to_deg(std::atan(x));
}

double atan2_deg(double y, double x) {
    double t;
    if (y == 0.0) {
        t = 0.0;
    } else if (x == 0.0) {
        t = y > 0.0 ? 90.0 : -90.0;
    } else {
        t = atan_deg(y / x);
    }
    if (x < 0.0) {
        return t + 180.0;
    }
    if (y < 0.0) {
        return t + 360.0;
    }
    return t;
}
