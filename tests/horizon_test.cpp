#include "astro/horizon.hpp"

#include <gtest/gtest.h>

namespace {

constexpr double tol = 1e-5;  // degrees

struct Place {
    double alt = -999, az = -999;
};

Place place(double ra, double decl, double gmt) {
    Place p;
    horizon_coords(ra, decl, gmt, p.alt, p.az);
    return p;
}

TEST(HorizonCoords, ReferencePositions) {
    struct Case {
        double ra, decl, gmt, alt, az;
    };
    const Case cases[] = {
        {6, 23.44, 11.6, 80.24, 180},  // on the meridian south of the zenith
        {0, 0, 11.6, 0, 270},          // setting due west
        {0, 0, 23.6, 0, 90},           // rising due east
    };
    for (const auto& c : cases) {
        const Place p = place(c.ra, c.decl, c.gmt);
        EXPECT_NEAR(p.alt, c.alt, tol) << c.ra << " " << c.decl << " " << c.gmt;
        EXPECT_NEAR(p.az, c.az, tol) << c.ra << " " << c.decl << " " << c.gmt;
    }
}

TEST(HorizonCoords, CelestialPoleStandsAtTheLatitudeDueNorth) {
    for (double gmt = 0; gmt < 24; gmt += 1.7) {
        const Place p = place(3, 90, gmt);
        EXPECT_NEAR(p.alt, 33.2, tol) << gmt;
        EXPECT_TRUE(p.az < tol || p.az > 360 - tol) << gmt << " gives az " << p.az;
    }
}

TEST(HorizonCoords, ZenithHasAnAzimuthToo) {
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
