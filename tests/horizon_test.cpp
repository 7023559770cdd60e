#include "astro/horizon.hpp"

#include <gtest/gtest.h>

#include "atlanta_only.hpp"
#include "sun/site.hpp"

namespace {

// Half the last of the six decimals that the trace prints, degrees.
constexpr double tol = 5e-7;

struct Place {
    double alt = -999, az = -999;
};

Place place(double ra, double decl, double gmt) {
    Place p;
    horizon_coords(ra, decl, gmt, p.alt, p.az);
    return p;
}

TEST(HorizonCoords, ReferencePositions) {
    SKIP_UNLESS_ATLANTA();
    struct Case {
        double ra, decl, gmt, alt, az;
    };
    // Worked by hand: on the meridian a body stands at 90 - 33.2 + decl due
    // south, and one on the equator sets due west and rises due east six
    // hours either side of it (the east longitude 276 degrees puts the
    // meridian at a sidereal time of ra + 5.6 h).  The routine's pi,
    // 3.14159265, falls 3.6e-9 short, so its full turn of hour angle is not
    // quite one: these are those points worked again with its pi, in
    // 50-digit arithmetic.
    const Case cases[] = {
        {6, 23.44, 11.6, 80.2400001028, 179.999997773655},  // 80.24, 180
        {0, 0, 11.6, 4.30264e-7, 269.999999821283},         // 0, 270
        {0, 0, 23.6, -6.02370e-7, 89.9999997086602},        // 0, 90
        // 3.2 degrees from the zenith, where 1 - sin^2(alt) is small.
        {6, 30, 11.6, 86.8000001028, 179.999993618083},  // 86.8, 180
    };
    for (const auto& c : cases) {
        const Place p = place(c.ra, c.decl, c.gmt);
        EXPECT_NEAR(p.alt, c.alt, tol) << c.ra << " " << c.decl << " " << c.gmt;
        EXPECT_NEAR(p.az, c.az, tol) << c.ra << " " << c.decl << " " << c.gmt;
    }
}

// Worked by hand: the pole stands at the site's latitude, due north
// (below the horizon south of the equator).
TEST(HorizonCoords, CelestialPoleStandsAtTheLatitudeDueNorth) {
    for (double gmt = 0; gmt < 24; gmt += 1.7) {
        const Place p = place(3, 90, gmt);
        EXPECT_NEAR(p.alt, site_latitude, tol) << gmt;
        EXPECT_TRUE(p.az < tol || p.az > 360 - tol) << gmt << " gives az " << p.az;
    }
}

TEST(HorizonCoords, ZenithHasAnAzimuthToo) {
    SKIP_UNLESS_ATLANTA();
    // On the meridian at the site's latitude the hour angle is exactly 0 and
    // both components of the azimuth vanish: straight up, azimuth north.
    const Place p = place(18.4, 33.2, 0);
    EXPECT_EQ(p.alt, 90.0);
    EXPECT_EQ(p.az, 0.0);
}

TEST(HorizonCoords, AzimuthIsNeverNegative) {
    for (double decl = -80; decl <= 80; decl += 7.3) {
        for (double gmt = 0; gmt < 24; gmt += 0.37) {
            const Place p = place(5.5, decl, gmt);
            EXPECT_GE(p.az, 0.0) << decl << " " << gmt;
            EXPECT_LE(p.az, 360.0) << decl << " " << gmt;
        }
    }
}

}  // namespace
