// The load-case units chained on the input fixtures, as the driver runs them: stability loads,
// pile-design cases, equilibrium tables, loads on the piles and the case resultants. Checks
// what must hold between them whatever the numbers are.
#include "cal_fixture.h"
#include "case_tbl.h"
#include "gaibu.h"
#include "inp_gaib.h"
#include "kui_kj.h"
#include "set_antei.h"
#include "set_trai_t.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace cal_fixture;

struct Flow {
    inp_rec in;
    per_case<aid> goda;
    per_case<gyo_nami> gyo;
    per_case<sih> hiroi;
    per_case<kajyu> kaj;
    std::unique_ptr<dsiat> dsi;
    std::unique_ptr<an_jy> anjy;
    std::unique_ptr<c_jijyu> jijyu;
    j_bnkt bnkt{};
    std::unique_ptr<brk_name> f_brk;
    std::vector<ring> fpxy;
    per_tide<yoatsu> uy;
    per_tide<c_jijyu> f_jijyu;
    per_tide<j_bnkt> f_bnkt;
    std::vector<trai_t> tt;
    std::vector<kui_f> kf;
    std::vector<std::array<tskj, 2>> pile;
    std::vector<tskj> depth;
    std::vector<tskj> gb;

    explicit Flow(const char* fixture) {
        qpx_test::TempDir dir;
        write(dir, load(fixture));
        InDir here(dir.path());
        reset_gaibu();
        gaibu.pai = 3.141592653589793;
        gaibu.w0 = 10.1;
        inp_gaib(in);
        gaibu.sekkei_sw = 1;
        set_antei(goda, gyo, hiroi, in.pts, dsi, anjy, jijyu, bnkt, std::span<const ring>(&in.pxy, 1), in.brk, f_brk,
                  fpxy, uy, in.hai, kaj, f_jijyu, f_bnkt);
        gaibu.kui_cnt = in.hai.n;
        gaibu.antei_cnt = gaibu.case_cnt;
        set_kj_ptn(in.so);
        mal_trai_t(tt, kf);
        set_trai_t(in.pts, *jijyu, f_jijyu, uy, in.so, kaj, *dsi, tt, kf);
        pile.resize(gaibu.case_cnt);
        depth.resize(gaibu.case_cnt);
        const kj_loads src{goda, gyo, hiroi, dsi.get(), gb};
        for (int a = 0; a < gaibu.case_cnt; ++a)
            for (int p = 0; p < 2; ++p) set_kui_kj(a, p, in.hai, pile[a][p], depth[a], src);
    }

    // The pile-design case of kind k at tide t and side g; -1 when there is none.
    int design_case(int k, int t, int g) const {
        for (int j = 0; j < gaibu.ptn_cnt; ++j) {
            const kj_ptn_row& r = gaibu.kj_ptn[j];
            if (r.kind == k && r.tide == t && r.side == g) return gaibu.antei_cnt + j;
        }
        return -1;
    }
};

bool finite(const tskj& t, int n) {
    for (int j = 0; j < n; ++j)
        for (int e = 0; e < 2; ++e)
            if (!std::isfinite(t.x[j][e]) || !std::isfinite(t.q[j][e])) return false;
    return true;
}

class CaseFlow : public ::testing::TestWithParam<const char*> {};

TEST_P(CaseFlow, TablesAreCompleteAndAgree) {
    Flow f(GetParam());
    ASSERT_GT(gaibu.ptn_cnt, 0);
    ASSERT_GT(gaibu.antei_cnt, gaibu.nami_cnt);   // the fixtures study earthquakes
    for (int a = 0; a < gaibu.case_cnt; ++a) {
        const tskj& d = f.depth[a];
        const tskj& p = f.pile[a][0];
        // every depth table has a real entry at its count; a wave case's closes at nami_btm
        ASSERT_LT(d.n, static_cast<int>(d.sw.size())) << a;
        EXPECT_TRUE(finite(d, d.n + 1)) << a;
        EXPECT_TRUE(finite(p, p.n)) << a;
        EXPECT_EQ(f.pile[a][1].n, 0) << a;
        if (a < gaibu.nami_cnt) {
            EXPECT_EQ(d.x[d.n][1], gaibu.nami_btm) << a;
        }
    }
    // a pile-design wave case repeats the wave loads of its linked case, without the plate
    for (int j = 0; j < gaibu.ptn_cnt; ++j) {
        const kj_ptn_row& r = gaibu.kj_ptn[j];
        if (r.kind != 1) continue;
        const tskj& mine = f.pile[gaibu.antei_cnt + j][0];
        const tskj& linked = f.pile[r.link][0];
        ASSERT_LE(mine.n, linked.n);
        for (int e = 0; e < mine.n; ++e) {
            EXPECT_EQ(mine.sw[e], linked.sw[e]);
            EXPECT_EQ(mine.q[e], linked.q[e]);
        }
    }
    // the pile-design cases of a crest add up to the crest's own table; so do those of the
    // first seismic case (kinds 0, 4, 5, 6 on side 0)
    for (int i = 0; i <= gaibu.nami_cnt; ++i) {
        if (i < gaibu.nami_cnt && gaibu.case_kind[i] != 1 && gaibu.case_kind[i] != 3) continue;
        const int t = gaibu.case_tide[i];
        const std::vector<int> kinds = i < gaibu.nami_cnt ? std::vector<int>{0, 1, 2, 3} : std::vector<int>{0, 4, 5, 6};
        double v = 0.0, h = 0.0, m = 0.0;
        for (int k : kinds) {
            const int a = f.design_case(k, t, 0);
            if (a < 0) continue;
            v += f.kf[a].v[0];
            h += f.kf[a].h[0];
            m += f.kf[a].mv[0] + f.kf[a].mh[0];
        }
        EXPECT_NEAR(v, f.kf[i].v[0], 1e-9) << "case " << i;
        EXPECT_NEAR(h, f.kf[i].h[0], 1e-9) << "case " << i;
        EXPECT_NEAR(m, f.kf[i].mv[0] + f.kf[i].mh[0], 1e-9) << "case " << i;
    }
    ka_case kc{};
    set_ka_case(kc, f.kf, f.in.hai);
    for (int a = 0; a < gaibu.case_cnt; ++a) EXPECT_TRUE(std::isfinite(kc.mc[a]) && std::isfinite(kc.ecc[a])) << a;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, CaseFlow, ::testing::Values("goda.cal", "kuroda.cal"),
                         [](const auto& i) { return std::string(i.param).substr(0, std::string(i.param).find('.')); });

}  // namespace
