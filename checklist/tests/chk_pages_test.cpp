// The page writers: what each switch prints, checked on the lines a page writes for a record
// set up in the test.
#include "chk_fixture.h"
#include "chk_inp.h"
#include "chk_pages.h"
#include "cp932.h"
#include "testing.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

using qpx_test::TempDir;

namespace {

// The lines of one page as UTF-8, its frame included.
std::vector<std::string> page_lines(void (*writer)(TextWriter&)) {
    // The writer takes no record argument, so a test must fill the global chk_inp before it calls
    // this helper. The page goes through a real file in a temporary directory, so the bytes
    // checked are the ones that reach the disk.
    TempDir dir;
    {
        // The inner scope closes and destroys the writer before the file is read back, so buffered
        // text cannot be missed.
        TextWriter w(dir.path(), "P.TMP");
        writer(w);
        w.close();
    }
    // These are raw cp932 bytes. Splitting them before the conversion cannot cut a character,
    // because no cp932 trail byte equals CR or LF.
    const std::string bytes = dir.read("P.TMP");
    EXPECT_EQ(bytes.back(), '\n');
    // Equal counts of LF and CR are what CR LF line ends give, so a line ended by a bare LF shows
    // up here whichever page is written.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), std::count(bytes.begin(), bytes.end(), '\r'));
    std::vector<std::string> lines = lines_of(bytes);
    // The conversion lets the tests compare with the UTF-8 literals of this source. Column widths
    // still follow the cp932 bytes, where a full-width character takes two, so blanks in an
    // expected line must be counted that way and not by UTF-8 length.
    for (std::string& line : lines) line = to_utf8(line);
    return lines;
}

// Compares whole lines, so leading and trailing blanks count as part of the layout. A match says
// nothing about where on the page the line stands.
bool has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Looks for a part of a line. This suits checks that a label is absent: a whole-line comparison
// would also report "absent" when only the figures beside the label differ.
bool any_contains(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// A limit-state Goda case with every tide level studied.
ChkInp goda_case() {
    // Tests count on the members left unset below being zero: the expected 0.00 and 0.000 figures
    // and the soil side without layers come from them. Setting a further member here can therefore
    // change expected lines in several tests.
    ChkInp c;
    c.WaveFormula = 1;
    c.DesignMethod = 1;
    c.DesignStandard = 1;
    c.WaveActionRange = 1;
    // The four tide levels get equal values, so when a test alters one index, the one column that
    // differs shows that the page read the right element.
    for (int k = 0; k < 4; ++k) {
        c.StudyPattern[k] = 1;
        c.WaveLengthMode[k] = 1;
        c.BreakingEffect[k] = 1;
        c.TroughCheck[k] = 1;
        c.UpliftMode[k] = 1;
        c.DesignWaveHeight[k] = 3.0;
        c.WavePeriod[k] = 8.0;
        c.WaveLength[k] = 50.0;
        // The values are positional, so their order must follow the struct. The tests expect the
        // fourth value to go with which of the next two is printed: with 1 here the plate page
        // shows 7.000 and dashes the 60.0.
        c.Limit[k] = {2.0, 1.5, 1, 1, 7.0, 60.0, 0.0, -10.0, 0.0};
    }
    c.FatigueCount = 1;
    // The fourth value is 2 here, the opposite of the Limit rows, so the expected line dashes the
    // 5.0 and shows 40.000. Together the two tables cover both forms. One row is filled, which
    // matches FatigueCount.
    c.Fatigue[0] = {1.0, 0.8, 1, 2, 5.0, 40.0, 0.0, -10.0, 5000.0};
    // A zero would not do for the driving method or the curtain type: the reader of the input file
    // refuses 0 for both, so the base record starts from values that a file can hold.
    c.DrivingMethod = 1;
    c.PileTipCondition = 1;
    c.CurtainType = 1;
    return c;
}

}  // namespace

TEST(ChkPages, EveryPageHasItsFrame) {
    chk_inp = goda_case();
    // Titles, markers and kChkPages are matched by index. A page that is added or moved needs the
    // same change in both arrays, and a new count also in the loop bound.
    const char* const titles[10] = {"【基本条件1】", "【基本条件2】", "【基本条件3】", "【波条件】", "【上部工】",
                                    "【カーテン版】", "【鋼管杭】", "【鋼管杭打設工法】", "【土質定数】",
                                    "【その他の外力】"};
    // Markers repeat, for example "@-3" for the second and third pages, so the marker alone does
    // not identify a page and the title is checked with it.
    const char* const markers[10] = {"@-1", "@-3", "@-3", "@-2", "@-4", "@-4", "@-5", "@-6", "@-7", "@-8"};
    for (int p = 0; p < 10; ++p) {
        const auto lines = page_lines(kChkPages[p]);
        // An ASSERT, because the checks below index up to lines[4] and must not run on a shorter
        // page.
        ASSERT_GE(lines.size(), 5u);
        // The frame is the marker, two blank lines, the title and one blank line. The body
        // therefore starts at index 5, which is why other tests read lines[5] as the first body
        // line.
        EXPECT_EQ(lines[0], markers[p]);
        EXPECT_EQ(lines[1], "");
        EXPECT_EQ(lines[2], "");
        EXPECT_EQ(lines[3], titles[p]);
        EXPECT_EQ(lines[4], "");
        // The search starts after the first line, so the marker is the one line of the page that
        // may begin with '@'.
        EXPECT_EQ(std::count_if(lines.begin() + 1, lines.end(), [](const std::string& l) { return !l.empty() && l[0] == '@'; }),
                  0);
    }
}

TEST(ChkPages, TitleAndTideNameArePaddedByBytes) {
    chk_inp = goda_case();
    // The kanji takes two bytes in cp932, so 2 + 61 = 63 bytes leave one blank in the 64-byte
    // field. Padding by characters would count 62 and leave two.
    chk_inp.title = sj("港") + std::string(61, 'x');   // 63 bytes
    chk_inp.ArbitraryTideName = sj("任意");
    chk_inp.TideLevel[3] = -0.5;
    // Index 3 is the tide level with the free name, printed last on the page. Pattern 4 must give
    // the text for "not studied" together with the note that it is drawn.
    chk_inp.StudyPattern[3] = 4;
    auto lines = page_lines(chk_basic1);
    EXPECT_EQ(lines[5], " ◎ 業務名称 [港" + std::string(61, 'x') + " ]");
    EXPECT_EQ(lines.back(), "  ◇ 任意                                    -0.500  検討しない (作図あり) ");
    chk_inp.title = "ab";
    lines = page_lines(chk_basic1);
    // Two bytes of title and 62 blanks again make 64, so the closing bracket stays in the same
    // column as with the long title.
    EXPECT_EQ(lines[5], " ◎ 業務名称 [ab" + std::string(62, ' ') + "]");
}

// Every switch with two named values prints the text of each; the switches named for one
// value print their second text for any other value.
TEST(ChkPages, OptionTextsOfTheTwoValuedSwitches) {
    struct Case {
        // Used only in the failure message, to tell which switch a failing row belongs to.
        const char* what;
        // A plain function pointer, so the lambdas in the table can capture nothing and receive
        // the value as an argument. A row may also set other members its line depends on.
        void (*set)(ChkInp&, int);
        void (*writer)(TextWriter&);
        int value;
        const char* line;
    };
    // Rows for a tide level change one index, so one column must differ from the other three.
    // PileType sets the second pile to 3 - v, so that 1 gives 1 and 2 and both steel grades appear
    // in one line. MaxFrictionMethod needs driving method 2 with treatment 4 for its line to be
    // expected. The value 7 for UpliftMode and WaveLengthMode stands for "any other value". The
    // second text of WaveFormula is checked in the wave table test.
    const Case cases[] = {
        {"DesignStandard", [](ChkInp& c, int v) { c.DesignStandard = v; }, chk_basic1, 1, " ◎ 設計基準                               港湾基準"},
        {"DesignStandard", [](ChkInp& c, int v) { c.DesignStandard = v; }, chk_basic1, 2, " ◎ 設計基準                               漁港基準"},
        {"DesignMethod", [](ChkInp& c, int v) { c.DesignMethod = v; }, chk_basic1, 0, " ◎ 設計法                                 許容応力度法"},
        {"DesignMethod", [](ChkInp& c, int v) { c.DesignMethod = v; }, chk_basic1, 1, " ◎ 設計法                                 限界状態設計法"},
        {"WaveActionRange", [](ChkInp& c, int v) { c.WaveActionRange = v; }, chk_wave, 1, " ◎ 波圧作用範囲                        仮想海底面まで作用 "},
        {"WaveActionRange", [](ChkInp& c, int v) { c.WaveActionRange = v; }, chk_wave, 2, " ◎ 波圧作用範囲                        マウンド天端上まで作用"},
        {"WaveFormula", [](ChkInp& c, int v) { c.WaveFormula = v; }, chk_wave, 1, " ◎ 波圧公式                            合田式        "},
        {"BreakingEffect", [](ChkInp& c, int v) { c.BreakingEffect[0] = v; }, chk_wave, 2, "    砕波影響                  受ける      受けない      受けない      受けない"},
        {"TroughCheck", [](ChkInp& c, int v) { c.TroughCheck[1] = v; }, chk_wave, 2, "    引き波 SW               検討する    検討しない      検討する      検討する"},
        {"UpliftMode", [](ChkInp& c, int v) { c.UpliftMode[2] = v; }, chk_wave, 7, "    揚圧力 SW               考慮する      考慮する    考慮しない      考慮する"},
        {"WaveLengthMode", [](ChkInp& c, int v) { c.WaveLengthMode[3] = v; }, chk_wave, 7, "    波  長 SW                 計算値        計算値        計算値        入力値"},
        {"MomentTableMode", [](ChkInp& c, int v) { c.MomentTableMode = v; }, chk_basic2, 0, "  ◇ 杭頭固定のみ"},
        {"MomentTableMode", [](ChkInp& c, int v) { c.MomentTableMode = v; }, chk_basic2, 1, "  ◇ 杭頭固定 /杭頭ピン"},
        {"CurtainWeightInPile", [](ChkInp& c, int v) { c.CurtainWeightInPile = v; }, chk_basic2, 0, "  ◇ カーテン版重量を考慮しない"},
        {"CurtainWeightInPile", [](ChkInp& c, int v) { c.CurtainWeightInPile = v; }, chk_basic2, 1, "  ◇ カーテン版重量を考慮する"},
        {"AxialSpringMethod", [](ChkInp& c, int v) { c.AxialSpringMethod = v; }, chk_basic2, 0, " ◎ 杭の軸垂直方向バネ定数の算定方法　　　平成 8年　道路橋示方書"},
        {"AxialSpringMethod", [](ChkInp& c, int v) { c.AxialSpringMethod = v; }, chk_basic2, 1, " ◎ 杭の軸垂直方向バネ定数の算定方法　　　平成14年　道路橋示方書"},
        {"SeismicInputMode", [](ChkInp& c, int v) { c.SeismicInputMode = v; }, chk_basic2, 0, " ◎ 設計震度                                   0.00"},
        {"SeismicInputMode", [](ChkInp& c, int v) { c.SeismicInputMode = v; }, chk_basic2, 1, "  ◇ 重要度係数                                0.00"},
        {"PileType", [](ChkInp& c, int v) { c.PileType[0] = v; c.PileType[1] = 3 - v; }, chk_pile, 1, "  ◇ 杭タイプ                                 SKK400     SKK490"},
        {"PileType2", [](ChkInp& c, int v) { c.PileType2[0] = v; c.PileType2[1] = 1; }, chk_pile, 2, "  ◇ 杭タイプ2                                SKK490     SKK400"},
        {"PileTipCondition", [](ChkInp& c, int v) { c.PileTipCondition = v; }, chk_pile, 1, " ◎ 杭先端支持方法                                       自由  "},
        {"PileTipCondition", [](ChkInp& c, int v) { c.PileTipCondition = v; }, chk_pile, 2, " ◎ 杭先端支持方法                                       ヒンジ"},
        {"PileHeadCut", [](ChkInp& c, int v) { c.PileHeadCut = v; }, chk_pile, 0, " ◎ 杭頭部水平カット                                     カットしない"},
        {"PileHeadCut", [](ChkInp& c, int v) { c.PileHeadCut = v; }, chk_pile, 1, " ◎ 杭頭部水平カット                                     カットする"},
        {"BucklingLengthMode", [](ChkInp& c, int v) { c.BucklingLengthMode = v; }, chk_pile, 0, " ◎ 座屈長計算方法                                       突出長のみ"},
        {"BucklingLengthMode", [](ChkInp& c, int v) { c.BucklingLengthMode = v; }, chk_pile, 1, " ◎ 座屈長計算方法                                       突出長+1/β"},
        {"PileStressCheckMode", [](ChkInp& c, int v) { c.PileStressCheckMode = v; }, chk_pile, 0, " ◎ 杭の応力計算                                         最大モーメントで算定"},
        {"PileStressCheckMode", [](ChkInp& c, int v) { c.PileStressCheckMode = v; }, chk_pile, 1, " ◎ 杭の応力計算                                         各断面諸元で算定"},
        {"PileWeightCorrosion", [](ChkInp& c, int v) { c.PileWeightCorrosion[1] = v; }, chk_install, 0, "  ◇ 引き抜き杭                             腐食前を使用"},
        {"PileWeightCorrosion", [](ChkInp& c, int v) { c.PileWeightCorrosion[1] = v; }, chk_install, 1, "  ◇ 引き抜き杭                             腐食後を使用"},
        {"MaxFrictionMethod", [](ChkInp& c, int v) { c.DrivingMethod = 2; c.TipTreatment = 4; c.MaxFrictionMethod = v; }, chk_install, 0, "　　 道路橋示方書　平成８年を使用　　　　"},
        {"MaxFrictionMethod", [](ChkInp& c, int v) { c.DrivingMethod = 2; c.TipTreatment = 4; c.MaxFrictionMethod = v; }, chk_install, 1, "　　 道路橋示方書　平成１４年を使用　　　"},
        {"CrackFormula", [](ChkInp& c, int v) { c.CrackFormula = v; }, chk_plate, 1, "      平成 8年制定コンクリート示方書を使用"},
        {"CrackFormula", [](ChkInp& c, int v) { c.CrackFormula = v; }, chk_plate, 2, "      2002年制定コンクリート示方書を使用"},
        {"ChlorideCheck", [](ChkInp& c, int v) { c.ChlorideCheck = v; }, chk_plate, 1, " ◎ 塩化物イオン濃度の検討      行わない"},
        {"ChlorideCheck", [](ChkInp& c, int v) { c.ChlorideCheck = v; }, chk_plate, 2, "   ◇ 鋼材腐食発生限界濃度                     (kg/m$U3$Z)    0.000"},
    };
    for (const Case& k : cases) {
        // The record is rebuilt for each row; otherwise the driving method set by the
        // MaxFrictionMethod rows, for instance, would carry over into the rows after them.
        chk_inp = goda_case();
        k.set(chk_inp, k.value);
        EXPECT_TRUE(has(page_lines(k.writer), k.line)) << k.what << " " << k.value << ": " << k.line;
    }
}

// The two factors alpha of the subgrade reaction each have their own line; each line prints the
// factor the calculation takes (1.0 for the N rule, 4.0 for the E0 rule where 0.0 is typed), and
// names the default when the input is 0.0.
TEST(ChkPages, SubgradeAlphaLinesNameTheRuleAndTheFactorUsed) {
    struct Case {
        // The typed inputs, stored as KhAlpha[0] for the N rule and KhAlpha[1] for the E0 rule.
        double n, e0;
        const char* n_line;
        const char* e0_line;
    };
    // The mixed rows separate the input from the factor. A typed 4.0 equals the E0 default and a
    // typed 1.0 the N default, yet neither may carry the note; only an input of 0.0 does. They
    // also show that one factor's default does not affect the other line.
    const Case cases[] = {
        {0.0, 0.0, "　　　N 値→K値             1.0（0.0 入力：道路橋示方書の既定値）",
         "　　　E0値→K値             4.0（0.0 入力：道路橋示方書の既定値）"},
        {1.5, 2.0, "　　　N 値→K値             1.5", "　　　E0値→K値             2.0"},
        {0.0, 4.0, "　　　N 値→K値             1.0（0.0 入力：道路橋示方書の既定値）", "　　　E0値→K値             4.0"},
        {1.0, 0.0, "　　　N 値→K値             1.0", "　　　E0値→K値             4.0（0.0 入力：道路橋示方書の既定値）"},
    };
    for (const Case& k : cases) {
        chk_inp = goda_case();
        chk_inp.KhAlpha[0] = k.n;
        chk_inp.KhAlpha[1] = k.e0;
        const auto lines = page_lines(chk_basic2);
        EXPECT_TRUE(has(lines, k.n_line)) << k.n << " " << k.e0;
        EXPECT_TRUE(has(lines, k.e0_line)) << k.n << " " << k.e0;
        int n_lines = 0;
        // The comparison adds 1 for a line with the label and 0 otherwise. The two checks above
        // would still pass if an extra line stood under the N label, so the count must be exactly
        // one.
        for (const auto& l : lines) n_lines += l.find("N 値→K値") != std::string::npos;
        EXPECT_EQ(n_lines, 1) << "the E0 factor printed under the N rule's name";
    }
}

TEST(ChkPages, WaveTableDashesLevelsNotStudiedAndFollowsTheFormula) {
    chk_inp = goda_case();
    // Pattern 3 dashes the third column in the height, period and length lines, even though the
    // record holds values there.
    chk_inp.StudyPattern[2] = 3;
    // Mode 2 makes the wavelength the given value for the second level. The period and length
    // lines then complement each other: 50.000 stands where the period is dashed, and the studied
    // levels in mode 1 show 8.000 and a dashed length.
    chk_inp.WaveLengthMode[1] = 2;
    auto lines = page_lines(chk_wave);
    EXPECT_TRUE(has(lines, "    波  高                     3.000         3.000  ──────         3.000"));
    EXPECT_TRUE(has(lines, "    周期    T                  8.000  ──────  ──────         8.000"));
    EXPECT_TRUE(has(lines, "    波長    L           ──────        50.000  ──────  ──────"));
    EXPECT_TRUE(any_contains(lines, "砕波影響"));
    EXPECT_TRUE(any_contains(lines, "Hbでの地盤高"));
    EXPECT_FALSE(any_contains(lines, "有義波高"));

    // The record goes on with the altered pattern and mode; only the formula and one height
    // change. The lines on breaking must then give way to the significant wave height, the reverse
    // of the checks above.
    chk_inp.WaveFormula = 2;
    chk_inp.SigWaveHeight[0] = 1.25;
    lines = page_lines(chk_wave);
    EXPECT_TRUE(has(lines, " ◎ 波圧公式                            黒田/広井式   "));
    EXPECT_TRUE(has(lines, " ◎ 黒田/広井式 "));
    // Only the start of the line is compared, up to the first column, since the figures of the
    // other levels are not the point here.
    EXPECT_TRUE(any_contains(lines, "    有義波高                   1.250"));
    EXPECT_FALSE(any_contains(lines, "砕波影響"));
    EXPECT_FALSE(any_contains(lines, "Hbでの地盤高"));
}

TEST(ChkPages, CurtainDimensionLinesFollowTheType) {
    struct Case {
        int type;
        // Goes into CurtainDim[5], which is the ratio n for type 1 but the dimension f for types 4
        // and 5. Types 2 and 3 must dash the ratio although 2.5 is stored.
        double ratio;
        const char* type_text;           // the text after the type label
        std::vector<std::string> tail;   // the lines after line a
    };
    // The indent that puts the later dimension lines under the a: entry, which shares its line
    // with the heading.
    const std::string in(46, ' ');
    const Case cases[] = {
        // the ratio line shows n as typed: whole where it is, as it always printed, else with
        // the decimals the calculation divides by (never cut to its integer part)
        {1, 3.0, "1:比率指定", {in + "b:高さ2      0.200", in + "c:幅  1      0.300", in + "d:幅  2   ────", in + "e:幅  3   ────", in + "n:比率           3"}},
        {1, 2.5, "1:比率指定", {in + "b:高さ2      0.200", in + "c:幅  1      0.300", in + "d:幅  2   ────", in + "e:幅  3   ────", in + "n:比率         2.5"}},
        {1, -2.9, "1:比率指定", {in + "b:高さ2      0.200", in + "c:幅  1      0.300", in + "d:幅  2   ────", in + "e:幅  3   ────", in + "n:比率        -2.9"}},
        {1, 999.999, "1:比率指定", {in + "b:高さ2      0.200", in + "c:幅  1      0.300", in + "d:幅  2   ────", in + "e:幅  3   ────", in + "n:比率     999.999"}},
        // far beyond any file's bound it still prints whole, with no conversion to overflow
        {1, 3.0e10, "1:比率指定", {in + "b:高さ2      0.200", in + "c:幅  1      0.300", in + "d:幅  2   ────", in + "e:幅  3   ────", in + "n:比率    30000000000"}},
        {2, 2.5, "2:寸法指定", {in + "b:高さ2      0.200", in + "c:幅  1      0.300", in + "d:幅  2      0.400", in + "e:幅  3      0.500", in + "n:比率    ────"}},
        {3, 2.5, "3:縦横のみ", {in + "b:高さ2   ────", in + "c:幅  1      0.300", in + "d:幅  2   ────", in + "e:幅  3   ────", in + "n:比率    ────"}},
        // the plates with haunches carry texts of their own, never "3:縦横のみ"
        {4, 2.5, "4:ハンチ付き", {in + "b:高さ2      0.200", in + "c:幅  1      0.300", in + "d:幅  2      0.400", in + "e:ハンチ1    0.500",
                       in + "f:ハンチ2    2.500"}},
        {5, 2.5, "5:Ｉ形", {in + "b:高さ2      0.200", in + "c:高さ3      0.300", in + "d:幅  1      0.400", in + "e:幅  2      0.500",
                  in + "f:幅  3      2.500", in + "g:ハンチ     0.700"}},
    };
    for (const Case& k : cases) {
        chk_inp = goda_case();
        chk_inp.CurtainType = k.type;
        // The seven values differ within a row, so a line that took its figure from the wrong
        // element would show it. For example, c: must print 0.300 from index 2 whatever the type.
        const double dims[7] = {0.1, 0.2, 0.3, 0.4, 0.5, k.ratio, 0.7};
        std::copy(dims, dims + 7, chk_inp.CurtainDim);
        const auto lines = page_lines(chk_plate);
        EXPECT_EQ(lines[6], " ◎ 寸  法 (m)                                a:高さ1      0.100") << k.type;
        // The tail is compared in order as one block from index 7, right after line a, so a
        // missing, extra or swapped line within it fails. Its length follows the row: five lines
        // for types 1 to 4 and six for type 5.
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 7, lines.begin() + 7 + k.tail.size()), k.tail) << k.type;
        EXPECT_EQ(lines[5], std::string(" ◎ 寸法タイプ                                       ") + k.type_text) << k.type;
    }
}

TEST(ChkPages, AllowableStressDesignLeavesOutTheLimitStateLines) {
    chk_inp = goda_case();
    chk_inp.DesignMethod = 0;
    auto plate = page_lines(chk_plate);
    // With method 0 the page ends at the characteristic strength of the rebar. Checking the last
    // line proves that no limit-state block follows it, whatever its labels are.
    EXPECT_EQ(plate.back(), " ◎ 鉄筋の引張強度の特性値     (N/mm$U2$Z)                      0.0");
    EXPECT_FALSE(any_contains(page_lines(chk_pile), "鉄筋比"));
    // The structure factor line is expected even in allowable stress design, so the factor page is
    // not tied to the method in the way the plate and pile pages are.
    EXPECT_TRUE(any_contains(page_lines(chk_basic3), "構造物係数"));

    chk_inp.DesignMethod = 1;
    plate = page_lines(chk_plate);
    // Under formula 1 the second value, 1.5 in the record, is dashed and the last figure, -10.000,
    // is shown. The expected lines for formula 2 below swap these two.
    EXPECT_TRUE(has(plate, "   H.H.W.L.  2.000  ------   1    1   7.000  -------   0.000  -10.000"));
    EXPECT_TRUE(has(plate, "    1.000  ------   1    2  ------   40.000   0.000  -10.000      5000"));
    EXPECT_TRUE(any_contains(page_lines(chk_pile), "押し込み時鉄筋比"));

    // The same record is printed again with the other formula. 1.500 and 0.800 now appear and the
    // -10.0 is dashed, while the period and length columns stay as they were, since they do not
    // depend on the formula.
    chk_inp.WaveFormula = 2;
    chk_inp.ChlorideCheck = 1;
    plate = page_lines(chk_plate);
    EXPECT_TRUE(has(plate, "   H.H.W.L.  2.000   1.500   1    1   7.000  -------   0.000 -------- "));
    EXPECT_TRUE(has(plate, "    1.000   0.800   1    2  ------   40.000   0.000 --------      5000"));
    EXPECT_TRUE(has(plate, " ◎ 塩化物イオン濃度の検討      行わない"));
    EXPECT_FALSE(any_contains(plate, "砕波SW"));
    EXPECT_FALSE(any_contains(plate, "λ1"));
}

TEST(ChkPages, InstallationBlockFollowsMethodAndTreatment) {
    struct Case {
        int method, treatment;
        const char* method_text;
        int value_lines;   // lines with the two value columns
        // Whether the heading of the two pile columns is printed. The rows expect it exactly where
        // at least one value line follows.
        bool head;
    };
    // Treatment matters with method 2: 1 gives two value lines, 3 gives one, and 4 and 6 give none
    // and drop the heading. Methods 1 and 3 are given treatment 0, as their input files carry no
    // treatment line.
    const Case cases[] = {
        {1, 0, "  打込み鋼管", 2, true},        {2, 1, "  中掘り鋼管 (道路橋) ", 2, true},
        {2, 3, "  中掘り鋼管 (道路橋) ", 1, true}, {2, 4, "  中掘り鋼管 (道路橋) ", 0, false},
        {2, 6, "  中掘り鋼管 (道路橋) ", 0, false}, {3, 0, "  中掘り鋼管 (漁港) ", 2, true},
    };
    for (const Case& k : cases) {
        chk_inp = goda_case();
        chk_inp.DrivingMethod = k.method;
        chk_inp.TipTreatment = k.treatment;
        const auto lines = page_lines(chk_install);
        EXPECT_EQ(lines[5], std::string(" ◎ 打設工法                                ") + k.method_text);
        // A value line is recognised by its two zero columns at the end. This works because
        // goda_case leaves the installation values at zero; a non-zero value there would lower the
        // count.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& l) { return l.ends_with("     0.0      0.0"); }),
                  k.value_lines)
            << k.method << "/" << k.treatment;
        EXPECT_EQ(any_contains(lines, "前 杭    後 杭"), k.head) << k.method << "/" << k.treatment;
    }
}

TEST(ChkPages, SoilSideWithoutLayersAndANegativeReferenceLevel) {
    chk_inp = goda_case();
    // The front side keeps its layer count of zero, so the reference level must be printed even
    // when there is no layer line above it.
    chk_inp.SoilProfile[0].cohesion_ref = -1.5;
    // One layer on the other side shows that the two sides are printed independently, and its
    // unset figures must come out as zeros, not dashes.
    chk_inp.SoilProfile[1].count = 1;
    chk_inp.SoilProfile[1].level[0] = -10;
    chk_inp.SoilProfile[1].n_value[0] = 12;
    const auto lines = page_lines(chk_soil);
    EXPECT_EQ(lines[5], "  ◇ 前杭側");
    // With no layer lines, the blank line at index 8 is followed directly by the reference level
    // at index 9.
    EXPECT_EQ(lines[8], "");
    EXPECT_EQ(lines[9], "          粘着力基準高      -1.500");   // the sign from the format, not "+ -1.500"
    EXPECT_TRUE(has(lines, "   1   -10.000    0.000    0.000     0        0      12         0.0"));
    // The other side's level was left at zero, which must carry a plus sign.
    EXPECT_TRUE(has(lines, "          粘着力基準高      +0.000"));
}

TEST(ChkPages, ForceNamesStandRightAlignedByBytes) {
    chk_inp = goda_case();
    chk_inp.ExtForceName[0] = sj("船舶");
    chk_inp.ExtForceV[0] = 12.5;
    const auto lines = page_lines(chk_force);
    // The name takes four bytes in cp932. Padding by its two characters would put two more blanks
    // before it and push the figures out of their columns.
    EXPECT_EQ(lines[7], "  ◇ 常  時               船舶    12.500     0.000     0.000     0.000");
}

// The pile diameter and the allowable rebar stress print whole ("%8.0f"), rounded as printf
// rounds: half to even on the exact binary value.
// The diameter prints whole; the allowable stress of the rebar whole where it is, else as typed
// (the page and the file keep its decimals).
TEST(ChkPages, DiameterPrintsWholeAndTheAllowableStressAsTyped) {
    chk_inp = goda_case();
    // 812.8 is no tie and rounds up to 813, so a page that cut off the decimals would print 812
    // and fail.
    chk_inp.PileDiameter[0] = 812.8;
    chk_inp.PileDiameter[1] = 1016.0;
    chk_inp.CurtainRebar[1] = 176.0;
    EXPECT_TRUE(has(page_lines(chk_pile), "  ◇ 杭　径 (外径)                   (mm)        813       1016"));
    EXPECT_TRUE(has(page_lines(chk_plate), " ◎ 鉄筋の許容応力 (N/mm$U2$Z)                                  176"));
    // 176.5 is exact in binary, and "%8.0f" would round this tie to the even 176, the same text as
    // the line above. The half would vanish unnoticed, so this value tells the two formats apart.
    chk_inp.CurtainRebar[1] = 176.5;
    EXPECT_TRUE(has(page_lines(chk_plate), " ◎ 鉄筋の許容応力 (N/mm$U2$Z)                                176.5"));
}

// What the pages keep with more decimals than the check list showed prints as typed: the
// tip values to two decimals, strengths, coefficients and factors to three; a value without
// them prints as it always did.
TEST(ChkPages, TypedDecimalsPrintAsTyped) {
    chk_inp = goda_case();
    // The extra decimal of 24.25 takes one of the blanks to its left, so the figure ends in the
    // same column as 30.0, which keeps its single decimal.
    chk_inp.ConcreteStrength[0] = 24.25;
    chk_inp.ConcreteStrength[1] = 30.0;
    chk_inp.CurtainRebar[0] = 125.125;
    EXPECT_TRUE(has(page_lines(chk_basic2), "  ◇ 上 部 工   (N/mm$U2$Z)                       24.25"));
    EXPECT_TRUE(has(page_lines(chk_basic2), "  ◇ カーテン版 (N/mm$U2$Z)                        30.0"));
    EXPECT_TRUE(has(page_lines(chk_plate), " ◎ 鉄筋のピッチ   (mm)                                 125.125"));
    // The plug line belongs to driving method 3, so the base record's method 1 would not do here.
    chk_inp.DrivingMethod = 3;
    // Two different lengths side by side: 0.8 must not be filled up to 0.80 because its neighbour
    // has two decimals.
    chk_inp.FishPlug[0] = 0.75;
    chk_inp.FishPlug[1] = 0.8;
    EXPECT_TRUE(has(page_lines(chk_install), "  ◇ 開端くいの閉塞効力                         0.75      0.8"));
}

// A figure wider than its field stands one blank after the word before it and pushes only what
// it must: the figures after it that still have room keep their columns, and a factor keeps the
// start of its column. The lines of figures that fit come out as the fixed formats wrote them
// (the golden pages hold those).
TEST(ChkPages, WideFiguresKeepTheirNeighboursWhereThereIsRoom) {
    chk_inp = goda_case();
    chk_inp.ExtForceName[0] = sj("船舶");
    // The force fields are ten wide and normally end 10, 20, 30 and 40 bytes after the name. This
    // figure has 11 characters and needs a blank before it, so it ends at 12. The next one, with
    // 10 characters and a blank, ends at 23. The third then has seven bytes left, enough for "
    // 0.000", and ends at 30 again.
    chk_inp.ExtForceV[0] = 9999999.999;
    chk_inp.ExtForceX[0] = -99999.999;
    chk_inp.FactorRow[0][0] = 9999.999;
    chk_inp.FactorRow[0][1] = -99.999;
    // A whole factor still prints two decimals, as 1.00, while the 1.105 beside it keeps its
    // third.
    chk_inp.FactorRow[0][2] = 1.0;
    chk_inp.FactorRow[0][3] = 1.105;
    chk_inp.SoilProfile[0].count = 1;
    chk_inp.SoilProfile[0].level[0] = -10.0;
    chk_inp.SoilProfile[0].friction[0] = 1;
    chk_inp.SoilProfile[0].k_method[0] = 1;
    chk_inp.SoilProfile[0].n_value[0] = 10;
    // Nine characters fit the twelve-wide column, so this line must keep its normal layout. It is
    // the counterpart to the two lines with overlong figures.
    chk_inp.SoilProfile[0].kh[0] = 9999999.9;
    const struct {
        void (*writer)(TextWriter&);
        std::string line;
    } cases[] = {
        // V takes the blanks before it; X has no room and pushes H by two, which still ends
        // where its column does
        {chk_force, "  ◇ 常  時               船舶 9999999.999 -99999.999  0.000     0.000"},
        {chk_basic3, "  ◇ 自  重                             9999.999  -99.999   1.00        1.105"},
        {chk_soil, "   1   -10.000    0.000    0.000     1        1      10   9999999.9"},
    };
    // The three pages are written from the one record filled above, since their members do not
    // overlap; the cases need no reset between them.
    for (const auto& c : cases) EXPECT_TRUE(has(page_lines(c.writer), c.line)) << c.line;
}
