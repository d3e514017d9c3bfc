// The pile-layout figure's own records: the distances of the resultant and of the piles from
// the origin (arrows, or plain lines when short), the origin mark and the resultant with its
// components, on a drawing area set by hand.
#include "cp932.h"
#include "pzk.h"
#include "report_run.h"
#include "testing.h"
#include "zm_kgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An 8 m by 2.5 m superstructure from (0, 2.5), drawn at 312.5 units a metre from (500, 1081).
Report layout(double x0_point = 0.0) {
    Report r;
    r.cw.sup_n = 5;
    r.cw.sup_x = {x0_point, 0, 0, 8, 8};
    r.cw.sup_y = {2.5, 3.0, 5, 5, 2.5};
    ZmArea& a = r.zm_area;
    a.xmin = 0, a.xmax = 8, a.ymin = 2.5, a.ymax = 5, a.s = 312.5, a.x0 = 500, a.y0 = 1081;
    r.kh.kui_cnt = 2;
    CaseHead h;
    h.x_res = 4.126, h.ll = {1.5, 0.4};
    r.kh.kuh.push_back(h);
    r.kh.khs.push_back({});
    r.kh.khs[0].h_ext = -209.0;
    return r;
}

std::vector<std::string> dims(const Report& r) {
    qpx_test::TempDir dir;
    {
        Pzk f(dir.path(), "T.PZK");
        kgr_dims(f, r, 0);
        f.close();
    }
    return crlf_lines(dir.read("T.PZK"));
}

TEST(PileLayoutFigure, DistancesOriginAndResultant) {
    const auto l = dims(layout());
    const std::vector<std::string> want = {
        "Y  500 1181 1789 1181   50   30 2", "K 1024 1169   60   60 0 2", "x= 4.126", "L 1789 1091 1789 1199 0 2",
        "Y  500 1271  968 1271   50   30 2", "K  599 1259   60   60 0 2", "L1= 1.500", "L  968 1091  968 1289 0 2",
        // 0.4 m is 125 units, not beyond three head lengths: a plain line; its text, wider than
        // the line, starts left of it ((125 - 9 x 30) / 2 truncates to -72).
        "L  500 1361  625 1361 0 2", "K  428 1349   60   60 0 2", "L2= 0.400", "L  625 1091  625 1379 0 2",
        "L  500 1091  500 1379 0 2", "Y  380 1141  490 1091   50   30 1", "L  380 1141  170 1141 0 2",
        "K  200 1129   60   60 0 2", sj("原 点"),
        // H < 0: the resultant comes from above the left edge.
        "Y 1144  300 1789 1081   50   30 1", "Y 1144  300 1144 1081   50   30 1", "Y 1144  300 1789  300   50   30 1",
        "K 1084  720   60   60 0 2", "V", "K 1436  288   60   60 0 2", "H"};
    EXPECT_EQ(l, want);
    // H >= 0: from above the right edge (x 3000), the V label at the arrow.
    Report r = layout();
    r.kh.khs[0].h_ext = 0;
    const auto right = dims(r);
    EXPECT_EQ(right[17], "Y 2394  300 1789 1081   50   30 1");
    EXPECT_EQ(right[20], "K 2394  720   60   60 0 2");
}

TEST(PileLayoutFigure, DistancesFromOutlinePointZero) {
    // Point 0 one metre right of the outline's left edge: the origin and every distance move with
    // it, the outline's edges and top stay.
    const auto l = dims(layout(1.0));
    EXPECT_EQ(l[0], "Y  812 1181 2101 1181   50   30 2");
    EXPECT_EQ(l[12], "L  812 1091  812 1379 0 2");
    EXPECT_EQ(l[17], "Y 1300  300 2101 1081   50   30 1");
}

}  // namespace
