// The pile moment drawing: the tick unit of its axes, the axes shared by both piles of a case,
// the depth labels, the curves and their interpolation (also where the data are short), the
// extreme labels by sign, the legend by the moment-table mode and the ground.
#include "cfmt.h"
#include "cp932.h"
#include "engine_run.h"
#include "list_writer.h"
#include "rd_files.h"
#include "report_run.h"
#include "testing.h"
#include "zm_mt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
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
        // The found maxima are the curves' own (10 sin 1.5), which no table row exceeds.
        const Report r = drawing_case(mode, table(x, 10, 4.5, 9.975), table(x, -10, 4.5, -9.975));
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
        EXPECT_TRUE(has_line(front, "L 3845 3365 3215 3365 0 2")) << mode;
        EXPECT_TRUE(has_line(front, "K 3245 3353   60   60    0 2")) << mode;
        EXPECT_TRUE(has_line(texts(front), "Max=  +9.975(kN" + sj("・") + "m)")) << mode;
        EXPECT_TRUE(has_line(rear, "L  254 3365  884 3365 0 2")) << mode;
        EXPECT_TRUE(has_line(rear, "K  314 3353   60   60    0 2")) << mode;
        EXPECT_TRUE(has_line(texts(rear), "Max=  -9.975(kN" + sj("・") + "m)")) << mode;
        // The ground at the protruding length, hatched at x 3570.
        EXPECT_TRUE(has_line(front, "L  250 7125 3850 7125 0 2"));
        EXPECT_TRUE(has_line(rear, "L  250 5950 3850 5950 0 2"));
    }
}

// Max names the largest |M| that the stress check takes: the table's found maximum, unless the
// head's moment (which the check takes where no maximum along the pile exceeds it) or the
// maximum below the ground (twice the halved moment, placed where the curve is farthest out
// below the ground) is larger. A tie keeps the found maximum and its place.
TEST(MomentDrawing, MaxIsTheLargestMomentTheCheckTakes) {
    std::vector<double> x;
    for (int k = 0; k <= 20; ++k) x.push_back(k);
    // Rows: the head's moment falling straight to -60 at 4 m, then a trough of -70 at 8 m; the
    // ground at 5 m.
    auto rows = [&](double head) {
        MomentTable m = table(x, 1, 0, 0);
        for (size_t i = 0; i < x.size(); ++i) {
            const double z = x[i];
            m.mom[i] = z <= 4 ? head - (head + 60) * z / 4 : -60 - 10 * std::sin((z - 4) * std::numbers::pi / 8);
        }
        return m;
    };
    const struct Row {
        const char* what;
        double head, mf, xf, mh;
        double want_m, want_x;
    } cases[] = {
        {"the found maximum is the largest", 50, 80, 2.5, 0, 80, 2.5},
        {"the head's moment exceeds the found maximum", 100, -70, 8, 0, 100, 0},
        {"a tie keeps the found maximum", 100, -100, 3, 0, -100, 3},
        {"the maximum below the ground exceeds both", 50, 60, 1, -35.5, -71, 8},
        // With one maximum twice the halved moment is that maximum, up to the file's sixth
        // decimal: it does not move the label below the ground.
        {"twice the halved moment is the found maximum", 50, 942.041, 3.943, 471.0205000001, 942.041, 3.943},
    };
    for (const Row& c : cases) {
        MomentTable m = rows(c.head);
        m.mf = c.mf, m.xf = c.xf, m.mh = c.mh;
        const MtPeak p = mt_peak(m, 5.0);
        EXPECT_EQ(p.m, c.want_m) << c.what;
        EXPECT_NEAR(p.x, c.want_x, 0.05) << c.what;   // the cubic through the rows peaks near 8 m
    }
}

// Over every run the tests make: each drawing's Max is at least every moment the stress check of
// its pile and case took (the record of the severest place, which on main named a smaller
// extreme in 135 of 882 drawings: the rear pile's head moment -4,018.623 where the drawing said
// +2,503.892), every table row and the maximum below the ground, and is one of them.
TEST(MomentDrawing, MaxOfEveryRunIsTheLargestMomentItsCheckTakes) {
    int drawings = 0;
    for (const std::string& run : all_runs()) {
        auto dir = report_run(run);
        Report r;
        rd_cwall(r, dir->path());
        rd_kuihan(r, dir->path());
        for (int c = 0; c < r.kh.ki_case_cnt; ++c)
            for (int p = 0; p < std::min(r.kh.kui_cnt, 2); ++p) {
                const std::string name = cfmt("ZM_MT%02d%1d.PZK", c, p);
                if (!dir->exists(name)) continue;
                const auto t = texts(crlf_lines(dir->read(name)));
                const auto max = std::find_if(t.begin(), t.end(), [](const std::string& s) { return s.rfind("Max=", 0) == 0; });
                ASSERT_NE(max, t.end()) << run << " " << name;
                const double label = std::atof(max->c_str() + 4);
                const MomentTable& m = r.kh.kms[static_cast<size_t>(c)][static_cast<size_t>(p)];
                std::vector<double> taken = {m.mf, 2 * m.mh};
                for (int i = 0; i < m.n; ++i) taken.push_back(m.mom[static_cast<size_t>(i)]);
                // The label prints three decimals.
                for (double v : taken) EXPECT_GE(std::fabs(label), std::fabs(v) - 0.0005) << run << " " << name << " " << v;
                EXPECT_GE(std::fabs(label), r.kh.kou[static_cast<size_t>(c)].p[static_cast<size_t>(p)].m_bd - 0.0005)
                    << run << " " << name;
                EXPECT_TRUE(std::any_of(taken.begin(), taken.end(), [&](double v) { return std::fabs(v - label) <= 0.0005; }))
                    << run << " " << name << " " << label;
                ++drawings;
            }
    }
    EXPECT_GE(drawings, 200);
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

// A text record's box on the drawing: (x, y) its lower left corner, w the width of a
// double-byte character, h its height; its text's bytes are half-width columns.
struct TextBox {
    int x0, y0, x1, y1;
    std::string text;
};

std::vector<TextBox> text_boxes(const std::vector<std::string>& l) {
    std::vector<TextBox> b;
    for (size_t i = 0; i + 1 < l.size(); ++i) {
        if (l[i].rfind("K ", 0) != 0) continue;
        int x = 0, y = 0, w = 0, h = 0;
        EXPECT_EQ(std::sscanf(l[i].c_str(), "K %d %d %d %d", &x, &y, &w, &h), 4) << l[i];
        const int width = static_cast<int>(l[i + 1].size()) * w / 2;
        b.push_back({x, y - h, x + width, y, l[i + 1]});
    }
    return b;
}

bool overlap(const TextBox& a, const TextBox& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }

bool is_depth_label(const TextBox& t) {
    return !t.text.empty() && t.text.find_first_not_of("0123456789") == std::string::npos && t.x0 < 2050 && t.x1 > 2050;
}

// The y of every line of the curve that follows the comment line named (cp932).
std::vector<int> curve_ys(const std::vector<std::string>& l, const std::string& comment) {
    std::vector<int> ys;
    auto at = std::find(l.begin(), l.end(), comment);
    EXPECT_NE(at, l.end()) << comment;
    if (at == l.end()) return ys;
    for (++at; at != l.end() && at->rfind("L ", 0) == 0; ++at) {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        EXPECT_EQ(std::sscanf(at->c_str(), "L %d %d %d %d", &x1, &y1, &x2, &y2), 4);
        ys.insert(ys.end(), {y1, y2});
    }
    return ys;
}

// A pile to 998 m whose moments and displacements die out within about 25 m of its head (to
// scale they took the top 2.5 % of the axis and the 100 depth labels overprinted each other),
// and one whose moments act all down its length.
TEST(MomentDrawing, LongPileDrawnWhereItActsWithTheTipBelowABreak) {
    MomentTable act;
    for (int k = 0; k <= 998; ++k) {
        const double z = k;
        act.pit.push_back(z);
        act.dlt.push_back(5 * std::exp(-z / 5));          // below 1 % of 5 from 23.0 m
        act.mom.push_back(800 * std::exp(-z / 4) * std::cos(z / 4) - 30 * std::exp(-z / 8));   // below 8 from ~ 20 m
        act.sen.push_back(0);
        act.momp.push_back(0);
    }
    act.n = static_cast<int>(act.pit.size());
    act.xf = 0, act.mf = 770;
    const Report r = drawing_case(0, act, act);
    const auto l = draw(r, 0);
    const auto boxes = text_boxes(l);
    std::vector<std::string> depth;
    for (const TextBox& t : boxes)
        if (is_depth_label(t)) depth.push_back(t.text);
    // Acting to 23 m: the axis half as deep again, to the next 10 m past 34.5.
    EXPECT_EQ(depth, (std::vector<std::string>{"10", "20", "30", "40"}));
    EXPECT_TRUE(has_line(l, "K 2020 5950   60   60    0 2"));   // "40" at the axis's end
    const auto tip = std::find_if(boxes.begin(), boxes.end(), [](const TextBox& t) { return t.text == sj("998.000 (杭先端)"); });
    ASSERT_NE(tip, boxes.end());
    EXPECT_GT(tip->y0, 5950);   // below the axis, under the break
    EXPECT_TRUE(has_line(texts(l), sj("破断線以深の M, δ は最大値の 1% 未満")));
    // The curves keep to the axis and reach its end.
    const auto m = curve_ys(l, sj("#   杭頭固定モーメント M")), d = curve_ys(l, sj("#   変 位 δ"));
    ASSERT_FALSE(m.empty());
    ASSERT_FALSE(d.empty());
    for (const auto* ys : {&m, &d}) {
        EXPECT_GE(*std::min_element(ys->begin(), ys->end()), 1250);
        EXPECT_LE(*std::max_element(ys->begin(), ys->end()), 5950);
        EXPECT_GE(*std::max_element(ys->begin(), ys->end()), 5850);
    }
    // A pile whose moments act down its whole length keeps its whole axis, with labels every
    // 50 m (10 m would stand 47 units apart, less than a label's height).
    MomentTable whole = act;
    for (size_t k = 0; k < whole.mom.size(); ++k) whole.mom[k] = 100 * std::cos(whole.pit[k] / 200);
    const auto lw = draw(drawing_case(0, whole, whole), 0);
    std::vector<std::string> every;
    for (const TextBox& t : text_boxes(lw))
        if (is_depth_label(t)) every.push_back(t.text);
    ASSERT_EQ(every.size(), 20u);
    EXPECT_EQ(every.front(), "50");
    EXPECT_EQ(every.back(), "1000");
    EXPECT_FALSE(has_line(texts(lw), sj("998.000 (杭先端)")));
    // No two depth labels, nor the tip's texts, overprint each other or any other text.
    for (const auto* drawing : {&l, &lw}) {
        const auto b = text_boxes(*drawing);
        for (size_t i = 0; i < b.size(); ++i)
            for (size_t j = 0; j < b.size(); ++j) {
                const bool ours = is_depth_label(b[i]) || b[i].y0 > 5950;
                if (i != j && ours) {
                    EXPECT_FALSE(overlap(b[i], b[j])) << b[i].text << " / " << b[j].text;
                }
            }
    }
}

// The same through the whole run: fishing_goda with piles of 999 m. Every moment drawing stops
// its axis above the tip (the moments die out within some 40 m), names the tip below the break,
// keeps its curves on the axis, and no depth label overprints another text.
TEST(MomentDrawing, ThousandMetrePilesOfARunAreDrawnWhereTheyAct) {
    std::ifstream in(std::filesystem::path(REPORT_TEST_DATA) / "sets" / "fishing_goda" / "TZN_WIN.CAL", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string cal = text.str();
    const size_t at = cal.find(sj("$杭　長"));
    ASSERT_NE(at, std::string::npos);
    cal.replace(cal.rfind('\n', at) + 1, 16, " 999.000 999.000");
    TempDir dir;
    dir.write("TZN_WIN.CAL", cal);
    require_run(qpx_test::run_program("KOBU", dir.path()), "KOBU", "999 m");
    report_inputs(dir, "PROJECT1");
    require_run(qpx_test::run_program("MVQKEEKA", dir.path()), "MVQKEEKA", "999 m");
    int drawings = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        const std::string name = e.path().filename().string();
        if (name.rfind("ZM_MT", 0) != 0) continue;
        ++drawings;
        const auto l = crlf_lines(dir.read(name));
        const auto b = text_boxes(l);
        int deepest = 0;
        for (const TextBox& t : b)
            if (is_depth_label(t)) deepest = std::max(deepest, std::stoi(t.text));
        EXPECT_GT(deepest, 0) << name;
        EXPECT_LE(deepest, 100) << name;
        EXPECT_TRUE(std::any_of(b.begin(), b.end(), [](const TextBox& t) { return t.text == sj("998.000 (杭先端)"); }))
            << name;
        for (const auto& ys : {curve_ys(l, sj("#   杭頭固定モーメント M")), curve_ys(l, sj("#   変 位 δ"))}) {
            ASSERT_FALSE(ys.empty()) << name;
            EXPECT_GE(*std::min_element(ys.begin(), ys.end()), 1250) << name;
            EXPECT_LE(*std::max_element(ys.begin(), ys.end()), 5950) << name;
        }
        for (size_t i = 0; i < b.size(); ++i)
            for (size_t j = 0; j < b.size(); ++j)
                if (i != j && (is_depth_label(b[i]) || b[i].y0 > 5950)) {
                    EXPECT_FALSE(overlap(b[i], b[j])) << name << ": " << b[i].text << " / " << b[j].text;
                }
    }
    EXPECT_GE(drawings, 2);
}

}  // namespace
