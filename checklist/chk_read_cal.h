// Reader of the calculation input file TZN_WIN.CAL for the check list, and the message with
// which the check list refuses a run file whose content it cannot print truthfully.
#pragma once
#include <filesystem>
#include <string_view>

// Reads TZN_WIN.CAL of dir into chk_inp (reset first). Fatal when the file is missing, when it
// ends before a data line it must hold, when a data line does not hold the values its place
// calls for (a missing or non-numeric value, or a further value before the label text), when a
// whole-number field is no integer token or outside its set (the engine's own table of sets:
// what the engine refuses, the check list refuses, naming the line and the item), and when a
// data line that is not blank follows the last line of the layout.
void chk_read_cal(const std::filesystem::path& dir = ".");

// "報告書作成用ファイル(<file>)の内容が不正です。(<where>)": file an ASCII name, where_cp932
// the line and why ("12行目：値[inf]が数値ではありません"). Never returns.
[[noreturn]] void chk_malformed(std::string_view file, std::string_view where_cp932);
