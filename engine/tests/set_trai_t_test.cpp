// Equilibrium tables of stability and pile-design cases.
#include "case_fixture.h"
#include "case_tbl.h"
#include "cp932.h"
#include "gaibu.h"
#include "set_trai_t.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct Row {
    const char* name;   // UTF-8
    double v, h, mv, mh;
};

struct Loads {
    xy pts{};
    c_jijyu w{};
    per_tide<c_jijyu> fb;
    per_tide<yoatsu> uy;
    sonota so{};
    per_case<kajyu> kaj;
    dsiat ds{};
    std::vector<trai_t> tt;
    std::vector<kui_f> kf;

    void set_wave(int i, int n, double f, double m) {
        kaj[i] = std::make_unique<kajyu>();
        kaj[i]->n = n;
        kaj[i]->f.assign(n + 1, {0.0, 0.0});
        kaj[i]->m.assign(n + 1, {0.0, 0.0});
        kaj[i]->f[n][0] = f;
        kaj[i]->m[n][0] = m;
    }
    void run() {
        mal_trai_t(tt, kf);
        set_trai_t(pts, w, fb, uy, so, kaj, ds, tt, kf);
    }
};

void expect_rows(const trai_t& t, const std::vector<Row>& want, int a) {
    ASSERT_EQ(t.n, static_cast<int>(want.size())) << "case " << a;
    double sv = 0, sh = 0, smv = 0, smh = 0;
    for (int r = 0; r < t.n; ++r) {
        EXPECT_EQ(t.name[r], sj(want[r].name)) << "case " << a << " row " << r;
        EXPECT_DOUBLE_EQ(t.v[r], want[r].v) << "case " << a << " row " << r;
        EXPECT_DOUBLE_EQ(t.h[r], want[r].h) << "case " << a << " row " << r;
        EXPECT_DOUBLE_EQ(t.mv[r], want[r].mv) << "case " << a << " row " << r;
        EXPECT_DOUBLE_EQ(t.mh[r], want[r].mh) << "case " << a << " row " << r;
        sv += want[r].v, sh += want[r].h, smv += want[r].mv, smh += want[r].mh;
    }
    EXPECT_DOUBLE_EQ(t.sum_v, sv) << a;
    EXPECT_DOUBLE_EQ(t.sum_h, sh) << a;
    EXPECT_DOUBLE_EQ(t.sum_mv, smv) << a;
    EXPECT_DOUBLE_EQ(t.sum_mh, smh) << a;
}

// H.W.L crest and trough (uplift there), L.W.L crest and the two seismic cases, then the
// pile-design cases; an other force with V at wave time and H at seismic time.
TEST(TraiT, EveryCaseKindHasItsRows) {
    setup_cases({{1, 1, 1}, {2, 2, 0}}, 0.2);
    gaibu.kui_pitch = 2.5;
    Loads L;
    L.pts.x = {0.5};
    L.pts.y = {1.0};
    L.w.sum_w = 100, L.w.sum_hw = 20, L.w.sum_wx = 150, L.w.sum_hwy = 30;
    L.fb[1] = std::make_unique<c_jijyu>();
    L.fb[1]->sum_w = 40, L.fb[1]->sum_wx = 60;
    L.fb[2] = std::make_unique<c_jijyu>();
    L.fb[2]->sum_w = 25, L.fb[2]->sum_wx = 35;
    for (int t : {1, 2}) {
        L.uy[t] = std::make_unique<yoatsu>();
        L.uy[t]->Pu = 12, L.uy[t]->Mu = 18;
    }
    L.so.flag = 1;
    L.so.name[0] = sj("外力W");
    L.so.name[1] = sj("地震時の係留力ＡＢＣＤ");   // 22 bytes: cut to 18, not into a character
    L.so.v[0] = 5, L.so.x[0] = 2.5;
    L.so.v[1] = 3, L.so.x[1] = 1.5;
    L.so.h[1] = 4, L.so.y[1] = 3;
    L.set_wave(0, 1, 50, 25);
    L.set_wave(1, 2, -30, -10);
    L.set_wave(2, 0, 0, 0);
    L.ds.y = 1.5, L.ds.P = 7, L.ds.M = 2.8;
    set_kj_ptn(L.so);
    L.run();
    const Row wall = {"壁　体", 100, 0, 150, 0}, fb1 = {"浮　力", -40, 0, -60, 0}, fb2 = {"浮　力", -25, 0, -35, 0},
              fw = {"外力W", 5, 0, 10, 0}, fs = {"地震時の係留力ＡＢ", 3, 4, 3, 8},
              fsv = {"地震時の係留力ＡＢ", 3, 0, 3, 0}, fsh = {"地震時の係留力ＡＢ", 0, 4, 0, 8};
    const std::vector<std::vector<Row>> want = {
        // stability cases
        {wall, fb1, fw, {"波　圧", 0, 50, 0, 25}},
        {wall, fb1, {"揚圧力", -12, 0, -18, 0}, fw, {"波　圧", 0, -30, 0, -10}},
        {wall, fb2, fw},                                          // a crest never carries uplift
        {{"壁　体", 100, 20, 150, 30}, fb2, fs, {"動水圧", 0, 7, 0, 2.8}},
        {{"壁　体", 100, -20, 150, -30}, fb2, fs, {"動水圧", 0, -7, 0, -2.8}},   // the force stays
        // pile-design cases: H.W.L kinds 0 1 2 on both sides, L.W.L 0 1 2, 0 side 1, 4 5 6 per side
        {wall, fb1}, {{"波　圧", 0, 50, 0, 25}}, {fw},
        {wall, fb1}, {{"揚圧力", -12, 0, -18, 0}, {"波　圧", 0, -30, 0, -10}}, {fw},   // the trough's uplift
        {wall, fb2}, {}, {fw}, {wall, fb2},
        {{"動水圧", 0, 7, 0, 2.8}, {"壁　体", 0, 20, 0, 30}}, {fsv}, {fsh},
        {{"動水圧", 0, -7, 0, -2.8}, {"壁　体", 0, -20, 0, -30}}, {fsv}, {fsh},
    };
    ASSERT_EQ(gaibu.case_cnt, static_cast<int>(want.size()));
    for (int a = 0; a < gaibu.case_cnt; ++a) {
        expect_rows(L.tt[a], want[a], a);
        const kui_f& f = L.kf[a];
        EXPECT_EQ(f.pitch, 2.5);
        EXPECT_EQ(f.v[0], L.tt[a].sum_v);
        EXPECT_EQ(f.v[1], 2.5 * L.tt[a].sum_v);
        EXPECT_EQ(f.mh[1], 2.5 * L.tt[a].sum_mh);
        EXPECT_EQ(f.c5[1] + f.c6[1] + f.c7[1], 0.0);
    }
    // the wave totals go to the record of the case, and stay 0 without pressure
    EXPECT_EQ(L.kaj[0]->sum[0], 50.0);
    EXPECT_EQ(L.kaj[1]->sum[2], -10.0);
    EXPECT_EQ(L.kaj[2]->sum[0], 0.0);
}

TEST(TraiT, BareCasesAndASeismicOnlyForce) {
    setup_cases({{0, 2, 0}}, 0.2);
    gaibu.kui_pitch = 3.0;
    Loads L;
    L.pts.x = {0.0};
    L.pts.y = {0.0};
    L.w.sum_w = 80, L.w.sum_hw = 16, L.w.sum_wx = 100, L.w.sum_hwy = 12;
    L.so.flag = 1;                    // a force at seismic time only
    L.so.name[1] = sj("牽引力");
    L.so.h[1] = 6, L.so.y[1] = 2;
    set_kj_ptn(L.so);
    L.run();
    // the wave case: the wall and the (empty-named, zero) force row; no water, no wave
    expect_rows(L.tt[0], {{"壁　体", 80, 0, 100, 0}, {"", 0, 0, 0, 0}}, 0);
    EXPECT_EQ(L.kf[0].h[1], 0.0);
    // kind 4 at a level without submerged superstructure: the inertia row alone
    int a4 = -1;
    for (int j = 0; j < gaibu.ptn_cnt; ++j)
        if (gaibu.kj_ptn[j].kind == 4 && a4 < 0) a4 = gaibu.antei_cnt + j;
    ASSERT_GE(a4, 0);
    expect_rows(L.tt[a4], {{"壁　体", 0, 16, 0, 12}}, a4);
}

}  // namespace
