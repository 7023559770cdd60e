// The lines that both paths print before and after the computation: the
// header with the date line, the report line and the refusals before the
// date line.
#pragma once

#include <cstdint>
#include <cstdlib>

#include "output/standard_output.hpp"
#include "sun/site.hpp"

// The header that names the site begins every run, and ends without a line
// end.  It goes out in one write with the piece that follows it, the date
// line or a refusal.  Each angle prints as its size and its letter, N or S,
// W or E; the label is the site's, as configured.
#define DAWNLY_HEADER \
    "%5.1lf " DAWNLY_SITE_NORTH_SOUTH " %5.1lf " DAWNLY_SITE_EAST_WEST " " DAWNLY_SITE_LABEL " "

inline const char* const numbers_refusal = "Cannot handle numbers outside -32768 to 32767\n";

// The header and a refusal, and the end of the run, with status 1.
[[noreturn]] inline void refuse(const char* message) {
    print(DAWNLY_HEADER "%s", site_latitude_degrees, site_longitude_degrees, message);
    std::exit(1);
}

// The header and the date line, which the computation's lines or the
// report line continue.
inline void print_date_line(int month, int day, int year) {
    print(DAWNLY_HEADER "%02d/%02d/%04d: ", site_latitude_degrees, site_longitude_degrees, month,
          day, year);
}

inline void print_report_line(std::int16_t rise_hour, std::int16_t rise_minute,
                              std::int16_t set_hour, std::int16_t set_minute,
                              const char* zone_label) {
    print("sunrise: %2d:%02d sunset: %2d:%02d %s\n", rise_hour, rise_minute, set_hour, set_minute,
          zone_label);
}
