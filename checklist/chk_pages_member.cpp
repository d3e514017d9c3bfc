// Check-list pages of the members, the piles, the soil and the other external forces
// (pages 5 to 10).
#include "chk_inp.h"
#include "chk_out.h"
#include "chk_pages.h"
#include "cfmt.h"
#include "cp932.h"
#include "steel_grade.h"
#include <string>

namespace {

// Prints pages 5 to 10 of the check list from the record behind this reference, which must be
// filled before a writer runs. Each chk_ writer opens its page frame through ChkOut and then adds
// its lines in print order: fixed layouts through a format, figures that may outgrow their field
// through ChkRow. Helpers build the blocks that depend on a choice in the record, such as the
// curtain type, the design method or the driving method. The record is not changed and no state
// passes from one page to the next. Texts handed to opt as its second argument must already be
// cp932.
const ChkInp& c = chk_inp;

// Curtain-plate dimension lines after line a: the letter's label and the dimension it shows
// (1-based), 0 for a dash. The ratio n of type 1 shows as typed: whole where it is ("%8d" as it
// always printed), else with the decimals the file carries, since the calculation divides by
// the ratio as given (a typed 2.5 is no 2).
constexpr int kDash = 0;
// A null label, as the empty {} entries leave it, marks the end of a table's lines. as_typed
// matters only where dim is not kDash.
struct DimLine {
    const char* label;
    int dim;
    bool as_typed = false;
};
// The six places are what type 5 needs; it fills them all and so has no end entry. The other types
// use five and close with {}.
struct DimTable {
    int type;
    DimLine lines[6];
};
// The order matters for the last entry: dim_table falls back to index 4, so type 3 has to stay
// there. Every entry starts at dimension b because plate_dims prints a itself.
const DimTable kDimTables[] = {
    {1, {{"b:高さ2   ", 2}, {"c:幅  1   ", 3}, {"d:幅  2   ", kDash}, {"e:幅  3   ", kDash}, {"n:比率    ", 6, true}, {}}},
    {2, {{"b:高さ2   ", 2}, {"c:幅  1   ", 3}, {"d:幅  2   ", 4}, {"e:幅  3   ", 5}, {"n:比率    ", kDash}, {}}},
    {4, {{"b:高さ2   ", 2}, {"c:幅  1   ", 3}, {"d:幅  2   ", 4}, {"e:ハンチ1 ", 5}, {"f:ハンチ2 ", 6}, {}}},
    {5, {{"b:高さ2   ", 2}, {"c:高さ3   ", 3}, {"d:幅  1   ", 4}, {"e:幅  2   ", 5}, {"f:幅  3   ", 6}, {"g:ハンチ  ", 7}}},
    {3, {{"b:高さ2   ", kDash}, {"c:幅  1   ", 3}, {"d:幅  2   ", kDash}, {"e:幅  3   ", kDash}, {"n:比率    ", kDash}, {}}},
};

// Searches by the type number and not by position, since the table is not in numeric order.
const DimTable& dim_table(int type) {
    for (const DimTable& t : kDimTables)
        if (t.type == type) return t;
    return kDimTables[4];   // type 3
}

// For type 1 the lines show CurtainDim[0] for a, [1] for b and [2] for c, dashes for d and e, and
// CurtainDim[5] as typed for n.
void plate_dims(ChkOut& o) {
    o.f(" ◎ 寸  法 (m)                                a:高さ1   %8.3f", c.CurtainDim[0]);
    // Sets the remaining letters under the "a:" of the first line. The labels keep one width in
    // cp932, which lines up the values behind them.
    const std::string indent(46, ' ');
    for (const DimLine& d : dim_table(c.CurtainType).lines) {
        if (!d.label) break;
        std::string value;
        if (d.dim == kDash) value = sj("────");
        else if (d.as_typed) value = cfmt_typed(c.CurtainDim[d.dim - 1], 8, 0, 3);
        else value = cfmt("%8.3f", c.CurtainDim[d.dim - 1]);
        o.opt("", indent + sj(d.label) + value);
    }
}

// Each label is 11 bytes in cp932. wave_row counts its columns from the byte length of the head,
// so a label of another length would shift its whole row.
const char* const kLimitTide[4] = {"   H.H.W.L.", "   H.W.L.  ", "   L.W.L.  ", "   任意潮位"};

// A limit-state wave row after its head: T shown for the row's wavelength mode 1 and L for the
// other, hb and H1/3 by the formula. The fatigue rows stand two columns further right and end in
// the occurrence count ni. Each figure ends at the column of its head; one wider than its field
// pushes the rest of the row along, never into its neighbour.
std::string wave_row(const std::string& head, const ChkWaveRow& r, bool goda, bool fatigue) {
    const bool mode1 = r.length_mode == 1;
    // The origin of the columns, in bytes. A limit row has a head of 11, so its period ends at
    // column 43 and "8.500" fills bytes 39 to 43; a fatigue row has an empty head and an origin of
    // 2, so its period ends at 34.
    const int o = static_cast<int>(head.size()) + (fatigue ? 2 : 0);
    const auto num = [](double v) { return cfmt("%.3f", v); };
    ChkRow row(head);
    // The dashes are placed like figures, each ending at the column of the value it stands for, so
    // the figures after them keep their places. The calls must run from left to right, because
    // place only ever appends.
    row.right(num(r.hd), o + 7)
        .right(goda ? std::string("------") : num(r.h13), o + 15)
        .right(cfmt("%d", r.breaking), o + 19)
        .right(cfmt("%d", r.length_mode), o + 24)
        .right(mode1 ? num(r.t) : std::string("------"), o + 32)
        .right(mode1 ? std::string("-------") : num(r.l), o + 41)
        .right(num(r.beta), o + 49)
        .right(goda ? num(r.hb) : std::string("--------"), o + 58);
    if (fatigue) row.right(cfmt("%.0f", r.ni), o + 68);
    // The blank is joined on after the row is finished; inside ChkRow it would count as padding.
    return row.str() + (!goda && !fatigue ? " " : "");
}

void wave_legends(ChkOut& o, bool goda) {
    if (goda) o.ln("            砕波SW  1:砕波影響受けない  2:砕波影響受ける");
    o.ln("            波長SW  1:周期Ｔより計算    2:波長Ｌ入力");
}

// Called by chk_plate for the limit-state method only. The serviceability and fatigue tables share
// wave_row and wave_legends, so a change of columns there needs both pairs of head lines below to
// follow.
void plate_limit_state(ChkOut& o) {
    const bool goda = c.WaveFormula == 1;
    o.blank();
    o.ln(" ◎ 使用限界状態検討用波浪条件");
    o.blank();
    o.ln("     潮位    設計    有義  砕波 波長  周期    波長    入射角    hbの");
    o.ln("             波高    波高   SW   SW     T       L       β      標高");
    // The four tide levels are listed whatever their StudyPattern; the dashes that chk_wave sets
    // for a level not studied have no counterpart here.
    for (int k = 0; k < 4; ++k) o.opt("", wave_row(sj(kLimitTide[k]), c.Limit[k], goda, false));
    wave_legends(o, goda);
    o.blank();
    o.ln(" ◎ 曲げひび割れの検討式");
    o.ln(c.CrackFormula == 1 ? "      平成 8年制定コンクリート示方書を使用" : "      2002年制定コンクリート示方書を使用");
    o.blank();
    // Only 1 means that the check is not made; any other value prints the four chloride inputs.
    if (c.ChlorideCheck == 1) {
        o.opt(" ◎ 塩化物イオン濃度の検討", sj("      行わない"));
    } else {
        o.ln(" ◎ 塩化物イオン濃度の検討");
        o.f("   ◇ 鋼材腐食発生限界濃度                     (kg/m$U3$Z)   %6.3f", c.Chloride[0]);
        o.blank();
        o.ln("   ◇ コンクリート表面における");
        o.f("      塩化物イオン濃度                         (kg/m$U3$Z)   %6.3f", c.Chloride[1]);
        o.ln("   ◇ コンクリートの塩化物イオンに対する");
        o.f("      拡散係数の特性値                         (cm$U2$Z/年)　%6.3f", c.Chloride[2]);
        o.ln("   ◇ コンクリート中の塩化物イオンの");
        // Printed as typed, with one to three decimals in six columns: 1.5 gives "   1.5" and
        // 0.125 gives " 0.125".
        o.f("      移動に及ぼすひび割れ幅の影響を表す定数   (cm$U2$Z/年)  %s", cfmt_typed(c.Chloride[3], 6, 1, 3).c_str());
    }
    o.blank();
    o.ln(" ◎ 疲労限界状態検討用波浪条件");
    o.f("  ◇ 検討潮位                                          %8.3f", c.FatigueTide);
    // The fatigue correction factors are shown for the Goda formula only.
    if (goda) {
        o.f("  ◇ 波圧の補正係数 λ1                                %8.3f", c.FatigueLambda[0]);
        o.f("  ◇ 波圧の補正係数 λ2                                %8.3f", c.FatigueLambda[1]);
    }
    o.blank();
    o.ln("    設計    有義  砕波 波長  周期    波長    入射角    hbの   発生回数");
    o.ln("    波高    波高   SW   SW     T       L       β      標高      ni   ");
    // FatigueCount must not exceed kChkFatigueRoom, as the loop does not check it. With a count of
    // zero the heads and legends still print.
    for (int k = 0; k < c.FatigueCount; ++k) o.opt("", wave_row("", c.Fatigue[k], goda, true));
    wave_legends(o, goda);
}

// Only the pad is converted; the name is appended as name_of returns it.
std::string steel(int type, const char* pad) { return sj(pad) + steel_grade::name_of(type); }

// The rear pile's name follows the front one after five blanks, not at a fixed column, so its
// position moves with the length of the front name.
void pile_types(ChkOut& o, const char* label, const int (&type)[2]) {
    o.opt(label, steel(type[0], "  ") + steel(type[1], "     "));
}

// v points at the front and rear values of one input. The format must hold exactly two
// floating-point conversions: it reaches f through a table, not as a literal in the call.
struct PilePair {
    const char* format;
    const double* v;
};

const char* const kInstallHead = "                                               前 杭    後 杭";

// A pair of tip values as typed: one decimal, and the second the file carries where it is not zero.
void tip_pair(ChkOut& o, const char* label, const double (&v)[2]) {
    // Both values take eight columns with one blank between them: 30 prints as "    30.0" and
    // 12.25 as "   12.25".
    o.opt(label, cfmt_typed(v[0], 8, 1, 2) + " " + cfmt_typed(v[1], 8, 1, 2));
}

// Called for driving method 2. The treatment decides which installation pair was given, so each
// case prints its own pair and no other.
void road_bridge(ChkOut& o) {
    o.ln(" ◎ 中堀り鋼管 (道路橋) ");
    o.ln("  ◇ 支持力計算の算定式　                   ");
    o.ln(c.MaxFrictionMethod == 0 ? "　　 道路橋示方書　平成８年を使用　　　　" : "　　 道路橋示方書　平成１４年を使用　　　");
    o.blank();
    const char* const label = "  ◇ 先端処理方法                           ";
    const char* const tip_n = "  ◇ 杭先端位置のＮ値                       ";
    switch (c.TipTreatment) {   // 1..6: the reader refuses any other
    case 1:
        o.opt(label, sj("  最終打撃"));
        o.ln(kInstallHead);
        tip_pair(o, "  ◇ 支持層への換算値入れ深さ / 杭径        ", c.RoadDepthRatio);
        tip_pair(o, "  ◇ 先端地盤平均Ｎ値                       ", c.RoadAvgN);
        break;
    // Treatments 2 and 3 take the same input, the N value at the tip, and differ in the factor of
    // the qd line: 150 for sand, 200 for gravel.
    case 2:
    case 3:
        o.opt(label, sj("  ｾﾒﾝﾄﾐﾙｸ噴出撹拌方式"));
        o.ln(c.TipTreatment == 2 ? "                                               (先端砂層) qd = 150・N"
                                 : "                                               (先端砂礫層) qd = 200・N");
        o.ln(kInstallHead);
        tip_pair(o, tip_n, c.RoadTipN);
        break;
    // Here and in treatment 6 qd is a fixed figure, so there is no pair of values and no front and
    // rear head.
    case 4:
        o.opt(label, sj("  ｺﾝｸﾘｰﾄ打設方式"));
        o.ln("                                               (礫層及び砂層) qd = 3000 ");
        break;
    case 5:
        o.opt(label, sj("  ｺﾝｸﾘｰﾄ打設方式"));
        o.ln("                                               (硬質粘性土層) qd = 3・qu");
        o.ln(kInstallHead);
        tip_pair(o, "  ◇ 一軸圧縮強度 (kN/m$U2$Z)                   ", c.RoadQu);
        break;
    case 6:
        o.opt(label, sj("  ｺﾝｸﾘｰﾄ打設方式"));
        o.ln("                                               (良質な砂礫層) qd = 5000 ");
        break;
    }
}

// The type 4 and 5 plates have haunches; "3:縦横のみ" above their dimension lines would name
// a shape they do not have, so they carry texts of their own.
std::string plate_type_text(int type) {
    // The texts stand in the order of the type codes from 1, so a new type needs its text at the
    // end here and its own entry in kDimTables.
    return chk_text(type, 1, {"1:比率指定", "2:寸法指定", "3:縦横のみ", "4:ハンチ付き", "5:Ｉ形"});
}

}  // namespace

void chk_super(TextWriter& fp) {
    ChkOut o(fp);
    o.page("@-4", "【上部工】");
    o.ln(" ◎ 構成点座標");
    o.ln("                                           No    X座標    Y座標");
    // Points are numbered from 1. An X of 12.5 becomes "12.500" and fills bytes 49 to 54 of the
    // line. SuperPointCount must stay within kChkPointRoom.
    for (int k = 0; k < c.SuperPointCount; ++k)
        o.opt("", ChkRow()
                      .right(cfmt("%d", k + 1), 45)
                      .right(cfmt("%.3f", c.SuperPointX[k]), 54)
                      .right(cfmt("%.3f", c.SuperPointY[k]), 63)
                      .str());
    o.f(" ◎ 単位体積重量(kN/m$U3$Z)                        空中    %8.3f", c.SuperUnitWeight[0]);
    o.f("                                               水中    %8.3f", c.SuperUnitWeight[1]);
}

void chk_plate(TextWriter& fp) {
    ChkOut o(fp);
    o.page("@-4", "【カーテン版】");
    o.opt(" ◎ 寸法タイプ                                       ", plate_type_text(c.CurtainType));
    plate_dims(o);
    o.f("                   カーテン版前面から杭中心までの距離   %8.3f", c.CurtainPileOffset);
    o.blank();
    o.f(" ◎ 単位体積重量(kN/m$U3$Z)                        空中    %8.3f", c.CurtainUnitWeight[0]);
    o.f("                                               水中    %8.3f", c.CurtainUnitWeight[1]);
    // The reinforcement as typed, up to the three decimals of the file.
    // The field takes the columns of the widest value a box takes ("99999.999") from the blanks
    // before it.
    const auto rebar = [](int k, int decimals) { return cfmt_typed(c.CurtainRebar[k], 10, decimals, 3); };
    o.f(" ◎ 鉄筋のピッチ   (mm)                              %s", rebar(0, 1).c_str());
    o.f(" ◎ 鉄筋の許容応力 (N/mm$U2$Z)                           %s", rebar(1, 0).c_str());
    o.f(" ◎ 鉄筋のかぶり   (mm)                              %s", rebar(2, 1).c_str());
    o.f(" ◎ 鉄筋の引張降伏強度の特性値 (N/mm$U2$Z)               %s", rebar(3, 1).c_str());
    o.f(" ◎ 鉄筋の引張強度の特性値     (N/mm$U2$Z)               %s", rebar(4, 1).c_str());
    // The limit-state inputs follow on the same page, since no new marker is written for them.
    if (c.DesignMethod == 1) plate_limit_state(o);
}

void chk_pile(TextWriter& fp) {
    ChkOut o(fp);
    o.page("@-5", "【鋼管杭】");
    o.ln(" ◎ 杭寸法");
    o.ln("                                             前  杭     後  杭");
    pile_types(o, "  ◇ 杭タイプ                               ", c.PileType);
    // The order of the entries is the print order. Diameter and thicknesses are in mm and the
    // lengths in m, as the labels say; nothing is converted on the way.
    const PilePair pairs[10] = {
        {"  ◇ 杭間隔 (上部工左端からの距離)    (m)   %8.3f   %8.3f", c.PileSpacing},
        {"  ◇ 杭　長 (埋込長含む)              (m)   %8.3f   %8.3f", c.PileLength},
        {"  ◇ 埋込長                           (m)   %8.3f   %8.3f", c.EmbedLength},
        {"  ◇ 傾斜角 (鉛直下向より左回りを－) (度)   %8.3f   %8.3f", c.PileAngle},
        {"  ◇ 押し込み有効厚                   (m)   %8.3f   %8.3f", c.PushEffectiveHeight},
        {"  ◇ 引き抜き有効厚                   (m)   %8.3f   %8.3f", c.PullEffectiveHeight},
        {"  ◇ 杭　径 (外径)                   (mm)   %8.0f   %8.0f", c.PileDiameter},
        {"  ◇ 杭厚さ1  (杭頭から)             (mm)   %8.3f   %8.3f", c.PileThickness1},
        {"  ◇ 杭厚さ2  (変化位置以降)         (mm)   %8.3f   %8.3f", c.PileThickness2},
        {"  ◇ 杭厚変化位置 (杭頭から)          (m)   %8.3f   %8.3f", c.ThicknessChangePos},
    };
    for (const PilePair& p : pairs) o.f(p.format, p.v[0], p.v[1]);
    pile_types(o, "  ◇ 杭タイプ2                              ", c.PileType2);
    if (c.DesignMethod == 1) {
        // Six decimals keep small ratios readable: 0.0125 prints as "0.012500", in bytes 45 to 52
        // for the front pile, and the rear value ends at 63.
        const auto ratios = [&o](const char* label, const double (&v)[2]) {
            ChkRow row(sj(label));
            o.opt("", row.right(cfmt("%.6f", v[0]), 52).right(cfmt("%.6f", v[1]), 63).str());
        };
        ratios("  ◇ 押し込み時鉄筋比", c.RebarRatioPush);
        ratios("  ◇ 引き抜き時鉄筋比", c.RebarRatioPull);
    }
    // The percent sign is doubled because the text passes through the formatter; texts given to ln
    // or opt take a single one.
    o.f(" ◎ 許容応力度の低減率(%%)                                 %5.1f", c.JointReduction);
    o.f(" ◎ 杭縦断方向間隔                                     %8.3f", c.PileRowSpacing);
    // Only 1 prints as free; any other value prints as hinged.
    o.opt(" ◎ 杭先端支持方法                                       ", sj(c.PileTipCondition == 1 ? "自由  " : "ヒンジ"));
    o.opt(" ◎ 杭頭部水平カット                                     ",
          sj(c.PileHeadCut == 0 ? "カットしない" : "カットする"));
    o.opt(" ◎ 座屈長計算方法                                       ",
          sj(c.BucklingLengthMode == 0 ? "突出長のみ" : "突出長+1/β"));
    o.opt(" ◎ 杭の応力計算                                         ",
          sj(c.PileStressCheckMode == 0 ? "最大モーメントで算定" : "各断面諸元で算定"));
}

// The driving method is named first, then its own inputs follow. chk_text asserts that the code
// lies in 1 to 3, which leaves method 3 for the final else below.
void chk_install(TextWriter& fp) {
    ChkOut o(fp);
    o.page("@-6", "【鋼管杭打設工法】");
    o.opt(" ◎ 打設工法                                ",
          chk_text(c.DrivingMethod, 1, {"  打込み鋼管", "  中掘り鋼管 (道路橋) ", "  中掘り鋼管 (漁港) "}));
    if (c.DrivingMethod == 1) {
        o.ln(" ◎ 打込み鋼管");
        o.ln(kInstallHead);
        tip_pair(o, "  ◇ 杭先端のN値                            ", c.DrivenTipN);
        tip_pair(o, "  ◇ 杭先端上に杭径4倍高さの平均N値         ", c.DrivenAvgN);
    } else if (c.DrivingMethod == 2) {
        road_bridge(o);
    } else {
        o.ln(" ◎ 中堀り鋼管 (漁港) ");
        o.ln(kInstallHead);
        tip_pair(o, "  ◇ 開端くいの閉塞効力                     ", c.FishPlug);
        tip_pair(o, "  ◇ 先端抵抗Ｎ値                           ", c.FishTipN);
    }
    o.blank();
    o.ln(" ◎ 支持力計算で使用する杭自重");
    const char* const labels[2] = {"  ◇ 押し込み杭                             ", "  ◇ 引き抜き杭                             "};
    // Index 0 is the push-in pile and 1 the pull-out pile, not front and rear as in the pairs
    // above.
    for (int k = 0; k < 2; ++k)
        o.opt(labels[k], sj(c.PileWeightCorrosion[k] == 0 ? "腐食前を使用" : "腐食後を使用"));
}

void chk_soil(TextWriter& fp) {
    ChkOut o(fp);
    o.page("@-7", "【土質定数】");
    const char* const sides[2] = {"  ◇ 前杭側", "  ◇ 後杭側"};
    for (int s = 0; s < 2; ++s) {
        const ChkSoil& p = c.SoilProfile[s];
        o.ln(sides[s]);
        // The heads go out through ln because their $ codes add bytes that ChkRow would count as
        // columns. The figure rows below hold no such codes, so their end columns are plain byte
        // positions.
        o.ln("  No    標 高      C$S0$Z       K     周面     K値の    N値  地盤反力係数(kN/m$U3$Z)");
        o.ln("         (m)    (kN/m$U2$Z)  (kN/m$U3$Z)  摩擦SW  計算法SW        or 弾性係数(kN/m$U2$Z)");
        // Only the first count layers are in use. A level of -5 prints as "-5.000" in bytes 9 to
        // 14. A side without layers still gets its heads and its cohesion reference level.
        for (int k = 0; k < p.count; ++k)
            o.opt("", ChkRow()
                          .right(cfmt("%d", k + 1), 4)
                          .right(cfmt("%.3f", p.level[k]), 14)
                          .right(cfmt("%.3f", p.c0[k]), 23)
                          .right(cfmt("%.3f", p.k[k]), 32)
                          .right(cfmt("%d", p.friction[k]), 38)
                          .right(cfmt("%d", p.k_method[k]), 47)
                          .right(cfmt("%d", p.n_value[k]), 55)
                          .right(cfmt("%.1f", p.kh[k]), 67)
                          .str());
        o.blank();
        // The sign comes from the format: a literal "+" before "%7.3f" gave "+ -1.000".
        o.f("          粘着力基準高 %+11.3f", p.cohesion_ref);
        o.blank();
    }
    // The legend explains the codes 1 to 5 of the friction column and 1 to 6 of the K-method
    // column, and is printed once for both sides.
    o.blank();
    o.ln("     周面摩擦 1:支持力○、負の周面×      K値の計算法 1:K値直接入力");
    o.ln("              2:支持力○、負の周面○                  2:K=1500・N");
    o.ln("              3:支持層                                3:N値→K値(横山の図)");
    o.ln("              4:支持力×、負の周面×                  4:N値→K値(道路橋示方書)");
    o.ln("              5:支持力×、負の周面○                  5:E→K値(道路橋示方書)");
    o.ln("                                                      6:粘性土 qu→E→K値");
}

void chk_force(TextWriter& fp) {
    ChkOut o(fp);
    o.page("@-8", "【その他の外力】");
    o.ln("                    外力名称      鉛直力     位置x    水平力     位置y");
    o.ln("                                  (kN/m)      (m)     (kN/m)      (m) ");
    const char* const rows[2] = {"  ◇ 常  時       ", "  ◇ 地震時       "};
    for (int k = 0; k < 2; ++k) {
        // The name right-aligned in its twelve bytes; a longer one pushes the figures along.
        const std::string head = sj(rows[k]) + cfmt("%12s  ", c.ExtForceName[k].c_str());
        ChkRow row(head);
        // The head ends in two blanks, so this is the column where the name ends: 18 bytes of
        // label and 12 of name give 30. A name of 15 bytes gives 33 and moves the four figures
        // three columns right.
        int end = static_cast<int>(head.size()) - 2;
        // end grows by ten before right receives it, so with a name of up to twelve bytes the
        // figures end at columns 40, 50, 60 and 70, in the order of the heads: V, x, H, y.
        for (const double v : {c.ExtForceV[k], c.ExtForceX[k], c.ExtForceH[k], c.ExtForceY[k]})
            row.right(cfmt("%.3f", v), end += 10);
        o.opt("", row.str());
    }
}
