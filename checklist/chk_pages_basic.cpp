// Check-list pages of the basic conditions and the wave conditions (pages 1 to 4).
#include "chk_inp.h"
#include "chk_out.h"
#include "chk_pages.h"
#include "cfmt.h"
#include "cp932.h"
#include "subgrade_alpha.h"
#include <string>

namespace {

const ChkInp& c = chk_inp;

// A level takes up to nine columns ("+1000.000"): its field takes the ninth from the blanks
// before it, so a level of eight prints as it always did.
const char* const kLevelLines[5] = {
    "  ◇ 上部工天端                           %+9.3f",
    "  ◇ 上部工下面                           %+9.3f",
    "  ◇ カーテン版下端                       %+9.3f",
    "  ◇ マウンド天端                         %+9.3f",
    "  ◇ 地盤高                               %+9.3f",
};

const char* const kTideLines[3] = {
    "  ◇ H.H.W.L.                             %+9.3f  %s",
    "  ◇ H.W.L.                               %+9.3f  %s",
    "  ◇ L.W.L.                               %+9.3f  %s",
};

std::string study_text(int pattern) {
    return cfmt("%-22s", chk_text(pattern, 1,
                                  {"波圧時のみ            ", "波圧時＋地震時        ", "検討しない (作図なし) ",
                                   "検討しない (作図あり) "})
                             .c_str());
}

// The column head shared by the factor tables of page 3.
const char* const kFactorHead = "                                          終局限界        使用限界    疲労限界";
const char* const kFactorHead2 = "                                      波圧時    地震時";

// A partial factor as typed: two decimals, and the third of the file where it is not zero.
std::string factor(double v) { return cfmt_typed(v, 4, 2, 3); }

// A row of partial factors: each stands at the start of its column, so that a third decimal or
// a wider value takes the gap after it and the columns stay where they are. starts are the
// columns after the label.
void factor_columns(ChkOut& o, const char* label, std::initializer_list<double> v, std::initializer_list<int> starts) {
    ChkRow row(sj(label));
    const int at = static_cast<int>(sj(label).size());
    for (std::size_t k = 0; k < v.size(); ++k) row.left(cfmt_typed(v.begin()[k], 0, 2, 3), at + starts.begin()[k]);
    o.opt("", row.str());
}

void factor_row(ChkOut& o, const char* label, const double (&v)[4]) {
    factor_columns(o, label, {v[0], v[1], v[2], v[3]}, {0, 10, 20, 32});
}

// One row of the wave table: its label and one cell per tide level; a level that is not
// studied and not drawn shows a dash in every row.
template <class Cell> void wave_row(ChkOut& o, const char* label, Cell cell) {
    std::string line = sj(label);
    for (int k = 0; k < 4; ++k) line += c.StudyPattern[k] == 3 ? sj("  ──────") : cell(k);
    o.opt("", line);
}

std::string num_cell(double v) { return cfmt("  %12.3f", v); }

}  // namespace

void chk_basic1(TextWriter& fp) {
    ChkOut o(fp);
    o.page("@-1", "【基本条件1】");
    o.f(" ◎ 業務名称 [%-64s]", c.title.c_str());
    o.opt(" ◎ 設計基準                               ", chk_text(c.DesignStandard, 1, {"港湾基準", "漁港基準"}));
    o.opt(" ◎ 設計法                                 ",
          chk_text(c.DesignMethod, 0, {"許容応力度法", "限界状態設計法"}));
    o.blank();
    o.ln(" ◎ 形  状");
    for (int k = 0; k < 5; ++k) o.f(kLevelLines[k], c.StructureLevel[k]);
    o.blank();
    o.ln(" ◎ 潮  位");
    for (int k = 0; k < 3; ++k) o.f(kTideLines[k], c.TideLevel[k], study_text(c.StudyPattern[k]).c_str());
    o.f("  ◇ %-8s                             %+9.3f  %s", c.ArbitraryTideName.c_str(), c.TideLevel[3],
        study_text(c.StudyPattern[3]).c_str());
}

void chk_basic2(TextWriter& fp) {
    ChkOut o(fp);
    o.page("@-3", "【基本条件2】");
    o.ln(" ◎ 腐食速度(mm/年)");
    const char* const heads[2] = {"  ◇ 前  杭                     範囲上限   腐食速度",
                                  "  ◇ 後  杭                     範囲上限   腐食速度"};
    for (int s = 0; s < 2; ++s) {
        o.ln(heads[s]);
        const ChkCorrosion& t = c.CorrosionTable[s];
        for (int k = 0; k < t.count; ++k) o.f("                              %10.3f  %9.3f", t.upper[k], t.rate[k]);
        o.blank();
    }
    o.f(" ◎ 耐用年数(年)                           %8d", c.ServiceLife);
    o.blank();
    // The coefficients and the strengths as typed: the third decimal of the file where it is not zero.
    const auto seismic = [](double v) { return cfmt_typed(v, 8, 2, 3); };
    if (c.SeismicInputMode == 1) {
        o.ln(" ◎ 設計震度");
        o.f("  ◇ 地域別震度                            %s", seismic(c.SeismicFactor[0]).c_str());
        o.f("  ◇ 地盤種別係数                          %s", seismic(c.SeismicFactor[1]).c_str());
        o.f("  ◇ 重要度係数                            %s", seismic(c.SeismicFactor[2]).c_str());
    } else {
        o.f(" ◎ 設計震度                               %s", seismic(c.SeismicCoefficient).c_str());
    }
    o.blank();
    o.ln(" ◎ コンクリート基準強度");
    o.f("  ◇ 上 部 工   (N/mm$U2$Z)                  %s", cfmt_typed(c.ConcreteStrength[0], 10, 1, 3).c_str());
    o.f("  ◇ カーテン版 (N/mm$U2$Z)                  %s", cfmt_typed(c.ConcreteStrength[1], 10, 1, 3).c_str());
    o.blank();
    o.ln(" ◎ 曲げモーメント表");
    o.ln(c.MomentTableMode == 0 ? "  ◇ 杭頭固定のみ" : "  ◇ 杭頭固定 /杭頭ピン");
    o.blank();
    o.ln(" ◎ 杭の断面計算 /支持力計算");
    o.ln(c.CurtainWeightInPile == 0 ? "  ◇ カーテン版重量を考慮しない" : "  ◇ カーテン版重量を考慮する");
    o.blank();
    o.f(" ◎ 粘性土 qu=N/X の分母値(X)              %8.1f", c.QuDivisor);
    o.blank();
    o.opt(" ◎ 杭の軸垂直方向バネ定数の算定方法",
          sj(c.AxialSpringMethod == 0 ? "　　　平成 8年　道路橋示方書" : "　　　平成14年　道路橋示方書"));
    o.ln(" ◎ 地盤反力係数の推定に用いる係数α");
    // Each line prints the factor the calculation takes; an input of 0.0 asks for the rule's
    // default, which the line names beside the value.
    const struct {
        const char* rule;
        double given;
        double used;
    } alphas[] = {{"N 値→K値", c.KhAlpha[0], subgrade_alpha::used_n(c.KhAlpha[0])},
                  {"E0値→K値", c.KhAlpha[1], subgrade_alpha::used_e0(c.KhAlpha[1])}};
    for (const auto& a : alphas) {
        if (a.given != 0.0)
            o.f("　　　%s             %3.1f", sj(a.rule).c_str(), a.used);
        else
            o.f("　　　%s             %3.1f（0.0 入力：道路橋示方書の既定値）", sj(a.rule).c_str(), a.used);
    }
}

void chk_basic3(TextWriter& fp) {
    ChkOut o(fp);
    o.page("@-3", "【基本条件3】");
    o.ln(" ◎ 材料係数 γ$Sm$Z");
    o.ln(kFactorHead);
    const char* const materials[2] = {"  ◇ コンクリート                           ",
                                      "  ◇ 鉄  筋                                 "};
    for (int m = 0; m < 2; ++m) {
        const double (&f)[3] = c.MaterialFactor[m];
        factor_columns(o, materials[m], {f[0], f[1], f[2]}, {0, 16, 28});
    }
    o.blank(2);
    o.ln(" ◎ 荷重係数 γ$Sf$Z");
    o.ln(kFactorHead);
    o.ln(kFactorHead2);
    const char* const loads[5] = {"  ◇ 自  重                             ", "  ◇ 波  圧                             ",
                                  "  ◇ 地震力                             ", "  ◇ その他外力(波圧時)                 ",
                                  "  ◇ その他外力(地震時)                 "};
    for (int k = 0; k < 5; ++k) factor_row(o, loads[k], c.FactorRow[k]);
    o.blank(2);
    o.ln(" ◎ 部材係数 γ$Sb$Z");
    o.ln(kFactorHead);
    o.ln(kFactorHead2);
    factor_row(o, "  ◇ 曲げ・軸方向耐力                   ", c.FactorRow[5]);
    factor_row(o, "  ◇ せん断耐力                         ", c.FactorRow[6]);
    o.blank(2);
    o.ln(" ◎ 構造物係数 γ$Si$Z");
    o.ln(kFactorHead);
    o.ln(kFactorHead2);
    factor_row(o, "                                        ", c.FactorRow[7]);
    o.blank();
    o.ln("◎ 鋼材位置における塩化物イオン濃度の");
    o.f("   設計値のばらつきを考慮した安全係数 γ$Scl$Z     %s", factor(c.ChlorideSafetyFactor).c_str());
}

void chk_wave(TextWriter& fp) {
    ChkOut o(fp);
    const bool goda = c.WaveFormula == 1;
    o.page("@-2", "【波条件】");
    o.opt(" ◎ 波圧公式                            ", chk_text(c.WaveFormula, 1, {"合田式        ", "黒田/広井式   "}));
    o.blank();
    o.opt(" ◎ 波圧作用範囲                        ",
          chk_text(c.WaveActionRange, 1, {"仮想海底面まで作用 ", "マウンド天端上まで作用"}));
    o.blank();
    o.ln(goda ? " ◎ 合田式      " : " ◎ 黒田/広井式 ");
    o.f(" ◎ 波圧の補正係数 λ1                  %4.2f", c.PressureLambda[0]);
    o.f(" ◎ 波圧の補正係数 λ2                  %4.2f", c.PressureLambda[1]);
    o.blank();
    o.ln("                           H.H.W.L         H.W.L         L.W.L      任意潮位面 ");
    const std::string dash = sj("  ──────");
    if (goda)
        wave_row(o, "    砕波影響          ",
                 [](int k) { return sj(c.BreakingEffect[k] == 1 ? "      受けない" : "        受ける"); });
    else
        wave_row(o, "    有義波高          ", [](int k) { return num_cell(c.SigWaveHeight[k]); });
    wave_row(o, "    波  高            ", [](int k) { return num_cell(c.DesignWaveHeight[k]); });
    wave_row(o, "    波  長 SW         ",
             [](int k) { return sj(c.WaveLengthMode[k] == 1 ? "        計算値" : "        入力値"); });
    wave_row(o, "    周期    T         ",
             [&](int k) { return c.WaveLengthMode[k] == 1 ? num_cell(c.WavePeriod[k]) : dash; });
    wave_row(o, "    波長    L         ",
             [&](int k) { return c.WaveLengthMode[k] == 1 ? dash : num_cell(c.WaveLength[k]); });
    wave_row(o, "    入射角 β         ", [](int k) { return num_cell(c.IncidentAngle[k]); });
    wave_row(o, "    引き波 SW         ",
             [](int k) { return sj(c.TroughCheck[k] == 1 ? "      検討する" : "    検討しない"); });
    wave_row(o, "    揚圧力 SW         ",
             [](int k) { return sj(c.UpliftMode[k] == 1 ? "      考慮する" : "    考慮しない"); });
    if (goda) wave_row(o, "     Hbでの地盤高     ", [](int k) { return num_cell(c.BreakingDepthLevel[k]); });
}
