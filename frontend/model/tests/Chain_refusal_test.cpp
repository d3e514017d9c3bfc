// What the calculation chain refuses on typed values alone, the front end refuses first: each
// case is refused by the checks before a run, naming the item and showing it, and the real
// chain (the check list, then the calculation) refuses the same calculation input for the same
// item: its message names that item (and, where its words are its own, the line of the
// calculation input that holds it). A chain that stops for another reason fails the case.
// Designs right at each limit pass the checks and run through both programs.
//
// To add a case, add a row to a table: what it is, the design it starts from, the change, and
// for a refusal the front end's message, the box or cell it shows and what the chain says.
#include "File_io.h"
#include "ProjectData.h"
#include "ChainRun.h"
#include "SampleModels.h"
#include "UiPortFake.h"

#include "cp932.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <optional>
#include <string>

namespace {

using namespace qpx;
using qpx_test::RunResult;
using qpx_test::TempDir;

InputItem box(int page, const char* control, int index) { return InputItem{page, control, index}; }
InputItem cell(int page, const char* control, int index, int row, int col) {
    return InputItem{page, control, index, row, col};
}

ProjectData LimitState() {
    ProjectData d = qpx_test_models::TemplateProject();
    d.DesignMethod = 1;
    return d;
}

using qpx_test_models::ExpectCheckRefuses;
using qpx_test_models::RunChain;

// The template's rectangle 0..8 over 2.5..5.0 crossed into a bowtie.
void bowtie(ProjectData& d) {
    d.SuperPointCount = 4;
    const double x[] = {0.0, 8.0, 8.0, 0.0}, y[] = {2.5, 5.0, 2.5, 5.0};
    for (int i = 0; i < 4; ++i) d.SuperPointX[i] = x[i], d.SuperPointY[i] = y[i];
}

// One fatigue rank of waves 2.0 m high (or hd), 7 s, over still water swl with hb at hb.
void oneFatigueRank(ProjectData& d, double hd, double swl, double hb) {
    FatigueWaveRec& f = d.FatigueWaveBlock;
    f.count = 1;
    f.hd[0] = hd;
    f.breaking[0] = 2;
    f.waveLengthMode[0] = 1;
    f.t[0] = 7.0;
    f.ni[0] = 100;
    f.studyTideLevel = swl;
    f.hb[0] = hb;
}

// A plate of type 2 of a by c alone (no second part), around the template's 1.5 m front pile
// (its hole pi x 1.5^2 / 4 = 1.76715 m2).
void slab(ProjectData& d, double a, double c) {
    d.CurtainType = 2;
    d.CurtainDim = {a, 1.6, c, 0.0, 0.0, 2.0, 0};
}

void seismicAtHwl(ProjectData& d) {
    d.StudyPattern = {1, 2, 1, 3, 0};
    d.SeismicInputMode = 0;
    d.SeismicCoefficient = 0.15;
}

struct Case {
    const char* what;
    std::function<ProjectData()> base;
    std::function<void(ProjectData&)> change;
    std::string text;   // the front end's message
    InputItem item;
    // What the chain says of the item it refuses: its line and words where the programs word
    // the refusal their own way; "" where the chain says what the front end says (its message
    // without the closing 。).
    std::string chain = "";
};

// A design at a limit: it passes the checks before a run, with the question named (or none at
// all), and runs through the check list and the calculation.
struct Limit {
    const char* what;
    std::function<ProjectData()> base;
    std::function<void(ProjectData&)> change;
    std::string question = "";   // the question the checks ask first, answered yes; "" none
};

std::string chainSays(const Case& c) {
    if (!c.chain.empty()) return c.chain;
    const std::string stop = "。";
    return c.text.ends_with(stop) ? c.text.substr(0, c.text.size() - stop.size()) : c.text;
}

// The port standard with the seismic coefficient from three factors at H.W.L.
void portSeismicAtHwl(ProjectData& d, double groundFactor) {
    seismicAtHwl(d);
    d.DesignStandard = 1;
    d.SeismicInputMode = 1;
    d.SeismicFactor = {0.15, groundFactor, 1.0, 0.0};
}

}  // namespace

// Template (Goda; top 5.0, bottom 2.5, curtain plate to -4.0, no mound, seabed -10.0; tides 2.0,
// 1.8, 0.0; 1.5 m piles at 1.5 and 3.5 m behind on an 8 m deck; allowable stresses).
TEST(ChainRefusals, TheFrontEndRefusesFirstWhatTheChainRefuses) {
    const auto tpl = [] { return qpx_test_models::TemplateProject(); };
    const Case cases[] = {
        {"negative soil N", tpl, [](ProjectData& d) { d.SoilProfile[0].n[0] = -5; },
         "「〔土質条件〕N値(回)（前杭側 1行目）」には 0 から 999 までの整数を入力して下さい。", cell(7, "ZFLG_Doso", 0, 1, 6),
         "93行目：Ｎ値の値 -5 が範囲 0 ～ 1000 の外です"},
        {"soil layer with neither N nor cohesion", tpl, [](ProjectData& d) { d.SoilProfile[1].n[0] = 0; },
         "N値と粘着力Co(後杭側、第1層)がともに 0 です（Kh値の計算方法 2 から 4 と 6 では N値か粘着力を入力します）。",
         cell(7, "ZFLG_Doso", 1, 1, 6),
         "126行目：（土質常数）K値の計算法が[1.直接入力],[5.道路橋E→K値]以外でＮ値,粘性土(c0,k)のデータが入力されていません"},
        {"Kh given as 0 below the top layer", tpl,
         [](ProjectData& d) { d.SoilProfile[0].kMethod[1] = 1; d.SoilProfile[0].kh[1] = 0.0; },
         "地盤反力係数 Kh(前杭側、第2層)が 0 です（Kh値の計算方法 1 と 5 では値を入力します）。", cell(7, "ZFLG_Doso", 0, 2, 7),
         "94行目：（土質常数）K値の計算法が[1.直接入力],[5.道路橋E→K値]でＥまたはK値のデータが入力されていません"},
        {"rear pile beyond the deck's end", tpl, [](ProjectData& d) { d.PileSpacing[1] = 6.0; },
         "後杭が上部工の底面の外にあります（杭の位置と杭径から求めた縁端距離が 0 以下です）。", box(5, "txt_gm8", 1)},
        {"front pile's edge at the deck's end", tpl, [](ProjectData& d) { d.PileSpacing[0] = 0.75; },
         "前杭が上部工の底面の外にあります（杭の位置と杭径から求めた縁端距離が 0 以下です）。", box(5, "txt_gm8", 0)},
        {"bowtie outline", tpl, bowtie,
         "上部工構成点の1点目から2点目への辺と3点目から4点目への辺が交差しています（上部工の形状を長方形と三角形に分割できません）。",
         cell(3, "ZFLG_Jbk", 0, 1, 1),
         "52行目：上部工構成点の1点目（52行目）から2点目（53行目）への辺と3点目（54行目）から4点目（55行目）への辺が交差しています"},
        {"rear pile raked beyond 30 degrees", tpl, [](ProjectData& d) { d.PileAngle[1] = -30.001; },
         "後杭の傾斜角が -30 度から 30 度の範囲にありません。", box(5, "txt_gm8", 7)},
        {"curtain plate above the seismic still water", tpl,
         [](ProjectData& d) { seismicAtHwl(d); d.StructureLevel[2] = 1.801; },
         "カーテン版下端高が地震時を検討するH.W.L.の潮位より上にあります（動水圧が求まりません）。", box(1, "txt_gm1", 3),
         "11行目：カーテン版下端高が地震時を検討するH.W.L"},
        // The port standard's coefficient from three factors, 0.15 x 1.2 x 1.0 = 0.18.
        {"curtain plate above the seismic still water, port standard", tpl,
         [](ProjectData& d) { portSeismicAtHwl(d, 1.2); d.StructureLevel[2] = 1.801; },
         "カーテン版下端高が地震時を検討するH.W.L.の潮位より上にあります（動水圧が求まりません）。", box(1, "txt_gm1", 3),
         "11行目：カーテン版下端高が地震時を検討するH.W.L"},
        {"seabed 0.000 and no mound", tpl,
         [](ProjectData& d) { d.StructureLevel[2] = 0.5; d.StructureLevel[4] = 0.0; },
         "地盤高とマウンド天端高がともに 0.000 です（マウンドがなければ地盤高の値を入力します）。", box(1, "txt_gm1", 5),
         "13行目：海底面高さもマウンド高さも０です"},
        {"seabed above a studied tide", tpl,
         [](ProjectData& d) { d.StructureLevel[2] = 2.2; d.StructureLevel[4] = 1.8; },
         "H.W.L.の水深が 0 以下です（地盤高が潮位以上の高さです）。", box(1, "txt_gm1", 7),
         "16行目：H.W.Lの水深が0以下です"},
        {"hb level at the tide", tpl, [](ProjectData& d) { d.BreakingDepthLevel[0] = 2.0; },
         "H.H.W.L.のhbでの地盤高が潮位以上の高さです（hbでの水深が 0 以下です）。", cell(2, "ZFLG_WV1", 0, 1, 10),
         "32行目：H.H.W.LのＨbでの水深が0以下です"},
        {"wall thicker than the radius", tpl, [](ProjectData& d) { d.PileThickness1[0] = 750.1; },
         "前杭の杭厚さ１が 0 以下か杭径の半分を超えています。", box(5, "txt_gm8", 14),
         "79行目：前杭の杭厚さ１が杭径に合いません"},
        {"negative mean N of the driven rear pile", tpl, [](ProjectData& d) { d.TipValues.meanN4D[1] = -0.1; },
         "「〔打設条件〕N2：杭先端から上方へ杭径の４倍までの範囲における平均N値（打ち込み鋼管、後杭）」には 0.00 から 999.90 までの数値を入力して下さい。",
         box(6, "txt_gm9", 10),
         "89行目：杭先端の支持力の値が負です"},
        {"superstructure concrete below 18", tpl, [](ProjectData& d) { d.ConcreteStrength[0] = 17.9; },
         "上部工のコンクリート基準強度が 18 から 40(N/mm2) の範囲にありません。", box(1, "txt_gm2", 11),
         "69行目：コンクリート基準強度が 18(N/mm2) よりも小さい"},
        {"superstructure concrete above 40", tpl, [](ProjectData& d) { d.ConcreteStrength[0] = 40.1; },
         "上部工のコンクリート基準強度が 18 から 40(N/mm2) の範囲にありません。", box(1, "txt_gm2", 11),
         "69行目：コンクリート基準強度が 40(N/mm2) よりも大きい"},
        {"plate concrete below 18", tpl, [](ProjectData& d) { d.ConcreteStrength[1] = 17.9; },
         "カーテン版のコンクリート基準強度が 18(N/mm2) より小さくなっています。", box(1, "txt_gm2", 12),
         "69行目：コンクリート基準強度が 18(N/mm2) よりも小さい"},
        {"plate rebar pitch 0", tpl, [](ProjectData& d) { d.CurtainRebar.pitch = 0.0; },
         "カーテン版の鉄筋ピッチが 0 以下です。", box(4, "txt_gm7", 8)},
        // No bar in a metre: the allowable stresses found it only as a stress no bar carries.
        {"plate rebar pitch past a metre", tpl, [](ProjectData& d) { d.CurtainRebar.pitch = 1000.5; },
         "カーテン版の鉄筋ピッチが 1m を超えています（1m あたりの鉄筋の本数が 0 になります）。", box(4, "txt_gm7", 8),
         "67行目：カーテン版の鉄筋ピッチが 1m を超えています（1m あたりの鉄筋の本数が 0 になります）"},
        {"plate dimension a no deeper than the cover", tpl,
         [](ProjectData& d) { d.CurtainDim[0] = d.CurtainRebar.cover / 1000.0; },
         "カーテン版の有効高さ（寸法ａからかぶり厚を引いた高さ）が 0 以下です。", box(4, "txt_gm7", 0),
         "60行目：カーテン版の有効高さ（寸法ａからかぶり厚（67行目）を引いた高さ）が 0 以下です"},
        {"plate ratio n 0", tpl, [](ProjectData& d) { d.CurtainType = 1; d.CurtainDim[5] = 0.0; },
         "カーテン版の比率ｎが 0 です（寸法ｅ = ｂ / ｎ が求まりません）。", box(4, "txt_gm7", 5),
         "65行目：カーテン版の寸法ｎが 0 です（寸法ｅ = ｂ / ｎ が求まりません）"},
        {"rebar yield strength 0, limit states", LimitState, [](ProjectData& d) { d.CurtainRebar.yieldStrength = 0.0; },
         "鉄筋の引張降伏強度が 0 以下です。", box(4, "txt_gm7", 11)},
        {"plate concrete 0, limit states", LimitState, [](ProjectData& d) { d.ConcreteStrength[1] = 0.0; },
         "カーテン版のコンクリート基準強度が 0 以下です。", box(1, "txt_gm2", 12)},
        {"fatigue wave height 0", LimitState,
         [](ProjectData& d) { oneFatigueRank(d, 0.0, 1.8, -10.0); },
         "疲労限界の波高ランク1の波高が 0 以下です。", cell(4, "ZFLG_CWhg", 0, 1, 1), "119行目：波圧を計算できません：疲労限界の波 1 の波高が 0 以下です"},
        {"fatigue rank's hb level at its still water", LimitState,
         [](ProjectData& d) { oneFatigueRank(d, 2.0, 1.8, 1.8); },
         "疲労限界の波高ランク1のhbでの地盤高が疲労照査の検討潮位以上の高さです（hbでの水深が 0 以下です）。",
         cell(4, "ZFLG_CWhg", 0, 1, 7),
         "119行目：hbでの地盤高 1.800 が地盤高 -10.000（13行目）より高い位置です"},
        {"fatigue still water at the seabed", LimitState,
         [](ProjectData& d) { oneFatigueRank(d, 2.0, -10.0, -12.0); },
         "疲労照査の検討潮位が地盤高（マウンド天端高）以下です（水深が 0 以下です）。", box(4, "txt_gm14", 9),
         "116行目：疲労照査の検討潮位が地盤高（マウンド天端高）以下です（水深が 0 以下です）"},
        // A partial factor far past the standards', and a negative rebar ratio of a checked
        // punching shear, are refused by the check list at their line in the same words.
        {"structure factor past 3", LimitState, [](ProjectData& d) { d.LimitStateFactors.structureFactor.v[0][0] = 3.5; },
         "構造物係数 γiが 3 を超えています。", box(1, "txt_gm13", 34)},
        {"a negative pull-out rebar ratio", LimitState, [](ProjectData& d) { d.RebarRatioPull[1] = -0.01; },
         "後杭の引き抜き時の鉄筋比が 0 以下なので押抜きせん断耐力が 0 以下になります。", box(5, "txt_gm8", 24)},
        {"arbitrary tide studied without a name", tpl,
         [](ProjectData& d) {
             d.StudyPattern[3] = 1;
             d.TideLevel[3] = 1.0;
             d.DesignWaveHeight[3] = 2.0;
             d.WavePeriod[3] = 8.0;
             d.ArbitraryTideName = "  ";
         },
         "検討する任意潮位の名称がありません。", box(1, "txt_gm1", 10)},
        // The coefficient and each factor are held to their ranges: a negative one is refused
        // where it stands, whatever the product.
        {"negative seismic coefficient", tpl,
         [](ProjectData& d) { d.SeismicInputMode = 0; d.SeismicCoefficient = -0.1; },
         "「〔基本条件〕直接入力（設計震度）」には 0.000 から 1.000 までの数値を入力して下さい。", box(1, "txt_gm2", 7),
         "40行目：設計震度の値[-0.100]が範囲 0 ～ 1 の外です"},
        {"a negative importance factor", tpl, [](ProjectData& d) { d.SeismicFactor = {0.051, 0.1, -1.0, 0}; },
         "「〔基本条件〕重要度係数（設計震度）」には 0.000 から 2.000 までの数値を入力して下さい。", box(1, "txt_gm2", 10),
         "40行目：重要度係数の値[-1.000]が範囲 0 ～ 2 の外です"},
        // A seismic coefficient far past any the standards give, once given and once made from
        // its factors (1 x 2 x 1), is refused at line 40 naming the coefficient: the engine took
        // 10 and then refused a pile bent by kilometres.
        {"seismic coefficient 10", tpl, [](ProjectData& d) { d.SeismicInputMode = 0; d.SeismicCoefficient = 10.0; },
         "「〔基本条件〕直接入力（設計震度）」には 0.000 から 1.000 までの数値を入力して下さい。", box(1, "txt_gm2", 7),
         "40行目：設計震度の値[10.000]が範囲 0 ～ 1 の外です"},
        // A change of the wall typed as a level was read as none: the pile was designed in its
        // upper wall alone.
        {"a thickness change at -1", tpl, [](ProjectData& d) { d.ThicknessChangePos[0] = -1.0; },
         "「〔杭寸法〕変化位置（前杭）」には 0.000 から 999.999 までの数値を入力して下さい。", box(5, "txt_gm8", 18),
         "81行目：杭厚変化位置の値[-1.000]が範囲 0 ～ 1000 の外です"},
        {"rear pile short of its bearing layer", tpl, [](ProjectData& d) { d.PileLength[1] = 23.499; },
         "後杭の杭長が支持層に届いていません（必要長さ:23.500  杭長:23.499）。", box(5, "txt_gm8", 3),
         "73行目：後杭の杭長が支持層に届いていません（必要長さ:23.500  杭長:23.499、支持層の上限は127行目）"},
        {"qu divisor 0 with N from cohesion", tpl,
         [](ProjectData& d) { d.SoilProfile[0].kMethod[0] = 6; d.SoilProfile[0].n[0] = 0; d.SoilProfile[0].c0[0] = 10.0; d.QuDivisor = 0.0; },
         "粘性土Ｃ→Ｎ値計算時に使用する式 [ qu(N/mm2)=N/X ] の分母の値（X）が 0.001 より小さいため、粘着力からＮ値が計算できません。",
         box(1, "txt_gm2", 13)},
        // 1.0 x 1.767 = 1.767 m2 leaves -0.00015 m2 around the pile, 0.000 at three decimals.
        {"plate section just short of the pile's hole", tpl, [](ProjectData& d) { slab(d, 1.0, 1.767); },
         "カーテン版の寸法から求めた断面積 1.767 m2 が前杭（杭径 1500.0 mm）の断面積 1.767 m2 以下です（カーテン版の重量が計算できません）。",
         box(4, "txt_gm7", 0)},
        // Type 1 with d derived: b 0.5, n 2 give d 0.4 (0.62 to 0.6, halved 0.3, an odd tenth
        // raised) and e 0.25: 1.0 x 0.3 + 0.65 x 0.5 = 0.625 m2.
        {"ratio plate smaller than the pile", tpl,
         [](ProjectData& d) { d.CurtainDim = {0.3, 0.5, 1.0, 1.0, 0.8, 2.0, 0}; },
         "カーテン版の寸法から求めた断面積 0.625 m2 が前杭（杭径 1500.0 mm）の断面積 1.767 m2 以下です（カーテン版の重量が計算できません）。",
         box(4, "txt_gm7", 0)},
        {"soil layers out of order", tpl, [](ProjectData& d) { d.SoilProfile[1].level[1] = -9.0; },
         "土層の上限の標高(後杭側、第2層)が上の層より高くなっています。", cell(7, "ZFLG_Doso", 1, 2, 1),
         "127行目：土質常数の層の標高が上から順になっていません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProjectData d = c.base();
        c.change(d);
        ExpectCheckRefuses(d, c.text, c.item);
        const RunResult r = RunChain(d);
        EXPECT_EQ(r.exit_code, 1) << r.err;
        EXPECT_NE(r.err.find(chainSays(c)), std::string::npos) << "the chain says: " << r.err;
    }
}

// A control byte in a text of the calculation input (an editor's Ctrl-Z at the end of the line, an
// escape, a tab) is refused at its line by one rule in every reader: the check list and the
// calculation each name the line and the item; the front end's check refuses the title and the
// arbitrary tide level's name first, on their boxes. The bytes reach a project through its file,
// which keeps a text line as it stands.
TEST(ChainRefusals, AControlByteInATextIsRefusedAtItsLineByEveryReader) {
    struct Text {
        const char* what;
        std::function<std::string&(ProjectData&)> field;
        const char* label;    // the label line the text follows in the calculation input
        const char* item;     // as the programs name it
        std::optional<InputItem> box;
        const char* wording;  // as the front end names it
    };
    const Text texts[] = {
        {"title", [](ProjectData& d) -> std::string& { return d.ProjectTitle; }, "$業務名称", "業務名称",
         box(1, "txt_gm1", 0), "〔基本条件〕業務名称"},
        {"arbitrary tide level's name", [](ProjectData& d) -> std::string& { return d.ArbitraryTideName; },
         "$任意潮位名称", "任意潮位名称", box(1, "txt_gm1", 10), "〔基本条件〕任意潮位名称"},
        {"name of the first other force", [](ProjectData& d) -> std::string& { return d.ExtForceName[0]; }, "$外力",
         "外力の名称", std::nullopt, ""},
    };
    const struct {
        const char* what;
        std::string text;
    } bytes[] = {
        {"a Ctrl-Z at the end", "PORT\x1A"},
        {"an escape inside", "PO\x1BRT"},
        {"a tab inside", "PO\tRT"},
        {"a Ctrl-Z after a double-byte character", "港\x1A"},
    };
    for (const Text& t : texts)
        for (const auto& b : bytes) {
            SCOPED_TRACE(std::string(t.what) + ", " + b.what);
            ProjectData d = qpx_test_models::TemplateProject();
            t.field(d) = b.text;
            if (t.box)
                ExpectCheckRefuses(d, std::string("「") + t.wording + "」には制御文字（タブなど）を使えません（計算データに書けない文字です）。",
                                   *t.box);
            TempDir dir;
            qpx_test_models::WriteRunFolder(d, dir.path());
            // The line of the text: the one after its label.
            std::ifstream cal(dir.path() / "TZN_WIN.CAL", std::ios::binary);
            int line = 0;
            for (std::string l; std::getline(cal, l);) {
                ++line;
                if (l.rfind(sj(t.label), 0) == 0) break;
            }
            ++line;
            const std::string at = std::to_string(line) + "行目：" + t.item + "に制御文字があります";
            const RunResult check = qpx_test::run_program("MVQIOCHK", dir.path());
            EXPECT_EQ(check.exit_code, 1);
            EXPECT_EQ(check.err, "入力データファイル[TZN_WIN.CAL]の" + at + "\n");
            const RunResult calc = qpx_test::run_program("KOBU", dir.path());
            EXPECT_EQ(calc.exit_code, 1);
            EXPECT_EQ(calc.err, "入力データファイル[TZN_WIN.CAL]の" + at + "\n");
        }
}

// Designs right at each limit pass the checks (the question named, if any, answered yes) and
// run through the check list and the calculation.
TEST(ChainRefusals, DesignsAtEachLimitRunInBoth) {
    const auto tpl = [] { return qpx_test_models::TemplateProject(); };
    const std::string khZero = "地震時を検討する潮位がありますが、設計震度が 0 のため地震時の検討は行われません。続行しますか？";
    const Limit cases[] = {
        {"soil N 999", tpl, [](ProjectData& d) { d.SoilProfile[0].n[0] = 999; d.SoilProfile[1].n[1] = 999; }},
        {"rear pile 0.05 m inside the deck's end", tpl, [](ProjectData& d) { d.PileSpacing[1] = 5.7; }},
        {"rear pile raked 30 degrees", tpl, [](ProjectData& d) { d.PileAngle[1] = -30.0; }},
        {"curtain plate at the seismic still water", tpl,
         [](ProjectData& d) { seismicAtHwl(d); d.StructureLevel[2] = 1.8; }},
        // The port standard reads a regional factor of 0.15, but a ground-type factor of 0 makes
        // the coefficient 0: no seismic case, so no dynamic pressure for the plate to reach.
        {"seismic level without a seismic case, plate above its tide", tpl,
         [](ProjectData& d) { portSeismicAtHwl(d, 0.0); d.StructureLevel[2] = 1.9; }, khZero},
        {"wall as thick as the radius", tpl, [](ProjectData& d) { d.PileThickness1[0] = 750.0; }},
        {"tip values 0", tpl, [](ProjectData& d) { d.TipValues.meanN4D[1] = 0.0; }},
        {"the limit states with a fatigue rank", LimitState,
         [](ProjectData& d) { oneFatigueRank(d, 2.0, 1.8, -10.0); }},
        {"a fatigue rank of no waves", LimitState,
         [](ProjectData& d) { oneFatigueRank(d, 2.0, 1.8, -10.0); d.FatigueWaveBlock.ni[0] = 0; }},
        // Goda's flat-bed case: hb at the mound top, the water there as deep as at the wall.
        {"hb at the mound top", tpl,
         [](ProjectData& d) {
             d.StructureLevel[3] = -6.0;
             d.BreakingDepthLevel = {-6.0, -6.0, -6.0, -6.0, 0.0};
         }},
        {"soil tables from the seabed under a mound", tpl,
         [](ProjectData& d) {
             d.StructureLevel[3] = -8.0;
             for (SoilProfileRec& sp : d.SoilProfile) sp.level[0] = d.StructureLevel[4];
         }},
        {"joint reduction 100 %", tpl, [](ProjectData& d) { d.JointReduction = 100.0; }},
        {"rear pile reaching its bearing layer exactly", tpl, [](ProjectData& d) { d.PileLength[1] = 23.5; }},
        // 0.005 is a half: 0.00 at two decimals, no coefficient at all.
        {"product of the seismic factors 0.005", tpl, [](ProjectData& d) { d.SeismicFactor = {0.05, 0.1, 1.0, 0}; },
         khZero},
        // The input holds 30.000 m: the tip at -26.5, where the clay's cohesion 16.5 - 1.0 x 16.5
        // comes to 0; the length as kept, 0.4 mm longer, would reach below that.
        {"front pile tip at the level where the cohesion reaches 0", tpl,
         [](ProjectData& d) {
             d.PileLength[0] = 30.0004;
             d.SoilProfile[0].c0[1] = 16.5;
             d.SoilProfile[0].k[1] = -1.0;
         }},
        // 1.768 m2 leaves 0.00085 m2, 0.001 at three decimals.
        {"plate section 0.001 m2 beyond the pile's hole", tpl, [](ProjectData& d) { slab(d, 1.0, 1.768); }},
        {"superstructure concrete 40, plate concrete 18", tpl, [](ProjectData& d) { d.ConcreteStrength = {40.0, 18.0, 0.0}; }},
    };
    for (const Limit& c : cases) {
        SCOPED_TRACE(c.what);
        ProjectData d = c.base();
        c.change(d);
        FrontEndState st;
        UiPortFake ui;
        ui.answers = {MsgAnswer::Yes, MsgAnswer::Yes};
        EXPECT_EQ(File_io::CheckInput(d, st, ui), 0);
        for (const auto& m : ui.messages)
            if (m.buttons != MsgButtons::YesNo) ADD_FAILURE() << m.text;
        if (c.question.empty()) {
            for (const auto& m : ui.messages) ADD_FAILURE() << "asked: " << m.text;
        } else {
            ASSERT_FALSE(ui.messages.empty());
            EXPECT_EQ(ui.messages[0].text, c.question);
        }
        const RunResult r = RunChain(d);
        EXPECT_EQ(r.exit_code, 0) << r.err;
    }
}

// At the cohesion limit the front end judges the values the calculation input holds (C0, k, the
// layer levels, the reference level and the tip, each at the file's digits), so its verdict is
// the calculation's on each side of the limit. The front layer 2 of the template runs from -20.0
// down to the tip at -26.5, 10.0 to 16.5 m below the cohesion's reference level -10.0.
TEST(ChainRefusals, AtTheCohesionLimitTheFrontEndJudgesAsTheCalculation) {
    struct Cohesion {
        const char* what;
        std::function<void(SoilProfileRec&)> change;
        bool runs;
    };
    const auto clay = [](SoilProfileRec& sp, double c0, double k) { sp.c0[1] = c0, sp.k[1] = k; };
    const Cohesion cases[] = {
        // 16.500 in the input: C is 0 at the tip, which passes.
        {"C0 16.4996", [&](SoilProfileRec& sp) { clay(sp, 16.4996, -1.0); }, true},
        {"C0 16.4994", [&](SoilProfileRec& sp) { clay(sp, 16.4994, -1.0); }, false},
        {"k -1.0004", [&](SoilProfileRec& sp) { clay(sp, 16.5, -1.0004); }, true},
        // -1.000 in the input: 16.499 - 16.5 < 0, though 16.499 - 0.9996 x 16.5 is not.
        {"k -0.9996 with C0 16.499", [&](SoilProfileRec& sp) { clay(sp, 16.499, -0.9996); }, false},
        {"reference level -9.9996", [&](SoilProfileRec& sp) { clay(sp, 16.5, -1.0); sp.cohesionRefLevel = -9.9996; }, true},
        // C grows down from 0 at the layer's top, which the input holds at -20.000.
        {"layer top -19.9996", [&](SoilProfileRec& sp) { clay(sp, -10.0, 1.0); sp.level[1] = -19.9996; }, true},
    };
    for (const Cohesion& c : cases) {
        SCOPED_TRACE(c.what);
        ProjectData d = qpx_test_models::TemplateProject();
        c.change(d.SoilProfile[0]);
        FrontEndState st;
        UiPortFake ui;
        ui.answers = {MsgAnswer::Yes, MsgAnswer::Yes};
        const int refused = File_io::CheckInput(d, st, ui);
        const RunResult r = RunChain(d);
        EXPECT_EQ(refused == 0, c.runs) << (ui.messages.empty() ? "" : ui.messages[0].text);
        EXPECT_EQ(r.exit_code == 0, c.runs) << r.err;
        if (c.runs) continue;
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, "粘着力(前杭側、第2層)が層内で負の値になります。");
        ASSERT_EQ(ui.shownItems.size(), 1u);
        EXPECT_EQ(ui.shownItems[0], cell(7, "ZFLG_Doso", 0, 2, 2));
        EXPECT_NE(r.err.find("粘着力(前杭側、第2層)が層内で負の値になります"), std::string::npos) << r.err;
    }
}

// An allowable-stress design that studies no level at seismic time: a limit-state factor, a
// seismic value, a fatigue or serviceability input or a wavelength its period gives, of 9999,
// is read by no program. The front end passes it and writes it, the check
// list takes it, and the calculation's results and the results summary are the fixture's own,
// file for file.
TEST(ChainRefusals, ValuesNoProgramReadsRunWithTheFixturesResults) {
    const std::filesystem::path fixture = std::filesystem::path(REPORT_SETS_DIR) / "allow_goda_driven" / "TZN_WIN.CAL";
    std::ifstream in(fixture, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const File_io::ReadOutcome read = File_io::ParseData(bytes, qpx_test_models::TemplateProject());
    ASSERT_TRUE(read.damaged.empty());
    ASSERT_EQ(read.data.DesignMethod, 0);
    using Files = std::map<std::string, std::string>;
    const auto files = [](const std::filesystem::path& dir) {
        Files all;
        for (const auto& e : std::filesystem::directory_iterator(dir)) {
            std::ifstream f(e.path(), std::ios::binary);
            all[e.path().filename().string()] = std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        }
        return all;
    };
    // The chain in dir, holding its calculation input: every file the programs after the check
    // list wrote or changed (the check list prints the values as they stand). The calculation's
    // joint-check files, which the report reads under the limit-state method alone, are left out:
    // the calculation fills them from the factors whatever the method.
    const auto results = [&](const std::filesystem::path& dir) {
        std::ofstream(dir / "CAL_DATA", std::ios::binary) << "CHAIN\r\n";
        std::ofstream(dir / "TIMEDATE", std::ios::binary) << "09/01/08\r\n05:07:03\r\n";
        std::filesystem::copy_file(qpx_test::bin_dir() / "MVQPLT.DAT", dir / "MVQPLT.DAT");
        const RunResult check = qpx_test::run_program("MVQIOCHK", dir);
        EXPECT_EQ(check.exit_code, 0) << check.err;
        const Files before = files(dir);
        for (const char* program : {"KOBU", "MVQPRN", "MVQKEEKA"}) {
            const RunResult r = qpx_test::run_program(program, dir);
            EXPECT_EQ(r.exit_code, 0) << program << ": " << r.err;
        }
        const std::set<std::string> limitStateOnly = {"KJ_PTN.CSV", "KJ_MAX.CSV", "KJ_MAXA.DAT", "KJ_MAXB.DAT", "KJ_MAX.DAT"};
        Files out;
        for (const auto& [name, content] : files(dir))
            if ((!before.count(name) || before.at(name) != content) && !limitStateOnly.count(name)) out[name] = content;
        return out;
    };
    TempDir ref;
    std::filesystem::copy_file(fixture, ref / "TZN_WIN.CAL");
    const Files expected = results(ref.path());
    ASSERT_FALSE(expected.at("CW_KEKKA.DAT").empty());

    // Every value of the factor lines and of the seismic line.
    struct Case {
        std::string what;
        std::function<double&(ProjectData&)> value;
    };
    std::vector<Case> cases;
    const char* const states[] = {"ultimate at wave time", "ultimate at seismic time", "serviceability", "fatigue"};
    for (int i = 0; i < 3; ++i) {
        cases.push_back({"concrete's material factor " + std::to_string(i),
                         [i](ProjectData& d) -> double& { return d.LimitStateFactors.materialConcrete[static_cast<size_t>(i)]; }});
        cases.push_back({"steel's material factor " + std::to_string(i),
                         [i](ProjectData& d) -> double& { return d.LimitStateFactors.materialSteel[static_cast<size_t>(i)]; }});
    }
    const auto table = [](ProjectData& d, int t) -> FactorTable& {
        LimitStateFactorsRec& f = d.LimitStateFactors;
        return t < 5 ? f.loadFactor[static_cast<size_t>(t)] : t < 7 ? f.memberFactor[static_cast<size_t>(t - 5)] : f.structureFactor;
    };
    for (int t = 0; t < 8; ++t)
        for (int c = 0; c < 4; ++c)
            cases.push_back({"factor table " + std::to_string(t) + ", " + states[c], [=](ProjectData& d) -> double& {
                                 FactorTable& ft = table(d, t);
                                 return c == 0 ? ft.v[0][0] : c == 1 ? ft.v[0][1] : ft.v[static_cast<size_t>(c - 1)][0];
                             }});
    for (int j = 0; j < 4; ++j)
        cases.push_back({"joint member factor " + std::to_string(j),
                         [j](ProjectData& d) -> double& { return d.LimitStateFactors.jointFactor[static_cast<size_t>(j)]; }});
    for (int k = 0; k < 3; ++k)
        cases.push_back({"seismic factor " + std::to_string(k),
                         [k](ProjectData& d) -> double& { return d.SeismicFactor[static_cast<size_t>(k)]; }});
    cases.push_back({"the given seismic coefficient", [](ProjectData& d) -> double& { return d.SeismicCoefficient; }});
    // The fatigue factors and the serviceability waves, read by the limit states alone (in the
    // first field of its line and in a later one), and a wavelength that the period gives.
    cases.push_back({"the fatigue lambda2", [](ProjectData& d) -> double& { return d.FatigueWaveBlock.lambda2; }});
    cases.push_back({"serviceability wavelength at H.W.L.", [](ProjectData& d) -> double& { return d.LimitWaveBlock.l[1]; }});
    cases.push_back({"serviceability angle at H.H.W.L.", [](ProjectData& d) -> double& { return d.LimitWaveBlock.beta[0]; }});
    cases.push_back({"the L.W.L. wavelength its period gives", [](ProjectData& d) -> double& {
                         EXPECT_EQ(d.WaveLengthMode[2], 1);
                         return d.WaveLength[2];
                     }});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProjectData d = read.data;
        c.value(d) = 9999.0;
        FrontEndState st;
        UiPortFake ui;
        ui.answers = {MsgAnswer::Yes, MsgAnswer::Yes, MsgAnswer::Yes};
        EXPECT_EQ(File_io::CheckInput(d, st, ui), 0);
        for (const auto& m : ui.messages) EXPECT_EQ(m.buttons, MsgButtons::YesNo) << m.text;
        TempDir dir;
        ASSERT_TRUE(File_io::WriteData((dir / "TZN_WIN.CAL").string(), File_io::kCalcInput, d, st, ui));
        const Files got = results(dir.path());
        EXPECT_EQ(got.size(), expected.size());
        for (const auto& [name, content] : expected) {
            const auto it = got.find(name);
            EXPECT_TRUE(it != got.end() && it->second == content) << name << " differs";
        }
    }
}
