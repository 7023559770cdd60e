// A test that spins for ever is a hang however busy the machine is: the
// processor time it uses, unlike the wall-clock time that CTest limits,
// does not grow when other jobs share the cores. Each test process, and
// each program that it runs (which inherits the limit), may use the
// CPU-seconds that DAWNLY_TEST_CPU_SECONDS in its environment gives; CTest
// sets it for every test case.
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

extern "C" void dawnly_on_cpu_limit(int /*signal*/) {
    static constexpr char said[] =
        "\nhung: the test used up its DAWNLY_TEST_CPU_SECONDS of processor time\n";
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, said, sizeof said - 1);
    _exit(1);
}

namespace {

// Set before main. The hard limit, a few seconds on, ends a process that
// blocks the signal.
[[maybe_unused]] const bool cpu_limited = []() noexcept {
    const char* text = std::getenv("DAWNLY_TEST_CPU_SECONDS");
    if (text == nullptr) {
        return false;
    }
    const long seconds = std::strtol(text, nullptr, 10);
    if (seconds <= 0) {
        return false;
    }
    static_cast<void>(std::signal(SIGXCPU, dawnly_on_cpu_limit));
    const auto soft = static_cast<rlim_t>(seconds);
    const rlimit limit{soft, soft + 5};
    return setrlimit(RLIMIT_CPU, &limit) == 0;
}();

}  // namespace
