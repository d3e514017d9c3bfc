// Line and token readers of the engine's result files and the calculation input file, shared by
// the report generator and the check-list program.
//
// A line whose first byte is "$" is a comment; values are blank-separated tokens, a text may be
// quoted with single quotes. The bytes these routines test (blank, quote, newline, "$") never
// occur as the second byte of a cp932 character, so Japanese names pass through whole.
#pragma once

#include "files.h"

#include <cstddef>
#include <string>
#include <string_view>

// Reads lines into line until one whose first byte is not "$"; at the end of the file line keeps
// what it held before the call. Lines are read without their line end, up to kLineLimit bytes (files.h).
// True when a data line was read, false at the end of the file.
bool get_line(std::string& line, LineReader& file);

// Ends buf at its first newline (LF or CR) and cuts it to a room of n bytes including the
// terminating NUL of the fixed buffers the formats were made for (so at most n-1 bytes remain),
// never in the middle of a double-byte character.
void cut_nl(std::string& buf, std::size_t n);

// The reason every reader of every program gives for a quote without its partner on its line,
// after its own words for the file and the line (cp932): 「引用符[']の対がありません」.
std::string unpaired_quote_words();

// Moves the next token of line into tok and removes it from line:
//  - leading blanks (0x20 only) are skipped;
//  - a token that starts with a single quote runs to the closing quote and keeps both quotes;
//  - otherwise the token runs to a blank, a newline or the end, and may be empty;
//  - a lone "-" is returned and left in the line, so every later call returns "-" again
//    (a value written as "-" reads as 0, and so does the rest of its line).
// False, with line as it was and tok empty, for a quote without its partner on the line: only
// the caller knows the file and the line, so it refuses them with unpaired_quote_words().
[[nodiscard]] bool get_tok(std::string& line, std::string& tok);

// The calculation input TZN_WIN.CAL is read by the engine and by the check list; both refuse a
// value of it in the same words, so that a refusal reads alike whichever program meets it first.
// Fatal: "入力データファイル[file]のN行目：text" (text cp932).
[[noreturn]] void cal_refuse(const std::string& file, int line_no, const std::string& cp932_text);

// A name of the calculation input (the arbitrary tide level's, the other forces') is the first
// word of its line: the blanks before it and what follows it are no part of it.
std::string cal_name_word(std::string_view raw);
// The refusal (cp932) of one that the result files could not carry, with item
// (UTF-8) the name's name: a word beginning with "$" would be taken for a label there, and a
// quote would open a quoted word for every reader of those files. Empty where the word is fine.
std::string cal_name_fault(std::string_view word, const char* item);
