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

void fin_kajyu(kajyu& k, int n) {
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
