// The decomposition of outlines into rectangles and triangles, and the division lines.
#include "bun_snkk.h"
#include "comb_sort.h"
#include "cp932.h"
#include "gaibu.h"
#include "geom.h"
#include "outline_corpus.h"
#include "poly_check.h"
#include "set_brk_edges.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <random>
#include <sstream>

using poly::Poly;
using qpx_test::fatal_message;

namespace {

// Writes the pieces as text, one line each, with T for type 1 and R for any other type. The
// vertices keep their stored order, so comparing two such texts also compares the cutting order
// and the start vertex of the pieces. Numbers print with the stream's default six significant
// digits, which still shows 3.00005 in full.
std::string describe(const xy& p, const snkk_skk& s) {
    std::ostringstream o;
    for (int i = 0; i < s.n; ++i) {
        o << (s.type[i] == 1 ? "T" : "R");
        for (const auto& q : poly::of_piece(p, s, i)) o << " (" << q.first << "," << q.second << ")";
        o << "\n";
    }
    return o.str();
}

}  // namespace

// Every outline of the corpus: the pieces cover it exactly once.
TEST(BunSnkk, PiecesTileEveryOutlineOfTheCorpus) {
    // Three checks together prove a tiling: the pieces lie within the outline, no two overlap, and
    // their areas add up to its area. Without the area sum a gap would pass; without the overlap
    // check a doubled piece could make up for a gap.
    for (const corpus::Outline& o : corpus::outlines()) {
        SCOPED_TRACE(o.name);
        xy p{};
        ring r{};
        poly::make_outline(o.pts, p, r);
        snkk_skk s{};
        // bun_snkk may add cut points to p, and the pieces refer to them, so of_piece must be
        // given this p after the call. The ring still names the original points.
        bun_snkk(p, r, s);
        const std::string pieces = describe(p, s);
        SCOPED_TRACE(pieces);
        ASSERT_GE(s.n, 1);
        const Poly outline = poly::of_ring(p, r);
        double area = 0, sx = 0, sy = 0;
        for (int i = 0; i < s.n; ++i) {
            const Poly g = poly::of_piece(p, s, i);
            EXPECT_EQ(s.pm[i], 1);
            if (s.type[i] == 1) {
                // A triangle leaves the fourth vertex slot at -1, so code reading poi has to look
                // at type first.
                EXPECT_EQ(s.poi[i][3], -1);
            }
            area += poly::area(g);
            sx += poly::moment(g).first;
            sy += poly::moment(g).second;
            for (const auto& q : g) EXPECT_TRUE(poly::inside(outline, q, 1e-9)) << q.first << "," << q.second;
            for (int k = 0; k < i; ++k)
                EXPECT_LT(poly::overlap(g, poly::of_piece(p, s, k)), 1e-9) << "pieces " << k << " and " << i;
        }
        EXPECT_NEAR(area, poly::area(outline), 1e-9);
        EXPECT_NEAR(sx, poly::moment(outline).first, 1e-8);
        EXPECT_NEAR(sy, poly::moment(outline).second, 1e-8);
        for (int i = 0; i < s.n; ++i)
            if (s.type[i] == 2) {  // bottom-left, top-left, top-right, bottom-right
                const Poly g = poly::of_piece(p, s, i);
                EXPECT_EQ(g[0].first, g[1].first);
                EXPECT_EQ(g[1].second, g[2].second);
                EXPECT_EQ(g[2].first, g[3].first);
                EXPECT_EQ(g[3].second, g[0].second);
                EXPECT_LT(g[0].first, g[3].first);
                EXPECT_LT(g[0].second, g[1].second);
            }
    }
}

// The pieces of the typical shapes, in the order they are cut (the order JIJYU.DAT follows).
TEST(BunSnkk, PiecesOfTypicalShapesInCuttingOrder) {
    struct Case {
        const char* what;
        Poly outline;
        const char* pieces;
    };
    // Outlines start at (0, 0) and run clockwise, except the last. The two collinear cases bracket
    // the slope tolerance: a rise of 0.001 over 5 gives slopes 0.0002 and -0.0002, 0.0004 apart,
    // and the vertex goes; 0.0015 gives 0.0006 and it stays as the tip of a flat triangle.
    const Case cases[] = {
        {"rectangle: one step", {{0, 0}, {0, 3}, {10, 3}, {10, 0}}, "R (0,0) (0,3) (10,3) (10,0)\n"},
        {"collinear vertex, slopes 0.0004 apart: dropped", {{0, 0}, {0, 3}, {5, 3.001}, {10, 3}, {10, 0}},
         "R (0,0) (0,3) (10,3) (10,0)\n"},
        {"collinear vertex, slopes 0.0006 apart: kept", {{0, 0}, {0, 3}, {5, 3.0015}, {10, 3}, {10, 0}},
         "T (0,3) (5,3.0015) (10,3)\nR (0,0) (0,3) (10,3) (10,0)\n"},
        {"trapezoid widening on the right, bottom level with P", {{0, 0}, {0, 3}, {6, 3}, {8, 0}},
         "R (0,0) (0,3) (6,3) (6,0)\nT (6,0) (6,3) (8,0)\n"},
        {"L: high left part, C higher", {{0, 0}, {0, 5}, {2, 5}, {2, 3}, {10, 3}, {10, 0}},
         "R (0,3) (0,5) (2,5) (2,3)\nR (0,0) (0,3) (10,3) (10,0)\n"},
        {"L: high right part, P higher", {{0, 0}, {0, 3}, {8, 3}, {8, 5}, {10, 5}, {10, 0}},
         "R (8,3) (8,5) (10,5) (10,3)\nR (0,0) (0,3) (10,3) (10,0)\n"},
        {"triangle with level top and plumb left side", {{0, 0}, {0, 3}, {4, 3}}, "T (0,0) (0,3) (4,3)\n"},
        {"sloped top edge, P plumb under A", {{0, 0}, {0, 3}, {10, 2}, {10, 0}},
         "T (0,2) (0,3) (10,2)\nR (0,0) (0,2) (10,2) (10,0)\n"},
        {"tops within 0.0001: the left one starts", {{0, 0}, {0, 3}, {10, 3.00005}, {10, 0}},
         "T (0,3.00005) (0,3) (10,3.00005)\nR (0,0) (0,3.00005) (10,3.00005) (10,0)\n"},
        {"ledge under the sloped rear face (side test 1)",
         {{0, 0}, {0, 3.5}, {1, 3.5}, {1, 5}, {4, 5}, {6, 3}, {3, 3}, {3, 0}},
         "T (4,3) (4,5) (6,3)\nR (1,3.5) (1,5) (4,5) (4,3.5)\nR (0,3) (0,3.5) (4,3.5) (4,3)\n"
         "R (0,0) (0,3) (3,3) (3,0)\n"},
        {"overhanging parapet", {{0, 0}, {0, 3}, {-1, 4}, {-1, 5}, {2, 5}, {2, 3}, {10, 3}, {10, 0}},
         "R (-1,4) (-1,5) (2,5) (2,4)\nR (0,3) (0,4) (2,4) (2,3)\nT (0,3) (-1,4) (0,4)\n"
         "R (0,0) (0,3) (10,3) (10,0)\n"},
        {"counter-clockwise rectangle: walked the other way", {{0, 0}, {10, 0}, {10, 3}, {0, 3}},
         "R (0,0) (0,3) (10,3) (10,0)\n"},
    };
    for (const Case& c : cases) {
        xy p{};
        ring r{};
        poly::make_outline(c.outline, p, r);
        snkk_skk s{};
        bun_snkk(p, r, s);
        EXPECT_EQ(describe(p, s), c.pieces) << c.what;
        EXPECT_EQ(r.n, static_cast<int>(c.outline.size())) << c.what << ": the block ring is not changed";
    }
}

TEST(BunSnkk, ShapesTheStepsCannotCutAreRefused) {
    const std::string refused = sj("上部工の形状を長方形と三角形に分割できません");
    {  // a notch in the bottom: the steps assume a bottom without one
        xy p{};
        ring r{};
        poly::make_outline({{0, 0}, {0, 3}, {10, 3}, {10, 0}, {7, 0}, {7, 1.5}, {3, 1.5}, {3, 0}}, p, r);
        snkk_skk s{};
        EXPECT_EQ(fatal_message([&] { bun_snkk(p, r, s); }), refused);
    }
    {  // a saw-toothed crown: more pieces than the record holds
        // The 120 teeth add a peak at 3.5 and a foot at 3.0 apiece. The last foot is (120, 3), so
        // the closing vertex (120, 0) lies plumb below it.
        Poly saw{{0, 0}, {0, 3}};
        for (int k = 0; k < 120; ++k) {
            saw.push_back({k + 0.5, 3.5});
            saw.push_back({k + 1.0, 3.0});
        }
        saw.push_back({120, 0});
        xy p{};
        ring r{};
        poly::make_outline(saw, p, r);
        snkk_skk s{};
        EXPECT_EQ(fatal_message([&] { bun_snkk(p, r, s); }), sj("上部工の形状を長方形と三角形に分割できません（分割した図形が多すぎます）"));
    }
}

TEST(RingOps, DelPoiInsZhyAndStartVertex) {
    ring src{5, {10, 11, 12, 13, 14}};
    ring out{};
    // The new ring begins at the first point given, goes on from the second and wraps round the
    // end of src: 11, then 13, 14, 10.
    del_poi(11, 13, src, out);  // drops 12
    EXPECT_EQ(std::vector<int>(out.poi.begin(), out.poi.begin() + out.n), (std::vector<int>{11, 13, 14, 10}));
    del_poi(12, 12, src, out);  // nothing left but the point itself: the decomposition ends
    EXPECT_EQ(out.n, 1);

    xy p{};
    ring r{};
    poly::make_outline({{0, 0}, {0, 3}, {10, 3.00005}, {10, 0}}, p, r);
    // The four outline points are 0 to 3, so the new one becomes 4. The ring written to out starts
    // with it and goes on with the vertex after 3, which is 0.
    const int q = ins_zhy(p, r, out, 5.0, 0.0, 3);  // on the bottom, after vertex 3
    EXPECT_EQ(q, 4);
    EXPECT_EQ(std::vector<int>(out.poi.begin(), out.poi.begin() + out.n), (std::vector<int>{4, 0, 1, 2, 3}));
    EXPECT_EQ(ins_zhy(p, r, out, 10.0, 0.0000005, 0), 3) << "a point within 1e-6 is reused";

    ring w1{};
    // get_pi returns a position in w1, not a point number, so it has to be looked up through poi.
    // Point 2 is higher by 0.00005, but that counts as level.
    const int a = get_pi(p, r, w1);
    EXPECT_EQ(w1.poi[a], 1) << "of two tops within 0.0001 the left one";
}

TEST(CombSort, SortsAnyCountByTheKeys) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> d(-5.0, 5.0);
    for (int count : {0, 1, 2, 3, 10, 12, 13, 40, 41}) {
        std::vector<double> keys(count);
        // Rounding to halves leaves at most 21 different values from -5 to 5, so the lists of 40
        // and 41 are bound to hold repeats.
        for (double& k : keys) k = std::round(d(rng) * 2.0) / 2.0;  // with repeated keys
        std::vector<int> order(count);
        std::iota(order.begin(), order.end(), 0);
        comb_sort(keys.data(), order.data(), count);
        // Sorted, the indices must read 0, 1, 2 and so on. A lost or doubled index would otherwise
        // go unnoticed, because the key comparison below could still hold.
        std::vector<int> seen(order);
        std::sort(seen.begin(), seen.end());
        for (int i = 0; i < count; ++i) EXPECT_EQ(seen[i], i) << count;
        for (int i = 1; i < count; ++i) EXPECT_LE(keys[order[i - 1]], keys[order[i]]) << count;
    }
}

namespace {

// A line becomes start x, start y, end x, end y. Its direction is kept, so an expected line must
// be written the way set_brk_edges records it, such as from (2, 3) to (0, 3).
std::vector<std::array<double, 4>> lines_of(const j_bnkt& jb) {
    std::vector<std::array<double, 4>> v;
    for (int k = 0; k < jb.n; ++k) v.push_back({jb.x[k][0], jb.y[k][0], jb.x[k][1], jb.y[k][1]});
    return v;
}

// Runs the steps in the order they depend on each other: points and ring, then pieces, then the
// lines between the pieces. The first test below reuses the same records for three outlines, so
// its exact counts hold only if a call starts them afresh.
void decompose(const Poly& o, xy& p, ring& r, snkk_skk& s, j_bnkt& jb) {
    poly::make_outline(o, p, r);
    bun_snkk(p, r, s);
    set_brk_edges(p, s, r, jb);
}

}  // namespace

TEST(SetBrkEdges, CutsBetweenPiecesOnlyAndEachOnce) {
    xy p{};
    ring r{};
    snkk_skk s{};
    j_bnkt jb{};
    decompose({{0, 0}, {0, 3}, {10, 3}, {10, 0}}, p, r, s, jb);
    EXPECT_EQ(jb.n, 0) << "a rectangle has no division line";

    // Rectangle and triangle: the vertical through the foot of the slope, once; the
    // rectangle's bottom ends at the inserted point (8, 0) and lies along the outline.
    decompose({{0, 0}, {0, 3}, {8, 3}, {10, 0}}, p, r, s, jb);
    EXPECT_EQ(lines_of(jb), (std::vector<std::array<double, 4>>{{8, 3, 8, 0}}));

    // Stepped crown wall: the one level cut under the crown wall.
    decompose({{0, 0}, {0, 5}, {2, 5}, {2, 3}, {10, 3}, {10, 0}}, p, r, s, jb);
    EXPECT_EQ(lines_of(jb), (std::vector<std::array<double, 4>>{{2, 3, 0, 3}}));
}

TEST(SetBrkEdges, EveryLineOfTheCorpusRunsInsideTheOutline) {
    for (const corpus::Outline& o : corpus::outlines()) {
        SCOPED_TRACE(o.name);
        xy p{};
        ring r{};
        snkk_skk s{};
        j_bnkt jb{};
        decompose(o.pts, p, r, s, jb);
        const Poly outline = poly::of_ring(p, r);
        const auto lines = lines_of(jb);
        for (size_t k = 0; k < lines.size(); ++k) {
            const auto& l = lines[k];
            const poly::Pt mid{(l[0] + l[2]) / 2, (l[1] + l[3]) / 2};
            EXPECT_TRUE(poly::inside(outline, mid, 0.0)) << k;
            for (size_t j = 0; j < k; ++j) EXPECT_NE(lines[j], l) << "recorded twice";
            // not along an outline side: never both ends on the same side
            for (size_t i = 0; i < outline.size(); ++i) {
                // The side is passed as a polygon that runs to its end and back. It has no area,
                // so with the 1e-6 tolerance inside holds just for points on or next to the side.
                // One end of a line there is allowed; both ends mean that it runs along the
                // outline.
                const Poly side{outline[i], outline[(i + 1) % outline.size()], outline[i]};
                EXPECT_FALSE(poly::inside(side, {l[0], l[1]}, 1e-6) && poly::inside(side, {l[2], l[3]}, 1e-6))
                    << "line " << k << " along side " << i;
            }
        }
        // A piece with a side inside the outline leaves a line: more than one piece, some line.
        if (s.n > 1) {
            EXPECT_GE(jb.n, 1);
        }
    }
}

TEST(SetBrkEdges, MoreLinesThanTheRecordHoldsAreRefused) {
    // A 10 x 10 grid of unit squares: 180 inner cuts.
    xy p{};
    ring r{};
    poly::make_outline({{0, 0}, {0, 10}, {10, 10}, {10, 0}}, p, r);
    snkk_skk s{};
    // The pieces are entered directly, without bun_snkk, to reach the line limit while the piece
    // limit is kept: 100 squares fit, but 9 inner grid lines of 10 unit cuts in both directions
    // make 180 lines.
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j)
            mov_snkk2(s, set_xy(p, i, j), set_xy(p, i, j + 1), set_xy(p, i + 1, j + 1), set_xy(p, i + 1, j));
    j_bnkt jb{};
    EXPECT_EQ(fatal_message([&] { set_brk_edges(p, s, r, jb); }), sj("上部工の形状を長方形と三角形に分割できません（分割線が多すぎます）"));
}
