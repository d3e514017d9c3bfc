// The program version: read from "SYSVER.DAT" in the program folder, and its number, which heads
// every project file and decides how the reader lays out a file.
#pragma once

#include <string>
#include <string_view>

namespace qpx {

struct FrontEndState;

// The version the program carries when "SYSVER.DAT" is missing or empty: the current file layout.
inline constexpr std::string_view kBuiltInVersion = "1.4.5";

// The first format version of the current layout; the writer never stamps a lower one.
inline constexpr int kCurrentFormatVersion = 2145;

namespace GetSysVer {
// The first item of the file: the text up to the first comma or the end of the first line,
// blanks around it dropped, double quotes removed. "" when the file is missing or unreadable.
std::string ReadItem(const std::string& path);
// Sets VersionString from AppPath + "/SYSVER.DAT", or kBuiltInVersion when that gives "".
void ReadSysVer(FrontEndState& st);
}  // namespace GetSysVer

namespace GetVerNum {
// 2000 + 100 d1 + 10 d3 + d5, dk the digit at character k of the text (0 for anything else
// or a position beyond the end). "1.4.5" gives 2145; "" gives 2000.
int VerNum(std::string_view version);
// Sets VersionNumber from VersionString.
void CalcVerNum(FrontEndState& st);
}  // namespace GetVerNum

}  // namespace qpx
