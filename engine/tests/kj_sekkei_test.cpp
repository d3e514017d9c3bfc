// Design pile forces and the joint-check files.
#include "cal_fixture.h"
#include "case_fixture.h"
#include "case_tbl.h"
#include "alloc.h"
#include "chk_kuitou.h"
#include "cp932.h"
#include "gaibu.h"
#include "kj_sekkei.h"
#include "numeric.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <numbers>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using cal_fixture::InDir;
using qpx_test::crlf;
using qpx_test::TempDir;

void set_factors(int row, double f0, double f1) {
    gaibu.lsf_tbl[row][0] = f0;
    gaibu.lsf_tbl[row][1] = f1;
    gaibu.lsf_eq[row] = std::fabs(f0 - f1) < 0.0001 ? 1 : 2;
}

// A small deterministic spread of forces, with zeros and values below the 0.0001 threshold.
double spread(int k) {
    static const double v[] = {0.0, 125.5, -80.25, 0.00005, 310.0, -0.00009, 42.0, -260.75, 0.0, 17.5, -3.25};
    return v[k % 11] * (1 + (k / 11) % 3);
}

// The combinations as the design's table of them states them, independently of the engine's own
// tables: per time (0 wave, 1 seismic) the load kind of each of the four terms and the factor row
// it takes (rows 0 permanent, 1 wave, 2 seismic, 3 other force at wave time, 4 at seismic time).
struct Term {
    int kind, row;
};
const Term kTerms[2][4] = {{{0, 0}, {1, 1}, {2, 3}, {3, 3}}, {{0, 0}, {4, 2}, {5, 4}, {6, 4}}};

// The force of a term: kinds 0 and 1 per tide level and side, the other kinds per side alone.
double force(int kind, int c, int p, int t, int g) { return gaibu.kj_pf[kind][c][p][kind <= 1 ? t : 0][g]; }

// The cells each time combines: wave time every level studied (study pattern below 3) on the
// crest side, and on the trough side where the trough is studied; seismic time the levels
// studied with earthquakes (pattern 2), both sides.
bool cell_used(int u, int t, int g) {
    if (u == 1) return gaibu.kento_sw[t] == 2;
    return gaibu.kento_sw[t] < 3 && (g == 0 || gaibu.hikinami_sw[t] == 1);
}

// Every combined value of one cell, in the order of the factor tuples: two terms, three when the
// third kind's force is more than 0.0001, four when the fourth kind's is; each term with every
// factor of its row (one where the row's two values agree).
struct Combo { double value; int idx[4]; };
std::vector<Combo> all_combos(int u, int c, int p, int t, int g) {
    double pf[4];
    for (int i = 0; i < 4; ++i) pf[i] = force(kTerms[u][i].kind, c, p, t, g);
    const bool has3 = std::fabs(pf[3]) > 0.0001, has2 = has3 || std::fabs(pf[2]) > 0.0001;
    const int n = has3 ? 4 : has2 ? 3 : 2;
    int lim[4];
    for (int i = 0; i < 4; ++i) lim[i] = i < n ? gaibu.lsf_eq[kTerms[u][i].row] : 1;
    std::vector<Combo> out;
    for (int w = 0; w < lim[0]; ++w)
        for (int A = 0; A < lim[1]; ++A)
            for (int B = 0; B < lim[2]; ++B)
                for (int C = 0; C < lim[3]; ++C) {
                    const int idx[4] = {w, A, B, C};
                    double v = 0.0;
                    for (int i = 0; i < n; ++i) v += pf[i] * gaibu.lsf_tbl[kTerms[u][i].row][idx[i]];
                    out.push_back({v, {w, A, B, C}});
                }
    return out;
}

// The governing value of one cell: the first of largest magnitude.
using Best = Combo;
Best brute(int u, int c, int p, int t, int g) {
    Best b{0.0, {0, 0, 0, 0}};
    for (const Combo& k : all_combos(u, c, p, t, g))
        if (std::fabs(k.value) > std::fabs(b.value)) b = k;
    return b;
}

// kj_combine with its KJ_PTN.CSV in the current folder.
void combine_to_file() {
    TextWriter ptn;
    kj_open(ptn, "KJ_PTN.CSV");
    kj_combine(ptn);
    ptn.close();
}

// Two levels: H.W.L waves with trough, L.W.L waves and earthquake without trough.
void setup_two_levels() {
    setup_cases({{1, 1, 1}, {2, 2, 0}}, 0.2);
    gaibu.tide_name[0] = "H.H.W.L";
    gaibu.tide_name[1] = "H.W.L";
    gaibu.tide_name[2] = "L.W.L";
    gaibu.tide_name[3] = "ARB";
    set_factors(0, 1.0, 0.9);
    set_factors(1, 1.3, 1.3);
    set_factors(2, 1.0, 1.2);
    set_factors(3, 1.1, 0.8);
    set_factors(4, 1.0, 1.0);
}

TEST(KjCombine, GoverningValuesMatchBruteForceOverFactorTuples) {
    setup_two_levels();
    int k = 0;
    for (auto& kind : gaibu.kj_pf)
        for (auto& comp : kind)
            for (auto& pile : comp)
                for (auto& tide : pile)
                    for (double& v : tide) v = spread(k++);
    TempDir dir;
    InDir in(dir.path());
    combine_to_file();
    kj_design();
    // Every combined value of the used cells, gathered per time, pile and component; the design
    // values are then read off them: the largest and smallest N (0 when none passes it), the M of
    // largest magnitude, and the S of largest magnitude among those that push the pile towards
    // its own edge (the front pile's edge lies on the + side, the rear pile's on the - side),
    // else among all. Ties keep the first combination, in the order of the tuples.
    std::vector<double> vals[2][2][3];
    for (int u = 0; u < 2; ++u)
        for (int c = 0; c < 3; ++c)
            for (int p = 0; p < 2; ++p)
                for (int t = 0; t < 4; ++t)
                    for (int g = 0; g < 2; ++g) {
                        const bool used = cell_used(u, t, g);
                        const Best b = used ? brute(u, c, p, t, g) : Best{0.0, {0, 0, 0, 0}};
                        EXPECT_EQ(gaibu.kj_max[u][c][p][t][g], b.value) << u << c << p << t << g;
                        for (int i = 0; i < 4; ++i)
                            EXPECT_EQ(gaibu.kj_idx[u][c][p][t][g][i], b.idx[i]) << u << c << p << t << g << i;
                        if (!used) continue;
                        for (const Combo& k : all_combos(u, c, p, t, g)) vals[u][p][c].push_back(k.value);
                    }
    const auto by_size = [](double a, double b) { return std::fabs(a) < std::fabs(b); };
    const auto largest = [&](const std::vector<double>& v) {
        return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end(), by_size);
    };
    double des[2][2][4] = {};
    for (int u = 0; u < 2; ++u)
        for (int p = 0; p < 2; ++p) {
            std::vector<double> n = vals[u][p][0];
            n.push_back(0.0);
            des[u][p][0] = *std::max_element(n.begin(), n.end());
            des[u][p][3] = *std::min_element(n.begin(), n.end());
            des[u][p][2] = largest(vals[u][p][2]);
            const double edge_sign = p == 0 ? 1.0 : -1.0;
            std::vector<double> edgeward;
            std::copy_if(vals[u][p][1].begin(), vals[u][p][1].end(), std::back_inserter(edgeward),
                         [&](double h) { return h * edge_sign > 0.0; });
            const double e = largest(edgeward);
            des[u][p][1] = std::fabs(e) > 0.0001 ? e : largest(vals[u][p][1]);
        }
    for (int u = 0; u < 2; ++u)
        for (int p = 0; p < 2; ++p)
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(gaibu.kj_des[u][p][i], des[u][p][i]) << u << p << i;
                EXPECT_EQ(gaibu.kj_sekkei[u][p][i], des[u][p][i]);
                // the combination kept with each value is a used cell's and its terms give it
                const kj_source& s = kj_des_source(u, p, i);
                EXPECT_EQ(s.value, des[u][p][i]) << u << p << i;
                if (s.n == 0) {
                    EXPECT_EQ(des[u][p][i], 0.0) << u << p << i;
                    continue;
                }
                ASSERT_TRUE(s.t >= 0 && cell_used(u, s.t, s.g)) << u << p << i;
                double sum = 0.0;
                for (int k = 0; k < s.n; ++k) sum += s.f[k] * s.gam[k];
                EXPECT_EQ(sum, s.value) << u << p << i;
            }
    // the used cells: wave time H.W.L both sides and L.W.L side 0, seismic time L.W.L both sides
    EXPECT_NE(gaibu.kj_max[0][0][0][1][1], 0.0);
    EXPECT_EQ(gaibu.kj_max[0][0][0][2][1], 0.0);
    EXPECT_EQ(gaibu.kj_max[1][0][0][1][0], 0.0);
}

// The lines of KJ_PTN.CSV for one cell with the given factors and other forces.
std::vector<std::string> ptn_lines(double f0b, double f1b, double p2, double p3) {
    setup_cases({{0, 1, 0}}, 0.0);
    gaibu.tide_name[0] = "H.H.W.L";
    set_factors(0, 1.0, f0b);
    set_factors(1, 1.2, f1b);
    set_factors(3, 1.5, 0.5);
    gaibu.kj_pf[0][0][0][0][0] = 100.0;
    gaibu.kj_pf[1][0][0][0][0] = 10.0;
    gaibu.kj_pf[2][0][0][0][0] = p2;
    gaibu.kj_pf[3][0][0][0][0] = p3;
    TempDir dir;
    InDir in(dir.path());
    combine_to_file();
    std::vector<std::string> lines;
    std::string text = dir.read("KJ_PTN.CSV"), line;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') continue;
        if (text[i] == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += text[i];
        }
    }
    // only the front pile's N cell carries forces; keep its lines
    std::vector<std::string> cell;
    for (const std::string& l : lines)
        if (l.rfind(sj("Ｎ,前杭,"), 0) == 0) cell.push_back(l);
    return cell;
}

TEST(KjPtnCsv, OneLinePerFactorTupleInEachLayout) {
    // equal factors of rows 0 and 1 (within 0.0001): exactly one two-term line
    auto l = ptn_lines(1.00005, 1.2, 0.0, 0.0);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0], sj("Ｎ,前杭,H.H.W.L,港外,0,0,,,,100.000000,1.000000,10.000000,1.200000,,,,,,112.000000"));
    // distinct factors: four
    EXPECT_EQ(ptn_lines(0.9, 1.0, 0.0, 0.0).size(), 4u);
    // V of the other force only: three terms, B over row 3
    l = ptn_lines(1.0, 1.2, 20.0, 0.00005);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[1], sj("Ｎ,前杭,H.H.W.L,港外,0,0,1,,,100.000000,1.000000,10.000000,1.200000,20.000000,0.500000,,,,122.000000"));
    // H present: four terms even when V is 0
    l = ptn_lines(1.0, 1.2, 0.0, -4.0);
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[3], sj("Ｎ,前杭,H.H.W.L,港外,0,0,1,1,,100.000000,1.000000,10.000000,1.200000,0.000000,0.500000,-4.000000,0.500000,,110.000000"));
}

// A pile-design run: ka_case with pile-head results for every case.
struct PileRun {
    ka_case kc{};
    kui_hai hai{};
    star_tbl st;
    std::vector<kui_f> kf;
};

void put_vhm(PileRun& r, int a, int p, double n, double s, double m) {
    if (!r.kc.vhm[a]) r.kc.vhm[a] = std::make_unique<vhm>();
    r.kc.vhm[a]->hn[p] = n;
    r.kc.vhm[a]->hs[p] = s;
    r.kc.vhm[a]->hm[p] = m;
}

TEST(KjResolve, InclinedPileForces) {
    PileRun r;
    mlkacase(r.kc, 1);
    reset_gaibu();
    gaibu.deg_rad = 0.01745329252;
    r.hai.ang[1] = -30.0;
    put_vhm(r, 0, 0, 100.0, 20.0, 5.0);
    put_vhm(r, 0, 1, 100.0, 20.0, 5.0);
    double f[3];
    kj_resolve(r.kc, r.hai, 0, 0, f);
    EXPECT_EQ(f[0], 100.0);
    EXPECT_EQ(f[1], 20.0);
    EXPECT_EQ(f[2], 5.0);
    kj_resolve(r.kc, r.hai, 0, 1, f);
    const double c = std::cos(-30.0 * 0.01745329252), s = std::sin(-30.0 * 0.01745329252);
    EXPECT_DOUBLE_EQ(f[0], c * 100.0 - s * 20.0);
    EXPECT_DOUBLE_EQ(f[1], c * 20.0 + s * 100.0);
    EXPECT_EQ(f[2], 5.0);
}

TEST(KjFiles, AllowableStressRunWritesZeroFiles) {
    setup_cases({{1, 1, 0}}, 0.0, 0);
    gaibu.tide_name[1] = "H.W.L";
    set_factors(0, 1.0, 1.0);
    set_factors(1, 1.0, 1.0);
    set_kj_ptn(sonota{});
    PileRun r;
    r.kf.resize(gaibu.case_cnt);
    set_ka_case(r.kc, r.kf, r.hai);
    TempDir dir;
    InDir in(dir.path());
    p_kj_check(r.kf);
    set_kj_sekkei(r.kc, r.hai);
    EXPECT_TRUE(dir.exists("KJ_CHECK.CSV"));
    EXPECT_EQ(dir.read("KJ_CHECK.CSV"), "");
    const std::string two_term = ",H.W.L," + sj("港外") + ",0,0,,,,0.000000,1.000000,0.000000,1.000000,,,,,,0.000000\r\n";
    std::string want;
    for (const char* c : {"Ｎ", "Ｓ", "Ｍ"})
        for (const char* p : {"前杭", "後杭"}) want += sj(c) + "," + sj(p) + two_term;
    EXPECT_EQ(dir.read("KJ_PTN.CSV"), want);
    EXPECT_EQ(dir.read("KJ_MAXB.DAT"), "");
    std::string maxa;
    for (int p = 0; p < 2; ++p)
        for (int c = 0; c < 3; ++c)
            maxa += "1 0 " + std::to_string(p) + " " + std::to_string(c) +
                    " 0.000 1.000 0.000 1.000 0.000 0.000 0.000 0.000 0.000\r\n";
    EXPECT_EQ(dir.read("KJ_MAXA.DAT"), maxa);
    std::string zeros;
    for (int k = 0; k < 4; ++k) zeros += "0.000 0.000 0.000 0.000 0.000 0.000 0.000 0.000\r\n";
    EXPECT_EQ(dir.read("KJ_MAX.DAT"), zeros);
}

// H.W.L with waves only (no trough), L.W.L with earthquakes, no other force; pile-head forces of
// every pile-design case set by hand.
TEST(KjFiles, PileDesignRunFromCaseForcesToDesignValues) {
    setup_cases({{1, 1, 0}, {2, 2, 0}}, 0.2);
    gaibu.tide_name[1] = "H.W.L";
    gaibu.tide_name[2] = "L.W.L";
    set_factors(0, 1.0, 1.0);
    set_factors(1, 1.5, 1.5);
    set_factors(2, 1.0, 1.0);
    set_kj_ptn(sonota{});
    // rows: 0 H.W.L kind 0, 1 kind 1, then L.W.L kind 0, kind 1, kind 0 side 1, kind 4 side 0, side 1
    ASSERT_EQ(gaibu.ptn_cnt, 7);
    PileRun r;
    r.kf.resize(gaibu.case_cnt);
    r.kf[gaibu.antei_cnt].v[0] = 12.5;
    r.kf[gaibu.antei_cnt].v[1] = 25.0;
    set_ka_case(r.kc, r.kf, r.hai);
    const int a0 = gaibu.antei_cnt;
    const double n[7] = {300.0, -50.0, 280.0, -60.0, 280.0, -400.0, 390.0};
    for (int j = 0; j < 7; ++j)
        for (int p = 0; p < 2; ++p) put_vhm(r, a0 + j, p, n[j] + 10.0 * p, 0.0, 0.0);
    for (int a = 0; a < a0; ++a) put_vhm(r, a, 0, 0.0, 0.0, 0.0);
    r.st.v_star.assign(gaibu.case_cnt, {7.0, 8.0});
    TempDir dir;
    InDir in(dir.path());
    p_kj_check(r.kf);
    p_vhm_chk(r.kc, r.hai, r.st);
    set_kj_sekkei(r.kc, r.hai);
    // wave time: H.W.L 300 + 1.5 (-50) = 225, L.W.L 280 - 90 = 190; seismic: L.W.L 280 - 400,
    // and side 1: 280 + 390 = 670; the rear pile's forces are 10 more each
    EXPECT_EQ(gaibu.kj_max[0][0][0][1][0], 225.0);
    EXPECT_EQ(gaibu.kj_max[0][0][0][2][0], 190.0);
    EXPECT_EQ(gaibu.kj_max[1][0][0][2][0], -120.0);
    EXPECT_EQ(gaibu.kj_max[1][0][0][2][1], 670.0);
    EXPECT_EQ(gaibu.kj_des[0][0][0], 225.0);
    EXPECT_EQ(gaibu.kj_des[0][0][3], 0.0);   // every wave-time N positive: smallest is 0
    EXPECT_EQ(gaibu.kj_des[1][1][0], 690.0);
    EXPECT_EQ(gaibu.kj_des[1][1][3], -100.0);
    EXPECT_EQ(dir.read("KJ_CHECK.CSV").substr(0, 76),
              crlf("12.500000,0.000000,0.000000,0.000000\n25.000000,0.000000,0.000000,0.000000\n"));
    EXPECT_EQ(dir.read("KJ_MAX.DAT"),
              crlf("225.000 0.000 0.000 0.000 250.000 0.000 0.000 0.000\n"
                   "225.000 0.000 0.000 0.000 250.000 0.000 0.000 0.000\n"
                   "670.000 0.000 0.000 -120.000 690.000 0.000 0.000 -100.000\n"
                   "670.000 0.000 0.000 -120.000 690.000 0.000 0.000 -100.000\n"));
    // KJ_MAXA.DAT: only side 0 of both levels; KJ_MAXB.DAT: both sides of L.W.L
    const std::string maxa = dir.read("KJ_MAXA.DAT"), maxb = dir.read("KJ_MAXB.DAT");
    EXPECT_EQ(maxa.rfind("1 0 0 0 300.000 1.000 -50.000 1.500 0.000 0.000 0.000 0.000 225.000\r\n", 0), 0u);
    EXPECT_NE(maxa.find("2 0 1 0 290.000 1.000 -50.000 1.500"), std::string::npos);
    EXPECT_EQ(maxa.find("2 1 "), std::string::npos);
    EXPECT_EQ(maxb.rfind("2 0 0 0 280.000 1.000 -400.000 1.000", 0), 0u);
    EXPECT_NE(maxb.find("2 1 0 0 280.000 1.000 390.000 1.000 0.000 0.000 0.000 0.000 670.000\r\n"), std::string::npos);
    const std::string csv = to_utf8(dir.read("KJ_MAX.CSV"));
    EXPECT_EQ(csv.rfind("【波圧作用時】\r\nH.W.L,港外,前杭,Ｎ,300.000000,1.000000,-50.000000,1.500000,", 0), 0u);
    EXPECT_NE(csv.find("【地震時】\r\nL.W.L,港外,前杭,Ｎ,280.000000,1.000000,-400.000000,1.000000"), std::string::npos);
    EXPECT_NE(csv.find("\r\n\r\n\r\n【波圧作用時】,,前杭,,,後杭,,\r\n,,Ｎ (kN),Ｓ (kN),Ｍ (kN),Ｎ (kN),Ｓ (kN),Ｍ (kN)\r\n"
                       "H.W.L,港外,225.000000,0.000000,0.000000,250.000000,0.000000,0.000000\r\n"
                       "L.W.L,港外,190.000000,0.000000,0.000000,215.000000,0.000000,0.000000\r\n"
                       "設計用値,,225.000000,0.000000,0.000000,250.000000,0.000000,0.000000\r\n"
                       ",,0.000000,,,0.000000,,\r\n\r\n【地 震 時】,,前杭,"),
              std::string::npos);
    EXPECT_TRUE(csv.ends_with("\r\n,,-120.000000,,,-100.000000,,\r\n"));
    // VHM_CHK.CSV: the pile-design case rows carry the pile-design forces and a third blank line
    const std::string vhm = to_utf8(dir.read("VHM_CHK.CSV"));
    EXPECT_EQ(vhm.rfind("ｹｰｽNo.,外力,,,,,,,,,,,,等価接点力,,\r\n,Ｖ,Ｈ,Ｍ,,Ｖ,Ｈ,Ｍ,,Ｎ,Ｓ,Ｍ,,Ｖ*,Ｈ*,Ｍ*\r\n", 0), 0u);
    const std::string blank = ",,,,,,,,,,,,,,\r\n";
    EXPECT_NE(vhm.find("4,25.000000,-0.000000,0.000000,,300.000000,0.000000,0.000000,,300.000000,0.000000,0.000000,,"
                       "7.000000,0.000000,0.000000\r\n,,,,,310.000000,0.000000,0.000000,,310.000000,0.000000,0.000000,,"
                       "8.000000,0.000000,0.000000\r\n" + blank + blank + blank + "5,"),
              std::string::npos);
    EXPECT_NE(vhm.find(blank + blank + "4,"), std::string::npos);  // the stability cases have two
}

// The seismic block of one level, both sides: permanent force x 1.1 or 1.0, seismic force x 0 or
// 1.0, the seismic force of the two sides opposite as the stability cases give them. Each row
// puts forces on one pile; the design values must come from whichever combination of whichever
// side gives the extreme each check wants, and the joint check must then run the checks that
// those values call for.
TEST(KjDesign, EachCheckGetsItsOwnExtremeOverEveryCombination) {
    struct Force { double perm, seis0, seis1; };   // permanent, seismic of side 0 and of side 1
    const struct Row {
        const char* what;
        int pile;
        Force n, s, m;
        double v_plus, v_minus, h, mom;   // design values
        bool push, pull, hor;             // checks made
    } rows[] = {
        // push only: 1.1 x 500 + 200
        {"push only", 0, {500, 200, 100}, {0, 0, 0}, {0, 0, 0}, 750, 0, 0, 0, true, false, false},
        // pull only: 1.1 x -300 - 100
        {"pull only", 1, {-300, -100, 50}, {0, 0, 0}, {0, 0, 0}, 0, -430, 0, 0, false, true, false},
        // a side whose largest magnitude is a push (550) hides the pull 500 - 600 = -100, and the
        // front pile's largest S points away (-1.1 - 40) while 40 - 1 pushes it to its edge
        {"mixed signs, front pile", 0, {500, -600, 600}, {-1, 40, -40}, {10, 100, -100}, 1150, -100, 39, 111, true,
         true, true},
        // the rear pile's edge is harbourward: -200 + 1 towards it, 1.1 + 200 away
        {"towards the rear edge", 1, {500, -600, 600}, {1, -200, 200}, {-10, -100, 100}, 1150, -100, -199, -111, true,
         true, true},
        // no combination pushes the front pile seaward: the largest S stays, and no check
        {"away from the front edge", 0, {100, 0, 0}, {-10, 5, -5}, {0, 0, 0}, 110, 0, -16, 0, true, false, false},
        // the rear pile pushed only seaward, towards the front edge it does not stand at
        {"rear pile pushed seaward", 1, {100, 0, 0}, {10, 5, -5}, {0, 0, 0}, 110, 0, 16, 0, true, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        setup_cases({{2, 2, 0}}, 0.2);
        set_factors(0, 1.1, 1.0);
        set_factors(1, 1.0, 1.0);
        set_factors(2, 0.0, 1.0);
        set_factors(4, 1.0, 1.0);
        const Force* f[3] = {&r.n, &r.s, &r.m};
        for (int c = 0; c < 3; ++c)
            for (int g = 0; g < 2; ++g) {
                gaibu.kj_pf[0][c][r.pile][2][g] = f[c]->perm;
                gaibu.kj_pf[4][c][r.pile][0][g] = g == 0 ? f[c]->seis0 : f[c]->seis1;
            }
        kj_design();
        const double* d = gaibu.kj_sekkei[1][r.pile];
        EXPECT_DOUBLE_EQ(d[0], r.v_plus);
        EXPECT_DOUBLE_EQ(d[3], r.v_minus);
        EXPECT_DOUBLE_EQ(d[1], r.h);
        EXPECT_DOUBLE_EQ(d[2], r.mom);
        // the joint check of the seismic block with these design values
        gaibu.pai = std::numbers::pi;
        gaibu.fck_sup = 24.0;
        gaibu.lsf_gm_c[0] = 1.3;
        for (int k = 0; k < 4; ++k) {
            gaibu.joint_sw[k] = 1;
            gaibu.joint_v[k] = 1.3;
        }
        gaibu.lsf_row8[1] = 1.0;
        kui_hai hai{};
        for (int p = 0; p < 2; ++p) {
            hai.dia[p] = 0.8;
            hai.ume_v[p] = 1.0;
            hai.h_push[p] = 1.5;
            hai.h_pull[p] = 1.2;
            hai.p_push[p] = 0.005;
            hai.p_pull[p] = 0.004;
            hai.edge[p] = 50.0;
        }
        gkui_t g{};
        chk_punch_lsd(1, r.pile, d[0], d[3], d[1], d[2], hai, g);
        EXPECT_EQ(g.sw[0] == 1, r.push);
        EXPECT_EQ(g.sw[4] == 1, r.pull);
        EXPECT_EQ(g.h_dir == 1 && g.tau_h > 0.0, r.hor);
        if (r.hor) {
            EXPECT_DOUBLE_EQ(g.tau_h, std::fabs(r.h) / (0.5 * (1.0 + 2.0 + 0.8)));
        }
    }
}

// The wave time of H.W.L with its trough: a trough that carries the uplift pulls the piles
// through its wave term, and other forces upward or towards the sea enter with their sign. Each
// row gives the pile forces of one pile; the design values, and the cell and terms each is taken
// from, must follow them. Factors: permanent 1.0 or 0.9, wave 1.3, other forces 1.1 or 0.8.
TEST(KjDesign, UpliftAndNegativeForcesReachTheDesignValues) {
    struct Terms { double perm, crest, trough, v, h; };   // kinds 0, 1 (both sides), 2, 3
    const struct Row {
        const char* what;
        int pile, comp, q;   // component (0 N, 1 S, 2 M) and the design value q of kj_des
        Terms f;
        double want;
        int t, g, n;
        double terms[8];      // (force, factor) pairs
    } rows[] = {
        // the uplift in the trough: 0.9 x 500 + 1.3 x -3000
        {"trough with uplift pulls", 1, 0, 3, {500, 200, -3000, 0, 0}, -3450, 1, 1, 2, {500, 0.9, -3000, 1.3}},
        // an upward other force adds its pull: 0.9 x 500 + 1.3 x -3000 + 1.1 x -200
        {"upward force adds to the pull", 1, 0, 3, {500, 200, -3000, -200, 0}, -3670, 1, 1, 3,
         {500, 0.9, -3000, 1.3, -200, 1.1}},
        // no trough pull: an upward force alone makes the pull, 0.9 x 100 + 1.3 x 10 + 1.1 x -400
        {"upward force alone pulls", 0, 0, 3, {100, 10, 10, -400, 0}, -337, 1, 0, 3, {100, 0.9, 10, 1.3, -400, 1.1}},
        // a force towards the sea pushes the rear pile to its edge: 1.0 x 0 + 1.3 x 100 + 1.1 x 0
        // + 1.1 x -800 (the trough side gives 1.3 x 150 - 880 = -685)
        {"seaward force towards the rear edge", 1, 1, 1, {0, 100, 150, 0, -800}, -750, 1, 0, 4,
         {0, 1.0, 100, 1.3, 0, 1.1, -800, 1.1}},
        // its moment: 0.9 x 20 + 1.3 x -30 + 1.1 x 0 + 1.1 x -900 (the trough side, -30 against 10)
        {"seaward force's moment", 1, 2, 2, {20, 10, -30, 0, -900}, -1011, 1, 1, 4,
         {20, 0.9, -30, 1.3, 0, 1.1, -900, 1.1}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        setup_cases({{1, 1, 1}}, 0.0);
        set_factors(0, 1.0, 0.9);
        set_factors(1, 1.3, 1.3);
        set_factors(3, 1.1, 0.8);
        std::memset(gaibu.kj_pf, 0, sizeof gaibu.kj_pf);
        for (int g = 0; g < 2; ++g) {
            gaibu.kj_pf[0][r.comp][r.pile][1][g] = r.f.perm;
            gaibu.kj_pf[1][r.comp][r.pile][1][g] = g == 0 ? r.f.crest : r.f.trough;
            gaibu.kj_pf[2][r.comp][r.pile][0][g] = r.f.v;
            gaibu.kj_pf[3][r.comp][r.pile][0][g] = r.f.h;
        }
        kj_design();
        EXPECT_NEAR(gaibu.kj_des[0][r.pile][r.q], r.want, 1e-9);
        const kj_source& s = kj_des_source(0, r.pile, r.q);
        EXPECT_EQ(s.t, r.t);
        EXPECT_EQ(s.g, r.g);
        ASSERT_EQ(s.n, r.n);
        for (int i = 0; i < r.n; ++i) {
            EXPECT_DOUBLE_EQ(s.f[i], r.terms[2 * i]) << i;
            EXPECT_DOUBLE_EQ(s.gam[i], r.terms[2 * i + 1]) << i;
        }
    }
}

TEST(KjFiles, AFileThatCannotBeCreatedIsNamed) {
    for (const char* name : {"KJ_CHECK.CSV", "VHM_CHK.CSV", "KJ_PTN.CSV", "KJ_MAXA.DAT", "KJ_MAXB.DAT", "KJ_MAX.CSV",
                             "KJ_MAX.DAT"}) {
        setup_cases({{1, 1, 0}}, 0.0);
        TempDir dir;
        InDir in(dir.path());
        std::filesystem::create_directory(dir / name);  // a folder in the file's place
        PileRun r;
        r.kf.resize(gaibu.case_cnt);
        set_ka_case(r.kc, r.kf, r.hai);
        EXPECT_EQ(qpx_test::fatal_message([&] {
                      p_kj_check(r.kf);
                      p_vhm_chk(r.kc, r.hai, r.st);
                      set_kj_sekkei(r.kc, r.hai);
                  }),
                  sj("ファイル[") + name + sj("]をオープンできません (cwall)"));
    }
}

}  // namespace
