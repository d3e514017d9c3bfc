// The structure outline: the curtain plate against the pile, each mode's box and pile length.
#include "cp932.h"
#include "outline.h"
#include "outline_case.h"
#include "report_run.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

std::vector<std::string> outline_records(const Outline& o, const ZmArea& a, int mode, int c) {
    qpx_test::TempDir dir;
    {
        Pzk f(dir.path(), "O.PZK");
        zm_outline(f, o, a, mode, c);
        f.close();
    }
    return crlf_lines(dir.read("O.PZK"));
}

}  // namespace

TEST(Outline, CurtainPlateInFrontHidesNoPartOfThePile) {
    const CwallTables c = small_case();   // curtain-wall type 1
    const Outline o = mk_outline(c);
    // Hidden lines only within the superstructure (at or above its bottom, level 0).
    for (const OutlineSeg& s : o.seg)
        if (s.type == 1) {
            EXPECT_GE(o.node[static_cast<size_t>(s.from)].y, -1e-12);
            EXPECT_GE(o.node[static_cast<size_t>(s.to)].y, -1e-12);
        }
    // The front pile runs solid from the superstructure bottom to its tip corner.
    const auto solid_down = std::count_if(o.seg.begin(), o.seg.end(), [](const OutlineSeg& s) {
        return s.from == 4 + 7 && s.to == 4 + 5 && s.type == 0 && s.kind == 1;
    });
    EXPECT_EQ(solid_down, 1);
}

TEST(Outline, BoxOfModeOneEndsBelowTheGroundCut) {
    const Outline o = mk_outline(small_case());
    ZmArea a;
    outline_box(o, 1, a);
    EXPECT_DOUBLE_EQ(a.ymin, -9);   // ground -8 less 1 m; the tips at -19 are left out
    EXPECT_DOUBLE_EQ(a.ymax, 2);
    EXPECT_DOUBLE_EQ(a.xmin, 0);
    EXPECT_DOUBLE_EQ(a.xmax, 4);
    outline_box(o, 0, a);
    EXPECT_DOUBLE_EQ(a.ymin, -19);
}

TEST(Outline, DrawingModesChooseThePileLengthAndKeepTheThicknessMarks) {
    CwallTables c = small_case();
    // 9 m below the reference level, at -9 (typed 10 m from the head, 1 m in the superstructure)
    c.pile[0] = c.pile[1] = pile_wall::pile_with(true, 9.0, 0.012, 0.009, 1, 1);
    const Outline o = mk_outline(c);
    ZmArea a;
    outline_box(o, 0, a);
    a.s = 99;
    // Kinds: 12 structure, 8 full-length pile, 6 cut pile, 2 thickness marks.
    const auto full = outline_records(o, a, 0, 200);
    const auto cut = outline_records(o, a, 1, 200);
    EXPECT_EQ(full.size(), 12 + 8 + 2u);
    EXPECT_EQ(cut.size(), 12 + 6 + 2u);
    // The front pile's mark, 0.6 to 1.4 m across at -9: x 200 + trunc(59.4), 200 + trunc(138.6).
    const std::string mark = "L  259 5010  338 5010 0 2";
    EXPECT_NE(std::find(full.begin(), full.end(), mark), full.end());
    EXPECT_NE(std::find(cut.begin(), cut.end(), mark), cut.end());
    // The pile axes are centre lines. The tip of a vertical pile lies a hair left of the axis
    // (cos 270 degrees is -1.8e-16 in doubles), and truncation shows it: x 298, not 299.
    EXPECT_EQ(full[4], "L  299 4020  298 6000 3 2");
    a.s = 0;
    EXPECT_TRUE(outline_records(o, a, 0, 200).empty());
}

TEST(Outline, PilesWithoutGeometryAreRefused) {
    struct Case {
        double ang0, ang1, len0;
        int kind;
        bool refused;
        int line;
        const char* why = "";
    };
    const Case cases[] = {
        {90, 0, 20, 1, true, 21, "杭の傾斜角が90度以上です"},    // front pile horizontal
        {0, -90, 20, 1, true, 22, "杭の傾斜角が90度以上です"},    // rear pile horizontal the other way
        {0, 120, 20, 1, true, 22, "杭の傾斜角が90度以上です"},    // past horizontal
        {89.9, 0, 20, 1, false, 0},    // steep but still going down
        {0, 0, 1, 0, true, 21, "前杭の基準点より下の長さが0です"},    // enclosed front pile with nothing below the reference point
        {0, 0, 1, 1, false, 0},        // the plate in front needs no slope
    };
    for (const Case& k : cases) {
        CwallTables c = small_case();
        c.kui_line[0] = 21;
        c.kui_line[1] = 22;
        c.kui_ang[0] = k.ang0;
        c.kui_ang[1] = k.ang1;
        c.kui_len[0] = k.len0;
        c.cw_kind = k.kind;
        c.cw_dim[1] = 0.6;
        if (k.refused)
            EXPECT_EQ(qpx_test::fatal_message([&] { mk_outline(c); }),
                      sj("報告書作成用ファイル(CWALL.SIK)の" + std::to_string(k.line) + "行目：" + k.why))
                << k.ang0 << " " << k.ang1;
        else
            EXPECT_NO_THROW(mk_outline(c));
    }
}
