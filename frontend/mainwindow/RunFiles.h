// The small files of a calculation run and the removal of the previous run's results, kept
// apart from the window so that they can be checked without one.
#pragma once

#include "UiPort.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qpx::RunFiles {

// Removes the previous run's results from dir before a run writes anything: every file that one
// of the batch programs of the run owns (run_outputs.h, the lists the programs themselves use),
// matched without regard to case; the project files, the template, SYSVER.DAT, MVQPLT.DAT and
// the run's own input files belong to none of them. Every entry that can go goes; false when
// any could not be removed (a folder of such a name is never removed): failed then names them
// (run_outputs::stayed_text).
bool RemoveOldResults(const QString& dir, QString& failed);

// Removes from dir what a program of the run that stopped part way (a refusal, a crash, the
// user's stop) may have written: the outputs of the report generator or of the drawing converter
// (program as the chain names it, "MVQKEEKA.EXE"), so that no report or drawing cut short is
// printed or shown as the run's. Nothing for the other programs: the check list is this run's
// whole or nothing to print, and the engine's files are no report (its dumps tell why it
// stopped). False when any stayed: failed then names them.
bool RemoveStoppedOutputs(const QString& dir, std::string_view program, QString& failed);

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

// The data files a run needs in its own folder: the plot settings, which the result generator
// reads from the folder it works in.
inline constexpr std::array<const char*, 1> kRunDataFiles = {"MVQPLT.DAT"};

// Makes runDir ready for a run: creates it when missing, makes sure files can be made in it,
// and, when it is not dataDir itself, copies the files of kRunDataFiles into it afresh, so that
// every run uses the installation's own. False with a message naming the folder, or the data
// file, when it cannot.
bool PrepareRunFolder(const QString& runDir, const QString& dataDir, std::string& message);

// What an installation needs and lacks, as full paths: the programs of the run and the
// viewer in programDir, the template, the version file, the plot settings and the help's
// folder in dataDir.
std::vector<QString> MissingInstallationFiles(const QString& programDir, const QString& dataDir);

// Names in one message what MissingInstallationFiles finds, if anything: an installation that
// lacks a file says so when the front end starts, not later with a quiet default.
void ReportMissingInstallationFiles(const QString& programDir, const QString& dataDir, UiPort& ui);

// The message when no font of the system covers Japanese: the pages, the drawings and the
// report would show empty boxes or nothing where their Japanese texts stand. The box draws it
// without that font too, so an English sentence that needs none stands beside it.
inline constexpr const char* kNoJapaneseFont =
    "日本語のフォントが見つかりません。画面と帳票の日本語が表示できません。\n"
    "日本語のフォント（パッケージ fonts-noto-cjk）をインストールしてください。\n"
    "No Japanese font is installed: install the package fonts-noto-cjk to show the screens and reports.";

// Says so at start-up when no font covers Japanese (QFontDatabase, from the system's fontconfig).
void ReportMissingJapaneseFont(UiPort& ui);

}  // namespace qpx::RunFiles
