// dawnly's sunrise and sunset held to an almanac it did not make: PyEphem's
// times at the site, checked in under tests/data (see the README there).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "sun/sun_times.hpp"

namespace {

struct Row {
    int year, month, day;
    double rise, set;  // minutes after midnight EST, to the second
};

// A line "yyyy-mm-dd<TAB>hh:mm:ss<TAB>hh:mm:ss".
bool parse(const std::string& line, Row& row) {
    std::istringstream in(line);
    int rh = 0, rm = 0, rs = 0, sh = 0, sm = 0, ss = 0;
    char dash1 = 0, dash2 = 0, c1 = 0, c2 = 0, c3 = 0, c4 = 0;
    in >> row.year >> dash1 >> row.month >> dash2 >> row.day >> rh >> c1 >> rm >> c2 >> rs >> sh >>
        c3 >> sm >> c4 >> ss;
    row.rise = rh * 60 + rm + rs / 60.0;
    row.set = sh * 60 + sm + ss / 60.0;
    const bool read = !in.fail();
    in >> std::ws;
    return read && in.eof() && dash1 == '-' && dash2 == '-' && c1 == ':' && c2 == ':' &&
           c3 == ':' && c4 == ':';
}

// The accuracy that docs/accuracy.md publishes for 1600-2400, dawnly's
// printed minute minus PyEphem's exact time: rise -2.7 .. +0.7 min, set
// -2.4 .. +4.3 min.  Those figures are rounded to a tenth of a minute and
// the table to the second, so each bound is widened by 0.05 min + 0.5 s.
constexpr double slack = 0.05 + 0.5 / 60.0;
constexpr double rise_low = -2.7 - slack, rise_high = 0.7 + slack;
constexpr double set_low = -2.4 - slack, set_high = 4.3 + slack;

// The errors of one event over the table, in minutes.
struct Errors {
    double sum_of_squares = 0;
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    void add(double error) {
        sum_of_squares += error * error;
        low = std::min(low, error);
        high = std::max(high, error);
    }
    // RMS and largest error, and the bounds they are held to.
    std::string summary(int rows, double bound_low, double bound_high) const {
        char line[160];
        static_cast<void>(std::snprintf(
            line, sizeof line,
            "RMS %.2f min, largest %+.2f min; from %+.2f to %+.2f min within %+.2f .. %+.2f",
            std::sqrt(sum_of_squares / rows), -low > high ? low : high, low, high, bound_low,
            bound_high));
        return line;
    }
};

TEST(Almanac, SunTimesWithinThePublishedAccuracyOfPyEphem) {
    std::ifstream in(DAWNLY_ALMANAC);
    ASSERT_TRUE(in) << "cannot read " << DAWNLY_ALMANAC;
    int rows = 0;
    Errors rise;
    Errors set;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        Row r{};
        ASSERT_TRUE(parse(line, r)) << "bad line: " << line;
        ++rows;
        // The date path: noon, EST.
        std::int16_t rh = -1, rm = -1, sh = -1, sm = -1;
        sun_times(static_cast<std::int16_t>(r.year), static_cast<std::int16_t>(r.month),
                  static_cast<std::int16_t>(r.day), 12, 0, 0, 5, rh, rm, sh, sm);
        const double rise_error = rh * 60 + rm - r.rise;
        const double set_error = sh * 60 + sm - r.set;
        rise.add(rise_error);
        set.add(set_error);
        EXPECT_TRUE(rise_error >= rise_low && rise_error <= rise_high)
            << line << ": sunrise " << rh << ":" << rm << ", off by " << rise_error << " min";
        EXPECT_TRUE(set_error >= set_low && set_error <= set_high)
            << line << ": sunset " << sh << ":" << sm << ", off by " << set_error << " min";
    }
    // An empty table would hold dawnly to nothing.
    ASSERT_GT(rows, 0);
    const std::string rise_summary = rise.summary(rows, rise_low, rise_high);
    const std::string set_summary = set.summary(rows, set_low, set_high);
    std::printf("%d days against PyEphem:\n  sunrise %s\n  sunset  %s\n", rows,
                rise_summary.c_str(), set_summary.c_str());
    RecordProperty("days", rows);
    RecordProperty("sunrise", rise_summary);
    RecordProperty("sunset", set_summary);
}

}  // namespace
