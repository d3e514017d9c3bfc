// The pile moment drawing: the tick unit of its axes, the axes shared by both piles of a case,
// the depth labels, the curves and their interpolation (also where the data are short), the
// extreme labels by sign, the legend by the moment-table mode and the ground.
#include "cp932.h"
#include "list_writer.h"
#include "report_run.h"
#include "testing.h"
#include "zm_mt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using qpx_test::TempDir;

namespace {

TEST(MomentDrawing, TickUnitAndTickCount) {
    struct Row {
        double R;
        int n;
        double u;
    } rows[] = {{0, 3, 0.1},     {0.25, 3, 0.1},  {0.45, 5, 0.1}, {0.55, 3, 0.2}, {0.95, 5, 0.2},
                {1.1, 5, 0.25},   {7.0, 4, 2},     {9.0, 5, 2},    {11, 5, 2.5},     {2761.64, 3, 1000},
                {123456, 5, 25000}};
    for (const Row& row : rows) {
        const MtAxis a = mt_axis(row.R);
        EXPECT_EQ(a.n, row.n) << row.R;
        EXPECT_DOUBLE_EQ(a.u, row.u) << row.R;
        EXPECT_GT(a.n * a.u, row.R) << row.R;   // the axis reaches past every value
    }
    // No unit reaches a value that is not finite; the search still ends.
    EXPECT_GT(mt_axis(NAN).n, 0);
}

double cubic(double z) { return z * z * z - 2 * z * z + 0.5 * z + 3; }

TEST(MomentDrawing, InterpolationAndTheOpenPlaces) {
    const std::vector<double> z = {0, 1, 2, 3.5, 5, 6};
    std::vector<double> v;
    for (double d : z) v.push_back(cubic(d));
    // Exact on a cubic wherever the four points are taken: the first, a middle, the last
    // interval, a data depth, and depths before and after the data.
    for (double at : {0.3, 1.0, 2.0, 2.7, 4.2, 5.5, 6.0, -0.4, 6.8})
        EXPECT_NEAR(mt_interp(z, v, at), cubic(at), 1e-9) << at;
    // A data depth takes the first interval whose closed bounds hold it: at 2.0 the points
    // 0, 1, 2, 3.5 of the interval 1..2, which a step of a broken curve shows.
    std::vector<double> kink = {0, 0, 0, 0, 10, 0};
    EXPECT_NEAR(mt_interp(z, kink, 2.0), 0.0, 1e-12);
    // Two and three points: through all of them.
    EXPECT_NEAR(mt_interp({0, 2}, {1, 5}, 0.5), 2.0, 1e-12);
    EXPECT_NEAR(mt_interp({0, 1, 2}, {0, 1, 4}, 1.5), 2.25, 1e-12);
    EXPECT_NEAR(mt_interp({0, 1, 2}, {0, 1, 4}, 3.0), 9.0, 1e-12);
}

MomentTable table(std::vector<double> x, double scale, double xf, double mf) {
    MomentTable m;
    m.n = static_cast<int>(x.size());
    m.pit = x;
    for (double z : x) {
        m.dlt.push_back(0.2 * scale * (z - 3));
        m.mom.push_back(scale * std::sin(z / 3));
        m.sen.push_back(0);
        m.momp.push_back(-0.5 * scale * std::sin(z / 3));
    }
    m.xf = xf, m.mf = mf, m.xp = 2.0, m.mp = -0.4 * scale;
    return m;
}

Report drawing_case(int mt_mode, MomentTable front, MomentTable rear) {
    Report r;
    r.cw.mt_mode = mt_mode;
    r.kh.ki_case_cnt = 1;
    r.kh.kui_cnt = 2;
    r.kh.kua[0].prot = 12.5, r.kh.kua[1].prot = 10;
    CaseHead h;
    h.name = "H.W.L.", h.level = 1.9, h.kind = 1, h.side = 2;
    r.kh.kuh.push_back(h);
    r.kh.kms.push_back({front, rear});
    return r;
}

std::vector<std::string> draw(const Report& r, int pile) {
    TempDir dir;
    {
        ListWriter w(dir.path(), "T.PDT", "T", r);
        zm_mt(w, r, dir.path(), 0, pile);
        w.end();
    }
    EXPECT_EQ(crlf_lines(dir.read("T.PDT"))[2], "$1                  ZM_MT00" + std::to_string(pile) + ".PZK");
    return crlf_lines(dir.read("ZM_MT00" + std::to_string(pile) + ".PZK"));
}

// The texts of the drawing: each K record's text.
std::vector<std::string> texts(const std::vector<std::string>& l) {
    std::vector<std::string> t;
    for (size_t i = 0; i + 1 < l.size(); ++i)
        if (l[i].rfind("K ", 0) == 0) t.push_back(l[i + 1]);
    return t;
}

TEST(MomentDrawing, AxesSharedByBothPilesAndDepthLabels) {
    std::vector<double> x;
    for (int k = 0; k <= 23; ++k) x.push_back(k);
    // The rear pile has the larger moments and the deeper points; both piles get its axes.
    const Report r = drawing_case(0, table({0, 1, 2, 3, 4, 5}, 3, 1, 2.5), table(x, -9, 4.7, -8.99));
    const auto front = draw(r, 0), rear = draw(r, 1);
    EXPECT_EQ(front[0], sj("ZM_MT000.PZK    モーメント図"));
    EXPECT_EQ(front[1], "46  64");
    EXPECT_EQ(texts(front)[0], sj("〔前 杭〕 地震時  H.W.L.( +1.900m)  港内側から作用"));
    EXPECT_EQ(texts(rear)[0], sj("〔後 杭〕 地震時  H.W.L.( +1.900m)  港内側から作用"));
    const auto tf = texts(front), tr = texts(rear);
    // Legend texts, then the displacement axis (|d| up to 0.2 x 9 x 20 = 36: unit 10, n 4), the
    // moment axis (up to 9: unit 2, n 5), then the depth labels to D = 30.
    const std::vector<std::string> want = {"-40.00", "-30.00", "-20.00", "-10.00", "0.00", "10.00", "20.00", "30.00",
                                           "40.00",  "-10.00", "-8.00",  "-6.00",  "-4.00", "-2.00", "0.00",  "2.00",
                                           "4.00",   "6.00",   "8.00",   "10.00",  "10",    "20",    "30"};
    EXPECT_EQ(std::vector(tf.begin() + 3, tf.begin() + 3 + static_cast<long>(want.size())), want);
    EXPECT_EQ(std::vector(tr.begin() + 3, tr.begin() + 3 + static_cast<long>(want.size())), want);
    // Ticks: displacement from x 250 by 450, the 0 label centred on its tick.
    EXPECT_TRUE(has_line(front, "L  250 1250  250 1230 0 2"));
    EXPECT_TRUE(has_line(front, "L  700 1250  700 1230 0 2"));
    EXPECT_TRUE(has_line(front, "K 1990 1218   60   60    0 2"));   // "0.00" of the displacement axis
    // Depth labels at 1250 + d x 4700 / 30, "10" shifted by two characters.
    EXPECT_TRUE(has_line(front, "K 2020 2816   60   60    0 2"));
    EXPECT_TRUE(has_line(front, "K 2020 5950   60   60    0 2"));
}

TEST(MomentDrawing, LegendCurvesExtremesAndGroundByMode) {
    std::vector<double> x;
    for (int k = 0; k <= 8; ++k) x.push_back(k);
    for (int mode : {0, 1}) {
        const Report r = drawing_case(mode, table(x, 10, 4.5, 6.0), table(x, -10, 4.5, -6.0));
        const auto front = draw(r, 0), rear = draw(r, 1);
        const auto t = texts(front);
        EXPECT_EQ(std::count(t.begin(), t.end(), sj("杭頭ピンモーメント M (kN・m)")), mode) << mode;
        EXPECT_EQ(std::count(t.begin(), t.end(), sj(mode ? "杭頭固定モーメント M (kN・m)" : "モーメント M (kN・m)")), 1);
        EXPECT_EQ(has_line(front, sj("#   杭頭ピンモーメント M")), mode == 1) << mode;
        EXPECT_TRUE(has_line(front, sj("#   変 位 δ")));
        // Fixed-head curve in pen 6 every 0.05 m over 8 m: 159 pieces; the pinned one in pen 2.
        const auto pen6 = std::count_if(front.begin(), front.end(), [](const std::string& s) {
            return s.rfind("L ", 0) == 0 && s.compare(s.size() - 4, 4, " 0 6") == 0;
        });
        EXPECT_EQ(pen6, 159 + 1) << mode;   // and the legend's sample line
        // Extremes: the positive front maximum labelled to its left, the negative rear one to
        // its right (moment axis unit 2, n 5: x = 250 + (M + 10) x 180; depth 4.5 m at 470 a metre).
        EXPECT_TRUE(has_line(front, "L 3130 3365 2500 3365 0 2")) << mode;
        EXPECT_TRUE(has_line(front, "K 2530 3353   60   60    0 2")) << mode;
        EXPECT_TRUE(has_line(texts(front), "Max=  +6.000(kN" + sj("・") + "m)")) << mode;
        EXPECT_TRUE(has_line(rear, "L  970 3365 1600 3365 0 2")) << mode;
        EXPECT_TRUE(has_line(rear, "K 1030 3353   60   60    0 2")) << mode;
        EXPECT_TRUE(has_line(texts(rear), "Max=  -6.000(kN" + sj("・") + "m)")) << mode;
        // The ground at the protruding length, hatched at x 3570.
        EXPECT_TRUE(has_line(front, "L  250 7125 3850 7125 0 2"));
        EXPECT_TRUE(has_line(rear, "L  250 5950 3850 5950 0 2"));
    }
}

TEST(MomentDrawing, ShortTablesDrawNoCurveOrAThroughCurve) {
    // One point: no curve. Two points: a straight curve through both, never a read beyond them.
    const Report one = drawing_case(0, table({0}, 1, 0, 0.5), table({0}, 1, 0, 0.5));
    const auto l1 = draw(one, 0);
    EXPECT_EQ(std::count_if(l1.begin(), l1.end(), [](const std::string& s) {
                  return s.rfind("L ", 0) == 0 && s.compare(s.size() - 4, 4, " 0 6") == 0;
              }),
              1);   // the legend's sample only
    const Report two = drawing_case(0, table({0, 3}, 1, 0, 0.5), table({0, 3}, 1, 0, 0.5));
    const auto l2 = draw(two, 0);
    EXPECT_GT(std::count_if(l2.begin(), l2.end(), [](const std::string& s) {
                  return s.rfind("L ", 0) == 0 && s.compare(s.size() - 4, 4, " 0 6") == 0;
              }),
              50);
}

}  // namespace
