// dawnly: local clock times of sunrise and sunset at the site it is built
// for (by default 33.2 N, 84.0 W, Atlanta, Georgia), for today or for a
// date given as  dawnly yyyy mm dd.

#include <ctime>

#include "front/entry.hpp"

int main(int argc, char** argv) {
    // The program's one reading of the clock.
    return run(argc, argv, std::time(nullptr));
}
