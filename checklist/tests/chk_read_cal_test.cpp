// The check-list reader of the calculation input file: real design cases read in step to their
// last line, the lines that depend on switches, and the refusals.
#include "chk_fixture.h"
#include "chk_inp.h"
#include "chk_read_cal.h"
#include "cfmt.h"
#include "cp932.h"
#include "testing.h"
#include <gtest/gtest.h>
#include <sstream>
#include <vector>

using qpx_test::TempDir;

namespace {

void read_cal(const std::string& cal) {
    TempDir dir;
    dir.write("TZN_WIN.CAL", cal);
    chk_read_cal(dir.path());
}

// The first values of the last two data lines, found without the reader: the cohesion
// reference levels, which only a reader that stayed in step reaches.
std::vector<double> last_two_values(const std::string& cal) {
    std::vector<double> firsts;
    std::istringstream in(cal);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '$') firsts.push_back(c_atof(line));
    return {firsts[firsts.size() - 2], firsts.back()};
}

const char* const kCases[] = {"fishing_kuroda_allowable", "port_goda_allowable_seismic", "port_goda_limit_seismic",
                              "port_kuroda_limit_noseismic"};

}  // namespace

TEST(ChkReadCal, EveryDesignCaseIsReadInStepToItsLastLine) {
    for (const char* name : kCases) {
        const std::string cal = cal_fixture(name);
        read_cal(cal);
        const std::vector<double> tail = last_two_values(cal);
        EXPECT_EQ(chk_inp.SoilProfile[0].cohesion_ref, tail[0]) << name;
        EXPECT_EQ(chk_inp.SoilProfile[1].cohesion_ref, tail[1]) << name;
    }
}

TEST(ChkReadCal, TemplateOfANewProjectIsReadInStep) {
    TempDir dir;
    std::filesystem::copy_file(CHK_NEW_PROJECT, dir / "TZN_WIN.CAL");
    chk_read_cal(dir.path());
    const std::string cal = dir.read("TZN_WIN.CAL");
    const std::vector<double> tail = last_two_values(cal);
    EXPECT_EQ(chk_inp.SoilProfile[0].cohesion_ref, tail[0]);
    EXPECT_EQ(chk_inp.SoilProfile[1].cohesion_ref, tail[1]);
}

TEST(ChkReadCal, GodaCaseKeepsTheValuesThePagesPrint) {
    read_cal(cal_fixture("port_goda_limit_seismic"));
    const ChkInp& c = chk_inp;
    EXPECT_EQ(c.title, sj("□□港 消波型防波堤 限界状態設計"));
    EXPECT_EQ(c.ArbitraryTideName, "");
    EXPECT_EQ(c.WaveFormula, 1);
    EXPECT_EQ(c.StudyPattern[0], 2);
    EXPECT_EQ(c.StudyPattern[3], 3);
    EXPECT_EQ(c.BreakingEffect[0], 1);
    EXPECT_EQ(c.TroughCheck[3], 2);
    EXPECT_EQ(c.SeismicInputMode, 1);
    EXPECT_EQ(c.SeismicCoefficient, 0.15);
    EXPECT_EQ(c.ServiceLife, 50);
    EXPECT_EQ(c.SuperPointCount, 4);
    EXPECT_EQ(c.SuperPointX[2], 8.0);
    EXPECT_EQ(c.CurtainDim[5], 2.0);
    EXPECT_EQ(c.PileDiameter[1], 1500.0);
    EXPECT_EQ(c.PileAngle[1], -10.0);
    EXPECT_EQ(c.DrivingMethod, 2);
    EXPECT_EQ(c.TipTreatment, 1);
    EXPECT_EQ(c.RoadAvgN[1], 45.0);
    EXPECT_EQ(c.SoilProfile[0].count, 2);
    EXPECT_EQ(c.SoilProfile[0].n_value[1], 50);
    EXPECT_EQ(c.DesignMethod, 1);
    EXPECT_EQ(c.MaterialFactor[1][2], 1.05);
    EXPECT_EQ(c.FactorRow[7][0], 1.1);
    EXPECT_EQ(c.RebarRatioPull[0], 0.00875);
    EXPECT_EQ(c.CurtainRebar[4], 490.0);
    EXPECT_EQ(c.FatigueCount, 3);
    EXPECT_EQ(c.Fatigue[2].ni, 40.0);
    EXPECT_EQ(c.Limit[3].t, 0.0);
    EXPECT_EQ(c.Limit[0].hb, -10.0);
    EXPECT_EQ(c.JointReduction, 100.0);
    EXPECT_EQ(c.CurtainPileOffset, 1.5);
    EXPECT_EQ(c.QuDivisor, 40.0);
    EXPECT_EQ(c.CorrosionTable[1].count, 4);
    EXPECT_EQ(c.CorrosionTable[1].upper[3], -10.0);
    EXPECT_EQ(c.CrackFormula, 2);       // written "2.000" on an integer item
    EXPECT_EQ(c.ChlorideCheck, 2);
    EXPECT_EQ(c.Chloride[3], 200.0);
    EXPECT_EQ(c.AxialSpringMethod, 1);
    EXPECT_EQ(c.PileStressCheckMode, 1);
}

TEST(ChkReadCal, KurodaCaseTakesSignificantHeightsAndNoBreakingLevels) {
    const std::string cal = cal_fixture("port_kuroda_limit_noseismic");
    read_cal(cal);
    EXPECT_NE(chk_inp.WaveFormula, 1);
    EXPECT_EQ(chk_inp.BreakingEffect[0], 0);
    EXPECT_GT(chk_inp.SigWaveHeight[0], 0.0);
}

// The installation lines follow the driving method and tip treatment; whatever is read, the
// reader must reach the last line of the file.
TEST(ChkReadCal, InstallationLinesFollowMethodAndTreatment) {
    const std::string base = cal_fixture("port_goda_limit_seismic");
    const std::string no_treatment = without_line(base, "$先端処理方法");
    struct Case {
        const char* what;
        std::string cal;
        int method;
        double first;   // the first value of the first pair read, 0 when none is read
    };
    const Case cases[] = {
        {"driven", with_line(no_treatment, "$打設工法", "1"), 1, 2.0},
        {"fishing port", with_line(no_treatment, "$打設工法", "3"), 3, 2.0},
        {"treatment 4", without_line(without_line(with_line(base, "$先端処理方法", "4"), "$支持層への換算値入れ深さ"),
                                     "$先端地盤平均Ｎ値"),
         2, 0.0},
        {"treatment 5", without_line(with_line(base, "$先端処理方法", "5"), "$先端地盤平均Ｎ値"), 2, 2.0},
        {"method 7", without_line(without_line(with_line(no_treatment, "$打設工法", "7"), "$支持層への換算値入れ深さ"),
                                  "$先端地盤平均Ｎ値"),
         7, 0.0},
    };
    for (const Case& k : cases) {
        read_cal(k.cal);
        const ChkInp& c = chk_inp;
        EXPECT_EQ(c.DrivingMethod, k.method) << k.what;
        const double first = c.DrivenTipN[0] + c.FishPlug[0] + c.RoadQu[0] + c.RoadDepthRatio[0] + c.RoadTipN[0];
        EXPECT_EQ(first, k.first) << k.what;
        EXPECT_EQ(c.SoilProfile[0].count, 2) << k.what;
        EXPECT_EQ(c.SoilProfile[1].cohesion_ref, -10.0) << k.what;
    }
}

TEST(ChkReadCal, TokensReadAsTheCLibraryReadsThem) {
    std::string cal = cal_fixture("port_goda_limit_seismic");
    cal = with_line(cal, "$設計基準", "   1.000 ");
    cal = with_line(cal, "$引き波SW", "       1       -       1       1");   // "-" and all after it read 0
    cal = with_line(cal, "$周期Ｔ", "  -8.5e0   8.000   x  'q'");
    read_cal(cal);
    EXPECT_EQ(chk_inp.DesignStandard, 1);
    EXPECT_EQ(chk_inp.TroughCheck[0], 1);
    EXPECT_EQ(chk_inp.TroughCheck[1], 0);
    EXPECT_EQ(chk_inp.TroughCheck[3], 0);
    EXPECT_EQ(chk_inp.WavePeriod[0], -8.5);
    EXPECT_EQ(chk_inp.WavePeriod[2], 0.0);
    EXPECT_EQ(chk_inp.WavePeriod[3], 0.0);
    EXPECT_EQ(chk_inp.SoilProfile[1].cohesion_ref, -10.0);
}

TEST(ChkReadCal, LongTextsAreCutOnACharacterBoundary) {
    const std::string base = cal_fixture("port_goda_limit_seismic");
    const std::string title = "A" + std::string(40, 'x') + sj("漢字漢字漢字漢字漢字漢字漢字");   // 41 + 28 bytes
    std::string cal = with_line(base, "□□港", title);
    const std::string tide_head = sj("$任意潮位名称") + "\r\n";
    cal.insert(cal.find(tide_head) + tide_head.size(), "ABCDEFGHIJKLMN" + sj("潮位"));   // 14 + 4 bytes
    read_cal(cal);
    EXPECT_EQ(chk_inp.title, title.substr(0, 41 + 22));
    EXPECT_EQ(chk_inp.ArbitraryTideName, "ABCDEFGHIJKLMN");
    EXPECT_EQ(chk_inp.SoilProfile[1].cohesion_ref, -10.0);
}

TEST(ChkReadCal, RefusesWhatWouldPrintWrongValues) {
    const std::string base = cal_fixture("port_goda_limit_seismic");
    TempDir empty;
    EXPECT_EQ(qpx_test::fatal_message([&] { chk_read_cal(empty.path()); }),
              sj("報告書作成用ファイル(TZN_WIN.CAL)が見つかりません。"));

    const std::string short_cal = base.substr(0, base.find(sj("$鋼管杭寸法")));
    EXPECT_EQ(qpx_test::fatal_message([&] { read_cal(short_cal); }).rfind(sj("TZN_WIN.CAL が途中で終わっています"), 0),
              0u);

    std::string many = base;
    const std::size_t at = many.find("       3\r\n   1.000   1.000   1   1   5.000");
    ASSERT_NE(at, std::string::npos);
    many.replace(at, 8, "      21");
    EXPECT_EQ(qpx_test::fatal_message([&] { read_cal(many); }),
              sj("TZN_WIN.CAL の疲労検討用波浪の数 21 が範囲 0～20 を外れています (119 行目)。"));

    std::string negative = base;
    const std::string layers = sj("$ 土質常数(前杭側)") + "\r\n       2";
    negative.replace(negative.find(layers), layers.size(), layers.substr(0, layers.size() - 2) + "-1");
    EXPECT_EQ(qpx_test::fatal_message([&] { read_cal(negative); }).rfind(sj("TZN_WIN.CAL の前杭側の土層の数 -1 が"), 0), 0u);

    std::string unclosed = with_line(base, "$周期Ｔ", "  8.0 'open");
    EXPECT_EQ(qpx_test::fatal_message([&] { read_cal(unclosed); }), sj("対応する ' がない !!!"));
}
