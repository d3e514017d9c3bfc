// Embedment-length blocks of K_NEIRE.SIK and K_TUGIT.SIK: the walk of beta x length from the
// ground surface, the split at the wall-thickness change and the block's lines.
#include "cal_items.h"
#include "cfmt.h"
#include "cp932.h"
#include "numeric.h"
#include "gaibu.h"
#include "pile.h"
#include "result_fixture.h"
#include "testing.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr double kD = 1.0;
constexpr double kT = 0.012;

double pipe_i(double t) {
    double a = 0.0, i = 0.0;
    set_I(kD, t, a, i);
    return i;
}

// K (kN/m3, given directly) that makes beta of a layer with wall t equal to beta.
double k_for(double beta, double t) { return 4.0 * std::pow(beta, 4) * 2.0e8 * pipe_i(t) / kD; }

struct PileSoil {
    kui_hai hai{};
    kui_elm elm{};
    dositu soil{};
};

// Ground at depth 5; layers of the given vertical thicknesses (the last runs to the closing
// layer) with given K.
PileSoil setup(const std::vector<double>& thick, const std::vector<double>& k) {
    reset_gaibu();
    gaibu.deg_rad = 0.01745329252;
    gaibu.es_steel = 2.0e8;
    gaibu.progsw1 = 3.0;
    gaibu.progsw2 = 2.0;
    gaibu.kijun_lv = 1.5;
    gaibu.tide_lv[2] = 2.0;
    gaibu.tide_name[2] = "L.W.L";
    gaibu.case_tide[1] = 2;
    gaibu.nami_cnt = 2;      // case 2 is the trough of the wave at L.W.L
    gaibu.case_kind[1] = 2;
    PileSoil s;
    s.hai.dia[0] = kD;
    s.hai.wall[0] = pile_wall::pile_with(false, 0.0, kT, 0.0, 1, 1);
    s.elm.n = 1;
    s.elm.l_tsk = 5.0;   // the layer model's seabed
    s.elm.d = {kD};
    s.elm.e = {2.0e8};
    s.soil.n = static_cast<int>(thick.size());
    double z = 5.0;
    for (size_t i = 0; i < thick.size(); ++i) {
        s.soil.z[i] = z;
        s.soil.t[i] = thick[i];
        s.soil.kh[i] = k[i];
        z += thick[i];
    }
    s.soil.z[thick.size()] = z;
    return s;
}

std::vector<std::string> block(const PileSoil& s, int crest, int sel) {
    qpx_test::TempDir dir;
    {
        TextWriter f(dir.path(), "K.SIK");
        kjn_neire(f, 1, 0, 0, crest, s.elm, s.soil, s.hai, sel);
        f.close();
    }
    return result_fixture::lines_of(result_fixture::utf8_text(dir.read("K.SIK")));
}

}  // namespace

TEST(KjnNeire, UniformLayerNeedsTheLimitOverBeta) {
    const PileSoil s = setup({100.0}, {k_for(0.5, kT)});
    const std::vector<std::string> b = block(s, 0, 0);
    ASSERT_EQ(b.size(), 4u);
    EXPECT_EQ(b[0], "L.W.L");
    EXPECT_EQ(b[1], "0 1 0 -0.500000");
    EXPECT_EQ(b[2], "1 5.000000 6.002000 1.000000 3.000000 200000000.000000");
    EXPECT_EQ(b[3].substr(0, 9), "6.002000 ");
    EXPECT_NE(b[3].find(" 0.50000000 3.00100000"), std::string::npos) << b[3];
}

TEST(KjnNeire, LayerReachingTheLimitExactlyIsTakenWhole) {
    // 4 m at beta 0.5 gives exactly 2.0, the second limit; the walk goes on to the next layer.
    const PileSoil s = setup({4.0, 100.0}, {k_for(0.5, kT), k_for(0.25, kT)});
    const std::vector<std::string> tugit = block(s, 0, 1);
    ASSERT_EQ(tugit.size(), 5u);
    EXPECT_EQ(tugit[2], "2 5.000000 4.004000 1.000000 2.000000 200000000.000000");
    EXPECT_EQ(tugit[3].substr(0, 9), "4.000000 ");
    EXPECT_EQ(tugit[4].substr(0, 9), "0.004000 ");
    // The first file's block: same head lines, same first layer values, another end.
    const std::vector<std::string> neire = block(s, 0, 0);
    EXPECT_EQ(neire[0], tugit[0]);
    EXPECT_EQ(neire[1], tugit[1]);
    EXPECT_EQ(neire[3], tugit[3]);
    EXPECT_EQ(neire[2], "2 5.000000 8.004000 1.000000 3.000000 200000000.000000");
}

TEST(KjnNeire, CrestCaseCorrectsKWithTheNegatedAngle) {
    PileSoil s = setup({100.0}, {10000.0});
    s.hai.ang[0] = 10.0;
    const double c = std::cos(10.0 * gaibu.deg_rad);
    s.elm.l_tsk = rnd_dec(5.0 / c, 3);
    const std::vector<std::string> crest = block(s, 1, 0);
    const std::vector<std::string> trough = block(s, 0, 0);
    EXPECT_EQ(crest[1], "0 0 0 -0.500000");
    EXPECT_EQ(trough[1], "0 1 0 -0.500000");
    EXPECT_EQ(crest[2].substr(0, 11), "1 " + cfmt("%f ", rnd_dec(5.0 / c, 3)));
    EXPECT_NE(crest[3].find(cfmt(" %f ", 10000.0 * 1.34)), std::string::npos) << crest[3];
    EXPECT_NE(trough[3].find(cfmt(" %f ", 10000.0 * 0.74)), std::string::npos) << trough[3];
}

// The walk takes every layer in the wall the layer model gives its elements: the upper wall above
// the change, the lower one below it, the whole embedded pile in the lower wall when the change
// lies above the ground or at or inside the embedment (a change position of 0 or less below the
// superstructure bottom). A layer that the change cuts is split at it; a layer top within a
// millimetre of the change is one boundary with it.
TEST(KjnNeire, EachLayerInTheWallOfItsSideOfTheChange) {
    const double t2 = 0.02;
    struct Slot {
        double len;   // thickness printed (0: the last, cut by the walk)
        double t;     // wall
    };
    struct Row {
        const char* what;
        bool change;
        double pos;   // along the axis below the superstructure bottom
        std::vector<Slot> slots;
    };
    // Ground at 5, the first layer 5 .. 8, the second from 8 down; beta 0.2 in both.
    const Row rows[] = {
        {"no change", false, 0.0, {{3.0, kT}, {0.0, kT}}},
        {"inside the second layer", true, 10.0, {{3.0, kT}, {2.0, kT}, {0.0, t2}}},
        {"at the layer boundary", true, 8.0, {{3.0, kT}, {0.0, t2}}},
        {"half a millimetre below the boundary", true, 8.0005, {{3.0005, kT}, {0.0, t2}}},
        {"a millimetre above the boundary", true, 7.999, {{2.999, kT}, {0.0, t2}}},
        {"inside the first layer", true, 6.5, {{1.5, kT}, {1.5, t2}, {0.0, t2}}},
        {"at the seabed", true, 5.0, {{3.0, t2}, {0.0, t2}}},
        {"above the ground", true, 2.0, {{3.0, t2}, {0.0, t2}}},
        {"at the embedment", true, 0.0, {{3.0, t2}, {0.0, t2}}},
        {"inside the embedment", true, -0.3, {{3.0, t2}, {0.0, t2}}},
    };
    for (const Row& r : rows) {
        PileSoil s = setup({3.0, 100.0}, {k_for(0.2, kT), k_for(0.2, kT)});
        s.hai.wall[0] = pile_wall::pile_with(r.change, r.pos, kT, t2, 1, 1);
        const std::vector<std::string> b = block(s, 0, 0);
        // Every row is judged, a failing one named: a row with the wrong number of layers says so
        // and the next row is still checked.
        EXPECT_EQ(b.size(), 3 + r.slots.size()) << r.what;
        if (b.size() != 3 + r.slots.size()) continue;
        for (size_t k = 0; k < r.slots.size(); ++k) {
            const std::string& line = b[3 + k];
            if (r.slots[k].len > 0.0) {
                EXPECT_EQ(line.substr(0, 9), cfmt("%f ", r.slots[k].len)) << r.what << " " << k;
            }
            EXPECT_NE(line.find(cfmt(" %1.10f ", pipe_i(r.slots[k].t))), std::string::npos) << r.what << " " << line;
        }
    }
}

TEST(KjnNeire, RefusesWhatHasNoEmbeddedLength) {
    // The run stops naming the case, the pile and why: the lowest layer, which runs to the
    // bottom of the model, has K = 0, so beta x length never reaches the limit.
    struct Short { std::vector<double> thick, k; const char* message; };
    const Short shorts[] = {
        {{100.0}, {0.0}, "土質常数の最下層（第1層）のK値が 0 のため、前杭の根入れ長が求まりません（波圧時 L.W.L 波の谷が作用、βLの合計 0.000 が 3.000 に達しません）"},
        // 4 m at beta 0.5 gives 2.0, short of 3.0, above a layer without K
        {{4.0, 100.0}, {k_for(0.5, kT), 0.0},
         "土質常数の最下層（第2層）のK値が 0 のため、前杭の根入れ長が求まりません（波圧時 L.W.L 波の谷が作用、βLの合計 2.000 が 3.000 に達しません）"},
    };
    for (const Short& c : shorts) {
        const PileSoil s = setup(c.thick, c.k);
        EXPECT_EQ(qpx_test::fatal_message([&] { block(s, 0, 0); }), sj(c.message));
    }
    PileSoil neg = setup({100.0}, {-1000.0});
    EXPECT_EQ(qpx_test::fatal_message([&] { block(neg, 0, 0); }),
              sj("土質常数の第1層の地盤反力係数 Kh（K値）が負の値です（K=-1000.0）"));
    // A limit that is no limit (unreadable switch value, or negative) is refused, not walked.
    for (const double lim : {0.0, -1.0}) {
        PileSoil bad = setup({100.0}, {k_for(0.5, kT)});
        gaibu.progsw1 = lim;
        EXPECT_EQ(qpx_test::fatal_message([&] { block(bad, 0, 0); }),
                  sj(cfmt("ファイル[PROGSW.DAT]の1番目の値（βLの限界値）が 0 以下です  限界値=%f (kjn_neire)", lim)));
    }
}

// A limit PROGSW.DAT gives is blamed only where it is what cannot be reached: where the default
// limit would have been reached. Where the default is not reached either (a bottom layer without
// K), the soil line is what the user must change, as without the file.
TEST(KjnNeire, ProgswIsBlamedOnlyWhereTheDefaultWouldBeReached) {
    // 4 m at beta 0.5 gives 2.0 (K_NEIRE's default 3.0 not reached, K_TUGIT's 2.0 not passed);
    // 8 m gives 4.0 (both defaults passed). The layer below has K 0 and runs to the model's end.
    struct Row {
        const char* what;
        double top_thick;
        int sel;        // 0 K_NEIRE.SIK (first limit), 1 K_TUGIT.SIK (second)
        double limit;   // the file's value
        const char* message;   // after "入力データファイル["
    };
    const Row rows[] = {
        {"file's limit equals the default", 4.0, 0, 3.0,
         "TZN_WIN.CAL]の128行目：土質常数の最下層（第2層）のK値が 0 のため、前杭の根入れ長が求まりません（波圧時 L.W.L "
         "波の谷が作用、βLの合計 2.000 が 3.000 に達しません）"},
        {"file's limit below the default, neither reached", 4.0, 0, 2.5,
         "TZN_WIN.CAL]の128行目：土質常数の最下層（第2層）のK値が 0 のため、前杭の根入れ長が求まりません（波圧時 L.W.L "
         "波の谷が作用、βLの合計 2.000 が 2.500 に達しません）"},
        {"second limit at its default, not passed", 4.0, 1, 2.0,
         "TZN_WIN.CAL]の128行目：土質常数の最下層（第2層）のK値が 0 のため、前杭の根入れ長が求まりません（波圧時 L.W.L "
         "波の谷が作用、βLの合計 2.000 が 2.000 に達しません）"},
        {"file's limit above a default the soil reaches", 8.0, 0, 5.0,
         "PROGSW.DAT]の1行目：βLの限界値 5.000 に土質常数の最下層（第2層）まででは達せず、前杭の根入れ長が求まりません"
         "（波圧時 L.W.L 波の谷が作用、βLの合計 4.000）"},
        {"second limit above its default", 8.0, 1, 4.5,
         "PROGSW.DAT]の2行目：βLの限界値 4.500 に土質常数の最下層（第2層）まででは達せず、前杭の根入れ長が求まりません"
         "（波圧時 L.W.L 波の谷が作用、βLの合計 4.000）"},
    };
    for (const Row& r : rows) {
        PileSoil s = setup({r.top_thick, 100.0}, {k_for(0.5, kT), 0.0});
        (r.sel == 0 ? gaibu.progsw1 : gaibu.progsw2) = r.limit;
        cal_items = cal_item_lines{};
        cal_items.file = "TZN_WIN.CAL";
        cal_items.progsw[0] = 1;
        cal_items.progsw[1] = 2;
        s.soil.line[0] = 127;
        s.soil.line[1] = 128;
        EXPECT_EQ(qpx_test::fatal_message([&] { block(s, 0, r.sel); }), sj(std::string("入力データファイル[") + r.message))
            << r.what;
    }
    cal_items = cal_item_lines{};
}
