// KUIHAN.SIK as a whole: its block order, the governing case of the negative friction, the
// section line of a pile with and without a thickness change, the 1 m tables.
#include "cp932.h"
#include "gaibu.h"
#include "p_kuihan.h"
#include "result_fixture.h"
#include "result_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace result_fixture;

namespace {

struct Kuihan {
    kui_hai hai{};
    ka_case kc{};
    std::vector<kui_kiso> kiso;
    nkr_out out;
    p_ki_case pk{};
    std::vector<kui_f> kf;
    star_tbl st;

    explicit Kuihan(int n) {
        base_gaibu();
        gaibu.nami_cnt = gaibu.case_cnt = gaibu.antei_cnt = n;
        gaibu.dasetsu_sw = 1;
        for (int i = 0; i < n; ++i) gaibu.case_kind[i] = 1, gaibu.case_tide[i] = i % kTideRoom;
        hai.n = 2;
        for (int p = 0; p < 2; ++p) hai.dia[p] = 0.8, hai.wall[p] = pile_wall::pile_with(false, 0.0, 0.012, 0.0, 1, 1);
        kc.cnt = n;
        for (auto* v : {&kc.v, &kc.h, &kc.m, &kc.mc, &kc.arm, &kc.ecc, &kc.dx, &kc.dy, &kc.rot}) v->assign(n, 0.0);
        kc.vhm.resize(static_cast<size_t>(n));
        kiso.assign(static_cast<size_t>(n), kui_kiso{});
        for (kui_kiso& k : kiso) k.fix = &hai;
        kf.assign(static_cast<size_t>(n), kui_f{});
        const size_t u = static_cast<size_t>(n);
        out.strs.assign(u, p_kui_strs{});
        out.strsr.assign(u, p_kui_strs{});
        for (size_t i = 0; i < u; ++i) out.strs[i].n = out.strsr[i].n = 2;
        out.uckm.assign(u, {});
        out.nkbr.assign(u, {});
        out.neg.assign(u, {});
        out.tou.assign(u, {});
        for (auto* t : {&st.h_star, &st.v_star, &st.m_star}) t->assign(u, {0.0, 0.0});
    }

    std::string write() {
        return written(
            [&] {
                TextWriter f;
                open_result(f, "kuihan.sik", "x");
                p_kuihan(f, hai, kc, kiso, out, pk, kf, st);
            },
            "kuihan.sik");
    }
};

// The first data line after label.
std::string after(const std::string& text, const std::string& label) {
    const size_t at = text.find(label + "\n");
    if (at == std::string::npos) return "";
    const std::vector<std::string> d = data_lines(text.substr(at));
    return d.empty() ? "" : d[0];
}

}  // namespace

TEST(PKuihan, NegativeFrictionGoverningCase) {
    struct Case {
        double r1[3], r2[3];   // value 1 / value 4 and value 11 / value 15 of cases 0..2
        int want;
    };
    const Case cases[] = {
        {{0.5, 0.8, 0.2}, {0.1, 0.1, 0.1}, 1},
        {{0.5, 0.5, 0.2}, {0.1, 0.1, 0.1}, 0},   // a tie keeps the earlier case
        {{0.1, 0.1, 0.1}, {0.2, 0.3, 0.9}, 2},   // both ratios compete
        {{0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0},   // none above 0: case 0
    };
    for (const Case& c : cases) {
        Kuihan k(3);
        gaibu.fneg_sw[1] = 1;
        for (size_t i = 0; i < 3; ++i) {
            for (size_t p = 0; p < 2; ++p) {
                p_neg_f& g = k.out.neg[i][p];
                g.ra = c.r1[i], g.ra_lim_b = 1.0, g.ra_2 = c.r2[i], g.ra_lim_p = 1.0;
            }
        }
        const std::string text = k.write();
        const std::string head = after(text, "$ 負の周辺摩擦の検討");
        EXPECT_EQ(head, "1");
        const size_t at = text.find("$ 負の周辺摩擦の検討");
        const std::vector<std::string> d = data_lines(text.substr(at));
        ASSERT_GE(d.size(), 2u);
        const char* names[] = {"H.H.W.L", "H.W.L", "L.W.L"};
        EXPECT_EQ(d[1].substr(10, d[1].find(' ', 10) - 10), names[c.want]) << d[1];
    }
}

TEST(PKuihan, ZeroDenominatorsDoNotCompete) {
    Kuihan k(2);
    gaibu.fneg_sw[0] = 1;
    for (size_t p = 0; p < 2; ++p) {
        k.out.neg[0][p].ra = 5.0;            // value 4 is 0: no ratio, no division
        k.out.neg[1][p].ra = 1.0, k.out.neg[1][p].ra_lim_b = 10.0;
    }
    const std::string text = k.write();
    EXPECT_EQ(text.find("inf"), std::string::npos);
    EXPECT_EQ(text.find("nan"), std::string::npos);
    const std::vector<std::string> d = data_lines(text.substr(text.find("$ 負の周辺摩擦の検討")));
    EXPECT_EQ(d[1].substr(10, 6), "H.W.L ");
}

TEST(PKuihan, NoNegativeFrictionWritesZeroAndNoBlock) {
    Kuihan k(1);
    const std::string text = k.write();
    EXPECT_EQ(after(text, "$ 負の周辺摩擦の検討"), "0");
    const size_t at = text.find("$ 負の周辺摩擦の検討");
    EXPECT_EQ(text.find("$ 打ち込み鋼管杭 ", at), std::string::npos);
    // The last block: one head line, the count and per pile four lines and the value 26 line.
    const std::vector<std::string> tail = data_lines(text.substr(text.find("$ 杭の応力を求める(継手以降) ")));
    EXPECT_EQ(tail.size(), 2u + 2u * 5u);
    EXPECT_EQ(tail.back(), "0.000000");
}

TEST(PKuihan, SectionLinesAndOneMetreTables) {
    Kuihan k(1);
    k.hai.wall[0] = pile_wall::pile_with(true, 14.0, 0.012, 0.009, 1, 1);
    auto v = std::make_unique<vhm>();
    v->hn[1] = 100.0;
    v->x_half[1] = 4.5;
    v->m_half[1] = 60.0;
    for (int p = 0; p < 3; ++p) v->tab_fix[p] = std::make_unique<kui_1m_tbl>(), v->tab_pin[p] = std::make_unique<kui_1m_tbl>();
    kui_1m_tbl& t = *v->tab_fix[1];
    t.n = 2;
    t.x[0] = 0, t.x[1] = 1, t.x[2] = 1.5;
    t.y[0] = 0.01, t.m[0] = -50, t.m[2] = 80, t.s[0] = 12, t.theta[0] = 0.002;
    v->tab_pin[1]->m[1] = 33;
    k.kc.vhm[0] = std::move(v);
    const std::vector<std::string> d = data_lines(k.write());
    // After the gaibu block: counts, conditions, two section lines.
    EXPECT_EQ(d[11], "1 2");
    EXPECT_EQ(d[13].substr(d[13].size() - 10), " 14.000000");   // thickness change below the embedment
    EXPECT_EQ(d[14].substr(d[14].size() - 4), " 0.0");          // none
    const std::vector<std::string> one_m = {
        "2",
        "1 0",
        "0.000000 0.000000 0.000000 0.000000",
        "0.000000 0.000000 0.000000 0.000000 0.000000 0.000000",
        "2 2",
        "0.000000 1.000000 -50.000000 12.000000 0.000000 0.000000",
        "1.000000 0.000000 0.000000 0.000000 0.000000 33.000000",
        "1.500000 80.000000 0.000000 0.000000",
        "0.002000 1.000000 0.000000 0.000000 4.500000 60.000000",
    };
    auto it = std::search(d.begin(), d.end(), one_m.begin(), one_m.end());
    EXPECT_NE(it, d.end());
    // The rear pile's head line: S, N and M resolved by the angle (0 here).
    EXPECT_NE(std::find(d.begin(), d.end(), "0.000000 0.000000 0.000000 100.000000 0.000000 0.000000 100.000000 0.000000"),
              d.end());
}

// The report judges each pile's stress ratio against 1 and its tension against the allowable as
// it reads them: a value just over its limit is written with the digits that keep it over (six
// decimals would put 1.0000004 on 1 and pass it), one within "%f" as before.
TEST(PKuihan, StressesKeepTheirSideOfTheLimit) {
    Kuihan k(1);
    p_kui_strs& s = k.out.strs[0];
    s.ratio[0] = 1.0000004;
    s.sta[0] = 185000;
    s.sdif[0] = 1000;
    s.ratio[1] = 0.5;
    s.sta[1] = 185000;
    s.sdif[1] = 185000.0001;   // 185.0000001 N/mm2 against 185
    const std::vector<std::string> d = data_lines(k.write());
    EXPECT_NE(std::find(d.begin(), d.end(), "1.0000004 1.000000 185.000000 0.000000 185.000000"), d.end());
    EXPECT_NE(std::find(d.begin(), d.end(), "0.500000 185.0000001 185.000000 0.000000 185.000000"), d.end());
}
