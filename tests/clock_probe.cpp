// Whether libfaketime sets the clock of a program built as dawnly is, with
// the same time_t: run under it with the clock frozen at the seconds given,
// it exits 0 when the clock reads them, and 77, with the reason, when not.
#include <cstdio>
#include <cstdlib>
#include <ctime>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: clock_probe <seconds from 1970 that the faked clock is set to>\n",
                   stderr);
        return 2;
    }
    const long long wanted = std::strtoll(argv[1], nullptr, 10);
    const auto read = static_cast<long long>(std::time(nullptr));
    if (read == wanted) {
        return 0;
    }
    std::printf(
        "libfaketime cannot set the clock of a program with a %zu-bit time_t here: "
        "it reads %lld for %lld\n",
        sizeof(std::time_t) * 8, read, wanted);
    return 77;
}
