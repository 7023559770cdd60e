#include "front/today.hpp"

#include <cstdint>
#include <ctime>

#include "front/report.hpp"
#include "output/standard_output.hpp"
#include "sun/site.hpp"
#include "sun/sun_times.hpp"

// A 32-bit time_t (a 32-bit glibc target built without _TIME_BITS=64) reads
// every clock outside 1901..2038 as 1969: refuse to build rather than print it.
static_assert(sizeof(std::time_t) * 8 >= 64, "std::time_t must hold at least 64 bits");

namespace {

// The zone in force at a reading, from its daylight-saving flag as the
// platform reports it: the label, and the offset written to offset.
// Summer time is an hour ahead of standard time; a site without it keeps
// standard time whatever the flag says.
const char* zone_of(const std::tm& reading, std::int16_t& offset) {
    if (reading.tm_isdst != 0 && site_summer_zone_name[0] != '\0') {
        offset = site_zone - 1;
        return site_summer_zone_name;
    }
    offset = site_zone;
    return site_zone_name;
}

}  // namespace

int report_today(std::time_t clock) {
    const std::tm* now = std::localtime(&clock);
    if (now == nullptr) {
        refuse("Cannot read the clock\n");
    }
    if (now->tm_year > 32767 - 1900 || now->tm_year < -32768 - 1900) {
        refuse(numbers_refusal);
    }
    const std::tm reading = *now;
    std::int16_t zone = 0;
    const char* const zone_label = zone_of(reading, zone);
    print_date_line(reading.tm_mon + 1, reading.tm_mday, reading.tm_year + 1900);
    std::int16_t rise_hour, rise_minute, set_hour, set_minute;
    sun_times(static_cast<std::int16_t>(reading.tm_year + 1900),
              static_cast<std::int16_t>(reading.tm_mon + 1),
              static_cast<std::int16_t>(reading.tm_mday),
              static_cast<std::int16_t>(reading.tm_hour), static_cast<std::int16_t>(reading.tm_min),
              static_cast<std::int16_t>(reading.tm_sec), zone, rise_hour, rise_minute, set_hour,
              set_minute);
    print_report_line(rise_hour, rise_minute, set_hour, set_minute, zone_label);
    print("\nfor other dates than today, enter C> dawnly yyyy mm dd\n");
    print("example: C> dawnly 1988 6 1\n");
    return 0;
}
