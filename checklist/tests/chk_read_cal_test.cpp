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
    cal = with_line(cal, "$設計基準", "   1.000 ");                               // "1.000" on an integer item
    // "-" and all after it read 0 (a switch whose set holds 0)
    cal = with_data_line(cal, "$継手位置での許容応力度の低減率", 1, "       1       -");
    // (the incident angle: a signed value the readers hold to no range of their own)
    cal = with_line(cal, "$入射角β", "  -8.5e0    +.5e1   -");
    read_cal(cal);
    EXPECT_EQ(chk_inp.DesignStandard, 1);
    EXPECT_EQ(chk_inp.PileWeightCorrosion[0], 1);
    EXPECT_EQ(chk_inp.PileWeightCorrosion[1], 0);
    EXPECT_EQ(chk_inp.IncidentAngle[0], -8.5);
    EXPECT_EQ(chk_inp.IncidentAngle[1], 5.0);
    EXPECT_EQ(chk_inp.IncidentAngle[2], 0.0);
    EXPECT_EQ(chk_inp.IncidentAngle[3], 0.0);
    EXPECT_EQ(chk_inp.SoilProfile[1].cohesion_ref, -10.0);
}

// Only the first 127 bytes of a line count, and texts are cut to their room; neither may split a
// double-byte character nor move the reader off its line.
TEST(ChkReadCal, LongLinesAndTextsKeepTheReaderInPlace) {
    const std::string base = cal_fixture("port_goda_limit_seismic");
    const std::string title = "A" + std::string(40, 'x') + sj("漢字漢字漢字漢字漢字漢字漢字");   // 41 + 28 bytes
    std::string cal = with_line(base, "□□港", title);
    const std::string tide_head = sj("$任意潮位名称") + "\r\n";
    cal.insert(cal.find(tide_head) + tide_head.size(), "ABCDEFGHIJKLMN" + sj("潮位"));   // 14 + 4 bytes
    cal = with_line(cal, "$設計基準", "       2    " + sj("$設計基準") + std::string(500, 'y'));
    cal = with_line(cal, "$周期Ｔ", "   8.000   8.000   8.000   8.000" + std::string(95, ' ') + "9.000");
    read_cal(cal);
    EXPECT_EQ(chk_inp.title, title.substr(0, 41 + 22));
    EXPECT_EQ(chk_inp.ArbitraryTideName, "ABCDEFGHIJKLMN");
    EXPECT_EQ(chk_inp.DesignStandard, 2);
    EXPECT_EQ(chk_inp.WavePeriod[3], 8.0);   // "9.000" lies beyond byte 127
    EXPECT_EQ(chk_inp.SoilProfile[1].cohesion_ref, -10.0);

    const std::string long_title = std::string(300, 'T') + sj("港");
    read_cal(with_line(base, "□□港", long_title));
    EXPECT_EQ(chk_inp.title, std::string(63, 'T'));
    EXPECT_EQ(chk_inp.SoilProfile[1].cohesion_ref, -10.0);
}

namespace {

// The engine's words for a value of the calculation input: the check list refuses it alike.
std::string malformed(const std::string& where_utf8) { return sj("入力データファイル[TZN_WIN.CAL]の" + where_utf8); }

std::string refusal(const std::string& cal) {
    return qpx_test::fatal_message([&] { read_cal(cal); });
}

}  // namespace

TEST(ChkReadCal, MissingFileOrUnclosedQuote) {
    TempDir empty;
    EXPECT_EQ(qpx_test::fatal_message([&] { chk_read_cal(empty.path()); }),
              sj("入力データファイル[TZN_WIN.CAL]が見つかりません"));
    const std::string base = cal_fixture("port_goda_limit_seismic");
    const std::string cal = with_line(base, "$周期Ｔ", "  8.0 'open");
    EXPECT_EQ(refusal(cal), malformed(std::to_string(find_data_line(base, "$周期Ｔ", 0).line_no) +
                                      "行目：引用符[']の対がありません"));
}

// A file cut after any of its lines names the first line that is missing.
TEST(ChkReadCal, AFileThatEndsEarlyNamesTheMissingLine) {
    for (const char* name : {"port_goda_allowable_seismic", "port_kuroda_limit_noseismic"}) {
        const std::string cal = cal_fixture(name);
        int lines = 0;
        for (std::size_t end = cal.find('\n'); end + 1 < cal.size(); end = cal.find('\n', end + 1)) {
            ++lines;
            ASSERT_EQ(refusal(cal.substr(0, end + 1)), malformed(std::to_string(lines + 1) + "行目：ファイルが途中で終わっています")) << name;
        }
        EXPECT_EQ(refusal(""), malformed("1行目：ファイルが途中で終わっています"));
    }
}

// A data line lost from the file shifts every later value; whichever line it is, the reader
// must stop rather than print the shifted values.
TEST(ChkReadCal, ALostDataLineIsNeverReadPastSilently) {
    for (const char* name : kCases) {
        const std::string cal = cal_fixture(name);
        const std::string prefix = sj("入力データファイル[TZN_WIN.CAL]の");
        std::size_t begin = 0;
        for (int line_no = 1; begin < cal.size(); ++line_no) {
            const std::size_t next = cal.find('\n', begin) + 1;
            if (cal[begin] != '$') {
                const std::string message = refusal(cal.substr(0, begin) + cal.substr(next));
                EXPECT_EQ(message.rfind(prefix, 0), 0u) << name << " without line " << line_no << ": " << to_utf8(message);
            }
            begin = next;
        }
    }
}

TEST(ChkReadCal, ALineThatDoesNotHoldItsValuesNamesItself) {
    const std::string base = cal_fixture("port_goda_limit_seismic");
    struct Case {
        const char* what;
        const char* label;   // the data line is the one carrying or following this label
        int after;
        const char* text;
        const char* reason;   // why the line is refused
    };
    const Case cases[] = {
        {"quoted value", "$周期Ｔ", 0, "   8.000   'q'   8.000   8.000", "値['q']が数値ではありません"},
        {"value missing", "$周期Ｔ", 0, "   8.000   8.000   8.000", "値が足りません"},
        {"two fields run together", "$杭間隔", 0, "-100.000-100.000", "値[-100.000-100.000]が数値ではありません"},
        {"a further value before the label", "$耐用年数", 0, "      50      60  $耐用年数", "余分な値[60]があります"},
        {"a letter in a number", "$杭間隔", 0, "   4x0.0   8.000", "値[4x0.0]が数値ではありません"},
        {"empty line for a value", "$上部工単位体積重量", 0, "", "値が足りません"},
        // Words the C library takes for numbers but the file's writer never writes: each named.
        {"an infinity", "$杭間隔", 0, "   inf   8.000", "値[inf]が数値ではありません"},
        {"not a number", "$杭間隔", 0, "   nan   8.000", "値[nan]が数値ではありません"},
        {"a hexadecimal number", "$杭間隔", 0, "   0x1p3   8.000", "値[0x1p3]が数値ではありません"},
        // A literal that underflows is not a 0: below the floor, as 1e-8 is.
        {"an underflowing literal", "$杭間隔", 0, "   1e-400   8.000", "値[1e-400]が小さすぎます"},
    };
    for (const Case& k : cases) {
        const DataLine at = find_data_line(base, k.label, k.after);
        EXPECT_EQ(refusal(with_data_line(base, k.label, k.after, k.text)),
                  malformed(std::to_string(at.line_no) + "行目：" + k.reason))
            << k.what;
    }
}

// The layout ends with the cohesion reference levels. A value after them means the file was read
// out of step and is refused at its line; labels and blank lines, which hold no value, are read,
// but only whole: a last line without its line end was cut off.
TEST(ChkReadCal, DataAfterTheLastLineIsRefusedAtItsLine) {
    const std::string base = cal_fixture("port_goda_limit_seismic");
    const int last = static_cast<int>(lines_of(base).size());
    struct Case {
        const char* tail;   // appended to the file
        int refused_at;     // lines after the last one; 0 when the file is read
        const char* value;  // the value the refusal names
        // The words of the refusal where they are not those of a value after the end.
        const char* reason = nullptr;
    };
    const Case cases[] = {
        {"1.000\r\n", 1, "1.000"},
        // A doubled last line, its line end lost: the file was cut, whatever the line holds.
        {"   -10.000", 1, "-10.000", "行末の改行がありません"},
        {"$ note", 1, "", "行末の改行がありません"},
        {"-\r\n", 1, "-"},
        {"$ note\r\n\r\n   \t $ a label text\r\n", 3, "$"},
        {"$ note\r\n\r\n   \r\n$\r\n", 0, ""},
        {"\r\n", 0, ""},
    };
    for (const Case& k : cases) {
        const std::string cal = base + k.tail;
        if (k.refused_at) {
            const std::string reason = k.reason ? k.reason : std::string("データの終わりの後に値[") + k.value + "]があります";
            EXPECT_EQ(refusal(cal), malformed(std::to_string(last + k.refused_at) + "行目：" + reason)) << k.tail;
        } else {
            read_cal(cal);
            EXPECT_EQ(chk_inp.SoilProfile[1].cohesion_ref, -10.0) << k.tail;
        }
    }
}

// A whole-number field that is no integer token, a count over the record's room and a switch
// outside the values the pages name stop the run with the line and the item named, in the
// engine's words; the values inside the range are read.
TEST(ChkReadCal, WholeNumbersCountsAndSwitchesOutsideTheirSetNameTheLineAndTheItem) {
    const std::string base = cal_fixture("port_goda_limit_seismic");
    struct Case {
        const char* label;
        int after;
        const char* text;
        const char* refused;   // nullptr when the value is read
    };
    const Case cases[] = {
        {"$上部工\r\n", 0, "     abc", "上部工の点の値[abc]が整数ではありません"},
        {"$継手位置での許容応力度の低減率", 7, "    four", "腐食範囲の値[four]が整数ではありません"},
        {"$耐用年数", 0, "    50.5  $耐用年数", "耐用年数の値[50.5]が整数ではありません"},
        {"$耐用年数", 0, "     5e1  $耐用年数", "耐用年数の値[5e1]が整数ではありません"},
        {"$耐用年数", 0, "  50.000  $耐用年数", nullptr},
        {"$上部工\r\n", 0, "      51", "上部工の点の数 51 が上限 50 を超えています"},
        {"$上部工\r\n", 0, "      -1", "上部工の点の数 -1 が不正です"},
        {"$ 土質常数(前杭側)", 0, "      16", "土質常数（前杭側）の層の数 16 が上限 15 を超えています"},
        {"$ 土質常数(後杭側)", 0, "      -2", "土質常数（後杭側）の層の数 -2 が不正です"},
        {"$断面変化位置", 23, "      21", "疲労検討の波の数 21 が上限 20 を超えています"},
        {"$継手位置での許容応力度の低減率", 7, "       9", "腐食範囲の数 9 が上限 8 を超えています"},
        {"$設計基準", 0, "       0", "設計基準の値 0 は使えません"},
        {"$設計基準", 0, "       3", "設計基準の値 3 は使えません"},
        {"$設計基準", 0, "       2", nullptr},
        {"$波圧公式", 0, "       3", "波圧公式の値 3 は使えません"},
        {"$波圧作用範囲", 0, "       0", "波圧作用範囲の値 0 は使えません"},
        {"$検討SW", 0, "       1       2       4       5", "検討SWの値 5 は使えません"},
        {"$検討SW", 0, "       0       2       4       3", "検討SWの値 0 は使えません"},
        {"$検討SW", 0, "       4       1       4       4", nullptr},
        {"$断面変化位置", 3, "       2", "設計法の値 2 は使えません"},
        {"$断面変化位置", 3, "      -1", "設計法の値 -1 は使えません"},
        {"$打設工法", 0, "       0", "打設工法の値 0 は使えません"},
        {"$打設工法", 0, "       4", "打設工法の値 4 は使えません"},
        {"$先端処理方法", 0, "       7", "先端処理方法の値 7 は使えません"},
        {"$先端処理方法", 0, "       0", "先端処理方法の値 0 は使えません"},
        {"$タイプ 1:比率", 0, "       0", "カーテン版のタイプの値 0 は使えません"},
        {"$タイプ 1:比率", 0, "       6", "カーテン版のタイプの値 6 は使えません"},
        {"$タイプ 1:比率", 0, "       5", nullptr},
        // the switches the pages print as one choice or the other
        {"$引き波SW", 0, "       1       1       1      -1", "引き波SWの値 -1 は使えません"},
        {"$杭先端支持方法", 0, "       7", "杭先端支持方法の値 7 は使えません"},
        {"$杭タイプ", 0, "       1     1e9", "杭タイプの値[1e9]が整数ではありません"},
        {"$ ひび割れの計算方法", 0, "     3.000", "ひび割れの計算方法の値 3 は使えません"},
        {"$ ひび割れの計算方法", 0, "     2.500", "ひび割れの計算方法の値[2.500]が整数ではありません"},
    };
    for (const Case& k : cases) {
        const std::string cal = with_data_line(base, k.label, k.after, k.text);
        if (k.refused) {
            const int line_no = find_data_line(base, k.label, k.after).line_no;
            EXPECT_EQ(refusal(cal), malformed(std::to_string(line_no) + "行目：" + k.refused)) << k.label << " " << k.text;
        } else {
            read_cal(cal);
            EXPECT_EQ(chk_inp.SoilProfile[1].cohesion_ref, -10.0) << k.label << " " << k.text;
        }
    }
}
