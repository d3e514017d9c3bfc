// The labelled project format: written from the model as a project file or as the calculation
// input file "TZN_WIN.CAL", and read back into the model from project files of every version.
#pragma once

#include "ProjectData.h"

#include <optional>
#include <string>
#include <string_view>

namespace qpx {

class UiPort;

namespace File_io {

// What WriteData's flag says the file is.
constexpr int kSaveProject = 0;    // a project file: caption, folder, name and ProjectDirty follow it
constexpr int kCalcInput = 1;      // the calculation input file before a run: no state changes

// Rooms of the batch programs' readers: the writer refuses larger counts, naming the item.
constexpr int kWriteSuperPoints = 50;
constexpr int kWriteSoilLayers = 15;
constexpr int kWriteFatigueRows = 20;
constexpr int kWriteCorrosionRanges = 8;
// The engine's line reader splits longer lines.
constexpr int kRawTextRoom = 254;

// The whole file as cp932 bytes with CR LF line ends, stamped with the format version
// max(versionNumber, 2145). Checks everything before anything is formatted out: a value that
// does not fit its field (a field after the first on its line must leave a blank before it), a
// raw text that starts with "$", breaks its line, is not cp932 or is longer than 254 bytes, a
// count over its room, a DrivingMethod outside 1-3 or a TipTreatment outside 1-6 under method 2.
// On failure: nullopt, and error (UTF-8) names the item.
std::optional<std::string> RenderData(const ProjectData& d, int versionNumber, std::string& error);

// Writes the model to path (flag kSaveProject or kCalcInput). The file is written beside the
// target under a temporary name and renamed over it, so the target is either the old file or the
// complete new one. The hourglass shows meanwhile. On failure a message box (exclamation icon,
// title ProgramTitle) names the item or the file, nothing is written, and the result is false.
// On success with kSaveProject: ProjectFolder/ProjectFileName from path, the caption
// "ﾄﾞﾙﾐｱ２ - " + the name without its extension, ProjectDirty cleared.
bool WriteData(const std::string& path, int flag, const ProjectData& d, FrontEndState& st, UiPort& ui);

// Splits a path at its last "/" into the folder (with the "/") and the file name.
void SplitPath(const std::string& path, std::string& folder, std::string& name);

// The file name without its extension ("A.QZ2" -> "A", "proj" -> "proj", "a.b.qz2" -> "a.b").
std::string FileStem(std::string_view name);

// "ﾄﾞﾙﾐｱ２ - " + FileStem(name).
std::string TitledCaption(std::string_view name);

// Writes bytes to path through a temporary file in the same folder and a rename. False when
// anything failed; the target is then unchanged and the temporary file removed.
bool WriteFileAtomic(const std::string& path, std::string_view bytes);

}  // namespace File_io
}  // namespace qpx
