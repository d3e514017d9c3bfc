// KOBU on the input fixtures: the pile-head forces in KUIHAN.SIK are real and balance the loads
// of every case on the pile cap.
#include "cal_fixture.h"
#include "cfmt.h"
#include "files.h"
#include "pile_solution.h"
#include "result_fixture.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<double> numbers(const std::string& line) {
    std::istringstream in(line);
    std::vector<double> v;
    for (double x; in >> x;) v.push_back(x);
    return v;
}

// Index of the first line that starts with head, or the line count.
size_t find_line(const std::vector<std::string>& ls, const std::string& head, size_t from = 0) {
    while (from < ls.size() && ls[from].rfind(head, 0) != 0) ++from;
    return from;
}

// KOBU on one input fixture in dir. The stress fixture's corrosion ranges are already those the
// front end's check lets through; the others get them.
qpx_test::RunResult run_fixture(qpx_test::TempDir& dir, const std::string& name) {
    const std::string text = cal_fixture::load(name);
    cal_fixture::write(dir, name == "stress.cal" ? text : cal_fixture::corrosion_as_checked(text));
    return qpx_test::run_program("KOBU", dir.path());
}

// A pile as KUIHAN.SIK prints it: lever arm and angle from its section line, the springs of the
// first case.
struct PrintedPile {
    double x, ang, k1, k2, k3, k4, kv;
};

}  // namespace

TEST(PileAnalysisOnFixtures, HeadForcesAreRealAndBalanceTheCap) {
    // stress.cal: 15 soil layers per side, 5 corrosion ranges and 150 m piles (151 table rows).
    for (const char* name : {"goda.cal", "kuroda.cal", "stress.cal"}) {
        SCOPED_TRACE(name);
        qpx_test::TempDir dir;
        const qpx_test::RunResult r = run_fixture(dir, name);
        ASSERT_EQ(r.exit_code, 0) << r.err;
        EXPECT_FALSE(dir.exists("ERROR.TZN"));
        const std::vector<std::string> ls = result_fixture::lines_of(result_fixture::utf8_text(dir.read("kuihan.sik")));
        // The lever arms of the piles from their section lines.
        const size_t sec = find_line(ls, "$変形法による杭反力") + 2;
        ASSERT_LT(sec + 1, ls.size());
        const double x[2] = {numbers(ls[sec])[6], numbers(ls[sec + 1])[6]};
        int cases = 0;
        for (size_t k = 0; k + 5 < ls.size(); ++k) {
            if (ls[k].rfind("$  杭反力と杭頭作用力", 0) != 0) continue;
            ++cases;
            // H, V and V times the eccentricity of the case; the cap displacements.
            const std::vector<double> cap = numbers(ls[k + 1]);
            ASSERT_EQ(cap.size(), 6u);
            EXPECT_NE(cap[3], 0.0);
            // The moment about the pile-group centre: V times the eccentricity (kept to three
            // decimals), for a net uplift too, or without a vertical load the horizontal moment
            // of the case.
            size_t top = k;
            while (top > 0 && ls[top].rfind("$ka_case.h", 0) != 0) --top;
            const std::vector<double> loads = numbers(ls[top + 4]);
            ASSERT_EQ(loads.size(), 7u);
            const double mc = std::fabs(loads[2]) > 0.00001 ? loads[6] : -loads[1];
            // That moment is the loads' own about the centre: V x centre - Mv - Mh (up to the
            // rounding of the arm and the eccentricity to three decimals).
            const double cen = numbers(ls[top + 3])[1];
            if (std::fabs(loads[2]) > 0.00001) {
                EXPECT_NEAR(mc, loads[2] * cen - loads[0] - loads[1], 0.001 * (1 + std::fabs(loads[2])))
                    << "case line " << k;
            }
            double h = 0, v = 0, m = 0, vabs = 0;
            for (int p = 0; p < 2; ++p) {
                const std::vector<double> f = numbers(ls[k + 2 + 2 * p]);  // .., H, V, M, S, N, M
                ASSERT_EQ(f.size(), 8u);
                EXPECT_NE(f[5], 0.0) << "case line " << k << " pile " << p;
                EXPECT_NE(f[6], 0.0) << "case line " << k << " pile " << p;
                EXPECT_NE(f[7], 0.0) << "case line " << k << " pile " << p;
                h += f[2];
                v += f[3];
                m += x[p] * f[3] + f[4];  // the pile heads stand at the cap's level (y = 0)
                vabs += std::fabs(f[3]);
            }
            EXPECT_NEAR(h, cap[0], 1e-4);
            EXPECT_NEAR(v, cap[1], 1e-4);
            // V e is kept to three decimals; the lever arms are printed to six.
            EXPECT_NEAR(m, mc, 0.001 + 1e-6 * vabs) << "case line " << k;
            // The 1 m table of the front pile: rows with moments.
            ASSERT_EQ(ls[k + 6].rfind("$最大モーメント", 0), 0u);
            const std::vector<double> head = numbers(ls[k + 8]);
            ASSERT_EQ(head.size(), 2u);
            EXPECT_GT(head[1], 29.0);
            EXPECT_NE(numbers(ls[k + 10])[2], 0.0);
        }
        EXPECT_EQ(cases, 7);
    }
}

// The group matrix of KUINKR.DAT, rebuilt from what KUIHAN.SIK prints of the first case (the
// piles' lever arms and angles, their K1..K4 and Kv), and the rigid-body check values beside it.
TEST(PileAnalysisOnFixtures, GroupMatrixFollowsFromThePrintedSprings) {
    for (const char* name : {"goda.cal", "kuroda.cal", "stress.cal"}) {
        SCOPED_TRACE(name);
        qpx_test::TempDir dir;
        const qpx_test::RunResult r = run_fixture(dir, name);
        ASSERT_EQ(r.exit_code, 0) << r.err;
        const std::vector<std::string> ls = result_fixture::lines_of(result_fixture::utf8_text(dir.read("kuihan.sik")));
        const size_t sec = find_line(ls, "$変形法による杭反力") + 2;
        const size_t spr = find_line(ls, "$K1 K2 K3 K4 Kv") + 1;
        ASSERT_LT(spr + 1, ls.size());
        PrintedPile pile[2];
        for (int p = 0; p < 2; ++p) {
            const std::vector<double> s = numbers(ls[sec + p]), k = numbers(ls[spr + p]);
            ASSERT_GE(s.size(), 8u);
            ASSERT_EQ(k.size(), 5u);
            pile[p] = {s[6], s[7], k[0], k[1], k[2], k[3], k[4]};
            EXPECT_NEAR(pile[p].k2, pile[p].k3, 1e-6 * pile[p].k2);
        }
        // The matrix, and beside it the sum of the magnitudes of its terms for the tolerance.
        double a[9] = {}, mag[9] = {};
        const double deg = 0.01745329252;
        for (const PrintedPile& q : pile) {
            const double c = std::cos(q.ang * deg), s = std::sin(q.ang * deg), x = q.x;
            const double axx = q.k1 * c * c + q.kv * s * s, axy = (q.kv - q.k1) * s * c;
            const double ayy = q.kv * c * c + q.k1 * s * s;
            const double terms[9][3] = {{axx, 0, 0}, {axy, 0, 0}, {axy * x, -q.k2 * c, 0},
                                        {axy, 0, 0}, {ayy, 0, 0}, {ayy * x, q.k2 * s, 0},
                                        {axy * x, -q.k2 * c, 0}, {ayy * x, q.k2 * s, 0},
                                        {ayy * x * x, 2 * q.k2 * x * s, q.k4}};
            for (int i = 0; i < 9; ++i)
                for (double t : terms[i]) a[i] += t, mag[i] += std::fabs(t);
        }
        const std::vector<std::string> kr = result_fixture::lines_of(result_fixture::utf8_text(read_file_ci(dir.path(), "KUINKR.DAT").value_or("")));
        ASSERT_EQ(kr.size(), 4u);
        for (int i = 0; i < 3; ++i) {
            ASSERT_NE(kr[1 + i].find("  "), std::string::npos);
            const std::vector<double> row = numbers(kr[1 + i]);
            ASSERT_EQ(row.size(), 3u);
            for (int j = 0; j < 3; ++j)
                EXPECT_NEAR(row[j], a[3 * i + j], 2e-6 * mag[3 * i + j] + 1e-6) << "A" << i + 1 << j + 1;
        }
        // Kvm, the pile distance and the verdict value that the report compares with 4/3.
        const std::vector<double> v = numbers(kr[0]);
        ASSERT_EQ(v.size(), 8u);
        const double kvm = (pile[0].kv + pile[1].kv) / 2.0;
        EXPECT_NEAR(v[4], kvm, 1e-6 * kvm);
        EXPECT_NEAR(v[5], std::fabs(pile[0].x - pile[1].x), 2e-6);
        EXPECT_NEAR(v[2], v[0] * v[1] * v[1] * v[1] / 12.0, 1e-5 * v[2]);
        EXPECT_NEAR(v[6], 6.0 * v[3] * v[2] / (v[4] * v[5] * v[5] * v[5]), 1e-5 * v[6]);
        EXPECT_EQ(kr[0].substr(kr[0].rfind(' ') + 1), "1.333333");
    }
}

// Slender piles under the wave loads of the fixture bend more than 4 m above the ground: the run
// stops with exit code 1 and a message that names the pile, the case and the place, and the
// loads of the case among what to check (the wave inputs and the wave case's external force),
// and leaves the diagnostics in ERROR.TZN (a file the message does not send the user to).
TEST(PileAnalysisOnFixtures, DeflectionBeyondTheLimitStopsTheRun) {
    qpx_test::TempDir dir;
    std::string text = cal_fixture::corrosion_as_checked(cal_fixture::load("goda.cal"));
    text = cal_fixture::replace_line(text, "$杭　径", "   800.0   800.0            $杭　径 （外径）                    (mm)");
    text = cal_fixture::replace_line(text, "$杭厚さ１", "  12.000  12.000            $杭厚さ１ （杭頭から）              (mm)");
    text = cal_fixture::replace_line(text, "$杭厚さ２", "   9.000   0.000            $杭厚さ２ （変化位置以降）          (mm)");
    cal_fixture::write(dir, text);
    const qpx_test::RunResult r = qpx_test::run_program("KOBU", dir.path());
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, "前杭の突出部のたわみが 4.0m を超えました（波圧時 H.H.W.L 波の山が作用、杭頭ピンの計算、杭頭から 0.000m 下で"
                     "たわみ 6.2290m）。杭が短すぎるか、地盤が荷重に対して軟らかすぎるか、波圧か波圧時の外力（係船力）が大きすぎます。"
                     "杭長、杭径、杭厚さ、土質条件と、H.H.W.Lの波高、hbでの地盤高と波圧の補正係数λ1、λ2、波圧時の外力（係船力）を確認してください\n");
    const std::vector<std::string> ls = result_fixture::lines_of(result_fixture::utf8_text(dir.read("ERROR.TZN")));
    ASSERT_EQ(ls.size(), 5u);
    double y = 0.0;
    int k = -1;
    ASSERT_EQ(std::sscanf(ls[0].c_str(), "fabs(kbf->y[%d]) = %lf", &k, &y), 2) << ls[0];
    EXPECT_GT(y, 4.0);
    EXPECT_EQ(ls[1].rfind("水平力による  dlt = ", 0), 0u);
    EXPECT_EQ(ls[2].rfind("モーメントによる  dlt = ", 0), 0u);
    EXPECT_EQ(ls[3].rfind(cfmt("kbf->y[%d] = ", k), 0), 0u);
    EXPECT_EQ(ls[4].rfind("kjk[", 0), 0u);
}

namespace {

// One pile of one case in M_VAR_3Z.QQQ: the reported maximum moment and the fixed-head table.
struct PileTable {
    double m_max = 0.0, x_max = 0.0;
    int n_top = 0;
    std::vector<std::vector<double>> rows;   // x, y, M, S, theta, pinned x, pinned M
};

std::vector<PileTable> pile_tables(const std::string& utf8, int piles) {
    const std::vector<std::string> ls = result_fixture::lines_of(utf8);
    std::vector<PileTable> out;
    size_t k = 0;
    auto next = [&] { return k < ls.size() ? numbers(ls[k++]) : std::vector<double>{}; };
    while (k < ls.size()) {
        next();   // the cap's displacements
        for (int p = 0; p < piles; ++p) {
            next();   // the equivalent forces
            const std::vector<double> v = next(), nn = next();
            if (v.size() != 9 || nn.size() != 2) {
                ADD_FAILURE() << "M_VAR_3Z.QQQ unreadable near line " << k;
                return out;
            }
            PileTable t{v[3], v[4], static_cast<int>(nn[1]), {}};
            for (int r = 0; r <= static_cast<int>(nn[0]) + 1; ++r) t.rows.push_back(next());
            out.push_back(std::move(t));
        }
    }
    return out;
}

}  // namespace

// The maximum moment above the ground is the largest of the moments where the shear vanishes,
// not the first. With the front pile raked 12.3 degrees the template's head shear in the H.W.L.
// wave trough is -0.54 kN and turns within the first metre: a minimum next to the head (1,425.50
// at 0.030 m, below the head row's 1,425.51) with the maximum 2 m down (1,444.16 tabulated at
// 2 m); at 5.2 degrees the L.W.L. trough has 698.46 tabulated at 4 m. Every tabulated maximum
// of |M| between the head and the ground (a row at least as large as its neighbours with the
// shear turning beside it) is at most the one reported, within 0.001 kN m (the Gauss rule of the
// root-shaped wave loads leaves the statics that much short of exact), with either moment table;
// with the one maximum of table 1, every tabulated maximum down to the tip.
TEST(PileAnalysisOnTemplate, MaximumMomentAboveTheGroundIsTheLargest) {
    std::ifstream f(NEWFILE_QZ2, std::ios::binary);
    std::ostringstream raw;
    raw << f.rdbuf();
    const std::string base = result_fixture::utf8_text(raw.str());
    for (const char* rake : {" 5.200", "12.300", "19.300", "19.400", "19.500"})
        for (const char* table : {"0", "1"}) {
            SCOPED_TRACE(std::string("front pile ") + rake + ", moment table " + table);
            std::string text = cal_fixture::replace_line(
                base, "$傾斜角", std::string("  ") + rake + "   0.000            $傾斜角 （鉛直方向より左回りを－）  (度)");
            text = cal_fixture::replace_line(
                text, "$断面変化位置",
                std::string("       ") + table + "           $断面変化位置      0:杭頭固定Mmax/2  1:杭頭固定／ピンMmax/2");
            qpx_test::TempDir dir;
            cal_fixture::write(dir, text);
            const qpx_test::RunResult r = qpx_test::run_program("KOBU", dir.path());
            ASSERT_EQ(r.exit_code, 0) << r.err;
            const std::vector<PileTable> ts = pile_tables(result_fixture::utf8_text(dir.read("m_var_3z.qqq")), 2);
            ASSERT_EQ(ts.size(), 16u);   // 8 cases of 2 piles
            int maxima = 0;
            for (size_t i = 0; i < ts.size(); ++i) {
                const PileTable& t = ts[i];
                auto m = [&](int q) { return std::fabs(t.rows[static_cast<size_t>(q)][2]); };
                auto s = [&](int q) { return t.rows[static_cast<size_t>(q)][3]; };
                ASSERT_GT(static_cast<int>(t.rows.size()), t.n_top + 1);
                // With one maximum for the pile (table 1) the whole table counts, below the ground too.
                const int n = static_cast<int>(t.rows.size()) - 2, last = *table == '1' ? n - 1 : t.n_top;
                for (int q = 1; q < last; ++q) {
                    if (m(q) < m(q - 1) || m(q) < m(q + 1) || (s(q - 1) * s(q) >= 0.0 && s(q) * s(q + 1) >= 0.0)) continue;
                    ++maxima;
                    EXPECT_GE(std::fabs(t.m_max) + 0.001, m(q))
                        << "case " << i / 2 + 1 << " pile " << i % 2 + 1 << " row " << q << ": reported " << t.m_max
                        << " at " << t.x_max;
                }
            }
            EXPECT_GT(maxima, 0);
        }
}

namespace {

// The embedded part of one pile of one case as KUIHAN.SIK prints it, with its two 1 m tables.
struct PrintedEmbedded {
    std::vector<pile_solution::Layer> above;   // above the ground (no soil)
    std::vector<pile_solution::Layer> layers;  // below the ground
    double x_gl = 0.0;                         // the ground along the pile, m from the head
    std::array<double, 4> k{};                 // the head springs K1 K2 K3 K4
    std::vector<std::array<double, 6>> rows;   // x, y (cm), M, S of the fixed head; x, M of the pinned
};

// Every case's piles of KUIHAN.SIK, and the tip condition. beta is computed again from the
// printed Kh, diameter and second moment (the printed beta has too few digits for a long pile)
// and must agree with the printed one.
std::vector<PrintedEmbedded> printed_piles(const std::vector<std::string>& ls, int& tip) {
    tip = static_cast<int>(numbers(ls.at(find_line(ls, "$変形法による杭反力") + 1))[0]);
    // Diameter (m) and EI (kN m2) of each layer of each pile.
    std::vector<std::vector<std::array<double, 2>>> sect(2);
    size_t k = find_line(ls, "$各層での杭の諸常数") + 1;
    for (int p = 0; p < 2; ++p) {
        const int n = static_cast<int>(numbers(ls.at(k + 1))[0]);
        for (int q = 0; q < n; ++q) {
            const std::vector<double> v = numbers(ls.at(k + 2 + static_cast<size_t>(q)));
            sect[static_cast<size_t>(p)].push_back({v.at(3) / 1000.0, 2.0e8 * v.at(6) / 1.0e8});
        }
        k += 2 + static_cast<size_t>(n);
    }
    std::vector<PrintedEmbedded> out;
    for (size_t c = find_line(ls, "$kui_elm.h"); c < ls.size(); c = find_line(ls, "$kui_elm.h", c + 1)) {
        size_t at = c + 1;
        PrintedEmbedded piles[2];
        for (int p = 0; p < 2; ++p) {
            const int n = static_cast<int>(numbers(ls.at(at + 1))[0]);
            bool ground = false;
            for (int q = 0; q < n; ++q) {
                const std::vector<double> v = numbers(ls.at(at + 2 + static_cast<size_t>(q)));
                const auto& s = sect[static_cast<size_t>(p)].at(static_cast<size_t>(q));
                const double beta = std::pow(v[1] * s[0] / (4.0 * s[1]), 0.25);
                EXPECT_NEAR(beta, v[2], 5.1e-7);
                ground = ground || v[1] > 0.0;
                if (ground) {
                    piles[p].layers.push_back({v[0], beta, s[1]});
                } else {
                    piles[p].above.push_back({v[0], 0.0, s[1]});
                    piles[p].x_gl += v[0];
                }
            }
            at += 2 + static_cast<size_t>(n);
        }
        at = find_line(ls, "$K1 K2 K3 K4", at) + 1;
        for (int p = 0; p < 2; ++p) {
            const std::vector<double> v = numbers(ls.at(at + static_cast<size_t>(p)));
            piles[p].k = {v.at(0), v.at(1), v.at(2), v.at(3)};
        }
        at = find_line(ls, "$最大モーメントと", at) + 2;
        for (int p = 0; p < 2; ++p) {
            const int n = static_cast<int>(numbers(ls.at(at))[1]);
            for (int r = 0; r < n; ++r) {
                const std::vector<double> v = numbers(ls.at(at + 1 + static_cast<size_t>(r)));
                piles[p].rows.push_back({v.at(0), v.at(1), v.at(2), v.at(3), v.at(4), v.at(5)});
            }
            at += static_cast<size_t>(n) + 3;
            out.push_back(piles[p]);
        }
    }
    return out;
}

// Every embedded row of both 1 m tables of every case and pile of KUIHAN.SIK against the whole
// embedded pile solved at once from the printed layers and the printed forces at the ground (the
// pinned head has the fixed head's shear there), within 1e-6 of the table's largest |M|; and the
// head springs against those of the whole pile solved at once, to their printed digits.
void expect_tables_agree(const std::string& kuihan) {
    int tip = 0;
    const std::vector<PrintedEmbedded> piles = printed_piles(result_fixture::lines_of(result_fixture::utf8_text(kuihan)), tip);
    ASSERT_GE(piles.size(), 4u);
    for (size_t i = 0; i < piles.size(); ++i) {
        SCOPED_TRACE("case " + std::to_string(i / 2 + 1) + " pile " + std::to_string(i % 2 + 1));
        const PrintedEmbedded& p = piles[i];
        // The springs: the head's deflection and slope under a unit moment and a unit shear, inverted.
        std::vector<pile_solution::Layer> whole = p.above;
        whole.insert(whole.end(), p.layers.begin(), p.layers.end());
        const pile_solution::State um = pile_solution::solve(whole, tip, 1.0, 0.0, {0.0})[0];
        const pile_solution::State us = pile_solution::solve(whole, tip, 0.0, 1.0, {0.0})[0];
        const double det = um[0] * us[1] - us[0] * um[1];
        // (M, S) = K (y, theta): K1 shear per deflection, K2 shear per slope, K3 moment per
        // deflection, K4 moment per slope.
        const double k[4] = {um[1] / det, um[0] / det, us[1] / det, us[0] / det};
        for (int j = 0; j < 4; ++j)
            EXPECT_NEAR(std::fabs(p.k[static_cast<size_t>(j)]), std::fabs(k[j]), 1e-6 * std::fabs(k[j])) << "K" << j + 1;
        // The ground row: the layers' lengths are printed to the millimetre.
        size_t g = 0;
        while (g < p.rows.size() && std::fabs(p.rows[g][0] - p.x_gl) > 0.003) ++g;
        ASSERT_LT(g + 10, p.rows.size());
        const double x_gl = p.rows[g][0];
        std::vector<double> xs;
        // The tables take an embedded state 0.01 mm above its row (at the ground itself, there).
        for (size_t r = g; r < p.rows.size(); ++r) xs.push_back(std::max(0.0, p.rows[r][0] - x_gl - 0.00001));
        const double s = p.rows[g][3];
        const auto fix = pile_solution::solve(p.layers, tip, p.rows[g][2], s, xs);
        const auto pin = pile_solution::solve(p.layers, tip, p.rows[g][5], s, xs);
        double mf = 0.0, mp = 0.0;
        for (size_t r = 0; r < xs.size(); ++r) {
            mf = std::max(mf, std::fabs(fix[r][2]));
            mp = std::max(mp, std::fabs(pin[r][2]));
        }
        for (size_t r = 0; r < xs.size(); ++r) {
            const auto& row = p.rows[g + r];
            ASSERT_NEAR(row[2], fix[r][2], 1e-6 * mf) << "fixed head, M at " << row[0] << " m";
            ASSERT_NEAR(row[3], fix[r][3], 1e-6 * mf) << "fixed head, S at " << row[0] << " m";
            ASSERT_NEAR(row[5], pin[r][2], 1e-6 * mp) << "pinned head, M at " << row[0] << " m";
        }
    }
}

}  // namespace

// Long piles in dense ground: every embedded row of both 1 m tables of every case and pile against
// the whole embedded pile solved at once from the printed layers and the printed forces at the
// ground (the pinned head has the fixed head's shear there), within 1e-6 of the table's largest
// |M|. stress.cal at its own 150 m (bL 30 to 39 in its layered soil) and the template at 122 m
// (bL up to 37).
TEST(PileAnalysisOnFixtures, LongPileTablesAgreeWithTheWholePileSolvedAtOnce) {
    std::ifstream f(NEWFILE_QZ2, std::ios::binary);
    std::ostringstream raw;
    raw << f.rdbuf();
    const std::string tmpl = cal_fixture::replace_line(result_fixture::utf8_text(raw.str()), "$杭　長",
                                                       " 122.000 122.000            $杭　長 （埋込長含む）               (m)");
    for (const char* name : {"stress.cal", "template at 122 m"}) {
        SCOPED_TRACE(name);
        qpx_test::TempDir dir;
        if (*name == 's') {
            ASSERT_EQ(run_fixture(dir, name).exit_code, 0);
        } else {
            cal_fixture::write(dir, tmpl);
            const qpx_test::RunResult r = qpx_test::run_program("KOBU", dir.path());
            ASSERT_EQ(r.exit_code, 0) << r.err;
        }
        expect_tables_agree(dir.read("kuihan.sik"));
    }
}

// A slender pile (D 500, t 9) in dense sand (N 50) under 1 m waves, where one layer's beta l
// reaches 560 to 780, and in the stiffest soil the reader takes, beyond 2,000: the springs once
// passed the largest double here and the run was refused.
// Every length the pages accept is computed, and its tables and springs are those of the whole
// pile solved at once.
TEST(PileAnalysisOnFixtures, SlenderPileInDenseSandIsComputedAtAnyLength) {
    std::ifstream f(NEWFILE_QZ2, std::ios::binary);
    std::ostringstream raw;
    raw << f.rdbuf();
    std::string tmpl = result_fixture::utf8_text(raw.str());
    tmpl = cal_fixture::replace_line(tmpl, "$波高", "   1.000   1.000   1.000   0.000    $波高");
    tmpl = cal_fixture::replace_line(tmpl, "$杭　径", "   500.0   500.0            $杭　径 （外径）");
    tmpl = cal_fixture::replace_line(tmpl, "$杭厚さ１", "   9.000   9.000            $杭厚さ１ （杭頭から）");
    tmpl = cal_fixture::replace_line(tmpl, "$杭厚さ２", "   9.000   9.000            $杭厚さ２ （変化位置以降）");
    for (std::string::size_type at; (at = tmpl.find("   4  10   ")) != std::string::npos;)
        tmpl.replace(at, 11, "   4  50   ");
    // The largest Kh the reader takes, given (beta 2.06, beta l over 2,000).
    std::string stiffest = tmpl;
    for (std::string::size_type at; (at = stiffest.find("   4  50           0.000")) != std::string::npos;)
        stiffest.replace(at, 24, "   1  50     9999999.000");
    struct Row { const char* len; const std::string* input; const char* beta; };
    const Row rows[] = {{" 720.000", &tmpl, "0.798375"}, {" 900.000", &tmpl, "0.798375"},
                        {" 999.000", &tmpl, "0.798375"}, {" 999.000", &stiffest, "2.059189"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.len) + " m, beta " + row.beta);
        qpx_test::TempDir dir;
        cal_fixture::write(dir, cal_fixture::replace_line(*row.input, "$杭　長", std::string(row.len) + row.len + "            $杭　長"));
        const qpx_test::RunResult r = qpx_test::run_program("KOBU", dir.path());
        ASSERT_EQ(r.exit_code, 0) << r.err;
        const std::string kuihan = result_fixture::utf8_text(dir.read("kuihan.sik"));
        ASSERT_NE(kuihan.find("115.335720"), std::string::npos) << "the slender wall in the ground";
        ASSERT_NE(kuihan.find(row.beta), std::string::npos) << "the soil's beta";
        expect_tables_agree(dir.read("kuihan.sik"));
    }
}
