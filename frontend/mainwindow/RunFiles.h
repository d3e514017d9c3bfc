// The small files of a calculation run and the removal of the previous run's results, kept
// apart from the window so that they can be checked without one.
#pragma once

#include <QDateTime>
#include <QString>

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qpx::RunFiles {

// The previous run's results, removed before a run writes anything, in this order. The
// patterns match without regard to case; the project files, the template, SYSVER.DAT and
// MVQPLT.DAT match none of them.
inline constexpr std::array<const char*, 7> kOldResults = {"*.sik", "*.pdt", "Z*.pzk", "*.qqq",
                                                           "*.pfm", "*.pzk", "CW_KEKKA.DAT"};

// Removes every file of dir that matches a pattern of kOldResults. False when a file could
// not be removed: failed then names it and the files after it are left alone.
bool RemoveOldResults(const QString& dir, QString& failed);

// The report title line of "CAL_DATA": the project file name without its extension,
// "UNTITLED" for a project that has no name yet.
std::string CalDataLine(std::string_view projectFileName);

// The two lines of "TIMEDATE" from one reading of the clock: "yy/mm/dd" and "hh:nn:ss".
std::array<std::string, 2> TimeDateLines(const QDateTime& now);

// The four lines of the converter's order "DXF_CONV.TMP".
inline constexpr std::array<const char*, 4> kConverterOrder = {"MVQPLT.PLT", "MVQPLT.DXF", "0.0", "0.0"};

// Writes name in dir afresh: the lines (UTF-8) in cp932, each ended by CR LF. False when the
// file cannot be written or a line has no cp932 form.
bool WriteLines(const QString& dir, std::string_view name, const std::vector<std::string>& lines);

}  // namespace qpx::RunFiles
