// Negative skin friction: layer terms, neutral-point values and the p_neg_f record.
#include "neg_f.h"

#include "numeric.h"

namespace {

double r1(double x) { return rnd_dec(x, 1); }
double r3(double x) { return rnd_dec(x, 3); }

// Friction factors of the road-bridge rules: sandy N or 2N, cohesive 0.5c or 0.8c.
double sand_fac() { return gaibu.h14_fric_sw == 0 ? 1.0 : 2.0; }
double clay_fac() { return gaibu.h14_fric_sw == 0 ? 0.5 : 0.8; }

// Layers with a code other than 1, 2 or 4 add to no sum in either layer routine.
bool settles(int code) { return code == 1 || code == 4; }

}  // namespace

void neg_layer_driven(p_ru_uckm& r, int i) {
    const double l = r.ls[i];
    if (r.code[i] == 2) {
        // A nonzero N takes the sand term alone, so any cohesion of such a layer is ignored here.
        if (r.ns[i] != 0.0) {
            r.ng_s[i] = r1(2.0 * r3(r.ns[i]) * l);
        } else {
            lim_n(i, r.cs2);
            r.ng_c[i] = r1(r3(r.cs2[i]) * l);
        }
        r.sum_b_s += r.ng_s[i];
        r.sum_b_c += r.ng_c[i];
    } else if (settles(r.code[i])) {
        // With N 10 over 3.5 m the term is 70.0, or 35.0 in a slip layer, where ns may already
        // hold tau.
        r.ng_s[i] = r1((r.slip[i] ? 1.0 : 2.0) * r3(r.ns[i]) * l);
        r.ng_c[i] = r1(r3(r.cs2[i]) * l);
        r.sum_ng_s += r3(r.ng_s[i]);
        r.sum_ng_c += r3(r.ng_c[i]);
    }
}

void neg_layer_inner(p_ru_nkbr& r, int i) {
    const double l = r.ls[i];
    const bool fishing = gaibu.dasetsu_sw == 3;
    const double c = r.cs2[i];
    const double clay = fishing ? r1(10.0 * c * l) : r1(clay_fac() * c * l);
    if (r.code[i] == 2) {
        // Unlike the driven pile, both the sand and the cohesive term of a bearing layer are
        // added, whatever its N.
        r.ng_s[i] = fishing ? r1(2.0 * r3(r.ns[i]) * l) : r1(r3(r.ns[i]) * sand_fac() * l);
        r.ng_c[i] = clay;
        r.sum_b_s += r.ng_s[i];
        r.sum_b_c += r.ng_c[i];
    } else if (settles(r.code[i])) {
        // The positive friction term is reused as the drag, so fs_s must be set before this call.
        r.ng_s[i] = r.fs_s[i];
        r.ng_c[i] = r.slip[i] ? r1(c * l) : clay;
        r.sum_ng_s += r.ng_s[i];
        r.sum_ng_c += r.ng_c[i];
    }
}

void neg_point_driven(p_ru_uckm& r, int p) {
    r.ap_3 = r3(gaibu.pai * r.d_tip * r.d_tip / 4.0);
    double tip = 0.0;
    if (r.tip_clay == 1) {
        r.v_tip = r.c_tip;
        tip = 8.0 * r.c_tip;
    } else {
        // v_tip holds cohesion for a clay tip but a mean N here: 30 and 20 give 25, hence 7500
        // kN/m2.
        r.v_tip = r3((gaibu.sentan_n[p] + gaibu.heikin_n[p]) / 2.0);
        tip = 300.0 * r.v_tip;
    }
    // The sums are per metre of perimeter; u turns them into kN.
    r.rnf = r1((r.sum_ng_s + r.sum_ng_c) * r.u);
    r.rp = r1((r.sum_b_s + r.sum_b_c) * r.u + tip * r.ap_3);
}

void neg_point_inner(p_ru_nkbr& r) {
    r.ap_3 = r3(gaibu.pai / 4.0 * r.d_tip * r.d_tip);
    r.rnf = r3((r.sum_ng_s + r.sum_ng_c) * r.u);
    r.rp = r3((r.sum_b_s + r.sum_b_c) * r.u + r3(r.qd_all * r.ap_3));
}

void set_neg_f(const ru_pile& in, double ra, double rp, double rnf, double dp, int pulled, p_neg_f& nf) {
    nf.pulled = pulled;
    nf.ra = ra;
    nf.rp = rp;
    nf.rnf_max = rnf;
    // Rp 2400 and Rnf,max 500 leave 1500.0; the limit goes negative once the drag exceeds Rp /
    // 1.2.
    nf.ra_lim_b = r1(rp / 1.2 - rnf);
    nf.dp = dp;
    // The inner diameter at the tip: the lower wall's (a pile without a change has one wall).
    nf.di = in.d - 2.0 * in.wall.wall[pile_wall::kBelow];
    nf.ae = r3(gaibu.pai / 4.0 * (dp * dp - nf.di * nf.di));
    // sig_a is in kN/m2; the _n fields hold N/mm2.
    nf.sa_n = 0.001 * in.sig_a;
    nf.sf_n = 1.5 * nf.sa_n;
    nf.sf = 1.5 * in.sig_a;
    nf.ra_2 = ra;
    nf.sf_2 = nf.sf;
    nf.ae_2 = nf.ae;
    nf.rnf_max_2 = rnf;
    // Uses sf in kN/m2, not sf_n, so that the product with the area in m2 is in kN.
    nf.ra_lim_p = r1(nf.sf * nf.ae - rnf);
}
