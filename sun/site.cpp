/*
 * Gives the computation's shared year and zone their single definition, both starting at zero.
 */
#include "sun/site.hpp"

std::int16_t calc_year = 0;
std::int16_t calc_zone = 0;
