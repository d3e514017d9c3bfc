// The joint-check files: KJ_CHECK.CSV and VHM_CHK.CSV (check files nothing reads), and the
// governing combinations and design values in KJ_MAXA.DAT, KJ_MAXB.DAT, KJ_MAX.DAT and the
// combinations of the design values in KJ_DES.DAT (read by the report generator) and KJ_MAX.CSV
// (for the engineer).
#include "kj_sekkei.h"

#include "cfmt.h"
#include "cp932.h"
#include "gaibu.h"
#include "winmain.h"

#include <filesystem>

namespace {

const std::filesystem::path kHere = ".";

// KJ_MAXA.DAT (u 0) or KJ_MAXB.DAT (u 1): six lines per level and side, the governing terms
// and the combined value. No count line: the reader reads to the end of the file.
void p_kj_maxab(int u) {
    TextWriter f;
    kj_open(f, u == 0 ? "KJ_MAXA.DAT" : "KJ_MAXB.DAT");
    kj_each_used_cell(u, [&](int t, int g) {
        for (int p = 0; p < 2; ++p)
            for (int c = 0; c < 3; ++c) {
                double v[8];
                kj_gov_terms(u, c, p, t, g, v);
                f.printf("%d %d %d %d %1.3f %1.3f %1.3f %1.3f %1.3f %1.3f %1.3f %1.3f %1.3f\n", t, g, p, c, v[0],
                         v[1], v[2], v[3], v[4], v[5], v[6], v[7], gaibu.kj_max[u][c][p][t][g]);
            }
    });
    f.close();
}

// The governing terms of every cell of time u, one line per pile and component.
void p_csv_terms(TextWriter& f, int u) {
    kj_each_used_cell(u, [&](int t, int g) {
        for (int p = 0; p < 2; ++p)
            for (int c = 0; c < 3; ++c) {
                double v[8];
                kj_gov_terms(u, c, p, t, g, v);
                f.printf("%s,%s,%s,%s,%f,%f,%f,%f,%f,%f,%f,%f\n", gaibu.tide_name[t].c_str(),
                         kj_side_name(g).c_str(), kj_pile_name(p).c_str(), kj_comp_name(c).c_str(), v[0], v[1],
                         v[2], v[3], v[4], v[5], v[6], v[7]);
            }
    });
}

// The combined values of time u per level and side, then the design values of both piles.
void p_csv_maxima(TextWriter& f, int u, const char* title) {
    f.put(sj(title));
    f.put(sj(",,Ｎ (kN),Ｓ (kN),Ｍ (kN),Ｎ (kN),Ｓ (kN),Ｍ (kN)\n"));
    const auto& mx = gaibu.kj_max[u];
    kj_each_used_cell(u, [&](int t, int g) {
        f.printf("%s,%s,%f,%f,%f,%f,%f,%f\n", gaibu.tide_name[t].c_str(), kj_side_name(g).c_str(), mx[0][0][t][g],
                 mx[1][0][t][g], mx[2][0][t][g], mx[0][1][t][g], mx[1][1][t][g], mx[2][1][t][g]);
    });
    const auto& d = gaibu.kj_des[u];
    f.printf("%s,,%f,%f,%f,%f,%f,%f\n", sj("設計用値").c_str(), d[0][0], d[0][1], d[0][2], d[1][0], d[1][1], d[1][2]);
    f.printf(",,%f,,,%f,,\n", d[0][3], d[1][3]);
}

void p_kj_max_csv() {
    TextWriter f;
    kj_open(f, "KJ_MAX.CSV");
    f.put(sj("【波圧作用時】\n"));
    p_csv_terms(f, 0);
    f.put(sj("【地震時】\n"));
    p_csv_terms(f, 1);
    f.put("\n\n");
    p_csv_maxima(f, 0, "【波圧作用時】,,前杭,,,後杭,,\n");
    f.put("\n");
    p_csv_maxima(f, 1, "【地 震 時】,,前杭,,,後杭,,\n");
    f.close();
}

// KJ_MAX.DAT: the design values of wave time (line 1) and seismic time (line 3), each followed
// by the copy the member design reads.
void p_kj_max_dat() {
    TextWriter f;
    kj_open(f, "KJ_MAX.DAT");
    for (int u = 0; u < 2; ++u)
        for (const auto* tbl : {&gaibu.kj_des, &gaibu.kj_sekkei}) {
            const auto& d = (*tbl)[u];
            f.printf("%1.3f %1.3f %1.3f %1.3f %1.3f %1.3f %1.3f %1.3f\n", d[0][0], d[0][1], d[0][2], d[0][3], d[1][0],
                     d[1][1], d[1][2], d[1][3]);
        }
    f.close();
}

// KJ_DES.DAT: the combination each design value of KJ_MAX.DAT comes from, one line per time u,
// pile p and value q (V+, H, M, V-, the order of KJ_MAX.DAT): its tide level and side (-1 -1
// when no combination gives the value), its number of terms, four pairs (force, factor), zero
// beyond the terms, and the value.
void p_kj_des() {
    TextWriter f;
    kj_open(f, "KJ_DES.DAT");
    for (int u = 0; u < 2; ++u)
        for (int p = 0; p < 2; ++p)
            for (int q = 0; q < 4; ++q) {
                const kj_source& s = kj_des_source(u, p, q);
                f.printf("%d %d %d %1.3f %1.3f %1.3f %1.3f %1.3f %1.3f %1.3f %1.3f %1.3f\n", s.t, s.g, s.n, s.f[0],
                         s.gam[0], s.f[1], s.gam[1], s.f[2], s.gam[2], s.f[3], s.gam[3], s.value);
            }
    f.close();
}

// One pile's line of VHM_CHK.CSV after its leading columns: resolved forces, N S M, V* H* M*.
std::string vhm_pile(const ka_case& kc, const kui_hai& hai, const star_tbl& st, int a, int p) {
    double f[3];
    kj_resolve(kc, hai, a, p, f);
    const vhm* r = a < static_cast<int>(kc.vhm.size()) ? kc.vhm[a].get() : nullptr;
    auto star = [&](const std::vector<std::array<double, 2>>& v) {
        return a < static_cast<int>(v.size()) ? v[a][p] : 0.0;
    };
    return cfmt(",%f,%f,%f,,%f,%f,%f,,%f,%f,%f\n", f[0], f[1], f[2], r ? r->hn[p] : 0.0, r ? r->hs[p] : 0.0,
                r ? r->hm[p] : 0.0, star(st.v_star), star(st.h_star), star(st.m_star));
}

}  // namespace

void kj_open(TextWriter& f, std::string_view name) {
    f.open(kHere, name, sj("ファイル[") + std::string(name) + sj("]をオープンできません (cwall)"));
}

void p_kj_check(const std::vector<kui_f>& kf) {
    TextWriter f;
    kj_open(f, "KJ_CHECK.CSV");
    for (int a = gaibu.antei_cnt; a < gaibu.case_cnt; ++a) {
        for (int k = 0; k < 2; ++k) f.printf("%f,%f,%f,%f\n", kf[a].v[k], kf[a].h[k], kf[a].mv[k], kf[a].mh[k]);
        f.put(",,,\n");
    }
    f.close();
}

void p_vhm_chk(const ka_case& kc, const kui_hai& hai, const star_tbl& st) {
    TextWriter f;
    kj_open(f, "VHM_CHK.CSV");
    f.put(sj("ｹｰｽNo.,外力,,,,,,,,,,,,等価接点力,,\n"));
    f.put(sj(",Ｖ,Ｈ,Ｍ,,Ｖ,Ｈ,Ｍ,,Ｎ,Ｓ,Ｍ,,Ｖ*,Ｈ*,Ｍ*\n"));
    for (int a = 0; a < gaibu.case_cnt; ++a) {
        f.put(cfmt("%d,%f,%f,%f,", a, kc.v[a], kc.h[a], kc.mc[a]) + vhm_pile(kc, hai, st, a, 0));
        f.put(",,,," + vhm_pile(kc, hai, st, a, 1));
        const int blank = a >= gaibu.antei_cnt ? 3 : 2;
        for (int k = 0; k < blank; ++k) f.put(",,,,,,,,,,,,,,\n");
    }
    f.close();
}

void p_kj_max() {
    p_kj_maxab(0);
    p_kj_maxab(1);
    p_kj_max_csv();
    p_kj_max_dat();
    p_kj_des();
}
