// The wave grids of pages 2 and 4 without a page: their layouts as the user sees them, which
// choice locks which cell, and fill and read as functions between a working copy and the texts.
#include "WaveGrids.h"

#include "bars.h"
#include "zorgrid.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace qpx;
using namespace qpx::pages;

namespace {

// Grid content from tab-joined rows (row 0, the headings, left empty).
CellAt cellsOf(const std::vector<QString>& rows) {
    // The empty first entry stands for the heading row, so rows[0] answers as grid row 1, the row
    // numbering the Read functions ask with.
    std::vector<QStringList> t{QStringList()};
    for (const QString& r : rows) t.push_back(r.split('\t'));
    // The table is captured by copy, so the reader stays valid after `rows` is gone. A row or
    // column past the end answers "", as an unfilled cell would; that empty HD text is what ends a
    // fatigue read after the last filled row.
    return [t](int r, int c) { return r < int(t.size()) && c < t[r].size() ? t[r][c] : QString(); };
}

// A grid content of empty cells but the ones given: {row, column, text}.
struct Cell {
    int r, c;
    const char* text;
};
// A cell that isn't listed reads "". If a cell is listed twice, the first entry wins.
CellAt cellsWith(std::vector<Cell> cells) {
    return [cells](int r, int c) {
        for (const Cell& x : cells)
            if (x.r == r && x.c == c) return QString::fromUtf8(x.text);
        return QString();
    };
}

// {====== Layouts, byte for byte
const char* const kHdGoda = "砕波の影響を受けない場合→有義波高Ｈ1/3  受ける場合→不規則波の砕波変形を考慮したＨmaxを入力します。";
// HD has two guides because the two formula sets ask for a different wave height; a layout that
// takes the wrong one would still look right in its heading and format.
const char* const kHdKh = "波圧算定式で使用する波高を入力します。（[波圧作用範囲]で指定した水深における値）";
const char* const kSig = "有義波高を入力します。重複波／砕波の判定で使用し、波圧算定式では使用しません。";
const char* const kBreak = "最高波高が砕波の影響を受けるかどうか指定します。";
const char* const kMode = "波長を周期と水深から自動計算するか、直接値を入力するか指定します。";
const char* const kT = "周期Ｔ(s)を入力します。（波長Ｌの計算で使用）";
const char* const kL = "波長Ｌ(m)を入力します。";
const char* const kBeta = "補正後の角度（直立壁法線の垂線と波の主方向から±15ﾟの範囲で最も危険な方向となす角度）を入力します。";
const char* const kTrough = "引き波の検討を行うかどうか指定します。";
const char* const kUplift = "揚圧力を考慮するかどうか指定します。（引き波検討時のみ考慮可能）";
const char* const kHb = "潮位毎に、有義波高の５倍離れた地点での地盤高を入力します。";
const char* const kNi = "代表波高の発生回数（千回）を入力します。";

// What one column must show. The texts are plain UTF-8 literals, decoded with fromUtf8 at the
// comparison. An empty list also decides the expected kind of the column, text instead of choice.
struct Col {
    const char* header;
    const char* format;
    const char* list;  // "" for a text column
    const char* guide;
};
const Col kTide{"潮位(m)", "#0.000", "", ""};
const Col kEmpty{"", "", "", ""};
// The list's order is not the order of the codes: 受ける comes first here but is code 2, while 受けず is
// code 1. In the other three choice lists the code-1 text comes first. A code must therefore come
// from the text, not from the position in the list.
const Col cBreak{"  砕波の  影響", "", "受ける|受けず", kBreak};
const Col cHdGoda{"波高HD(m)", "#0.000", "", kHdGoda};
const Col cHdKh{"波高HD(m)", "#0.000", "", kHdKh};
const Col cSig{"有義波高H1/3(m)", "#0.000", "", kSig};
const Col cMode{"波長ＳＷ", "", "Ｔ→Ｌ|直接入力", kMode};
const Col cT{"周期Ｔ(s)", "#0.000", "", kT};
const Col cL{"波長Ｌ(m)", "#0.000", "", kL};
const Col cBeta{" 入射角β (度)", "#0.000", "", kBeta};
const Col cTrough{"  引き波  ＳＷ", "", "検討する|検討せず", kTrough};
const Col cUplift{"  揚圧力  ＳＷ", "", "考慮する|考慮せず", kUplift};
const Col cHb{"hbでの地盤高(m)", "#0.000", "", kHb};
const Col cNi{"発生回数 (千回) ", "#######0", "", kNi};

// One layout and the grid it must give. With the heading row, 5 rows are the four tide levels; the
// fatigue grids have one fixed column instead of two, as they carry no tide level column.
struct LayoutCase {
    const char* what;
    const WaveGridLayout& layout;
    const char* name;
    int rows;       // heading row included
    int fixedCols;
    std::vector<Col> cols;
};

TEST(WaveGrids, LayoutsAsTheUserSeesThem) {
    const LayoutCase cases[] = {
        {"page 2 Goda", WaveLayout(0), "0Wave", 5, 2,
         {kEmpty, kTide, cBreak, cHdGoda, cMode, cT, cL, cBeta, cTrough, cUplift, cHb}},
        {"page 2 Kuroda/Hiroi", WaveLayout(1), "1Wave", 5, 2,
         {kEmpty, kTide, cSig, cHdKh, cMode, cT, cL, cBeta, cTrough, cUplift}},
        {"serviceability Goda", LimitWaveLayout(0), "CWsg", 5, 2, {kEmpty, kTide, cBreak, cHdGoda, cMode, cT, cL, cBeta, cHb}},
        {"serviceability Kuroda/Hiroi", LimitWaveLayout(1), "CWsg", 5, 2, {kEmpty, kTide, cSig, cHdKh, cMode, cT, cL, cBeta}},
        {"fatigue Goda", FatigueWaveLayout(0), "CWhg", 21, 1, {kEmpty, cHdGoda, cBreak, cMode, cT, cL, cBeta, cHb, cNi}},
        {"fatigue Kuroda/Hiroi", FatigueWaveLayout(1), "CWhg", 21, 1, {kEmpty, cHdKh, cSig, cMode, cT, cL, cBeta, cNi}},
        // Any set other than 0 is the Kuroda/Hiroi one.
        {"page 2 set 6", WaveLayout(6), "1Wave", 5, 2, {kEmpty, kTide, cSig, cHdKh, cMode, cT, cL, cBeta, cTrough, cUplift}},
        {"fatigue set -1", FatigueWaveLayout(-1), "CWhg", 21, 1, {kEmpty, cHdKh, cSig, cMode, cT, cL, cBeta, cNi}},
    };
    // Declared before the grids that are set up with it, so it is destroyed after them.
    vbui::Panel panel;
    for (const LayoutCase& lc : cases) {
        SCOPED_TRACE(lc.what);
        vbui::ZorGrid g;
        // A text put in before the setup: the check for "" at the same cell below shows that the
        // setup empties the grid instead of only relabelling it.
        g.setCell(3, 3, "left over");
        SetUpWaveGrid(g, lc.layout, panel);
        EXPECT_EQ(g.GridName(), lc.name);
        EXPECT_EQ(g.Rows(), lc.rows);
        // An assertion that ends the test, since the loop below indexes lc.cols by the grid's own
        // column count and would run past the end if the grid had more columns.
        ASSERT_EQ(g.Cols(), int(lc.cols.size()));
        EXPECT_EQ(g.FixedRows(), 1);
        EXPECT_EQ(g.FixedCols(), lc.fixedCols);
        EXPECT_EQ(g.RowHeight(0), 600);
        EXPECT_EQ(g.Cell(3, 3), "");
        for (int c = 0; c < g.Cols(); ++c) {
            SCOPED_TRACE(c);
            const Col& want = lc.cols[c];
            EXPECT_EQ(g.ColWidth(c), c == 0 ? 1000 : 900);
            EXPECT_EQ(g.Cell(0, c), QString::fromUtf8(want.header));
            EXPECT_EQ(g.ColFormat(c), QString::fromUtf8(want.format));
            EXPECT_EQ(g.ColList(c), QString::fromUtf8(want.list));
            // `*want.list` is the first character of the list text: the terminating zero of ""
            // makes it false, so a column without a list must be a text column.
            EXPECT_EQ(g.ColKind(c), *want.list ? vbui::zgChoice : vbui::zgText);
            EXPECT_EQ(g.ColGuide(c), QString::fromUtf8(want.guide));
        }
    }
}

// The period is typed only where the wavelength is computed from it, the wavelength only where
// it is given, the uplift only where the trough is studied; an empty choice locks nothing.
TEST(WaveGrids, ChoicesLockTheirRowsCells) {
    // The two choice texts put in a row and which of its dependent cells must then be locked. The
    // trough text matters to the uplift alone, the mode text to the period and the wavelength.
    struct Case {
        const char* mode;
        const char* trough;
        bool periodLocked, lengthLocked, upliftLocked;
    };
    const Case cases[] = {
        {"直接入力", "検討せず", true, false, true},
        {"Ｔ→Ｌ", "検討する", false, true, false},
        {"", "", false, false, false},
        {"T→L", "検討せず ", false, false, false},  // not the list's texts
    };
    vbui::Panel panel;
    // Both grids are kept through all cases, so a case also shows that a lock set by the one
    // before is released: the period locked by 直接入力 is free again once the mode reads Ｔ→Ｌ.
    vbui::ZorGrid wave, fatigue;
    SetUpWaveGrid(wave, WaveLayout(0), panel);
    SetUpWaveGrid(fatigue, FatigueWaveLayout(1), panel);
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.mode) + "/" + k.trough);
        // Columns of the Goda layout of page 2: mode 4, period 5, wavelength 6, trough 8, uplift
        // 9. The numbers are positions in the layout, so a column added or moved there shifts them
        // here.
        wave.setCell(2, 4, QString::fromUtf8(k.mode));
        wave.setCell(2, 8, QString::fromUtf8(k.trough));
        EXPECT_EQ(wave.IsLocked(2, 5), k.periodLocked);
        EXPECT_EQ(wave.IsLocked(2, 6), k.lengthLocked);
        EXPECT_EQ(wave.IsLocked(2, 9), k.upliftLocked);
        // Row 1 never gets a choice text, so a lock found here would mean that the rule looks at
        // another row than the cell's own.
        EXPECT_FALSE(wave.IsLocked(1, 5) || wave.IsLocked(1, 6) || wave.IsLocked(1, 9));  // other rows free
        // The fatigue layout has no tide column and puts HD before H1/3, so mode, period and
        // wavelength stand at 3, 4 and 5. It has no trough or uplift to check.
        fatigue.setCell(7, 3, QString::fromUtf8(k.mode));
        EXPECT_EQ(fatigue.IsLocked(7, 4), k.periodLocked);
        EXPECT_EQ(fatigue.IsLocked(7, 5), k.lengthLocked);
    }
    // A locked cell takes no input from the user.
    wave.setCell(3, 4, "直接入力");
    // With the mode of row 3 set to 直接入力, the period refuses the edit and the wavelength beside it
    // takes the same text, so the refusal comes from the lock and not from the value.
    EXPECT_FALSE(wave.userEdit(3, 5, "9"));
    EXPECT_TRUE(wave.userEdit(3, 6, "9"));
}
// }======

// {====== Fill and read
// A working copy whose every field differs, so that a field in the wrong column shows.
WaveWorkRec waveSource() {
    WaveWorkRec w;
    for (int i = 0; i < 5; ++i) {
        // The decimal tells the field and the whole part the row: .1 is H1/3, .2 HD, .3 the
        // period, .4 the wavelength, .5 the angle, .6 the ground level. A wrong 4.300 in a row
        // text is thus seen to be WavePeriod[1].
        w.SigWaveHeight[i] = 1.1 + i;
        w.DesignWaveHeight[i] = 2.2 + i;
        w.WavePeriod[i] = 3.3 + i;
        w.WaveLength[i] = 40.4 + i;
        w.IncidentAngle[i] = 5.5 + i;
        w.BreakingDepthLevel[i] = -6.6 - i;
        w.BreakingEffect[i] = 1;
        w.WaveLengthMode[i] = 2;
        w.TroughCheck[i] = 1;
        w.UpliftMode[i] = 2;
    }
    return w;
}

TEST(WaveGrids, RowTextsPutEachFieldInItsColumn) {
    const TideArray<double> tide{3.0, 1.5, 0.0, -0.25, 9.0};
    const WaveWorkRec w = waveSource();
    // Index 1 of the result is element 1, which the grid shows in row 2, as the rows come without
    // the heading. HD is 2.2 + 1 = 3.200 and the ground level -6.6 - 1 = -7.600.
    EXPECT_EQ(WaveGridRows(0, tide, w)[1], "H.W.L.\t1.500\t受けず\t3.200\t直接入力\t4.300\t41.400\t6.500\t検討する\t考慮せず\t-7.600");
    // This set puts H1/3 (1.1 + 3 = 4.100) before HD (2.2 + 3 = 5.200), and has neither the
    // breaking choice nor the ground level.
    EXPECT_EQ(WaveGridRows(1, tide, w)[3], "任意潮位\t-0.250\t4.100\t5.200\t直接入力\t6.300\t43.400\t8.500\t検討する\t考慮せず");

    // The same numbers under the record's own field names, so the expected texts follow the same
    // decimals.
    LimitWaveRec l;
    l.h13 = w.SigWaveHeight;
    l.hd = w.DesignWaveHeight;
    l.t = w.WavePeriod;
    l.l = w.WaveLength;
    l.beta = w.IncidentAngle;
    l.hb = w.BreakingDepthLevel;
    l.breaking = {2, 2, 1, 2, 2};
    l.waveLengthMode = {1, 1, 1, 1, 1};
    EXPECT_EQ(LimitWaveGridRows(0, tide, l)[0], "H.H.W.L.\t3.000\t受ける\t2.200\tＴ→Ｌ\t3.300\t40.400\t5.500\t-6.600");
    EXPECT_EQ(LimitWaveGridRows(1, tide, l)[2], "L.W.L.\t0.000\t3.100\t4.200\tＴ→Ｌ\t5.300\t42.400\t7.500");

    FatigueWaveRec f;
    // Only rank 1 is filled in; the count of 2 is what makes its row exist, since the rows stop at
    // the count.
    f.count = 2;
    f.hd[1] = 4.5;
    f.h13[1] = 3.25;
    f.breaking[1] = 1;
    f.waveLengthMode[1] = 2;
    f.t[1] = 9.0;
    f.l[1] = 120.0;
    f.beta[1] = 10.0;
    f.hb[1] = -12.0;
    f.ni[1] = 1500;
    // The leading tab is the empty first column, which has no tide name to show here. The
    // occurrences are written as a whole number, without the three decimals of the other cells.
    EXPECT_EQ(FatigueWaveGridRows(0, f)[1], "\t4.500\t受けず\t直接入力\t9.000\t120.000\t10.000\t-12.000\t1500");
    EXPECT_EQ(FatigueWaveGridRows(1, f)[1], "\t4.500\t3.250\t直接入力\t9.000\t120.000\t10.000\t1500");
}

// Filled and read back, each layout gives back exactly its own fields; every other field and
// element 4 keep what the copy held.
TEST(WaveGrids, ReadGivesBackTheLayoutsFieldsOnly) {
    // The level column is shown but not read back: the read takes no tide array, so its values
    // don't matter here.
    const TideArray<double> tide{};
    for (int set : {0, 1}) {
        SCOPED_TRACE(set);
        const bool goda = set == 0;
        {
            const WaveWorkRec src = waveSource();
            WaveWorkRec got;
            // Marker values in the fields that one of the sets doesn't show. After the read, set 0
            // must leave H1/3 at 99, and set 1 must leave the ground level at 99 and the breaking
            // code at 9.
            got.SigWaveHeight.fill(99);
            got.BreakingDepthLevel.fill(99);
            got.BreakingEffect.fill(9);
            got.DesignWaveHeight[4] = got.WaveLength[4] = 99;
            got.TroughCheck[4] = 9;
            // The doubles pass through texts of three decimals and are compared exactly below.
            // That holds because the source values need no more than one decimal; a value such as
            // 1.23456 would come back rounded.
            ReadWaveRows(set, cellsOf(WaveGridRows(set, tide, src)), got);
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(got.DesignWaveHeight[i], src.DesignWaveHeight[i]);
                EXPECT_EQ(got.WavePeriod[i], src.WavePeriod[i]);
                EXPECT_EQ(got.WaveLength[i], src.WaveLength[i]);
                EXPECT_EQ(got.IncidentAngle[i], src.IncidentAngle[i]);
                EXPECT_EQ(got.WaveLengthMode[i], 2);
                EXPECT_EQ(got.TroughCheck[i], 1);
                EXPECT_EQ(got.UpliftMode[i], 2);
                EXPECT_EQ(got.SigWaveHeight[i], goda ? 99 : src.SigWaveHeight[i]);
                EXPECT_EQ(got.BreakingDepthLevel[i], goda ? src.BreakingDepthLevel[i] : 99);
                EXPECT_EQ(got.BreakingEffect[i], goda ? 1 : 9);
            }
            EXPECT_EQ(got.DesignWaveHeight[4], 99);
            EXPECT_EQ(got.WaveLength[4], 99);
            EXPECT_EQ(got.TroughCheck[4], 9);
        }
        {
            LimitWaveRec src;
            for (int i = 0; i < 5; ++i) {
                src.hd[i] = 1.5 + i;
                src.h13[i] = 2.5 + i;
                src.t[i] = 3.5 + i;
                src.l[i] = 4.5 + i;
                src.beta[i] = 5.5 + i;
                src.hb[i] = 6.5 + i;
                src.breaking[i] = 1;
                src.waveLengthMode[i] = 1;
            }
            LimitWaveRec got;
            got.h13.fill(99);
            got.hb.fill(99);
            got.breaking.fill(9);
            // Neither layout has a column for `spare` or `clim`, so both must come through the
            // read unchanged.
            got.spare.fill(7);
            got.hd[4] = 99;
            got.clim = 1.25;
            ReadLimitWaveRows(set, cellsOf(LimitWaveGridRows(set, tide, src)), got);
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(got.hd[i], src.hd[i]);
                EXPECT_EQ(got.t[i], src.t[i]);
                EXPECT_EQ(got.l[i], src.l[i]);
                EXPECT_EQ(got.beta[i], src.beta[i]);
                EXPECT_EQ(got.waveLengthMode[i], 1);
                EXPECT_EQ(got.h13[i], goda ? 99 : src.h13[i]);
                EXPECT_EQ(got.hb[i], goda ? src.hb[i] : 99);
                EXPECT_EQ(got.breaking[i], goda ? 1 : 9);
            }
            EXPECT_EQ(got.hd[4], 99);
            EXPECT_EQ(got.spare, (TideArray<i16>{7, 7, 7, 7, 7}));
            EXPECT_EQ(got.clim, 1.25);
        }
        {
            FatigueWaveRec src;
            src.count = 3;
            for (int i = 0; i < 3; ++i) {
                src.hd[i] = 3.0 - i;
                src.h13[i] = 2.0 - i * 0.5;
                src.t[i] = 8.0 + i;
                src.l[i] = 90.0 + i;
                src.beta[i] = 15.0;
                src.hb[i] = -10.0 - i;
                // 100, 200 and 300: different in each rank, so occurrences read into the wrong row
                // show.
                src.ni[i] = 100 * (i + 1);
                src.breaking[i] = 1;
                src.waveLengthMode[i] = 1;
            }
            FatigueWaveRec got;
            got.h13.fill(99);
            got.hb.fill(99);
            got.breaking.fill(9);
            got.hd[3] = 77;
            got.lambda1 = 1.25;
            got.studyTideLevel = 2.5;
            // The count is not handed over but found again from the texts: row 4 has no HD text,
            // so the read stops at 3 and hd[3] keeps its 77.
            ReadFatigueWaveRows(set, cellsOf(FatigueWaveGridRows(set, src)), got);
            EXPECT_EQ(got.count, 3);
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(got.hd[i], src.hd[i]);
                EXPECT_EQ(got.t[i], src.t[i]);
                EXPECT_EQ(got.l[i], src.l[i]);
                EXPECT_EQ(got.beta[i], src.beta[i]);
                EXPECT_EQ(got.ni[i], src.ni[i]);
                EXPECT_EQ(got.waveLengthMode[i], 1);
                EXPECT_EQ(got.h13[i], goda ? 99 : src.h13[i]);
                EXPECT_EQ(got.hb[i], goda ? src.hb[i] : 99);
                EXPECT_EQ(got.breaking[i], goda ? 1 : 9);
            }
            EXPECT_EQ(got.hd[3], 77);  // beyond the count
            EXPECT_EQ(got.lambda1, 1.25);
            EXPECT_EQ(got.studyTideLevel, 2.5);
        }
    }
}

// Code 1 shows its own text, any other code the code-2 text; only the exact code-1 text reads
// back as 1.
TEST(WaveGrids, CodeTextsBothWays) {
    struct Case {
        WaveQty q;
        const char* code1;
        const char* code2;
    };
    // Code 1 is not the "yes" everywhere: for the breaking it means not affected (受けず), for the
    // trough and the uplift it means studied or considered.
    const Case cases[] = {
        {WaveQty::Breaking, "受けず", "受ける"},
        {WaveQty::LengthMode, "Ｔ→Ｌ", "直接入力"},
        {WaveQty::Trough, "検討する", "検討せず"},
        {WaveQty::Uplift, "考慮する", "考慮せず"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.code1);
        WaveWorkRec w;
        // The row holds pointers into `w`, so a code written through `code` is what CellText sees
        // through `f`, and ReadCell writes back to the same place.
        WaveRowFields f = RowOf(w, 0);
        i16* code = k.q == WaveQty::Breaking ? f.breaking : k.q == WaveQty::LengthMode ? f.lengthMode
                                             : k.q == WaveQty::Trough ? f.trough : f.uplift;
        for (i16 v : {1, 2, 0, 3, 7, -1}) {
            *code = v;
            EXPECT_EQ(CellText(k.q, f), QString::fromUtf8(v == 1 ? k.code1 : k.code2)) << v;
        }
        // Choice texts are matched whole, blanks included, whereas a number such as " -3.25 " may
        // have blanks around it. An empty or unknown text gives 2 and is not an error.
        const std::pair<QString, i16> reads[] = {
            {QString::fromUtf8(k.code1), 1},
            {QString::fromUtf8(k.code2), 2},
            {"", 2},
            {QString::fromUtf8(k.code1) + " ", 2},
            {" " + QString::fromUtf8(k.code1), 2},
            {"1", 2},
        };
        for (const auto& [text, want] : reads) {
            *code = 5;
            // The code was set to 5, which no read gives, so a read that writes nothing can't pass
            // as correct.
            ReadCell(k.q, text, f);
            EXPECT_EQ(*code, want) << text.toStdString();
        }
    }
}

TEST(WaveGrids, NumbersAndOccurrencesRead) {
    const std::pair<const char*, double> numbers[] = {
        // Texts a cell refuses read 0 (they never reach a read: the cell keeps its value).
        {"12.5m", 0.0}, {"", 0.0}, {"abc", 0.0}, {" -3.25 ", -3.25}, {"1 2.5", 0.0}, {"1e2", 100.0}, {"１２．５", 12.5},
    };
    WaveWorkRec w;
    WaveRowFields f = RowOf(w, 2);
    for (const auto& [text, want] : numbers) {
        ReadCell(WaveQty::Angle, text, f);
        EXPECT_EQ(w.IncidentAngle[2], want) << text;
    }
    // The read rounds to the nearest with ties to even (12.5 to 12, 13.5 to 14, -2.5 to -2) and
    // holds a value beyond 32 bits at the nearest limit. The user's edit is stricter and refuses
    // 12.5 at the cell.
    const std::pair<const char*, i32> counts[] = {
        {"12.5", 12},
        {"13.5", 14},
        {"-2.5", -2},
        {"", 0},
        {"7 thousand", 0},
        {"2147483647.4", 2147483647},
        {"1e12", std::numeric_limits<i32>::max()},
        {"-1e12", std::numeric_limits<i32>::min()},
    };
    FatigueWaveRec fw;
    WaveRowFields ff = RowOf(fw, 20);
    for (const auto& [text, want] : counts) {
        ReadCell(WaveQty::Occurrences, text, ff);
        EXPECT_EQ(fw.ni[20], want) << text;
    }
}

// The ranks are the rows from the first down to the first empty HD cell.
TEST(WaveGrids, FatigueRankCount) {
    struct Case {
        const char* what;
        std::vector<Cell> cells;
        int count;
    };
    std::vector<Cell> all21;
    for (int r = 1; r <= 21; ++r) all21.push_back({r, 1, "1.0"});
    std::vector<Cell> beyond = all21;
    beyond.push_back({22, 1, "1.0"});  // no such row in the grid
    const Case cases[] = {
        {"empty", {}, 0},
        {"gap after two", {{1, 1, "3.0"}, {2, 1, "2.0"}, {4, 1, "1.0"}}, 2},
        {"blanks count as filled", {{1, 1, " "}, {2, 1, "2.0"}}, 2},
        {"only other columns", {{1, 2, "受けず"}, {1, 8, "500"}}, 0},
        {"every row", all21, 21},
        {"never beyond the grid", beyond, 21},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        FatigueWaveRec w;
        // The marker shows how far the read went: the first rank past the count must still hold
        // 99.
        w.hd.fill(99);
        ReadFatigueWaveRows(0, cellsWith(k.cells), w);
        EXPECT_EQ(w.count, k.count);
        // With all 21 ranks read there is no unread rank left to look at, so the index k.count is
        // not used then.
        if (k.count < 21) {
            EXPECT_EQ(w.hd[k.count], 99);  // the row after the count is not read
        }
    }
    FatigueWaveRec w;
    ReadFatigueWaveRows(1, cellsWith({{1, 1, " "}}), w);
    // The count looks for an empty text, not for a missing number: a single blank makes row 1 a
    // rank, and its HD then reads as 0.
    EXPECT_EQ(w.hd[0], 0.0);
}

TEST(WaveGrids, FatigueRowsFollowTheCount) {
    FatigueWaveRec w;
    for (int i = 0; i < kFatigueRowRoom; ++i) w.hd[i] = i + 1;
    // The record's count is not taken as it stands: 25 is held to the 21 ranks there are and -3
    // gives no rows, so the fill never indexes outside the arrays.
    const std::pair<int, size_t> cases[] = {{0, 0}, {15, 15}, {21, 21}, {25, 21}, {-3, 0}};
    for (const auto& [count, rows] : cases) {
        w.count = static_cast<i16>(count);
        const std::vector<QString> r = FatigueWaveGridRows(0, w);
        ASSERT_EQ(r.size(), rows) << count;
        if (rows) {
            // As hd[i] is i + 1, the last row's HD equals the number of rows: for 25 it must be
            // 21.000. The check on `rows` is needed because back() on an empty vector is
            // undefined.
            EXPECT_TRUE(r.back().startsWith("\t" + QString::number(rows) + ".000\t")) << count;
        }
    }
}
// }======

}  // namespace
