#include "astro/sun_position.hpp"

#include <gtest/gtest.h>

namespace {

// Reference values are given to six decimals, the trace's.  Each was worked
// by hand: the same formulas and constants (Duffett-Smith's, as the header
// gives them), Kepler's equation iterated to the same tolerance, in 50-digit
// arithmetic (Python's mpmath) rather than in doubles.  They hold the
// formulas, not the order of the double operations: LastBit does that.
constexpr double six_decimals = 5e-7;

TEST(SolarLongitude, AndEquatorialPlaceThroughTheYears) {
    struct Case {
        double days, longitude, ra, dec;
    };
    const Case cases[] = {
        {0, 278.705140, 18.631642, -23.155999},    // the epoch: one Newton update
        {3075, 70.721584, 4.608750, 22.055909},    // 1988 June 1: two updates
        {3197, 188.036567, 12.492060, -3.188268},  // 1988 October 1
        {3198, 189.020290, 12.552439, -3.575956}, {90, 9.453256, 0.579029, 3.746312},
        {182, 98.364511, 6.606993, 23.177874},
    };
    for (const auto& c : cases) {
        const double longitude = solar_longitude(c.days);
        EXPECT_NEAR(longitude, c.longitude, six_decimals) << "days " << c.days;
        double ra = -1;
        double dec = -1;
        ecliptic_to_equatorial(longitude, ra, dec);
        EXPECT_NEAR(ra, c.ra, six_decimals) << "days " << c.days;
        EXPECT_NEAR(dec, c.dec, six_decimals) << "days " << c.days;
    }
    EXPECT_NEAR(solar_longitude(1), 279.724388, six_decimals);
    // Counting back 394 years from the epoch, into 1585.
    EXPECT_NEAR(solar_longitude(-144000), 183.721332, six_decimals);
}

// Worked by hand: at the equinoxes and solstices the right ascension is a
// whole quarter of the day and the declination 0 or the obliquity.
TEST(EclipticToEquatorial, CardinalLongitudes) {
    double ra = -1;
    double dec = -1;
    ecliptic_to_equatorial(0, ra, dec);
    EXPECT_EQ(ra, 0);
    EXPECT_EQ(dec, 0);
    ecliptic_to_equatorial(90, ra, dec);
    EXPECT_NEAR(ra, 6, 1e-12);
    EXPECT_NEAR(dec, 23.441884, six_decimals);
    ecliptic_to_equatorial(180, ra, dec);
    EXPECT_NEAR(ra, 12, 1e-12);
    EXPECT_NEAR(dec, 0, 1e-14);
    ecliptic_to_equatorial(270, ra, dec);
    EXPECT_NEAR(ra, 18, 1e-12);
    EXPECT_NEAR(dec, -23.441884, six_decimals);
    // The sine of 360 converted is a tiny negative: the full turn, 24 h.
    ecliptic_to_equatorial(360, ra, dec);
    EXPECT_EQ(ra, 24);
}

}  // namespace
