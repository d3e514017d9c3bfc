// The pile's transfer matrices and head springs: beam on elastic ground, long piles, bad tips.
#include "cal_items.h"
// Transfer matrices of beam-on-elastic-foundation elements and the pile-head springs built from
// them, against the differential equation and the closed forms of simple piles.
#include "cfmt.h"
#include "cp932.h"
#include "pile.h"
#include "testing.h"
#include "tmat.h"
#include "winmain.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr double kEI = 2.0e8 * 0.0046;  // kN m2

// The system matrix of y' = -theta, theta' = M / EI, M' = S, S' = K D y, with K D = 4 EI b^4.
mat4 system_matrix(double beta, double ei) {
    return {0, -1, 0, 0, 0, 0, 1 / ei, 0, 0, 0, 0, 1, 4 * ei * std::pow(beta, 4), 0, 0, 0};
}

mat4 mul(const mat4& a, const mat4& b) {
    mat4 c{};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            for (int k = 0; k < 4; ++k) c[i * 4 + j] += a[i * 4 + k] * b[k * 4 + j];
    return c;
}

// exp(A l) by scaling and squaring with a long Taylor series.
mat4 expm(const mat4& a, double l) {
    int s = 0;
    double norm = 0;
    for (double v : a) norm = std::max(norm, std::fabs(v) * l);
    while (norm > 0.1) norm /= 2, ++s;
    const double h = l / std::pow(2.0, s);
    mat4 sum{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, term = sum;
    for (int k = 1; k < 30; ++k) {
        term = mul(term, a);
        for (double& v : term) v *= h / k;
        for (int i = 0; i < 16; ++i) sum[i] += term[i];
    }
    for (int k = 0; k < s; ++k) sum = mul(sum, sum);
    return sum;
}

// The matrix in units of the element (y by l, M by EI / l, S by EI / l^2): every entry of order 1.
mat4 scaled(const mat4& t, double l, double ei) {
    const double u[4] = {l, 1.0, ei / l, ei / (l * l)};
    mat4 r{};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) r[i * 4 + j] = t[i * 4 + j] * u[j] / u[i];
    return r;
}

void expect_same(const mat4& a, const mat4& b, double l, double tol, const std::string& what) {
    const mat4 sa = scaled(a, l, kEI), sb = scaled(b, l, kEI);
    double big = 1.0;
    for (double v : sb) big = std::max(big, std::fabs(v));
    for (int k = 0; k < 16; ++k) EXPECT_NEAR(sa[k], sb[k], tol * big) << what << " entry " << k;
}

double det4(mat4 m) {
    double det = 1.0;
    for (int q = 0; q < 4; ++q) {
        int p = q;
        for (int i = q + 1; i < 4; ++i)
            if (std::fabs(m[i * 4 + q]) > std::fabs(m[p * 4 + q])) p = i;
        if (p != q) {
            for (int j = 0; j < 4; ++j) std::swap(m[q * 4 + j], m[p * 4 + j]);
            det = -det;
        }
        det *= m[q * 4 + q];
        for (int i = q + 1; i < 4; ++i) {
            const double f = m[i * 4 + q] / m[q * 4 + q];
            for (int j = q; j < 4; ++j) m[i * 4 + j] -= f * m[q * 4 + j];
        }
    }
    return det;
}

mat4 fld(double beta, double l) {
    mat4 t{};
    mk_fldmat(beta, l, kEI, t);
    return t;
}

}  // namespace

TEST(MkFldmat, SolvesTheBeamOnElasticFoundation) {
    for (double beta : {0.0, 0.05, 0.3, 0.8}) {
        for (double l : {0.5, 2.0, 4.0}) {
            const std::string what = cfmt("beta %g l %g", beta, l);
            const mat4 t = fld(beta, l);
            expect_same(t, expm(system_matrix(beta, kEI), l), l, 1e-9, what);
            EXPECT_NEAR(det4(scaled(t, l, kEI)), 1.0, 1e-9) << what;
            const mat4 ab = mul(fld(beta, 0.4 * l), fld(beta, 0.6 * l));  // lower part applies last
            expect_same(ab, t, l, 1e-9, what);
        }
    }
    // Towards beta = 0 the foundation matrix becomes the plain beam's.
    expect_same(fld(1e-4, 2.0), fld(0.0, 2.0), 2.0, 1e-7, "small beta");
}

namespace {

// Head springs (stored K3, K4, K1, K2) of a pile made of the given elements.
std::array<double, 4> springs(int tip, std::initializer_list<std::pair<double, double>> elems) {
    kui_elm e{};
    for (const auto& [beta, l] : elems) {
        e.e.push_back(2.0e8);
        e.i.push_back(0.0046);
        e.beta.push_back(beta);
        e.l.push_back(l);
    }
    e.n = static_cast<int>(e.l.size());
    e.tip = tip;
    tmat tm{};
    make_trnsf(e, tm);
    double out[4] = {};
    set_vamt(0, 0.0, 0.0, tm, out);
    return {out[0], out[1], out[2], out[3]};
}

}  // namespace

TEST(SetVamt, HeadSpringsOfASingleBeam) {
    const double l = 3.0, k = kEI;
    struct Row { const char* name; int tip; double k1, k2, k4; };
    const Row rows[] = {
        {"free tip: a standing beam has no head stiffness", 1, 0, 0, 0},
        {"hinged tip", 2, 3 * k / (l * l * l), 3 * k / (l * l), 3 * k / l},
        {"fixed tip", 3, 12 * k / (l * l * l), 6 * k / (l * l), 4 * k / l},
    };
    for (const Row& r : rows) {
        const auto s = springs(r.tip, {{0.0, l}});
        EXPECT_NEAR(s[2], r.k1, 1e-9 * k) << r.name << " K1";
        EXPECT_NEAR(s[3], r.k2, 1e-9 * k) << r.name << " K2";
        EXPECT_NEAR(s[0], r.k2, 1e-9 * k) << r.name << " K3";
        EXPECT_NEAR(s[1], r.k4, 1e-9 * k) << r.name << " K4";
        for (double v : s) EXPECT_FALSE(std::signbit(v) && v == 0.0) << r.name;
    }
}

TEST(SetVamt, LongPileInUniformSoilHasTheSemiInfiniteSprings) {
    // beta L = 8 in three elements; the tip condition no longer matters.
    const double b = 0.4;
    for (int tip : {1, 2, 3}) {
        const auto s = springs(tip, {{b, 5.0}, {b, 7.5}, {b, 7.5}});
        EXPECT_NEAR(s[2], 4 * kEI * b * b * b, 1e-5 * kEI * b * b * b) << "K1 tip " << tip;
        EXPECT_NEAR(s[3], 2 * kEI * b * b, 1e-5 * kEI * b * b) << "K2 tip " << tip;
        EXPECT_NEAR(s[0], 2 * kEI * b * b, 1e-5 * kEI * b * b) << "K3 tip " << tip;
        EXPECT_NEAR(s[1], 2 * kEI * b, 1e-5 * kEI * b) << "K4 tip " << tip;
    }
    // With a protruding part the cross springs still agree, and the tips converge as the
    // embedded length grows.
    double spread_short = 0, spread_long = 0;
    for (double emb : {4.0, 15.0}) {
        std::array<double, 4> s[3];
        for (int tip = 1; tip <= 3; ++tip) {
            s[tip - 1] = springs(tip, {{0.0, 6.0}, {b, emb / 2}, {b, emb / 2}});
            EXPECT_NEAR(s[tip - 1][0], s[tip - 1][3], 1e-9 * s[tip - 1][3]) << "K2 = K3, tip " << tip;
        }
        double spread = 0;
        for (int k = 0; k < 4; ++k)
            spread = std::max(spread, std::fabs(s[0][k] - s[2][k]) / std::fabs(s[2][k]));
        (emb < 10 ? spread_short : spread_long) = spread;
    }
    EXPECT_GT(spread_short, 1e-2);
    EXPECT_LT(spread_long, 1e-4);
    // The long pile with its free length h against the closed form: the semi-infinite pile under
    // the ground forces plus the cantilever, inverted. Its pinned-head deflection per unit force
    // is ((1 + bh)^3 + 1/2) / (3 EI b^3).
    const double h = 6.0, u = b * h;
    const double f11 = (0.5 + u + u * u + u * u * u / 3.0) / (kEI * b * b * b);
    const double f12 = (0.5 + u + u * u / 2.0) / (kEI * b * b);
    const double f22 = (1.0 + u) / (kEI * b);
    const double det = f11 * f22 - f12 * f12;
    for (int tip = 1; tip <= 3; ++tip) {
        const auto s = springs(tip, {{0.0, h}, {b, 7.5}, {b, 7.5}});
        EXPECT_NEAR(s[2], f22 / det, 1e-4 * f22 / det) << "K1 tip " << tip;
        EXPECT_NEAR(std::fabs(s[3]), f12 / det, 1e-4 * f12 / det) << "K2 tip " << tip;
        EXPECT_NEAR(s[1], f11 / det, 1e-4 * f11 / det) << "K4 tip " << tip;
    }
}

TEST(SetVamt, StateVectorsUnderHeadLoadsMeetTheTip) {
    kui_elm e{};
    e.n = 3;
    e.tip = 1;
    e.e = {2.0e8, 2.0e8, 2.0e8};
    e.i = {0.0046, 0.0046, 0.0030};
    e.beta = {0.0, 0.35, 0.5};
    e.l = {4.0, 3.0, 9.0};
    tmat tm{};
    make_trnsf(e, tm);
    double k[4] = {}, q[4] = {};
    set_vamt(0, 0.0, 0.0, tm, k);
    set_vamt(1, 0.0, 0.0, tm, q);
    EXPECT_EQ(q[0], -k[0]);  // switch 1 keeps Q unnegated
    EXPECT_EQ(q[1], k[1]);
    EXPECT_EQ(q[2], k[2]);
    EXPECT_EQ(q[3], -k[3]);
    for (const tpiece& pc : tm.along)
        for (double v : pc.z) EXPECT_EQ(v, 0.0);
    // Head moment 30 kN m and shear 12 kN: the free tip carries neither, and the head follows
    // its springs with H = -S and Mh = -M acting on it.
    set_vamt(1, 30.0, 12.0, tm, q);
    const vec4 h = state_at(tm, 0.0);
    EXPECT_EQ(h[2], 30.0);
    EXPECT_EQ(h[3], 12.0);
    EXPECT_NEAR(-12.0, k[2] * h[0] - k[3] * h[1], 1e-9);
    EXPECT_NEAR(-30.0, -k[0] * h[0] + k[1] * h[1], 1e-9);
    const vec4 tip = state_at(tm, 16.0);
    EXPECT_NEAR(tip[2], 0.0, 1e-9 * 30.0);
    EXPECT_NEAR(tip[3], 0.0, 1e-9 * 12.0);
}

TEST(SetVamt, BadTipsAndSingularHeadsStopTheRun) {
    using qpx_test::fatal_message;
    for (int tip : {0, 4})
        EXPECT_EQ(fatal_message([&] { springs(tip, {{0.2, 10.0}}); }),
                  sj(cfmt("杭先端条件がおかしい  sw=%d (set_vmat)", tip)));
    // A standing beam has no head stiffness: under head loads its state is undefined.
    kui_elm e{};
    e.n = 1, e.tip = 1, e.e = {2.0e8}, e.i = {0.0046}, e.beta = {0.0}, e.l = {3.0};
    tmat tm{};
    make_trnsf(e, tm);
    double q[4];
    EXPECT_EQ(fatal_message([&] { set_vamt(1, 1.0, 1.0, tm, q); }),
              sj("杭頭の行列の逆行列が求められません"));
}

// A pile of the layer model is named with its length as typed, its embedment in the ground and
// its tip condition, at the line of the pile lengths, with what the user can change: a free or
// hinged tip a few centimetres in the ground lets the pile turn about it. Each change named is
// the least that makes the pile stand, made alone: the pile that much longer stands, a millimetre
// shorter it does not; the soil that many times as stiff stands, a tenth of it does not. A pile
// that no change of them makes stand (no soil at all) is not blamed on the soil.
TEST(SetVamt, AHeadThatCannotBeSolvedNamesThePileAndWhatMakesItStand) {
    using qpx_test::fatal_message;
    struct Case {
        const char* what;
        int pile, tip;
        std::vector<std::array<double, 2>> elems;   // beta (1/m), length (m) from the head; beta 0 above the ground
        int sw;
        std::string message;   // after "入力データファイル[TZN_WIN.CAL]の76行目："
        double longer, stiffer;   // the changes it names (0: none)
    };
    const Case cases[] = {
        {"a standing beam under head loads", 1, 1, {{0.0, 3.0}}, 1,
         "後杭（杭長 12.500 m、地盤への根入れ 0.000 m、杭先端支持方法 自由）：杭頭の行列の逆行列が求められません。"
         "杭径、杭厚さ、杭の配置と土質条件を確認してください",
         0, 0},
        {"a free tip 1 cm in the ground", 0, 1, {{0.0, 10.0}, {0.3, 0.01}}, 1,
         "前杭（杭長 12.500 m、地盤への根入れ 0.010 m、杭先端支持方法 自由）：杭頭の行列の逆行列が求められません。"
         "地盤が杭を支えきれません。杭長を 12.571 m 以上（地盤への根入れ 0.081 m 以上）にするか、土質常数のK値を 10000 倍以上にしてください",
         0.071, 10000},
    };
    cal_items = cal_item_lines{};
    cal_items.file = "TZN_WIN.CAL";
    cal_items.len = 76;
    const auto model = [](const Case& c, double longer, double stiffer) {
        kui_elm e{};
        e.n = static_cast<int>(c.elems.size());
        e.tip = c.tip;
        e.pile = c.pile;
        e.len = 12.5;
        e.l_all = 0.0;
        for (const auto& el : c.elems) {
            e.e.push_back(2.0e8);
            e.i.push_back(0.0046);
            e.beta.push_back(el[0] * std::pow(stiffer, 0.25));
            e.l.push_back(el[1]);
            e.l_all += el[1];
            if (el[0] == 0.0) ++e.gl, e.l_tsk += el[1];
        }
        e.l.back() += longer;
        e.l_all += longer;
        tmat tm{};
        make_trnsf(e, tm);
        return tm;
    };
    // Whether the pile of the layer model stands as the run solves it, in both ways.
    const auto stands = [](tmat tm) {
        double q[4];
        try {
            set_vamt(0, 0.0, 0.0, tm, q);
            set_vamt(1, 1.0, 1.0, tm, q);
        } catch (const FatalError&) {
            return false;
        }
        return true;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tmat tm = model(c, 0.0, 1.0);
        double q[4];
        EXPECT_EQ(fatal_message([&] { set_vamt(c.sw, 1.0, 1.0, tm, q); }), sj("入力データファイル[TZN_WIN.CAL]の76行目：" + c.message));
        if (c.longer > 0) {
            EXPECT_TRUE(stands(model(c, c.longer, 1.0)));
            EXPECT_FALSE(stands(model(c, c.longer - 0.001, 1.0)));
        }
        if (c.stiffer > 0) {
            EXPECT_TRUE(stands(model(c, 0.0, c.stiffer)));
            EXPECT_FALSE(stands(model(c, 0.0, c.stiffer / 10)));
        }
    }
    cal_items = cal_item_lines{};
}

TEST(SetK124, SpringsOfEveryPileOfTheCase) {
    kui_hai hai{};
    hai.n = 2;
    kui_kiso kiso{};
    kiso.fix = &hai;
    for (int p = 0; p < 2; ++p) {
        kui_elm& e = kiso.elm[p];
        e.n = 1, e.tip = 3, e.e = {2.0e8}, e.i = {0.0046}, e.beta = {0.0}, e.l = {p == 0 ? 2.0 : 4.0};
    }
    set_k124(kiso);
    EXPECT_NEAR(kiso.k1234[0][2], 12 * kEI / 8.0, 1e-6);
    EXPECT_NEAR(kiso.k1234[1][2], 12 * kEI / 64.0, 1e-6);
    EXPECT_NEAR(kiso.k1234[1][1], 4 * kEI / 4.0, 1e-6);
}
