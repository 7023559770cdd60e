// Reading the numbers of the command line.
#pragma once

#include <cstdint>

// Reads a decimal integer the way the C library's atoi does (leading white
// space as isspace knows it, an optional sign, digits up to the first other
// character, 0 when there are none), but safe for any text: returns false
// and leaves value alone when the number does not fit 16 signed bits,
// however many digits it has.
bool read_number(const char* text, std::int16_t& value);
