// dawnly: local clock times of sunrise and sunset at 33.2 N, 84.0 W
// (Atlanta, Georgia), for today or for a date given as  dawnly yyyy mm dd.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "front/command_line.hpp"
#include "front/standard_output.hpp"
#include "front/today.hpp"
#include "sun/site.hpp"
#include "sun/sun_times.hpp"

namespace {

const char* const numbers_refusal = "Cannot handle numbers outside -32768 to 32767\n";

[[noreturn]] void refuse(const char* message) {
    std::printf("%s", message);
    std::exit(1);
}

void print_date_line(int month, int day, int year) {
    std::printf("%02d/%02d/%04d: ", month, day, year);
}

void print_report_line(std::int16_t rise_hour, std::int16_t rise_minute, std::int16_t set_hour,
                       std::int16_t set_minute, const char* zone_label) {
    std::printf("sunrise: %2d:%02d sunset: %2d:%02d %s\n", rise_hour, rise_minute, set_hour,
                set_minute, zone_label);
}

// Today, from a single reading of the clock, so that the date line, the
// zone label and the times all belong to the same moment.
int report_today() {
    const std::time_t clock = std::time(nullptr);
    const std::tm* now = std::localtime(&clock);
    if (now == nullptr) {
        refuse("Cannot read the clock\n");
    }
    if (now->tm_year > 32767 - 1900 || now->tm_year < -32768 - 1900) {
        refuse(numbers_refusal);
    }
    const std::tm reading = *now;
    const char* zone_label = reading.tm_isdst != 0 ? "EDT" : "EST";
    print_date_line(reading.tm_mon + 1, reading.tm_mday, reading.tm_year + 1900);
    std::int16_t rise_hour, rise_minute, set_hour, set_minute;
    sun_times_now(reading, rise_hour, rise_minute, set_hour, set_minute);
    print_report_line(rise_hour, rise_minute, set_hour, set_minute, zone_label);
    std::printf("\nfor other dates than today, enter C> dawnly yyyy mm dd\n");
    std::printf("example: C> dawnly 1988 6 1\n");
    return 0;
}

// A date from the command line, always in standard time, for noon.
int report_date(int argc, char** argv) {
    std::int16_t year = 0;
    std::int16_t month = 1;
    std::int16_t day = 1;
    if (argc == 4 && !read_number(argv[3], day)) {
        refuse(numbers_refusal);
    }
    if (argc >= 3 && !read_number(argv[2], month)) {
        refuse(numbers_refusal);
    }
    if (!read_number(argv[1], year)) {
        refuse(numbers_refusal);
    }
    // The date path refuses early years here, before the date line, in these
    // words.  julian_date refuses them too, as "Can't handle dates before
    // 1583", after the date line: only the today path reaches that one, with
    // a clock set before 1583, since it has no check of its own.
    if (year < 1583) {
        refuse("Cannot handle years prior to 1583\n");
    }
    print_date_line(month, day, year);
    std::int16_t rise_hour, rise_minute, set_hour, set_minute;
    sun_times(year, month, day, 12, 0, 0, 5, rise_hour, rise_minute, set_hour, set_minute);
    print_report_line(rise_hour, rise_minute, set_hour, set_minute, "EST");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    watch_standard_output();
    std::printf("%5.1lf N %5.1lf W (Atlanta Ga) ", site_latitude, site_longitude);
    // The first write of every run: should it fail, its error is kept now,
    // before the clock reading, whose time-zone lookup may set errno.
    keep_write_error();
    if (argc >= 2 && argc <= 4) {
        return report_date(argc, argv);
    }
    return report_today();
}
