// Page 6's binding tables, as data.
#include "BindingTables.h"
#include "pile_rules.h"

namespace qpx::pages {

using namespace rows;

namespace {

// The tip values are shown and kept with the two decimals that the project file and the
// calculation input carry (a plugging factor of 0.75 is no 0.8), so that the value on screen is
// the value the engine computes with.
constexpr const char* kTipShown = "##0.00";
constexpr const char* kTipLeave = "0.00";

}  // namespace

const std::vector<Binding>& Page6Table() {
    static const std::vector<Binding> table = [] {
        using Values = PilePair<double> TipValuesRec::*;
        struct TipRow { Values field; const char* guide; bool n; };
        // txt_gm9(k) front, txt_gm9(k + 9) rear. An N value is held to the range of a layer's N.
        const TipRow tips[] = {
            {&TipValuesRec::tipN, "杭先端位置でのN値を入力します。", true},
            {&TipValuesRec::meanN4D, "杭先端から上方へ杭径の４倍までの平均N値を入力します。", true},
            {&TipValuesRec::plugging, "開端杭の閉塞効力：ηを入力します。（閉端杭ではη=１）", false},
            {&TipValuesRec::tipResistN, "先端抵抗Ｎ値（杭先端より下へ1.0d～上へ4.0dの間の実測N値の平均）を入力します。", true},
            {&TipValuesRec::embedRatio, "（支持層の換算根入れ）／（杭径）を入力します。", false},
            {&TipValuesRec::tipMeanN, "先端地盤平均Ｎ値を入力します。", true},
            {&TipValuesRec::tipN2, "杭先端位置のＮ値を入力します。", true},
            {&TipValuesRec::tipN3, "杭先端位置のＮ値を入力します。", true},
            {&TipValuesRec::qu, "一軸圧縮強度：quを入力します。", false},
        };
        std::vector<Binding> r;
        for (int i = 0; i < 2; ++i)
            for (int k = 0; k < 9; ++k) {
                const Values field = tips[k].field;
                Binding b = Number("txt_gm9", k + 9 * i, [field, i](ProjectData& d) { return f((d.TipValues.*field)[i]); },
                                   kTipShown, kTipLeave, tips[k].guide);
                r.push_back(tips[k].n ? Bounded(std::move(b), 0.0, pile_rules::kTipNMax) : std::move(b));
            }
        // "打込鋼管" also for any code below 1; with no button on (a damaged code above 3) the
        // field keeps its value.
        r.push_back({Kind::Options, "opt_gm9", {0, 1, 2}, [](ProjectData& d) { return f(d.DrivingMethod); },
                     Shown::OnWhenEqOrBelow, nullptr, Stored::CodeOfOn, Compared::Code, {1, 2, 3}, nullptr,
                     {"鋼管杭の打設工法を指定します。（指定した工法により支持層データの入力項目が変更）"}});
        // The pile weights have no guidance.
        r.push_back(Codes("opt_gm9", {8, 9}, [](ProjectData& d) { return f(d.PileWeightCorrosion[0]); }, {0, 1},
                          {nullptr}));
        r.push_back(Codes("opt_gm9", {10, 11}, [](ProjectData& d) { return f(d.PileWeightCorrosion[1]); }, {0, 1},
                          {nullptr}));
        return r;
    }();
    return table;
}

const std::vector<Binding>& Page6ExcavationTable() {
    static const std::vector<Binding> table = [] {
        std::vector<Binding> r;
        // Codes 1 to 6 in this order of buttons; "最終打撃方式" also for any code below 1.
        r.push_back({Kind::Options, "opt_gm9", {3, 4, 5, 6, 7, 12}, [](ProjectData& d) { return f(d.TipTreatment); },
                     Shown::OnWhenEqOrBelow, nullptr, Stored::CodeOfOn, Compared::Code, {1, 2, 3, 4, 5, 6}, nullptr,
                     {"中堀り鋼管杭の先端処理方式を指定します。（杭先端の極限支持力度（ｑｄ）の算定法が切り替わる）"}});
        // The estimate of the road-bridge code H8 (14) for 0, of its H14 revision (13)
        // for anything else.
        r.push_back(ZeroOrElse("opt_gm9", 14, 13, [](ProjectData& d) { return f(d.MaxFrictionMethod); },
                               Stored::CodeOfOn,
                               {"杭の最大周面摩擦力度を推定します　（道路橋示方書H8）",
                                "杭の最大周面摩擦力度を推定します　（道路橋示方書H14改定）"}));
        return r;
    }();
    return table;
}

}  // namespace qpx::pages
