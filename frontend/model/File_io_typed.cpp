// The rules that the pages hold a typed value to, kept here so that the check before a run holds
// a value that came from a file to the very same rule, in the same words, and lands on the same
// box: a project file may carry what no page lets a user type.
#include "File_io.h"
#include "File_io_items.h"

#include "VbNumber.h"
#include "cp932.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace qpx::File_io {

std::pair<double, double> FieldSpan(const FieldUse& u) {
    const std::string& pattern = u.pattern;
    const size_t point = pattern.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(pattern.size() - point - 1);
    const int tail = decimals ? decimals + 1 : 0;
    const double step = std::pow(10.0, -decimals);
    const double high = std::pow(10.0, u.room - tail) - step;
    const double low = u.room - tail - 1 > 0 ? -(std::pow(10.0, u.room - tail - 1) - step) : 0.0;
    return {std::max(low, u.chainLow), std::min(high, u.chainHigh)};
}

std::optional<std::string> FieldFault(const FieldUse& u, double value, std::string_view item) {
    const std::string name(item);
    const bool whole = u.pattern.find('.') == std::string::npos;
    if (whole && value != std::trunc(value)) return "「" + name + "」には整数を入力して下さい。";
    // The range holds the value as the field writes it, which is what the calculation reads.
    const auto [low, high] = FieldSpan(u);
    const double written = u.fits ? Val(u.shown) : value;
    if (u.fits && written >= low && written <= high) return std::nullopt;
    return "「" + name + "」には " + FormatPattern(low, u.pattern) + " から " + FormatPattern(high, u.pattern) + " までの" +
           (whole ? "整数" : "数値") + "を入力して下さい。";
}

std::optional<std::string> TextFault(std::string_view text, std::string_view item) {
    // Judged on the bytes the calculation input gets; a text with no cp932 form is the writer's
    // to refuse.
    const std::optional<std::string> bytes = utf8_to_cp932(text);
    if (bytes && control_byte_at(*bytes) != std::string::npos)
        return "「" + std::string(item) + "」には制御文字（タブなど）を使えません（計算データに書けない文字です）。";
    return std::nullopt;
}

std::optional<std::string> WordFault(std::string_view text, std::string_view item) {
    if (std::optional<std::string> fault = TextFault(text, item)) return fault;
    const std::string name(item);
    if (text.find('\'') != std::string_view::npos)
        return "「" + name + "」には「'」を使えません（計算データに書けない文字です）。";
    // Blanks before the sign, half or full width, as a page trims a typed text.
    size_t first = 0;
    for (;;) {
        if (first < text.size() && std::string_view(" \t\r\n\f\v").find(text[first]) != std::string_view::npos) ++first;
        else if (text.substr(first).starts_with("\u3000")) first += 3;
        else break;
    }
    if (first < text.size() && text[first] == '$')
        return "「" + name + "」の先頭には「$」を使えません（計算データに書けない文字です）。";
    return std::nullopt;
}

namespace {

InputItem box(int page, const char* control, int index) { return InputItem{page, control, index}; }
InputItem cell(int page, const char* control, int index, int row, int col) {
    return InputItem{page, control, index, row, col};
}

}  // namespace

std::optional<InputItem> InputItemOf(std::string_view modelName, const ProjectData& d) {
    const auto [pattern, i] = SplitModelName(modelName);
    const auto at = [&i](size_t k) { return k < i.size() ? i[k] : 0; };
    const bool goda = d.WaveFormula == 1;
    // Page 1: txt_gm1(1..5) the levels, (6..9) the tide levels.
    if (pattern == "StructureLevel") return box(1, "txt_gm1", 1 + at(0));
    if (pattern == "TideLevel") return box(1, "txt_gm1", 6 + at(0));
    // The wave grids: page 2's by tide (data from column 2), page 4's serviceability grid by tide,
    // its fatigue grid by rank (data from column 1).
    static const std::map<std::string, int, std::less<>> mainCols = {
        {"SigWaveHeight", 2}, {"DesignWaveHeight", 3}, {"WavePeriod", 5},
        {"WaveLength", 6},    {"IncidentAngle", 7},    {"BreakingDepthLevel", 10}};
    if (const auto c = mainCols.find(pattern); c != mainCols.end())
        return cell(2, goda ? "ZFLG_WV1" : "ZFLG_WV2", 0, 1 + at(0), c->second);
    static const std::map<std::string, int, std::less<>> limitCols = {{"hd", 3}, {"h13", 2}, {"t", 5},
                                                                      {"l", 6},  {"beta", 7}, {"hb", 8}};
    static const std::map<std::string, int, std::less<>> fatigueCols = {{"hd", 1}, {"h13", 2}, {"t", 4},
                                                                        {"l", 5},  {"beta", 6}, {"hb", 7}};
    constexpr std::string_view kLimit = "LimitWaveBlock.", kFatigue = "FatigueWaveBlock.";
    if (pattern.starts_with(kLimit) && i.size() == 1)
        if (const auto c = limitCols.find(pattern.substr(kLimit.size())); c != limitCols.end())
            return cell(4, "ZFLG_CWsg", 0, 1 + at(0), c->second);
    if (pattern.starts_with(kFatigue) && i.size() == 1) {
        if (pattern == "FatigueWaveBlock.ni") return cell(4, "ZFLG_CWhg", 0, 1 + at(0), goda ? 8 : 7);
        if (const auto c = fatigueCols.find(pattern.substr(kFatigue.size())); c != fatigueCols.end())
            return cell(4, "ZFLG_CWhg", 0, 1 + at(0), c->second);
    }
    // Page 3's outline grid: X in column 1, Y in 2.
    if (pattern == "SuperPointX") return cell(3, "ZFLG_Jbk", 0, 1 + at(0), 1);
    if (pattern == "SuperPointY") return cell(3, "ZFLG_Jbk", 0, 1 + at(0), 2);
    // Page 4's plate: txt_gm7(0..5) the dimensions a to n, (14) g.
    if (pattern == "CurtainDim") return box(4, "txt_gm7", at(0) == 6 ? 14 : at(0));
    // Page 5: txt_gm8(2k) front, (2k + 1) rear.
    static const std::map<std::string, int, std::less<>> pileBoxes = {
        {"PileSpacing", 0},   {"PileLength", 2},      {"EmbedLength", 4},         {"PileAngle", 6},
        {"PushEffectiveHeight", 8}, {"PullEffectiveHeight", 10}, {"PileDiameter", 12}, {"PileThickness1", 14},
        {"PileThickness2", 16},     {"ThicknessChangePos", 18}};
    if (const auto b = pileBoxes.find(pattern); b != pileBoxes.end()) return box(5, "txt_gm8", b->second + at(0));
    if (pattern == "PileRowSpacing") return box(5, "txt_gm8", 20);
    if (pattern == "JointReduction") return box(5, "txt_gm8", 25);
    // Page 6: txt_gm9(k) front, (k + 9) rear.
    static const std::map<std::string, int, std::less<>> tipBoxes = {
        {"TipValues.tipN", 0},       {"TipValues.meanN4D", 1},  {"TipValues.plugging", 2},
        {"TipValues.tipResistN", 3}, {"TipValues.embedRatio", 4}, {"TipValues.tipMeanN", 5},
        {"TipValues.tipN2", 6},      {"TipValues.tipN3", 7},      {"TipValues.qu", 8}};
    if (const auto b = tipBoxes.find(pattern); b != tipBoxes.end()) return box(6, "txt_gm9", b->second + 9 * at(0));
    // Page 7's soil grids (one per side): level in column 1, N in 6.
    if (pattern == "SoilProfile.level") return cell(7, "ZFLG_Doso", at(0), 1 + at(1), 1);
    if (pattern == "SoilProfile.n") return cell(7, "ZFLG_Doso", at(0), 1 + at(1), 6);
    return std::nullopt;
}

}  // namespace qpx::File_io
