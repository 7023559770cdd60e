// dawnly's sunrise and sunset held to an almanac it did not make: PyEphem's
// times at Atlanta's site, checked in under tests/data (see the README
// there), and PyEphem's times at the site the build is configured for, made
// when the test runs, within a bound worked out from what the model leaves
// out.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "dawnly_site.hpp"
#include "run_process.hpp"
#include "sun/sun_times.hpp"

namespace {

struct Row {
    int year, month, day;
    double rise, set;  // minutes after midnight, standard time, to the second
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
    if (DAWNLY_SITE_IS_DEFAULT == 0) {
        GTEST_SKIP() << "the checked-in almanac and its published accuracy are Atlanta's: "
                        "Almanac.AtTheSiteWithinWhatTheModelLeavesOut holds this site";
    }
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

// The bound at any site.  dawnly's printed minute minus PyEphem's time (to
// the second) is, on any date, at most the sum of what the model leaves out,
// each term at its largest at the site's latitude for the sun's longitudes
// near the date's (limits_at).  In minutes of time, 4 to a degree of hour
// angle:
//
// - rounding: dawnly's minute, ±0.5, and the almanac's second, ±0.5 s;
// - the interpolation: each event's sidereal time is taken between the sun's
//   places at 0h UT of the date and of the next day at the fraction of the
//   day that the local clock has run, not Universal Time, so at a place
//   |zone| hours of the day away from the right one: |zone| / 24 of the
//   event's daily change of sidereal time, which is the sun's daily motion
//   in right ascension, and its motion in declination times how fast that
//   moves the hour angle at the horizon;
// - the horizon: the sun's centre 50' down is reached at the geometric
//   hour angle plus a first-order term, whose second order grows where the
//   sun meets the horizon slantwise, towards the poles; and that term is
//   worked out at the mean of the two days' declinations, not the event's;
// - the altitude: dawnly's centre 50.14' down, not the almanac's 50', and
//   the sun's parallax, 8.8", which the model leaves out;
// - the mean elements of 1980, fixed for every year: the perigee does not
//   move (it moves 1.7192 degrees a century, which shifts the equation of
//   centre by up to 2e times as much), nor does the obliquity (46.8" a
//   century); no nutation (17.2"), aberration (20.5"), or perturbation by
//   the Moon (6.4") and the planets (up to about 11"); and no Delta T, the
//   sun's place reckoned in Universal Time, not in uniform time (Delta T
//   taken as Morrison and Stephenson's -20 + 32 t^2 seconds, t in centuries
//   from 1820): each moves the sun's right ascension and declination;
// - and one-sided, the sidereal day: clock time is counted in sidereal hours
//   from 0h UT of the date, reduced to a sidereal day, so an event more than
//   a sidereal day (23.934 h) after 0h UT of its date is counted from the
//   next day's 0h UT and comes out 1440 * (1 - 0.99727) = 3.93 min late; one
//   before 0h UT, as sunrise is far east of Greenwich, comes out as much
//   early.  Where the event lies within the rest of the bound of either
//   edge, either side is allowed.
constexpr double pi = 3.14159265358979323846;
constexpr double radians = pi / 180.0;
constexpr double minutes_per_degree = 4.0;
// 1980's obliquity and eccentricity, and the sun's fastest motion in
// longitude, at perihelion, degrees a day.
constexpr double obliquity = 23.441884;
constexpr double eccentricity = 0.016718;
const double fastest_longitude_rate = 360.0 / 365.2422 * (1 + eccentricity) * (1 + eccentricity) /
                                      std::pow(1 - eccentricity * eccentricity, 1.5);
constexpr double centre_depth = 50.0 / 60.0;
constexpr double depth_and_parallax = 0.835608 - centre_depth + 8.8 / 3600.0;
constexpr double sidereal_day_hours = 24.0 * 0.99727;
constexpr double sidereal_day_minutes = 24.0 * 60.0 * (1 - 0.99727);

struct Limits {
    double rounding = 0.5 + 0.5 / 60.0;
    double interpolation[2] = {0, 0};  // sunrise, sunset
    double horizon = 0;
    double mean_declination = 0;
    double altitude = 0;
    // Minutes of time for each degree the sun's longitude, and the
    // obliquity, is off.
    double per_longitude = 0;
    double per_obliquity = 0;
    // The elements' share in a year: the sun's longitude and the obliquity
    // off by so many degrees, and what that moves an event by.
    static double longitude_error(int year) {
        const double centuries = std::fabs(year - 1980) / 100.0;
        const double t = (year - 1820) / 100.0;
        const double delta_t_seconds = std::fabs(-20.0 + 32.0 * t * t);
        return 2 * eccentricity * 1.7192 * centuries + (17.2 + 20.5 + 6.4 + 11.0) / 3600.0 +
               delta_t_seconds / 86400.0 * 360.0 / 365.2422;
    }
    static double obliquity_error(int year) {
        return 46.8 / 3600.0 * std::fabs(year - 1980) / 100.0;
    }
    double elements(int year) const {
        return per_longitude * longitude_error(year) + per_obliquity * obliquity_error(year);
    }
    double bound(int event, int year) const {
        return rounding + interpolation[event] + horizon + mean_declination + altitude +
               elements(year);
    }
};

// The sun's longitude on a date, degrees: the Astronomical Almanac's
// low-precision formula, good to a hundredth of a degree near 2000 and to
// a few tenths over 1600 to 2400.
double sun_longitude(int year, int month, int day) {
    const std::chrono::sys_days date{std::chrono::year{year} /
                                     std::chrono::month{static_cast<unsigned>(month)} /
                                     std::chrono::day{static_cast<unsigned>(day)}};
    // Days from J2000.0, 2000 January 1.5.
    const double n = static_cast<double>(date.time_since_epoch().count()) - 10957.5;
    const double mean = 280.460 + 0.9856474 * n;
    const double anomaly = (357.528 + 0.9856003 * n) * radians;
    return mean + 1.915 * std::sin(anomaly) + 0.020 * std::sin(2 * anomaly);
}

// The terms at their largest at latitude (degrees north), for a zone of so
// many hours, over the sun's longitudes within 2 degrees of the date's: a
// day's motion either way, which the interpolation spans, and the errors of
// that longitude and of the model's, with room to spare.  Taken every
// tenth of a degree.
Limits limits_at(double latitude, int zone, double longitude) {
    Limits limits;
    const double phi = latitude * radians;
    const double eps = obliquity * radians;
    double daily[2] = {0, 0};
    for (int tenth = -20; tenth <= 20; ++tenth) {
        const double lambda = (longitude + tenth / 10.0) * radians;
        const double dec = std::asin(std::sin(eps) * std::sin(lambda));
        const double cos_h0 = -std::tan(phi) * std::tan(dec);
        if (std::fabs(cos_h0) >= 1) {
            continue;  // no rising or setting: the almanac has no row
        }
        const double h0 = std::acos(cos_h0);
        // Rates of right ascension and declination per degree of longitude
        // and of obliquity, and of the hour angle at the horizon per degree
        // of declination.
        const double ra_per_longitude = std::cos(eps) / (std::cos(dec) * std::cos(dec));
        const double dec_per_longitude = std::sin(eps) * std::cos(lambda) / std::cos(dec);
        const double cos_ra = std::cos(lambda) / std::cos(dec);
        const double ra_per_obliquity =
            std::fabs(std::sin(eps) * std::tan(lambda)) * cos_ra * cos_ra;
        const double dec_per_obliquity =
            std::fabs(std::cos(eps) * std::sin(lambda) / std::cos(dec));
        const double h0_per_dec = std::tan(phi) / (std::cos(dec) * std::cos(dec) * std::sin(h0));
        // Sidereal time of rising, ra - h0, and of setting, ra + h0.
        for (int event = 0; event < 2; ++event) {
            const double sign = event == 0 ? -1.0 : 1.0;
            daily[event] = std::max(
                daily[event], std::fabs(ra_per_longitude + sign * h0_per_dec * dec_per_longitude) *
                                  fastest_longitude_rate * minutes_per_degree);
        }
        limits.per_longitude = std::max(
            limits.per_longitude,
            (ra_per_longitude + std::fabs(h0_per_dec * dec_per_longitude)) * minutes_per_degree);
        limits.per_obliquity = std::max(
            limits.per_obliquity,
            (ra_per_obliquity + std::fabs(h0_per_dec) * dec_per_obliquity) * minutes_per_degree);
        // Hour angle per degree of altitude at the horizon, and the second
        // order of the first-order step from the geometric horizon.
        const double per_altitude = 1 / (std::cos(phi) * std::cos(dec) * std::sin(h0));
        limits.altitude =
            std::max(limits.altitude, depth_and_parallax * per_altitude * minutes_per_degree);
        // The step is taken at the mean of the two days' declinations, not
        // at the event's, which lies up to half a day and the zone's share
        // of one away from it.
        const auto step = [phi](double d) {
            const double c = -std::tan(phi) * std::tan(d);
            return std::fabs(c) < 1
                       ? centre_depth / (std::cos(phi) * std::cos(d) * std::sin(std::acos(c)))
                       : 0.0;
        };
        const double nudge = 0.01 * radians;
        const double step_per_dec =
            std::fabs(step(dec + nudge) - step(dec - nudge)) / (2 * nudge / radians);
        const double dec_away =
            std::fabs(dec_per_longitude) * fastest_longitude_rate * (0.5 + std::abs(zone) / 24.0);
        limits.mean_declination =
            std::max(limits.mean_declination, step_per_dec * dec_away * minutes_per_degree);
        const double cos_h = (-std::sin(centre_depth * radians) - std::sin(phi) * std::sin(dec)) /
                             (std::cos(phi) * std::cos(dec));
        if (std::fabs(cos_h) < 1) {
            const double exact = (std::acos(cos_h) - h0) / radians;
            limits.horizon =
                std::max(limits.horizon,
                         std::fabs(exact - centre_depth * per_altitude) * minutes_per_degree);
        }
    }
    for (int event = 0; event < 2; ++event) {
        limits.interpolation[event] = std::abs(zone) / 24.0 * daily[event];
    }
    return limits;
}

// Where the sun only just rises or sets, the model refuses the date: it
// asks whether the sun's centre crosses the geometric horizon at all, and
// near the midnight sun whether it comes 0.8356 degrees below it, where the
// almanac asks whether it reaches 50' below.  A refusal is dawnly's answer
// on a day of the almanac whose day (or night) is no longer than on the day
// when the sun culminates on the geometric horizon (or passes 0.8356
// degrees below it), the declination taken off by the elements' error in
// that year.  Half-days in degrees of hour angle.
bool refusal_allowed(double latitude, double day_minutes, int year) {
    const double phi = latitude * radians;
    const double half_day = day_minutes / 2 * 0.25;
    const double dec_error = std::sin(obliquity * radians) * Limits::longitude_error(year) +
                             Limits::obliquity_error(year);
    const double toward_pole = latitude < 0 ? -1.0 : 1.0;
    const auto half_arc = [phi](double dec_deg) {
        const double dec = dec_deg * radians;
        const double cos_h = (-std::sin(centre_depth * radians) - std::sin(phi) * std::sin(dec)) /
                             (std::cos(phi) * std::cos(dec));
        return std::acos(std::clamp(cos_h, -1.0, 1.0)) / radians;
    };
    const double edge = 90.0 - std::fabs(latitude);
    const double polar_night = half_arc(-toward_pole * (edge - dec_error));
    const double midnight_sun = half_arc(toward_pole * (edge - 0.835608 - dec_error));
    return half_day <= polar_night || half_day >= midnight_sun;
}

// "42.36N", "71.06W": degrees, north and east positive.
double degrees_of(const std::string& text) {
    const double magnitude = std::stod(text);
    const char side = text.empty() ? '?' : text.back();
    return side == 'S' || side == 'W' ? -magnitude : magnitude;
}

// The errors of one event over the sweep, in minutes, and how close any
// came to its bound.
struct Spread {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    double sum = 0;
    double margin = std::numeric_limits<double>::infinity();
    int n = 0;
    // The least and the largest bound, and the largest one's terms.
    double least_bound = std::numeric_limits<double>::infinity();
    double most_bound = 0;
    Limits most;
    std::string most_date;
};

TEST(Almanac, AtTheSiteWithinWhatTheModelLeavesOut) {
    const std::string python = DAWNLY_PYTHON3;
    if (python.empty()) {
        GTEST_SKIP() << "no python3, which PyEphem needs";
    }
    // PyEphem's times at the site, every 5th day of ten years from 1600 to
    // 2400: every day of the year comes up, at each end of the range that
    // docs/accuracy.md publishes and between.
    const RunResult made = run_program(
        python, {DAWNLY_ACCURACY_TOOL, "--almanac", "-", "--every", "5", "--site",
                 DAWNLY_ALMANAC_LATITUDE, DAWNLY_ALMANAC_LONGITUDE, DAWNLY_ALMANAC_UTC_OFFSET});
    if (made.status == 77) {
        GTEST_SKIP() << made.err;
    }
    ASSERT_EQ(made.status, 0) << made.err;
    const double latitude = degrees_of(DAWNLY_ALMANAC_LATITUDE);
    // The program's zone offset: hours to subtract from UT for local time.
    const int zone = -std::stoi(DAWNLY_ALMANAC_UTC_OFFSET);
    std::vector<Row> days;
    std::istringstream lines(made.out);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        Row row{};
        ASSERT_TRUE(parse(line, row)) << "bad line: " << line;
        days.push_back(row);
    }
    // An empty almanac holds dawnly to nothing: a site where the sun rises
    // and sets on few days of the year needs dates of its own.
    ASSERT_GT(days.size(), 300U) << made.out;
    Spread spread[2];
    int refused = 0;
    const char* const names[2] = {"sunrise", "sunset"};
    for (const Row& d : days) {
        const std::string date =
            std::to_string(d.year) + " " + std::to_string(d.month) + " " + std::to_string(d.day);
        const RunResult run = run_program(
            DAWNLY_PLAIN, {std::to_string(d.year), std::to_string(d.month), std::to_string(d.day)});
        // The report line: "sunrise: hh:mm sunset: hh:mm ZONE".
        const std::size_t at = run.out.find("sunrise: ");
        std::istringstream report(at == std::string::npos ? "" : run.out.substr(at));
        int printed[2][2] = {{-1, -1}, {-1, -1}};  // hour and minute of each
        std::string rise_word, set_word;
        char colon1 = 0, colon2 = 0;
        report >> rise_word >> printed[0][0] >> colon1 >> printed[0][1] >> set_word >>
            printed[1][0] >> colon2 >> printed[1][1];
        const bool read = run.status == 0 && !report.fail() && rise_word == "sunrise:" &&
                          set_word == "sunset:" && colon1 == ':' && colon2 == ':';
        if (run.status == 1 &&
            refusal_allowed(latitude, std::fmod(d.set - d.rise + 1440.0, 1440.0), d.year)) {
            ++refused;
            continue;
        }
        ASSERT_TRUE(read) << "dawnly " << date << ": status " << run.status << ", " << run.out;
        const Limits limits = limits_at(latitude, zone, sun_longitude(d.year, d.month, d.day));
        for (int event = 0; event < 2; ++event) {
            const double reference = event == 0 ? d.rise : d.set;
            double error = printed[event][0] * 60 + printed[event][1] - reference;
            // A time across local midnight from the almanac's.
            error = error - 1440.0 * std::floor((error + 720.0) / 1440.0);
            const double bound = limits.bound(event, d.year);
            double low = -bound;
            double high = bound;
            const double ut_hours = reference / 60.0 + zone;
            if (ut_hours >= sidereal_day_hours - bound / 60.0) {
                high += sidereal_day_minutes;
            }
            if (ut_hours < bound / 60.0) {
                low -= sidereal_day_minutes;
            }
            EXPECT_TRUE(error >= low && error <= high)
                << "dawnly " << date << ": " << names[event] << " " << printed[event][0] << ":"
                << printed[event][1] << ", " << error << " min from PyEphem's, outside " << low
                << " .. " << high;
            Spread& s = spread[event];
            s.low = std::min(s.low, error);
            s.high = std::max(s.high, error);
            s.sum += error;
            s.margin = std::min(s.margin, std::min(error - low, high - error));
            ++s.n;
            s.least_bound = std::min(s.least_bound, bound);
            if (bound > s.most_bound) {
                s.most_bound = bound;
                s.most = limits;
                s.most_date = date;
            }
        }
    }
    std::printf(
        "%zu days at %s %s (UTC%+d) against PyEphem, %d of them refused on the edge of "
        "the polar day or night:\n",
        days.size(), DAWNLY_ALMANAC_LATITUDE, DAWNLY_ALMANAC_LONGITUDE, -zone, refused);
    for (int event = 0; event < 2; ++event) {
        const Spread& s = spread[event];
        const Limits& m = s.most;
        const int year = std::stoi(s.most_date);
        char line[400];
        static_cast<void>(std::snprintf(
            line, sizeof line,
            "mean %+.2f min, from %+.2f to %+.2f; bound from +-%.2f to +-%.2f, and %.2f min more "
            "after a sidereal day; closest to it %.2f min. The largest, %s: rounding %.2f, "
            "interpolation %.2f, horizon %.2f, its declination %.2f, altitude %.2f, "
            "elements %.2f",
            s.sum / s.n, s.low, s.high, s.least_bound, s.most_bound, sidereal_day_minutes, s.margin,
            s.most_date.c_str(), m.rounding, m.interpolation[event], m.horizon, m.mean_declination,
            m.altitude, m.elements(year)));
        std::printf("  %-7s %s\n", names[event], line);
        RecordProperty(names[event], line);
    }
}

}  // namespace
