// The run's title, the project's name the front end writes into CAL_DATA, read alike by the
// check list and the report, so that both print the same page heads or both refuse the file.
#pragma once

#include <filesystem>
#include <string>

// The first line of CAL_DATA in dir, cut to at most 63 bytes, never in the middle of a character
// (a longer title is cut, not refused); empty for an empty file. A missing file ends the run with
// "報告書作成用ファイル(CAL_DATA)が見つかりません。"; a title that breaks the text rule
// (text_fault) with "報告書作成用ファイル(CAL_DATA)の1行目：表題に制御文字があります" (or the
// rule's other words). What is cut off is never printed, so only the title kept is judged; but a
// CR in it is a control byte (never a line end), and so is an LF, seen as a second line of the
// file: the writer writes one line.
std::string read_run_title(const std::filesystem::path& dir);
