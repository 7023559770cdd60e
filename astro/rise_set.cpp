/*
 * Finds where and when a body crosses the horizon: the azimuth's cosine first decides whether it
 * does, ending the run if not, then the semi-arc is laid off either side of ra.
 */
#include "astro/rise_set.hpp"

#include <algorithm>
#include <cstdlib>

#include "astro/angles.hpp"
#include "output/standard_output.hpp"
#include "sun/site.hpp"
#include "sun/switches.hpp"

void refuse_circumpolar() {
    print("The object is circumpolar\n");
    std::exit(1);
}

void rise_set_lst(double ra, double decl, double& lstr, double& lsts, double& ar, double& as) {
    const double c = sin_deg(decl) / cos_deg(site_latitude);
    if (c < -1.0 || c > 1.0) {
        refuse_circumpolar();
    }
    ar = acos_deg(c);
    as = 360.0 - ar;
    const double cos_h = std::clamp((-tan_deg(site_latitude)) * tan_deg(decl), -1.0, 1.0);
    const double semi_arc_hours = acos_deg(cos_h) / 15.0;
    // Adding 24 first keeps this positive when the semi-arc exceeds ra: 2 less 6 gives 20, while
    // 10 less 6 gives 28, then 4.
    lstr = (ra - semi_arc_hours) + 24.0;
    if (lstr > 24.0) {
        lstr = lstr - 24.0;
    }
    lsts = ra + semi_arc_hours;
    if (lsts > 24.0) {
        lsts = lsts - 24.0;
    }
    trace("For ra,decl. of %lf,%lf: \n", ra, decl);
    trace("lstr = %lf,lsts = %lf,\n", lstr, lsts);
    trace("ar =   %lf,as =   %lf \n", ar, as);
}
