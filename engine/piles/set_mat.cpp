// set_mat: the stiffness matrix of the pile group of a load case, and KUINKR.DAT.
//
// The superstructure is a rigid body on the pile springs: horizontal displacement, vertical
// displacement and rotation about the pile-group centre at the pile-head level. Each pile adds
// its axial spring Kv and its head springs K1, K2, K4 turned by its inclination. The inverse
// (the flexibility) is what the response analysis needs; it is kept in kui_kiso. For the first
// load case the matrix goes to KUINKR.DAT with the values of the rigid-body check of the
// superstructure, which the report prints.
#include "cal_items.h"
#include "cfmt.h"
#include "cp932.h"
#include "files.h"
#include "gaibu.h"
#include "gj_inv.h"
#include "pile.h"
#include "winmain.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>

namespace {

using mat3 = std::array<double, 9>;  // row-major

mat3 group_matrix(const kui_kiso& kiso) {
    const kui_hai& h = *kiso.fix;
    mat3 m{};
    for (int p = 0; p < h.n; ++p) {
        const double c = std::cos(h.ang[p] * gaibu.deg_rad), s = std::sin(h.ang[p] * gaibu.deg_rad);
        const double k1 = kiso.k1234[p][2], k2 = kiso.k1234[p][3], k4 = kiso.k1234[p][1];
        const double kv = kiso.kv[p], x = h.xg[p], y = h.y[p];
        const double axx = k1 * c * c + kv * s * s;
        const double axy = (kv - k1) * s * c;
        const double ayy = kv * c * c + k1 * s * s;
        m[0] += axx;
        m[1] += axy;
        m[4] += ayy;
        m[2] += axy * x - axx * y - k2 * c;
        m[5] += ayy * x - axy * y + k2 * s;
        m[8] += ayy * x * x - 2.0 * axy * x * y + axx * y * y + 2.0 * k2 * (x * s + y * c) + k4;
    }
    m[3] = m[1];
    m[6] = m[2];
    m[7] = m[5];
    return m;
}

// KUINKR.DAT: the rigid-body check values of the superstructure and the group matrix.
void p_kuinkr(const kui_kiso& kiso, const mat3& m, double h, double ec) {
    const kui_hai& hai = *kiso.fix;
    const double inertia = gaibu.kui_pitch * h * h * h / 12.0;
    const double kvm = (kiso.kv[0] + kiso.kv[1]) / 2.0;
    const double x = 2.0 * std::fabs(hai.xg[hai.n - 1]);
    const double den = kvm * x * x * x;
    // R decides the rigid-body verdict of the report; without a spring or a pile distance it has
    // no value, and a made-up one would give a verdict all the same.
    if (x == 0.0)
        refuse_item(cal_items.pos, "後杭の杭間隔が 0 で、前杭と後杭が同じ位置にあります（剛体の判定値が計算できません）");
    if (!(den != 0.0) || !std::isfinite(den))
        err_exit(sj("剛体の判定値が計算できません（杭の軸方向バネ定数が求まりません）"));
    const double r = 6.0 * ec * inertia / den;
    TextWriter f;
    f.open(".", "kuinkr.dat", sj("ファイル[kuinkr.dat]をオープンできません"));
    f.printf("%f %f %f %f %f %f %f %f\n", gaibu.kui_pitch, h, inertia, ec, kvm, x, r, 4.0 / 3.0);
    for (int i = 0; i < 3; ++i) f.printf("%f  %f  %f\n", m[i * 3], m[i * 3 + 1], m[i * 3 + 2]);
    f.close();
}

// The group matrix has no inverse where a pile's springs are next to nothing: named are the
// piles whose largest spring is below a millionth of the stiffest pile's, or every pile where
// none stands out (all of them too slender), with the section the user typed, at the line of
// the pile diameters.
[[noreturn]] void refuse_group(const kui_kiso& kiso) {
    const kui_hai& h = *kiso.fix;
    const auto spring = [&](int p) {
        return std::max({std::fabs(kiso.kv[p]), std::fabs(kiso.k1234[p][1]), std::fabs(kiso.k1234[p][2]),
                         std::fabs(kiso.k1234[p][3])});
    };
    double stiffest = 0.0;
    for (int p = 0; p < h.n; ++p) stiffest = std::max(stiffest, spring(p));
    const auto named = [&](bool all) {
        std::string s;
        for (int p = 0; p < h.n; ++p)
            if (all || !(spring(p) >= 1.0e-6 * stiffest))
                s += cfmt("%s%s（杭径 %.1f mm、杭厚さ %.1f mm、杭長 %.3f m）", s.empty() ? "" : "と", p == 0 ? "前杭" : "後杭",
                          h.dia[p] * 1000.0, h.wall[p].wall[pile_wall::kAbove] * 1000.0, h.len[p]);
        return s;
    };
    std::string piles = named(false);
    if (piles.empty()) piles = named(true);
    refuse_item(cal_items.dia, "杭群の剛性マトリックスの逆行列が求められません。" + piles +
                                   "の剛性が小さすぎて上部工を支えられません。杭径と杭厚さ（断面）を見直してください");
}

}  // namespace

void set_mat(int a, kui_kiso& kiso, double h, double ec) {
    assert(kiso.fix->n <= kKuiRoom);
    mat3 m = group_matrix(kiso);
    if (a == 0) p_kuinkr(kiso, m, h, ec);
    double scale[3];
    int row[3], col[3];
    if (gj_inv(3, m, scale, row, col, 6) != 0) refuse_group(kiso);
    std::copy(m.begin(), m.end(), kiso.mat);
}
