// The build-time switches. Only the routines that trace or report include
// this header; the rest of the program is the same in every build.
#pragma once

#include <cstdarg>

#include "output/standard_output.hpp"

// The build sets both switches, to 0 or 1, for every source that includes
// this header: a source compiled without them would see other inline values
// than the rest of the program, and break the one-definition rule without a
// word.
#if !defined(DAWNLY_TRACE_ON) || !defined(DAWNLY_REPORT_ON)
#error "DAWNLY_TRACE_ON and DAWNLY_REPORT_ON must both be defined, to 0 or 1"
#endif

// Print the intermediate values of the computation: each routine that has
// trace lines prints them, and the angle arithmetic, hours_to_clock and
// lst_to_local have none of their own (set by DAWNLY_TRACE).
inline constexpr int trace_on = DAWNLY_TRACE_ON;
// Print the azimuths of rising and setting and the sun's position at the
// time of day asked for (set by DAWNLY_REPORT).
inline constexpr int report_on = DAWNLY_REPORT_ON;

// Prints a line of the trace as print does, in a build that traces; in any
// other it is empty, and an optimised build drops the call with its
// arguments. A function like printf, so that the compiler checks every
// format against its arguments in every build.
// NOLINTNEXTLINE(cert-dcl50-cpp)
[[gnu::format(printf, 1, 2)]] inline void trace(const char* format, ...) {
    if constexpr (trace_on != 0) {
        std::va_list args;
        va_start(args, format);
        vprint(format, args);
        va_end(args);
    }
}
