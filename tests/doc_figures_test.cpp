// The figures that the manual page and docs/details.md give of dawnly's own
// times, worked out again from the routines: the days on which the printed
// sunset jumps, how the EDT times differ from the EST ones plus an hour,
// how far a date rolled into another year drifts, and the dates that far
// rolled months land on.  Each figure is held to the words of the document,
// so a change of the program that moves one fails here and names the words
// that the document should now say.  The figures that need PyEphem are
// written by docs/accuracy.py instead.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "astro/calendar.hpp"
#include "atlanta_only.hpp"
#include "sun/sun_times.hpp"

namespace {

// A document's text as one line, runs of blanks and line ends made one
// blank, roff comment lines left out.
std::string text_of(const std::string& file) {
    std::ifstream in(DAWNLY_SOURCE_DIR "/" + file);
    std::string all;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(".\\\"", 0) == 0) {
            continue;
        }
        all += line + " ";
    }
    std::string text;
    for (const char c : all) {
        if (c != ' ' || (!text.empty() && text.back() != ' ')) {
            text += c;
        }
    }
    return text;
}

void expect_says(const std::string& file, const std::string& words) {
    EXPECT_NE(text_of(file).find(words), std::string::npos)
        << file << " should say, as one sentence or part of one:\n  " << words;
}

// Sunrise and sunset, minutes after midnight, in the zone given.
struct Minutes {
    int rise, set;
};

Minutes minutes(int year, int month, int day, int zone) {
    std::int16_t rh = 0, rm = 0, sh = 0, sm = 0;
    sun_times(static_cast<std::int16_t>(year), static_cast<std::int16_t>(month),
              static_cast<std::int16_t>(day), 12, 0, 0, static_cast<std::int16_t>(zone), rh, rm, sh,
              sm);
    return {rh * 60 + rm, sh * 60 + sm};
}

const char* const month_names[] = {"January",   "February", "March",    "April",
                                   "May",       "June",     "July",     "August",
                                   "September", "October",  "November", "December"};

struct Date {
    int year, month, day;
    bool operator<(const Date& o) const {
        return std::tie(year, month, day) < std::tie(o.year, o.month, o.day);
    }
    bool operator==(const Date&) const = default;
};

std::string month_day(const Date& d) {
    return std::string(month_names[d.month - 1]) + " " + std::to_string(d.day);
}

// The Gregorian date of a Julian date at 0h UT (Meeus, ch. 7), the calendar
// carried back before 1582 as julian_date carries it.
Date calendar_date(double jd) {
    const double z = std::floor(jd + 0.5);
    const double alpha = std::floor((z - 1867216.25) / 36524.25);
    const double b = z + 1 + alpha - std::floor(alpha / 4) + 1524;
    const double c = std::floor((b - 122.1) / 365.25);
    const double e = std::floor((b - std::floor(365.25 * c)) / 30.6001);
    const int day = static_cast<int>(b - std::floor(365.25 * c) - std::floor(30.6001 * e));
    const int month = static_cast<int>(e < 14 ? e - 1 : e - 13);
    return {static_cast<int>(month > 2 ? c - 4716 : c - 4715), month, day};
}

// "4 or 5", "5", "4 to 6".
std::string either(const std::set<int>& values) {
    std::string low = std::to_string(*values.begin());
    if (values.size() == 1) {
        return low;
    }
    return low + (values.size() == 2 ? " or " : " to ") + std::to_string(*values.rbegin());
}

std::string clock(int minute) {
    return std::to_string(minute / 60) + ":" + (minute % 60 < 10 ? "0" : "") +
           std::to_string(minute % 60);
}

// The sunset crosses 19:00 EST twice a year; these windows hold both
// crossings in every year from 1583 to 3000.
TEST(DocumentedFigures, SunsetJumpDays) {
    SKIP_UNLESS_ATLANTA();
    constexpr int seven_pm = 19 * 60;
    constexpr int first = 1583, last = 3000;
    struct Window {
        int month_from, day_from, month_to, day_to;
    };
    const Window windows[] = {{3, 20, 4, 15}, {8, 20, 9, 20}};
    std::set<int> sizes[2];
    Date earliest[2] = {{9999, 12, 31}, {9999, 12, 31}}, latest[2] = {{0, 1, 1}, {0, 1, 1}};
    std::set<int> shown;
    for (int year = first; year <= last; ++year) {
        for (int w = 0; w < 2; ++w) {
            const Window& window = windows[w];
            const double jd0 = julian_date(static_cast<std::int16_t>(window.month_from),
                                           static_cast<std::int16_t>(window.day_from),
                                           static_cast<std::int16_t>(year));
            const double jd1 = julian_date(static_cast<std::int16_t>(window.month_to),
                                           static_cast<std::int16_t>(window.day_to),
                                           static_cast<std::int16_t>(year));
            int crossings = 0;
            Minutes before = minutes(year, window.month_from, window.day_from, 5);
            ASSERT_EQ(before.set < seven_pm, w == 0) << year << " starts on the wrong side";
            for (double jd = jd0 + 1; jd <= jd1; ++jd) {
                const Date date = calendar_date(jd);
                const Minutes now = minutes(date.year, date.month, date.day, 5);
                shown.insert(now.set);
                if ((before.set < seven_pm) != (now.set < seven_pm)) {
                    ++crossings;
                    sizes[w].insert(std::abs(now.set - before.set));
                    const Date from = calendar_date(jd - 1);
                    earliest[w] = std::min(earliest[w], Date{0, from.month, from.day});
                    latest[w] = std::max(latest[w], Date{0, date.month, date.day});
                }
                before = now;
            }
            ASSERT_EQ(crossings, 1) << year << ", window " << w;
        }
    }
    std::set<int> missing;
    for (int m = seven_pm - 10; m < seven_pm + 10; ++m) {
        if (shown.count(m) == 0) {
            missing.insert(m);
        }
    }
    ASSERT_FALSE(missing.empty());
    ASSERT_EQ(*missing.rbegin() - *missing.begin() + 1, static_cast<int>(missing.size()))
        << "the sunsets never shown are not one run of minutes";
    expect_says("docs/dawnly.1", "jumps forward by " + either(sizes[0]) +
                                     " minutes from one day to the next between " +
                                     month_day(earliest[0]) + " and " + month_day(latest[0]) +
                                     ", and back by " + either(sizes[1]) + " between " +
                                     month_day(earliest[1]) + " and " + month_day(latest[1]) +
                                     " (from " + std::to_string(first) + " to " +
                                     std::to_string(last) + "), and " + clock(*missing.begin()) +
                                     " to " + clock(*missing.rbegin()) + " EST never appears");
}

// The today path computes EDT for a zone 4 hours behind UT; the document
// compares that with the EST times plus an hour on the days of summer time,
// as the United States has kept it since 2007: from the second Sunday of
// March to the first Sunday of November.
TEST(DocumentedFigures, EdtAgainstEstPlusAnHour) {
    SKIP_UNLESS_ATLANTA();
    constexpr int first = 2007, last = 2100;
    int days = 0, later = 0, most = 0;
    for (int year = first; year <= last; ++year) {
        // Julian date 0h UT + 1.5, modulo 7, counts from Sunday.
        const auto sunday_on_or_after = [&](int month, int day) {
            const double jd =
                julian_date(static_cast<std::int16_t>(month), static_cast<std::int16_t>(day),
                            static_cast<std::int16_t>(year));
            return jd + std::fmod(7 - std::fmod(jd + 1.5, 7), 7);
        };
        for (double jd = sunday_on_or_after(3, 8); jd < sunday_on_or_after(11, 1); ++jd) {
            const Date date = calendar_date(jd);
            const Minutes est = minutes(date.year, date.month, date.day, 5);
            const Minutes edt = minutes(date.year, date.month, date.day, 4);
            const int rise = edt.rise - est.rise - 60, set = edt.set - est.set - 60;
            ASSERT_GE(rise, 0) << date.year << "-" << date.month << "-" << date.day;
            ASSERT_GE(set, 0) << date.year << "-" << date.month << "-" << date.day;
            ++days;
            later += (rise > 0 || set > 0) ? 1 : 0;
            most = std::max({most, rise, set});
        }
    }
    const long tenths = std::lround(10.0 * later / days);
    expect_says("docs/dawnly.1", "on about " + std::to_string(tenths) +
                                     " in 10 days of summer time, from " + std::to_string(first) +
                                     " to " + std::to_string(last) +
                                     ", sunrise or sunset, or both, come a minute later than "
                                     "that, and on a day of the jump a sunset can come " +
                                     std::to_string(most) + " minutes later");
}

// A date rolled into another year, against the same date typed in its own
// year: months 13 and 14 of every year, and the furthest a month can roll.
TEST(DocumentedFigures, RolledDatesDrift) {
    SKIP_UNLESS_ATLANTA();
    int near = 0;
    for (int year = 1583; year < 32767; ++year) {
        for (const auto& [month, day] : {std::pair{13, 1}, {13, 31}, {14, 15}}) {
            const Minutes rolled = minutes(year, month, day, 5);
            const Minutes own = minutes(year + 1, month - 12, day, 5);
            near =
                std::max({near, std::abs(rolled.rise - own.rise), std::abs(rolled.set - own.set)});
        }
    }
    int far = 0;
    for (int year = 1583; year <= 32767; ++year) {
        for (const int month : {-32768, 32767}) {
            const Date date = calendar_date(
                julian_date(static_cast<std::int16_t>(month), 1, static_cast<std::int16_t>(year)));
            if (date.year < 1583 || date.year > 32767) {
                continue;
            }
            const Minutes rolled = minutes(year, month, 1, 5);
            const Minutes own = minutes(date.year, date.month, date.day, 5);
            far = std::max({far, std::abs(rolled.rise - own.rise), std::abs(rolled.set - own.set)});
        }
    }
    ASSERT_EQ(near, 1) << "reword: a minute or none";
    expect_says("docs/details.md", "by a minute or none for months 13 and 14, and by up to " +
                                       std::to_string(far) +
                                       " minutes for a month rolled the most, some 2700 years");
}

// The dates that the documents say a rolled month or day lands on.
TEST(DocumentedFigures, RolledDatesLandWhereTheDocumentsSay) {
    SKIP_UNLESS_ATLANTA();
    struct Case {
        int month, day, year;
        Date lands;
    };
    const Case cases[] = {
        {0, 1, 1988, {1987, 11, 30}},  {15, 1, 1988, {1989, 3, 3}},
        {100, 1, 1988, {1996, 4, 16}}, {32767, 1, 1988, {4733, 2, 21}},
        {0, 0, 1583, {1582, 11, 28}},  {1, -32768, 1583, {1493, 4, 13}},
        {14, 13, 1953, {1954, 2, 13}}, {1, -483, 1969, {1967, 9, 5}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(calendar_date(julian_date(static_cast<std::int16_t>(c.month),
                                            static_cast<std::int16_t>(c.day),
                                            static_cast<std::int16_t>(c.year))),
                  c.lands)
            << c.year << " " << c.month << " " << c.day;
    }
}

}  // namespace
