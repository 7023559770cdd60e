#include "front/command_line.hpp"

#include <cctype>
#include <cstdint>

bool read_number(const char* text, std::int16_t& value) {
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    while (std::isspace(*p) != 0) {
        ++p;
    }
    const bool negative = *p == '-';
    if (*p == '+' || *p == '-') {
        ++p;
    }
    // The magnitude stops growing just past the 16-bit range, so no number
    // of digits can overflow it.
    std::int32_t magnitude = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        magnitude = magnitude * 10 + (*p - '0');
        if (magnitude > 32768) {
            return false;
        }
    }
    const std::int32_t number = negative ? -magnitude : magnitude;
    if (number > 32767) {
        return false;
    }
    value = static_cast<std::int16_t>(number);
    return true;
}
