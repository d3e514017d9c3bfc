// Self weight and buoyancy of the superstructure: the weights of the pieces, JIJYU.DAT, the
// submerged part at a water level, and the weights against independent polygon arithmetic.
#include "bun_snkk.h"
#include "cal_fixture.h"
#include "cp932.h"
#include "gaibu.h"
#include "geom.h"
#include "get_jijyu.h"
#include "outline_corpus.h"
#include "poly_check.h"
#include "testing.h"
#include "winmain.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using poly::Poly;
using qpx_test::fatal_message;
using qpx_test::TempDir;

namespace {

// The superstructure of one outline: point list, ring, block "a", group 0.
struct Super {
    xy p{};
    ring r{};
    an_jy g{};
    brk_name b{};
    explicit Super(const Poly& o, double gam = 24.0, double gam_w = 14.0) {
        reset_gaibu();
        poly::make_outline(o, p, r);
        g.n = 1;
        g.b_n[0] = 1;
        g.name[0][0] = "a";
        b.n = 1;
        b.name[0] = "a";
        b.gam[0] = gam;
        b.gam_w[0] = gam_w;
    }
    std::span<const ring> rings() const { return {&r, 1}; }
    c_jijyu weigh(int mode = 0) {
        c_jijyu cj{};
        j_bnkt jb{};
        get_jijyu(p, g, 0, b, rings(), cj, mode, jb);
        return cj;
    }
};

// Weight, moment about point 0 and seismic moment of a region, straight from its polygon.
struct Expect {
    double w, wx, hwy;
};
Expect expect(const Poly& region, double gam, double kh, poly::Pt origin) {
    const double a = poly::area(region);
    const poly::Pt s = poly::moment(region);
    return {gam * a, gam * (s.first - origin.first * a), kh * gam * (s.second - origin.second * a)};
}

// The record's totals against the region, allowing for the 3-decimal rounding of each piece.
void expect_totals(const c_jijyu& cj, const Expect& e, const std::string& what) {
    const double tol = 0.002 * std::fabs(e.w) + 0.001 * cj.n + 0.01;
    EXPECT_NEAR(cj.sum_w, e.w, tol) << what;
    EXPECT_NEAR(cj.sum_wx, e.wx, 12 * tol) << what;
    EXPECT_NEAR(cj.sum_hwy, e.hwy, 12 * tol) << what;
}

}  // namespace

TEST(GetJijyu, RectangleTenByThree) {
    Super s({{0, 0}, {0, 3}, {10, 3}, {10, 0}});
    gaibu.shindo = 0.15;
    const c_jijyu cj = s.weigh();
    ASSERT_EQ(cj.n, 1);
    EXPECT_EQ(cj.type[0], 2);
    EXPECT_EQ(cj.pm[0], 1);
    EXPECT_EQ(cj.kh, 0.15);
    EXPECT_EQ(cj.a[0], 10.0);
    EXPECT_EQ(cj.b[0], 3.0);
    EXPECT_EQ(cj.gam[0], 24.0);
    EXPECT_EQ(cj.w[0], 720.0);
    EXPECT_EQ(cj.x[0], 5.0);
    EXPECT_EQ(cj.y[0], 1.5);
    EXPECT_EQ(cj.wx[0], 3600.0);
    EXPECT_EQ(cj.hw[0], 108.0);
    EXPECT_EQ(cj.hwy[0], 162.0);
    EXPECT_EQ(cj.sum_w, 720.0);
    EXPECT_EQ(cj.sum_hw, 108.0);
    EXPECT_EQ(cj.sum_wx, 3600.0);
    EXPECT_EQ(cj.sum_hwy, 162.0);
}

// Each right-triangle pattern of the cutting step, and a general triangle: base times height
// is twice the area, and the lever arms end at the centroid.
TEST(SetWhm, TriangleRulesGiveAreaAndCentroid) {
    const Poly tris[] = {
        {{1, 0}, {0, 3}, {1, 3}},    // right angle at r, r over p
        {{5, 0}, {5, 3}, {7, 3}},    // right angle at q, p under q
        {{0, 0}, {2, 3}, {2, 0}},    // right angle at r, q over r
        {{6, 0}, {6, 3}, {8, 0}},    // right angle at p, q over p (F, B, C with F under B)
        {{0, 0}, {4, 1}, {1, 3}},    // general
        {{0, 0}, {1, 3}, {4, 1}},    // general, other way round
    };
    for (const Poly& t : tris) {
        xy p{};
        ring r{};
        poly::make_outline(t, p, r);
        const int o = set_xy(p, -1.0, -2.0);  // the origin point
        snkk_skk s{};
        mov_snkk(s, 0, 1, 2, 0);
        c_jijyu cj{};
        set_whm(o, p, 24.0, s, cj);
        ASSERT_EQ(cj.n, 1);
        const poly::Pt m = poly::moment(t);
        const double area = poly::area(t);
        EXPECT_NEAR(cj.a[0] * cj.b[0] / 2.0, area, 1e-12) << t[0].first << "," << t[1].first;
        EXPECT_NEAR(cj.x[0], m.first / area + 1.0, 1e-12);
        EXPECT_NEAR(cj.y[0], m.second / area + 2.0, 1e-12);
        if (&t >= &tris[4]) {
            EXPECT_NEAR(cj.a[0], std::sqrt(17.0), 1e-12) << "a general triangle stands on its longest side";
        }
    }
}

TEST(SetWhm, FlatTriangleWeighsNothing) {
    xy p{};
    ring r{};
    poly::make_outline({{0, 0}, {2, 1}, {4, 2}}, p, r);
    snkk_skk s{};
    mov_snkk(s, 0, 1, 2, 0);
    c_jijyu cj{};
    set_whm(0, p, 24.0, s, cj);
    EXPECT_EQ(cj.b[0], 0.0);
    EXPECT_NEAR(cj.a[0], std::sqrt(20.0), 1e-12);
    EXPECT_NEAR(cj.x[0], 2.0, 1e-12);
    EXPECT_NEAR(cj.y[0], 1.0, 1e-12);
}

TEST(GetJijyu, JijyuDatSetsTheUnitWeightsOfThePieces) {
    const Poly trapezoid{{0, 0}, {0, 3}, {6, 3}, {8, 0}};  // rectangle 6 x 3, then triangle 2 x 3
    struct Case {
        const char* file;   // nullptr: no file
        double g0, g1;      // unit weights of the two pieces afterwards
        const char* what;
    };
    const Case cases[] = {
        {nullptr, 24, 24, "no file"},
        {"1\n2\n23.0\n22.5\n", 23, 22.5, "switch 1, the right count: in cutting order"},
        {"$ unit weights\n1  $switch\n$\n2\n23.0 rc\n$ last\n22.5\n", 23, 22.5, "comment lines and trailing words"},
        {"1\n3\n23.0\n22.5\n21.0\n", 24, 24, "another count changes nothing"},
        {"0\n2\n23.0\n22.5\n", 24, 24, "another switch changes nothing"},
        {"", 24, 24, "empty file"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        if (c.file) dir.write("jijyu.dat", qpx_test::crlf(c.file));
        cal_fixture::InDir in(dir.path());
        Super s(trapezoid);
        const c_jijyu cj = s.weigh();
        ASSERT_EQ(cj.n, 2) << c.what;
        EXPECT_EQ(cj.gam[0], c.g0) << c.what;
        EXPECT_EQ(cj.gam[1], c.g1) << c.what;
        EXPECT_EQ(cj.w[0], 18.0 * c.g0) << c.what;
        EXPECT_EQ(cj.w[1], 3.0 * c.g1) << c.what;
        EXPECT_EQ(cj.sum_w, 18.0 * c.g0 + 3.0 * c.g1) << c.what;
        EXPECT_EQ(s.weigh(1).gam[0], 24.0) << c.what << ": buoyancy does not read the file";
    }
    TempDir dir;
    cal_fixture::InDir in(dir.path());
    Super s(trapezoid);
    dir.write("JIJYU.DAT", "1\r\n2\r\n23.0\r\n");
    EXPECT_EQ(fatal_message([&] { s.weigh(); }), sj("入力データファイル[JIJYU.DAT]の4行目：単位体積重量が2個に足りません"));
    // A weight of 0 is no weight, refused as the calculation input refuses it, at this file's line.
    for (const char* g : {"-1", "0", "0.0"}) {
        dir.write("JIJYU.DAT", std::string("1\r\n2\r\n23.0\r\n") + g + "\r\n");
        EXPECT_EQ(fatal_message([&] { s.weigh(); }), sj("入力データファイル[JIJYU.DAT]の4行目：2番目の単位体積重量が 0 以下です")) << g;
    }
    dir.write("JIJYU.DAT", "1\r\n2\r\n23.0\r\n2O.0\r\n");   // a letter O for a zero
    EXPECT_EQ(fatal_message([&] { s.weigh(); }), sj("入力データファイル[JIJYU.DAT]の4行目：値[2O.0]が数値ではありません"));
    dir.write("JIJYU.DAT", "1.0\r\n2\r\n23.0\r\n20.0\r\n");   // the switch is a whole number
    EXPECT_EQ(fatal_message([&] { s.weigh(); }), sj("入力データファイル[JIJYU.DAT]の1行目：値[1.0]が整数ではありません"));
    // A blank line would read as a switch, a count or a unit weight of 0; a line after the last
    // weight belongs to no piece. Blank lines and comments after the weights hold nothing.
    struct Bad { const char* file; const char* refused; };
    const Bad bad[] = {
        {"1\r\n2\r\n\r\n22.5\r\n", "入力データファイル[JIJYU.DAT]の3行目：値がありません（空行）"},
        {"\r\n1\r\n2\r\n23.0\r\n22.5\r\n", "入力データファイル[JIJYU.DAT]の1行目：値がありません（空行）"},
        {"1\r\n2\r\n23.0\r\n22.5\r\n21.0\r\n", "入力データファイル[JIJYU.DAT]の5行目：データの終わりの後に値[21.0]があります"},
        // The number rule of the calculation input: no weight below 1e-7 or from 1e7 on.
        {"1\r\n2\r\n23.0\r\n1e-300\r\n", "入力データファイル[JIJYU.DAT]の4行目：値[1e-300]が小さすぎます"},
        {"1\r\n2\r\n1e7\r\n22.5\r\n", "入力データファイル[JIJYU.DAT]の3行目：値[1e7]が大きすぎます"},
        {"1\r\n2\r\n23.0\r\n1e309\r\n", "入力データファイル[JIJYU.DAT]の4行目：値[1e309]が大きすぎます"},
        // Lines that end with CR alone are one line: behind a comment mark the whole file would
        // be skipped without a word. That line has no line feed at its end; with one, the CR is a
        // control byte of its line, in a comment as well.
        {"$ weights\r1\r2\r23.0\r22.5\r", "入力データファイル[JIJYU.DAT]の1行目：行末の改行がありません"},
        {"$ weights\r1\r2\r23.0\r22.5\r\n", "入力データファイル[JIJYU.DAT]の1行目：制御文字があります"},
        {"1\r\n2\r\n23.0\r22.5\r\n", "入力データファイル[JIJYU.DAT]の3行目：制御文字があります"},
        {"1\r\n2\r\n$ the\tweights\r\n23.0\r\n22.5\r\n", "入力データファイル[JIJYU.DAT]の3行目：制御文字があります"},
        {"1\r\n2\r\n23.0\r\n22.5\r\n$ \x88\r\n", "入力データファイル[JIJYU.DAT]の5行目：２バイト目の欠けた文字があります"},
    };
    for (const Bad& b : bad) {
        dir.write("JIJYU.DAT", b.file);
        EXPECT_EQ(fatal_message([&] { s.weigh(); }), sj(b.refused)) << b.file;
    }
    dir.write("JIJYU.DAT", "1\r\n2\r\n23.0\r\n22.5\r\n\r\n$ end\r\n");
    EXPECT_EQ(s.weigh().gam[1], 22.5);
}

TEST(GetJijyu, BlockTableProblems) {
    Super s({{0, 0}, {0, 3}, {10, 3}, {10, 0}});
    s.g.name[0][0] = "b";
    EXPECT_EQ(fatal_message([&] { s.weigh(0); }), sj("該当するブロック名称がありません b"));
    const c_jijyu skipped = s.weigh(1);
    EXPECT_EQ(skipped.n, 0) << "buoyancy passes a missing name over";
    EXPECT_EQ(skipped.sum_w, 0.0);
    s.b.n = 0;
    EXPECT_EQ(fatal_message([&] { s.weigh(0); }), sj("ブロックbには要素がありません"));

    Super flat({{0, 0}, {5, 0}, {10, 0}});
    EXPECT_EQ(fatal_message([&] { flat.weigh(0); }), sj("上部工を長方形と三角形に分割できません（要素がありません）"));
}

TEST(GetJijyu, WeightsOfTheCorpusAgreeWithThePolygons) {
    for (const corpus::Outline& o : corpus::outlines()) {
        Super s(o.pts);
        gaibu.shindo = 0.2;
        const c_jijyu cj = s.weigh();
        expect_totals(cj, expect(o.pts, 24.0, 0.2, o.pts[0]), o.name);
        for (int i = 0; i < cj.n; ++i) EXPECT_GT(cj.w[i], 0.0) << o.name << " piece " << i;
    }
}

// Any outline of the superstructure kind is either weighed right or refused, never weighed
// wrong (the cutting steps do not cover every shape).
TEST(GetJijyu, RandomOutlinesAreWeighedRightOrRefused) {
    std::mt19937 rng(20261212);
    int weighed = 0, refused = 0;
    const std::string msg = sj("上部工の形状を長方形と三角形に分割できません");
    for (int t = 0; t < 3000; ++t) {
        const Poly o = corpus::random_outline(rng);
        Super s(o);
        gaibu.shindo = 0.2;
        try {
            const c_jijyu cj = s.weigh();
            expect_totals(cj, expect(o, 24.0, 0.2, o[0]), "outline " + std::to_string(t));
            ++weighed;
        } catch (const FatalError& e) {
            EXPECT_EQ(std::string(e.what()).substr(0, msg.size()), msg) << t;
            ++refused;
        }
    }
    EXPECT_GT(weighed, 2900);
    EXPECT_GT(refused, 0);
}

namespace {

std::vector<int> ring_of(const ring& r) { return {r.poi.begin(), r.poi.begin() + r.n}; }

void furyoku(Super& s, double wl, std::vector<ring>& fpxy, brk_name& sub) {
    get_furyoku(s.p, s.rings(), s.g, 0, s.b, -wl, fpxy, sub);  // kijun_lv 0: depth = -elevation
}

}  // namespace

TEST(GetFuryoku, WaterLevelsBelowAboveAndThroughVertices) {
    const Poly haunched{{1, 0}, {0, 1}, {0, 3}, {10, 3}, {10, 1}, {9, 0}};
    std::vector<ring> fpxy;
    brk_name sub{};
    {
        Super s(haunched);
        furyoku(s, 0.0, fpxy, sub);
        EXPECT_EQ(sub.n, 0) << "at the lowest vertex: nothing below the water";
        furyoku(s, -0.5, fpxy, sub);
        EXPECT_EQ(sub.n, 0);
    }
    {
        Super s(haunched);
        furyoku(s, 3.5, fpxy, sub);
        ASSERT_EQ(sub.n, 1);
        EXPECT_EQ(ring_of(fpxy[0]), (std::vector<int>{0, 1, 2, 3, 4, 5})) << "the whole outline from vertex 0";
        EXPECT_EQ(sub.name[0], "a");
        EXPECT_EQ(sub.gam[0], 10.0);
        EXPECT_EQ(sub.gam_w[0], 0.0);
    }
    {
        Super s(haunched);
        furyoku(s, 1.0, fpxy, sub);  // through vertices 1 and 4
        ASSERT_EQ(sub.n, 1);
        EXPECT_EQ(ring_of(fpxy[0]), (std::vector<int>{0, 1, 4, 5}));
        EXPECT_EQ(s.p.n, 6) << "no crossing point beside a vertex on the water line";
        // 0.000005 above them: the edge going under water at vertex 4 takes the vertex itself;
        // vertex 1 lies under water and the edge coming up from it gets its crossing point 6.
        furyoku(s, 1.000005, fpxy, sub);
        EXPECT_EQ(ring_of(fpxy[0]), (std::vector<int>{0, 1, 6, 4, 5}));
    }
    {
        // Vertex 0 under water, the last vertex above: the closing edge's crossing counts.
        Super s({{5, 0}, {0, 2}, {0, 4}, {10, 4}, {10, 2}});
        furyoku(s, 1.0, fpxy, sub);
        ASSERT_EQ(sub.n, 1);
        EXPECT_EQ(poly::of_ring(s.p, fpxy[0]), (Poly{{5, 0}, {2.5, 1}, {7.5, 1}}));
    }
}

TEST(GetFuryoku, BuoyancyAgreesWithAClipAtTheWaterLevel) {
    for (const corpus::Outline& o : corpus::outlines()) {
        double top = -1e38;
        for (const auto& q : o.pts) top = std::max(top, q.second);
        for (double wl : {0.3, 1.0, 1.5, 2.0, 2.5, 3.0, 3.3, 4.0, 4.5, 5.0, top + 1.0}) {
            const Poly clip = poly::clip_below(o.pts, wl);
            const std::string what = o.name + " at " + std::to_string(wl);
            Super s(o.pts);
            gaibu.shindo = 0.2;
            std::vector<ring> fpxy;
            brk_name sub{};
            furyoku(s, wl, fpxy, sub);
            if (clip.size() < 3 || poly::area(clip) < 1e-12) {
                EXPECT_EQ(sub.n, 0) << what;
                continue;
            }
            ASSERT_EQ(sub.n, 1) << what;
            EXPECT_NEAR(poly::area(poly::of_ring(s.p, fpxy[0])), poly::area(clip), 1e-9) << what;
            c_jijyu cj{};
            j_bnkt jb{};
            get_jijyu(s.p, s.g, 0, sub, std::span<const ring>(fpxy), cj, 1, jb);
            expect_totals(cj, expect(clip, 10.0, 0.2, o.pts[0]), what);
        }
    }
}

// The same on outlines of the superstructure kind drawn at random, at levels on and between
// the vertices' grid: every outline that weighs also floats, and floats right.
TEST(GetFuryoku, RandomOutlinesFloatAsTheirClipsDo) {
    std::mt19937 rng(4711);
    int checked = 0;
    for (int t = 0; t < 400; ++t) {
        const Poly o = corpus::random_outline(rng);
        {
            Super s(o);
            c_jijyu cj{};
            j_bnkt jb{};
            try {
                get_jijyu(s.p, s.g, 0, s.b, s.rings(), cj, 0, jb);
            } catch (const FatalError&) {
                continue;  // refused already for its self weight
            }
        }
        double top = -1e38;
        for (const auto& q : o) top = std::max(top, q.second);
        for (double wl = 0.1; wl < top + 0.6; wl += 0.25) {
            const std::string what = "outline " + std::to_string(t) + " at " + std::to_string(wl);
            Super s(o);
            std::vector<ring> fpxy;
            brk_name sub{};
            furyoku(s, wl, fpxy, sub);
            const Poly clip = poly::clip_below(o, wl);
            ASSERT_EQ(sub.n, clip.size() < 3 || poly::area(clip) < 1e-12 ? 0 : 1) << what;
            if (sub.n == 0) continue;
            c_jijyu cj{};
            j_bnkt jb{};
            get_jijyu(s.p, s.g, 0, sub, std::span<const ring>(fpxy), cj, 1, jb);
            expect_totals(cj, expect(clip, 10.0, 0.0, o[0]), what);
            ++checked;
        }
    }
    EXPECT_GT(checked, 3000);
}

TEST(GetFuryoku, NameNotInTheTable) {
    Super s({{0, 0}, {0, 3}, {10, 3}, {10, 0}});
    s.g.name[0][0] = "b";
    std::vector<ring> fpxy;
    brk_name sub{};
    EXPECT_EQ(fatal_message([&] { furyoku(s, 1.0, fpxy, sub); }), sj("このブロック名は入力されていません b"));
}
