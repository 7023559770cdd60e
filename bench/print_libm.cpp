// print_only's line, after one call of each libm function that dawnly calls
// (sin, cos, sincos, tan, atan, asin, acos, fmod), and no astronomy: the
// share of a whole run of dawnly that the first use of libm costs, as its
// code and tables are paged into the process.
#include <cmath>
#include <cstdio>

int main(int argc, char**) {
    // From the argument count, so that no call is worked out by the compiler.
    const double x = argc * 0.1;
    // Sine and cosine of one angle become one call of sincos.
    const double sum = std::sin(x) + std::cos(2.0 * x) + std::sin(3.0 * x) * std::cos(3.0 * x) +
                       std::tan(x) + std::atan(x) + std::asin(x) + std::acos(x) +
                       std::fmod(100.0 * x, 1.0);
    if (sum == 0.0) {
        return 1;
    }
    std::printf(" 33.2 N  84.0 W (Atlanta Ga) 10/01/1988: sunrise:  6:29 sunset: 18:20 EST\n");
    return 0;
}
