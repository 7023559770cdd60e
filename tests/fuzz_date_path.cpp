// libFuzzer harness for the command line and the date path.  The input is
// split at NUL bytes into up to three arguments, year, month and day.  Each
// is read as the program reads it and held against the C library's strtol;
// an accepted date from 1583 on is then computed, and its clock times must
// be a time of day.  Refusals end the program by design, so the harness
// stops short of them.
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "front/command_line.hpp"
#include "sun/sun_times.hpp"

namespace {

// What read_number must agree with: strtol, then the 16-bit range.
bool reference(const char* text, std::int16_t& value) {
    errno = 0;
    const long n = std::strtol(text, nullptr, 10);
    if (errno == ERANGE || n < -32768 || n > 32767) {
        return false;
    }
    value = static_cast<std::int16_t>(n);
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::int16_t fields[3] = {0, 1, 1};
    std::size_t start = 0;
    for (int i = 0; i < 3 && start <= input.size(); ++i) {
        std::size_t end = input.find('\0', start);
        if (end == std::string::npos) {
            end = input.size();
        }
        const std::string arg = input.substr(start, end - start);
        std::int16_t got = 7;
        std::int16_t want = 7;
        const bool accepted = read_number(arg.c_str(), got);
        if (accepted != reference(arg.c_str(), want) || (accepted && got != want)) {
            std::abort();
        }
        if (!accepted) {
            return 0;
        }
        fields[i] = got;
        start = end + 1;
    }
    if (fields[0] < 1583) {
        return 0;
    }
    std::int16_t rh = -1, rm = -1, sh = -1, sm = -1;
    sun_times(fields[0], fields[1], fields[2], 12, 0, 0, 5, rh, rm, sh, sm);
    if (rh < 0 || rh > 24 || rm < 0 || rm > 59 || sh < 0 || sh > 24 || sm < 0 || sm > 59) {
        std::abort();
    }
    return 0;
}
