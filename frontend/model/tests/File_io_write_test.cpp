// The project-file writer: golden files, the layout of its blocks, tokens, and refused values.
#include "File_io.h"
#include "Golden.h"
#include "SampleModels.h"
#include "UiPortFake.h"
#include "VbNumber.h"
#include "cp932.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>

using namespace qpx;
using namespace qpx_test_models;

namespace {

std::string render(const ProjectData& d, int flag = File_io::kSaveProject) {
    std::string error;
    auto bytes = File_io::RenderData(d, 2145, error, flag);
    EXPECT_TRUE(bytes.has_value()) << error;
    return bytes.value_or("");
}

std::vector<std::string> lines_of(const ProjectData& d) { return Lines(render(d)); }

// Index of the first line equal to text at or after from; fails the test when there is none.
size_t find_line(const std::vector<std::string>& lines, const std::string& text, size_t from = 0) {
    for (size_t i = from; i < lines.size(); ++i)
        if (lines[i] == text) return i;
    ADD_FAILURE() << "no line [" << text << "]";
    return lines.size();
}

// Character count of a UTF-8 line (the reader counts characters).
size_t chars(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

const std::string kData = MODEL_DATA_DIR;
const std::string kApp = APP_DATA_DIR;

}  // namespace

TEST(WriteGolden, ShippedTemplateAndCalculationFixtures) {
    ExpectGolden(kApp + "/NEWFILE.QZ2", render(TemplateProject()));
    for (const NamedModel& m : CalcFixtures()) {
        std::filesystem::create_directories(kData + "/" + m.name);
        ExpectGolden(kData + "/" + m.name + "/TZN_WIN.CAL", render(m.model, File_io::kCalcInput));
    }
    // The current layout of the version fixtures (make_versions.py derives the older ones).
    ExpectGolden(kData + "/versions/v2145.qz2", render(MigrationBase()));
}

// The project file and the calculation input are one format; they differ in the pile-tip
// label alone, which the calculation input gives the way every program reads the codes
// (1 free, 2 hinged), in the same columns, while project files keep the label they always had.
TEST(WriteGolden, ProjectFileAndCalculationInputDifferInThePileTipLabelOnly) {
    qpx_test::TempDir dir;
    UiPortFake ui;
    FrontEndState st;
    st.VersionNumber = 2145;
    const ProjectData d = CalcFixtures().front().model;
    ASSERT_TRUE(File_io::WriteData((dir / "A.QZ2").string(), File_io::kSaveProject, d, st, ui));
    ASSERT_TRUE(File_io::WriteData((dir / "TZN_WIN.CAL").string(), File_io::kCalcInput, d, st, ui));
    // The hand-checked fixture: every line compared with the format's tables.
    EXPECT_EQ(dir.read("TZN_WIN.CAL"), ReadBytes(kData + "/port_goda_allowable_seismic/TZN_WIN.CAL"));
    const std::vector<std::string> project = Lines(dir.read("A.QZ2")), cal = Lines(dir.read("TZN_WIN.CAL"));
    ASSERT_EQ(project.size(), cal.size());
    std::vector<size_t> differ;
    for (size_t i = 0; i < cal.size(); ++i)
        if (project[i] != cal[i]) differ.push_back(i);
    ASSERT_EQ(differ.size(), 1u);
    const std::string tip = "       1                    $杭先端支持方法  ";
    EXPECT_EQ(cal[differ[0]], tip + "1:自由  2:ヒンジ                ");
    EXPECT_EQ(project[differ[0]], tip + "1:ピン  2:自由                  ");
    EXPECT_EQ(utf8_to_cp932(cal[differ[0]])->size(), utf8_to_cp932(project[differ[0]])->size());
}

TEST(WriteLayout, FirstSectionLengthFollowsTheWaveFormula) {
    ProjectData d = TemplateProject();
    auto goda = lines_of(d);
    EXPECT_EQ(find_line(goda, "$外力"), 32u);  // line 33
    EXPECT_EQ(goda[20], "$波条件（合田式）");
    EXPECT_EQ(goda[31], "   0.000   0.000   0.000   0.000    $Ｈbでの地盤高");
    d.WaveFormula = 2;
    auto kh = lines_of(d);
    EXPECT_EQ(find_line(kh, "$外力"), 31u);    // line 32
    EXPECT_EQ(kh[20], "$波条件（黒田／広井式）");
    EXPECT_EQ(kh[23], "   3.000   3.000   3.000   0.000    $有義波高   Ｈ1/3");
    EXPECT_EQ(goda[0], " 2145");
    EXPECT_EQ(goda[8], "   5.000    $上部工天端");
    EXPECT_EQ(goda[11], "   0.000    $ﾏｳﾝﾄﾞ天端 ");
}

TEST(WriteLayout, VersionLineIsNeverBelowTheCurrentLayout) {
    std::string error;
    EXPECT_EQ(Lines(*File_io::RenderData(TemplateProject(), 2130, error))[0], " 2145");
    EXPECT_EQ(Lines(*File_io::RenderData(TemplateProject(), 2150, error))[0], " 2150");
}

// The tip values carry two decimals: a plugging factor of 0.75 is written as typed.
TEST(WriteLayout, InstallationBlockByDrivingMethodAndTipTreatment) {
    struct Case { i16 method, treatment; std::vector<std::string> block; };
    const Case cases[] = {
        {1, 0, {"$打込み鋼管", "   50.00   50.00            $杭先端のＮ値                    ",
                "   40.00   40.00            $杭先端上に杭径４倍高さの平均Ｎ値"}},
        {2, 1, {"$中堀り鋼管（道路橋）", "       1                    $先端処理方法",
                "    2.25    2.50            $支持層への換算値入れ深さ／杭径",
                "   31.00   31.00            $先端地盤平均Ｎ値              "}},
        {2, 2, {"$中堀り鋼管（道路橋）", "       2                    $先端処理方法", "   32.00   32.00            $杭先端位置のＮ値"}},
        {2, 3, {"$中堀り鋼管（道路橋）", "       3                    $先端処理方法", "   33.00   33.00            $杭先端位置のＮ値"}},
        {2, 4, {"$中堀り鋼管（道路橋）", "       4                    $先端処理方法"}},
        {2, 5, {"$中堀り鋼管（道路橋）", "       5                    $先端処理方法", "  300.00  300.00            $qu:一軸圧縮強度 (tf/m2)"}},
        {2, 6, {"$中堀り鋼管（道路橋）", "       6                    $先端処理方法"}},
        {3, 0, {"$中堀り鋼管（漁港）", "    0.75    0.85            $開端くいの閉塞効力", "   40.00   41.50            $先端抵抗Ｎ値      "}},
    };
    for (const Case& c : cases) {
        ProjectData d = TemplateProject();
        d.DrivingMethod = c.method;
        d.TipTreatment = c.treatment;
        d.TipValues.embedRatio = {2.25, 2.5, 0};
        d.TipValues.tipMeanN = {31, 31, 0};
        d.TipValues.tipN2 = {32, 32, 0};
        d.TipValues.tipN3 = {33, 33, 0};
        d.TipValues.qu = {300, 300, 0};
        d.TipValues.plugging = {0.75, 0.85, 0};
        d.TipValues.tipResistN = {40, 41.5, 0};
        auto lines = lines_of(d);
        const size_t head = find_line(lines, "$鋼管杭打設工法等");
        const size_t soil = find_line(lines, "$ 土質常数(前杭側)");
        ASSERT_LT(head + 5, soil);
        EXPECT_EQ(lines[head + 3], "   0.000          （未使用）$杭支持層の標高 (m)");
        EXPECT_EQ(lines[head + 4], "   0.000          （未使用）$杭支持層の勾配（陸側に上がっている時を正）(度)");
        EXPECT_EQ(std::vector<std::string>(lines.begin() + head + 5, lines.begin() + soil), c.block)
            << "method " << c.method << " treatment " << c.treatment;
    }
}

TEST(WriteLayout, SoilLayerLinesAndEmptyTables) {
    ProjectData d = TemplateProject();
    SoilProfileRec& sp = d.SoilProfile[0];
    sp.count = 3;
    sp.kMethod[0] = 1;
    sp.kh[0] = 150;
    sp.kMethod[1] = 3;
    sp.kh[1] = 450;
    sp.e0[1] = 99;
    sp.kMethod[2] = 5;
    sp.e0[2] = 2800;
    sp.n[2] = 12.5;  // a whole number on file
    sp.level[2] = -25.25;
    d.SoilProfile[1].count = 0;
    d.SuperPointCount = 0;
    d.CorrosionTable[0].count = 0;
    d.FatigueWaveBlock.count = 0;
    auto lines = lines_of(d);
    const size_t front = find_line(lines, "$ 土質常数(前杭側)");
    EXPECT_EQ(lines[front + 1], "       3");
    EXPECT_EQ(lines[front + 3], " -10.000   0.000   0.000   1   1  10           150.0");
    EXPECT_EQ(lines[front + 4], " -20.000   0.000   0.000   3   3  50           0.000");
    EXPECT_EQ(lines[front + 5], " -25.250   0.000   0.000   0   5  13          2800.0");
    for (int i = 3; i <= 5; ++i) EXPECT_EQ(chars(lines[front + i]), 52u);
    // An empty rear profile: the count line and the column label only, then the tail.
    const size_t rear = find_line(lines, "$ 土質常数(後杭側)");
    EXPECT_EQ(lines[rear + 1], "       0");
    EXPECT_EQ(lines[rear + 3], "       2       2            $杭タイプ  1:SKK400  2:SKK490");
    // No outline points: the count line, then the unit weights' label.
    const size_t super = find_line(lines, "$上部工");
    EXPECT_EQ(lines[super + 1], "       0");
    EXPECT_EQ(lines[super + 2], "$上部工単位体積重量");
    // Corrosion: front count 0, then the rear count at once.
    const size_t q = find_line(lines, "    40.0") ;
    EXPECT_EQ(lines[q + 1], "       0");
    EXPECT_EQ(lines[q + 2], "       4");
    EXPECT_EQ(lines[q + 3], "     2.500     0.100");
}

TEST(WriteLayout, OptionLinesWaveRowsAndTail) {
    const ProjectData d = CalcFixtures()[2].model;  // limit state with three fatigue rows
    auto lines = lines_of(d);
    const size_t opt = find_line(lines, "       0           $断面変化位置      0:杭頭固定Mmax/2  1:杭頭固定／ピンMmax/2");
    EXPECT_EQ(lines[opt + 1].find('$'), 19u);
    EXPECT_EQ(lines[opt + 3], "       1");  // DesignMethod
    const size_t head = opt + 21;  // 2 options, lambdas, method, 2 material, 8 tables, 4 joints, 3 more
    EXPECT_EQ(lines[head], "   1.800");   // study tide level
    EXPECT_EQ(lines[head + 2], "       3");
    EXPECT_EQ(lines[head + 3], "   1.000   1.000   1   1   5.000   0.000   0.000   -10.000      5000");
    for (int r = 0; r < 3; ++r) EXPECT_EQ(chars(lines[head + 3 + r]), 68u);
    EXPECT_EQ(lines[head + 6], "   2.000   2.000   1   1   7.000   0.000   0.000   -10.000");
    for (int t = 0; t < 4; ++t) EXPECT_EQ(chars(lines[head + 6 + t]), 58u);
    EXPECT_EQ(lines[head + 10], "$ 土質常数(後杭側)");
    EXPECT_EQ(lines[opt + 14], "       1   1.300");
    EXPECT_EQ(lines[opt + 18], "       0.0125000       0.0125000");
    const size_t crack = find_line(lines, "$ ひび割れの計算方法");
    EXPECT_EQ(lines[crack + 1].substr(0, 10), "     2.000");
    EXPECT_EQ(lines[crack + 3].substr(0, 10), "     2.000");
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "   -10.000");
    EXPECT_EQ(lines.back(), "   -10.000");
    const size_t joint = find_line(lines, " 100.000                    $継手位置での許容応力度の低減率(%)");
    EXPECT_EQ(lines[joint + 3], "       0       0");  // the places of the slip-layer values
    EXPECT_EQ(lines[joint + 4], "   0.000");
}

TEST(WriteLayout, SlipLayerValuesAreNeverStored) {
    ProjectData a = TemplateProject(), b = a;
    b.ConstructionMethod = {1, 1, 0};
    b.NegFrictionTau = 25.0;
    EXPECT_EQ(render(a), render(b));
    // Elements outside the format change nothing either.
    b.TideLevel[4] = 9;
    b.StructureLevel[5] = 9;
    b.SeismicFactor[3] = 9;
    b.PileLength[2] = 9;
    b.LimitWaveBlock.spare[1] = 1;
    EXPECT_EQ(render(a), render(b));
}

// The engine and the check list skip "$" lines and split the rest on blanks: every word before
// the explanatory text must be one whole number, so no two fields ever run together.
TEST(WriteTokens, NoTwoFieldsMergeForTheWordReaders) {
    std::vector<ProjectData> models;
    for (const auto& m : CalcFixtures()) models.push_back(m.model);
    ProjectData wide = CalcFixtures()[2].model;  // every kind of field at its widest
    wide.StructureLevel = {-100.0, -99.999, -99.999, -99.999, -99.999, 0};  // a first field may fill
    wide.ExtForceV = {-999.999, -999.999, 0};
    wide.ExtForceX = {-999.999, -999.999, 0};
    wide.SuperPointCount = 50;
    for (int i = 0; i < 50; ++i) wide.SuperPointX[i] = wide.SuperPointY[i] = -9.999;
    wide.SoilProfile[0].n[0] = 999;
    wide.SoilProfile[0].kh[0] = 99999999999.9;
    wide.FatigueWaveBlock.ni[0] = 999999999;
    wide.FatigueWaveBlock.hb[0] = -9999.999;
    wide.RebarRatioPush = {-999.9999999, -999.9999999, 0};
    wide.CurtainRebar.allowStress = -999.999;
    wide.KhAlpha = {-999999.9, 9999999.9};
    models.push_back(wide);
    for (const ProjectData& d : models) {
        const auto lines = lines_of(d);
        size_t words = 0;
        for (size_t i = 1; i < lines.size(); ++i) {
            const std::string& s = lines[i];
            if (s.empty() || s[0] == '$') continue;
            if (s == d.ProjectTitle || s == d.ArbitraryTideName || s == d.ExtForceName[0] || s == d.ExtForceName[1]) continue;
            size_t pos = 0;
            while (pos < s.size()) {
                pos = s.find_first_not_of(' ', pos);
                if (pos == std::string::npos) break;
                size_t end = s.find(' ', pos);
                if (end == std::string::npos) end = s.size();
                const std::string word = s.substr(pos, end - pos);
                if (word.find('$') != std::string::npos || static_cast<unsigned char>(word[0]) >= 0x80) break;
                double v = 0;
                auto [p, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
                EXPECT_TRUE(ec == std::errc() && p == word.data() + word.size()) << "line " << i + 1 << ": [" << s << "]";
                ++words;
                pos = end;
            }
        }
        EXPECT_GT(words, 100u);
    }
}

TEST(WriteRefusal, NamesTheItemAndWritesNothing) {
    struct Case { const char* item; void (*spoil)(ProjectData&); };
    const Case cases[] = {
        {"〔上部工〕構成点の数（構成点座標）", [](ProjectData& d) { d.SuperPointCount = 51; }},
        {"〔上部工〕構成点の数（構成点座標）", [](ProjectData& d) { d.SuperPointCount = -1; }},
        {"〔土質条件〕土層数（後杭側）", [](ProjectData& d) { d.SoilProfile[1].count = 16; }},
        {"〔ｶｰﾃﾝ版〕波高ランクの数（波条件〔疲労限界用〕）", [](ProjectData& d) { d.FatigueWaveBlock.count = 21; }},
        {"〔基本条件〕腐食の範囲の数（前杭側）", [](ProjectData& d) { d.CorrosionTable[0].count = 9; }},
        {"〔打設条件〕鋼管杭打設工法", [](ProjectData& d) { d.DrivingMethod = 4; }},
        {"〔打設条件〕鋼管杭打設工法", [](ProjectData& d) { d.DrivingMethod = 0; }},
        {"〔打設条件〕中堀り鋼管の先端処理方法", [](ProjectData& d) { d.DrivingMethod = 2; d.TipTreatment = 7; }},
        {"〔打設条件〕中堀り鋼管の先端処理方法", [](ProjectData& d) { d.DrivingMethod = 2; d.TipTreatment = 0; }},
        {"〔基本条件〕業務名称", [](ProjectData& d) { d.ProjectTitle = "$業務"; }},
        {"〔基本条件〕業務名称", [](ProjectData& d) { d.ProjectTitle = "一行目\r\n二行目"; }},
        {"〔基本条件〕任意潮位名称", [](ProjectData& d) { d.ArbitraryTideName = "潮位😀"; }},
        {"〔基本条件〕任意潮位名称", [](ProjectData& d) { d.ArbitraryTideName = std::string("潮位") + '\0' + "X"; }},
        {"〔その他外力〕名称（波圧時）", [](ProjectData& d) { d.ExtForceName[0] = std::string(253, 'x') + "荷"; }},  // 255 bytes
        {"〔基本条件〕ａ：上部工天端（形状高さ）", [](ProjectData& d) { d.StructureLevel[0] = -1000; }},
        {"〔上部工〕Y(m)（構成点座標 1行目）", [](ProjectData& d) { d.SuperPointY[0] = -100; }},  // fills a second field
        {"〔土質条件〕N値(回)（前杭側 2行目）", [](ProjectData& d) { d.SoilProfile[0].n[1] = 1000; }},
        {"〔ｶｰﾃﾝ版〕発生回数 (千回)（波条件〔疲労限界用〕 1行目）", [](ProjectData& d) { d.FatigueWaveBlock.count = 1; d.FatigueWaveBlock.ni[0] = 1000000000; }},
        {"〔杭寸法〕杭　径（後杭）", [](ProjectData& d) { d.PileDiameter[1] = std::numeric_limits<double>::quiet_NaN(); }},
    };
    for (const Case& c : cases) {
        ProjectData d = TemplateProject();
        c.spoil(d);
        std::string error;
        const auto bytes = File_io::RenderData(d, 2145, error);
        EXPECT_FALSE(bytes.has_value()) << c.item;
        EXPECT_NE(error.find(c.item), std::string::npos) << c.item << ": " << error;
    }
}

// The refusal in full, for values that a project file brought or that a page let through: the
// item as its page names it, never a member of the program's data.
TEST(WriteRefusal, TheMessageNamesTheItemAsItsPageDoes) {
    struct Case { void (*spoil)(ProjectData&); const char* message; };
    const Case cases[] = {
        {[](ProjectData& d) { d.SuperPointX[0] = 99999; },
         "〔上部工〕X(m)（構成点座標 1行目） の値 99999.000 が幅 8 の欄に収まりません。"},
        {[](ProjectData& d) { d.PileLength[1] = 1500; }, "〔杭寸法〕杭　長（後杭） の値 1500.000 が幅 8 の欄に収まりません。"},
        {[](ProjectData& d) { d.SoilProfile[1].count = 16; }, "〔土質条件〕土層数（後杭側） の数 16 が範囲 0～15 の外です。"},
        {[](ProjectData& d) { d.DrivingMethod = 2; d.TipTreatment = 7; },
         "〔打設条件〕中堀り鋼管の先端処理方法 の値 7 が範囲 1～6 の外です。"},
        {[](ProjectData& d) { d.ExtForceName[1] = "一行目\n二行目"; }, "〔その他外力〕名称（地震時） の文字列に改行があります。"},
    };
    for (const Case& c : cases) {
        ProjectData d = TemplateProject();
        c.spoil(d);
        std::string error;
        EXPECT_FALSE(File_io::RenderData(d, 2145, error).has_value()) << c.message;
        EXPECT_EQ(error, c.message);
    }
    // Every field the writer writes has its page's name, in each of the layouts it makes.
    ProjectData bored = TemplateProject();
    bored.DrivingMethod = 2;
    bored.TipTreatment = 5;
    ProjectData kuroda = TemplateProject();
    kuroda.WaveFormula = 2;
    kuroda.FatigueWaveBlock.count = 2;
    for (const ProjectData& d : {TemplateProject(), bored, kuroda})
        for (const File_io::FieldUse& u : File_io::FieldUses(d)) {
            EXPECT_TRUE(u.item.starts_with("〔")) << u.item;
            EXPECT_EQ(u.item.find('['), std::string::npos) << u.item;
        }
}

TEST(WriteRefusal, RawTextsUpToTheirRoomAreWritten) {
    ProjectData d = TemplateProject();
    d.ExtForceName[0] = std::string(252, 'x') + "荷";  // 254 cp932 bytes
    d.ProjectTitle = "＄で始まる題名 $";                  // a full-width "＄" is not a label mark
    std::string error;
    EXPECT_TRUE(File_io::RenderData(d, 2145, error).has_value()) << error;
}

TEST(WriteData, SaveSetsTheFileStateAndTheCaption) {
    qpx_test::TempDir dir;
    UiPortFake ui;
    FrontEndState st;
    st.VersionNumber = 2145;
    st.ProjectDirty = true;
    st.CalcStale = true;
    ui.SetCaption("before");
    const std::string path = (dir / "A.QZ2").string();
    ASSERT_TRUE(File_io::WriteData(path, File_io::kSaveProject, TemplateProject(), st, ui));
    EXPECT_EQ(st.ProjectFolder, dir.path().string() + "/");
    EXPECT_EQ(st.ProjectFileName, "A.QZ2");
    EXPECT_EQ(ui.Caption(), "ﾄﾞﾙﾐｱ２ - A");
    EXPECT_FALSE(st.ProjectDirty);
    EXPECT_TRUE(st.CalcStale);
    EXPECT_EQ(ui.busyDepth, 0);
    EXPECT_EQ(ui.busyCount, 1);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(File_io::TitledCaption("proj"), "ﾄﾞﾙﾐｱ２ - proj");   // no extension: the whole name
    EXPECT_EQ(File_io::TitledCaption("a.b.qz2"), "ﾄﾞﾙﾐｱ２ - a.b");

    // The calculation input changes neither the caption nor the change flag.
    st.ProjectDirty = true;
    ASSERT_TRUE(File_io::WriteData((dir / "TZN_WIN.CAL").string(), File_io::kCalcInput, TemplateProject(), st, ui));
    EXPECT_EQ(ui.Caption(), "ﾄﾞﾙﾐｱ２ - A");
    EXPECT_TRUE(st.ProjectDirty);
    EXPECT_EQ(st.ProjectFileName, "A.QZ2");
}

TEST(WriteData, AFailedWriteLeavesTheOldFileAndSaysWhy) {
    qpx_test::TempDir dir;
    dir.write("A.QZ2", "old contents\r\n");
    UiPortFake ui;
    FrontEndState st;
    st.VersionNumber = 2145;
    st.ProjectDirty = true;
    ui.SetCaption("ﾄﾞﾙﾐｱ２ - old");
    ProjectData d = TemplateProject();
    d.SoilProfile[0].count = 16;
    EXPECT_FALSE(File_io::WriteData((dir / "A.QZ2").string(), File_io::kSaveProject, d, st, ui));
    EXPECT_EQ(dir.read("A.QZ2"), "old contents\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);  // no temporary file left
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].text.find("〔土質条件〕土層数（前杭側） の数 16 が範囲 0～15 の外です。"), std::string::npos);
    EXPECT_EQ(ui.messages[0].title, "ﾄﾞﾙﾐｱ２");
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(ui.Caption(), "ﾄﾞﾙﾐｱ２ - old");
    EXPECT_TRUE(st.ProjectDirty);
    EXPECT_EQ(ui.busyDepth, 0);

    // A folder that does not exist: the message names the file.
    const std::string missing = (dir / "no_such_folder" / "B.QZ2").string();
    EXPECT_FALSE(File_io::WriteData(missing, File_io::kSaveProject, TemplateProject(), st, ui));
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[1].text, missing + " ﾌｧｲﾙに書き込めません。");
}
