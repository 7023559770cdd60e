// What every run prints around its times: the header, the usage lines of
// the today path, and the refusals.
#pragma once

#include <string>

inline const std::string header = " 33.2 N  84.0 W (Atlanta Ga) ";
inline const std::string usage =
    "\nfor other dates than today, enter C> dawnly yyyy mm dd\n"
    "example: C> dawnly 1988 6 1\n";
inline const std::string years_refusal = header + "Cannot handle years prior to 1583\n";
inline const std::string numbers_refusal =
    header + "Cannot handle numbers outside -32768 to 32767\n";
