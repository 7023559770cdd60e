// Whether libfaketime sets the clock of a program built as dawnly is, with
// the same time_t, to a moment: run under it with FAKETIME set to that
// moment, given here as FAKETIME gives it (seconds from 1970, or the local
// time "yyyy-mm-dd hh:mm:ss" in the zone of TZ), it exits 0 when the clock
// reads it, and 77, with the reason, when not.
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

int main(int argc, char** argv) {
    std::tm local{};
    const bool seconds = argc == 2 && std::strspn(argv[1], "-0123456789") == std::strlen(argv[1]);
    if (argc != 2 || (!seconds && strptime(argv[1], "%Y-%m-%d %H:%M:%S", &local) == nullptr)) {
        static_cast<void>(
            std::fputs("usage: clock_probe <seconds from 1970, or yyyy-mm-dd hh:mm:ss>\n", stderr));
        return 2;
    }
    std::time_t wanted = 0;
    if (seconds) {
        wanted = static_cast<std::time_t>(std::strtoll(argv[1], nullptr, 10));
    } else {
        local.tm_isdst = -1;
        wanted = std::mktime(&local);
    }
    const std::time_t read = std::time(nullptr);
    if (read == wanted) {
        return 0;
    }
    std::printf(
        "libfaketime cannot set the clock of a program with a %zu-bit time_t to %s "
        "here: it reads %lld\n",
        sizeof(std::time_t) * 8, argv[1], static_cast<long long>(read));
    return 77;
}
