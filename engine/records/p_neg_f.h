// p_neg_f: the negative skin friction check of one case and pile.
#pragma once

struct p_neg_f {
    double ra;          // allowable push-in bearing capacity of the case, kN (see pulled)
    double rp;          // ultimate bearing capacity from the bearing stratum and the tip, kN
    double rnf_max;     // maximum negative skin friction, kN
    double ra_lim_b;    // rnd1(rp / 1.2 - rnf_max), kN
    double sa_n;        // allowable stress, N/mm2
    double sf_n;        // 1.5 x allowable stress, N/mm2
    double sf;          // sigma_f = 1.5 sigma_a, kN/m2
    double dp;          // outer diameter at the tip layer, m
    double di;          // inner diameter, m
    double ae;          // effective area rnd3(pi/4 (dp^2 - di^2)), m2
    double ra_2;        // copy of ra
    double sf_2;        // copy of sf
    double ae_2;        // copy of ae
    double rnf_max_2;   // copy of rnf_max
    double ra_lim_p;    // rnd1(sf ae - rnf_max), kN
    int pulled;         // 1 when the case pulls the pile out: ra is then the push-in allowable that
                        // the pile would have in an ordinary case (safety factor 2.5), not the
                        // case's pull-out allowable, which the check has no use for
    // The terms of that push-in allowable (pulled 1), which no bearing page of such a case shows:
    // Ru = qd Ap + sum U, and Ra = Ru / n, less w and wc under the fishing-port rules.
    struct push_terms {
        double qd = 0;      // tip resistance, kN/m2
        double ap = 0;      // tip area, m2
        double u = 0;       // perimeter, m
        double sum = 0;     // sum of the layers' skin-friction terms, kN/m
        double ru = 0;      // push-in ultimate bearing capacity, kN
        double n = 0;       // safety factor of an ordinary case
        double w = 0;       // the pile's weight as a push-in case counts it, kN (fishing-port rules)
        double wc = 0;      // the curtain plate's weight the pile carries, kN (fishing-port rules)
    } push;
};
