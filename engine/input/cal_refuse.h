// The refusal of a value of the engine's input files, in the one wording every reader of them
// uses; the line readers and the input reader both refuse through it.
#pragma once

#include <string>

// Fatal refusal of a value of the file: "入力データファイル[name]のN行目：text".
[[noreturn]] void cal_refuse(const std::string& file, int line_no, const std::string& cp932_text);
