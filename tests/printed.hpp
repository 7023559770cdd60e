// What every run prints around its times: the header, the usage lines of
// the today path, and the refusals.
#pragma once

#include <cstdio>
#include <string>

#include "dawnly_site.hpp"

// The header: Atlanta's, as the documents show it; in a build for another
// site, that site's, each angle's size and letter and the label.
inline std::string site_header() {
    if (DAWNLY_SITE_IS_DEFAULT != 0) {
        return " 33.2 N  84.0 W (Atlanta Ga) ";
    }
    char text[64 + sizeof DAWNLY_SITE_LABEL];
    static_cast<void>(std::snprintf(text, sizeof text,
                                    "%5.1f " DAWNLY_SITE_NORTH_SOUTH " %5.1f " DAWNLY_SITE_EAST_WEST
                                    " " DAWNLY_SITE_LABEL " ",
                                    DAWNLY_SITE_LATITUDE_DEGREES, DAWNLY_SITE_LONGITUDE_DEGREES));
    return text;
}

inline const std::string header = site_header();
inline const std::string usage =
    "\nfor other dates than today, enter C> dawnly yyyy mm dd\n"
    "example: C> dawnly 1988 6 1\n";
inline const std::string years_refusal = header + "Cannot handle years prior to 1583\n";
inline const std::string numbers_refusal =
    header + "Cannot handle numbers outside -32768 to 32767\n";
