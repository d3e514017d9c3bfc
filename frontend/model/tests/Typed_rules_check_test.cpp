// The check before a run holds a design to what the calculation refuses on typed values alone,
// named at the box a user mends first, and to every rule a page holds a typed value to, so that
// a value that came from a project file is refused in the page's words at its box. Each case
// goes through the front end's check and the real check list and calculation.
#include "File_io.h"
#include "ProjectData.h"
#include "ChainRun.h"
#include "SampleModels.h"
#include "UiPortFake.h"

#include "testing.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

namespace {

using namespace qpx;
using qpx_test::RunResult;
using qpx_test::TempDir;

InputItem box(int page, const char* control, int index) { return InputItem{page, control, index}; }
InputItem cell(int page, const char* control, int index, int row, int col) {
    return InputItem{page, control, index, row, col};
}

using qpx_test_models::ExpectCheckRefuses;
using qpx_test_models::RunChain;

// The template's deck, 0 .. width over 2.5 .. 5.0.
void deck(ProjectData& d, double width) {
    d.SuperPointCount = 4;
    const double x[] = {0.0, 0.0, width, width}, y[] = {2.5, 5.0, 5.0, 2.5};
    for (int i = 0; i < 4; ++i) d.SuperPointX[i] = x[i], d.SuperPointY[i] = y[i];
}

// The front pile raked 20 degrees with 0.2 m embedded along its axis (pull-out height within it).
void rakedShortHead(ProjectData& d, i16 cut) {
    d.PileAngle[0] = 20.0;
    d.EmbedLength[0] = 0.2;
    d.PullEffectiveHeight[0] = 0.2;
    d.PileHeadCut = cut;
}

// An in-excavation method of the road-bridge rules with its treatment.
void excavated(ProjectData& d, i16 treatment) {
    d.DrivingMethod = 2;
    d.TipTreatment = treatment;
    d.TipValues.embedRatio = {2.0, 2.0, 0};
    d.TipValues.tipMeanN = {40.0, 40.0, 0};
    d.TipValues.tipN2 = {40.0, 40.0, 0};
    d.TipValues.tipN3 = {40.0, 40.0, 0};
    d.TipValues.qu = {100.0, 100.0, 0};
}

// Piles of one wall each: no joint.
void noJoint(ProjectData& d) {
    d.ThicknessChangePos = {0.0, 0.0, 0.0};
    d.PileThickness2 = {0.0, 0.0, 0.0};
}

void fishingPort(ProjectData& d) {
    d.DrivingMethod = 3;
    d.TipValues.plugging = {1.0, 1.0, 0};
    d.TipValues.tipResistN = {40.0, 40.0, 0};
}

struct Case {
    const char* what;
    std::function<void(ProjectData&)> change;
    std::string text;     // the front end's message
    InputItem item;
    std::string chain;    // what the chain's message holds ("" where it says it its own way)
};

void expectRefused(const Case& c, const ProjectData& d) {
    ExpectCheckRefuses(d, c.text, c.item);
    const RunResult r = RunChain(d);
    EXPECT_EQ(r.exit_code, 1) << r.err;
    if (!c.chain.empty()) { EXPECT_NE(r.err.find(c.chain), std::string::npos) << r.err; }
}

}  // namespace

// Template (Goda; bottom 2.5, top 5.0 on an 8 m deck; 1.5 m piles, embedded 1.0 m, driven, tip
// N 50 and mean N 40; a wall change at 12 m; allowable stresses).
TEST(RefusedBeforeTheCalculation, EachAtTheBoxAUserMendsFirst) {
    const Case cases[] = {
        {"front pile's diameter 0", [](ProjectData& d) { d.PileDiameter[0] = 0.0; },
         "前杭の杭径が 0 以下です。", box(5, "txt_gm8", 12), ""},
        {"rear pile raked 89 degrees", [](ProjectData& d) { d.PileAngle[1] = 89.0; },
         "後杭の傾斜角が -30 度から 30 度の範囲にありません。", box(5, "txt_gm8", 7), ""},
        {"front pile raked 35 degrees", [](ProjectData& d) { d.PileAngle[0] = 35.0; },
         "前杭の傾斜角が -30 度から 30 度の範囲にありません。", box(5, "txt_gm8", 6), ""},
        {"level cut of a raked head with a short embedment", [](ProjectData& d) { rakedShortHead(d, 1); },
         "前杭の鉛直方向の埋込長（杭頭を水平にカットした後）が 0 以下です（杭頭部の結合計算ができません）。", box(5, "txt_gm8", 4),
         "鉛直方向の埋込長が 0 以下なので杭頭部の結合計算ができません"},
        {"deck 120 m wide", [](ProjectData& d) { deck(d, 120.0); },
         "上部工の底面の幅 120.000 m が 100 m を超えています（上部工下面高にある構成点の範囲）。", cell(3, "ZFLG_Jbk", 0, 4, 1),
         "上部工の底面の幅 120.000 m が 100 m を超えています"},
        {"road bridge, tip N 0 at the tip in sand", [](ProjectData& d) { excavated(d, 2); d.TipValues.tipN2[1] = 0.0; },
         "後杭の杭先端位置のＮ値が 0 です（杭先端の極限支持力度 qd が 0 になり、杭の極限支持力が求まりません）。",
         box(6, "txt_gm9", 15), "極限支持力 Ru が不正です（杭先端の極限支持力度が 0 以下です）"},
        {"road bridge, tip N 0 at the tip in gravel", [](ProjectData& d) { excavated(d, 3); d.TipValues.tipN3[0] = 0.0; },
         "前杭の杭先端位置のＮ値が 0 です（杭先端の極限支持力度 qd が 0 になり、杭の極限支持力が求まりません）。",
         box(6, "txt_gm9", 7), "極限支持力 Ru が不正です"},
        {"road bridge, mean N 0 of the tip ground", [](ProjectData& d) { excavated(d, 1); d.TipValues.tipMeanN[0] = 0.0; },
         "前杭の先端地盤平均Ｎ値が 0 です（杭先端の極限支持力度 qd が 0 になり、杭の極限支持力が求まりません）。",
         box(6, "txt_gm9", 5), "極限支持力 Ru が不正です"},
        {"road bridge, embedment ratio 0", [](ProjectData& d) { excavated(d, 1); d.TipValues.embedRatio[1] = 0.0; },
         "後杭の支持層への換算根入れ深さ／杭径が 0 です（杭先端の極限支持力度 qd が 0 になり、杭の極限支持力が求まりません）。",
         box(6, "txt_gm9", 13), "極限支持力 Ru が不正です"},
        {"road bridge, qu 0", [](ProjectData& d) { excavated(d, 5); d.TipValues.qu[0] = 0.0; },
         "前杭の一軸圧縮強度quが 0 です（杭先端の極限支持力度 qd が 0 になり、杭の極限支持力が求まりません）。",
         box(6, "txt_gm9", 8), "極限支持力 Ru が不正です"},
        {"fishing port, tip-resistance N 0", [](ProjectData& d) { fishingPort(d); d.TipValues.tipResistN[0] = 0.0; },
         "前杭の先端抵抗Ｎ値が 0 です（杭先端の極限支持力度 qd が 0 になり、杭の極限支持力が求まりません）。",
         box(6, "txt_gm9", 3), "極限支持力 Ru が不正です"},
        {"fishing port, no plugging", [](ProjectData& d) { fishingPort(d); d.TipValues.plugging[1] = 0.0; },
         "後杭の開端くいの閉塞効力が 0 です（杭先端の極限支持力度 qd が 0 になり、杭の極限支持力が求まりません）。",
         box(6, "txt_gm9", 11), "極限支持力 Ru が不正です"},
        {"joint reduction 150 %", [](ProjectData& d) { d.JointReduction = 150.0; },
         "「〔杭寸法〕継手位置許容応力度低減率（％）」には 0.000 から 100.000 までの数値を入力して下さい。", box(5, "txt_gm8", 25),
         "継手位置での許容応力度の低減率が100%を超えています"},
        {"joint reduction 150 % without a joint", [](ProjectData& d) { noJoint(d); d.JointReduction = 150.0; },
         "「〔杭寸法〕継手位置許容応力度低減率（％）」には -999.999 から 100.000 までの数値を入力して下さい。", box(5, "txt_gm8", 25),
         "継手位置での許容応力度の低減率が100%を超えています"},
        // A negative reduction turns the allowance at a joint round: the range said is the one held.
        {"joint reduction -5 % with the rear pile's joint alone",
         [](ProjectData& d) { d.ThicknessChangePos[0] = 0.0; d.PileThickness2[0] = 0.0; d.JointReduction = -5.0; },
         "「〔杭寸法〕継手位置許容応力度低減率（％）」には 0.000 から 100.000 までの数値を入力して下さい。", box(5, "txt_gm8", 25),
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProjectData d = qpx_test_models::TemplateProject();
        c.change(d);
        expectRefused(c, d);
    }
}

// Next to each refusal above, the design that keeps what the calculation needs runs through
// the checks and both programs: a tip N of 0 where the tip still resists, a raked head that keeps
// an embedment, a deck of 100 m, a reduction of 100 %.
TEST(RefusedBeforeTheCalculation, DesignsBesideEachRuleRun) {
    struct Run {
        const char* what;
        std::function<void(ProjectData&)> change;
    };
    const Run runs[] = {
        {"driven pile, tip N 0 beside a mean N of 40", [](ProjectData& d) { d.TipValues.tipN = {0.0, 0.0, 0}; }},
        {"road bridge, fixed tip resistance with every tip value 0",
         [](ProjectData& d) { excavated(d, 4); d.TipValues = TipValuesRec{}; }},
        {"road bridge, tip in sand, the unread gravel N 0", [](ProjectData& d) { excavated(d, 2); d.TipValues.tipN3 = {0.0, 0.0, 0}; }},
        {"fishing port, least typed values", [](ProjectData& d) { fishingPort(d); d.TipValues.plugging = {0.1, 0.1, 0}; }},
        {"raked head uncut", [](ProjectData& d) { rakedShortHead(d, 0); }},
        {"raked head cut, embedded 0.3 m", [](ProjectData& d) { rakedShortHead(d, 1); d.EmbedLength[0] = 0.3; }},
        {"deck 100 m wide", [](ProjectData& d) { deck(d, 100.0); }},
        {"joint reduction 100 %", [](ProjectData& d) { d.JointReduction = 100.0; }},
        {"joint reduction -5 % without a joint", [](ProjectData& d) { noJoint(d); d.JointReduction = -5.0; }},
    };
    for (const Run& c : runs) {
        SCOPED_TRACE(c.what);
        ProjectData d = qpx_test_models::TemplateProject();
        c.change(d);
        FrontEndState st;
        UiPortFake ui;
        ui.answers = {MsgAnswer::Yes, MsgAnswer::Yes};
        EXPECT_EQ(File_io::CheckInput(d, st, ui), 0);
        for (const auto& m : ui.messages)
            if (m.buttons != MsgButtons::YesNo) ADD_FAILURE() << m.text;
        const RunResult r = RunChain(d);
        EXPECT_EQ(r.exit_code, 0) << r.err;
    }
}

// A project file holding what no page lets a user type opens (the reader takes any number that
// fits its field) and is refused before a run by the page's own rule, at the page's box.
TEST(RefusedBeforeTheCalculation, ValuesFromAProjectFileMeetThePagesRules) {
    const Case cases[] = {
        {"tip N 1000", [](ProjectData& d) { d.TipValues.tipN[0] = 1000.0; },
         "「〔打設条件〕N1：杭先端位置でのN値（打ち込み鋼管、前杭）」には 0.00 から 999.90 までの数値を入力して下さい。",
         box(6, "txt_gm9", 0), ""},
        {"period 101 s", [](ProjectData& d) { d.WavePeriod[1] = 101.0; },
         "「〔波条件〕周期Ｔ(s)（H.W.L.）」には 0.000 から 100.000 までの数値を入力して下さい。", cell(2, "ZFLG_WV1", 0, 2, 5), ""},
        {"top level 1001 m", [](ProjectData& d) { d.StructureLevel[0] = 1001.0; },
         "「〔基本条件〕ａ：上部工天端（形状高さ）」には -999.999 から 1000.000 までの数値を入力して下さい。", box(1, "txt_gm1", 1), ""},
        {"soil level above 1000 m", [](ProjectData& d) { d.SoilProfile[1].level[1] = 1000.5; },
         "「〔土質条件〕層上限の標高(m)（後杭側 2行目）」には -999.999 から 1000.000 までの数値を入力して下さい。",
         cell(7, "ZFLG_Doso", 1, 2, 1), ""},
        // One range for both piles: what the rear pile's field carries; 1001 m, which the
        // calculation refuses too (1000 m it would take from the front pile's wider field).
        {"pile length 1001 m", [](ProjectData& d) { d.PileLength[0] = 1001.0; },
         "「〔杭寸法〕杭　長（前杭）」には 0.000 から 999.999 までの数値を入力して下さい。", box(5, "txt_gm8", 2), ""},
        {"two tide levels studied at seismic time", [](ProjectData& d) { d.StudyPattern = {2, 2, 1, 3, 0}; },
         "地震時の検討は１潮位のみ指定可能です。", box(1, "cbo_gm1", 1), ""},
        {"a quote in the arbitrary tide's name", [](ProjectData& d) { d.ArbitraryTideName = "M'SL"; },
         "「〔基本条件〕任意潮位名称」には「'」を使えません（計算データに書けない文字です）。", box(1, "txt_gm1", 10), ""},
        {"a quote in the other force's name at wave time", [](ProjectData& d) { d.ExtForceName[0] = "係船力'"; },
         "「〔その他外力〕名称（波圧時）」には「'」を使えません（計算データに書けない文字です）。", box(8, "txt_gm11", 0),
         "外力の名称[係船力']は使えません"},
        {"a quote in the other force's name at seismic time, with its forces",
         [](ProjectData& d) { d.ExtForceName[1] = "地震時'付加"; d.ExtForceH[1] = 10.0; d.ExtForceY[1] = 3.0; },
         "「〔その他外力〕名称（地震時）」には「'」を使えません（計算データに書けない文字です）。", box(8, "txt_gm11", 5),
         "外力の名称[地震時'付加]は使えません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProjectData typed = qpx_test_models::TemplateProject();
        c.change(typed);
        TempDir dir;
        const std::string path = (dir.path() / "p.qz2").string();
        {
            FrontEndState st;
            UiPortFake ui;
            ASSERT_TRUE(File_io::WriteData(path, File_io::kSaveProject, typed, st, ui));
        }
        FrontEndState st;
        UiPortFake ui;
        ProjectData d;
        ASSERT_TRUE(File_io::ReadData(path, d, st, ui, qpx_test_models::TemplateProject()));
        EXPECT_TRUE(ui.messages.empty()) << ui.messages[0].text;   // the file opens without a word
        expectRefused(c, d);
    }
}
