#include "astro/rise_set.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "atlanta_only.hpp"
#include "run_process.hpp"
#include "sun/site.hpp"

namespace {

struct Crossing {
    double lstr = -1, lsts = -1, ar = -1, as = -1;
};

Crossing crossing(double ra, double decl) {
    Crossing c;
    rise_set_lst(ra, decl, c.lstr, c.lsts, c.ar, c.as);
    return c;
}

// Worked by hand: a body on the equator is above the horizon for half a
// day at any latitude.
TEST(RiseSetLst, BodyOnTheEquatorRisesDueEastSixHoursBeforeTransit) {
    struct Case {
        double ra, lstr, lsts;
    };
    // 24 is kept as 24, not turned into 0.
    const Case cases[] = {{0, 18, 6}, {6, 24, 12}, {20, 14, 2}, {18, 12, 24}};
    for (const auto& k : cases) {
        const Crossing c = crossing(k.ra, 0);
        EXPECT_EQ(c.lstr, k.lstr) << "ra " << k.ra;
        EXPECT_EQ(c.lsts, k.lsts) << "ra " << k.ra;
        EXPECT_EQ(c.ar, 90.0);
        EXPECT_EQ(c.as, 270.0);
    }
}

// Worked by hand to six decimals, in 50-digit arithmetic (Python's mpmath):
// cos H = -tan(33.2) tan(decl) and cos A = sin(decl) / cos(33.2).
TEST(RiseSetLst, SolsticeDeclinations) {
    SKIP_UNLESS_ATLANTA();
    constexpr double tol = 5e-7;
    const Crossing summer = crossing(12, 23.44);
    EXPECT_NEAR(summer.lstr, 4.901181, tol);
    EXPECT_NEAR(summer.lsts, 19.098819, tol);
    EXPECT_NEAR(summer.ar, 61.615323, tol);
    EXPECT_NEAR(summer.as, 298.384677, tol);
    const Crossing winter = crossing(6, -23.44);
    EXPECT_NEAR(winter.lstr, 1.098819, tol);
    EXPECT_NEAR(winter.lsts, 10.901181, tol);
    EXPECT_NEAR(winter.ar, 118.384677, tol);
    EXPECT_NEAR(winter.as, 241.615323, tol);
}

// At 33.2 N a body of declination 56.8 just grazes the horizon: the sine of
// its declination over the cosine of the latitude is 1 to the bit.
TEST(RiseSetLst, GrazingBodyRisesDueNorthHalfADayBeforeItSets) {
    SKIP_UNLESS_ATLANTA();
    const Crossing c = crossing(3, 56.8);
    EXPECT_NEAR(c.lstr, 15.0, 5e-7);
    EXPECT_NEAR(c.lsts, 15.0, 5e-7);
    EXPECT_EQ(c.ar, 0.0);
    EXPECT_EQ(c.as, 360.0);
}

// A body farther from the equator than 90 degrees less the latitude never
// rises or never sets: at Atlanta 56.8, which itself just grazes.
TEST(RiseSetLst, RefusesABodyThatNeverRisesOrSets) {
    struct Case {
        double decl;
        bool refused;
    };
    const double limit = 90.0 - std::fabs(site_latitude);
    std::vector<Case> cases = {
        {limit + 3.2, true},     {-(limit + 3.2), true}, {limit + 0.02, true},
        {-(limit + 0.02), true}, {limit - 0.02, false},  {-(limit - 0.02), false},
    };
    if (DAWNLY_SITE_IS_DEFAULT != 0) {
        cases.insert(cases.end(), {{56.8, false}, {-56.8, false}});
    }
    for (const auto& c : cases) {
        const RunResult run = run_in_child([&] { crossing(3, c.decl); });
        EXPECT_EQ(run.out, c.refused ? "The object is circumpolar\n" : "") << c.decl;
        EXPECT_EQ(run.status, c.refused ? 1 : 0) << c.decl;
    }
}

}  // namespace
