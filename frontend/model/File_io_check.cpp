// The input checks before a save or a calculation run: the first check that fails shows its
// message box and refuses; a project that passes every check may be written.
#include "File_io.h"

#include "CorrosionCheck.h"
#include "Strtool.h"
#include "UiPort.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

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
};

std::optional<Refusal> CheckSuperstructureBottom(const ProjectData& d) {
    const int n = std::clamp<int>(d.SuperPointCount, 0, kSuperPointRoom);
    // Exact: the outline point is typed as the same number as the bottom level.
    for (int i = 0; i < n; ++i)
        if (d.SuperPointY[i] == d.StructureLevel[1]) return std::nullopt;
    return Refusal{"上部工下面高と上部工構成点が一致しません。", kInputError};
}

// A side without any corrosion range has no start either: it is refused like a wrong start,
// rather than judged by a value left over from a longer table.
std::optional<Refusal> CheckRangeStart(const ProjectData& d, int side, std::string_view text) {
    const CorrosionTableRec& t = d.CorrosionTable[side];
    if (t.count > 0 && std::fabs(t.upper[0] - d.StructureLevel[1]) < kRangeStartTolerance - kDecimalSlack) return std::nullopt;
    return Refusal{std::string(text), kInputError};
}

std::optional<Refusal> CheckCorrosionLoss(const ProjectData& d, FrontEndState& st) {
    // Judged afresh at every check, so that a corrected thickness is never refused by the
    // verdict of an earlier run.
    CheckCorrosionThickness(d, st);
    if (st.CorrosionCheckOk) return std::nullopt;
    return Refusal{"腐食後の杭の厚みが 0 以下になる部分があります。\r" + st.CorrosionCheckMsg[0] + "\r" +
                       st.CorrosionCheckMsg[1],
                   kInputError};
}

std::optional<Refusal> CheckTideStudied(const ProjectData& d) {
    for (int k = 0; k < 4; ++k)
        if (d.StudyPattern[k] == 1 || d.StudyPattern[k] == 2) return std::nullopt;
    return Refusal{"潮位が検討されていません。", kSettingError};
}

// Values a project file may bring that the page would not let the user type: they are refused
// before they reach a file or a run, never cut.
std::optional<Refusal> CheckRooms(const ProjectData& d) {
    if (Strtool::AnsiLenB(d.ProjectTitle) > kTitleRoom)
        return Refusal{"業務名称が半角60文字（60バイト）を超えています。", kInputError};
    if (Strtool::AnsiLenB(d.ArbitraryTideName) > kTideNameRoom)
        return Refusal{"任意潮位名称が半角15文字（15バイト）を超えています。", kInputError};
    // The page takes 51 points, the model's room, so that such a file is shown and kept whole;
    // the project file and the calculation input hold 50.
    if (d.SuperPointCount > kWriteSuperPoints) return Refusal{"上部工構成点が50点を超えています。", kInputError};
    const char* side[] = {"前杭側", "後杭側"};
    for (int s = 0; s < 2; ++s)
        if (d.CorrosionTable[s].count > kWriteCorrosionRanges)
            return Refusal{std::string("腐食速度の範囲(") + side[s] + ")が8つを超えています。", kInputError};
    if (d.FatigueWaveBlock.count > kWriteFatigueRows)
        return Refusal{"疲労限界用の波高ランクが20を超えています。", kInputError};
    for (int s = 0; s < 2; ++s)
        if (d.SoilProfile[s].count > kWriteSoilLayers)
            return Refusal{std::string("土層数(") + side[s] + ")が15を超えています。", kInputError};
    const char* time[] = {"波圧時", "地震時"};
    for (int s = 0; s < 2; ++s)
        if (Strtool::AnsiLenB(d.ExtForceName[s]) > kExtForceNameRoom)
            return Refusal{std::string("その他外力の名称(") + time[s] + ")が半角19文字（19バイト）を超えています。",
                           kInputError};
    return std::nullopt;
}

// A damaged file may hold a formula code that no button of page 2 stands for: nothing would
// say which of the two wave tables the calculation is to read.
std::optional<Refusal> CheckWaveFormula(const ProjectData& d) {
    if (d.WaveFormula == 1 || d.WaveFormula == 2) return std::nullopt;
    return Refusal{"波圧算定式が指定されていません。", kSettingError};
}

std::optional<Refusal> FirstRefusal(const ProjectData& d, FrontEndState& st) {
    if (auto r = CheckRooms(d)) return r;
    if (auto r = CheckWaveFormula(d)) return r;
    if (auto r = CheckSuperstructureBottom(d)) return r;
    if (auto r = CheckRangeStart(d, 0, "腐食速度の開始位置(前杭側)が上部工下面高と一致しません。")) return r;
    if (auto r = CheckRangeStart(d, 1, "腐食速度の開始位置(後杭側)が上部工下面高と一致しません。")) return r;
    if (auto r = CheckCorrosionLoss(d, st)) return r;
    return CheckTideStudied(d);
}

}  // namespace

int CheckInput(const ProjectData& d, FrontEndState& st, UiPort& ui) {
    const std::optional<Refusal> refusal = FirstRefusal(d, st);
    // The verdict has been shown (or was not needed): it never carries over to a later check.
    st.CorrosionCheckOk = true;
    if (!refusal) return 0;
    ui.MsgBox(refusal->text, refusal->title, MsgButtons::Ok, MsgIcon::Stop);
    return 1;
}

}  // namespace qpx::File_io
