// Bearing capacity of a driven steel-pipe pile in one stability case, push-in or pull-out.
//
// Ultimate capacity Ru = U (sum of the friction terms) + qd Ap: sandy layers 2 N, cohesive
// layers c (at most 100 kN/m2), the tip 300 N on sand (N the mean of the N at the tip and of
// the mean N over four diameters above it) or 8 c on clay. Ra = Ru / n for push-in; for
// pull-out the pile's and the plate's weight add to Pu / n.
#include "bearing.h"

#include "neg_f.h"
#include "numeric.h"
#include "ru_weight.h"

namespace {

double r1(double x) { return rnd_dec(x, 1); }
double r3(double x) { return rnd_dec(x, 3); }

// The bearing stratum (code 2): the last such layer gives the tip's soil, the first its index.
void stratum(p_ru_uckm& r, int i, bool first) {
    if (first) r.ib = i;
    r.l_b = r.ls[i];
    if (r.ns[i] == 0.0) {
        r.tip_clay = 1;
        r.c_tip = r3(r.cs[i]);      // the tip takes the cohesion unlimited
        r.v_b = r3(r.cs2[i]);       // limited by the stratum's friction term
    } else {
        r.tip_clay = 0;
        r.c_tip = 0.0;
        r.v_b = r3(r.ns[i]);
    }
}

// Positive skin friction of layer i (codes 0, 1, 2): sandy 2 N L, cohesive c L.
void positive(p_ru_uckm& r, int i) {
    if (r.code[i] != 0 && r.code[i] != 1 && r.code[i] != 2) {
        r.fs_s[i] = r.fs_c[i] = 0.0;
        return;
    }
    if (r.cs[i] == 0.0) {
        r.fs_s[i] = r1((r.slip[i] ? 1.0 : 2.0) * r.ns[i] * r.ls[i]);
        r.fs_c[i] = 0.0;
    } else {
        if (!r.slip[i]) lim_n(i, r.cs);
        r.ns[i] = 0.0;
        r.fs_s[i] = 0.0;
        r.fs_c[i] = r1(r.cs[i] * r.ls[i]);
    }
}

}  // namespace

void stuckmra(const ru_pile& in, const kui_elm& elm, p_ru_uckm& r, p_neg_f& nf) {
    ru_weight(in, elm, r, "stuckmra");
    const double pi = gaibu.pai;
    r.ap = r3(pi * r.d_tip * r.d_tip / 4.0);
    r.ap_2 = r.ap;

    bool first_b = true;
    for (int i = 0; i < r.nl; ++i) {
        r.ls[i] = r3(r.ls[i]);
        slip_layer(r, i, in.p);
        r.cs2[i] = r.cs[i];
        neg_layer_driven(r, i);
        if (r.code[i] == 2) {
            stratum(r, i, first_b);
            first_b = false;
        }
        positive(r, i);
        r.sum_fs_s += r.fs_s[i];
        r.sum_fs_c += r.fs_c[i];
    }

    r.d_tip_2 = r.d_tip;
    r.u = r3(pi * r.d_tip);
    r.u_2 = r.u_3 = r.u_4 = r.u;
    r.n_sf = ru_n_sf(in.increased, r.pp);
    r.n_sf_2 = r.n_sf;

    const double qd = r.tip_clay == 0 ? r3((gaibu.sentan_n[in.p] + gaibu.heikin_n[in.p]) * 300.0 / 2.0)
                                      : r3(8.0 * r.c_tip);
    const double ru_push = r1((r.sum_fs_s + r.sum_fs_c) * r.u + qd * r.ap);
    if (r.pp == 0) {
        if (r.tip_clay == 0) {
            r.n_4d = gaibu.heikin_n[in.p];
            r.n_tip = gaibu.sentan_n[in.p];
            r.tip_k = 30;
            r.k_tip = 300.0;
        } else {
            r.n_4d = r.n_tip = 0.0;
            r.tip_k = 8;
            r.k_tip = 8.0;
        }
        r.qd = qd;
        r.ru_push = ru_push;
        r.ru = r.ru_push;
        r.ra = r.ru / r.n_sf;
    } else {
        r.n_4d = r.n_tip = 0.0;
        r.tip_k = 0;
        r.ru = (r.sum_fs_s + r.sum_fs_c) * r.u;
        r.ra = r1(r.ru / r.n_sf + r.w_use + r.w_plate);
    }

    r.n_head = in.n_head;
    neg_point_driven(r, in.p);
    // The negative friction bears on the pile's push-in capacity even where this case pulls it
    // out: that case's check takes the push-in allowable of an ordinary case.
    const double ra_push = r.pp == 0 ? r.ra : ru_push / ru_n_sf(0, 0);
    set_neg_f(in, ra_push, r.rp, r.rnf, r.d_tip, r.pp, nf);
    if (r.pp != 0) nf.push = {qd, r.ap, r.u, r.sum_fs_s + r.sum_fs_c, ru_push, ru_n_sf(0, 0), 0.0, 0.0};
}
