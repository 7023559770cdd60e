#include "front/entry.hpp"

#include <cstdint>
#include <ctime>

#include "front/command_line.hpp"
#include "front/report.hpp"
#include "front/today.hpp"
#include "sun/site.hpp"
#include "sun/sun_times.hpp"

namespace {

// A date from the command line, always in the site's standard time, for
// noon.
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
    sun_times(year, month, day, 12, 0, 0, site_zone, rise_hour, rise_minute, set_hour, set_minute);
    print_report_line(rise_hour, rise_minute, set_hour, set_minute, site_zone_name);
    return 0;
}

}  // namespace

int run(int argc, char** argv, std::time_t clock) {
    if (argc >= 2 && argc <= 4) {
        return report_date(argc, argv);
    }
    return report_today(clock);
}
