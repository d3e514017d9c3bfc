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
    TempDir dir;
    {
        TextWriter w(dir.path(), "P.TMP");
        writer(w);
        w.close();
    }
    const std::string bytes = dir.read("P.TMP");
    EXPECT_EQ(bytes.back(), '\n');
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), std::count(bytes.begin(), bytes.end(), '\r'));
    std::vector<std::string> lines = lines_of(bytes);
    for (std::string& line : lines) line = to_utf8(line);
    return lines;
}

bool has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

bool any_contains(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// A limit-state Goda case with every tide level studied.
ChkInp goda_case() {
    ChkInp c;
    c.WaveFormula = 1;
    c.DesignMethod = 1;
    c.DesignStandard = 1;
    c.WaveActionRange = 1;
    for (int k = 0; k < 4; ++k) {
        c.StudyPattern[k] = 1;
        c.WaveLengthMode[k] = 1;
        c.BreakingEffect[k] = 1;
        c.DesignWaveHeight[k] = 3.0;
        c.WavePeriod[k] = 8.0;
        c.WaveLength[k] = 50.0;
        c.Limit[k] = {2.0, 1.5, 1, 1, 7.0, 60.0, 0.0, -10.0, 0.0};
    }
    c.FatigueCount = 1;
    c.Fatigue[0] = {1.0, 0.8, 1, 2, 5.0, 40.0, 0.0, -10.0, 5000.0};
    c.DrivingMethod = 1;
    c.PileTipCondition = 1;
    return c;
}

}  // namespace

TEST(ChkPages, EveryPageHasItsFrame) {
    chk_inp = goda_case();
    const char* const titles[10] = {"【基本条件1】", "【基本条件2】", "【基本条件3】", "【波条件】", "【上部工】",
                                    "【カーテン版】", "【鋼管杭】", "【鋼管杭打設工法】", "【土質定数】",
                                    "【その他の外力】"};
    const char* const markers[10] = {"@-1", "@-3", "@-3", "@-2", "@-4", "@-4", "@-5", "@-6", "@-7", "@-8"};
    for (int p = 0; p < 10; ++p) {
        const auto lines = page_lines(kChkPages[p]);
        ASSERT_GE(lines.size(), 5u);
        EXPECT_EQ(lines[0], markers[p]);
        EXPECT_EQ(lines[1], "");
        EXPECT_EQ(lines[2], "");
        EXPECT_EQ(lines[3], titles[p]);
        EXPECT_EQ(lines[4], "");
        EXPECT_EQ(std::count_if(lines.begin() + 1, lines.end(), [](const std::string& l) { return !l.empty() && l[0] == '@'; }),
                  0);
    }
}

TEST(ChkPages, TitleAndTideNameArePaddedByBytes) {
    chk_inp = goda_case();
    chk_inp.title = sj("港") + std::string(61, 'x');   // 63 bytes
    chk_inp.ArbitraryTideName = sj("任意");
    chk_inp.TideLevel[3] = -0.5;
    chk_inp.StudyPattern[3] = 4;
    auto lines = page_lines(chk_basic1);
    EXPECT_EQ(lines[5], " ◎ 業務名称 [港" + std::string(61, 'x') + " ]");
    EXPECT_EQ(lines.back(), "  ◇ 任意                                    -0.500  検討しない (作図あり) ");
    chk_inp.title = "ab";
    chk_inp.DesignStandard = 3;   // no named text: the value itself shows
    lines = page_lines(chk_basic1);
    EXPECT_EQ(lines[5], " ◎ 業務名称 [ab" + std::string(62, ' ') + "]");
    EXPECT_EQ(lines[6], " ◎ 設計基準                               3");
}

TEST(ChkPages, WaveTableDashesLevelsNotStudiedAndFollowsTheFormula) {
    chk_inp = goda_case();
    chk_inp.StudyPattern[2] = 3;
    chk_inp.WaveLengthMode[1] = 2;
    auto lines = page_lines(chk_wave);
    EXPECT_TRUE(has(lines, "    波  高                     3.000         3.000  ──────         3.000"));
    EXPECT_TRUE(has(lines, "    周期    T                  8.000  ──────  ──────         8.000"));
    EXPECT_TRUE(has(lines, "    波長    L           ──────        50.000  ──────  ──────"));
    EXPECT_TRUE(any_contains(lines, "砕波影響"));
    EXPECT_TRUE(any_contains(lines, "Hbでの地盤高"));
    EXPECT_FALSE(any_contains(lines, "有義波高"));

    chk_inp.WaveFormula = 2;
    chk_inp.SigWaveHeight[0] = 1.25;
    lines = page_lines(chk_wave);
    EXPECT_TRUE(has(lines, " ◎ 波圧公式                            黒田/広井式   "));
    EXPECT_TRUE(has(lines, " ◎ 黒田/広井式 "));
    EXPECT_TRUE(any_contains(lines, "    有義波高                   1.250"));
    EXPECT_FALSE(any_contains(lines, "砕波影響"));
    EXPECT_FALSE(any_contains(lines, "Hbでの地盤高"));
}

TEST(ChkPages, CurtainDimensionLinesFollowTheType) {
    struct Case {
        int type;
        double ratio;
        const char* type_text;           // the text after the type label
        std::vector<std::string> tail;   // the lines after line a
    };
    const std::string in(46, ' ');
    const Case cases[] = {
        {1, 3.0, "1:比率指定", {in + "b:高さ2      0.200", in + "c:幅  1      0.300", in + "d:幅  2   ────", in + "e:幅  3   ────", in + "n:比率       3.000"}},
        {1, 2.5, "1:比率指定", {in + "b:高さ2      0.200", in + "c:幅  1      0.300", in + "d:幅  2   ────", in + "e:幅  3   ────", in + "n:比率       2.500"}},
        // the ratio is a real slope: it shows its decimals, and a huge one shows whole
        {1, -3.0e9, "1:比率指定", {in + "b:高さ2      0.200", in + "c:幅  1      0.300", in + "d:幅  2   ────", in + "e:幅  3   ────", in + "n:比率    -3000000000.000"}},
        // the types with haunches have no named text; their number shows, never "3:縦横のみ"
        {4, 2.5, "4", {in + "b:高さ2      0.200", in + "c:幅  1      0.300", in + "d:幅  2      0.400", in + "e:ハンチ1    0.500",
                       in + "f:ハンチ2    2.500"}},
        {5, 2.5, "5", {in + "b:高さ2      0.200", in + "c:高さ3      0.300", in + "d:幅  1      0.400", in + "e:幅  2      0.500",
                  in + "f:幅  3      2.500", in + "g:ハンチ     0.700"}},
        {6, 2.5, "3:縦横のみ", {in + "b:高さ2   ────", in + "c:幅  1      0.300", in + "d:幅  2   ────", in + "e:幅  3   ────", in + "n:比率    ────"}},
    };
    for (const Case& k : cases) {
        chk_inp = goda_case();
        chk_inp.CurtainType = k.type;
        const double dims[7] = {0.1, 0.2, 0.3, 0.4, 0.5, k.ratio, 0.7};
        std::copy(dims, dims + 7, chk_inp.CurtainDim);
        const auto lines = page_lines(chk_plate);
        EXPECT_EQ(lines[6], " ◎ 寸  法 (m)                                a:高さ1      0.100") << k.type;
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 7, lines.begin() + 7 + k.tail.size()), k.tail) << k.type;
        EXPECT_EQ(lines[5], std::string(" ◎ 寸法タイプ                                       ") + k.type_text) << k.type;
    }
}

TEST(ChkPages, AllowableStressDesignLeavesOutTheLimitStateLines) {
    chk_inp = goda_case();
    chk_inp.DesignMethod = 0;
    auto plate = page_lines(chk_plate);
    EXPECT_EQ(plate.back(), " ◎ 鉄筋の引張強度の特性値     (N/mm$U2$Z)                      0.0");
    EXPECT_FALSE(any_contains(page_lines(chk_pile), "鉄筋比"));
    EXPECT_TRUE(any_contains(page_lines(chk_basic3), "構造物係数"));

    chk_inp.DesignMethod = 1;
    plate = page_lines(chk_plate);
    EXPECT_TRUE(has(plate, "   H.H.W.L.  2.000  ------   1    1   7.000  -------   0.000  -10.000"));
    EXPECT_TRUE(has(plate, "    1.000  ------   1    2  ------   40.000   0.000  -10.000      5000"));
    EXPECT_TRUE(any_contains(page_lines(chk_pile), "押し込み時鉄筋比"));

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
        bool head;
    };
    const Case cases[] = {
        {1, 0, "  打込み鋼管", 2, true},        {2, 1, "  中掘り鋼管 (道路橋) ", 2, true},
        {2, 3, "  中掘り鋼管 (道路橋) ", 1, true}, {2, 4, "  中掘り鋼管 (道路橋) ", 0, false},
        {2, 6, "  中掘り鋼管 (道路橋) ", 0, false}, {2, 9, "  中掘り鋼管 (道路橋) ", 0, false},
        {3, 0, "  中掘り鋼管 (漁港) ", 2, true},     {0, 0, "  中掘り鋼管 (漁港) ", 0, false},
    };
    for (const Case& k : cases) {
        chk_inp = goda_case();
        chk_inp.DrivingMethod = k.method;
        chk_inp.TipTreatment = k.treatment;
        const auto lines = page_lines(chk_install);
        EXPECT_EQ(lines[5], std::string(" ◎ 打設工法                                ") + k.method_text);
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& l) { return l.ends_with("     0.0      0.0"); }),
                  k.value_lines)
            << k.method << "/" << k.treatment;
        EXPECT_EQ(any_contains(lines, "前 杭    後 杭"), k.head) << k.method << "/" << k.treatment;
    }
    chk_inp.DrivingMethod = 2;
    chk_inp.TipTreatment = 9;
    EXPECT_TRUE(has(page_lines(chk_install), "  ◇ 先端処理方法                             9"));
}

TEST(ChkPages, SoilSideWithoutLayersAndANegativeReferenceLevel) {
    chk_inp = goda_case();
    chk_inp.SoilProfile[0].cohesion_ref = -1.5;
    chk_inp.SoilProfile[1].count = 1;
    chk_inp.SoilProfile[1].level[0] = -10;
    chk_inp.SoilProfile[1].n_value[0] = 12;
    const auto lines = page_lines(chk_soil);
    EXPECT_EQ(lines[5], "  ◇ 前杭側");
    EXPECT_EQ(lines[8], "");
    EXPECT_EQ(lines[9], "          粘着力基準高    + -1.500");
    EXPECT_TRUE(has(lines, "   1   -10.000    0.000    0.000     0        0      12         0.0"));
}

TEST(ChkPages, ForceNamesStandRightAlignedByBytes) {
    chk_inp = goda_case();
    chk_inp.ExtForceName[0] = sj("船舶");
    chk_inp.ExtForceV[0] = 12.5;
    const auto lines = page_lines(chk_force);
    EXPECT_EQ(lines[7], "  ◇ 常  時               船舶    12.500     0.000     0.000     0.000");
}

// Inputs taken with one decimal are not rounded to whole units on the list: steel pipe piles
// of 812.8 mm and an allowable rebar stress of 176.5 N/mm2 (1800 kgf/cm2) are usual inputs.
TEST(ChkPages, DiameterAndAllowableStressKeepTheirDecimal) {
    chk_inp = goda_case();
    chk_inp.PileDiameter[0] = 812.8;
    chk_inp.PileDiameter[1] = 1016.0;
    chk_inp.CurtainRebar[1] = 176.5;
    EXPECT_TRUE(has(page_lines(chk_pile), "  ◇ 杭　径 (外径)                   (mm)      812.8     1016.0"));
    EXPECT_TRUE(has(page_lines(chk_plate), " ◎ 鉄筋の許容応力 (N/mm$U2$Z)                                176.5"));
}
