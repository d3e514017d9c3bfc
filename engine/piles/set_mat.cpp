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
#include "tmat.h"
#include "winmain.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using mat3 = std::array<double, 9>;  // row-major

// The matrix of the piles of h with their head springs k1234 and axial springs kv.
mat3 group_matrix(const kui_hai& h, const double (&k1234)[kKuiRoom][4], const double (&kvs)[kKuiRoom]) {
    mat3 m{};
    for (int p = 0; p < h.n; ++p) {
        const double c = std::cos(h.ang[p] * gaibu.deg_rad), s = std::sin(h.ang[p] * gaibu.deg_rad);
        const double k1 = k1234[p][2], k2 = k1234[p][3], k4 = k1234[p][1];
        const double kv = kvs[p], x = h.xg[p], y = h.y[p];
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

bool invertible(mat3 m) {
    double scale[3];
    int row[3], col[3];
    return gj_inv(3, m, scale, row, col, 6) == 0;
}

// Whether the group of kiso stands with each pile's layer model changed by change(tm, pile) and
// its axial spring by the factor kv_factor(pile): the head springs are solved anew; a pile whose
// head then has no solution makes no stand.
template <class Change, class Axial>
bool stands_with(const kui_kiso& kiso, Change change, Axial kv_factor) {
    const kui_hai& h = *kiso.fix;
    double k1234[kKuiRoom][4] = {}, kv[kKuiRoom] = {};
    for (int p = 0; p < h.n; ++p) {
        tmat tm{};
        make_trnsf(kiso.elm[p], tm);
        change(tm, p);
        if (!try_springs(tm, k1234[p])) return false;
        kv[p] = kiso.kv[p] * kv_factor(p);
    }
    return invertible(group_matrix(h, k1234, kv));
}

// The group matrix has no inverse where a pile's springs are next to nothing: named are the
// piles whose largest spring is below a millionth of the stiffest pile's, or every pile where
// none stands out, with the section the user typed, at the line of the pile diameters. What the
// user may change is tried on the group, each change alone, and named only where it makes the
// group stand: the soil made stiffer (the least factor of its K that does; a lateral spring that
// vanishes with the soil leaves the group no stiffness however strong the pile), the section
// made as stiff as the typed diameter allows (a solid pile: its bending and axial stiffness by
// the ratio to the typed wall's, the soil's beta by the fourth root of the bending one's inverse).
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

    std::vector<std::string> cures;
    const auto as_typed = [](int) { return 1.0; };
    for (double f : kKTrials)
        if (stands_with(kiso, [f](tmat& tm, int) { stiffer_soil(tm, f); }, as_typed)) {
            cures.push_back(cfmt("土質常数のK値を %.0f 倍以上に", f));
            break;
        }
    // Every pile's wall at the head made t (m), up to its solid section: the pile's bending and
    // axial stiffness by their ratios to the typed wall's, the soil's beta by the fourth root of
    // the bending one's inverse.
    const auto ratios = [&](int p, double t) {
        const double d = h.dia[p], typed = h.wall[p].wall[pile_wall::kAbove];
        const auto pipe = [d](double w, int power) { return std::pow(d, power) - std::pow(std::max(d - 2.0 * w, 0.0), power); };
        return std::pair{pipe(t, 4) / pipe(typed, 4), pipe(t, 2) / pipe(typed, 2)};
    };
    const auto walls_stand = [&](double t) {
        return stands_with(
            kiso,
            [&](tmat& tm, int p) {
                const double bend = ratios(p, t).first;
                for (double& ei : tm.ei) ei *= bend;
                for (double& b : tm.beta) b /= std::pow(bend, 0.25);
            },
            [&](int p) { return ratios(p, t).second; });
    };
    double thin = 0.0, solid = 0.0;
    bool sections = true;
    for (int p = 0; p < h.n; ++p) {
        thin = std::max(thin, h.wall[p].wall[pile_wall::kAbove]);
        solid = std::max(solid, h.dia[p] / 2.0);
        sections = sections && h.wall[p].wall[pile_wall::kAbove] > 0.0 && h.dia[p] > 0.0;
    }
    if (sections && solid > thin && walls_stand(solid)) {
        // The least wall that does, to 0.1 mm up.
        double lo = thin, hi = solid;
        while (hi - lo > 0.00005) {
            const double mid = (lo + hi) / 2.0;
            (walls_stand(mid) ? hi : lo) = mid;
        }
        const double t = std::min(std::ceil(hi * 10000.0) / 10000.0, solid);
        cures.push_back(cfmt("杭厚さ１を %.1f mm 以上に", (walls_stand(t) ? t : hi) * 1000.0));
    }
    std::string change;
    for (const std::string& c : cures) change += (change.empty() ? "" : "するか、") + c;
    change = cures.empty() ? std::string("杭の配置、杭径、杭厚さと土質条件を確認してください")
                           : change + "してください";
    refuse_item(cal_items.dia, "杭群の剛性マトリックスの逆行列が求められません。" + piles + "の剛性が小さすぎて上部工を支えられません。" + change);
}

}  // namespace

void set_mat(int a, kui_kiso& kiso, double h, double ec) {
    assert(kiso.fix->n <= kKuiRoom);
    mat3 m = group_matrix(*kiso.fix, kiso.k1234, kiso.kv);
    if (a == 0) p_kuinkr(kiso, m, h, ec);
    double scale[3];
    int row[3], col[3];
    if (gj_inv(3, m, scale, row, col, 6) != 0) refuse_group(kiso);
    std::copy(m.begin(), m.end(), kiso.mat);
}
