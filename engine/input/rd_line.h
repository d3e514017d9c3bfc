// The engine's line and word readers of its input files (TZN_WIN.CAL, PROGSW.DAT).
#pragma once

#include "files.h"

#include <string>

// Reads lines into buf until one whose first byte is not "$" and returns that first byte (a
// non-zero value for an empty line: '\n'); 0 at the end of the file, buf then keeps what it
// held. Lines are read whole, of any length, without their line end.
int rd_line(std::string& buf, LineReader& f);

// Takes the next word off line into word: leading blanks skipped; a word that starts with a
// single quote runs to the closing quote, both kept; any other word runs to the next blank or
// the end. A word that is exactly "-" is returned and left in the line, so it and every later
// word of that line read as "-" (0 as a number). An exhausted line gives an empty word. A quote
// without its partner is fatal at line line_no of file, as every reader words it:
// "入力データファイル[file]のN行目：引用符[']の対がありません".
void top_cmd(std::string& line, std::string& word, const std::string& file, int line_no);
