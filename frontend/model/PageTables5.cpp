// Page 5's binding table, as data.
#include "BindingTables.h"

namespace qpx::pages {

using namespace rows;

const std::vector<Binding>& Page5Table() {
    static const std::vector<Binding> table = [] {
        constexpr const char* kMetres = "##0.000";
        constexpr const char* kMillimetres = "##0.0";
        constexpr const char* kLeaveMetres = "0.000";
        constexpr const char* kLeaveMillimetres = "0.0";
        // The walls show one decimal, and the further ones (up to three) where typed: the files
        // carry three, and what the box shows is what is saved and calculated.
        constexpr const char* kWall = "##0.0##";
        constexpr const char* kLeaveWall = "0.0##";
        using Pair = PilePair<double> ProjectData::*;
        struct PairRow { Pair field; const char* shown; const char* leave; const char* guide; };
        // txt_gm8(2k) front and txt_gm8(2k + 1) rear, k = 0 .. 9.
        const PairRow pairs[] = {
            {&ProjectData::PileSpacing, kMetres, kLeaveMetres, "杭間隔を入力します。 図中 a1,a2 参照"},
            {&ProjectData::PileLength, kMetres, kLeaveMetres, "埋込み長を含む杭長を入力します。"},
            {&ProjectData::EmbedLength, kMetres, kLeaveMetres, "埋込み長を入力します。 図中 b1,b2 参照"},
            {&ProjectData::PileAngle, kMetres, kLeaveMetres,
             "鉛直下方向より左回りを（－）とする角度を入力します。 図中 c 参照"},
            {&ProjectData::PushEffectiveHeight, kMetres, kLeaveMetres,
             "杭頭から上部工天端までの距離を入力します。杭とﾌｰﾁﾝｸﾞの結合計算で使用します。 図中 d1,d2 参照"},
            {&ProjectData::PullEffectiveHeight, kMetres, kLeaveMetres,
             "最下のずれ止め位置から上部工下端までの距離を入力します。杭とﾌｰﾁﾝｸﾞの結合計算で使用します。 図中 e1,e2 参照"},
            {&ProjectData::PileDiameter, kMillimetres, kLeaveMillimetres, "杭径(mm)を入力します。"},
            {&ProjectData::PileThickness1, kWall, kLeaveWall, "杭厚さ(mm)を入力します。"},
            {&ProjectData::PileThickness2, kWall, kLeaveWall,
             "継手位置以降の杭厚さを入力します。（継手がなければ 0.0）"},
            {&ProjectData::ThicknessChangePos, kMetres, kLeaveMetres,
             "杭頭から継手位置までの長さを入力します。（継手がなければ 0.0）"},
        };

        std::vector<Binding> r;
        for (int i = 0; i < 2; ++i) {
            r.push_back(List("cbo_gm8", i, [i](ProjectData& d) { return f(d.PileType[i]); }, true, nullptr));
            r.push_back(List("cbo_gm8", i + 2, [i](ProjectData& d) { return f(d.PileType2[i]); }, true, nullptr));
            // Shown, never edited: the lists stay disabled.
            r.push_back(List("cbo_gm8", i + 4, [i](ProjectData& d) { return f(d.ConstructionMethod[i]); }, false,
                             nullptr));
        }
        for (int i = 0; i < 2; ++i)
            for (int k = 0; k < 10; ++k) {
                const Pair field = pairs[k].field;
                Binding b = Number("txt_gm8", 2 * k + i, [field, i](ProjectData& d) { return f((d.*field)[i]); },
                                   pairs[k].shown, pairs[k].leave, pairs[k].guide);
                // The second thickness and the change position are 0 for a pile without a joint.
                const bool joint = field == &ProjectData::PileThickness2 || field == &ProjectData::ThicknessChangePos;
                r.push_back(joint ? ZeroMeans(std::move(b), "継手なし") : std::move(b));
            }
        r.push_back(Number("txt_gm8", 20, [](ProjectData& d) { return f(d.PileRowSpacing); }, kMetres, kLeaveMetres,
                           "杭の縦断方向の間隔を入力します。"));
        r.push_back(Codes("opt_gm8", {0, 1}, [](ProjectData& d) { return f(d.PileTipCondition); }, {1, 2},
                          {"杭先端の支持条件（自由、ヒンジ）を指定します。"}));
        // The rebar ratios have no guidance.
        constexpr const char* kRatio = "#0.0000000";
        constexpr const char* kLeaveRatio = "0.0000000";
        for (int i = 0; i < 2; ++i)
            r.push_back(Number("txt_gm8", 21 + i, [i](ProjectData& d) { return f(d.RebarRatioPush[i]); }, kRatio,
                               kLeaveRatio, nullptr));
        for (int i = 0; i < 2; ++i)
            r.push_back(Number("txt_gm8", 23 + i, [i](ProjectData& d) { return f(d.RebarRatioPull[i]); }, kRatio,
                               kLeaveRatio, nullptr));
        // The rate is the share of the allowance kept at the joint (100 keeps it whole): 0 keeps
        // none of it, so an emptied box is no number like any other, not a "no reduction".
        r.push_back(Number("txt_gm8", 25, [](ProjectData& d) { return f(d.JointReduction); }, "#0.000",
                           kLeaveMetres, "継手位置の応力計算で使用する許容応力度の低減率を入力します。"));
        r.push_back(Codes("opt_gm8", {2, 3}, [](ProjectData& d) { return f(d.PileHeadCut); }, {0, 1},
                          {"上部工内の杭頭部を水平にカットするかどうか指定します。結合計算で考慮します。"}));
        r.push_back(Number("txt_gm8", 26, [](ProjectData& d) { return f(d.NegFrictionTau); }, "0.000", kLeaveMetres,
                           "スリップレイヤ工法時の τ:負の周面摩擦力(kN/m2) を入力します。支持力/負の周面摩擦力の検討で使用"));
        r.push_back(Codes("opt_gm8", {4, 5}, [](ProjectData& d) { return f(d.BucklingLengthMode); }, {0, 1},
                          {"座屈長計算方法を指定します。"}));
        // "最大ﾓｰﾒﾝﾄで照査" (7) stands for 0, "各断面諸元で照査" (6) for anything else.
        r.push_back(ZeroOrElse("opt_gm8", 7, 6, [](ProjectData& d) { return f(d.PileStressCheckMode); }, Stored::Code,
                               {"杭の応力照査の方法を指定します。"}));
        return r;
    }();
    return table;
}

}  // namespace qpx::pages
