// The checks before a save or a run: what they refuse, what they let pass, and the box they select.
#include "CorrosionCheck.h"
#include "File_io.h"
#include "SampleModels.h"
#include "UiPortFake.h"
#include "wave_limit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

using namespace qpx;

namespace {

// The items a refusal takes the user to: a box, or a grid's cell.
InputItem box(int page, const char* control, int index) { return InputItem{page, control, index}; }
InputItem cell(int page, const char* control, int index, int row, int col) {
    return InputItem{page, control, index, row, col};
}

// A rear soil table starting below the seabed (a bed sloping down under the rear pile) is asked
// about and runs when the user says yes; nothing else is asked or refused.
TEST(CheckInput, EverySampleModelAndTheTemplatePass) {
    std::vector<qpx_test_models::NamedModel> models = qpx_test_models::CalcFixtures();
    models.push_back({"template", qpx_test_models::TemplateProject()});
    models.push_back({"migration base", qpx_test_models::MigrationBase()});
    for (const auto& m : models) {
        SCOPED_TRACE(m.name);
        FrontEndState st;
        UiPortFake ui;
        ui.answers = {MsgAnswer::Yes};
        EXPECT_EQ(File_io::CheckInput(m.model, st, ui), 0);
        for (const auto& msg : ui.messages)
            if (msg.buttons != MsgButtons::YesNo || msg.text.rfind("土質条件（後杭側）の第1層の標高", 0) != 0)
                ADD_FAILURE() << msg.text;
        EXPECT_TRUE(st.CorrosionCheckOk);
    }
}

// Each row breaks one value of the template (superstructure bottom 2.5, both corrosion tables
// (2.5, 0.1) (1.8, 0.1) (-1.0, 0.05) (-10.0, 0.03), walls 22 / 19 mm below a joint 12 m down the
// pile from a 1 m embedment, service life 50 years) and names the message that refuses it.
TEST(CheckInput, RefusesTheFirstFailingCheck) {
    struct Case {
        const char* what;
        std::function<void(ProjectData&)> breakIt;
        std::string text, title;
    };
    const std::string wallGone = "腐食後の杭の厚みが 0 以下になる部分があります。\r";
    const Case cases[] = {
        {"bottom level off by the smallest amount",
         [](ProjectData& d) { d.StructureLevel[1] = std::nextafter(2.5, 3.0); },
         "上部工下面高と上部工構成点が一致しません。", "入力値エラー"},
        {"no outline points",
         [](ProjectData& d) { d.SuperPointCount = 0; },
         "上部工下面高と上部工構成点が一致しません。", "入力値エラー"},
        {"bottom point only beyond the count",
         [](ProjectData& d) { d.SuperPointY[0] = 2.4; d.SuperPointY[3] = 2.4; d.SuperPointY[5] = 2.5; },
         "上部工下面高と上部工構成点が一致しません。", "入力値エラー"},
        {"front ranges start 0.00011 m low",
         [](ProjectData& d) { d.CorrosionTable[0].upper[0] = 2.5 - 0.00011; },
         "腐食速度の開始位置(前杭側)が上部工下面高と一致しません。", "入力値エラー"},
        {"front side without ranges",
         [](ProjectData& d) { d.CorrosionTable[0].count = 0; },
         "腐食速度の開始位置(前杭側)が上部工下面高と一致しません。", "入力値エラー"},
        {"rear ranges start 0.00011 m high",
         [](ProjectData& d) { d.CorrosionTable[1].upper[0] = 2.5 + 0.00011; },
         "腐食速度の開始位置(後杭側)が上部工下面高と一致しません。", "入力値エラー"},
        {"front wall used up exactly in the first range",
         [](ProjectData& d) { d.CorrosionTable[0].rate[0] = 0.44; },
         wallGone + "範囲上限 ： 2.500\r腐食速度 ： 0.44mm/年　　耐用年数 ： 50年\r前杭　杭厚さ１ ： 22mm", "入力値エラー"},
        {"rear wall below the joint used up in the range above it",
         [](ProjectData& d) { d.PileThickness2[1] = 2.5; },
         wallGone + "範囲上限 ： -1.000\r腐食速度 ： 0.05mm/年　　耐用年数 ： 50年\r後杭　杭厚さ２ ： 2.5mm", "入力値エラー"},
        {"no tide level studied",
         [](ProjectData& d) { d.StudyPattern = {3, 4, 3, 4, 1}; },
         "潮位が検討されていません。", "設定エラー"},
        {"title of 61 bytes",
         [](ProjectData& d) { d.ProjectTitle = std::string(59, 'x') + "業"; },
         "業務名称が半角60文字（60バイト）を超えています。", "入力値エラー"},
        {"tide name of 16 bytes",
         [](ProjectData& d) { d.ArbitraryTideName = "任意潮位名称ABCD"; },
         "任意潮位名称が半角15文字（15バイト）を超えています。", "入力値エラー"},
        {"nine rear ranges",
         [](ProjectData& d) { d.CorrosionTable[1].count = 9; },
         "腐食速度の範囲(後杭側)が8つを超えています。", "入力値エラー"},
        {"51 outline points",
         [](ProjectData& d) { d.SuperPointCount = 51; },
         "上部工構成点が50点を超えています。", "入力値エラー"},
        {"21 fatigue ranks",
         [](ProjectData& d) { d.FatigueWaveBlock.count = 21; },
         "疲労限界用の波高ランクが20を超えています。", "入力値エラー"},
        {"wave formula 0",
         [](ProjectData& d) { d.WaveFormula = 0; },
         "波圧算定式が指定されていません。", "設定エラー"},
        {"wave formula 3",
         [](ProjectData& d) { d.WaveFormula = 3; },
         "波圧算定式が指定されていません。", "設定エラー"},
        {"sixteen front layers",
         [](ProjectData& d) { d.SoilProfile[0].count = 16; },
         "土層数(前杭側)が15を超えています。", "入力値エラー"},
        {"seismic-time force name of 20 bytes",
         [](ProjectData& d) { d.ExtForceName[1] = "係留力ABCDEFGHIJKLMN"; },
         "その他外力の名称(地震時)が半角19文字（19バイト）を超えています。", "入力値エラー"},
        {"two faults: the earlier check speaks",
         [](ProjectData& d) { d.StudyPattern = {3, 3, 3, 3, 0}; d.CorrosionTable[1].count = 0; },
         "腐食速度の開始位置(後杭側)が上部工下面高と一致しません。", "入力値エラー"},
        // The corrosion zones a file brings, which no page shows (so no box is selected): a
        // negative rate or depth was taken by every program as typed.
        {"a negative zone corrosion rate", [](ProjectData& d) { d.ZoneCorrosionRate[2] = -0.05; },
         "「〔ﾍﾟｰｼﾞにない項目〕腐食速度 L.W.L-1.0m～海底部」には 0.000 から 10.000 までの数値を入力して下さい。", "入力値エラー"},
        {"a zone corrosion rate past any sea", [](ProjectData& d) { d.ZoneCorrosionRate[0] = 10.001; },
         "「〔ﾍﾟｰｼﾞにない項目〕腐食速度 H.W.L以上」には 0.000 から 10.000 までの数値を入力して下さい。", "入力値エラー"},
        {"a negative corrosion seabed depth", [](ProjectData& d) { d.CorrosionSeabedDepth = -1.0; },
         "「〔ﾍﾟｰｼﾞにない項目〕防食用海底面深さ」には 0.000 から 1000.000 までの数値を入力して下さい。", "入力値エラー"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProjectData d = qpx_test_models::TemplateProject();
        c.breakIt(d);
        FrontEndState st;
        UiPortFake ui;
        EXPECT_EQ(File_io::CheckInput(d, st, ui), 1);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, c.text);
        EXPECT_EQ(ui.messages[0].title, c.title);
        EXPECT_EQ(ui.messages[0].buttons, MsgButtons::Ok);
        EXPECT_EQ(ui.messages[0].icon, MsgIcon::Stop);
        EXPECT_TRUE(st.CorrosionCheckOk);  // the verdict shown is not carried to the next check
    }
}

TEST(CheckInput, TextsAndRangesAtTheirRoomsPass) {
    ProjectData d = qpx_test_models::TemplateProject();
    d.ProjectTitle = std::string(58, 'x') + "業";  // 60 bytes
    d.ArbitraryTideName = "任意潮位名称ABC";        // 15 bytes
    // 50 outline points: the template's four, then 46 more along the bottom back to the start.
    d.SuperPointCount = 50;
    for (int i = 4; i < 50; ++i) {
        d.SuperPointX[i] = 8.0 - 8.0 * (i - 3) / 47.0;
        d.SuperPointY[i] = 2.5;
    }
    d.CorrosionTable[0].count = 8;
    d.FatigueWaveBlock.count = 20;
    d.WaveFormula = 2;
    d.SoilProfile[1].count = 15;
    for (int i = 2; i < 15; ++i) {   // layers the calculation can read, below the template's two
        d.SoilProfile[1].level[i] = -20.0 - i;
        d.SoilProfile[1].kMethod[i] = 2;
        d.SoilProfile[1].n[i] = 30;
    }
    d.ExtForceName[0] = "係留力ABCDEFGHIJKLM";  // 19 bytes
    d.ZoneCorrosionRate[0] = 10.0;   // the ends of the corrosion zones' ranges
    d.CorrosionSeabedDepth = 0.0;
    for (int i = 4; i < 8; ++i) {
        d.CorrosionTable[0].upper[i] = -11.0 - i;
        d.CorrosionTable[0].rate[i] = 0.01;
    }
    FrontEndState st;
    UiPortFake ui;
    EXPECT_EQ(File_io::CheckInput(d, st, ui), 0);
    EXPECT_TRUE(ui.messages.empty()) << ui.messages[0].text;
}

TEST(CheckInput, RangeStartToleranceAndStaleVerdicts) {
    ProjectData d = qpx_test_models::TemplateProject();
    d.CorrosionTable[0].upper[0] = 2.5 + 0.00009;
    d.CorrosionTable[1].upper[0] = 2.5 - 0.00009;
    FrontEndState st;
    UiPortFake ui;
    EXPECT_EQ(File_io::CheckInput(d, st, ui), 0);

    // A finding of an earlier run is not reported once the wall has been corrected.
    st.CorrosionCheckOk = false;
    st.CorrosionCheckMsg = {"old", "old"};
    EXPECT_EQ(File_io::CheckInput(d, st, ui), 0);
    EXPECT_TRUE(ui.messages.empty());
}

// The limit is a decimal one: a start typed 0.0001 m off fails at every level, although the
// binary difference falls just short of 0.0001 at some of them.
TEST(CheckInput, RangeStartLimitHoldsAtEveryLevel) {
    struct Case {
        double bottom, start;
        bool refused;
    };
    const Case cases[] = {
        {2.5, 2.5001, true},      {10.0, 10.0001, true},   {-1.0, -1.0001, true},
        {1.2344, 1.2345, true},   {10.0, 10.00009, false}, {-1.0, -1.00009, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.start));
        ProjectData d = qpx_test_models::TemplateProject();
        d.StructureLevel[1] = c.bottom;
        for (int i = 0; i < d.SuperPointCount; ++i) d.SuperPointY[i] += c.bottom - 2.5;   // the outline moved along
        d.SuperPointY[0] = c.bottom;
        d.CorrosionTable[0].upper[0] = c.start;
        d.CorrosionTable[1].upper[0] = c.bottom;
        FrontEndState st;
        UiPortFake ui;
        File_io::CheckInput(d, st, ui);
        const bool refused =
            !ui.messages.empty() && ui.messages[0].text == "腐食速度の開始位置(前杭側)が上部工下面高と一致しません。";
        EXPECT_EQ(refused, c.refused);
    }
}

// The worked case of the corrosion check: superstructure bottom 3.0, ranges with losses over 50
// years of 15, 5, 10, 1.5 and 1 mm whose tops lie 0, 1.5, 4, 13 and 15 m below the bottom.
struct Corrosion : ::testing::Test {
    ProjectData d;
    FrontEndState st;

    void SetUp() override {
        d = ProjectData{};
        d.StructureLevel[1] = 3.0;
        d.ServiceLife = 50;
        for (int s = 0; s < 2; ++s) {
            qpx_test_models::set_corrosion(d.CorrosionTable[s], {{3.0, 0.3}, {1.5, 0.1}, {-1.0, 0.2}, {-10.0, 0.03}, {-12.0, 0.02}});
            d.PileThickness1[s] = 100;
            d.EmbedLength[s] = 1.0;
        }
    }
    void Joint(int side, double t1, double t2, double pos, double angle = 0) {
        d.PileThickness1[side] = t1;
        d.PileThickness2[side] = t2;
        d.ThicknessChangePos[side] = pos;
        d.PileAngle[side] = angle;
    }
};

TEST_F(Corrosion, Findings) {
    struct Case {
        const char* what;
        std::function<void(Corrosion&)> set;
        std::string range, thickness;  // "" when the walls hold
    };
    const std::string r0 = "範囲上限 ： 3.000\r腐食速度 ： 0.3mm/年　　耐用年数 ： 50年";
    const std::string r2 = "範囲上限 ： -1.000\r腐食速度 ： 0.2mm/年　　耐用年数 ： 50年";
    const Case cases[] = {
        {"no joint, thin wall", [](Corrosion& c) { c.d.PileThickness1[0] = 12; }, r0, "前杭　杭厚さ１ ： 12mm"},
        {"no joint, loss equal to the wall", [](Corrosion& c) { c.d.PileThickness1[0] = 15; }, r0,
         "前杭　杭厚さ１ ： 15mm"},
        {"no joint, 50 years at 0.29 mm eat 14.5 mm exactly, although the product falls short in binary",
         [](Corrosion& c) { c.d.CorrosionTable[0].rate[0] = 0.29; c.d.PileThickness1[0] = 14.5; },
         "範囲上限 ： 3.000\r腐食速度 ： 0.29mm/年　　耐用年数 ： 50年", "前杭　杭厚さ１ ： 14.5mm"},
        {"no joint, wall holds", [](Corrosion& c) { c.d.PileThickness1[0] = 15.5; }, "", ""},
        {"joint 7 m down: the wall below it lies in range 2",
         [](Corrosion& c) { c.Joint(0, 16, 9, 8.0); }, r2, "前杭　杭厚さ２ ： 9mm"},
        {"joint at the top of range 2, thinner below", [](Corrosion& c) { c.Joint(0, 16, 10, 5.0); }, r2,
         "前杭　杭厚さ２ ： 10mm"},
        {"joint at the top of range 2, thicker below", [](Corrosion& c) { c.Joint(0, 16, 10.5, 5.0); }, "", ""},
        {"joint typed at the top of a range: 5.1 - 1.2 and 3.0 - (-0.9) differ in the last bit only",
         [](Corrosion& c) {
             c.d.CorrosionTable[0].rate[1] = 0.3;  // range 1 (15 mm) would eat the lower wall, range 2 (10 mm) does not
             c.d.CorrosionTable[0].upper[2] = -0.9;
             c.d.EmbedLength[0] = 1.2;
             c.Joint(0, 16, 12, 5.1);
         },
         "", ""},
        {"upright joint 13.5 m down: range 2 keeps the upper wall",
         [](Corrosion& c) { c.Joint(0, 16, 9.5, 14.5); }, "", ""},
        {"leaning 20 degrees the same joint lies 12.69 m down, inside range 2",
         [](Corrosion& c) { c.Joint(0, 16, 9.5, 14.5, -20); }, r2, "前杭　杭厚さ２ ： 9.5mm"},
        {"joint at the superstructure bottom: the lower wall everywhere",
         [](Corrosion& c) { c.Joint(1, 16, 14, 1.0); }, r0, "後杭　杭厚さ２ ： 14mm"},
        {"joint at the superstructure bottom: the upper wall lies in the concrete only",
         [](Corrosion& c) { c.Joint(1, 14, 16, 1.0); }, "", ""},
        {"joint inside the embedment: the lower wall everywhere",
         [](Corrosion& c) { c.Joint(1, 16, 14, 0.5); }, r0, "後杭　杭厚さ２ ： 14mm"},
        {"joint but no ranges", [](Corrosion& c) { c.Joint(0, 1, 1, 0.5); c.d.CorrosionTable[0].count = 0; }, "", ""},
        {"both sides thin: the front speaks",
         [](Corrosion& c) { c.d.PileThickness1[0] = 12.5; c.d.PileThickness1[1] = 1; }, r0,
         "前杭　杭厚さ１ ： 12.5mm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        c.set(*this);
        st.CorrosionCheckMsg = {"", ""};
        CheckCorrosionThickness(d, st);
        EXPECT_EQ(st.CorrosionCheckOk, c.range.empty());
        EXPECT_EQ(st.CorrosionCheckMsg[0], c.range);
        EXPECT_EQ(st.CorrosionCheckMsg[1], c.thickness);
    }
}

}  // namespace

namespace {

// The template in the limit-state method, with the chloride check made: every input of the
// limit-state checks is judged.
ProjectData LimitStateTemplate() {
    ProjectData d = qpx_test_models::TemplateProject();
    d.DesignMethod = 1;
    d.LimitWaveBlock.chlorideCheck = 2;
    d.LimitWaveBlock.clim = 1.2;
    d.LimitWaveBlock.c0 = 3.0;
    d.LimitWaveBlock.diffusionCoef = 0.1;
    d.LimitWaveBlock.crackConstant = 200.0;
    return d;
}

}  // namespace

// One case of each kind of value that no structure, sea or material can have, on the template
// (top 5.0 over a bottom of 2.5, curtain bottom -4.0, no mound (0), seabed -10.0; 3.0 m waves of
// 8 s; piles 30 m long, 1 m embedded; soil layers at -10 and -20 without cohesion, reference
// level -10): the message names the item, and the page shows it with the focus on it.
TEST(CheckInput, RefusesWhatNoStructureSeaOrMaterialHas) {
    struct Case {
        const char* what;
        std::function<void(ProjectData&)> breakIt;
        std::string text;
        InputItem item;
    };
    const Case cases[] = {
        {"superstructure top at its bottom", [](ProjectData& d) { d.StructureLevel[0] = 2.5; },
         "上部工天端高が上部工下面高以下になっています。", box(1, "txt_gm1", 1)},
        {"mound top below the seabed", [](ProjectData& d) { d.StructureLevel[3] = -10.5; },
         "マウンド天端高が地盤高より低くなっています。", box(1, "txt_gm1", 4)},
        {"curtain plate into the mound", [](ProjectData& d) { d.StructureLevel[3] = -3.0; },
         "カーテン版下端高が地盤高（マウンド天端高）より低くなっています。", box(1, "txt_gm1", 3)},
        {"curtain plate into the seabed (no mound)", [](ProjectData& d) { d.StructureLevel[2] = -10.001; },
         "カーテン版下端高が地盤高（マウンド天端高）より低くなっています。", box(1, "txt_gm1", 3)},
        {"rear soil above the superstructure bottom", [](ProjectData& d) { d.SoilProfile[1].level[0] = 3.0; },
         "土層の上限の標高(後杭側)が上部工下面高より高くなっています。", cell(7, "ZFLG_Doso", 1, 1, 1)},
        {"negative service life", [](ProjectData& d) { d.ServiceLife = -50; },
         "耐用年数が負の値です。", box(1, "txt_gm2", 6)},
        {"negative rate in the rear third range", [](ProjectData& d) { d.CorrosionTable[1].rate[2] = -0.05; },
         "腐食速度(後杭側)が負の値です。", cell(1, "ZFLG_Fsk", 1, 3, 2)},
        {"pile spacing emptied (reads 0)", [](ProjectData& d) { d.PileRowSpacing = 0.0; },
         "杭縦断方向間隔が 0 以下です。", box(5, "txt_gm8", 20)},
        {"superstructure weighing nothing", [](ProjectData& d) { d.SuperUnitWeight[0] = 0.0; },
         "上部工の単位体積重量が 0 以下です。", box(3, "txt_gm6", 2)},
        {"submerged heavier than in air, H.W.L. above the bottom",
         [](ProjectData& d) { d.TideLevel[1] = 2.6; d.SuperUnitWeight[1] = 24.0; },
         "上部工の水中単位体積重量が単位体積重量以上です。", box(3, "txt_gm6", 3)},
        {"curtain plate submerged weight negative", [](ProjectData& d) { d.CurtainUnitWeight[1] = -13.9; },
         "カーテン版の水中単位体積重量が 0 以下です。", box(4, "txt_gm7", 7)},
        {"front embedment taller than the superstructure", [](ProjectData& d) { d.EmbedLength[0] = 2.501; },
         "前杭の埋込長が上部工の高さを超えています。", box(5, "txt_gm8", 4)},
        {"rear push-in height taller than the superstructure", [](ProjectData& d) { d.PushEffectiveHeight[1] = 3.0; },
         "後杭の押込み有効厚が上部工の高さを超えています。", box(5, "txt_gm8", 9)},
        {"front pull-out height taller than the superstructure", [](ProjectData& d) { d.PullEffectiveHeight[0] = 3.0; },
         "前杭の引抜き有効厚が上部工の高さを超えています。", box(5, "txt_gm8", 10)},
        {"period with a dropped digit (3 s for 13 s)", [](ProjectData& d) { d.WavePeriod[1] = 3.0; },
         "H.W.L.の波高が砕波限界（波形勾配 0.142）を超えています。", cell(2, "ZFLG_WV1", 0, 2, 3)},
        {"given wavelength shorter than the wave allows",
         [](ProjectData& d) { d.WaveLengthMode[2] = 2; d.WaveLength[2] = 21.0; },
         "L.W.L.の波高が砕波限界（波形勾配 0.142）を超えています。", cell(2, "ZFLG_WV1", 0, 3, 3)},
        {"Kuroda/Hiroi H1/3 steeper than breaking",
         [](ProjectData& d) { d.WaveFormula = 2; d.SigWaveHeight = {16.0, 2.0, 2.0, 0.0, 0.0}; },
         "H.H.W.L.の有義波高が砕波限界（波形勾配 0.142）を超えています。", cell(2, "ZFLG_WV2", 0, 1, 2)},
        {"negative lambda2", [](ProjectData& d) { d.PressureLambda[1] = -0.8; },
         "波圧の補正係数λ2が負の値です。", box(2, "txt_gm4", 6)},
        {"cohesion negative above the front pile tip",
         [](ProjectData& d) { d.SoilProfile[0].c0[1] = 20.0; d.SoilProfile[0].k[1] = -2.0; },
         "粘着力(前杭側、第2層)が層内で負の値になります。", cell(7, "ZFLG_Doso", 0, 2, 2)},
        {"cohesion negative at the top of a layer",
         [](ProjectData& d) { d.SoilProfile[1].c0[0] = 1.0; d.SoilProfile[1].k[0] = 1.0; d.SoilProfile[1].cohesionRefLevel = -12.0; },
         "粘着力(後杭側、第1層)が層内で負の値になります。", cell(7, "ZFLG_Doso", 1, 1, 2)},
    };
    const Case limitCases[] = {
        {"structure factor emptied", [](ProjectData& d) { d.LimitStateFactors.structureFactor.v[0][0] = 0.0; },
         "構造物係数 γiが 0 以下です。", box(1, "txt_gm13", 34)},
        {"wave load factor 0 at serviceability", [](ProjectData& d) { d.LimitStateFactors.loadFactor[1].v[1][0] = 0.0; },
         "荷重係数 γf（波圧）が 0 以下です。", box(1, "txt_gm13", 11)},
        {"seismic load factor 0 at seismic time", [](ProjectData& d) { d.LimitStateFactors.loadFactor[2].v[0][1] = 0.0; },
         "荷重係数 γf（地震力）が 0 以下です。", box(1, "txt_gm13", 17)},
        {"steel material factor 0 at serviceability", [](ProjectData& d) { d.LimitStateFactors.materialSteel[1] = 0.0; },
         "材料係数 γm（鉄筋）が 0 以下です。", box(1, "txt_gm13", 4)},
        {"shear member factor at seismic time", [](ProjectData& d) { d.LimitStateFactors.memberFactor[1].v[0][1] = 0.0; },
         "部材係数 γb（せん断耐力）が 0 以下です。", box(1, "txt_gm13", 33)},
        {"joint member factor of a chosen check", [](ProjectData& d) { d.LimitStateFactors.jointFactor[2] = 0.0; },
         "杭頭部の結合計算の部材係数が 0 以下です。", box(1, "txt_gm13", 40)},
        // A factor far beyond the standards' divides a strength down to nothing.
        {"structure factor past 3", [](ProjectData& d) { d.LimitStateFactors.structureFactor.v[0][0] = 3.001; },
         "構造物係数 γiが 3 を超えています。", box(1, "txt_gm13", 34)},
        {"joint member factor past 3", [](ProjectData& d) { d.LimitStateFactors.jointFactor[2] = 3.5; },
         "杭頭部の結合計算の部材係数が 3 を超えています。", box(1, "txt_gm13", 40)},
        {"pull-out rebar ratio negative where the punching shear is checked", [](ProjectData& d) { d.RebarRatioPull[1] = -0.0125; },
         "後杭の引き抜き時の鉄筋比が 0 以下なので押抜きせん断耐力が 0 以下になります。", box(5, "txt_gm8", 24)},
        // The fatigue waves' still water is held to the range of a level, as the readers hold it
        // (its field of 8 columns carries no -1000.000).
        {"fatigue still water past the range of a level",
         [](ProjectData& d) { d.FatigueWaveBlock.studyTideLevel = -1000.001; },
         "「〔ｶｰﾃﾝ版〕検討潮位〔共通項目〕」には -999.999 から 1000.000 までの数値を入力して下さい。", box(4, "txt_gm14", 9)},
        // The plate's section checks run, and divide by the yield strength, with no plate too.
        {"yield strength 0 without a plate",
         [](ProjectData& d) { d.StructureLevel[2] = d.StructureLevel[1]; d.CurtainRebar.yieldStrength = 0.0; },
         "鉄筋の引張降伏強度が 0 以下です。", box(4, "txt_gm7", 11)},
        {"yield above tensile strength", [](ProjectData& d) { d.CurtainRebar.yieldStrength = 490.1; },
         "鉄筋の引張降伏強度が引張強度を超えています。", box(4, "txt_gm7", 11)},
        {"fatigue rank 2 with a dropped digit in its period",
         [](ProjectData& d) {
             FatigueWaveRec& f = d.FatigueWaveBlock;
             f.count = 2;
             for (int r = 0; r < 2; ++r) {
                 f.hd[r] = 2.0;
                 f.waveLengthMode[r] = 1;
                 f.t[r] = 7.0;
             }
             f.t[1] = 0.7;
         },
         "疲労限界の波高ランク2の波高が砕波限界（波形勾配 0.142）を超えています。", cell(4, "ZFLG_CWhg", 0, 2, 1)},
        {"serviceability wave of L.W.L. on too short a wavelength",
         [](ProjectData& d) { d.LimitWaveBlock.waveLengthMode[2] = 2; d.LimitWaveBlock.l[2] = 10.0; },
         "使用限界のL.W.L.の波高が砕波限界（波形勾配 0.142）を超えています。", cell(4, "ZFLG_CWsg", 0, 3, 3)},
        {"negative fatigue lambda1 with a fatigue rank",
         [](ProjectData& d) {
             d.FatigueWaveBlock.count = 1;
             d.FatigueWaveBlock.hd[0] = 2.0;
             d.FatigueWaveBlock.waveLengthMode[0] = 1;
             d.FatigueWaveBlock.t[0] = 7.0;
             d.FatigueWaveBlock.lambda1 = -1.0;
         },
         "疲労照査の波圧の補正係数λ1が負の値です。", box(4, "txt_gm14", 7)},
        {"negative surface chloride", [](ProjectData& d) { d.LimitWaveBlock.c0 = -0.1; },
         "塩化物イオンの表面濃度が負の値です。", box(4, "txt_gm15", 7)},
        {"critical chloride emptied", [](ProjectData& d) { d.LimitWaveBlock.clim = 0.0; },
         "塩化物イオンの鋼材腐食発生限界濃度が 0 以下です。", box(4, "txt_gm15", 6)},
    };
    auto expectRefused = [](const Case& c, ProjectData d) {
        SCOPED_TRACE(c.what);
        c.breakIt(d);
        FrontEndState st;
        UiPortFake ui;
        EXPECT_EQ(File_io::CheckInput(d, st, ui), 1);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, c.text);
        EXPECT_EQ(ui.messages[0].title, "入力値エラー");
        EXPECT_EQ(ui.messages[0].icon, MsgIcon::Stop);
        ASSERT_EQ(ui.shownItems.size(), 1u);
        EXPECT_EQ(ui.shownItems[0], c.item);
    };
    for (const Case& c : cases) expectRefused(c, qpx_test_models::TemplateProject());
    for (const Case& c : limitCases) expectRefused(c, LimitStateTemplate());
}

// Designs that are unusual but can be built pass every check, each right at the edge of the
// check it comes nearest to.
TEST(CheckInput, UnusualButPossibleDesignsPass) {
    const struct {
        const char* what;
        std::function<void(ProjectData&)> change;
        const char* question = nullptr;   // the one question asked (answered yes), if any
    } cases[] = {
        {"limit-state method with every factor as shipped", [](ProjectData&) {}},
        {"tide levels in no order", [](ProjectData& d) { d.TideLevel = {0.0, 1.8, 2.0, 1.0, 0.0}; }},
        {"wave at 90 degrees", [](ProjectData& d) { d.IncidentAngle = {90.0, 90.0, 90.0, 0.0, 0.0}; }},
        {"soil layer of zero thickness", [](ProjectData& d) { d.SoilProfile[0].level[1] = -10.0; }},
        // (with no seismic case: the dynamic water pressure needs a plate reaching below still water)
        {"no curtain plate, its weights left at 0",
         [](ProjectData& d) {
             d.StructureLevel[2] = 2.5;
             d.CurtainUnitWeight = {0.0, 0.0, 0.0};
             for (auto& p : d.StudyPattern) p = p == 2 ? 1 : p;
         }},
        {"stepped outline rising above the top level, head and push-in height filling the concrete over it",
         [](ProjectData& d) { d.StructureLevel[0] = 4.0; d.EmbedLength[0] = 1.5; }},
        {"solid pile", [](ProjectData& d) { d.PileThickness1[0] = 750.0; d.PileThickness2[0] = 750.0; }},
        {"service life of 0", [](ProjectData& d) { d.ServiceLife = 0; }},
        {"mound top at the seabed", [](ProjectData& d) { d.StructureLevel[3] = -10.0; }},
        {"curtain plate reaching the mound top", [](ProjectData& d) { d.StructureLevel[3] = -4.0; }},
        {"soil top at the superstructure bottom", [](ProjectData& d) { d.SoilProfile[1].level[0] = 2.5; },
         "土質条件（後杭側）の第1層の標高 2.500 が海底面 -10.000 と異なります。杭はこの標高から地盤に支えられ、"
         "波圧は海底面 -10.000 で計算します。続行しますか？"},
        {"pile head as tall as the superstructure, pull-out height as long as the embedment",
         [](ProjectData& d) { d.EmbedLength[1] = 2.5; d.PushEffectiveHeight[1] = 0.0; d.PullEffectiveHeight[1] = 2.5; }},
        {"cohesion falling to 0 exactly at the pile tip, negative only below it",
         [](ProjectData& d) { d.SoilProfile[0].c0[1] = 33.0; d.SoilProfile[0].k[1] = -2.0; }},
        {"wave just within the breaking limit of its period, affected by breaking (used as typed)",
         [](ProjectData& d) {
             d.BreakingEffect[0] = 2;
             d.DesignWaveHeight[0] = std::floor(steepest_wave_height(false, 8.0, 0.0) * 1000.0) / 1000.0;
         }},
        {"yield equal to tensile strength", [](ProjectData& d) { d.CurtainRebar.yieldStrength = 490.0; }},
        {"lambdas of 0 (taken as 1)", [](ProjectData& d) { d.PressureLambda = {0.0, 0.0}; d.FatigueWaveBlock.lambda2 = 0.0; }},
        {"no other force, its load factors 0",
         [](ProjectData& d) { d.LimitStateFactors.loadFactor[3] = FactorTable{}; d.LimitStateFactors.loadFactor[4] = FactorTable{}; }},
        {"chloride inputs of 0 but the critical one", [](ProjectData& d) { d.LimitWaveBlock.c0 = 0.0; d.LimitWaveBlock.crackConstant = 0.0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProjectData d = LimitStateTemplate();
        c.change(d);
        FrontEndState st;
        UiPortFake ui;
        ui.answers = {MsgAnswer::Yes};
        EXPECT_EQ(File_io::CheckInput(d, st, ui), 0);
        ASSERT_EQ(ui.messages.size(), c.question ? 1u : 0u) << (ui.messages.empty() ? "" : ui.messages[0].text);
        if (c.question) { EXPECT_EQ(ui.messages[0].text, c.question); }
    }
}

namespace {

// The template's outline stepped down to 3.5 over its seaward half (the front pile stands at
// 1.5 under 1.0 m of concrete, the rear one at 5.0 under 2.5 m).
void stepOutline(ProjectData& d) {
    d.SuperPointCount = 6;
    const double x[] = {0.0, 0.0, 4.0, 4.0, 8.0, 8.0}, y[] = {2.5, 3.5, 3.5, 5.0, 5.0, 2.5};
    for (int i = 0; i < 6; ++i) {
        d.SuperPointX[i] = x[i];
        d.SuperPointY[i] = y[i];
    }
}

// The template's 8 m cap moved 10 m along x and entered from its lower right point: the piles
// still stand 1.5 and 6.5 m from its lower left one, as the calculation and the drawing put them.
void shiftedOutline(ProjectData& d) {
    const double x[] = {18.0, 10.0, 10.0, 18.0}, y[] = {2.5, 2.5, 5.0, 5.0};
    for (int i = 0; i < 4; ++i) {
        d.SuperPointX[i] = x[i];
        d.SuperPointY[i] = y[i];
    }
}

void oneFatigueRank(ProjectData& d) {
    FatigueWaveRec& f = d.FatigueWaveBlock;
    f.count = 1;
    f.hd[0] = 2.0;
    f.breaking[0] = 2;
    f.waveLengthMode[0] = 1;
    f.t[0] = 7.0;
}

}  // namespace

// Values the calculation reads and cannot take, judged where it reads them and as the
// calculation input holds them, on the template (the tides 2.0, 1.8 and 0.0 below the bottom of
// 2.5; Goda waves of H1/3 3.0 m not affected by breaking; 1.5 m piles at 1.5 and 5.0 m apart,
// 3.0 m along the line; K from N by the road-bridge method): each is refused with its message,
// and its page shows the item with the focus on it.
TEST(CheckInput, RefusesBeforeARunWhatTheCalculationReadsAndCannotTake) {
    struct Case {
        const char* what;
        std::function<void(ProjectData&)> breakIt;
        std::string text;
        InputItem item;
    };
    const Case cases[] = {
        {"submerged weight 0 with H.H.W.L. above the bottom",
         [](ProjectData& d) { d.TideLevel[0] = 3.0; d.SuperUnitWeight[1] = 0.0; },
         "上部工の水中単位体積重量が 0 以下です。", box(3, "txt_gm6", 3)},
        {"embedment and push-in height beyond the concrete over the head",
         [](ProjectData& d) { d.EmbedLength[0] = 1.5; d.PushEffectiveHeight[0] = 1.001; },
         "前杭の埋込長と押込み有効厚の和が杭頭上の上部工の厚さを超えています。", box(5, "txt_gm8", 4)},
        {"pull-out height beyond the embedment", [](ProjectData& d) { d.PullEffectiveHeight[1] = 1.001; },
         "後杭の引抜き有効厚が埋込長を超えています。", box(5, "txt_gm8", 11)},
        {"a raked pile's push-in height beyond the concrete over its vertical embedment",
         [](ProjectData& d) { d.PileAngle[0] = 20.0; d.EmbedLength[0] = 1.5; d.PushEffectiveHeight[0] = 1.1; },
         "前杭の埋込長と押込み有効厚の和が杭頭上の上部工の厚さを超えています。", box(5, "txt_gm8", 4)},
        {"head standing out of a stepped deck",
         [](ProjectData& d) { stepOutline(d); d.EmbedLength[0] = 1.2; d.PushEffectiveHeight[0] = 0.0; },
         "前杭の埋込長が上部工の高さを超えています。", box(5, "txt_gm8", 4)},
        // A raked head is judged where it stands: at 3.7 - sin 20 x 2.0 = 3.016, under the 1.0 m
        // part of the deck, though the 2.5 m part begins 0.984 m landward.
        {"raked head under the thin part of a stepped deck",
         [](ProjectData& d) {
             stepOutline(d);
             d.PileSpacing = {3.7, 3.5, 0};
             d.PileAngle[0] = -20.0;
             d.EmbedLength[0] = 2.0;
             d.PushEffectiveHeight[0] = 0.0;
         },
         "前杭の埋込長が上部工の高さを超えています。", box(5, "txt_gm8", 4)},
        {"raked head beyond the outline's front end (0.8 - sin 20 x 2.4 = -0.021)",
         [](ProjectData& d) { d.PileSpacing = {0.8, 5.0, 0}; d.PileAngle[0] = -20.0; d.EmbedLength[0] = 2.4; },
         "前杭の杭頭が上部工の外にあります（杭頭の位置が上部工構成点の範囲外です）。", box(5, "txt_gm8", 6)},
        {"rear pile placed beyond the deck's end", [](ProjectData& d) { d.PileSpacing[1] = 7.0; },
         "後杭の杭頭が上部工の外にあります（杭頭の位置が上部工構成点の範囲外です）。", box(5, "txt_gm8", 1)},
        {"rear pile beyond the end of a moved outline", [](ProjectData& d) { shiftedOutline(d); d.PileSpacing[1] = 7.0; },
         "後杭の杭頭が上部工の外にあります（杭頭の位置が上部工構成点の範囲外です）。", box(5, "txt_gm8", 1)},
        // The main fault first: the wall change at 15 m lies below this 10 m pile's tip too.
        {"front pile ending above the seabed",
         [](ProjectData& d) { d.PileLength[0] = 10.0; d.ThicknessChangePos[0] = 15.0; },
         "前杭の杭先端が地盤高より上にあります（杭が地盤に届いていません）。", box(5, "txt_gm8", 2)},
        // Past the seabed by 1 mm, the pile is judged by the next rule: it misses its bearing layer.
        {"front pile ending 1 mm below the seabed", [](ProjectData& d) { d.PileLength[0] = 13.501; },
         "前杭の杭長が支持層に届いていません（必要長さ:23.500  杭長:13.501）。", box(5, "txt_gm8", 2)},
        {"embedment longer than the pile", [](ProjectData& d) { d.EmbedLength[1] = 31.0; },
         "後杭の埋込長が杭長以上です。", box(5, "txt_gm8", 5)},
        {"wave moving away from the wall", [](ProjectData& d) { d.IncidentAngle[1] = 120.0; },
         "H.W.L.の入射角βが90°を超えています。", cell(2, "ZFLG_WV1", 0, 2, 7)},
        {"piles closer along the line than their diameter", [](ProjectData& d) { d.PileRowSpacing = 1.499; },
         "杭縦断方向間隔が杭径より小さくなっています。", box(5, "txt_gm8", 20)},
        {"rear pile 1.0 m behind a 1.5 m front pile", [](ProjectData& d) { d.PileSpacing[1] = 1.0; },
         "後杭の杭間隔（a2）が前杭と後杭の杭径の和の半分より小さくなっています。", box(5, "txt_gm8", 1)},
        {"rear pile seaward of the front one", [](ProjectData& d) { d.PileSpacing[1] = -2.0; },
         "後杭の杭間隔（a2）が前杭と後杭の杭径の和の半分より小さくなっています。", box(5, "txt_gm8", 1)},
        {"wall changing below the tip", [](ProjectData& d) { d.ThicknessChangePos[1] = 30.001; },
         "後杭の杭厚変化位置が杭先端から 0.01m 以内か杭先端より下にあります。", box(5, "txt_gm8", 19)},
        {"wall changing at the tip exactly", [](ProjectData& d) { d.ThicknessChangePos[0] = 30.0; },
         "前杭の杭厚変化位置が杭先端から 0.01m 以内か杭先端より下にあります。", box(5, "txt_gm8", 18)},
        {"a corrosion range starting above the one before it", [](ProjectData& d) { d.CorrosionTable[0].upper[2] = 1.9; },
         "腐食速度の範囲上限(前杭側)が上の範囲の上限より高くなっています。", cell(1, "ZFLG_Fsk", 0, 3, 1)},
        {"curtain plate bottom above the superstructure bottom", [](ProjectData& d) { d.StructureLevel[2] = 2.6; },
         "カーテン版下端高が上部工下面高より高くなっています。", box(1, "txt_gm1", 3)},
        {"negative plate rebar cover", [](ProjectData& d) { d.CurtainRebar.cover = -10.0; },
         "カーテン版の鉄筋のかぶりが負の値です。", box(4, "txt_gm7", 10)},
        {"allowable rebar stress 0 in the allowable-stress method", [](ProjectData& d) { d.CurtainRebar.allowStress = 0.0; },
         "カーテン版の鉄筋の許容応力度が 0 以下です。", box(4, "txt_gm7", 9)},
        {"negative Kh given directly",
         [](ProjectData& d) { d.SoilProfile[1].kMethod[1] = 1; d.SoilProfile[1].kh[1] = -100.0; },
         "横方向地盤反力係数kh(後杭側、第2層)が負の値です。", cell(7, "ZFLG_Doso", 1, 2, 7)},
        {"negative E0", [](ProjectData& d) { d.SoilProfile[0].kMethod[0] = 5; d.SoilProfile[0].e0[0] = -2800.0; },
         "地盤の変形係数E0(前杭側、第1層)が負の値です。", cell(7, "ZFLG_Doso", 0, 1, 8)},
        {"negative alpha of the road-bridge K", [](ProjectData& d) { d.KhAlpha[0] = -1.0; },
         "地盤反力係数の推定に用いる係数α（N値→kh値）が負の値です。", box(1, "txt_gm2", 0)},
        {"rear soil without its bearing layer", [](ProjectData& d) { d.SoilProfile[1].friction[1] = 1; },
         "土質条件(後杭側)に支持層がありません。", cell(7, "ZFLG_Doso", 1, 1, 4)},
        {"wave height 0 at a studied level", [](ProjectData& d) { d.DesignWaveHeight[2] = 0.0; },
         "L.W.L.の波高が 0 以下です。", cell(2, "ZFLG_WV1", 0, 3, 3)},
        {"period 0 at a studied level", [](ProjectData& d) { d.WavePeriod[0] = 0.0; },
         "H.H.W.L.の周期が 0 以下です。", cell(2, "ZFLG_WV1", 0, 1, 5)},
        {"wavelength 0 given at a studied level", [](ProjectData& d) { d.WaveLengthMode[1] = 2; d.WaveLength[1] = 0.0; },
         "H.W.L.の波長が 0 以下です。", cell(2, "ZFLG_WV1", 0, 2, 6)},
        {"Goda H1/3 2.8 m at 4 s: Hmax 5.04 m is 0.20 L0",
         [](ProjectData& d) { d.DesignWaveHeight[1] = 2.8; d.WavePeriod[1] = 4.0; },
         "H.W.L.の波高が砕波限界（波形勾配 0.142）を超えています。", cell(2, "ZFLG_WV1", 0, 2, 3)},
    };
    const Case limitCases[] = {
        {"chloride safety factor 0", [](ProjectData& d) { d.ChlorideSafetyFactor = 0.0; },
         "塩化物イオンの安全係数γclが 0 以下です。", box(1, "txt_gm13", 42)},
        {"a factor the input holds as 0.000", [](ProjectData& d) { d.LimitStateFactors.structureFactor.v[0][0] = 0.0004; },
         "構造物係数 γiが 0 以下です。", box(1, "txt_gm13", 34)},
        {"fatigue material factor 0 with a fatigue rank",
         [](ProjectData& d) { oneFatigueRank(d); d.LimitStateFactors.materialConcrete[2] = 0.0; },
         "材料係数 γm（コンクリート）が 0 以下です。", box(1, "txt_gm13", 2)},
        {"serviceability row of a studied level with T 0", [](ProjectData& d) { d.LimitWaveBlock.t[1] = 0.0; },
         "使用限界のH.W.L.の周期が 0 以下です。", cell(4, "ZFLG_CWsg", 0, 2, 5)},
        {"serviceability wave not affected by breaking: 1.8 x 2.0 m at 4 s",
         [](ProjectData& d) { d.LimitWaveBlock.t[2] = 4.0; },
         "使用限界のL.W.L.の波高が砕波限界（波形勾配 0.142）を超えています。", cell(4, "ZFLG_CWsg", 0, 3, 3)},
        {"fatigue rank moving away from the wall", [](ProjectData& d) { oneFatigueRank(d); d.FatigueWaveBlock.beta[0] = -91.0; },
         "疲労限界の波高ランク1の入射角βが90°を超えています。", cell(4, "ZFLG_CWhg", 0, 1, 6)},
    };
    auto expectRefused = [](const Case& c, ProjectData d) {
        SCOPED_TRACE(c.what);
        c.breakIt(d);
        FrontEndState st;
        UiPortFake ui;
        EXPECT_EQ(File_io::CheckInput(d, st, ui), 1);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, c.text);
        EXPECT_EQ(ui.messages[0].title, "入力値エラー");
        ASSERT_EQ(ui.shownItems.size(), 1u);
        EXPECT_EQ(ui.shownItems[0], c.item);
        // Never before a save: the user keeps what they typed.
        UiPortFake saving;
        EXPECT_EQ(File_io::CheckBeforeSave(d, st, saving), 0);
        EXPECT_TRUE(saving.messages.empty());
    };
    for (const Case& c : cases) expectRefused(c, qpx_test_models::TemplateProject());
    for (const Case& c : limitCases) expectRefused(c, LimitStateTemplate());
}

// Possible designs, and impossible values where the calculation never reads them, run: no
// refusal, and a question only where the table says so (answered yes).
TEST(CheckInput, PossibleDesignsAndUnreadValuesRun) {
    const std::string crossing =
        "前杭と後杭が上部工下面より下で交わる傾斜角です。杭が縦断方向に交互に配置されている場合のみ成り立ちます。続行しますか？";
    const std::string aboveOutline = "上部工天端（a）が上部工形状の最高点より高い位置です。波圧は天端まで作用させます。続行しますか？";
    const std::string seismicZero =
        "地震時を検討する潮位がありますが、設計震度が 0 のため地震時の検討は行われません。続行しますか？";
    const struct {
        const char* what;
        std::function<void(ProjectData&)> change;
        std::string question;   // "" none
    } cases[] = {
        {"submerged weight 0, every tide below the superstructure", [](ProjectData& d) { d.SuperUnitWeight[1] = 0.0; }, ""},
        {"submerged weight above the weight in air, tide at the bottom exactly",
         [](ProjectData& d) { d.TideLevel[0] = 2.5; d.SuperUnitWeight[1] = 30.0; }, ""},
        {"submerged superstructure", [](ProjectData& d) { d.TideLevel[0] = 3.0; }, ""},
        {"seismic load factor negative at wave time (never read)",
         [](ProjectData& d) { d.LimitStateFactors.loadFactor[2].v[0][0] = -1.0; }, ""},
        {"load factors of serviceability and fatigue for loads they act on nothing",
         [](ProjectData& d) {
             d.LimitStateFactors.loadFactor[0].v[1][0] = 0.0;
             d.LimitStateFactors.loadFactor[1].v[2][0] = 0.0;
             d.LimitStateFactors.loadFactor[3].v[1][0] = -1.0;
         }, ""},
        {"fatigue factors and lambdas with no fatigue rank",
         [](ProjectData& d) {
             d.LimitStateFactors.materialSteel[2] = 0.0;
             d.LimitStateFactors.structureFactor.v[2][0] = 0.0;
             d.FatigueWaveBlock.lambda2 = -1.0;
         }, ""},
        {"allowable rebar stress 0 in the limit-state method", [](ProjectData& d) { d.CurtainRebar.allowStress = 0.0; }, ""},
        {"chloride safety factor 0 without the chloride check",
         [](ProjectData& d) { d.LimitWaveBlock.chlorideCheck = 1; d.ChlorideSafetyFactor = 0.0; }, ""},
        {"serviceability row of a level not studied with T 0", [](ProjectData& d) { d.LimitWaveBlock.t[3] = 0.0; }, ""},
        {"negative Kh where the K method takes N", [](ProjectData& d) { d.SoilProfile[0].kh[0] = -5.0; }, ""},
        {"negative alphas where no road-bridge K method reads them",
         [](ProjectData& d) {
             for (auto& sp : d.SoilProfile) sp.kMethod.fill(2);
             d.KhAlpha = {-1.0, -1.0};
         }, ""},
        {"raked 20 degrees, 2.6 m along the axis: 2.443 m vertically in 2.5 m",
         [](ProjectData& d) { d.PileAngle[0] = 20.0; d.EmbedLength[0] = 2.6; d.PushEffectiveHeight[0] = 0.05; }, ""},
        {"raked 10 degrees, pull-out height as long as the embedment along the axis",
         [](ProjectData& d) { d.PileAngle[1] = -10.0; d.PullEffectiveHeight[1] = 1.0; }, ""},
        {"touching piles along the line and in the row",
         [](ProjectData& d) { d.PileRowSpacing = 1.5; d.PileSpacing[1] = 1.5; }, ""},
        {"wave at the breaking limit in 1.8 H1/3",
         [](ProjectData& d) { d.DesignWaveHeight[0] = std::floor(steepest_wave_height(false, 8.0, 0.0) / 1.8 * 1000.0) / 1000.0; }, ""},
        {"wave at -90 degrees", [](ProjectData& d) { d.IncidentAngle[1] = -90.0; }, ""},
        {"equal corrosion levels (a range of no height)", [](ProjectData& d) { d.CorrosionTable[1].upper[2] = 1.8; }, ""},
        {"plate bottom at the seabed, no mound", [](ProjectData& d) { d.StructureLevel[2] = -10.0; }, ""},
        {"wall changing 0.01 m above the tip", [](ProjectData& d) { d.ThicknessChangePos[0] = 29.99; }, ""},
        {"wall changing at the embedment: the whole pile below the deck in the lower wall",
         [](ProjectData& d) { d.ThicknessChangePos = {d.EmbedLength[0], d.EmbedLength[1], 0}; d.PileThickness2 = {16.0, 16.0, 0}; }, ""},
        {"rear pile raked +10 degrees through the front one's line", [](ProjectData& d) { d.PileAngle[1] = 10.0; }, crossing},
        {"raked head under the thick part of a stepped deck (4.3 + sin 20 x 2.0 = 4.984)",
         [](ProjectData& d) {
             stepOutline(d);
             d.PileSpacing = {4.3, 2.5, 0};
             d.PileAngle[0] = 20.0;
             d.EmbedLength[0] = 2.0;
             d.PushEffectiveHeight[0] = 0.5;
         }, ""},
        {"an outline moved along x, entered from its lower right point", shiftedOutline, ""},
        {"ground-type factor 0 with a seismic level", [](ProjectData& d) { d.SeismicFactor[1] = 0.0; }, seismicZero},
        {"regional factor 0 with a seismic level", [](ProjectData& d) { d.SeismicFactor[0] = 0.0; }, seismicZero},
        {"factors whose product is 0.00 to two decimals",
         [](ProjectData& d) { d.SeismicFactor = {0.05, 0.05, 1.0, 0}; }, seismicZero},
        {"given seismic coefficient 0 with a seismic level",
         [](ProjectData& d) { d.SeismicInputMode = 0; d.SeismicCoefficient = 0.0; }, seismicZero},
        {"seismic factors 0, no level studied at seismic time",
         [](ProjectData& d) { d.StudyPattern[0] = 1; d.SeismicFactor[1] = 0.0; }, ""},
        {"product 0.01 of small factors", [](ProjectData& d) { d.SeismicFactor = {0.1, 0.1, 1.0, 0}; }, ""},
        {"top above the outline (a parapet as another force)", [](ProjectData& d) { d.StructureLevel[0] = 5.5; }, aboveOutline},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProjectData d = LimitStateTemplate();
        c.change(d);
        FrontEndState st;
        UiPortFake ui;
        ui.answers = {MsgAnswer::Yes};
        EXPECT_EQ(File_io::CheckInput(d, st, ui), 0);
        if (c.question.empty()) {
            if (!ui.messages.empty()) ADD_FAILURE() << ui.messages[0].text;
        } else {
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].text, c.question);
            EXPECT_EQ(ui.messages[0].buttons, MsgButtons::YesNo);
        }
        // Asked once a run, not again at the save question that follows.
        UiPortFake saving;
        EXPECT_EQ(File_io::CheckBeforeSave(d, st, saving), 0);
        EXPECT_TRUE(saving.messages.empty());
    }
}

// The seismic question answered no stops the run at the factor that makes the coefficient 0,
// or at the given coefficient; asked once, after the other questions.
TEST(CheckInput, ASeismicCoefficientOfZeroAnsweredNoStopsAtItsFactor) {
    const struct {
        const char* what;
        std::function<void(ProjectData&)> change;
        InputItem item;
    } cases[] = {
        {"ground-type factor 0", [](ProjectData& d) { d.SeismicFactor[1] = 0.0; }, box(1, "txt_gm2", 9)},
        {"importance factor 0", [](ProjectData& d) { d.SeismicFactor[2] = 0.0; }, box(1, "txt_gm2", 10)},
        {"no factor 0, product below 0.005", [](ProjectData& d) { d.SeismicFactor = {0.05, 0.05, 1.0, 0}; },
         box(1, "txt_gm2", 8)},
        {"coefficient given as 0.0004 (0.000 in the input)",
         [](ProjectData& d) { d.SeismicInputMode = 0; d.SeismicCoefficient = 0.0004; }, box(1, "txt_gm2", 7)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProjectData d = qpx_test_models::TemplateProject();
        c.change(d);
        FrontEndState st;
        UiPortFake ui;
        ui.answers = {MsgAnswer::No};
        EXPECT_EQ(File_io::CheckInput(d, st, ui), 1);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text,
                  "地震時を検討する潮位がありますが、設計震度が 0 のため地震時の検討は行われません。続行しますか？");
        EXPECT_EQ(ui.messages[0].title, "入力値の確認");
        EXPECT_EQ(ui.messages[0].buttons, MsgButtons::YesNo);
        EXPECT_EQ(ui.messages[0].defaultButton, MsgAnswer::No);
        ASSERT_EQ(ui.shownItems.size(), 1u);
        EXPECT_EQ(ui.shownItems[0], c.item);
    }
}

// A question answered no stops the run and shows the item it is about; the default is no.
TEST(CheckInput, AQuestionAnsweredNoStopsTheRunAtItsItem) {
    ProjectData d = qpx_test_models::TemplateProject();
    d.PileAngle[1] = 10.0;
    d.StructureLevel[0] = 5.5;
    FrontEndState st;
    UiPortFake ui;
    ui.answers = {MsgAnswer::Yes, MsgAnswer::No};
    EXPECT_EQ(File_io::CheckInput(d, st, ui), 1);
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[1].title, "入力値の確認");
    EXPECT_EQ(ui.messages[1].defaultButton, MsgAnswer::No);
    ASSERT_EQ(ui.shownItems.size(), 1u);
    EXPECT_EQ(ui.shownItems[0], (InputItem{1, "txt_gm1", 1}));
}

namespace {

// A calculation fixture by its folder name.
ProjectData fixture(const std::string& name) {
    for (const qpx_test_models::NamedModel& m : qpx_test_models::CalcFixtures())
        if (m.name == name) return m.model;
    ADD_FAILURE() << "no fixture " << name;
    return {};
}

}  // namespace

// Each refusal before a run takes the user to the box that mends it: a wall of 0 at its own
// thickness box (before the corrosion would call it eaten through), a wall eaten through at the
// thickness the message names, no tide studied at the first
// study choice, a name the calculation cannot carry at its box, a value in a wave column that the
// chosen formula does not show at the formula under which it is typed (the message names it).
TEST(CheckInput, EachRefusalSelectsItsOwnBox) {
    struct Case {
        const char* what;
        const char* fixture;  // "" the template
        std::function<void(ProjectData&)> breakIt;
        std::string text;
        InputItem item;
    };
    const Case cases[] = {
        {"front wall 1 of 0", "", [](ProjectData& d) { d.PileThickness1[0] = 0.0; },
         "前杭の杭厚さ１が 0 以下か杭径の半分を超えています。", box(5, "txt_gm8", 14)},
        {"rear wall 2 of 0 below its joint", "", [](ProjectData& d) { d.PileThickness2[1] = 0.0; },
         "後杭の杭厚さ２が 0 以下か杭径の半分を超えています。", box(5, "txt_gm8", 17)},
        {"front wall 1 of 0 with a diameter of 0", "", [](ProjectData& d) { d.PileThickness1[0] = 0.0, d.PileDiameter[0] = 0.0; },
         "前杭の杭厚さ１が 0 以下か杭径の半分を超えています。", box(5, "txt_gm8", 14)},
        {"front wall 1 eaten through in the first range", "", [](ProjectData& d) { d.CorrosionTable[0].rate[0] = 0.44; },
         "", box(5, "txt_gm8", 14)},
        {"rear wall 2 eaten through below its joint", "", [](ProjectData& d) { d.PileThickness2[1] = 2.5; },
         "", box(5, "txt_gm8", 17)},
        {"no tide level studied", "", [](ProjectData& d) { d.StudyPattern = {3, 3, 3, 3, 0}; },
         "潮位が検討されていません。", box(1, "cbo_gm1", 0)},
        {"a seismic-time force name starting with $", "", [](ProjectData& d) { d.ExtForceName[1] = "$付加"; },
         "「〔その他外力〕名称（地震時）」の先頭には「$」を使えません（計算データに書けない文字です）。", box(8, "txt_gm11", 5)},
        {"a wave-time force name starting with $ after blanks", "", [](ProjectData& d) { d.ExtForceName[0] = "  $付加"; },
         "「〔その他外力〕名称（波圧時）」の先頭には「$」を使えません（計算データに書けない文字です）。", box(8, "txt_gm11", 0)},
        {"superstructure concrete wider than its line", "", [](ProjectData& d) { d.ConcreteStrength[0] = 1.0e6; },
         "", box(1, "txt_gm2", 11)},
        {"curtain plate concrete wider than its line", "", [](ProjectData& d) { d.ConcreteStrength[1] = -1.0e6; },
         "", box(1, "txt_gm2", 12)},
        {"a limit-state factor wider than its line", "port_goda_limit_seismic",
         [](ProjectData& d) { d.LimitStateFactors.materialConcrete[1] = 1.0e6; }, "", box(1, "txt_gm13", 1)},
        {"Goda: a serviceability H1/3 of 1e6", "port_goda_limit_seismic",
         [](ProjectData& d) { d.LimitWaveBlock.h13[1] = 1.0e6; }, "（黒田/広井式で入力します）。", box(2, "opt_gm3", 1)},
        {"Goda: a fatigue H1/3 of 100.5", "port_goda_limit_fatigue_ng",
         [](ProjectData& d) { d.FatigueWaveBlock.h13[0] = 100.5; }, "（黒田/広井式で入力します）。", box(2, "opt_gm3", 1)},
        {"Kuroda/Hiroi: a serviceability hb that no line can hold", "port_kuroda_limit_noseismic",
         [](ProjectData& d) { d.LimitWaveBlock.hb[0] = 1.0e7; }, "（合田式で入力します）。", box(2, "opt_gm3", 0)},
        {"Kuroda/Hiroi: a serviceability H1/3 of 100.5 in its cell", "port_kuroda_limit_noseismic",
         [](ProjectData& d) { d.LimitWaveBlock.h13[0] = 100.5; }, "", cell(4, "ZFLG_CWsg", 0, 1, 2)},
        // The rooms of the names and the counts, at the box or the first row past the room.
        {"a title of 61 bytes", "", [](ProjectData& d) { d.ProjectTitle = std::string(61, 'A'); },
         "業務名称が半角60文字（60バイト）を超えています。", box(1, "txt_gm1", 0)},
        {"an arbitrary tide name of 16 bytes", "", [](ProjectData& d) { d.ArbitraryTideName = "ABCDEFGHIJKLMNOP"; },
         "任意潮位名称が半角15文字（15バイト）を超えています。", box(1, "txt_gm1", 10)},
        {"an other force's name of 20 bytes at seismic time", "",
         [](ProjectData& d) { d.ExtForceName[1] = "地震時付加荷重ABCDEF"; },
         "その他外力の名称(地震時)が半角19文字（19バイト）を超えています。", box(8, "txt_gm11", 5)},
        {"51 outline points", "", [](ProjectData& d) { d.SuperPointCount = 51; },
         "上部工構成点が50点を超えています。", cell(3, "ZFLG_Jbk", 0, 51, 1)},
        // A value the calculation still judges, whose box takes input only under another choice.
        {"an allowable-stress design's limit-state factor that no line holds", "",
         [](ProjectData& d) { d.LimitStateFactors.loadFactor[1].v[0][1] = 1.0e9; }, "（限界状態設計法で入力します）。",
         box(1, "opt_gm1", 3)},
        {"a type-1 plate's dimension d beyond the calculation's range", "",
         [](ProjectData& d) { d.CurtainType = 1; d.CurtainDim[5] = 2.0; d.CurtainDim[3] = 1000.5; },
         "「〔ｶｰﾃﾝ版〕寸法 ｄ（形状）」には 0.000 から 1000.000 までの数値を入力して下さい（形状 type-2で入力します）。",
         box(4, "opt_gm7", 1)},
        // A column of page 2 quotes one range: the H.H.W.L. row's field has a character more
        // than the others', which it does not lend to a given wavelength.
        {"H.H.W.L.'s given wavelength of 1500", "",
         [](ProjectData& d) { d.WaveLengthMode[0] = 2; d.WaveLength[0] = 1500.0; },
         "「〔波条件〕波長Ｌ(m)（H.H.W.L.）」には 0.000 から 999.999 までの数値を入力して下さい。", cell(2, "ZFLG_WV1", 0, 1, 6)},
        // A wavelength the period gives is read all the same, by its range: beyond that range it
        // is refused, quoting the column's.
        {"a wavelength the period gives of 30000", "", [](ProjectData& d) { d.WaveLength[1] = 30000.0; },
         "「〔波条件〕波長Ｌ(m)（H.W.L.）」には 0.000 から 999.999 までの数値を入力して下さい。", cell(2, "ZFLG_WV1", 0, 2, 6)},
        // Read and held to its range although no level is studied at seismic time: the
        // calculation's readers refuse it at its line in any case.
        {"a negative regional factor without a seismic level", "",
         [](ProjectData& d) { d.StudyPattern = {1, 1, 1, 3, 0}; d.SeismicFactor = {-0.1, 1.0, 1.0, 0}; },
         "「〔基本条件〕地域別震度（設計震度）」には 0.000 から 1.000 までの数値を入力して下さい。", box(1, "txt_gm2", 8)},
        // A seismic coefficient far past any the standards give, an other force far past any
        // wave force, a change of the wall above the pile head: each at its box with its range.
        {"a given seismic coefficient of 10", "", [](ProjectData& d) { d.SeismicInputMode = 0; d.SeismicCoefficient = 10.0; },
         "「〔基本条件〕直接入力（設計震度）」には 0.000 から 1.000 までの数値を入力して下さい。", box(1, "txt_gm2", 7)},
        {"an other force of 99,999", "", [](ProjectData& d) { d.ExtForceH[0] = 99999.0; },
         "「〔その他外力〕水平力 作用力（波圧時）」には -10000.000 から 10000.000 までの数値を入力して下さい。", box(8, "txt_gm11", 3)},
        {"a thickness change at -1", "", [](ProjectData& d) { d.ThicknessChangePos[0] = -1.0; },
         "「〔杭寸法〕変化位置（前杭）」には 0.000 から 999.999 までの数値を入力して下さい。", box(5, "txt_gm8", 18)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProjectData d = *c.fixture ? fixture(c.fixture) : qpx_test_models::TemplateProject();
        c.breakIt(d);
        FrontEndState st;
        UiPortFake ui;
        EXPECT_EQ(File_io::CheckInput(d, st, ui), 1);
        ASSERT_EQ(ui.messages.size(), 1u);
        // A message given in part is the end of the whole one.
        if (c.text.starts_with("（")) {
            EXPECT_TRUE(ui.messages[0].text.ends_with(c.text)) << ui.messages[0].text;
        } else if (!c.text.empty()) {
            EXPECT_EQ(ui.messages[0].text, c.text);
        }
        ASSERT_EQ(ui.shownItems.size(), 1u) << ui.messages[0].text;
        EXPECT_EQ(ui.shownItems[0], c.item) << ui.messages[0].text;
    }
}

// A value of a column that the chosen formula neither shows nor writes is not judged: Goda's
// tide grid has no H1/3, Kuroda/Hiroi's none of the breaking switch or hb.
namespace {

// The check lets the design run: it may ask questions (answered yes) but refuses nothing.
void expectPassesAnsweringYes(ProjectData& d) {
    FrontEndState st;
    UiPortFake ui;
    ui.answers = {MsgAnswer::Yes, MsgAnswer::Yes};
    EXPECT_EQ(File_io::CheckInput(d, st, ui), 0);
    for (const auto& m : ui.messages) EXPECT_EQ(m.buttons, MsgButtons::YesNo) << m.text;
}

}  // namespace

TEST(CheckInput, AValueNoProgramReadsUnderTheFormulaIsNotJudged) {
    struct Case {
        const char* what;
        const char* fixture;
        std::function<void(ProjectData&)> change;
    };
    const Case cases[] = {
        {"Goda: H1/3 of 1e6", "port_goda_allowable_seismic", [](ProjectData& d) { d.SigWaveHeight[0] = 1.0e6; }},
        {"Kuroda/Hiroi: hb of 1e7", "port_kuroda_limit_noseismic", [](ProjectData& d) { d.BreakingDepthLevel[0] = 1.0e7; }},
        {"Kuroda/Hiroi: breaking switch 9999", "port_kuroda_limit_noseismic", [](ProjectData& d) { d.BreakingEffect[1] = 9999; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProjectData d = fixture(c.fixture);
        c.change(d);
        expectPassesAnsweringYes(d);
    }
}

// A value that no program reads under the design's own choices is not judged before a run, and
// the calculation input holds it as it stands: the limit-state factors and the fatigue and
// serviceability waves of an allowable-stress design, the seismic values where no level is
// studied at seismic time, the factors or the given coefficient that the chosen input mode of
// the coefficient does not read, and a wavelength that the period gives. A value its
// field cannot hold in the full pattern is written without the zeros that end its decimals.
TEST(CheckInput, AValueNoProgramReadsUnderTheDesignsChoicesIsNotJudged) {
    const auto noSeismicLevel = [](ProjectData& d) { d.StudyPattern = {1, 1, 1, 3, 0}; };
    struct Case {
        const char* what;
        std::function<void(ProjectData&)> change;
        const char* line;  // the line of the calculation input that holds the value
    };
    const Case cases[] = {
        {"concrete's material factor at serviceability",
         [](ProjectData& d) { d.LimitStateFactors.materialConcrete[1] = 9999.0; }, "   1.300    9999   1.300"},
        {"steel's material factor at fatigue", [](ProjectData& d) { d.LimitStateFactors.materialSteel[2] = 9999.0; },
         "   1.000   1.000    9999"},
        {"the seismic load factor at seismic time",
         [](ProjectData& d) { d.LimitStateFactors.loadFactor[2].v[0][1] = 9999.0; }, nullptr},
        {"the shear member factor at fatigue",
         [](ProjectData& d) { d.LimitStateFactors.memberFactor[1].v[2][0] = 9999.0; }, nullptr},
        {"the structure factor at serviceability, negative",
         [](ProjectData& d) { d.LimitStateFactors.structureFactor.v[1][0] = -5.0; }, nullptr},
        {"a joint's member factor", [](ProjectData& d) { d.LimitStateFactors.jointFactor[3] = 9999.5; }, nullptr},
        {"the ground-type factor without a seismic level",
         [&](ProjectData& d) { noSeismicLevel(d); d.SeismicFactor[1] = 9999.0; }, nullptr},
        {"the given coefficient without a seismic level",
         [&](ProjectData& d) { noSeismicLevel(d); d.SeismicInputMode = 0; d.SeismicCoefficient = 9999.0; }, nullptr},
        {"the given coefficient under the factors", [](ProjectData& d) { d.SeismicCoefficient = 9999.0; }, nullptr},
        {"the importance factor under a given coefficient",
         [](ProjectData& d) { d.SeismicInputMode = 0; d.SeismicFactor[2] = 9999.0; }, nullptr},
        // The fatigue and serviceability waves of an allowable-stress design.
        {"the fatigue lambda2", [](ProjectData& d) { d.FatigueWaveBlock.lambda2 = 9999.0; }, nullptr},
        {"a serviceability row's wavelength", [](ProjectData& d) { d.LimitWaveBlock.l[1] = 9999.0; }, nullptr},
        {"a serviceability row's angle", [](ProjectData& d) { d.LimitWaveBlock.beta[3] = -9999.0; }, nullptr},
        {"a wavelength the period gives", [](ProjectData& d) { d.WaveLength[2] = 9999.0; }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProjectData d = qpx_test_models::TemplateProject();
        c.change(d);
        expectPassesAnsweringYes(d);
        std::string error;
        const std::optional<std::string> cal = File_io::RenderData(d, 0, error, File_io::kCalcInput);
        ASSERT_TRUE(cal) << error;
        if (c.line) {
            EXPECT_NE(cal->find(std::string(c.line) + "\r\n"), std::string::npos);
        }
    }
}
