// The input checks before a save or a calculation run: the first check that fails shows its
// message box and refuses. A save is refused only for what the project file cannot hold as it
// stands; the checks of values no structure, sea or material can have guard a calculation, so
// that a user can always keep what they typed and mend it later.
#include "File_io.h"

#include "CorrosionCheck.h"
#include "File_io_items.h"
#include "InputItems.h"
#include "Marume.h"
#include "Strtool.h"
#include "UiPort.h"
#include "VbNumber.h"
#include "cal_fields.h"
#include "concrete_strength.h"
#include "curtain_plate.h"
#include "goda_hb.h"
#include "joint_inputs.h"
#include "limit_factors.h"
#include "outline_rule.h"
#include "outline_width.h"
#include "pile_joint.h"
#include "pile_rules.h"
#include "seismic_gate.h"
#include "soil_cohesion.h"
#include "soil_table_top.h"
#include "subgrade_alpha.h"
#include "tip_bearing.h"
#include "wave_limit.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace qpx::File_io {

namespace {

constexpr std::string_view kInputError = "入力値エラー";
constexpr std::string_view kSettingError = "設定エラー";

// A first corrosion range must start at the superstructure bottom: a difference of this (m) or
// more is refused. The levels are typed in decimals, so the limit is taken as typed: the binary
// difference of two levels 0.0001 apart may fall short of 0.0001 in its last bits.
constexpr double kRangeStartTolerance = 0.0001;
constexpr double kDecimalSlack = 1e-9;

struct Refusal {
    std::string text;
    std::string_view title;
    std::optional<InputItem> item = std::nullopt;
};

// A refusal of the value of field (an address inside d) at the box or cell that shows it, found by
// the pages' one look-up. Where the design's own choices leave that box without input, the
// refusal lands on the button of the choice that gives it one, and the message says which.
Refusal refusedAt(const ProjectData& d, std::string text, const void* field, std::string_view title = kInputError) {
    if (std::optional<ChoiceRec> choice = ChoiceShowing(d, field)) {
        if (text.ends_with("。")) text.resize(text.size() - std::string_view("。").size());
        return Refusal{text + "（" + choice->name + "で入力します）。", title, choice->button};
    }
    return Refusal{std::move(text), title, InputItemOfField(d, field)};
}

std::optional<Refusal> CheckSuperstructureBottom(const ProjectData& d) {
    const int n = std::clamp<int>(d.SuperPointCount, 0, kSuperPointRoom);
    // Exact: the outline point is typed as the same number as the bottom level.
    for (int i = 0; i < n; ++i)
        if (d.SuperPointY[i] == d.StructureLevel[1]) return std::nullopt;
    return refusedAt(d, "上部工下面高と上部工構成点が一致しません。", &d.StructureLevel[1]);
}

// The bottom's width as the calculation measures it (the span of the corners at the bottom
// level), named at the X of the corner farthest from the first one found there.
std::optional<Refusal> CheckBottomWidth(const ProjectData& d, const std::vector<double>& x, const std::vector<double>& y,
                                        double bottom) {
    const double width = outline_rule::bottom_width(x, y, bottom);
    if (!outline_width::too_wide(width)) return std::nullopt;
    int far = -1;
    for (size_t i = 0; i < x.size() && i < y.size(); ++i)
        if (std::fabs(y[i] - bottom) < outline_rule::kSameLevel && (far < 0 || x[i] > x[static_cast<size_t>(far)]))
            far = static_cast<int>(i);
    char text[200];
    std::snprintf(text, sizeof text, "上部工の底面の幅 %.3f m が 100 m を超えています（上部工下面高にある構成点の範囲）。", width);
    return refusedAt(d, text, &d.SuperPointX[static_cast<size_t>(far)]);
}

// The outline as the calculation takes it, by the rule the engine's reader holds it to: no corner
// below the bottom level and a bottom with a width. Judged on the values as the calculation
// input holds them (written to 3 decimals).
std::optional<Refusal> CheckOutlineShape(const ProjectData& d) {
    const auto written = [](double v) { return Val(FormatPattern(v, "##0.000")); };
    const int n = std::clamp<int>(d.SuperPointCount, 0, kWriteSuperPoints);
    std::array<double, kSuperPointRoom> x{}, y{};
    for (int i = 0; i < n; ++i) {
        x[static_cast<size_t>(i)] = written(d.SuperPointX[static_cast<size_t>(i)]);
        y[static_cast<size_t>(i)] = written(d.SuperPointY[static_cast<size_t>(i)]);
    }
    const outline_rule::Verdict v = outline_rule::judge(x.data(), y.data(), n, written(d.StructureLevel[1]));
    if (v.fault == outline_rule::Fault::below_bottom)
        return refusedAt(d, "上部工構成点の" + std::to_string(v.point + 1) + "点目が上部工下面高より低い位置にあります。",
                         &d.SuperPointY[static_cast<size_t>(v.point)]);
    if (v.fault == outline_rule::Fault::no_width)
        return refusedAt(d, "上部工構成点で上部工下面高にある点がすべて同じ位置にあり、上部工の底面に幅がありません。",
                         &d.SuperPointX[static_cast<size_t>(v.point)]);
    if (v.fault == outline_rule::Fault::crossing) {
        const auto side = [n](int i) { return std::to_string(i + 1) + "点目から" + std::to_string((i + 1) % n + 1) + "点目への辺"; };
        return refusedAt(d, "上部工構成点の" + side(v.point) + "と" + side(v.other) +
                                "が交差しています（上部工の形状を長方形と三角形に分割できません）。",
                         &d.SuperPointX[static_cast<size_t>(v.point)]);
    }
    return CheckBottomWidth(d, std::vector<double>(x.begin(), x.begin() + n), std::vector<double>(y.begin(), y.begin() + n),
                            written(d.StructureLevel[1]));
}

// A side without any corrosion range has no start either: it is refused like a wrong start,
// rather than judged by a value left over from a longer table.
std::optional<Refusal> CheckRangeStart(const ProjectData& d, int side, std::string_view text) {
    const CorrosionTableRec& t = d.CorrosionTable[side];
    if (t.count > 0 && std::fabs(t.upper[0] - d.StructureLevel[1]) < kRangeStartTolerance - kDecimalSlack) return std::nullopt;
    return refusedAt(d, std::string(text), &t.upper[0]);
}

std::optional<Refusal> CheckCorrosionLoss(const ProjectData& d, FrontEndState& st) {
    // Judged afresh at every check, so that a corrected thickness is never refused by the
    // verdict of an earlier run.
    CheckCorrosionThickness(d, st);
    if (st.CorrosionCheckOk) return std::nullopt;
    // The message ends with the wall it found: that wall's thickness box is selected.
    const std::optional<CorrodedWall> wall = FirstCorrodedWall(d);
    std::optional<InputItem> item;
    if (wall) item = InputItemOfField(d, wall->second ? &d.PileThickness2[wall->side] : &d.PileThickness1[wall->side]);
    return Refusal{"腐食後の杭の厚みが 0 以下になる部分があります。\r" + st.CorrosionCheckMsg[0] + "\r" +
                       st.CorrosionCheckMsg[1],
                   kInputError, item};
}

std::optional<Refusal> CheckTideStudied(const ProjectData& d) {
    for (int k = 0; k < 4; ++k)
        if (d.StudyPattern[k] == 1 || d.StudyPattern[k] == 2) return std::nullopt;
    return refusedAt(d, "潮位が検討されていません。", &d.StudyPattern[0], kSettingError);
}

// Values a project file may bring that the page would not let the user type: they are refused
// before they reach a file or a run, never cut, at the name's box or the first row past a count's
// room. The room is the file's whatever the design's choices, so no choice is named.
std::optional<Refusal> CheckRooms(const ProjectData& d) {
    const auto atItsBox = [&d](std::string text, const void* field) {
        return Refusal{std::move(text), kInputError, InputItemOfField(d, field)};
    };
    if (Strtool::AnsiLenB(d.ProjectTitle) > kTitleRoom)
        return atItsBox("業務名称が半角60文字（60バイト）を超えています。", &d.ProjectTitle);
    if (Strtool::AnsiLenB(d.ArbitraryTideName) > kTideNameRoom)
        return atItsBox("任意潮位名称が半角15文字（15バイト）を超えています。", &d.ArbitraryTideName);
    // The page takes 51 points, the model's room, so that such a file is shown and kept whole;
    // the project file and the calculation input hold 50.
    if (d.SuperPointCount > kWriteSuperPoints)
        return atItsBox("上部工構成点が50点を超えています。", &d.SuperPointX[kWriteSuperPoints]);
    const char* side[] = {"前杭側", "後杭側"};
    for (int s = 0; s < 2; ++s)
        if (d.CorrosionTable[s].count > kWriteCorrosionRanges)
            return atItsBox(std::string("腐食速度の範囲(") + side[s] + ")が8つを超えています。",
                             &d.CorrosionTable[s].upper[kWriteCorrosionRanges]);
    if (d.FatigueWaveBlock.count > kWriteFatigueRows)
        return atItsBox("疲労限界用の波高ランクが20を超えています。", &d.FatigueWaveBlock.hd[kWriteFatigueRows]);
    for (int s = 0; s < 2; ++s)
        if (d.SoilProfile[s].count > kWriteSoilLayers)
            return atItsBox(std::string("土層数(") + side[s] + ")が15を超えています。",
                             &d.SoilProfile[s].level[kWriteSoilLayers]);
    const char* time[] = {"波圧時", "地震時"};
    for (int s = 0; s < 2; ++s)
        if (Strtool::AnsiLenB(d.ExtForceName[s]) > kExtForceNameRoom)
            return atItsBox(std::string("その他外力の名称(") + time[s] + ")が半角19文字（19バイト）を超えています。",
                             &d.ExtForceName[s]);
    return std::nullopt;
}

// What the pages refuse when a value is typed, met in a project file (written by another
// program, by hand, or before a page held the rule): each value by the page's own rule and in its
// words, landing on its box, before any rule of the design reads it. A value whose box takes
// input only under another choice (a wave column of the other formula, a limit-state input of an
// allowable-stress design, a dimension of another plate type) and that the calculation still
// judges is refused naming that choice, at its button. A value that no program reads under the
// design's choices is judged only by whether its line holds it (FieldUse::read).
std::optional<Refusal> CheckTypedValues(const ProjectData& d) {
    for (const FieldUse& u : FieldUses(d))
        if (std::optional<std::string> fault = FieldFault(u, u.value, u.item))
            return refusedAt(d, std::move(*fault), u.field);
    if (std::optional<std::string> fault = TextFault(d.ProjectTitle, ItemWording("ProjectTitle")))
        return refusedAt(d, std::move(*fault), &d.ProjectTitle);
    // The names the calculation input carries (the arbitrary tide's, the other forces'), held to
    // the rule their boxes hold a typed name to.
    for (const std::vector<LineItem>& line : LineItems(d))
        for (const LineItem& it : line)
            if (NameField(d, it.field))
                if (std::optional<std::string> fault =
                        WordFault(*static_cast<const std::string*>(it.field), ItemWording(it.name)))
                    return refusedAt(d, std::move(*fault), it.field);
    // Page 1 lets one tide level be studied at seismic time; the second one is named.
    int seismic = 0;
    for (int t = 0; t < 4; ++t)
        if (d.StudyPattern[t] == 2 && ++seismic == 2)
            return refusedAt(d, "地震時の検討は１潮位のみ指定可能です。", &d.StudyPattern[t]);
    return std::nullopt;
}

// A damaged file may hold a formula code that no button of page 2 stands for: nothing would
// say which of the two wave tables the calculation is to read.
std::optional<Refusal> CheckWaveFormula(const ProjectData& d) {
    if (d.WaveFormula == 1 || d.WaveFormula == 2) return std::nullopt;
    return Refusal{"波圧算定式が指定されていません。", kSettingError};
}

// ---- Values that no structure, sea or material can have
// Each check below refuses only what cannot be built or cannot occur; anything a real design may
// hold, however unusual, passes. The calculation program refuses the same cases in its reader
// with the same limits, for a calculation input that comes another way.

const char* const kSideName[2] = {"前杭側", "後杭側"};
const char* const kPileName[2] = {"前杭", "後杭"};
const char* const kTideName[4] = {"H.H.W.L.", "H.W.L.", "L.W.L.", "任意潮位"};

bool studied(const ProjectData& d, int t) { return d.StudyPattern[t] == 1 || d.StudyPattern[t] == 2; }
bool seismicStudied(const ProjectData& d) {
    for (int t = 0; t < 4; ++t)
        if (d.StudyPattern[t] == 2) return true;
    return false;
}

// A value as the calculation input holds it: written in its field's pattern (a factor of 0.0004
// is 0.000 there).
double held(double v, std::string_view pattern = "#0.000") {
    const std::string t = FormatPattern(v, pattern);
    double r = v;
    const char* b = t.data();
    if (!t.empty() && *b == '+') ++b;
    std::from_chars(b, t.data() + t.size(), r);
    return r;
}

}  // namespace

pile_wall::Pile HeldPileWalls(const ProjectData& d, int p) {
    return pile_wall::pile_of(held(d.ThicknessChangePos[p]), held(d.EmbedLength[p]), held(d.PileThickness1[p]) * 0.001,
                              held(d.PileThickness2[p]) * 0.001, d.PileType[p], d.PileType2[p]);
}

namespace {

// The seismic coefficient as the calculation holds it: the given one, or the product of the
// factors to two decimals.
double seismicCoefficient(const ProjectData& d) {
    return seismic_gate::coefficient(d.SeismicInputMode, held(d.SeismicFactor[0]), held(d.SeismicFactor[1]),
                                     held(d.SeismicFactor[2]), held(d.SeismicCoefficient));
}

// The mound top the calculation uses: a mound top of 0 stands for no mound (the seabed).
double moundTop(const ProjectData& d) { return goda_hb::mound_level(held(d.StructureLevel[3]), held(d.StructureLevel[4])); }

// Levels in their physical order. The top may lie below the outline's highest point (a stepped
// outline); only a top at or below the bottom is no superstructure.
std::optional<Refusal> CheckLevelOrder(const ProjectData& d) {
    std::array<double, 5> lv{};
    for (size_t k = 0; k < lv.size(); ++k) lv[k] = held(d.StructureLevel[k]);
    if (!(lv[0] > lv[1])) return refusedAt(d, "上部工天端高が上部工下面高以下になっています。", &d.StructureLevel[0]);
    if (lv[3] != 0.0 && lv[3] < lv[4])
        return refusedAt(d, "マウンド天端高が地盤高より低くなっています。", &d.StructureLevel[3]);
    if (lv[2] < moundTop(d))
        return refusedAt(d, "カーテン版下端高が地盤高（マウンド天端高）より低くなっています。", &d.StructureLevel[2]);
    // A plate hangs from the superstructure; its bottom at the superstructure bottom is no plate.
    if (lv[2] > lv[1])
        return refusedAt(d, "カーテン版下端高が上部工下面高より高くなっています。", &d.StructureLevel[2]);
    return std::nullopt;
}

std::optional<Refusal> CheckCorrosionInputs(const ProjectData& d) {
    if (d.ServiceLife < 0) return refusedAt(d, "耐用年数が負の値です。", &d.ServiceLife);
    for (int s = 0; s < 2; ++s) {
        const CorrosionTableRec& t = d.CorrosionTable[s];
        for (int i = 0; i < std::clamp<int>(t.count, 0, kCorrosionRangeRoom); ++i) {
            if (held(t.rate[i], "0.000") < 0.0)
                return refusedAt(d, std::string("腐食速度(") + kSideName[s] + ")が負の値です。", &t.rate[i]);
            // Ranges follow each other down the pile; an equal level is a range of no height.
            if (i > 0 && held(t.upper[i], "0.000") > held(t.upper[i - 1], "0.000"))
                return refusedAt(d, std::string("腐食速度の範囲上限(") + kSideName[s] + ")が上の範囲の上限より高くなっています。",
                                 &t.upper[i]);
        }
    }
    return std::nullopt;
}

// The walls of each pile: more than 0 and no thicker than the radius (the second one only below
// a joint). Judged before the corrosion of the walls, which would otherwise report a wall of 0 as
// eaten through; a diameter of 0 or less is refused on its own later, so then only a wall of 0 or
// less is named here.
std::optional<Refusal> CheckWalls(const ProjectData& d) {
    for (int p = 0; p < 2; ++p) {
        const double dia = held(d.PileDiameter[p], "#0.0");
        const auto fits = [dia](double t) { return dia > 0.0 ? pile_rules::wall_fits(t, dia) : t > 0.0; };
        const std::string pile = kPileName[p];
        if (!fits(held(d.PileThickness1[p])))
            return refusedAt(d, pile + "の杭厚さ１が 0 以下か杭径の半分を超えています。", &d.PileThickness1[p]);
        if (HeldPileWalls(d, p).change && !fits(held(d.PileThickness2[p])))
            return refusedAt(d, pile + "の杭厚さ２が 0 以下か杭径の半分を超えています。", &d.PileThickness2[p]);
    }
    return std::nullopt;
}

}  // namespace


namespace {

// A studied tide level's wave the calculation cannot take or no sea holds: a height or a period
// or wavelength of 0 or less, a wave steeper than the deep-water breaking limit (the height the
// pressure is computed from, against the wavelength the calculation uses: from the period, or as
// given), or one moving away from the wall.
std::optional<Refusal> CheckWaves(const ProjectData& d) {
    // Whether height h is steeper than the limit of its wave (mode 2: wavelength l given, else
    // from period t); a period or wavelength of 0 or less is refused before this is asked.
    const auto steeper = [](double h, i16 mode, double t, double l) {
        return held(h) > steepest_wave_height(mode == 2, held(t), held(l));
    };
    // The period or the wavelength the row's mode reads, when it is 0 or less.
    const auto noLength = [](i16 mode, const double& t, const double& l) -> const double* {
        if (mode == 2) return held(l) > 0.0 ? nullptr : &l;
        return held(t) > 0.0 ? nullptr : &t;
    };
    const auto away = [](double beta) { return std::fabs(held(beta)) > kMaxIncidentAngle; };
    const bool goda = d.WaveFormula == 1;
    for (int t = 0; t < 4; ++t) {
        if (!studied(d, t)) continue;
        const std::string tide = kTideName[t];
        const i16 mode = d.WaveLengthMode[t];
        if (!(held(d.DesignWaveHeight[t]) > 0.0)) return refusedAt(d, tide + "の波高が 0 以下です。", &d.DesignWaveHeight[t]);
        if (const double* zero = noLength(mode, d.WavePeriod[t], d.WaveLength[t]))
            return refusedAt(d, tide + (zero == &d.WavePeriod[t] ? "の周期が 0 以下です。" : "の波長が 0 以下です。"), zero);
        const double used = wave_height_used(goda, d.BreakingEffect[t] == 2, d.DesignWaveHeight[t]);
        if (steeper(used, mode, d.WavePeriod[t], d.WaveLength[t]))
            return refusedAt(d, tide + "の波高が砕波限界（波形勾配 0.142）を超えています。", &d.DesignWaveHeight[t]);
        if (!goda && steeper(d.SigWaveHeight[t], mode, d.WavePeriod[t], d.WaveLength[t]))
            return refusedAt(d, tide + "の有義波高が砕波限界（波形勾配 0.142）を超えています。", &d.SigWaveHeight[t]);
        if (away(d.IncidentAngle[t])) return refusedAt(d, tide + "の入射角βが90°を超えています。", &d.IncidentAngle[t]);
    }
    // The curtain plate's waves of the limit-state checks: each row used, by the same rules.
    if (d.DesignMethod == 1) {
        // One row of a grid: its name and its values.
        auto row = [&](const std::string& name, int mode, const double& t, const double& l, int breaking,
                       const double& hd, const double& beta) -> std::optional<Refusal> {
            if (const double* zero = noLength(static_cast<i16>(mode), t, l))
                return refusedAt(d, name + (zero == &t ? "の周期が 0 以下です。" : "の波長が 0 以下です。"), zero);
            if (steeper(wave_height_used(goda, breaking != 1, hd), static_cast<i16>(mode), t, l))
                return refusedAt(d, name + "の波高が砕波限界（波形勾配 0.142）を超えています。", &hd);
            if (away(beta)) return refusedAt(d, name + "の入射角βが90°を超えています。", &beta);
            return std::nullopt;
        };
        const FatigueWaveRec& f = d.FatigueWaveBlock;
        for (int r = 0; r < std::clamp<int>(f.count, 0, kFatigueRowRoom); ++r)
            if (auto e = row("疲労限界の波高ランク" + std::to_string(r + 1), f.waveLengthMode[r], f.t[r], f.l[r],
                             f.breaking[r], f.hd[r], f.beta[r]))
                return e;
        const LimitWaveRec& w = d.LimitWaveBlock;
        for (int t = 0; t < 4; ++t)
            if (studied(d, t))
                if (auto e = row(std::string("使用限界の") + kTideName[t], w.waveLengthMode[t], w.t[t], w.l[t],
                                 w.breaking[t], w.hd[t], w.beta[t]))
                    return e;
    }
    for (int k = 0; k < 2; ++k)
        if (held(d.PressureLambda[k]) < 0.0)
            return refusedAt(d, std::string("波圧の補正係数λ") + (k == 0 ? "1" : "2") + "が負の値です。", &d.PressureLambda[k]);
    return std::nullopt;
}

// Unit weights of a material: positive, and lighter under water than in air. The superstructure's
// submerged weight is read only where a studied tide level lies above its bottom (the buoyancy of
// its submerged part); the curtain plate's only where there is a plate.
std::optional<Refusal> CheckUnitWeights(const ProjectData& d) {
    struct Material {
        const char* name;
        const std::array<double, 3>& w;
        bool exists, submerged;
    };
    bool superSubmerged = false;
    for (int t = 0; t < 4; ++t)
        if (studied(d, t) && held(d.TideLevel[t]) > held(d.StructureLevel[1])) superSubmerged = true;
    const bool curtain = held(d.StructureLevel[2]) < held(d.StructureLevel[1]);
    const Material materials[] = {{"上部工", d.SuperUnitWeight, true, superSubmerged},
                                  {"カーテン版", d.CurtainUnitWeight, curtain, curtain}};
    for (const Material& m : materials) {
        if (!m.exists) continue;
        const double air = held(m.w[0]), water = held(m.w[1]);
        if (!(air > 0.0)) return refusedAt(d, std::string(m.name) + "の単位体積重量が 0 以下です。", &m.w[0]);
        if (!m.submerged) continue;
        if (!(water > 0.0)) return refusedAt(d, std::string(m.name) + "の水中単位体積重量が 0 以下です。", &m.w[1]);
        if (!(water < air)) return refusedAt(d, std::string(m.name) + "の水中単位体積重量が単位体積重量以上です。", &m.w[1]);
    }
    return std::nullopt;
}

std::vector<double> outlineX(const ProjectData& d) {
    const int n = std::clamp<int>(d.SuperPointCount, 0, kSuperPointRoom);
    return std::vector<double>(d.SuperPointX.begin(), d.SuperPointX.begin() + n);
}
std::vector<double> outlineY(const ProjectData& d) {
    const int n = std::clamp<int>(d.SuperPointCount, 0, kSuperPointRoom);
    return std::vector<double>(d.SuperPointY.begin(), d.SuperPointY.begin() + n);
}

// Piles that reach the ground, pile heads inside the concrete over them (where a raked head
// stands), piles that do not meet, and walls that change above the tip. Page 5's boxes: txt_gm8(2k) front, (2k + 1) rear, k 0 position, 1 length,
// 2 embedment, 3 angle, 4 push-in height, 5 pull-out height, 6 diameter, 9 change position.
// What a user mends first on a pile: a diameter (every rule of the pile's parts and places
// reads it) and a rake within the range the calculation takes (the reach of the tip and the
// bearing layer follow from it), each named at its own box before any rule that reads them.
std::optional<Refusal> CheckPileShape(const ProjectData& d) {
    for (int p = 0; p < 2; ++p) {
        const std::string pile = kPileName[p];
        if (!(held(d.PileDiameter[p], "#0.0") > 0.0))
            return refusedAt(d, pile + "の杭径が 0 以下です。", &d.PileDiameter[p]);
        if (pile_rules::rake_beyond(held(d.PileAngle[p])))
            return refusedAt(d, pile + "の傾斜角が -30 度から 30 度の範囲にありません。", &d.PileAngle[p]);
    }
    return std::nullopt;
}

std::optional<Refusal> CheckPiles(const ProjectData& d) {
    if (auto r = CheckPileShape(d)) return r;
    // The outline and the positions as the calculation input holds them, as the engine judges them.
    std::vector<double> xs = outlineX(d), ys = outlineY(d);
    for (double& v : xs) v = held(v);
    for (double& v : ys) v = held(v);
    const double bottom = held(d.StructureLevel[1]);
    const int origin = pile_rules::origin_corner(xs, ys, bottom);
    const double x0 = origin < 0 ? 0.0 : xs[static_cast<size_t>(origin)];
    const double pos[2] = {x0 + held(d.PileSpacing[0]), x0 + held(d.PileSpacing[0]) + held(d.PileSpacing[1])};
    if (!(held(d.PileRowSpacing) > 0.0)) return refusedAt(d, "杭縦断方向間隔が 0 以下です。", &d.PileRowSpacing);
    // A pile that stands in no ground is named as such before any rule about its parts.
    for (int p = 0; p < 2; ++p) {
        if (!(held(d.EmbedLength[p]) < held(d.PileLength[p])))
            return refusedAt(d, std::string(kPileName[p]) + "の埋込長が杭長以上です。", &d.EmbedLength[p]);
        if (pile_rules::tip_above_seabed(bottom, held(d.StructureLevel[4]), held(d.PileLength[p]), held(d.EmbedLength[p]),
                                         held(d.PileAngle[p])))
            return refusedAt(d, std::string(kPileName[p]) + "の杭先端が地盤高より上にあります（杭が地盤に届いていません）。",
                             &d.PileLength[p]);
    }
    // Two piles cannot stand in one place: along the line, nor in the row at the bottom.
    const double d0 = held(d.PileDiameter[0], "#0.0") * 0.001, d1 = held(d.PileDiameter[1], "#0.0") * 0.001;
    if (pile_rules::meet_along_line(held(d.PileRowSpacing), d0, d1))
        return refusedAt(d, "杭縦断方向間隔が杭径より小さくなっています。", &d.PileRowSpacing);
    if (pile_rules::meet_in_row(held(d.PileSpacing[1]), d0, d1))
        return refusedAt(d, "後杭の杭間隔（a2）が前杭と後杭の杭径の和の半分より小さくなっています。", &d.PileSpacing[1]);
    for (int p = 0; p < 2; ++p) {
        const double dia = held(d.PileDiameter[p], "#0.0") * 0.001;
        const double embedV = pile_rules::vertical_embedment(held(d.EmbedLength[p]), held(d.PileAngle[p]), dia,
                                                             d.PileHeadCut == 1);
        const std::optional<double> thickness = pile_rules::thickness_over_pile(
            xs, ys, bottom, pos[p], held(d.PileAngle[p]), held(d.EmbedLength[p]));
        if (!thickness) {
            // Beyond the ends already at the bottom: the position is wrong; else the rake takes it out.
            const bool placedOut = !pile_rules::thickness_over_pile(xs, ys, bottom, pos[p], 0.0, 0.0);
            return refusedAt(d, std::string(kPileName[p]) + pile_rules::kHeadOutside + "。",
                             placedOut ? &d.PileSpacing[p] : &d.PileAngle[p]);
        }
        const double push = held(d.PushEffectiveHeight[p]), pull = held(d.PullEffectiveHeight[p]);
        if (const char* fault = pile_rules::head_fault(held(d.EmbedLength[p]), embedV, push, pull, *thickness)) {
            const std::string text = std::string(kPileName[p]) + fault + "。";
            const bool pullFault = std::string_view(fault).find("引抜き") != std::string_view::npos;
            const bool pushFault = std::string_view(fault).find("押込み有効厚が") != std::string_view::npos;
            return refusedAt(d, text,
                             pullFault   ? &d.PullEffectiveHeight[p]
                             : pushFault ? &d.PushEffectiveHeight[p]
                                         : &d.EmbedLength[p]);
        }
    }
    // The allowable-stress joint check needs a head embedded vertically: a level cut of a raked
    // head with a short embedment may leave none.
    if (d.DesignMethod != 1)
        for (int p = 0; p < 2; ++p)
            if (pile_joint::nothing_to_join(held(d.EmbedLength[p]), held(d.PileAngle[p]),
                                            held(d.PileDiameter[p], "#0.0") * 0.001, d.PileHeadCut == 1))
                return refusedAt(d, std::string(kPileName[p]) +
                                        (d.PileHeadCut == 1 ? "の鉛直方向の埋込長（杭頭を水平にカットした後）が 0 以下です（杭頭部の結合計算ができません）。"
                                                            : "の鉛直方向の埋込長が 0 以下です（杭頭部の結合計算ができません）。"),
                                 &d.EmbedLength[p]);
    for (int p = 0; p < 2; ++p)
        if (const std::string fault = pile_rules::change_fault(held(d.ThicknessChangePos[p]), held(d.PileLength[p]));
            !fault.empty())
            return refusedAt(d, std::string(kPileName[p]) + fault + "。", &d.ThicknessChangePos[p]);
    return std::nullopt;
}

// The curtain plate's rebar: a cover is not negative, and the allowable stress the
// allowable-stress method designs the plate with is positive.
std::optional<Refusal> CheckCurtainRebar(const ProjectData& d) {
    if (held(d.CurtainRebar.cover) < 0.0) return refusedAt(d, "カーテン版の鉄筋のかぶりが負の値です。", &d.CurtainRebar.cover);
    if (d.DesignMethod != 1 && !(held(d.CurtainRebar.allowStress) > 0.0))
        return refusedAt(d, "カーテン版の鉄筋の許容応力度が 0 以下です。", &d.CurtainRebar.allowStress);
    return std::nullopt;
}

// Soil layers: the top layer lies below the superstructure bottom (the piles protrude from it),
// each side has its bearing layer, the cohesion C = C0 + k (reference level - level) is nowhere
// negative in a layer above the pile tip (the ends of the layer's part above the tip are its
// extremes), and a subgrade reaction or deformation modulus its K method reads is not negative.
std::optional<Refusal> CheckSoil(const ProjectData& d) {
    bool roadBridge = false, fromE0 = false;
    // Every value as the calculation input holds it, and the cohesion judged in depths below the
    // superstructure bottom as the calculation judges it, so that the two agree at the limit.
    const double base = held(d.StructureLevel[1]);
    for (int s = 0; s < 2; ++s) {
        const SoilProfileRec& sp = d.SoilProfile[s];
        const int n = std::clamp<int>(sp.count, 0, kSoilLayerRoom);
        if (n == 0) continue;
        if (held(sp.level[0]) > base)
            return refusedAt(d, std::string("土層の上限の標高(") + kSideName[s] + ")が上部工下面高より高くなっています。",
                             &sp.level[0]);
        if (std::none_of(sp.friction.begin(), sp.friction.begin() + n, [](i16 f) { return f == 3; }))
            return refusedAt(d, std::string("土質条件(") + kSideName[s] + ")に支持層がありません。", &sp.friction[0]);
        std::array<double, kSoilLayerRoom> z{}, c0{}, k{};
        for (int i = 0; i < n; ++i) {
            z[static_cast<size_t>(i)] = base - held(sp.level[i]);
            c0[static_cast<size_t>(i)] = held(sp.c0[i]);
            k[static_cast<size_t>(i)] = held(sp.k[i]);
        }
        // The tip as the calculation places it, from the values its input holds.
        const double tip = pile_rules::axis_depth(held(d.PileLength[s]) - held(d.EmbedLength[s]), held(d.PileAngle[s]));
        const int negative = soil_cohesion::first_negative_layer(z.data(), c0.data(), k.data(), n, tip,
                                                                 held(sp.cohesionRefLevel) - base);
        if (negative >= 0)
            return refusedAt(d, std::string("粘着力(") + kSideName[s] + "、第" + std::to_string(negative + 1) +
                                    "層)が層内で負の値になります。",
                             &sp.c0[negative]);
        const std::string layer = std::string("(") + kSideName[s] + "、第";
        for (int i = 0; i < n; ++i) {
            if (sp.kMethod[i] == 1 && held(sp.kh[i], "#0.0") < 0.0)
                return refusedAt(d, "横方向地盤反力係数kh" + layer + std::to_string(i + 1) + "層)が負の値です。", &sp.kh[i]);
            if (sp.kMethod[i] == 5 && held(sp.e0[i], "#0.0") < 0.0)
                return refusedAt(d, "地盤の変形係数E0" + layer + std::to_string(i + 1) + "層)が負の値です。", &sp.e0[i]);
            roadBridge = roadBridge || sp.kMethod[i] == 4 || sp.kMethod[i] == 5;
            fromE0 = fromE0 || sp.kMethod[i] == 5;
        }
    }
    // The factors α of the road-bridge K methods (0 stands for the code's value), by the rule
    // both readers hold them to.
    const double alphaN = held(d.KhAlpha[0], "0.0"), alphaE0 = held(d.KhAlpha[1], "0.0");
    if (const std::string fault = subgrade_alpha::fault(roadBridge, fromE0, alphaN, alphaE0); !fault.empty())
        return refusedAt(d, fault + "。", roadBridge && alphaN < 0.0 ? &d.KhAlpha[0] : &d.KhAlpha[1]);
    return std::nullopt;
}

// The limit-state inputs, judged when the limit-state method is chosen, each where the
// calculation reads it: a partial factor it reads is positive (a load factor 0 or a negative one
// removes or turns the load); one it never reads (the template has 0 for loads that do not act)
// is not judged. The fatigue inputs are read only for the fatigue wave ranks.
std::optional<Refusal> CheckLimitState(const ProjectData& d) {
    if (d.DesignMethod != 1) return std::nullopt;
    const LimitStateFactorsRec& f = d.LimitStateFactors;
    const bool fatigue = d.FatigueWaveBlock.count > 0;
    const auto acts = [&](int s) { return held(d.ExtForceV[s]) != 0.0 || held(d.ExtForceH[s]) != 0.0; };
    const auto rows = limit_factors::rows(seismicStudied(d), acts(0), acts(1), fatigue);
    // Per row of the table, the value of each state: [0][0] ultimate at wave time, [0][1] at
    // seismic time, [1][0] serviceability, [2][0] fatigue; a material factor has one value per
    // limit state and none at seismic time.
    const auto value = [&](int k, int c) -> const double* {
        if (k < 2) {
            const std::array<double, 4>& m = k == 0 ? f.materialConcrete : f.materialSteel;
            return c == 1 ? nullptr : &m[static_cast<size_t>(c == 0 ? 0 : c - 1)];
        }
        const FactorTable& t = k < 7 ? f.loadFactor[k - 2] : k < 9 ? f.memberFactor[k - 7] : f.structureFactor;
        return c == 0 ? &t.v[0][0] : c == 1 ? &t.v[0][1] : &t.v[c - 1][0];
    };
    for (int k = 0; k < 10; ++k)
        for (int c = 0; c < limit_factors::kStates; ++c)
            if (const double* v = value(k, c))
                if (const char* fault = limit_factors::fault(rows[k], c, held(*v)))
                    return refusedAt(d, std::string(rows[k].name) + fault + "。", v);
    for (int k = 0; k < 4; ++k)
        if (const std::string fault = joint_inputs::member_factor_fault(true, f.jointCheck[k] != 0 ? 1 : 0, held(f.jointFactor[k]));
            !fault.empty())
            return refusedAt(d, fault + "。", &f.jointFactor[k]);
    // The rebar ratios of the punching shear, where it is checked: a negative one is no ratio.
    for (int k = 0; k < 2; ++k)
        for (int p = 0; p < 2; ++p) {
            const double& ratio = k == 0 ? d.RebarRatioPush[p] : d.RebarRatioPull[p];
            if (const std::string fault = joint_inputs::rebar_ratio_fault(f.jointCheck[0] != 0, k == 0, held(ratio, "#0.0000000"));
                !fault.empty())
                return refusedAt(d, std::string(kPileName[p]) + fault + "。", &ratio);
        }
    // The section checks divide by the yield strength, with or without a plate.
    if (!(held(d.CurtainRebar.yieldStrength) > 0.0))
        return refusedAt(d, "鉄筋の引張降伏強度が 0 以下です。", &d.CurtainRebar.yieldStrength);
    if (held(d.CurtainRebar.yieldStrength) > held(d.CurtainRebar.tensileStrength))
        return refusedAt(d, "鉄筋の引張降伏強度が引張強度を超えています。", &d.CurtainRebar.yieldStrength);
    if (fatigue && held(d.FatigueWaveBlock.lambda1) < 0.0)
        return refusedAt(d, "疲労照査の波圧の補正係数λ1が負の値です。", &d.FatigueWaveBlock.lambda1);
    if (fatigue && held(d.FatigueWaveBlock.lambda2) < 0.0)
        return refusedAt(d, "疲労照査の波圧の補正係数λ2が負の値です。", &d.FatigueWaveBlock.lambda2);
    if (d.LimitWaveBlock.chlorideCheck == 2) {
        const LimitWaveRec& w = d.LimitWaveBlock;
        // The critical concentration is what the chloride reaching the steel is measured against;
        // the safety factor divides it.
        if (!(held(w.clim) > 0.0)) return refusedAt(d, "塩化物イオンの鋼材腐食発生限界濃度が 0 以下です。", &w.clim);
        if (held(w.c0) < 0.0) return refusedAt(d, "塩化物イオンの表面濃度が負の値です。", &w.c0);
        if (held(w.diffusionCoef) < 0.0) return refusedAt(d, "塩化物イオンの拡散係数が負の値です。", &w.diffusionCoef);
        if (held(w.crackConstant) < 0.0)
            return refusedAt(d, "ひび割れが塩化物イオンの移動に及ぼす影響の定数が負の値です。", &w.crackConstant);
        if (!(held(d.ChlorideSafetyFactor) > 0.0))
            return refusedAt(d, "塩化物イオンの安全係数γclが 0 以下です。", &d.ChlorideSafetyFactor);
    }
    return std::nullopt;
}


// ---- What the calculation refuses on the typed values alone
// Each rule below is the one the calculation holds a design to (shared through the rules library
// where the two can share a routine), so that the user meets it on the page where the value was typed,
// before the save question, and not as a line of the calculation input.

// Levels and waters the wave and dynamic pressures need: a seabed with some depth below each
// studied tide level (Goda's also at hb), a seabed level to start from, and a curtain plate
// reaching below the still water of the level studied with the seismic cases.
std::optional<Refusal> CheckWaters(const ProjectData& d) {
    const auto& lv = d.StructureLevel;
    if (held(lv[3]) == 0.0 && held(lv[4]) == 0.0)
        return refusedAt(d, "地盤高とマウンド天端高がともに 0.000 です（マウンドがなければ地盤高の値を入力します）。",
                         &d.StructureLevel[4]);
    const bool goda = d.WaveFormula == 1;
    const double bed = held(lv[4]);
    // The bottom the waves act down to: Kuroda/Hiroi's down to the mound top when so chosen.
    const double waveBottom = !goda && d.WaveActionRange == 2 ? held(moundTop(d)) : bed;
    for (int t = 0; t < 4; ++t) {
        if (!studied(d, t)) continue;
        const double tide = held(d.TideLevel[t]);
        const std::string name = kTideName[t];
        if (!(tide > bed))
            return refusedAt(d, name + "の水深が 0 以下です（地盤高が潮位以上の高さです）。", &d.TideLevel[t]);
        if (!(tide > waveBottom) || (goda && !(tide > held(moundTop(d)))))
            return refusedAt(d, name + "の水深が 0 以下です（マウンド天端高が潮位以上の高さです）。", &d.TideLevel[t]);
        const double hb = goda_hb::wave_table_level(held(d.BreakingDepthLevel[t]), bed);
        if (goda && !(tide > hb))
            return refusedAt(d, name + "のhbでの地盤高が潮位以上の高さです（hbでの水深が 0 以下です）。",
                             &d.BreakingDepthLevel[t]);
    }
    for (int t = 0; t < 4; ++t) {
        if (d.StudyPattern[t] != 2) continue;
        if (!seismic_gate::cases(true, seismicCoefficient(d))) continue;
        if (held(lv[2]) > held(d.TideLevel[t]))
            return refusedAt(d, std::string("カーテン版下端高が地震時を検討する") + kTideName[t] +
                                  "の潮位より上にあります（動水圧が求まりません）。",
                             &d.StructureLevel[2]);
    }
    return std::nullopt;
}

// The piles as the calculation builds them (the rake's range is judged with the diameter, before
// any rule that reads it): a head with concrete beside it at the superstructure bottom, tip
// values that are not negative and leave the tip some resistance, and a joint reduction that is
// not negative. The walls are judged before the corrosion (CheckWalls).
std::optional<Refusal> CheckPileLimits(const ProjectData& d) {
    const std::vector<double> xs = outlineX(d), ys = outlineY(d);
    std::vector<double> wx(xs.size()), wy(ys.size());
    for (size_t i = 0; i < xs.size(); ++i) wx[i] = held(xs[i]), wy[i] = held(ys[i]);
    const double width = outline_rule::bottom_width(wx, wy, held(d.StructureLevel[1]));
    const double pos[2] = {held(d.PileSpacing[0]), held(d.PileSpacing[0]) + held(d.PileSpacing[1])};
    for (int p = 0; p < 2; ++p) {
        const std::string pile = kPileName[p];
        const double angle = held(d.PileAngle[p]), dia = held(d.PileDiameter[p], "#0.0");
        const double edge = pile_rules::edge_distance(p == 1, pos[p], dia * 0.001, angle, width);
        if (pile_rules::edge_fault(edge, d.DesignMethod == 1))
            return refusedAt(d, pile + "が上部工の底面の外にあります（杭の位置と杭径から求めた縁端距離が 0 以下です）。",
                             &d.PileSpacing[p]);
    }
    // The tip values the calculation reads for the driving method.
    struct Tip {
        const PilePair<double>* v;
        const char* name;
    };
    const TipValuesRec& tv = d.TipValues;
    std::vector<Tip> tips;
    if (d.DrivingMethod == 1) {
        tips = {{&tv.tipN, "杭先端のＮ値"}, {&tv.meanN4D, "杭先端上に杭径４倍高さの平均Ｎ値"}};
    } else if (d.DrivingMethod == 2) {
        if (d.TipTreatment == 1) tips = {{&tv.embedRatio, "支持層への換算根入れ深さ／杭径"}, {&tv.tipMeanN, "先端地盤平均Ｎ値"}};
        if (d.TipTreatment == 2) tips = {{&tv.tipN2, "杭先端位置のＮ値"}};
        if (d.TipTreatment == 3) tips = {{&tv.tipN3, "杭先端位置のＮ値"}};
        if (d.TipTreatment == 5) tips = {{&tv.qu, "一軸圧縮強度qu"}};
    } else if (d.DrivingMethod == 3) {
        tips = {{&tv.plugging, "開端くいの閉塞効力"}, {&tv.tipResistN, "先端抵抗Ｎ値"}};
    }
    for (const Tip& t : tips)
        for (int p = 0; p < 2; ++p)
            if (held((*t.v)[p], kTipValuePattern) < 0.0)
                return refusedAt(d, std::string(kPileName[p]) + "の" + t.name + "が負の値です。", &(*t.v)[p]);
    // The in-excavation methods compute the tip resistance from these values alone: one that
    // takes it to 0 leaves the push-in bearing without its tip, which the calculation refuses.
    if (!tips.empty())
        for (int p = 0; p < 2; ++p) {
            const double a = held((*tips[0].v)[p], kTipValuePattern),
                         b = tips.size() > 1 ? held((*tips[1].v)[p], kTipValuePattern) : 0.0;
            if (!tip_bearing::tip_without_resistance(d.DrivingMethod, d.TipTreatment, a, b)) continue;
            const Tip& zero = tips.size() > 1 && a != 0.0 ? tips[1] : tips[0];
            return refusedAt(d, std::string(kPileName[p]) + "の" + zero.name +
                                  "が 0 です（杭先端の極限支持力度 qd が 0 になり、杭の極限支持力が求まりません）。",
                             &(*zero.v)[p]);
        }
    return std::nullopt;
}

// The concrete of the superstructure (the pile head joint) and the curtain plate as the
// chosen method designs them.
std::optional<Refusal> CheckMemberLimits(const ProjectData& d) {
    const bool limitState = d.DesignMethod == 1;
    const double fckSuper = held(d.ConcreteStrength[0]), fckPlate = held(d.ConcreteStrength[1]);
    if (!limitState && (fckSuper < concrete_strength::kMinConcrete || fckSuper > concrete_strength::kMaxJointConcrete))
        return refusedAt(d, "上部工のコンクリート基準強度が 18 から 40(N/mm2) の範囲にありません。", &d.ConcreteStrength[0]);
    if (limitState && !(fckSuper > 0.0))
        return refusedAt(d, "上部工のコンクリート基準強度が 0 以下です。", &d.ConcreteStrength[0]);
    const bool plate = held(d.StructureLevel[2]) < held(d.StructureLevel[1]);
    if (!plate) return std::nullopt;
    if (d.CurtainType == 1 && held(d.CurtainDim[5]) == 0.0)
        return refusedAt(d, "カーテン版の比率ｎが 0 です（寸法ｅ = ｂ / ｎ が求まりません）。", &d.CurtainDim[5]);
    const double pitch = held(d.CurtainRebar.pitch);
    if (!limitState) {
        if (fckPlate < concrete_strength::kMinConcrete)
            return refusedAt(d, "カーテン版のコンクリート基準強度が 18(N/mm2) より小さくなっています。", &d.ConcreteStrength[1]);
        if (!(held(d.CurtainDim[0]) * 1000.0 - held(d.CurtainRebar.cover) > 0.0))
            return refusedAt(d, "カーテン版の有効高さ（寸法ａからかぶり厚を引いた高さ）が 0 以下です。", &d.CurtainDim[0]);
        if (!(pitch > 0.0)) return refusedAt(d, "カーテン版の鉄筋ピッチが 0 以下です。", &d.CurtainRebar.pitch);
        if (!(std::trunc(1000.0 / pitch) > 0.0))
            return refusedAt(d, "カーテン版の鉄筋ピッチが 1m を超えています（1m あたりの鉄筋の本数が 0 になります）。",
                             &d.CurtainRebar.pitch);
        return std::nullopt;
    }
    if (!(pitch > 0.0 && std::trunc(1000.0 / pitch) > 0.0))
        return refusedAt(d, "カーテン版の鉄筋ピッチが 0 以下か 1m を超えています。", &d.CurtainRebar.pitch);
    if (!(fckPlate > 0.0)) return refusedAt(d, "カーテン版のコンクリート基準強度が 0 以下です。", &d.ConcreteStrength[1]);
    if (!(held(d.CurtainRebar.yieldStrength) > 0.0))
        return refusedAt(d, "鉄筋の引張降伏強度が 0 以下です。", &d.CurtainRebar.yieldStrength);
    // The waves of the plate's limit-state checks: a height to compute a pressure from, and
    // (Goda's) water over the seabed, the mound and the seabed at hb (as typed: 0 is a level).
    const bool goda = d.WaveFormula == 1;
    const double bed = held(d.StructureLevel[4]), mound = held(moundTop(d));
    const FatigueWaveRec& f = d.FatigueWaveBlock;
    const double fatigueSwl = held(f.studyTideLevel);
    for (int r = 0; r < std::clamp<int>(f.count, 0, kFatigueRowRoom); ++r) {
        const std::string rank = "疲労限界の波高ランク" + std::to_string(r + 1);
        if (!(held(f.hd[r]) > 0.0)) return refusedAt(d, rank + "の波高が 0 以下です。", &f.hd[r]);
        if (!(fatigueSwl > bed) || (goda && !(fatigueSwl > mound)))
            return refusedAt(d, "疲労照査の検討潮位が地盤高（マウンド天端高）以下です（水深が 0 以下です）。",
                             &f.studyTideLevel);
        if (goda && !(fatigueSwl > held(f.hb[r])))
            return refusedAt(d, rank + "のhbでの地盤高が疲労照査の検討潮位以上の高さです（hbでの水深が 0 以下です）。",
                             &f.hb[r]);
    }
    for (int t = 0; t < 4; ++t) {
        if (!studied(d, t)) continue;
        const std::string level = std::string("使用限界の") + kTideName[t];
        if (!(held(d.LimitWaveBlock.hd[t]) > 0.0))
            return refusedAt(d, level + "の波高が 0 以下です。", &d.LimitWaveBlock.hd[t]);
        if (goda && !(held(d.TideLevel[t]) > held(d.LimitWaveBlock.hb[t])))
            return refusedAt(d, level + "のhbでの地盤高が潮位以上の高さです（hbでの水深が 0 以下です）。",
                             &d.LimitWaveBlock.hb[t]);
    }
    return std::nullopt;
}

// The soil layers as the calculation reads them: levels in order down, and the value each K
// method computes from (the N value's range is the page's rule, held before any of these).
std::optional<Refusal> CheckSoilN(const ProjectData& d) {
    for (int s = 0; s < 2; ++s) {
        const SoilProfileRec& sp = d.SoilProfile[s];
        const int n = std::clamp<int>(sp.count, 0, kWriteSoilLayers);
        for (int i = 0; i < n; ++i) {
            const std::string layer = std::string("(") + kSideName[s] + "、第" + std::to_string(i + 1) + "層)";
            const double nValue = held(sp.n[i], "0"), c0 = held(sp.c0[i]);
            if (i > 0 && held(sp.level[i]) > held(sp.level[i - 1]))
                return refusedAt(d, "土層の上限の標高" + layer + "が上の層より高くなっています。", &sp.level[i]);
            // What each K method computes from: Kh or E0 as given (below the top layer), else
            // the N value or the cohesion.
            const bool given = sp.kMethod[i] == 1 || sp.kMethod[i] == 5;
            if (given && i > 0 && held(sp.kMethod[i] == 1 ? sp.kh[i] : sp.e0[i], "#0.0") == 0.0)
                return refusedAt(d, std::string(sp.kMethod[i] == 1 ? "地盤反力係数 Kh" : "地盤の変形係数E0") + layer +
                                      "が 0 です（Kh値の計算方法 1 と 5 では値を入力します）。",
                                 sp.kMethod[i] == 1 ? &sp.kh[i] : &sp.e0[i]);
            if (!given && nValue == 0.0 && c0 == 0.0)
                return refusedAt(d, "N値と粘着力Co" + layer + "がともに 0 です（Kh値の計算方法 2 から 4 と 6 では N値か粘着力を入力します）。",
                                 &sp.n[i]);
            if (i == n - 1 && nValue == 0.0 && c0 == 0.0)
                return refusedAt(d, "N値と粘着力Co" + layer + "がともに 0 です（最下層は支持層として N値か粘着力を入力します）。",
                                 &sp.n[i]);
        }
    }
    return std::nullopt;
}

// The arbitrary tide level studied under a name, and a seismic line the calculation takes: the
// values of its mode within their ranges (a coefficient made from the factors too), or not
// negative where no level is studied at seismic time. Each value alone is refused at its box
// before this is asked (CheckTypedValues); what is left is the product of the factors.
std::optional<Refusal> CheckTideNameAndSeismic(const ProjectData& d) {
    const bool blank = d.ArbitraryTideName.find_first_not_of(' ') == std::string::npos;
    if (studied(d, 3) && blank) return refusedAt(d, "検討する任意潮位の名称がありません。", &d.ArbitraryTideName);
    const std::string fault =
        seismic_gate::line_fault(seismicStudied(d), d.SeismicInputMode, held(d.SeismicFactor[0]), held(d.SeismicFactor[1]),
                                 held(d.SeismicFactor[2]), held(d.SeismicCoefficient));
    if (!fault.empty())
        return refusedAt(d, fault + "。", d.SeismicInputMode == 0 ? &d.SeismicCoefficient : &d.SeismicFactor[0]);
    return std::nullopt;
}

// Each pile reaches the top of its side's lowest bearing layer along its axis below the
// embedment.
std::optional<Refusal> CheckReach(const ProjectData& d) {
    for (int s = 0; s < 2; ++s) {
        const SoilProfileRec& sp = d.SoilProfile[s];
        int bearing = -1;
        for (int i = 0; i < std::clamp<int>(sp.count, 0, kWriteSoilLayers); ++i)
            if (sp.friction[i] == 3) bearing = i;
        if (bearing < 0) continue;
        const double depth = held(d.StructureLevel[1]) - held(sp.level[bearing]);
        const double need = pile_rules::reach_needed(depth, held(d.PileAngle[s]));
        if (pile_rules::short_of_bearing(need, held(d.PileLength[s]) - held(d.EmbedLength[s]))) {
            char text[160];
            // Both lengths as the page types them, the embedment included, as the engine says it.
            std::snprintf(text, sizeof text, "%sの杭長が支持層に届いていません（必要長さ:%1.3f  杭長:%1.3f）。", kPileName[s],
                          need + held(d.EmbedLength[s]), held(d.PileLength[s]));
            return refusedAt(d, text, &d.PileLength[s]);
        }
    }
    return std::nullopt;
}

// The divisor X of qu = N / X, where a cohesive layer's N is computed from its cohesion.
std::optional<Refusal> CheckQuDivisor(const ProjectData& d) {
    for (const SoilProfileRec& sp : d.SoilProfile)
        for (int i = 0; i < std::clamp<int>(sp.count, 0, kWriteSoilLayers); ++i)
            if (sp.kMethod[i] == 6 && held(sp.n[i], "0") == 0.0 && held(d.QuDivisor, "0.0") < 0.001)
                return refusedAt(d, "粘性土Ｃ→Ｎ値計算時に使用する式 [ qu(N/mm2)=N/X ] の分母の値（X）が 0.001 より小さいため、"
                                  "粘着力からＮ値が計算できません。",
                                 &d.QuDivisor);
    return std::nullopt;
}

// The curtain plate encloses the front pile with a section left to weigh, by the calculation's
// rule on the values as it reads them; named at the plate's first dimension, as it names it.
std::optional<Refusal> CheckPlateSection(const ProjectData& d) {
    const auto& v = d.CurtainDim;
    curtain_plate::Plate p{d.CurtainType, held(v[0]), held(v[1]), held(v[2]), held(v[3]), held(v[4]), held(v[5]), held(v[6])};
    if (p.type == 3) p.b = p.d = p.e = p.n = 0.0;
    if (p.type == 1) {
        // A ratio of 0 is refused on its own before (e = b / n).
        if (p.n == 0.0) return std::nullopt;
        p.d = curtain_plate::ratio_plate_width(p.b, p.n);
        p.e = p.b / p.n;
    }
    const double diameter = held(d.PileDiameter[0], "#0.0") * 0.001;
    const double section = curtain_plate::plate_section(p), hole = curtain_plate::plate_hole(p.type, diameter);
    if (curtain_plate::plate_has_weight(section, hole)) return std::nullopt;
    char text[320];
    if (hole == 0.0)
        std::snprintf(text, sizeof text, "カーテン版の寸法から求めた断面積 %.3f m2 が 0 以下です（カーテン版の重量が計算できません）。",
                      section);
    else
        std::snprintf(text, sizeof text,
                      "カーテン版の寸法から求めた断面積 %.3f m2 が前杭（杭径 %.1f mm）の断面積 %.3f m2 以下です"
                      "（カーテン版の重量が計算できません）。",
                      section, diameter * 1000.0, hole);
    return refusedAt(d, text, &d.CurtainDim[0]);
}

// Goda's formula at each row it computes from: the ground at hb no higher than the mound top
// (the seabed where there is no mound). The wave table's rows of the studied levels; its 0 is the
// seabed. Columns: the wave table's 10, the serviceability grid's 8, the fatigue grid's 7.
std::optional<Refusal> CheckGodaHbWaveTable(const ProjectData& d) {
    if (d.WaveFormula != 1) return std::nullopt;
    const double mound = held(d.StructureLevel[3]), bed = held(d.StructureLevel[4]);
    for (int t = 0; t < 4; ++t) {
        if (!studied(d, t)) continue;
        const double hb = goda_hb::wave_table_level(held(d.BreakingDepthLevel[t]), bed);
        const std::string fault = goda_hb::fault(hb, mound, bed, false);
        if (!fault.empty())
            return refusedAt(d, std::string(kTideName[t]) + "の" + fault + "。", &d.BreakingDepthLevel[t]);
    }
    return std::nullopt;
}

// The limit state's rows: every fatigue rank and the serviceability row of each studied level.
// These tables take hb as a level as typed (0 is the level 0.000).
std::optional<Refusal> CheckGodaHbLimitTables(const ProjectData& d) {
    if (d.WaveFormula != 1 || d.DesignMethod != 1) return std::nullopt;
    const double mound = held(d.StructureLevel[3]), bed = held(d.StructureLevel[4]);
    const FatigueWaveRec& f = d.FatigueWaveBlock;
    for (int r = 0; r < std::clamp<int>(f.count, 0, kFatigueRowRoom); ++r) {
        const std::string fault = goda_hb::fault(held(f.hb[r]), mound, bed, true);
        if (!fault.empty())
            return refusedAt(d, "疲労限界の波高ランク" + std::to_string(r + 1) + "の" + fault + "。", &f.hb[r]);
    }
    for (int t = 0; t < 4; ++t) {
        if (!studied(d, t)) continue;
        const std::string fault = goda_hb::fault(held(d.LimitWaveBlock.hb[t]), mound, bed, true);
        if (!fault.empty())
            return refusedAt(d, std::string("使用限界の") + kTideName[t] + "の" + fault + "。", &d.LimitWaveBlock.hb[t]);
    }
    return std::nullopt;
}

std::optional<Refusal> ChainRefusal(const ProjectData& d) {
    if (auto r = CheckTideNameAndSeismic(d)) return r;
    if (auto r = CheckWaters(d)) return r;
    if (auto r = CheckGodaHbWaveTable(d)) return r;
    if (auto r = CheckReach(d)) return r;
    if (auto r = CheckQuDivisor(d)) return r;
    if (auto r = CheckPileLimits(d)) return r;
    if (auto r = CheckMemberLimits(d)) return r;
    if (auto r = CheckGodaHbLimitTables(d)) return r;
    if (auto r = CheckSoilN(d)) return r;
    // The calculation weighs the plate once it has read everything.
    return CheckPlateSection(d);
}

// What a save must refuse: values the project file cannot hold as they stand, and the checks
// that have always guarded a save.
std::optional<Refusal> SaveRefusal(const ProjectData& d, FrontEndState& st) {
    if (auto r = CheckRooms(d)) return r;
    if (auto r = CheckSuperstructureBottom(d)) return r;
    if (auto r = CheckRangeStart(d, 0, "腐食速度の開始位置(前杭側)が上部工下面高と一致しません。")) return r;
    if (auto r = CheckRangeStart(d, 1, "腐食速度の開始位置(後杭側)が上部工下面高と一致しません。")) return r;
    if (auto r = CheckCorrosionLoss(d, st)) return r;
    return CheckTideStudied(d);
}

std::optional<Refusal> RunRefusal(const ProjectData& d, FrontEndState& st) {
    if (auto r = CheckRooms(d)) return r;
    if (auto r = CheckTypedValues(d)) return r;
    if (auto r = CheckWaveFormula(d)) return r;
    if (auto r = CheckSuperstructureBottom(d)) return r;
    if (auto r = CheckOutlineShape(d)) return r;
    if (auto r = CheckRangeStart(d, 0, "腐食速度の開始位置(前杭側)が上部工下面高と一致しません。")) return r;
    if (auto r = CheckRangeStart(d, 1, "腐食速度の開始位置(後杭側)が上部工下面高と一致しません。")) return r;
    if (auto r = CheckCorrosionInputs(d)) return r;
    if (auto r = CheckWalls(d)) return r;
    if (auto r = CheckCorrosionLoss(d, st)) return r;
    if (auto r = CheckTideStudied(d)) return r;
    if (auto r = CheckLevelOrder(d)) return r;
    if (auto r = CheckWaves(d)) return r;
    if (auto r = CheckUnitWeights(d)) return r;
    if (auto r = CheckPiles(d)) return r;
    if (auto r = CheckCurtainRebar(d)) return r;
    if (auto r = CheckSoil(d)) return r;
    if (auto r = CheckLimitState(d)) return r;
    return ChainRefusal(d);
}

// Possible designs the user is asked about once before a run, each with the item it concerns.
struct Question {
    std::string text;
    InputItem item;
};

// A soil table whose first layer starts away from the seabed and the mound top: the piles are
// held from the table's top while the waves are computed with the seabed. One question names
// every such table; no stops at the first one's first level.
std::optional<Question> SoilTopQuestion(const ProjectData& d) {
    const double bed = held(d.StructureLevel[4]), mound = held(d.StructureLevel[3]);
    std::vector<int> sides;
    for (int s = 0; s < 2; ++s)
        if (d.SoilProfile[s].count > 0 && soil_table_top::differs(held(d.SoilProfile[s].level[0]), bed, mound))
            sides.push_back(s);
    if (sides.empty()) return std::nullopt;
    const auto level = [](double v) {
        char t[32];
        std::snprintf(t, sizeof t, "%.3f", v);
        return std::string(t);
    };
    std::string text;
    for (size_t k = 0; k < sides.size(); ++k) {
        const int s = sides[k];
        text += std::string(k > 0 ? "、" : "") + "土質条件（" + kSideName[s] + "）の第1層の標高 " +
                level(held(d.SoilProfile[s].level[0]));
    }
    text += " が海底面 " + level(bed) + (mound != 0.0 ? " ともマウンド天端高 " + level(mound) + " とも" : " と") +
            "異なります。杭は" + (sides.size() > 1 ? "それぞれ" : "") + "この標高から地盤に支えられ、波圧は海底面 " +
            level(bed) + " で計算します。続行しますか？";
    return Question{text, *InputItemOfField(d, &d.SoilProfile[sides[0]].level[0])};
}

std::vector<Question> RunQuestions(const ProjectData& d) {
    std::vector<Question> q;
    // Raked piles whose axes meet below the bottom stand only when the rows are staggered along
    // the line, which the input does not say.
    const double d0 = held(d.PileDiameter[0], "#0.0") * 0.001, d1 = held(d.PileDiameter[1], "#0.0") * 0.001;
    double tip[2];
    for (int p = 0; p < 2; ++p)
        tip[p] = pile_rules::axis_depth(held(d.PileLength[p]) - held(d.EmbedLength[p]), held(d.PileAngle[p]));
    if (pile_rules::axes_meet_below(held(d.PileSpacing[1]), d0, d1, held(d.PileAngle[0]), held(d.PileAngle[1]), tip[0],
                                    tip[1]))
        // The angle of the raked pile: the rear's when only the rear is raked, else the front's.
        q.push_back({"前杭と後杭が上部工下面より下で交わる傾斜角です。杭が縦断方向に交互に配置されている場合のみ成り立ちます。続行しますか？",
                     *InputItemOfField(d, &d.PileAngle[held(d.PileAngle[0]) == 0.0 && held(d.PileAngle[1]) != 0.0 ? 1 : 0])});
    // A top above the outline: the wave acts up to the top (a parapet entered as another force).
    const std::vector<double> ys = outlineY(d);
    if (!ys.empty() && held(d.StructureLevel[0]) > *std::max_element(ys.begin(), ys.end()))
        q.push_back({"上部工天端（a）が上部工形状の最高点より高い位置です。波圧は天端まで作用させます。続行しますか？",
                     *InputItemOfField(d, &d.StructureLevel[0])});
    // A seismic coefficient of 0 is how the calculation says "no seismic case": a level studied
    // at seismic time would then lose its case without a word. The coefficient as the engine
    // takes it: the given one, or the product of the factors to two decimals.
    if (seismicStudied(d) && seismicCoefficient(d) == 0.0) {
        int k = 0;   // the first factor of 0, else the first one
        while (k < 3 && held(d.SeismicFactor[static_cast<size_t>(k)]) != 0.0) ++k;
        const InputItem zero = *InputItemOfField(
            d, d.SeismicInputMode == 0 ? &d.SeismicCoefficient : &d.SeismicFactor[static_cast<size_t>(k < 3 ? k : 0)]);
        q.push_back({"地震時を検討する潮位がありますが、設計震度が 0 のため地震時の検討は行われません。続行しますか？", zero});
    }
    if (auto soil = SoilTopQuestion(d)) q.push_back(*soil);
    return q;
}

int Refuse(const std::optional<Refusal>& refusal, UiPort& ui) {
    if (!refusal) return 0;
    ui.MsgBox(refusal->text, refusal->title, MsgButtons::Ok, MsgIcon::Stop);
    if (refusal->item) ui.ShowInputItem(*refusal->item);
    return 1;
}

}  // namespace

int CheckInput(const ProjectData& d, FrontEndState& st, UiPort& ui) {
    const std::optional<Refusal> refusal = RunRefusal(d, st);
    // The verdict has been shown (or was not needed): it never carries over to a later check.
    st.CorrosionCheckOk = true;
    if (Refuse(refusal, ui) == 1) return 1;
    for (const Question& q : RunQuestions(d)) {
        if (ui.MsgBox(q.text, "入力値の確認", MsgButtons::YesNo, MsgIcon::Warning, MsgAnswer::No) == MsgAnswer::Yes)
            continue;
        ui.ShowInputItem(q.item);
        return 1;
    }
    return 0;
}

int CheckBeforeSave(const ProjectData& d, FrontEndState& st, UiPort& ui) {
    const std::optional<Refusal> refusal = SaveRefusal(d, st);
    st.CorrosionCheckOk = true;
    return Refuse(refusal, ui);
}

}  // namespace qpx::File_io
