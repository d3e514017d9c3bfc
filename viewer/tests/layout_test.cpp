// Laying out on sheets: fields, tables, drawings, breaks, list order, and damaged files.
#include "sheet_layout.h"
#include "viewer_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace viewer;
using namespace viewer_test;
using qpx_test::TempDir;

namespace {

const TextRun* run_with(const Sheet& s, const std::string& text) {
    for (const TextRun& r : s.texts)
        if (r.text == text) return &r;
    return nullptr;
}

bool has_problem(const Report& r, const std::string& part) {
    return std::any_of(r.problems.begin(), r.problems.end(),
                       [&](const std::string& p) { return p.find(part) != std::string::npos; });
}

// A text page of n numbered lines "<tag> k".
std::string text_page(const std::string& name, int n, const std::string& tag) {
    std::string s = name + "\n" + std::to_string(n) + "\n";
    for (int k = 0; k < n; ++k) s += tag + " " + std::to_string(k) + "\n";
    return s;
}

}  // namespace

TEST(Layout, TextPageFillsFieldsAtTheirColumns) {
    TempDir d;
    put(d, "TXT.PFM",
        "TXT.PFM\n5\n"
        "AB$01^^CD  全角$02X\n"      // field 01 five columns, field 02 three
        "$01 |$03^^^^^|\n"           // the same field three columns wide; a short value padded
        "σ$Srd$Z = 5 N/mm$U2\n"     // lowered and raised text; the line ends raised
        "ｶｰﾃﾝ次\n"                   // half-width katakana take one column each
        "next\n");
    put_list(d, "CW_00TST.PDT", "試験", "$0  TXT.PFM\n01  123456\n02  OK\n03  12.5\n$E\n");
    const Report r = layout_report(d.path());
    ASSERT_EQ(r.sheets.size(), 1u);
    const Sheet& s = r.sheets[0];
    EXPECT_EQ(grid_line(s, 0), "AB12345CD  全角OK X");
    EXPECT_EQ(grid_line(s, 1), "123 |12.5    |");
    EXPECT_EQ(grid_line(s, 2), "σrd = 5 N/mm2");
    EXPECT_EQ(grid_line(s, 3), "ｶｰﾃﾝ次");
    const TextRun* sub = run_with(s, "rd");
    const TextRun* sup = run_with(s, "2");
    const TextRun* next = run_with(s, "next");
    ASSERT_TRUE(sub && sup && next);
    EXPECT_EQ(sub->x, bx(2 * geom::kCol));
    EXPECT_LT(sub->h, geom::kTextH);
    EXPECT_GT(sub->y, by(2 * geom::kLine + geom::kTextBase));   // below the normal text of its line
    EXPECT_LT(sup->h, geom::kTextH);
    EXPECT_LT(sup->y, by(2 * geom::kLine + geom::kTextBase));   // above it
    EXPECT_EQ(next->h, geom::kTextH);                           // the raised run ended with its line
    EXPECT_TRUE(r.problems.empty());
}

TEST(Layout, TableRowsStackAndTheClosingLineEndsTheTable) {
    TempDir d;
    // Opening page: a merged heading cell over two columns, and a heading two rows high in the
    // third column (open at the bottom, then open at the top).
    put(d, "TB0.PFM",
        "TB0.PFM\n2,3,1,0\n4,10,10\n"
        "3,@,3\n区分,@,値\n1111,@,1011\n"
        "3,3,3\na,b,(m)\n1111,1111,1110\n");
    // Row page: side rules only; its closing line adds the bottom rule where the table ends.
    put(d, "TB1.PFM", "TB1.PFM\n1,3,1\n4,10,10\n1,2,1\n$00 ,$01,$02^^ \n1010,1010,1010\n1110,1110,1110\n");
    put_list(d, "CW_00TST.PDT", "試験",
             "$0  TB0.PFM\n$0  TB1.PFM\n00    7\n01  abc\n02   1.50\n$0  TB1.PFM\n00   12\n02  20.25\n$E\n");
    const Report r = layout_report(d.path());
    ASSERT_EQ(r.sheets.size(), 1u);
    const Sheet& s = r.sheets[0];
    // Placement code 1: the table stands two columns in; columns at 100, 300, 800, 1300.
    const TextRun* merged = run_with(s, "区分");
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->x, bx(100 + (14 - 4) * geom::kCol / 2));   // centred over both columns
    EXPECT_EQ(grid_line(s, 2), "    7 abc            1.50");   // right, left, right aligned
    EXPECT_EQ(grid_line(s, 3), "   12               20.25");
    struct Case {
        LineItem line;
        bool drawn;
        const char* what;
    };
    const Case cases[] = {
        {{bx(100), by(0), bx(800), by(0)}, true, "top of the merged cell"},
        {{bx(300), by(0), bx(300), by(100)}, false, "no rule inside the merged cell"},
        {{bx(800), by(100), bx(1300), by(100)}, false, "two-row heading has no rule between its rows"},
        {{bx(800), by(200), bx(1300), by(200)}, true, "heading closed at its bottom"},
        {{bx(100), by(300), bx(300), by(300)}, false, "a row followed by another row stays open"},
        {{bx(100), by(400), bx(300), by(400)}, true, "the last row takes the closing line"},
        {{bx(1300), by(300), bx(1300), by(400)}, true, "right rule of the last row"},
    };
    for (const Case& c : cases) EXPECT_EQ(has_line(s, c.line), c.drawn) << c.what;
}

TEST(Layout, EntriesBeyondTheHeadsColumnsArePassedOver) {
    // A page whose widths and rows keep a third entry under a two-column head: the row is shown
    // in its two columns, without a problem, and the third text appears nowhere.
    TempDir d;
    put(d, "TB2.PFM", "TB2.PFM\n1,2,0\n6,6,6\n3,3,3\nleft,right,spare\n1111,1111,1111\n");
    put_list(d, "CW_00TST.PDT", "試験", "$0  TB2.PFM\n$E\n");
    const Report r = layout_report(d.path());
    EXPECT_FALSE(has_problem(r, "TB2.PFM"));
    ASSERT_EQ(r.sheets.size(), 1u);
    EXPECT_TRUE(run_with(r.sheets[0], "left"));
    EXPECT_TRUE(run_with(r.sheets[0], "right"));
    EXPECT_FALSE(run_with(r.sheets[0], "spare"));
}

TEST(Layout, DrawingOverAPageUsesThePageGrid) {
    TempDir d;
    put(d, "FIG.PFM", "FIG.PFM\n3\nH・y\n\n\n");
    put(d, "FIG.PZK",
        "FIG.PZK     図\n46   5\n"
        "# every record form\n"
        "L  100  200  300  200 1 3\n"
        "K  100  400  100  100   90 2\n"
        "ＡB\n"
        "\n"
        "Y  100  100  500  100   50   30 2\n"
        "45 25\n"
        "P  600  200  500  200  500  100 2\n"
        "A  700  300   50 2\n");
    put_list(d, "CW_00TST.PDT", "試験", "$M0 章\n$0  FIG.PFM         FIG.PZK\n$M1 後\n$E\n");
    const Report r = layout_report(d.path());
    ASSERT_EQ(r.sheets.size(), 1u);
    const Sheet& s = r.sheets[0];
    const int ox = bx(0), oy = by(100);   // the page starts under the heading line
    EXPECT_TRUE(has_line(s, {ox + 100, oy + 200, ox + 300, oy + 200, 1, 3}));
    EXPECT_TRUE(has_line(s, {ox + 100, oy + 100, ox + 500, oy + 100, 0, 2}));   // the arrow's shaft
    const TextRun* k = run_with(s, "ＡB");
    ASSERT_TRUE(k);
    EXPECT_EQ(std::vector<int>({k->x, k->y, k->w, k->h, k->angle}), std::vector<int>({ox + 100, oy + 400, 100, 100, 90}));
    EXPECT_EQ(k->cols, (std::vector<std::uint8_t>{2, 1}));
    ASSERT_EQ(s.polygons.size(), 2u);   // both heads of a dimension line
    EXPECT_EQ(s.polygons[0].points,
              (std::vector<std::pair<int, int>>{{ox + 500, oy + 100}, {ox + 450, oy + 115}, {ox + 450, oy + 85}}));
    EXPECT_EQ(s.polygons[1].points[0], (std::pair<int, int>{ox + 100, oy + 100}));
    ASSERT_EQ(s.arcs.size(), 2u);
    EXPECT_EQ(std::vector<int>({s.arcs[0].cx, s.arcs[0].cy, s.arcs[0].r}), std::vector<int>({ox + 500, oy + 200, 100}));
    EXPECT_DOUBLE_EQ(s.arcs[0].start, 0);
    EXPECT_DOUBLE_EQ(s.arcs[0].span, 90);   // from the right to the top: counter-clockwise on the sheet
    EXPECT_EQ(std::vector<int>({s.arcs[1].cx, s.arcs[1].cy, s.arcs[1].r}), std::vector<int>({ox + 700, oy + 300, 50}));
    EXPECT_DOUBLE_EQ(s.arcs[1].span, 360);
    // The drawing is five lines high, the page three: the next heading stands under the drawing.
    ASSERT_EQ(r.headings.size(), 2u);
    EXPECT_EQ(r.headings[1].y, by(600));
    EXPECT_EQ(r.headings[1].level, 1);
    EXPECT_TRUE(r.problems.empty());
}

TEST(Layout, SheetBreaks) {
    // The first sheet is filled to 60 of its 66 lines; two pages of four lines follow.
    struct Case {
        const char* lines;
        int first, second;   // sheets of the two small pages
        const char* what;
    };
    const Case cases[] = {
        {"$0  LONG.PFM\n$0  S1.PFM\n$0  S2.PFM\n", 0, 1, "pages flow; the one that does not fit moves"},
        {"$0  LONG.PFM\n$R   2\n$0  S1.PFM\n$0  S2.PFM\n", 1, 1, "a kept group moves as a whole"},
        {"$0  LONG.PFM\n$R  20\n$0  S1.PFM\n$0  S2.PFM\n", 1, 1, "a count beyond the list keeps the rest"},
        {"$0  S1.PFM\n$1  S2.PFM\n", 0, 1, "$1 starts a new sheet"},
        {"$1  S1.PFM\n$M3 見出し\n$0  S2.PFM\n", 0, 0, "$1 on the first sheet leaves no empty sheet"},
        {"$0  LONG.PFM\n$0  S1.PFM\n$M2 見出し\n$0  S2.PFM\n", 0, 1, "a heading travels with its page"},
    };
    for (const Case& c : cases) {
        TempDir d;
        put(d, "LONG.PFM", text_page("LONG.PFM", 60, "long"));
        put(d, "S1.PFM", text_page("S1.PFM", 4, "first"));
        put(d, "S2.PFM", text_page("S2.PFM", 4, "second"));
        put_list(d, "CW_00TST.PDT", "試験", c.lines);
        const Report r = layout_report(d.path());
        EXPECT_EQ(sheet_with(r, "first"), c.first) << c.what;
        EXPECT_EQ(sheet_with(r, "second"), c.second) << c.what;
        if (!r.headings.empty()) {
            EXPECT_EQ(r.headings[0].sheet, c.second) << c.what;
        }
    }
}

TEST(Layout, HeadPageRepeatsWhereTableRowsContinue) {
    TempDir d;
    put(d, "HD.PFM", "HD.PFM\n1,2,0,0\n10,10\n3,3\n$00^,深さ\n1111,1111\n");
    put(d, "RW.PFM", "RW.PFM\n1,2,0\n10,10\n1,1\n$00 ,x\n1010,1010\n1110,1110\n");
    put(d, "END.PFM", "END.PFM\n1\nend of table\n");
    std::string rows;
    for (int k = 1; k <= 70; ++k) rows += "$0  RW.PFM\n00  " + std::string(k < 10 ? "  " : " ") + std::to_string(k) + "\n";
    put_list(d, "CW_00TST.PDT", "試験", "$0  HD.PFM\n00  前杭\n$H  HD.PFM\n00  前杭\n" + rows + "$H\n$0  END.PFM\n$E\n");
    const Report r = layout_report(d.path());
    ASSERT_EQ(r.sheets.size(), 2u);
    // Sheet 1: the head and rows 1..65; sheet 2: the head again, rows 66..70, the page after.
    EXPECT_EQ(grid_line(r.sheets[0], 65), "       65          x");
    EXPECT_EQ(grid_line(r.sheets[1], 0), "   前杭      深さ");
    EXPECT_EQ(grid_line(r.sheets[1], 1), "       66          x");
    EXPECT_EQ(grid_line(r.sheets[1], 6), "end of table");
    // A table cut by the sheet break is closed at the foot of the sheet, and where it ends.
    EXPECT_TRUE(has_line(r.sheets[0], {bx(0), by(6600), bx(500), by(6600)}));
    EXPECT_TRUE(has_line(r.sheets[1], {bx(0), by(600), bx(500), by(600)}));
    EXPECT_FALSE(has_line(r.sheets[1], {bx(0), by(500), bx(500), by(500)}));
}

TEST(Layout, ListsInTheOrderOfTheirNumbersEachOnNewSheets) {
    TempDir d;
    put(d, "P.PFM", "P.PFM\n1\npage\n");
    put_list(d, "CW_31GTC.PDT", "三十一", "$0  P.PFM\n$E\n");
    put_list(d, "cw_07kui.pdt", "七", "$N0 七章\n$0  P.PFM\n$E\n");
    put_list(d, "CW_30CHK.PDT", "三十", "$0  P.PFM\n");   // the check list has no "$E"
    put_list(d, "CW_5X.PDT", "no", "$0  P.PFM\n");        // not a chapter number
    put_list(d, "XX_01.PDT", "no", "$0  P.PFM\n");
    const Report r = layout_report(d.path());
    ASSERT_EQ(r.sheets.size(), 3u);
    const char* titles[] = {"七", "三十", "三十一"};
    for (int s = 0; s < 3; ++s) {
        const TextRun* head = run_with(r.sheets[static_cast<size_t>(s)], titles[s]);
        ASSERT_TRUE(head) << s;
        EXPECT_LT(head->y, by(0)) << "running head of sheet " << s;
    }
    ASSERT_EQ(r.headings.size(), 1u);
    EXPECT_EQ(r.headings[0].text, "七章");
    EXPECT_EQ(r.title, "HARBOR-A");
    EXPECT_EQ(r.lists, 3);
}

TEST(Layout, DamagedOrMissingFilesShowWhatCanBeRead) {
    struct Case {
        const char* name;        // the file named by the list ("" when the list itself is damaged)
        const char* content;     // nullptr: the file is missing
        const char* problem;     // part of the message on standard error
        const char* shown;       // a text still shown from the file, or "" for none
    };
    const Case cases[] = {
        {"X.PFM", nullptr, "X.PFM がありません（CW_00TST.PDT 3行目で指定）", ""},
        {"X.PFM", "X.PFM\n5\nkept one\nkept two\n", "行数の行は 5 行、ページは 2 行です", "kept two"},
        {"X.PFM", "X.PFM\n1\nkept one\nextra\n", "行数の行は 1 行、ページは 2 行です", "kept one"},
        {"X.PFM", "X.PFM\n", "頭の行がありません", ""},
        {"X.PFM", "X.PFM\nabc\n", "行数の行でも表の頭でもありません", ""},
        {"X.PFM", "X.PFM\n2,3,0\n4,10\n", "欄の幅が表の頭の行と合いません", ""},
        {"X.PFM", "X.PFM\n2,3,0\n4,10,99999999\n", "欄の幅が表の頭の行と合いません", ""},
        {"X.PFM", "X.PFM\n3,2,0\n10,10\n2,2\nrow one,b\n1111,1111\n", "表の行数 3 に対し、行は 1 です", "row one"},
        {"X.PFM", "X.PFM\n2,2,0\n10,10\n2,2\nrow one,b\n1111,1111\n2,2\nc,d\n1x11,1111\n", "表の行が読めません", "row one"},
        {"X.PFM", "X.PFM\n1,2,0\n10,10\n2,2\nrow one,b\n1111,1111\n1111,1111\nstray\n", "表の最後の行の後に行があります", "row one"},
        // A last line without its line end was cut off part way: no page is shown from it.
        {"X.PFM", "X.PFM\n2\nkept one\nkept tw", "4行目：行末の改行がありません", ""},
        {"X.PZK", nullptr, "X.PZK がありません", ""},
        {"X.PZK", "X.PZK\n", "高さの行がありません", ""},
        {"X.PZK", "X.PZK\n46   4\nK  100 200 50 50 0 2\nkept text\nQ 1 2\n", "5行目: レコードが読めません", "kept text"},
        {"X.PZK", "X.PZK\n46   4\nK  100 200 50 50 0 2\n", "3行目: レコードが読めません", ""},
        {"X.PZK", "X.PZK\n46   4\nL 99999999 0 0 0 0 2\n", "3行目: レコードが読めません", ""},
        {"X.PZK", "X.PZK\n46   4\nK  100 200 0 50 0 2\nzero width\n", "3行目: レコードが読めません", ""},
        {"X.PZK", "X.PZK\n46   4\nK  100 200 50 50 0 2\nkept text", "4行目：行末の改行がありません", ""},
        {"", "$X  what\n", "3行目: $X  what: セクションリストの行ではありません", ""},
        {"", "01  a field line without a page\n", "3行目", ""},
    };
    for (const Case& c : cases) {
        TempDir d;
        const std::string name = c.name;
        const bool drawing = name.find(".PZK") != std::string::npos;
        if (c.content) put(d, name.empty() ? "unused" : name, c.content);
        std::string list = name.empty() ? c.content : drawing ? "$0                  X.PZK\n" : "$0  X.PFM\n";
        put(d, "after.PFM", "after.PFM\n1\nthe page after\n");
        put_list(d, "CW_00TST.PDT", "試験", list + "$0  after.PFM\n$E\n");
        const Report r = layout_report(d.path());
        EXPECT_TRUE(has_problem(r, c.problem)) << c.problem;
        if (*c.shown) {
            EXPECT_EQ(sheet_with(r, c.shown), 0) << c.problem;
        }
        EXPECT_EQ(sheet_with(r, "the page after"), 0) << c.problem;   // the rest of the list goes on
        // The placeholder or note is framed and names the file or the problem.
        const std::string placeholder = name.empty() ? std::string("CW_00TST.PDT") : name;
        EXPECT_EQ(sheet_with(r, placeholder), 0) << c.problem;
        // A damaged file's note says what is wrong in the words of the message, legibly.
        if (c.content && !name.empty()) {
            EXPECT_EQ(sheet_with(r, c.problem), 0) << c.problem;
        }
    }
}

TEST(Layout, ListWithoutItsHeadLinesAndAnEmptyFolder) {
    TempDir d;
    Report r = layout_report(d.path());
    EXPECT_EQ(r.lists, 0);
    ASSERT_EQ(r.sheets.size(), 1u);
    EXPECT_TRUE(has_problem(r, "報告書のセクションリスト (CW_NN*.PDT) がありません"));
    put(d, "CW_00TST.PDT", "試験だけ\n");
    r = layout_report(d.path());
    EXPECT_EQ(r.lists, 1);
    EXPECT_TRUE(has_problem(r, "表題と日付の行がありません"));
    EXPECT_EQ(sheet_with(r, "試験だけ"), 0);
}

TEST(Layout, PageHigherThanASheetIsCutIntoPieces) {
    TempDir d;
    put(d, "BIG.PFM", text_page("BIG.PFM", 150, "big"));
    put_list(d, "CW_00TST.PDT", "試験", "$0  BIG.PFM\n$E\n");
    const Report r = layout_report(d.path());
    ASSERT_EQ(r.sheets.size(), 3u);
    EXPECT_EQ(grid_line(r.sheets[1], 0), "big 66");
    EXPECT_EQ(grid_line(r.sheets[2], 17), "big 149");
}

// A drawing's texts: "\U" raises the rest of the text (or up to "\Z"); any other "\", and a
// "\U" with nothing to raise, is drawn as the text it is. A 0x5C that is the second byte of a
// double-byte character (表) starts no code.
TEST(Layout, DrawingTextsRaiseWhatFollowsABackslashU) {
    struct Run {
        std::string text;
        bool raised;
        bool operator==(const Run&) const = default;
    };
    const struct {
        const char* text;   // UTF-8; "\" is the byte 0x5C in cp932
        std::vector<Run> runs;
    } cases[] = {
        {"p= 35.744 kN/m\\U2", {{"p= 35.744 kN/m", false}, {"2", true}}},
        {"a\\Ubc\\Zd", {{"a", false}, {"bc", true}, {"d", false}}},
        {"m$U3$Z/s", {{"m", false}, {"3", true}, {"/s", false}}},   // the page texts' markup too
        {"x\\Qy", {{"x\\Qy", false}}},
        {"end\\", {{"end\\", false}}},
        {"m\\U", {{"m\\U", false}}},
        {"表Ux", {{"表Ux", false}}},
    };
    for (const auto& c : cases) {
        TempDir d;
        put(d, "FIG.PZK", std::string("FIG.PZK\n46   4\nK  100  300   60   60    0 2\n") + c.text + "\n");
        put_list(d, "CW_00TST.PDT", "試験", "$0                  FIG.PZK\n$E\n");
        const Report r = layout_report(d.path());
        ASSERT_EQ(r.sheets.size(), 1u);
        // The drawing's runs, not the running head's or the sheet number's.
        auto in_drawing = [](const TextRun& t) { return t.y > by(0) && t.y < by(400); };
        std::vector<Run> got;
        for (const TextRun& t : r.sheets[0].texts)
            if (in_drawing(t)) got.push_back({t.text, t.h < 60});
        EXPECT_EQ(got, c.runs) << c.text;
        for (const TextRun& t : r.sheets[0].texts) {
            if (in_drawing(t) && t.h < 60) {
                EXPECT_LT(t.y, by(300)) << c.text;   // raised above the baseline
            }
        }
        EXPECT_TRUE(r.problems.empty()) << c.text;
    }
}

// Box-drawing characters are drawn as lines over their cells: a run of "─" one unbroken line at
// the middle of the text, a "│" a line down its cell from the top to the foot of its text line,
// so that the bars of two lines join. The text around them keeps its columns.
TEST(Layout, BoxDrawingRunsBecomeLines) {
    TempDir d;
    put(d, "FR.PFM", "FR.PFM\n3\n  ab──── = x\n│\n│━━ ┼\n");
    put_list(d, "CW_00TST.PDT", "試験", "$0  FR.PFM\n$E\n");
    const Report r = layout_report(d.path());
    ASSERT_EQ(r.sheets.size(), 1u);
    const Sheet& s = r.sheets[0];
    EXPECT_EQ(grid_line(s, 0), "  ab         = x");
    EXPECT_EQ(grid_line(s, 2), "       ┼");   // corners and crossings stay characters
    EXPECT_TRUE(has_line(s, {bx(200), by(50), bx(600), by(50), 0, 2}));      // cols 4..12, mid-line
    EXPECT_TRUE(has_line(s, {bx(50), by(200), bx(50), by(100), 0, 2}));      // line 1, cols 0..2
    EXPECT_TRUE(has_line(s, {bx(50), by(300), bx(50), by(200), 0, 2}));      // line 2 joins it
    EXPECT_TRUE(has_line(s, {bx(100), by(250), bx(300), by(250), 0, 4}));    // heavy, twice the pen
    for (const TextRun& t : s.texts) {
        for (const char* box : {"─", "│", "━"}) {
            EXPECT_EQ(t.text.find(box), std::string::npos) << t.text;
        }
    }
    EXPECT_TRUE(run_with(s, "ab"));
    EXPECT_TRUE(run_with(s, "= x"));
}
