// Values worked out for the default site, Atlanta (by hand, in the
// documents, or as this implementation's own results there): in a build
// for another site they do not apply, and the test that holds them says so,
// naming the site the build is for, and skips.
#pragma once

#include <gtest/gtest.h>

#include "dawnly_site.hpp"

#define SKIP_UNLESS_ATLANTA()                                                                 \
    do {                                                                                      \
        if (DAWNLY_SITE_IS_DEFAULT == 0) {                                                    \
            GTEST_SKIP() << "values worked out for Atlanta, 33.2N 84.0W (Atlanta Ga), UTC-5 " \
                            "EST/EDT; this build is for " DAWNLY_SITE_NAMED;                  \
        }                                                                                     \
    } while (false)
