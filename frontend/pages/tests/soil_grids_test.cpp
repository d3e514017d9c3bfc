// The soil grids' fill and read as functions over the cell texts, and the lock rules of Kh and
// E0 on a real grid.
#include "SoilGrids.h"

#include "Binding.h"

#include "bars.h"

#include <gtest/gtest.h>

#include <functional>

using qpx::SoilProfileRec;
using namespace qpx::pages;

namespace {

// n layers whose values are no finer than their columns show.
SoilProfileRec layers(int n) {
    SoilProfileRec r;
    r.count = static_cast<qpx::i16>(n);
    for (int i = 0; i < n; ++i) {
        r.level[i] = 2.0 - 1.5 * i;
        r.c0[i] = 10.0 * i;
        r.k[i] = 0.125 * i;
        r.friction[i] = static_cast<qpx::i16>(1 + i % 5);
        r.kMethod[i] = static_cast<qpx::i16>(1 + i % 6);
        r.n[i] = 3 + i;
        r.kh[i] = 1000.5 * i;
        r.e0[i] = 2800.0 + i;
    }
    r.cohesionRefLevel = -3.25;
    return r;
}

TEST(SoilRows, FillAndRead) {
    struct Case {
        const char* name;
        SoilProfileRec before;                                 // the record filled
        std::function<void(std::vector<QStringList>&)> edit;   // what the user then makes of the cells
        std::function<void(SoilProfileRec&)> read;             // what the read makes of the record
    };
    const Case cases[] = {
        {"NoLayers", layers(0), {}, {}},
        {"FifteenLayers", layers(15), {}, {}},
        {"SixteenLayersKeptWhole", layers(16), {}, {}},
        {"GapAfterRowTwoEndsTheList", layers(6), [](auto& rows) { rows[2][kLevelCol] = ""; },
         [](SoilProfileRec& r) { r.count = 2; }},
        {"EmptiedFirstLevelEmptiesTheSide", layers(6), [](auto& rows) { rows[0][kLevelCol] = ""; },
         [](SoilProfileRec& r) { r.count = 0; }},
        {"BlanksOnlyLevelIsFilled", layers(2), [](auto& rows) { rows[2][kLevelCol] = "  "; },
         [](SoilProfileRec& r) {
             r.count = 3;  // the other cells of the row are empty and read 0
             r.level[2] = r.c0[2] = r.k[2] = r.n[2] = r.kh[2] = r.e0[2] = 0;
             r.kMethod[2] = 0;
         }},
        {"KMethodHalvesToEven", layers(3),
         [](auto& rows) {
             rows[0][kMethodCol] = "2.5";
             rows[1][kMethodCol] = "3.5";
             rows[2][kMethodCol] = "";
         },
         [](SoilProfileRec& r) {
             r.kMethod[0] = 2;
             r.kMethod[1] = 4;
             r.kMethod[2] = 0;
         }},
        {"KMethodBeyond16BitsSaturates", layers(2),
         [](auto& rows) {
             rows[0][kMethodCol] = "1e9";
             rows[1][kMethodCol] = "-1e9";
         },
         [](SoilProfileRec& r) {
             r.kMethod[0] = 32767;
             r.kMethod[1] = -32768;
         }},
        {"UnknownOrEmptyFrictionKeepsTheCode", layers(2),
         [](auto& rows) {
             rows[0][kFrictionCol] = "支持";
             rows[1][kFrictionCol] = "";
         },
         {}},
        {"FrictionTextGivesItsCode", layers(1), [](auto& rows) { rows[0][kFrictionCol] = "支×負○"; },
         [](SoilProfileRec& r) { r.friction[0] = 5; }},
        {"LettersReadZero", layers(1),
         [](auto& rows) {
             rows[0][kLevelCol] = "abc";
             rows[0][6] = "x12";
         },
         [](SoilProfileRec& r) { r.level[0] = r.n[0] = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<QStringList> rows = SoilRowsOf(c.before);
        ASSERT_EQ(rows.size(), std::max<size_t>(15u, static_cast<size_t>(c.before.count)));  // the rows the file keeps, or more
        if (c.edit) c.edit(rows);
        SoilProfileRec want = c.before;
        if (c.read) c.read(want);
        EXPECT_TRUE(ReadSoilRows(rows, c.before) == want);
    }
}

TEST(SoilRows, FilledTexts) {
    SoilProfileRec r = layers(2);
    r.level[0] = -12.3456;
    r.friction[1] = 9;  // from a damaged file: no text stands for it
    r.kMethod[1] = 7;
    r.n[0] = 12.6;      // N is kept as a whole number: the cell shows what is kept
    r.kh[0] = 1234.56;
    const std::vector<QStringList> rows = SoilRowsOf(r);
    EXPECT_EQ(rows[0], QStringList({"1", "-12.346", "0.000", "0.000", "支○負×", "1", "13", "1234.6", "2800.0"}));
    EXPECT_EQ(rows[1], QStringList({"2", "0.500", "10.000", "0.125", "", "7", "4", "1000.5", "2801.0"}));
    EXPECT_EQ(rows[2], QStringList(kSoilCols, QString()));  // the number cell included
    // The code no text stands for survives the read.
    EXPECT_EQ(ReadSoilRows(rows, r).friction[1], 9);
    EXPECT_EQ(ReadSoilRows(rows, r).kMethod[1], 7);
}

// Kh takes input only under K method 1, E0 only under 5; a row without a method locks neither.
TEST(SoilGrid, LockRules) {
    vbui::ZorGrid::setFormatter(ReformatText);
    vbui::Panel panel;
    vbui::ZorGrid g;
    SetupSoilGrid(g, panel);
    struct Case { const char* method; bool khOpen, e0Open; };
    const Case cases[] = {{"1", true, false}, {"5", false, true}, {"2", false, false}, {"3", false, false},
                          {"4", false, false}, {"6", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        ASSERT_TRUE(g.userEdit(3, kMethodCol, "1"));
        ASSERT_TRUE(g.userEdit(3, kMethodCol, c.method));
        EXPECT_EQ(g.IsInput(3, kKhCol), c.khOpen);
        EXPECT_EQ(g.IsInput(3, kE0Col), c.e0Open);
        EXPECT_EQ(g.userEdit(3, kKhCol, "10"), c.khOpen);
        EXPECT_EQ(g.userEdit(3, kE0Col, "20"), c.e0Open);
        EXPECT_TRUE(g.IsInput(4, kKhCol) && g.IsInput(4, kE0Col));  // other rows follow their own method
    }
    // The lists offer exactly their items.
    EXPECT_FALSE(g.userEdit(1, kMethodCol, "7"));
    EXPECT_FALSE(g.userEdit(1, kFrictionCol, "支持"));
    EXPECT_TRUE(g.userEdit(1, kFrictionCol, "支持地盤"));
    // Typed numbers take their column's pattern; N a whole number.
    EXPECT_TRUE(g.userEdit(1, 6, "12.6"));
    EXPECT_EQ(g.Cell(1, 6), "13");
    EXPECT_TRUE(g.userEdit(1, kLevelCol, "-1.23456"));
    EXPECT_EQ(g.Cell(1, kLevelCol), "-1.235");
}

}  // namespace
