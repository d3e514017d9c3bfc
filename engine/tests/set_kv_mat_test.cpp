// Axial springs of the piles and the stiffness matrix of the pile group with KUINKR.DAT.
#include "cal_fixture.h"
#include "cfmt.h"
#include "cp932.h"
#include "files.h"
#include "gaibu.h"
#include "gj_inv.h"
#include "numeric.h"
#include "pile.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Elem { double k, l, a, d; };

class PileGroup : public ::testing::Test {
protected:
    kui_hai hai{};
    kui_kiso kiso{};
    void SetUp() override {
        reset_gaibu();
        gaibu.es_steel = 2.0e8;
        gaibu.deg_rad = 0.01745329252;
        gaibu.dasetsu_sw = 1;
        hai.n = 2;
        kiso.fix = &hai;
    }
    void TearDown() override { reset_gaibu(); }
    void pile(int p, std::initializer_list<Elem> elems) {
        kui_elm& e = kiso.elm[p];
        e = kui_elm{};
        for (const Elem& x : elems) {
            e.k.push_back(x.k);
            e.l.push_back(x.l);
            e.a.push_back(x.a);
            e.d.push_back(x.d);
        }
        e.n = static_cast<int>(e.l.size());
        e.a_min = e.d_min = 99.0;
    }
};

}  // namespace

TEST_F(PileGroup, AxialSpringByInstallationMethod) {
    // 4 m protruding, then 16 m embedded: mean area 0.02925, L/D = 16 / 0.98.
    const double ld = 16.0 / 0.98, abar = (0.028 * 6 + 0.03 * 10) / 16.0, f = 4.0 / 0.03 / 2.0e8;
    struct Row { int dasetsu, bane; double a; };
    const Row rows[] = {{1, 0, 0.014 * ld + 0.78}, {1, 1, 0.014 * ld + 0.72},
                        {2, 0, 0.009 * ld + 0.39}, {3, 1, 0.010 * ld + 0.36}};
    for (const Row& r : rows) {
        gaibu.dasetsu_sw = r.dasetsu;
        gaibu.bane_sw = r.bane;
        for (int p = 0; p < 2; ++p) pile(p, {{0.0, 4.0, 0.03, 1.0}, {1000.0, 6.0, 0.028, 0.99}, {2000.0, 10.0, 0.03, 0.98}});
        set_kv(kiso);
        const double kv_g = r.a * abar * 2.0e8 / 16.0;
        EXPECT_NEAR(kiso.kv_g[1], kv_g, 1e-6) << r.dasetsu << " " << r.bane;
        EXPECT_EQ(kiso.kv[1], rnd_dec(1.0 / (1.0 / kv_g + f), 3)) << r.dasetsu << " " << r.bane;
    }
    EXPECT_EQ(kiso.elm[0].a_min, 0.029);  // the mean embedded area, rounded; no longer the smallest
    EXPECT_EQ(kiso.elm[0].d_min, 0.98);
}

TEST_F(PileGroup, ShortPilesAndPilesWithoutProtrusion) {
    // L/D = 8 counts as 10 (a = 0.92), and without a protruding part Kv is the embedded spring.
    pile(0, {{500.0, 4.0, 0.02, 0.5}});
    pile(1, {{500.0, 4.0, 0.02, 0.5}});
    set_kv(kiso);
    EXPECT_NEAR(kiso.kv_g[0], 0.92 * 0.02 * 2.0e8 / 4.0, 1e-6);
    EXPECT_EQ(kiso.kv[0], rnd_dec(kiso.kv_g[0], 3));
}

TEST_F(PileGroup, AxialSpringRefusals) {
    using qpx_test::fatal_message;
    pile(0, {{0.0, 4.0, 0.03, 1.0}, {100.0, 10.0, 0.03, 1.0}});
    pile(1, {{0.0, 4.0, 0.03, 1.0}, {100.0, 10.0, 0.03, 1.0}});
    gaibu.dasetsu_sw = 4;
    EXPECT_EQ(fatal_message([&] { set_kv(kiso); }), sj("杭打設工法の入力値が不正  sw=4"));
    gaibu.dasetsu_sw = 1;
    pile(1, {{0.0, 4.0, 0.03, 1.0}, {0.0, 10.0, 0.03, 1.0}});  // no reacting soil at all
    EXPECT_EQ(fatal_message([&] { set_kv(kiso); }), sj("後杭の杭長の範囲にK値が 0 でない土層がありません（杭の根入れ部の長さが 0.000m です）"));
}

namespace {

void springs(kui_kiso& kiso, int p, double k1, double k2, double k4, double kv) {
    kiso.k1234[p][0] = k2;
    kiso.k1234[p][1] = k4;
    kiso.k1234[p][2] = k1;
    kiso.k1234[p][3] = k2;
    kiso.kv[p] = kv;
}

}  // namespace

TEST_F(PileGroup, TwoVerticalPilesAndKuinkrDat) {
    qpx_test::TempDir dir;
    cal_fixture::InDir in(dir.path());
    gaibu.kui_pitch = 3.0;
    hai.xg[0] = 2.5;
    hai.xg[1] = -2.5;
    springs(kiso, 0, 5000.0, 8000.0, 30000.0, 400000.0);
    springs(kiso, 1, 7000.0, 9000.0, 20000.0, 600000.0);
    set_mat(1, kiso, 20.0, 2.5e7);
    EXPECT_FALSE(dir.exists("kuinkr.dat"));  // only the first case writes it
    const double a[9] = {12000.0, 0.0, -17000.0,
                         0.0, 1.0e6, 400000.0 * 2.5 - 600000.0 * 2.5,
                         -17000.0, -500000.0, 1.0e6 * 6.25 + 50000.0};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            double s = 0.0;
            for (int k = 0; k < 3; ++k) s += kiso.mat[i * 3 + k] * a[k * 3 + j];
            EXPECT_NEAR(s, i == j ? 1.0 : 0.0, 1e-12) << i << "," << j;  // the inverse is stored
        }
    set_mat(0, kiso, 20.0, 2.5e7);
    // I = 3 x 20^3 / 12, Kvm = 500000, X = 5, R = 6 Ec I / (Kvm X^3) = 4800.
    EXPECT_EQ(read_file_ci(dir.path(), "KUINKR.DAT").value_or(""),  // the report opens it in capitals
              "3.000000 20.000000 2000.000000 25000000.000000 500000.000000 5.000000 4800.000000 1.333333\r\n"
              "12000.000000  0.000000  -17000.000000\r\n"
              "0.000000  1000000.000000  -500000.000000\r\n"
              "-17000.000000  -500000.000000  6300000.000000\r\n");
}

TEST_F(PileGroup, InclinedPilesTurnTheirSprings) {
    // A pair inclined at -10 and +10 degrees at +-2.5 m: the axial and lateral springs mix, and
    // the couplings of the horizontal and the vertical displacement cancel.
    hai.ang[0] = -10.0;
    hai.ang[1] = 10.0;
    hai.xg[0] = 2.5;
    hai.xg[1] = -2.5;
    for (int p = 0; p < 2; ++p) springs(kiso, p, 5000.0, 8000.0, 30000.0, 400000.0);
    kui_kiso copy = kiso;
    set_mat(1, copy, 20.0, 2.5e7);
    const double c = std::cos(10.0 * 0.01745329252), s = std::sin(10.0 * 0.01745329252);
    double a[9];
    std::copy(copy.mat, copy.mat + 9, a);
    // Invert back through the group's own routine: stiffness = inverse of the stored flexibility.
    double scale[3];
    int row[3], col[3];
    ASSERT_EQ(gj_inv(3, a, scale, row, col, 6), 0);
    EXPECT_NEAR(a[0], 2 * (5000.0 * c * c + 400000.0 * s * s), 1e-6);
    EXPECT_NEAR(a[1], 0.0, 1e-6);
    EXPECT_NEAR(a[4], 2 * (400000.0 * c * c + 5000.0 * s * s), 1e-6);
}

TEST_F(PileGroup, GroupMatrixRefusals) {
    using qpx_test::fatal_message;
    qpx_test::TempDir dir;
    cal_fixture::InDir in(dir.path());
    hai.xg[0] = 2.5;
    hai.xg[1] = -2.5;
    // No pile has a spring: both are named, with their sections (none set here).
    EXPECT_EQ(fatal_message([&] { set_mat(1, kiso, 20.0, 2.5e7); }),
              sj("杭群の剛性マトリックスの逆行列が求められません。前杭（杭径 0.0 mm、杭厚さ 0.0 mm、杭長 0.000 m）と"
                 "後杭（杭径 0.0 mm、杭厚さ 0.0 mm、杭長 0.000 m）の剛性が小さすぎて上部工を支えられません。"
                 "杭の配置、杭径、杭厚さと土質条件を確認してください"));
    EXPECT_EQ(fatal_message([&] { set_mat(0, kiso, 20.0, 2.5e7); }),
              sj("剛体の判定値が計算できません（杭の軸方向バネ定数が求まりません）"));
    EXPECT_FALSE(dir.exists("kuinkr.dat"));
}

// Inclined piles a few centimetres to a metre into soil of next to no stiffness leave the group
// without an inverse. The refusal names the soil's K with the least factor that lets the group
// stand, and that factor, applied alone to the input, does (a tenth of it does not): the run
// gets past the group, to whatever the stiffer soil still leaves.
TEST(PileGroupOnInputs, TheSuggestedFactorOfKLetsTheGroupStand) {
    const struct {
        const char* what;
        double front_angle, rear_angle;
        double length;                 // both piles, m
        const char* levels[5];         // front layers 1-3, rear layers 1-2
        double kh;                     // every layer's K, given directly
        const char* dia;               // both piles
        const char* wall;
        double factor;                 // the factor the refusal names
    } cases[] = {
        {"piles splayed 30 degrees, 0.1 m into the soil", -30, 30, 15.549,
         {"-10.000", "-10.033", "-10.067", "-10.000", "-10.050"}, 0.1, "1500.0", "22.000", 100},
        {"piles leaning 20 degrees, 1 m into the soil", 20, 20, 15.366,
         {"-10.000", "-10.333", "-10.667", "-10.000", "-10.500"}, 0.1, "2500.0", "40.000", 10},
        {"thin piles leaning 20 degrees, 1 cm into the soil", 20, 20, 14.313,
         {"-10.000", "-10.003", "-10.007", "-10.000", "-10.005"}, 0.001, "300.0", "6.000", 10000},
    };
    const int soil_lines[5] = {93, 94, 95, 127, 128};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto input = [&](double kh) {
            std::string t = cal_fixture::set_input("allow_goda_driven");
            for (int f = 0; f < 2; ++f) {
                t = cal_fixture::with_field(t, 73, f, cfmt("%.3f", c.length));
                t = cal_fixture::with_field(t, 75, f, c.dia);
                t = cal_fixture::with_field(t, 76, f, cfmt("%.3f", f == 0 ? c.front_angle : c.rear_angle));
                t = cal_fixture::with_field(t, 79, f, c.wall);
                t = cal_fixture::with_field(t, 80, f, "0.000");
                t = cal_fixture::with_field(t, 81, f, "0.000");
            }
            for (int k = 0; k < 5; ++k) {
                t = cal_fixture::with_field(t, soil_lines[k], 0, c.levels[k]);
                t = cal_fixture::with_field(t, soil_lines[k], 4, "1");
                t = cal_fixture::with_field(t, soil_lines[k], 6, cfmt("%.3f", kh));
            }
            return t;
        };
        const auto kobu = [&](double kh) {
            qpx_test::TempDir dir;
            dir.write("TZN_WIN.CAL", input(kh));
            return qpx_test::run_program("KOBU", dir.path());
        };
        const std::string piles = cfmt("（杭径 %s mm、杭厚さ %.1f mm、杭長 %.3f m）", c.dia, std::stod(c.wall), c.length);
        const qpx_test::RunResult typed = kobu(c.kh);
        EXPECT_EQ(typed.exit_code, 1);
        EXPECT_EQ(typed.err, "入力データファイル[TZN_WIN.CAL]の75行目：杭群の剛性マトリックスの逆行列が求められません。前杭" + piles +
                                 "と後杭" + piles + "の剛性が小さすぎて上部工を支えられません。" +
                                 cfmt("土質常数のK値を %.0f 倍以上にしてください\n", c.factor));
        EXPECT_EQ(kobu(c.kh * c.factor).err.find("杭群の剛性"), std::string::npos);
        if (c.factor > 10) {
            EXPECT_NE(kobu(c.kh * c.factor / 10).err.find("杭群の剛性"), std::string::npos);
        }
    }
}
