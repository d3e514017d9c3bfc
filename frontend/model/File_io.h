// The labelled project format: written from the model as a project file or as the calculation
// input file "TZN_WIN.CAL", and read back into the model from project files of every version.
#pragma once

#include "ProjectData.h"
#include "pile_wall.h"
#include "UiPort.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
// cp932 bytes of the project title (the page asks for 60 half-width characters) and of the
// arbitrary tide level's name (the room the batch programs keep for it).
constexpr int kTitleRoom = 60;
constexpr int kTideNameRoom = 15;
// cp932 bytes of the name of a further external force: the row name of the engine's table of
// the forces.
constexpr int kExtForceNameRoom = 19;

// The whole file as cp932 bytes with CR LF line ends, stamped with the format version
// max(versionNumber, 2145). Checks everything before anything is formatted out: a value that
// does not fit its field (a field after the first on its line must leave a blank before it), a
// raw text that starts with "$", breaks its line, is not cp932 or is longer than 254 bytes, a
// count over its room, a DrivingMethod outside 1-3 or a TipTreatment outside 1-6 under method 2.
// On failure: nullopt, and error (UTF-8) names the item as the pages name it. flag (kSaveProject or kCalcInput)
// chooses the one label that differs: the pile-tip line's.
std::optional<std::string> RenderData(const ProjectData& d, int versionNumber, std::string& error,
                                      int flag = kSaveProject);

// A number field as the writer writes it: where the value stands in the model (for a value the
// writer derives, an address that is no model field), its display pattern, the characters it may
// take on its line, the value as written, whether it fits, and the item as the pages name it;
// and the values the calculation chain takes for it, where it takes fewer than the field holds
// (a page refuses, when typed, what lies outside either).
struct FieldUse {
    const void* field;
    std::string pattern;
    int room;
    std::string shown;
    bool fits;
    std::string item;
    double chainLow = -1.0e300;
    double chainHigh = 1.0e300;
    std::string name;     // the model name ("SoilProfile[0].n[2]")
    double value = 0.0;   // the value as the model holds it
    // What the page stores for a typed negative, where it stores one as a value of its own
    // rather than refusing it (the joint reduction); a typed negative is judged as that value.
    std::optional<double> negativeStoredAs = std::nullopt;
    // Whether a program reads the field under the design's own choices (the design method, the
    // seismic level studied, the input mode of the seismic coefficient). A field no program reads
    // is judged only by whether its line can hold it: it is written with the trailing zeros of its
    // decimals left out where the full pattern would not fit, which loses nothing.
    bool read = true;
    // The values the calculation's reader takes in the field, read or not (its range check): a
    // field that no program reads is held to these and to its line, not to chainLow/chainHigh,
    // which a column of a grid may narrow to the range every row of it can carry.
    double takenLow = -1.0e300;
    double takenHigh = 1.0e300;
};
// The pattern of the tip values (page 6) in the file: the two decimals their page shows.
constexpr std::string_view kTipValuePattern = "#0.00";
// The joint reduction (%) that page 5 stores for a typed negative.
constexpr double kNegativeJointReductionStored = 1.0;
// Every number field that RenderData writes for d, in file order. The project file and the
// calculation input hold the same fields.
std::vector<FieldUse> FieldUses(const ProjectData& d);

// A model item as a line of the file holds it: its model name ("PileLength[1]"), the field and
// the field's type.
struct LineItem {
    enum class Type { Real, Int16, Int32, Text };
    std::string name;
    const void* field;
    Type type = Type::Real;
};
// The items of every line that RenderData writes for d, by line (element 0 the file's first
// line), in the order they stand on the line; a label or a constant line holds none. The project
// file and the calculation input have the same lines.
std::vector<std::vector<LineItem>> LineItems(const ProjectData& d);

// A batch program's message in the pages' words. A refusal of a value of the calculation input
// begins "入力データファイル[TZN_WIN.CAL]のN行目："; when line N holds items, the file and the line
// give way to the item as the pages name it (its page, box or column and row), the rest of the
// message kept, and item is the one the user lands on. On a line of several items that is the
// one the message names (the pile of a pile pair, the column of a soil layer); when it names
// none, the line's row is named and its first item taken. Any other message is kept as it stands,
// without an item.
struct PageWordsRec {
    std::string text;
    std::optional<LineItem> item;
};
PageWordsRec CalcMessageInPageWords(std::string_view message, const std::vector<std::vector<LineItem>>& lines);

// The rules a page holds a typed value to, in the page's words (UTF-8), so that the check
// before a run holds a value from a file to the same rule: nullopt when the value is taken.
// FieldFault: the value of a number field as the writer writes it (a fraction in a whole-number
// field, a value its room or the calculation chain does not take); item names the field.
// TextFault: a text that the calculation input carries (the title, a name), holding a control
// byte, which every program's reader refuses.
// WordFault: a name that the calculation input carries, by TextFault, holding a quote or
// beginning with "$".
std::optional<std::string> FieldFault(const FieldUse& use, double value, std::string_view item);
std::optional<std::string> TextFault(std::string_view text, std::string_view item);
std::optional<std::string> WordFault(std::string_view text, std::string_view item);
// The text (UTF-8) with each control byte shown as \xNN, for a message that names a text and
// must stay one line.
std::string ShownText(std::string_view utf8);
// Why the project file name `name` (UTF-8) cannot name a project: its stem is the run's title,
// which CAL_DATA carries into every page head, so it must have a cp932 form that keeps the text
// rule of every program's reader (no tab, no line end, ...). One line ending in `verb`
// ("保存できません"); "" when the name can be used.
std::string TitleNameProblem(const std::string& name, std::string_view verb);
// The ends of what a field takes: its room's, narrowed to the calculation chain's.
std::pair<double, double> FieldSpan(const FieldUse& use);
// A pile's walls and its change as the calculation input holds them (each value in its field's
// pattern), from the one rule of them (rules pile_wall.h): every check of the front end that
// asks whether a pile changes its wall, and where, asks this. p: 0 front, 1 rear.
pile_wall::Pile HeldPileWalls(const ProjectData& d, int p);

// Writes the model to path (flag kSaveProject or kCalcInput). The file is written beside the
// target under a temporary name and renamed over it, so the target is either the old file or the
// complete new one. The hourglass shows meanwhile. On failure a message box (exclamation icon,
// title ProgramTitle) names the item or the file, nothing is written, and the result is false.
// On success with kSaveProject: ProjectFolder/ProjectFileName from path, the caption
// "ﾄﾞﾙﾐｱ２ - " + the name without its extension, ProjectDirty cleared.
bool WriteData(const std::string& path, int flag, const ProjectData& d, FrontEndState& st, UiPort& ui);

// Reads a project file of the current layout or of any earlier version into d, and sets
// FileVersion, the caption (TitledCaption(ProjectFileName): the caller sets the name first),
// ProjectDirty (cleared; set when an old gravitational-unit file was converted to SI, or when
// the reading warned) and ReadWarned.
// The layout is recognised by content: a first line holding only a number of 2000 or more is a
// version line, and a file without one is of the older product's layout (version 1000); then
// every label line of that version's layout must stand where the layout puts it.
// Items the file's version does not hold take the values of templ (the template project), so a
// file always opens the same way whatever was open before; the version defaults then apply.
// The file is read into a copy. It is refused with a message box naming the file, d and the
// state unchanged and the result false, when it cannot be read or is empty
// (path + " ﾌｧｲﾙを開けません。"), when its version is newer than this program's (a newer version
// wrote it), or when its layout is not recognised. A file that ends early, holds a count over
// its room, a field that is not one whole number of its item (a real, or a whole number within
// the item's range or set, as the writer writes them), or data after the layout's end is read as
// far as it goes (counts clamped; a missing item takes the default that older files lacking it
// get, else templ's value; a damaged field takes templ's value) and a warning names the file
// (and the line and item of each damaged field); the project then differs from its file:
// ProjectDirty and ReadWarned are set, and the result is true.
bool ReadData(const std::string& path, ProjectData& d, FrontEndState& st, UiPort& ui, const ProjectData& templ);

// A field of a project file that did not hold a value its item can take: no one whole number
// (a letter inside a real, a blank field), a fraction or a number out of range for a whole
// number, a code outside its item's set; text other than blanks or the writer's own fixed text
// after the line's last field (the field before it is then the damaged one); or any field of a
// line whose label is that of another line of the layout (a shifted line), or, among lines whose
// labels share their item word, the word after it of another line of the group (two such lines
// exchanged). From the current layout (2145) on, a whole-number field holding a point or an
// exponent ("1.000", "1.", "1e0") is damaged too: the writer writes those digits only, but for
// the crack method and the chloride check, which it writes with decimals. The item keeps the
// value of the base (the template).
struct FieldDamage {
    int line = 0;       // from 1
    std::string item;   // the item as the pages name it ("〔基本条件〕耐用年数（腐食）"), or a label line's label
    std::string text;   // the field as the file holds it, blanks around it removed (UTF-8)
    bool operator==(const FieldDamage&) const = default;
};

// What a reading gave, for callers that parse bytes without the user interface.
struct ReadOutcome {
    ProjectData data;
    int version = 0;                   // the file's format version (1000 for the older product)
    bool endedEarly = false;           // the file ended before the last line of its version
    std::vector<std::string> clamped;  // counts over their room: the items as the pages name them
    std::vector<FieldDamage> damaged;  // fields whose value was not taken, in file order
    int dataAfterEnd = 0;              // first line (from 1) holding data after the layout's end; 0 none
    // The layout's label lines: how many the file holds where the layout puts them, and the
    // first line (from 1) where it puts one and the file holds something else (0: none).
    int labelLines = 0;
    int strayLine = 0;
    // Lines whose label word is neither their item's own nor another line's (older wording):
    // read by position.
    int otherLabels = 0;
    // The file is in the layout of its version: every label line it reaches stands in its place,
    // and it reaches at least one. Anything else is no project file of this program's.
    bool recognised() const { return strayLine == 0 && labelLines > 0; }
    // The project read differs from what the file holds, or the file holds more than was read.
    bool warned() const { return endedEarly || !clamped.empty() || !damaged.empty() || dataAfterEnd != 0; }
};
// The largest file opened as a project: 1 MiB. The largest project the writer puts on file
// (every list at its room, every text at its room) takes about 10 KB, and the reader's rooms allow
// a few lines more; a file a hundred times that is no project, and reading one whole (a log, a
// link to /dev/zero) must not exhaust the memory.
constexpr long long kProjectFileLimit = 1 << 20;

// The bytes of the file at path, when it is a regular file of at most kProjectFileLimit bytes.
// Anything else is refused at once, never waited for (a FIFO, a device, a folder, a larger file):
// nullopt, and refusal holds the message naming the file. The one way the front end reads a
// project file, the template included.
std::optional<std::string> ReadProjectFile(const std::string& path, std::string& refusal);

// Parses the bytes of a project file on top of base (see ReadData). No conversion to SI.
ReadOutcome ParseData(std::string_view bytes, const ProjectData& base);

// The template project: "NEWFILE.QZ2" of the program folder read on top of a blank model
// (a blank model when the file is missing).
ProjectData LoadTemplate(const FrontEndState& st);

// Old-file conversion (gravitational units to SI), in place; FileVersion becomes 2110.
void ConvertToSI(ProjectData& d, FrontEndState& st);

// The corrosion ranges of both pile sides from the five corrosion zones (files before 2137).
void BuildCorrosionTables(ProjectData& d);

// Splits a path at its last "/" into the folder (with the "/") and the file name.
void SplitPath(const std::string& path, std::string& folder, std::string& name);

// The file name without its extension ("A.QZ2" -> "A", "proj" -> "proj", "a.b.qz2" -> "a.b").
std::string FileStem(std::string_view name);

// "ﾄﾞﾙﾐｱ２ - " + FileStem(name).
std::string TitledCaption(std::string_view name);

// {====== File commands used by the main window

// The untitled caption "ﾄﾞﾙﾐｱ２ - 無題" and the untitled project's file name.
std::string UntitledCaption();
inline constexpr std::string_view kUntitledName = "UNTITLED.CDT";

// Where the recent-file list is stored.
inline constexpr std::string_view kSettingsApp = "QPX_SI";
inline constexpr std::string_view kRecentSection = "Recent Files";

// The input checks before a calculation run, in this order: an outline point of the
// superstructure lies at its bottom level; the first corrosion range of the front and of the
// rear pile starts there (less than 0.0001 m off as typed; a side without ranges fails); the
// pile walls outlast the corrosion (CheckCorrosionThickness, judged afresh at every call); a tide
// level is studied.
// The first check that fails shows its message box (OK, stop icon) and the result is 1; 0 when
// every check passes. CorrosionCheckOk is true afterwards either way.
// After those, the values no structure, sea or material can have, page by page, each judged
// only where the calculation reads it and as the calculation input holds it: levels out of
// their order, corrosion that adds steel, waves the calculation cannot take or no sea holds,
// unit weights, pile heads beyond the concrete over them, piles that meet, the curtain plate's
// rebar, soil, and the limit-state factors and materials. A refusal of an item also shows its
// page with the focus on it (UiPort::ShowInputItem).
// Last, two possible designs are asked about (Yes/No, default No): raked piles whose axes meet
// below the superstructure, and a superstructure top above its outline. No stops the run (1)
// and shows the item.
int CheckInput(const ProjectData& d, FrontEndState& st, UiPort& ui);

// The checks before a save (save, save as, the save question): only what has always guarded a
// save, the first five checks above, and the rooms of the file. A value the calculation would
// refuse never stops a save, so that any project a user wants to keep can be kept.
int CheckBeforeSave(const ProjectData& d, FrontEndState& st, UiPort& ui);

// The values a save of d cannot keep: those of a wave formula, an installation method or a tip
// treatment other than d's, which the file has no place for, where they differ (at their pages'
// patterns) from what reopening the saved file on templ, the template, shows. Each element as
// the pages name it ("〔波条件〕砕波の影響（H.H.W.L.）"), group by group as UnkeptBranchGroups
// orders them; empty when nothing is lost, or when d cannot be written at all (the writer then
// says why).
std::vector<std::string> UnkeptBranchValues(const ProjectData& d, const ProjectData& templ);
// The same values grouped by page and by the choice that leaves them out, in this order: the wave
// formula's (page 2), the installation method's and the tip treatment's (page 6), the layers' Kh
// whose K method is not 1 and the layers' E0 whose K method is not 5 (page 7). A group with
// nothing to name is left out; the items of a group keep file order.
struct UnkeptGroup {
    std::string heading;             // the page and the choice ("〔波条件〕選ばれていない波圧算定式の値")
    std::vector<std::string> items;  // as UnkeptBranchValues names them
};
std::vector<UnkeptGroup> UnkeptBranchGroups(const ProjectData& d, const ProjectData& templ);

// Replaces the project by the template "NEWFILE.QZ2" of the program folder, after the save
// question (cancel: nothing happens). A template that cannot be read is reported by ReadData
// and leaves the project as it was; the caption, ProjectFolder (UserProjectFolder) and
// ProjectFileName ("UNTITLED.CDT") are set either way.
void NewFile(ProjectData& d, FrontEndState& st, UiPort& ui);

// Opens a project file after the save question: given 0 asks for it in the open dialog, any
// other value opens path. -1 when cancelled (at the save question or in the dialog), else 0,
// also when the file could not be read: ReadData has then shown why and the project, its
// folder, name and the recent list are as they were. A file read goes to the top of the list.
int OpenFile(int given, const std::string& path, ProjectData& d, FrontEndState& st, UiPort& ui);

// The save question: 0 saved or nothing to save, 1 the user chose not to save (No),
// 2 cancel (Cancel, closing the box, the input check refused the project, or the save asked
// for did not happen: the question about values the file cannot keep cancelled, no file chosen
// or the write failed).
int ConfirmSave(const ProjectData& d, FrontEndState& st, UiPort& ui);

// Saves under the current name (the caption's, with ".QZ2", over the file of that name in
// ProjectFolder whatever its case), or under a name chosen in the save dialog when the project
// is untitled. When that file is not the one the project was read from (an older ".cdt" beside
// it), or is the one whose reading warned (ReadWarned), it is written over only after the
// overwrite question: No shows the save dialog proposing the name, Cancel gives up. False when the checks refused, no name was chosen or the write failed.
// Before any of that, when the file cannot keep values of a choice the design no longer uses
// (UnkeptBranchGroups), one question names every one of them in a list by page and choice
// (UiPort::MsgBoxList, OK/Cancel, title "保存確認", Cancel the default): Cancel writes nothing
// and gives false.
bool SaveFile(const ProjectData& d, FrontEndState& st, UiPort& ui);

// Saves under a name chosen in the save dialog and puts it at the top of the recent list,
// after the same question as SaveFile about values the file cannot keep.
// False when the checks refused, the question was cancelled, no name was chosen or the write
// failed.
bool SaveFileAs(const ProjectData& d, FrontEndState& st, UiPort& ui);

// The save dialog proposing name, starting in ProjectFolder; the chosen full path or "".
// Every file dialog starting in UserProjectFolder makes that folder first when it is missing.
std::string ShowSaveDialog(const std::string& name, const FrontEndState& st, UiPort& ui);

// Where a name chosen in the save dialog is settled (SaveFile of an untitled project and
// SaveFileAs): a name without an extension gets ".qz2"; an existing file is written over only
// after the question "既存の [name] に上書きしますか？" (title "CHECK") is answered Yes; No shows
// the dialog again proposing the name, Cancel gives up.

// Puts path at the top of the recent list (moving it up when it is listed already) and shows
// the list in the menu.
void AddRecentFile(const std::string& path, UiPort& ui);

// The menu item 1-4 whose caption is path (exact case); false and slot 4 when none is.
bool FindRecentFile(std::string_view path, int& slot, const UiPort& ui);

// Stores path as "RecentFile1", moving the stored paths above slot down one place each: the
// path in slot, or the fourth when path is new, drops out.
void StoreRecentFiles(std::string_view path, int slot, UiPort& ui);

// Shows the stored recent files in the menu items 1 to 4 (and the separator). With nothing
// stored under "RecentFile1" it changes nothing. It writes nothing.
void LoadRecentFiles(UiPort& ui);

// }======

// Writes bytes to path through a temporary file in the same folder and a rename. False when
// anything failed; the target is then unchanged and the temporary file removed.
bool WriteFileAtomic(const std::string& path, std::string_view bytes);

}  // namespace File_io
}  // namespace qpx
