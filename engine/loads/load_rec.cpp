// Creation and filling of the pressure records shared by the wave routines.
#include "load_rec.h"

#include "alloc.h"
#include "cal_items.h"
#include "cw_hap.h"
#include "gaibu.h"
#include "numeric.h"
#include "sum_hats.h"

kajyu& new_kajyu(per_case<kajyu>& k, int i, int room, const char* utf8_message) {
    k[i] = new_rec<kajyu>(utf8_message);
    return mlkajyu(*k[i], room);
}

void put_seg(kajyu& k, int j, double za, double pa, double zb, double pb) {
    k.z[j] = {za, zb};
    k.p[j] = {pa, pb};
}

void raise_plate_p(int i, const hap_profile& whole) {
    const double on_plate = hap_on_plate(whole, -gaibu.jbk_btm, -gaibu.cw_btm);
    if (on_plate > gaibu.cw_p[i]) gaibu.cw_p[i] = on_plate;
}

namespace {

// Segments 0 to n - 1 of the record cut to the face, from the superstructure bottom (height 0)
// to its top: a segment on the face stays as the row built it; one that leaves it keeps only
// its part on the face, the pressure at each cut interpolated on the segment (the cut of the
// plate's profile); a segment of negative length, where a row's breakpoints have passed each
// other, is no part of the profile and is dropped. Returns the segments kept.
int cut_to_face(kajyu& k, int n) {
    const double z_top = -gaibu.jbk_top;
    constexpr double kTol = 1e-9;  // binary noise of heights that a row puts on a face end
    const auto on_face = [&](double za, double zb) { return za >= zb && zb >= -kTol && za <= z_top + kTol; };
    int kept = 0;
    for (int j = 0; j < n; ++j) {
        hap_profile seg;
        seg.add(k.z[j][0], k.p[j][0], k.z[j][1], k.p[j][1]);
        if (!on_face(seg.zt[0], seg.zb[0]) && seg.zt[0] > seg.zb[0]) {
            ins_hap_pnt(seg, z_top);
            ins_hap_pnt(seg, 0.0);
        }
        for (int c = 0; c < seg.n; ++c)
            if (on_face(seg.zt[c], seg.zb[c])) put_seg(k, kept++, seg.zt[c], seg.pt[c], seg.zb[c], seg.pb[c]);
    }
    for (int j = kept; j < n; ++j) put_seg(k, j, 0.0, 0.0, 0.0, 0.0);
    return kept;
}

}  // namespace

void fin_kajyu(kajyu& k, int n) {
    n = cut_to_face(k, n);
    k.n = n;
    if (n > 0) sum_hats(1, n, k.z, k.p, k.f, k.y, k.m, k.m[n][0], k.f[n][0]);
}

double r3_line(double x1, double y1, double x2, double y2, double x) {
    double v;
    lin_intp(x1, y1, x2, y2, x, v);
    return rnd_dec(v, 3);
}

void chk_den(double v, const char* what, const std::string& item, int line) {
    if (v > 0.0) return;
    const std::string quantity = std::string("（波圧）") + what + "が0以下になり計算できません";
    refuse_item(line, item.empty() ? quantity : item + "では" + quantity);
}
