// The project-file writer: the model as the labelled fixed-width format.
//
// Three readers consume this format. The front end's reader counts every line and cuts columns;
// the engine and the check list skip "$" lines and split the rest on blanks. So the line order,
// the field widths and the texts after the fields are all part of the format, and every field
// after the first on its line must leave a blank before it. Everything is checked before a byte
// is written: a refused project leaves no file behind, never a shifted one.
#include "File_io.h"
#include "File_io_items.h"

#include "cal_fields.h"
#include "cal_ranges.h"
#include "plate_limit.h"
#include "pile_rules.h"
#include "steel_grade.h"

#include "Strtool.h"
#include "UiPort.h"
#include "VbNumber.h"
#include "Version.h"
#include "cp932.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace qpx::File_io {

namespace {

// The label of the two lines of steel codes, naming each code's steel.
std::string steel_label() {
    return std::string("            $杭タイプ  1:") + steel_grade::name_of(1) + "  2:" + steel_grade::name_of(2);
}

// The lines of the file being built (UTF-8), and the first refusal.
class Writer {
public:
    // A label line or a constant line: written as it stands.
    void label(std::string_view text) {
        lines_.emplace_back(text);
        items_.emplace_back();
    }

    // A stored text written as its own line.
    void raw(std::string_view item, const std::string& text) {
        if (!text.empty() && text.front() == '$')
            fail(ItemWording(item) + " の文字列が「$」で始まっています。");
        else if (text.find_first_of("\r\n") != std::string::npos)
            fail(ItemWording(item) + " の文字列に改行があります。");
        else if (text.find('\0') != std::string::npos)   // the engine refuses such a line as damage
            fail(ItemWording(item) + " の文字列に NUL 文字があります。");
        else if (auto bytes = utf8_to_cp932(text); !bytes)
            fail(ItemWording(item) + " の文字列にシフトJISで表せない文字があります。");
        else if (static_cast<int>(bytes->size()) > kRawTextRoom)
            fail(ItemWording(item) + " の文字列が " + std::to_string(kRawTextRoom) + " バイトを超えています。");
        lines_.push_back(text);
        items_.push_back({{std::string(item), &text, LineItem::Type::Text}});
    }

    // Starts a value line; fields and a trailing text follow.
    Writer& line() {
        lines_.emplace_back();
        items_.emplace_back();
        read_ = true;
        return *this;
    }

    // Whether a program reads the fields that follow on the current line (see FieldUse::read).
    Writer& readIf(bool read) {
        read_ = read;
        return *this;
    }

    // A right-aligned field of the current line. The field's place in the model (when a model
    // field is written as it stands) is recorded with its pattern and room: the page that takes
    // a typed value asks the writer, never a copy of these widths, whether the value fits.
    template <class T>
    Writer& f(std::string_view item, const T& field, std::string_view pattern, int width) {
        const double value = static_cast<double>(field);
        using Type = LineItem::Type;
        items_.back().push_back({std::string(item), &field,
                                 std::is_same_v<T, double> ? Type::Real : sizeof(T) == 2 ? Type::Int16 : Type::Int32});
        std::string& cur = lines_.back();
        const bool first = cur.empty();
        if (!std::isfinite(value)) {
            fail(ItemWording(item) + " の値が数値ではありません。");
            uses_.push_back({&field, std::string(pattern), first ? width : width - 1, "", false, ItemWording(item),
                             -1.0e300, 1.0e300, std::string(item), value});
            return *this;
        }
        std::string t = FormatPattern(value, pattern);
        // The first field may fill its width; a later one needs a blank to stay a separate word.
        const int room = first ? width : width - 1;
        if (!read_ && static_cast<int>(t.size()) > room) t = withoutTrailingZeros(t);
        const bool fits = static_cast<int>(t.size()) <= room;
        uses_.push_back({&field, std::string(pattern), room, t, fits, ItemWording(item), -1.0e300, 1.0e300,
                         std::string(item), value});
        uses_.back().read = read_;
        if (!fits) {
            fail(uses_.back().item + " の値 " + t + " が幅 " + std::to_string(width) + " の欄に収まりません。");
            return *this;
        }
        cur += std::string(static_cast<size_t>(width) - t.size(), ' ') + t;
        return *this;
    }

    // The values the calculation chain takes for the field written last.
    Writer& within(double lo, double hi) {
        if (!uses_.empty()) {
            FieldUse& u = uses_.back();
            u.chainLow = u.takenLow = lo;
            u.chainHigh = u.takenHigh = hi;
        }
        return *this;
    }

    // The last n fields (a column of a grid, one field per row, or the front and the rear pile of
    // a pair) are told one range: the values every one of them can carry. The first field of a
    // line has a character more than the others, which would let one row of the column (or the
    // front pile) take what the next refuses.
    Writer& oneSpan(size_t n) {
        n = std::min(n, uses_.size());
        double lo = -1.0e300, hi = 1.0e300;
        for (size_t k = uses_.size() - n; k < uses_.size(); ++k) {
            const auto [l, h] = FieldSpan(uses_[k]);
            lo = std::max(lo, l), hi = std::min(hi, h);
        }
        for (size_t k = uses_.size() - n; k < uses_.size(); ++k) uses_[k].chainLow = lo, uses_[k].chainHigh = hi;
        return *this;
    }

    // The values the calculation's reader takes in the field written last where no program reads
    // it (within sets both these and the range it is read with).
    Writer& takes(double lo, double hi) {
        if (!uses_.empty()) uses_.back().takenLow = lo, uses_.back().takenHigh = hi;
        return *this;
    }

    // What a page stores for a typed negative of the field written last.
    Writer& negativeStoredAs(double v) {
        if (!uses_.empty()) uses_.back().negativeStoredAs = v;
        return *this;
    }

    // The text after the fields.
    Writer& text(std::string_view t) {
        lines_.back() += t;
        return *this;
    }

    void count(std::string_view item, int n, int room) {
        if (n < 0 || n > room)
            fail(ItemWording(item) + " の数 " + std::to_string(n) + " が範囲 0～" + std::to_string(room) + " の外です。");
    }

    void range(std::string_view item, int v, int lo, int hi) {
        if (v < lo || v > hi)
            fail(ItemWording(item) + " の値 " + std::to_string(v) + " が範囲 " + std::to_string(lo) + "～" +
                 std::to_string(hi) + " の外です。");
    }

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    const std::vector<std::string>& lines() const { return lines_; }
    const std::vector<FieldUse>& uses() const { return uses_; }
    const std::vector<std::vector<LineItem>>& items() const { return items_; }

private:
    // A number's text without the zeros that end its decimals (and a point left bare): the same
    // value in fewer characters.
    static std::string withoutTrailingZeros(std::string t) {
        if (t.find('.') == std::string::npos) return t;
        while (t.ends_with('0')) t.pop_back();
        if (t.ends_with('.')) t.pop_back();
        return t;
    }

    void fail(std::string message) {
        if (error_.empty()) error_ = std::move(message);
    }
    std::vector<std::string> lines_;
    std::vector<FieldUse> uses_;
    std::vector<std::vector<LineItem>> items_;  // per line, as written
    std::string error_;
    bool read_ = true;  // see readIf
};

std::string idx(std::string_view name, int i) { return std::string(name) + "[" + std::to_string(i) + "]"; }

// A line of the front and the rear value of a pile pair. The two stand side by side on their
// page as one quantity and are told one range: what both fields carry (the rear one, which must
// leave a blank before it, has a character less).
void pair_line(Writer& w, std::string_view name, const PilePair<double>& v, std::string_view pattern,
               std::string_view tail, std::optional<cal_range::Span> span = std::nullopt) {
    const cal_range::Span any{-1.0e300, 1.0e300};
    const cal_range::Span s = span.value_or(any);
    w.line()
        .f(idx(name, 0), v[0], pattern, 8)
        .within(s.lo, s.hi)
        .f(idx(name, 1), v[1], pattern, 8)
        .within(s.lo, s.hi)
        .oneSpan(2)
        .text(tail);
}

// A line of the four studied tide levels: a column of page 2's wave grids, which quotes one range
// for its rows. read(t): whether a program reads the level's value under the design's choices.
template <class T>
void tide_line(Writer& w, std::string_view name, const TideArray<T>& v, std::string_view pattern,
               std::string_view tail, std::optional<cal_range::Span> span = std::nullopt,
               const std::function<bool(int)>& read = {}) {
    w.line();
    for (int t = 0; t < 4; ++t) {
        w.readIf(!read || read(t)).f(idx(name, t), v[t], pattern, 8);
        if (span) w.within(span->lo, span->hi);
    }
    if (pattern.find('.') != std::string_view::npos) w.oneSpan(4);
    w.text(tail);
}

// ---- First section: head, design conditions, levels, tide levels, wave conditions ----------
void write_head(Writer& w, const ProjectData& d, int version) {
    w.label(" " + std::to_string(version));
    w.label("$業務名称");
    w.raw("ProjectTitle", d.ProjectTitle);
    w.label("$設計条件");
    w.line().f("DesignStandard", d.DesignStandard, "0", 8).text("    $設計基準      1:港湾基準  2:漁港基準");
    w.line().f("WaveFormula", d.WaveFormula, "0", 8).text("    $波圧公式      1:合田式    2:黒田／広井式");
    w.line().f("WaveActionRange", d.WaveActionRange, "0", 8).text("    $波圧作用範囲  1:仮想海底面まで  2:ﾏｳﾝﾄﾞ天端上まで");
    w.label("$形状");
    static const char* const kLevelText[5] = {"    $上部工天端", "    $上部工下面", "    $ｶｰﾃﾝ版下端",
                                              "    $ﾏｳﾝﾄﾞ天端 ", "    $地盤高    "};
    const cal_range::Span& lv = cal_range::kLevels;
    for (int i = 0; i < 5; ++i)
        w.line().f(idx("StructureLevel", i), d.StructureLevel[i], "##0.000", 8).within(lv.lo, lv.hi).text(kLevelText[i]);
    w.label("$潮位");
    static const char* const kTideText[4] = {"    $H.H.W.L.", "    $H.W.L.  ", "    $L.W.L.  ", "    $任意潮位"};
    for (int i = 0; i < 4; ++i)
        w.line().f(idx("TideLevel", i), d.TideLevel[i], "##0.000", 8).within(lv.lo, lv.hi).text(kTideText[i]);
    w.label("$任意潮位名称");
    w.raw("ArbitraryTideName", d.ArbitraryTideName);
}

void write_waves(Writer& w, const ProjectData& d) {
    const bool goda = d.WaveFormula == 1;
    w.label(goda ? "$波条件（合田式）" : "$波条件（黒田／広井式）");
    w.label("$H.H.W.L , H.W.L , L.W.L , 任意潮位");
    tide_line(w, "StudyPattern", d.StudyPattern, "0", "    $検討SW     1:波圧時  2:波圧時+地震時  3:検討しない");
    if (goda) {
        tide_line(w, "BreakingEffect", d.BreakingEffect, "0", "    $砕波影響   1:受けない  2:受ける");
        tide_line(w, "DesignWaveHeight", d.DesignWaveHeight, "#0.000",
                  "    $波高       砕波影響受けない→Ｈ1/3  受ける→Ｈmax", cal_range::kWaveHeight);
    } else {
        tide_line(w, "SigWaveHeight", d.SigWaveHeight, "#0.000", "    $有義波高   Ｈ1/3", cal_range::kWaveHeight);
        tide_line(w, "DesignWaveHeight", d.DesignWaveHeight, "#0.000", "    $設計波高   ＨD", cal_range::kWaveHeight);
    }
    tide_line(w, "WaveLengthMode", d.WaveLengthMode, "0", "    $波長SW     1:周期Ｔより計算  2:波長Ｌ入力");
    tide_line(w, "WavePeriod", d.WavePeriod, "#0.000", "    $周期Ｔ", cal_range::kWavePeriod);
    // A wavelength is read where it is given; where the period gives it, it is computed.
    tide_line(w, "WaveLength", d.WaveLength, "#0.000", "    $波長Ｌ", cal_range::kWaveLength,
              [&d](int t) { return d.WaveLengthMode[t] == 2; });
    tide_line(w, "IncidentAngle", d.IncidentAngle, "#0.000", "    $入射角β（補正後）");
    tide_line(w, "TroughCheck", d.TroughCheck, "0", "    $引き波SW   1:検討する  2:検討しない");
    tide_line(w, "UpliftMode", d.UpliftMode, "0", "    $揚圧力SW   1:考慮する  2:考慮しない");
    if (goda) tide_line(w, "BreakingDepthLevel", d.BreakingDepthLevel, "#0.000", "    $Ｈbでの地盤高", cal_range::kLevels);
}

// ---- Second section: forces, seismic coefficient, corrosion, superstructure, curtain plate,
// piles, installation, front-pile soil --------------------------------------------------------
void write_forces(Writer& w, const ProjectData& d) {
    w.label("$外力");
    w.raw("ExtForceName[0]", d.ExtForceName[0]);
    w.raw("ExtForceName[1]", d.ExtForceName[1]);
    w.label("$鉛直力V   位置x 水平力H   位置y");
    static const char* const kStateText[2] = {"    $波圧時", "    $地震時"};
    const cal_range::Span& force = cal_range::kOtherForce;
    const cal_range::Span& place = cal_range::kPlace;
    for (int s = 0; s < 2; ++s)
        w.line()
            .f(idx("ExtForceV", s), d.ExtForceV[s], "#0.000", 11)
            .within(force.lo, force.hi)
            .f(idx("ExtForceX", s), d.ExtForceX[s], "#0.000", 11)
            .within(place.lo, place.hi)
            .f(idx("ExtForceH", s), d.ExtForceH[s], "#0.000", 11)
            .within(force.lo, force.hi)
            .f(idx("ExtForceY", s), d.ExtForceY[s], "#0.000", 11)
            .within(place.lo, place.hi)
            .text(kStateText[s]);
    w.label("$震度");
    // The factors and the given coefficient are read only where a level is studied at seismic
    // time, each under its own input mode, and then held to their ranges; the ones of the mode
    // are judged by their sign in any case (seismic_gate::line_fault).
    bool seismic = false;
    for (int t = 0; t < 4; ++t) seismic = seismic || d.StudyPattern[t] == 2;
    const auto signOf = [](bool used) { return used ? 0.0 : -1.0e300; };
    const bool factors = d.SeismicInputMode != 0;
    w.line()
        .f("SeismicInputMode", d.SeismicInputMode, "0", 8)
        .readIf(seismic && factors)
        .f("SeismicFactor[0]", d.SeismicFactor[0], "#0.000", 8)
        .within(cal_range::kSeismicRegional.lo, cal_range::kSeismicRegional.hi)
        .takes(signOf(factors), 1.0e300)
        .f("SeismicFactor[1]", d.SeismicFactor[1], "#0.000", 8)
        .within(cal_range::kSeismicFactor.lo, cal_range::kSeismicFactor.hi)
        .takes(signOf(factors), 1.0e300)
        .f("SeismicFactor[2]", d.SeismicFactor[2], "#0.000", 8)
        .within(cal_range::kSeismicFactor.lo, cal_range::kSeismicFactor.hi)
        .takes(signOf(factors), 1.0e300)
        .readIf(seismic && !factors)
        .f("SeismicCoefficient", d.SeismicCoefficient, "#0.000", 8)
        .within(cal_range::kSeismicCoefficient.lo, cal_range::kSeismicCoefficient.hi)
        .takes(signOf(!factors), 1.0e300);
}

void write_corrosion_zones(Writer& w, const ProjectData& d) {
    w.label("$腐食速度");
    static const char* const kZoneText[5] = {
        "    $H.W.L以上              (mm/年)", "    $H.W.L～L.W.L-1.0m      (mm/年)", "    $L.W.L-1.0m～海底部     (mm/年)",
        "    $海底部～防食用海底面   (mm/年)", "    $海底泥層中             (mm/年)"};
    for (int i = 0; i < 5; ++i)
        w.line()
            .f(idx("ZoneCorrosionRate", i), d.ZoneCorrosionRate[i], "#0.000", 8)
            .within(cal_range::kCorrosionRate.lo, cal_range::kCorrosionRate.hi)
            .text(kZoneText[i]);
    w.line()
        .f("CorrosionSeabedDepth", d.CorrosionSeabedDepth, "#0.000", 8)
        .within(cal_range::kStructureSize.lo, cal_range::kStructureSize.hi)
        .text("    $防食用海底面深さ           (m)");
    w.line().f("ServiceLife", d.ServiceLife, "0", 8).text("    $耐用年数                  (年)");
    w.line().f("CurtainCorrosion", d.CurtainCorrosion, "0", 8).text("    $ｶｰﾃﾝｳｵｰﾙ内の腐食  1:あり  2:なし");
}

void write_superstructure(Writer& w, const ProjectData& d) {
    w.label("$上部工");
    w.count("SuperPointCount", d.SuperPointCount, kWriteSuperPoints);
    w.line().f("SuperPointCount", d.SuperPointCount, "0", 8);
    const int n = std::clamp<int>(d.SuperPointCount, 0, kWriteSuperPoints);
    for (int i = 0; i < n; ++i)
        w.line()
            .f(idx("SuperPointX", i), d.SuperPointX[i], "#0.000", 8)
            .within(cal_range::kPlace.lo, cal_range::kPlace.hi)
            .f(idx("SuperPointY", i), d.SuperPointY[i], "#0.000", 8)
            .within(cal_range::kLevels.lo, cal_range::kLevels.hi);
    w.label("$上部工単位体積重量");
    w.line()
        .f("SuperUnitWeight[0]", d.SuperUnitWeight[0], "#0.000", 8)
        .f("SuperUnitWeight[1]", d.SuperUnitWeight[1], "#0.000", 8)
        .text("    $空中,水中");
}

void write_curtain(Writer& w, const ProjectData& d) {
    w.label("$カーテン版");
    w.line().f("CurtainType", d.CurtainType, "0", 8).text("    $タイプ 1:比率 2:全寸法 3:縦横のみ");
    static const char* const kDimText[6] = {
        "                    $寸法 ａ:高さ１", "                    $寸法 ｂ:高さ２", "                    $寸法 ｃ:幅１  ",
        "                    $寸法 ｄ:幅２  ", "                    $寸法 ｅ:幅３  ", "                    $比率 ｎ       "};
    for (int i = 0; i < 6; ++i)
        w.line()
            .f(idx("CurtainDim", i), d.CurtainDim[i], "#0.000", 8)
            .within(cal_range::kStructureSize.lo, cal_range::kStructureSize.hi)
            .text(kDimText[i]);
    w.line()
        .f("CurtainUnitWeight[0]", d.CurtainUnitWeight[0], "#0.000", 8)
        .f("CurtainUnitWeight[1]", d.CurtainUnitWeight[1], "#0.000", 8)
        .text("            $単位体積重量  空中,水中");
    w.line()
        .f("CurtainRebar.pitch", d.CurtainRebar.pitch, "#0.000", 8)
        .f("CurtainRebar.allowStress", d.CurtainRebar.allowStress, "#0.000", 10)
        .f("CurtainRebar.cover", d.CurtainRebar.cover, "#0.000", 8)
        .text("  $鉄筋 ピッチ,許容応力度,かぶり厚");
}

void write_piles(Writer& w, const ProjectData& d) {
    w.label("$鋼管杭寸法");
    w.line()
        .f("ConcreteStrength[0]", d.ConcreteStrength[0], "#0.000", 10)
        .f("ConcreteStrength[1]", d.ConcreteStrength[1], "#0.000", 10)
        .text("        $ｺﾝｸﾘｰﾄ基準強度(上部工,ｶｰﾃﾝ版)   (N/mm2)");
    w.line().f("PileRowSpacing", d.PileRowSpacing, "#0.000", 8).text("                    $杭縦断方向間隔                      (m)");
    w.line()
        .f("PileType[0]", d.PileType[0], "0", 8)
        .f("PileType[1]", d.PileType[1], "0", 8)
        .text(steel_label());
    pair_line(w, "PileSpacing", d.PileSpacing, "#0.000", "            $杭間隔 （上部工左端からの距離）     (m)");
    pair_line(w, "PileLength", d.PileLength, "#0.000", "            $杭　長 （埋込長含む）               (m)", cal_range::kStructureSize);
    pair_line(w, "EmbedLength", d.EmbedLength, "#0.000", "            $埋込長                              (m)", cal_range::kStructureSize);
    pair_line(w, "PileDiameter", d.PileDiameter, "#0.0", "            $杭　径 （外径）                    (mm)", cal_range::kPileSection);
    pair_line(w, "PileAngle", d.PileAngle, "#0.000", "            $傾斜角 （鉛直方向より左回りを－）  (度)");
    pair_line(w, "PushEffectiveHeight", d.PushEffectiveHeight, "#0.000", "            $押し込み有効高                      (m)");
    pair_line(w, "PullEffectiveHeight", d.PullEffectiveHeight, "#0.000", "            $引き抜き有効高                      (m)");
    pair_line(w, "PileThickness1", d.PileThickness1, "#0.000", "            $杭厚さ１ （杭頭から）              (mm)", cal_range::kPileSection);
    pair_line(w, "PileThickness2", d.PileThickness2, "#0.000", "            $杭厚さ２ （変化位置以降）          (mm)", cal_range::kPileSection);
    pair_line(w, "ThicknessChangePos", d.ThicknessChangePos, "#0.000", "            $杭厚変化位置                        (m)",
              cal_range::kChangePosition);
}

// The tip values carry the two decimals their page shows: a plugging factor or an embedment
// ratio of 0.75 is calculated as typed.
constexpr std::string_view kTip = kTipValuePattern;
// The tip N values, held to the magnitude of a layer's N as the calculation holds them.
constexpr cal_range::Span kTipN{0.0, pile_rules::kTipNMax};

void write_installation(Writer& w, const ProjectData& d, int flag) {
    const TipValuesRec& tv = d.TipValues;
    w.label("$鋼管杭打設工法等");
    w.range("DrivingMethod", d.DrivingMethod, 1, 3);
    w.line().f("DrivingMethod", d.DrivingMethod, "0", 8).text("                    $打設工法 1:打込み 2:中掘り,道路橋 3:中堀り,漁港");
    // Every program reads 1 as a free tip and 2 as a hinged one. The project file keeps its
    // label as project files have always carried it; the calculation input, which engineers read
    // beside the report, states the codes as the programs read them, in the same columns.
    w.line().f("PileTipCondition", d.PileTipCondition, "0", 8).text(
        flag == kCalcInput ? "                    $杭先端支持方法  1:自由  2:ヒンジ                "
                           : "                    $杭先端支持方法  1:ピン  2:自由                  ");
    w.label("   0.000          （未使用）$杭支持層の標高 (m)");
    w.label("   0.000          （未使用）$杭支持層の勾配（陸側に上がっている時を正）(度)");
    switch (d.DrivingMethod) {
        case 1:
            w.label("$打込み鋼管");
            pair_line(w, "TipValues.tipN", tv.tipN, kTip, "            $杭先端のＮ値                    ", kTipN);
            pair_line(w, "TipValues.meanN4D", tv.meanN4D, kTip, "            $杭先端上に杭径４倍高さの平均Ｎ値", kTipN);
            break;
        case 2:
            w.label("$中堀り鋼管（道路橋）");
            w.range("TipTreatment", d.TipTreatment, 1, 6);
            w.line().f("TipTreatment", d.TipTreatment, "0", 8).text("                    $先端処理方法");
            switch (d.TipTreatment) {
                case 1:
                    pair_line(w, "TipValues.embedRatio", tv.embedRatio, kTip, "            $支持層への換算値入れ深さ／杭径");
                    pair_line(w, "TipValues.tipMeanN", tv.tipMeanN, kTip, "            $先端地盤平均Ｎ値              ", kTipN);
                    break;
                case 2: pair_line(w, "TipValues.tipN2", tv.tipN2, kTip, "            $杭先端位置のＮ値", kTipN); break;
                case 3: pair_line(w, "TipValues.tipN3", tv.tipN3, kTip, "            $杭先端位置のＮ値", kTipN); break;
                case 5: pair_line(w, "TipValues.qu", tv.qu, kTip, "            $qu:一軸圧縮強度 (tf/m2)"); break;
                default: break;  // 4 and 6 have no values
            }
            break;
        case 3:
            w.label("$中堀り鋼管（漁港）");
            pair_line(w, "TipValues.plugging", tv.plugging, kTip, "            $開端くいの閉塞効力");
            pair_line(w, "TipValues.tipResistN", tv.tipResistN, kTip, "            $先端抵抗Ｎ値      ", kTipN);
            break;
        default: break;  // refused above
    }
}

// The layers of one pile side: count line, column label, one 52-character line per layer.
void write_soil(Writer& w, const SoilProfileRec& sp, int side) {
    const std::string name = idx("SoilProfile", side);
    w.label(side == 0 ? "$ 土質常数(前杭側)" : "$ 土質常数(後杭側)");
    w.count(name + ".count", sp.count, kWriteSoilLayers);
    w.line().f(name + ".count", sp.count, "0", 8);
    w.label("$ 標高,Ｃ0,Ｋ,負の周面摩擦ｓｗ,Ｋ値の計算法,Ｎ値,Kh or E0");
    const int n = std::clamp<int>(sp.count, 0, kWriteSoilLayers);
    for (int i = 0; i < n; ++i) {
        w.line()
            .f(idx(name + ".level", i), sp.level[i], "#0.000", 8)
            .within(cal_range::kLevels.lo, cal_range::kLevels.hi)
            .f(idx(name + ".c0", i), sp.c0[i], "#0.000", 8)
            .f(idx(name + ".k", i), sp.k[i], "#0.000", 8)
            .f(idx(name + ".friction", i), sp.friction[i], "0", 4)
            .f(idx(name + ".kMethod", i), sp.kMethod[i], "0", 4)
            .f(idx(name + ".n", i), sp.n[i], "0", 4)
            .within(cal_field::kNValue.lo, cal_field::kNValue.hi);
        if (sp.kMethod[i] == 1)
            w.f(idx(name + ".kh", i), sp.kh[i], "#0.0", 16);
        else if (sp.kMethod[i] == 5)
            w.f(idx(name + ".e0", i), sp.e0[i], "#0.0", 16);
        else
            w.text("           0.000");
    }
}

// ---- Third section: options, partial factors, wave tables, rear-pile soil, tail ------------
void write_factors(Writer& w, const ProjectData& d) {
    const LimitStateFactorsRec& lf = d.LimitStateFactors;
    w.line().f("MomentTableMode", d.MomentTableMode, "0", 8).text("           $断面変化位置      0:杭頭固定Mmax/2  1:杭頭固定／ピンMmax/2");
    w.line().f("CurtainWeightInPile", d.CurtainWeightInPile, "0", 8).text("           $杭の断面/支持力計算  0:ｶｰﾃﾝ版重量考慮しない  1:ｶｰﾃﾝ版重量考慮する");
    w.line().f("PressureLambda[0]", d.PressureLambda[0], "#0.000", 8).f("PressureLambda[1]", d.PressureLambda[1], "#0.000", 8);
    w.line().f("DesignMethod", d.DesignMethod, "0", 8);
    // The partial factors are read by the limit-state method alone.
    const bool limitState = d.DesignMethod == 1;
    w.line().readIf(limitState);
    for (int i = 0; i < 3; ++i) w.f(idx("LimitStateFactors.materialConcrete", i), lf.materialConcrete[i], "#0.000", 8);
    w.line().readIf(limitState);
    for (int i = 0; i < 3; ++i) w.f(idx("LimitStateFactors.materialSteel", i), lf.materialSteel[i], "#0.000", 8);
    auto table = [&](const std::string& name, const FactorTable& t) {
        w.line()
            .readIf(limitState)
            .f(name + "[0][0]", t.v[0][0], "#0.000", 8)
            .f(name + "[0][1]", t.v[0][1], "#0.000", 8)
            .f(name + "[1][0]", t.v[1][0], "#0.000", 8)
            .f(name + "[2][0]", t.v[2][0], "#0.000", 8);
    };
    for (int k = 0; k < 5; ++k) table(idx("LimitStateFactors.loadFactor", k), lf.loadFactor[k]);
    for (int k = 0; k < 2; ++k) table(idx("LimitStateFactors.memberFactor", k), lf.memberFactor[k]);
    table("LimitStateFactors.structureFactor", lf.structureFactor);
    for (int j = 0; j < 4; ++j)
        w.line()
            .f(idx("LimitStateFactors.jointCheck", j), lf.jointCheck[j], "0", 8)
            .readIf(limitState)
            .f(idx("LimitStateFactors.jointFactor", j), lf.jointFactor[j], "#0.000", 8);
    // The front and the rear pile's ratios, side by side on page 5: one range for both.
    w.line().f("RebarRatioPush[0]", d.RebarRatioPush[0], "#0.0000000", 16).f("RebarRatioPush[1]", d.RebarRatioPush[1], "#0.0000000", 16).oneSpan(2);
    w.line().f("RebarRatioPull[0]", d.RebarRatioPull[0], "#0.0000000", 16).f("RebarRatioPull[1]", d.RebarRatioPull[1], "#0.0000000", 16).oneSpan(2);
    w.line()
        .f("CurtainRebar.yieldStrength", d.CurtainRebar.yieldStrength, "##0.000", 8)
        .f("CurtainRebar.tensileStrength", d.CurtainRebar.tensileStrength, "##0.000", 8);
}

// The wave fields that a fatigue row and a serviceability row share (58 characters). used: whether
// the calculation reads the row's wave (the limit-state method, and for a serviceability row its
// tide level studied); its two switches are read in every row.
template <class Block>
Writer& wave_row(Writer& w, const std::string& row, const Block& b, int i, bool used) {
    return w.line()
        .readIf(used)
        .f(row + ".hd", b.hd[i], "##0.000", 8)
        .within(cal_range::kWaveHeight.lo, cal_range::kWaveHeight.hi)
        .f(row + ".h13", b.h13[i], "##0.000", 8)
        .within(cal_range::kWaveHeight.lo, cal_range::kWaveHeight.hi)
        .readIf(true)
        .f(row + ".breaking", b.breaking[i], "0", 4)
        .f(row + ".waveLengthMode", b.waveLengthMode[i], "0", 4)
        .readIf(used)
        .f(row + ".t", b.t[i], "##0.000", 8)
        .within(cal_range::kWavePeriod.lo, cal_range::kWavePeriod.hi)
        .f(row + ".l", b.l[i], "##0.000", 8)
        .within(cal_range::kWaveLength.lo, cal_range::kWaveLength.hi)
        .f(row + ".beta", b.beta[i], "##0.000", 8)
        .f(row + ".hb", b.hb[i], "##0.000", 10);
}

void write_wave_tables(Writer& w, const ProjectData& d) {
    const FatigueWaveRec& fw = d.FatigueWaveBlock;
    // The fatigue and serviceability waves are read by the limit-state method alone; the fatigue
    // level and factors only for the fatigue ranks. The count of ranks is read whatever the method.
    const bool limitState = d.DesignMethod == 1;
    const bool fatigue = limitState && fw.count > 0;
    w.line().readIf(fatigue).f("FatigueWaveBlock.studyTideLevel", fw.studyTideLevel, "#0.000", 8)
        .within(plate_limit::kFatigueTide.lo, plate_limit::kFatigueTide.hi);
    w.line().readIf(fatigue).f("FatigueWaveBlock.lambda1", fw.lambda1, "#0.000", 8).f("FatigueWaveBlock.lambda2", fw.lambda2, "#0.000", 8);
    w.count("FatigueWaveBlock.count", fw.count, kWriteFatigueRows);
    w.line().f("FatigueWaveBlock.count", fw.count, "#0", 8);
    const int n = std::clamp<int>(fw.count, 0, kWriteFatigueRows);
    for (int r = 0; r < n; ++r) {
        const std::string row = idx("FatigueWaveBlock", r);
        wave_row(w, row, fw, r, limitState)
            .readIf(true)
            .f(row + ".ni", fw.ni[r], "######0", 10)
            .within(cal_field::kOccurrences.lo, cal_field::kOccurrences.hi);
    }
    const LimitWaveRec& lw = d.LimitWaveBlock;
    for (int t = 0; t < 4; ++t) {
        const bool studied = d.StudyPattern[t] == 1 || d.StudyPattern[t] == 2;
        wave_row(w, idx("LimitWaveBlock", t), lw, t, limitState && studied);
    }
}

void write_corrosion_table(Writer& w, const CorrosionTableRec& ct, int side) {
    const std::string name = idx("CorrosionTable", side);
    w.count(name + ".count", ct.count, kWriteCorrosionRanges);
    w.line().f(name + ".count", ct.count, "0", 8);
    const int n = std::clamp<int>(ct.count, 0, kWriteCorrosionRanges);
    for (int i = 0; i < n; ++i)
        w.line().f(idx(name + ".upper", i), ct.upper[i], "0.000", 10).f(idx(name + ".rate", i), ct.rate[i], "0.000", 10);
}

void write_tail(Writer& w, const ProjectData& d) {
    const LimitWaveRec& lw = d.LimitWaveBlock;
    w.line().f("PileType2[0]", d.PileType2[0], "0", 8).f("PileType2[1]", d.PileType2[1], "0", 8).text(steel_label());
    // Above 100 % the reduction would raise the allowance at the joint; below 0 it would turn it
    // round, which matters only where a pile has a joint (a change of its wall).
    // The positions as written: one of 0.0004 m is no joint for the calculation.
    const bool joint = HeldPileWalls(d, 0).change || HeldPileWalls(d, 1).change;
    w.line().f("JointReduction", d.JointReduction, "#0.000", 8).within(joint ? 0.0 : -1.0e300, 100.0)
        .negativeStoredAs(kNegativeJointReductionStored).text("                    $継手位置での許容応力度の低減率(%)");
    w.line().f("PileWeightCorrosion[0]", d.PileWeightCorrosion[0], "0", 8).f("PileWeightCorrosion[1]", d.PileWeightCorrosion[1], "0", 8);
    w.line().f("PileHeadCut", d.PileHeadCut, "0", 8);
    // ConstructionMethod and NegFrictionTau keep their places but are never stored.
    w.label("       0       0");
    w.label("   0.000");
    w.line()
        .f("BucklingLengthMode", d.BucklingLengthMode, "0", 8)
        .f("CurtainPileOffset", d.CurtainPileOffset, "#0.000", 8)
        .within(cal_range::kPlace.lo, cal_range::kPlace.hi);
    w.line().f("QuDivisor", d.QuDivisor, "0.0", 8);
    write_corrosion_table(w, d.CorrosionTable[0], 0);
    write_corrosion_table(w, d.CorrosionTable[1], 1);
    w.line().f("CurtainDim[6]", d.CurtainDim[6], "#0.000", 8).within(cal_range::kStructureSize.lo, cal_range::kStructureSize.hi);
    w.line().f("MaxFrictionMethod", d.MaxFrictionMethod, "0", 10).text("      $杭周面に働く最大周面摩擦力度の推定　0:道路橋示方書H8を使用　  1:道路橋示方書H14を使用");
    w.label("$ ひび割れの計算方法");
    w.line().f("LimitWaveBlock.crackMethod", lw.crackMethod, "#0.000", 10).text("      $　　1:平成8年制定コンクリート示方書　　　2:2002年制定コンクリート示方書");
    w.label("$ 塩化物イオンの検討");
    w.line().f("LimitWaveBlock.chlorideCheck", lw.chlorideCheck, "#0.000", 10).text("      $    1:行わない　　2:行う");
    w.line().f("ChlorideSafetyFactor", d.ChlorideSafetyFactor, "#0.000", 10);
    w.line().f("LimitWaveBlock.clim", lw.clim, "#0.000", 10);
    w.line().f("LimitWaveBlock.c0", lw.c0, "#0.000", 10);
    w.line().f("LimitWaveBlock.diffusionCoef", lw.diffusionCoef, "#0.000", 10);
    w.line().f("LimitWaveBlock.crackConstant", lw.crackConstant, "#0.000", 10);
    w.label("$ 杭の軸方向バネ定数の算定方法");
    w.line().f("AxialSpringMethod", d.AxialSpringMethod, "0", 10).text("      $    0:平成8年制定道路橋示方書　　　1:平成14年制定道路橋示方書");
    w.line().f("KhAlpha[0]", d.KhAlpha[0], "0.0", 10).f("KhAlpha[1]", d.KhAlpha[1], "0.0", 10);
    w.line().f("PileStressCheckMode", d.PileStressCheckMode, "0", 10);
    w.line().f("SoilProfile[0].cohesionRefLevel", d.SoilProfile[0].cohesionRefLevel, "##0.000", 10);
    w.line().f("SoilProfile[1].cohesionRefLevel", d.SoilProfile[1].cohesionRefLevel, "##0.000", 10);
}

// Every line of the file into w.
void write_all(Writer& w, const ProjectData& d, int versionNumber, int flag) {
    write_head(w, d, std::max(versionNumber, kCurrentFormatVersion));
    write_waves(w, d);
    write_forces(w, d);
    write_corrosion_zones(w, d);
    write_superstructure(w, d);
    write_curtain(w, d);
    write_piles(w, d);
    write_installation(w, d, flag);
    write_soil(w, d.SoilProfile[0], 0);
    write_factors(w, d);
    write_wave_tables(w, d);
    write_soil(w, d.SoilProfile[1], 1);
    write_tail(w, d);
}

}  // namespace

std::vector<FieldUse> FieldUses(const ProjectData& d) {
    // The calculation input differs from the project file in one label only: the same fields.
    Writer w;
    write_all(w, d, kCurrentFormatVersion, kSaveProject);
    return w.uses();
}

std::vector<std::vector<LineItem>> LineItems(const ProjectData& d) {
    Writer w;
    write_all(w, d, kCurrentFormatVersion, kCalcInput);
    return w.items();
}

std::optional<std::string> RenderData(const ProjectData& d, int versionNumber, std::string& error, int flag) {
    Writer w;
    write_all(w, d, versionNumber, flag);
    if (!w.ok()) {
        error = w.error();
        return std::nullopt;
    }
    std::string out;
    for (const std::string& line : w.lines()) {
        auto bytes = utf8_to_cp932(line);
        if (!bytes) {  // raw texts are checked above; the fixed texts always convert
            error = "cp932: " + line;
            return std::nullopt;
        }
        out += *bytes;
        out += "\r\n";
    }
    return out;
}

}  // namespace qpx::File_io
