// The pressure drawings, checked by their records: the list lines of each kind, the shared
// pressure scale, the label and dimension placement rules, and the figures that have no scale.
#include "cp932.h"
#include "list_writer.h"
#include "report_run.h"
#include "rep_tables.h"
#include "testing.h"
#include "zm_hat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

using qpx_test::TempDir;

namespace {

struct Rec {
    char k = 0;
    std::vector<int> v;
    std::string text;   // a K record's text line
};

std::vector<Rec> records(const std::vector<std::string>& l) {
    std::vector<Rec> out;
    for (size_t i = 2; i < l.size(); ++i) {
        std::istringstream s(l[i]);
        Rec r;
        s >> r.k;
        for (int x; s >> x;) r.v.push_back(x);
        if (r.k == 'K') r.text = l[++i];
        out.push_back(r);
    }
    return out;
}

bool has(const std::vector<Rec>& rs, char k, const std::vector<int>& head) {
    return std::any_of(rs.begin(), rs.end(), [&](const Rec& r) {
        return r.k == k && r.v.size() >= head.size() && std::equal(head.begin(), head.end(), r.v.begin());
    });
}

std::vector<Rec> texts_starting(const std::vector<Rec>& rs, const std::string& prefix) {
    std::vector<Rec> out;
    for (const Rec& r : rs)
        if (r.k == 'K' && r.text.rfind(prefix, 0) == 0) out.push_back(r);
    return out;
}

struct Seg {
    double top, bot, ptop, pbot;
};

// A superstructure 10 m wide from -5 to +3, its bottom at 0, the curtain plate to -4, the
// ground at -10; one studied tide level H.W.L. at +1.5.
Report structure() {
    Report r;
    r.outline.node = {{0, -5}, {10, -5}, {10, 3}, {0, 3}};
    r.outline.seg = {{0, 1, 0, 0}, {1, 2, 0, 0}, {2, 3, 0, 0}, {3, 0, 0, 0}};
    r.cw.sup_top = 3;
    r.cw.sup_btm = 0;
    r.cw.cw_btm_lv = -4;
    r.cw.ground_lv = -10;
    r.cw.mound_lv = -10;
    r.cw.study_sw[0] = r.cw.study_sw[2] = r.cw.study_sw[3] = 3;
    r.cw.study_sw[1] = 1;
    r.cw.tide_lv[1] = 1.5;
    r.cw.gai_width = 2.0;
    return r;
}

void add_case(Report& r, int formula, int side, const std::vector<Seg>& segs) {
    r.cw.ha.push_back({"H.W.L.", 1.5, formula, side});
    FormulaParams g;
    g.formula = formula;
    g.p1 = 10;
    g.hd = 4;
    g.eta = 0.5;
    r.cw.hg.push_back(g);
    PressureDiagram p;
    p.n = static_cast<int>(segs.size());
    for (const Seg& s : segs) {
        p.seg_y1.push_back(s.top);
        p.seg_y2.push_back(s.bot);
        p.seg_p1.push_back(s.ptop);
        p.seg_p2.push_back(s.pbot);
        p.uni.push_back(std::fabs(s.ptop - s.pbot) < 0.0001 ? 1 : 0);
    }
    r.cw.hp.push_back(p);
    ++r.cw.nami_cnt;
}

struct Drawn {
    std::vector<std::string> list, lines;
    std::vector<Rec> recs;
};

Drawn draw(Report& r, int number, int kind, int side) {
    TempDir dir;
    {
        ListWriter w(dir.path(), "T.PDT", "t", r);
        zm_hat(w, r, dir.path(), number, kind, side);
        w.end();
    }
    static const char* const pattern[] = {"ZM_HATJ%d.PZK", "ZM_HATC%d.PZK", "ZM_DSAJ%d.PZK", "ZM_DSAC%d.PZK"};
    char name[32];
    std::snprintf(name, sizeof name, pattern[kind], number);
    Drawn d;
    d.list = crlf_lines(dir.read("T.PDT"));
    d.lines = crlf_lines(dir.read(name));
    d.recs = records(d.lines);
    return d;
}

}  // namespace

TEST(PressureDrawing, ListLinesNameAndFrameOfEachKind) {
    const struct {
        int kind, side;
        const char* caption;
        const char* file;
        const char* title;
    } cases[] = {
        {0, 0, "$N3 波圧強度図", "ZM_HATJ0.PZK", "ZM_HATJ0.PZK    波圧強度図"},
        {1, 0, "$N3 波圧強度図", "ZM_HATC0.PZK", "ZM_HATC0.PZK    波圧強度図"},
        {2, 0, "$N3 動水圧図 - 港外側", "ZM_DSAJ0.PZK", "ZM_DSAJ0.PZK    動水圧図"},
        {3, 1, "$N3 動水圧図 - 港内側", "ZM_DSAC0.PZK", "ZM_DSAC0.PZK    動水圧図"},
    };
    for (const auto& c : cases) {
        Report r = structure();
        add_case(r, 1, 1, {{3, 0, 0, 10}});
        r.cw.dsa = {"L.W.L.", 1.5};
        r.cw.dsa.depth_h = 11.5;
        r.cw.dsa.kd = 3;
        const Drawn d = draw(r, 0, c.kind, c.side);
        ASSERT_GE(d.list.size(), 4u);
        EXPECT_EQ(d.list[2], sj(c.caption)) << c.kind;
        EXPECT_EQ(d.list[3], std::string("$1                  ") + c.file) << c.kind;
        EXPECT_EQ(d.lines[0], sj(c.title));
        EXPECT_EQ(d.lines[1], "46  64");
        EXPECT_EQ(d.lines[2], "L  100  300 4000  300 0 3");
        EXPECT_EQ(d.lines[6], "L  300  300  300 6200 0 3");
        EXPECT_EQ(d.lines[7].substr(0, 29), "K  260 6100  120  120   90 2") << c.kind;
    }
    Report r = structure();
    add_case(r, 1, 2, {{3, 0, 0, 10}});
    const Drawn d = draw(r, 0, 0, 0);
    EXPECT_EQ(d.lines[10], sj("上部工に作用 〔 H.W.L.時 ( +1.500m ) 波の谷が作用 〕"));
}

// Two wave cases share the scale of the larger pressure: 800 units for 20 kN/m2.
TEST(PressureDrawing, OneScaleForEveryWaveCase) {
    Report r = structure();
    add_case(r, 1, 1, {{3, 1.5, 0, 10}, {1.5, 0, 10, 10}});
    add_case(r, 1, 1, {{3, 0, 0, 20}});
    const Drawn d0 = draw(r, 0, 0, 0);
    const int c = r.zm_col.band[3];
    const ZmArea& a = r.zm_area;
    const auto X = [&](double z) { return 3900 - static_cast<int>((z - a.ymin) * a.s); };
    EXPECT_TRUE(has(d0.recs, 'L', {X(3), c + 0, X(1.5), c + 400}));
    const Drawn d1 = draw(r, 1, 0, 0);
    EXPECT_TRUE(has(d1.recs, 'L', {X(3), c + 0, X(0), c + 800}));
    // The label text is written as it stands, backslash included.
    EXPECT_EQ(texts_starting(d1.recs, "p=").at(0).text, "p= 20.000 kN/m\\U2");
}

TEST(PressureDrawing, LabelsAtPressureStepsAndTheirSpacing) {
    // Segment 0 ends at 10, segment 1 starts at 15: a step, so a second label 72 units beside.
    Report r = structure();
    add_case(r, 1, 1, {{3, 1.5, 0, 10}, {1.5, 0, 15, 15}});
    auto labels = texts_starting(draw(r, 0, 0, 0).recs, "p=");
    ASSERT_EQ(labels.size(), 3u);   // 10 below segment 0, 15 above segment 1, 15 below it
    EXPECT_EQ(labels[0].text, "p= 10.000 kN/m\\U2");
    EXPECT_EQ(labels[1].text, "p= 15.000 kN/m\\U2");
    EXPECT_EQ(labels[1].v[0], labels[0].v[0] + 12 + 72);   // the label stands 12 before its leader
    // Equal pressures give one label only.
    Report e = structure();
    add_case(e, 1, 1, {{3, 1.5, 0, 10}, {1.5, 0, 10, 10}});
    labels = texts_starting(draw(e, 0, 0, 0).recs, "p=");
    ASSERT_EQ(labels.size(), 2u);
    // Labels keep at least 96 units apart along x.
    Report s = structure();
    add_case(s, 1, 1, {{3, 2.98, 5, 6}, {2.98, 2.96, 6, 7}, {2.96, 0, 7, 8}});
    labels = texts_starting(draw(s, 0, 0, 0).recs, "p=");
    ASSERT_GE(labels.size(), 3u);
    for (size_t k = 1; k < labels.size(); ++k) EXPECT_GE(labels[k].v[0] - labels[k - 1].v[0], 72) << k;
    EXPECT_EQ(labels[2].v[0] - labels[1].v[0], 96);
    // On the curtain wall the labels carry the force over the summary's width.
    Report w = structure();
    add_case(w, 1, 1, {{0, -4, 5, 6}});
    labels = texts_starting(draw(w, 0, 1, 0).recs, "p=");
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].text, "p= 10.000 kN/m");
    EXPECT_EQ(labels[1].text, "p= 12.000 kN/m");
}

// The height text of a segment shorter than its text alternates sides; a long one stays near.
TEST(PressureDrawing, HeightTextSides) {
    Report r = structure();
    add_case(r, 1, 1, {{3, 1, 0, 5}, {1, 0.99, 5, 6}, {0.99, 0.98, 6, 7}, {0.98, 0.97, 7, 8}});
    const Drawn d = draw(r, 0, 0, 0);
    const int yd = r.zm_col.band[3] - 108;
    std::vector<int> ys;
    for (const Rec& k : d.recs)
        if (k.k == 'K' && k.v.size() >= 5 && k.v[4] == 180) ys.push_back(k.v[1]);
    EXPECT_EQ(ys, (std::vector<int>{yd + 18, yd - 78, yd + 18, yd - 78}));
    // The dynamic-pressure figure's first short range already goes to the far side: a still-
    // water level 0.005 m above the superstructure bottom.
    Report dy = structure();
    dy.cw.dsa = {"L.W.L.", 0.005};
    dy.cw.dsa.depth_h = 10.005;
    dy.cw.dsa.kd = 3;
    const Drawn dd = draw(dy, 0, 2, 0);
    std::vector<int> dys;
    for (const Rec& k : dd.recs)
        if (k.k == 'K' && k.v.size() >= 5 && k.v[4] == 180) dys.push_back(k.v[1]);
    ASSERT_EQ(dys.size(), 3u);
    const int dyd = dy.zm_col.band[3] - 108;
    EXPECT_EQ(dys, (std::vector<int>{dyd - 78, dyd + 18, dyd + 18}));
}

TEST(PressureDrawing, StructureLevelsAreAlwaysListed) {
    Report r = structure();
    add_case(r, 1, 1, {{3, 0, 0, 10}});
    const Drawn d = draw(r, 0, 0, 0);
    for (const char* want : {"H.W.L.     +1.500", "           +3.000", "           +0.000",
                             "           -4.000", "          -10.000"})
        EXPECT_EQ(texts_starting(d.recs, want).size(), 1u) << want;
}

// No positive pressure anywhere, or no water depth: frame, outline, levels and captions, no
// pressure records (pen 1) and no wave-direction text.
TEST(PressureDrawing, NoScaleNoDiagram) {
    const auto pen1 = [](const std::vector<Rec>& rs) {
        return std::count_if(rs.begin(), rs.end(), [](const Rec& r) { return r.k == 'L' && r.v.back() == 1; });
    };
    Report r = structure();
    add_case(r, 1, 1, {{3, 0, 0, 0}});
    Drawn d = draw(r, 0, 0, 0);
    EXPECT_EQ(pen1(d.recs), 0);
    EXPECT_TRUE(texts_starting(d.recs, sj("波向")).empty());
    EXPECT_FALSE(texts_starting(d.recs, "H.W.L.").empty());
    const int a = r.zm_col.band[6];   // the outline's top edge stands on the band edge
    EXPECT_TRUE(std::any_of(d.recs.begin(), d.recs.end(), [&](const Rec& x) {
        return x.k == 'L' && x.v[1] == a && x.v[3] == a && x.v[5] == 2;
    }));

    Report z = structure();
    z.cw.dsa = {"L.W.L.", 1.5};
    z.cw.dsa.kd = 3;
    d = draw(z, 0, 2, 1);
    EXPECT_EQ(pen1(d.recs), 0);
    EXPECT_FALSE(texts_starting(d.recs, "H.W.L.").empty());
}

// A standing-wave crest: the broken line through the still-water level when a sloped segment
// follows the uniform one, and none (without error) when nothing follows it.
TEST(PressureDrawing, StandingWaveBrokenLines) {
    Report a = structure();
    add_case(a, 2, 1, {{3, 2, 5, 5}, {2, 0, 5, 8}});
    Report b = structure();
    add_case(b, 2, 1, {{3, 2, 5, 5}});
    add_case(b, 1, 1, {{3, 0, 0, 8}});   // the same scale as a
    // Tide level +1.5 lies below the uniform segment's top: two broken lines meet at p1 = 10 on
    // the still-water level (800 units for the largest pressure, 8).
    const auto to_p1 = [](Report& r) {
        const auto rs = draw(r, 0, 0, 0).recs;
        const ZmArea& z = r.zm_area;
        const int x = 3900 - static_cast<int>((1.5 - z.ymin) * z.s), y = r.zm_col.band[3] + 1000;
        return std::count_if(rs.begin(), rs.end(), [&](const Rec& k) {
            return k.k == 'L' && k.v.size() == 6 && k.v[2] == x && k.v[3] == y && k.v[4] == 1 && k.v[5] == 1;
        });
    };
    EXPECT_EQ(to_p1(a), 2);
    EXPECT_EQ(to_p1(b), 0);
    // No crest height: no broken line, and no record runs off the page.
    Report z = structure();
    add_case(z, 2, 1, {{3, 2, 5, 5}, {2, 0, 5, 8}});
    z.cw.hg[0].hd = z.cw.hg[0].eta = 0;
    EXPECT_EQ(to_p1(z), 0);
    for (const Rec& k : draw(z, 0, 0, 0).recs)
        for (int v : k.v) EXPECT_LT(std::abs(v), 10000) << k.k;
    // The wave direction points the other way at a trough.
    Report t = structure();
    add_case(t, 2, 2, {{3, 2, 5, 5}});
    const auto arrow = [](const std::vector<Rec>& rs) {
        return *std::find_if(rs.begin(), rs.end(), [](const Rec& r) { return r.k == 'Y' && r.v[6] == 1; });
    };
    const Rec up = arrow(draw(b, 0, 0, 0).recs), down = arrow(draw(t, 0, 0, 0).recs);
    EXPECT_EQ(up.v[1], down.v[3]);
    EXPECT_EQ(up.v[3], down.v[1]);
    EXPECT_GT(up.v[1], up.v[3]);
}

// The dynamic-water-pressure curve with the still-water level above the superstructure bottom:
// three ranges down to L - H, solid or broken by the kind, the ordinates and labels at the range
// ends (2 kd sqrt(L - z); on the curtain wall per gai_width), and the broken range drawn only in
// the pieces whose distance from the range start, in steps of 20 units, is even.
TEST(PressureDrawing, DynamicPressureCurve) {
    const struct {
        int kind;
        int style[3];
        const char* label0;   // at the superstructure bottom, 2 x 3 x sqrt(1.5) = 7.348
    } kinds[] = {{2, {0, 1, 1}, "p=  7.348 kN/m\\U2"}, {3, {1, 0, 1}, "p= 14.697 kN/m"}};
    for (const auto& k : kinds) {
        Report r = structure();
        r.cw.dsa = {"H.W.L.", 1.5};
        r.cw.dsa.depth_h = 11.5;
        r.cw.dsa.kd = 3;
        const auto recs = draw(r, 0, k.kind, 0).recs;
        const ZmArea& a = r.zm_area;
        const auto X = [&](double z) { return 3900 - static_cast<int>((z - a.ymin) * a.s); };
        const int c = r.zm_col.band[3], B = r.zm_col.band[1];
        const double ps = 800 / (6 * std::sqrt(11.5));
        const double z[] = {1.5, 0, -4, -10};
        for (int j = 0; j < 3; ++j)
            EXPECT_TRUE(has(recs, 'L', {X(z[j]), c, X(z[j + 1]), c, k.style[j], 1})) << k.kind << " range " << j;
        for (int j = 1; j < 3; ++j) {
            const int y = c + static_cast<int>(ps * 6 * std::sqrt(1.5 - z[j]));
            EXPECT_TRUE(has(recs, 'L', {X(z[j]), c, X(z[j]), y, 0, 1})) << k.kind << " ordinate " << j;
        }
        const auto labels = texts_starting(recs, "p=");
        ASSERT_EQ(labels.size(), 3u) << k.kind;
        EXPECT_EQ(labels[0].text, k.label0);
        EXPECT_EQ(labels[0].v[0], X(0) - 12);
        EXPECT_EQ(labels[0].v[1], B + 480);
        // The curve's pieces inside each range: all of a solid range, every other 20 units of a
        // broken one.
        for (int j = 0; j < 3; ++j) {
            const int xs = X(z[j]), xe = X(z[j + 1]);
            int pieces = 0, odd = 0;
            for (const Rec& q : recs) {
                if (q.k != 'L' || q.v[4] != 0 || q.v[5] != 1 || q.v[0] == q.v[2]) continue;
                if (q.v[1] < c || q.v[3] < c || (q.v[1] == c && q.v[3] == c)) continue;   // on the curve only
                if (q.v[0] < xs || q.v[2] > xe) continue;
                ++pieces;
                if (((q.v[2] - xs) / 20) % 2 != 0) ++odd;
            }
            EXPECT_GT(pieces, 0) << k.kind << " range " << j;
            if (k.style[j] == 1) EXPECT_EQ(odd, 0) << k.kind << " range " << j;
            else EXPECT_GT(odd, 0) << k.kind << " range " << j;
        }
    }
}
