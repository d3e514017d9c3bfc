// Subgrade reaction coefficients by K method and their inclination correction.
#include "cal_items.h"
#include "cfmt.h"
#include "cnvnek.h"
#include "cp932.h"
#include "gaibu.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kD = 1.0, kE = 2.0e8, kI = 0.0046;  // a 1000 x 12 mm pipe, roughly

// One layer per entry; thicknesses t (m), the last reaching far down.
dositu soil_of(std::initializer_list<std::tuple<int, double, double, double>> layers) {
    dositu s{};
    int j = 0;
    double z = 2.0;
    for (const auto& [kmeth, t, n, kh] : layers) {
        s.z[j] = z;
        s.t[j] = t;
        s.kmeth[j] = kmeth;
        s.n_in[j] = s.n_use[j] = n;
        s.kh[j] = kh;
        z += t;
        ++j;
    }
    s.n = j;
    s.z[j] = z;
    return s;
}

// The road-bridge K of a layer thick enough to hold the depth 1/beta, in closed form:
// beta^(29/8) = alpha E0 / 0.3 * 0.3^(3/4) D^(5/8) / (4 E I).
double road_bridge_closed(double alpha_e0) {
    const double beta = std::pow(alpha_e0 / 0.3 * std::pow(0.3, 0.75) * std::pow(kD, 0.625) / (4 * kE * kI), 8.0 / 29.0);
    return alpha_e0 / 0.3 * std::pow(std::sqrt(kD / beta) / 0.3, -0.75);
}

class Cnvnek : public ::testing::Test {
protected:
    void SetUp() override { reset_gaibu(); }
    void TearDown() override { reset_gaibu(); }
};

}  // namespace

TEST_F(Cnvnek, DirectAndNValueMethods) {
    struct Row { const char* name; int kmeth; double n, kh, want, tol; };
    const Row rows[] = {
        {"given Kh", 0, 10.0, 12345.0, 12345.0, 0.0},
        {"1500 N", 1, 10.0, 0.0, 15000.0, 0.0},
        {"1500 N, N 0", 1, 0.0, 0.0, 0.0, 0.0},
        {"cohesive, 1500 N", 5, 4.0, 0.0, 6000.0, 0.0},
        {"log line, N 10", 2, 10.0, 0.0, 20000.0, 1e-8},
        {"log line, N 1", 2, 1.0, 0.0, 2000.0, 1e-8},
        {"log line beyond 50", 2, 100.0, 0.0, 200000.0, 1e-7},
        {"log line, N 0", 2, 0.0, 0.0, 0.0, 0.0},
    };
    for (const Row& r : rows) {
        const dositu s = soil_of({{r.kmeth, 1000.0, r.n, r.kh}});
        EXPECT_NEAR(cnvnek(0, s, kD, kE, kI), r.want, r.want * r.tol) << r.name;
    }
}

TEST_F(Cnvnek, RoadBridgeMethodsMeetTheirClosedForm) {
    struct Row { const char* name; int kmeth; double n, e0, alpha_n, alpha_e0, factored; };
    const Row rows[] = {
        {"N, standard alpha", 3, 10.0, 0.0, 0.0, 0.0, 28000.0},
        {"N, alpha 2", 3, 10.0, 0.0, 2.0, 0.0, 56000.0},
        {"E0, standard alpha", 4, 0.0, 5000.0, 0.0, 0.0, 20000.0},
        {"E0, alpha 1", 4, 0.0, 5000.0, 0.0, 1.0, 5000.0},
    };
    for (const Row& r : rows) {
        gaibu.kh_alpha[0] = r.alpha_n;
        gaibu.kh_alpha[1] = r.alpha_e0;
        const dositu s = soil_of({{r.kmeth, 1000.0, r.n, r.e0}});
        const double k = cnvnek(0, s, kD, kE, kI);
        EXPECT_NEAR(k / road_bridge_closed(r.factored), 1.0, 2e-5) << r.name;
    }
}

TEST_F(Cnvnek, DoublingTouchesTheRoadBridgeMethodsOnly) {
    gaibu.kh_alpha[0] = 1.5;  // a given alpha is doubled as well
    for (int kmeth : {0, 1, 2, 3, 4, 5}) {
        const dositu s = soil_of({{kmeth, 1000.0, 10.0, 8000.0}});
        gaibu.nibai_sw = 0;
        const double once = cnvnek(0, s, kD, kE, kI);
        gaibu.nibai_sw = 1;
        const double k = cnvnek(0, s, kD, kE, kI);
        EXPECT_EQ(k, (kmeth == 3 || kmeth == 4) ? 2.0 * once : once) << "method code " << kmeth;
    }
}

TEST_F(Cnvnek, MeanModulusWeighsEachLayerByItsOwnMethod) {
    // A thin N layer over a thick layer. The lower layer counts in the mean by its factored
    // modulus: E0 7000 with alpha 4 weighs as much as N 10 with alpha 1 (28000 either way),
    // whatever the method of the upper layer itself.
    const dositu by_e0 = soil_of({{3, 1.0, 4.0, 0.0}, {4, 1000.0, 0.0, 7000.0}});
    const dositu by_n = soil_of({{3, 1.0, 4.0, 0.0}, {1, 1000.0, 10.0, 0.0}});
    const double k = cnvnek(0, by_e0, kD, kE, kI);
    EXPECT_DOUBLE_EQ(k, cnvnek(0, by_n, kD, kE, kI));
    // The stiffer lower layer raises beta and so the upper layer's K above its one-layer value.
    EXPECT_GT(k, cnvnek(0, soil_of({{3, 1000.0, 4.0, 0.0}}), kD, kE, kI));
}

TEST_F(Cnvnek, UnknownMethodStopsTheRun) {
    for (int kmeth : {-1, 6}) {
        const dositu s = soil_of({{kmeth, 10.0, 10.0, 0.0}});
        EXPECT_EQ(qpx_test::fatal_message([&] { cnvnek(0, s, kD, kE, kI); }),
                  sj(cfmt("(cnvnek) K_swの値がおかしい   K_sw=%d", kmeth)));
    }
}

// The beta iteration is bounded and guarded: a pile without stiffness (E I = 0) sends beta to
// infinity, and the run stops naming the layer instead of going on with a K of no meaning.
TEST_F(Cnvnek, BetaThatCannotBeFoundStopsTheRun) {
    const dositu s = soil_of({{3, 1.0, 4.0, 0.0}, {4, 1000.0, 0.0, 7000.0}});
    for (double e : {0.0, 1e-320}) {
        EXPECT_EQ(qpx_test::fatal_message([&] { cnvnek(1, s, kD, e, kI); }), sj("土質常数の第2層のK値が求まりません（βが求まりません）")) << e;
    }
}

// A negative factor alpha or a negative given E0 of any layer the mean weighs makes K meaningless:
// the run stops naming the input (the factors' line, or the layer's line) read from TZN_WIN.CAL.
TEST_F(Cnvnek, NegativeModuliAreRefusedByTheirInput) {
    cal_items.file = "TZN_WIN.CAL";
    cal_items.kh_alpha = 157;
    dositu s = soil_of({{3, 1.0, 4.0, 0.0}, {4, 1000.0, 0.0, 7000.0}});
    s.line[0] = 93, s.line[1] = 94;
    const struct {
        const char* what;
        double alpha_n, alpha_e0, e0;
        const char* message;
    } cases[] = {
        {"negative alpha of N", -1.0, 0.0, 7000.0, "157行目：地盤反力係数の推定に用いる係数α（N値→kh値）が負の値です"},
        {"negative alpha of E0", 0.0, -1.0, 7000.0, "157行目：地盤反力係数の推定に用いる係数α（E0値→kh値）が負の値です"},
        {"negative E0 of the lower layer", 0.0, 0.0, -7000.0, "94行目：土質常数の第2層の変形係数 E0 が負の値です"},
    };
    for (const auto& c : cases) {
        gaibu.kh_alpha[0] = c.alpha_n;
        gaibu.kh_alpha[1] = c.alpha_e0;
        s.kh[1] = c.e0;
        // The upper layer's K by N weighs the lower layer's E0 too.
        EXPECT_EQ(qpx_test::fatal_message([&] { cnvnek(0, s, kD, kE, kI); }),
                  sj(std::string("入力データファイル[TZN_WIN.CAL]の") + c.message))
            << c.what;
    }
    gaibu.kh_alpha[0] = gaibu.kh_alpha[1] = 0.0;
    s.kh[1] = 0.0;   // E0 0 is no E0: K 0, not refused
    EXPECT_EQ(cnvnek(1, s, kD, kE, kI), 0.0);
    cal_items = cal_item_lines{};
}

TEST(SetKh, InclinationFactorsAndTheirBreakpoints) {
    struct Row { double ang, factor; };
    const Row rows[] = {{0, 1.0},   {5, 0.87},   {10, 0.74},  {15, 0.62},  {20, 0.50},  {30, 0.33},
                        {-5, 1.17}, {-10, 1.34}, {-15, 1.535}, {-20, 1.73}, {-25, 1.985}, {-30, 2.24}};
    for (const Row& r : rows) EXPECT_NEAR(set_kh(r.ang, 1000.0), 1000.0 * r.factor, 1e-9) << r.ang;
    // The pieces meet: just past each breakpoint the factor moves by next to nothing.
    for (double b : {10.0, 20.0, -10.0, -20.0}) {
        const double step = b > 0 ? 1e-9 : -1e-9;
        EXPECT_NEAR(set_kh(b + step, 1.0), set_kh(b, 1.0), 1e-8) << b;
    }
}

TEST(SetKh, AnglesBeyondThirtyDegreesStopTheRun) {
    for (double ang : {30.0001, -31.0, std::nan("")})
        EXPECT_EQ(qpx_test::fatal_message([&] { set_kh(ang, 1.0); }),
                  sj(cfmt("杭の傾斜角が -30 度から 30 度の範囲にありません（%.3f 度）", std::fabs(ang))));
}
