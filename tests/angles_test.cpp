#include "astro/angles.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace {

// The reduction as first written: one whole turn at a time.  The constant
// time form must agree with it bit for bit.
double wrap_one_turn_at_a_time(double x, double turn) {
    while (x < 0) {
        x = turn + x;
    }
    while (x > turn) {
        x = x - turn;
    }
    return x;
}

std::uint64_t bits(double x) {
    return std::bit_cast<std::uint64_t>(x);
}

struct WrapCase {
    double in;
    double out;
};

TEST(WrapDegrees, ReducesIntoClosedRange) {
    const WrapCase cases[] = {
        {0, 0},        {360, 360}, {720, 360}, {360.5, 0.5}, {1000, 280},
        {-0.5, 359.5}, {-360, 0},  {-720, 0},  {-1000, 80},  {-1e-20, 360},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wrap_degrees(c.in), c.out) << "wrap_degrees(" << c.in << ")";
    }
}

TEST(WrapHours, ReducesIntoClosedRange) {
    const WrapCase cases[] = {{24, 24}, {48, 24}, {25.5, 1.5}, {-1, 23}, {-24, 0}, {0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(wrap_hours(c.in), c.out) << "wrap_hours(" << c.in << ")";
    }
}

TEST(Wraps, NonFiniteComesBackAsItIs) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(wrap_degrees(inf), inf);
    EXPECT_EQ(wrap_degrees(-inf), -inf);
    EXPECT_TRUE(std::isnan(wrap_hours(std::nan(""))));
    EXPECT_EQ(wrap_hours(-inf), -inf);
}

// Values where the one-turn form rounds or stops at a boundary: signed
// zeros, tiny and subnormal negatives, exact multiples and their
// neighbours, and the tens of millions of degrees of the latest years.
std::vector<double> hard_cases(double turn) {
    std::vector<double> v = {0.0,   -0.0,   1e-300, -1e-300, 5e-324, -5e-324,    -1e-20,
                             1e-20, -1e-15, -1e-14, 1.1e7,   -1.1e7, 12345678.9, -98765432.1};
    for (const double k : {1.0, 2.0, 3.0, 7.0, 1000.0, 31000.0, 123457.0, 1e6}) {
        for (const double sign : {1.0, -1.0}) {
            const double m = sign * k * turn;
            v.push_back(m);
            v.push_back(std::nextafter(m, 0.0));
            v.push_back(std::nextafter(m, 2 * m));
            v.push_back(m + turn / 2);
            v.push_back(m - 1e-9);
        }
    }
    return v;
}

// A sample spread over every scale from 1e-25 to 10^top, both signs.
std::vector<double> random_sample(std::size_t count, double top) {
    std::mt19937_64 rng(20261222);
    std::uniform_real_distribution<double> exponent(-25.0, top);
    std::vector<double> v;
    for (std::size_t i = 0; i < count; ++i) {
        const double x = std::pow(10.0, exponent(rng));
        v.push_back(i % 2 == 0 ? x : -x);
    }
    return v;
}

TEST(Wraps, ConstantTimeFormMatchesOneTurnAtATimeBitForBit) {
    struct Family {
        const char* name;
        double (*wrap)(double);
        double turn;
        double top;  // largest power of ten in the sample
    };
    const Family families[] = {{"wrap_degrees", wrap_degrees, 360.0, 8.0},
                               {"wrap_hours", wrap_hours, 24.0, 6.0}};
    for (const auto& f : families) {
        for (const auto& inputs : {hard_cases(f.turn), random_sample(50000, f.top)}) {
            for (const double x : inputs) {
                ASSERT_EQ(bits(f.wrap(x)), bits(wrap_one_turn_at_a_time(x, f.turn)))
                    << f.name << "(" << x << ")";
            }
        }
    }
}

TEST(Conversions, HalfTurnIsExact) {
    EXPECT_EQ(deg_to_rad(180), 3.141592653589793);
    EXPECT_EQ(rad_to_deg(3.141592653589793), 180);
}

TEST(InverseTrig, ReturnDegrees) {
    EXPECT_DOUBLE_EQ(asin_deg(1), 90);
    EXPECT_DOUBLE_EQ(acos_deg(-1), 180);
    EXPECT_EQ(acos_deg(1), 0);
    EXPECT_DOUBLE_EQ(atan_deg(1), 45);
    EXPECT_DOUBLE_EQ(atan_deg(-1), -45);
}

TEST(Atan2Deg, EveryQuadrantAndAxis) {
    struct Case {
        double y, x, out;
    };
    const Case cases[] = {
        {0, 1, 0},      {0, 0, 0},         {0, -1, 180},        {1, 0, 90},
        {-1, 0, 270},   {1, 1, 45},        {1, -1, 135},        {-1, -1, 225},
        {-1, 1, 315},   {3, 4, 36.869898}, {-3, 4, 323.130102}, {1e-20, -1, 180},
        {1e-20, 0, 90}, {-1e-20, 0, 270},  {1, 0.1, 84.289407},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(atan2_deg(c.y, c.x), c.out, 5e-7) << "atan2_deg(" << c.y << ", " << c.x << ")";
    }
    // A tiny negative direction rounds up to the full turn, not to 0.
    EXPECT_EQ(atan2_deg(-1e-20, 1), 360);
}

}  // namespace
