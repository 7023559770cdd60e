// The yardstick for the cost of a whole run of dawnly: a program that
// prints the report line of 1988 October 1 with the C library, linked to
// the same libraries as dawnly, and computes nothing.
#include <cstdio>

int main() {
    std::printf(" 33.2 N  84.0 W (Atlanta Ga) 10/01/1988: sunrise:  6:29 sunset: 18:20 EST\n");
    return 0;
}
