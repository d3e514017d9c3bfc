// Folder read/: the readers of the engine's result files (CWALL.SIK, KUIHAN.SIK, KUIHAN2.SIK,
// CWALL2.SIK) into the report tables of rep_tables.h; this file holds what they share.
//
// A result file of the engine being read data line by data line, field by field.
//
// The engine writes every file the report reads, so a file that ends before a data line the
// report needs, a count outside what a table or a page can hold, or a switch, code or index
// outside the values the engine writes means the file is not the one this report was made for.
// Each ends the run at the physical line where reading failed, saying why, in the words the
// engine's reader uses for its own input: "報告書作成用ファイル(NAME)のn行目：<reason>", for
// instance
//   値が足りません                       a field the line lacks (a line cut short or emptied)
//   余分な値[x]があります                a field left over after the last one the reader takes
//   値[1x]が数値ではありません           no number (a letter, "inf", "nan", "0x1p3")
//   値[1.0]が整数ではありません          a point or an exponent in a whole number
//   値[1e308]が大きすぎます / 値[1e-400]が小さすぎます
//   値[7]は0、1のどれでもありません      a switch or code the engine never writes
//   値[12]が0から10の範囲にありません    a count past its table's room
//   値[9]に対して続く行が 4 行しかありません（9 行必要です）   a count past the lines that follow
//   ファイルが途中で終わっています       at the line that should have followed the file's last
//   行末の改行がありません               a last line cut off before its line end
//   データの終わりの後に値[x]があります  a data line after the end the file's layout fixes
// and, where a quoted value breaks the text rule (text_fault), "文字列に制御文字があります" (or
// the rule's other words) in place of the value, so that a message never holds a byte no
// reader shows. A number is one whole token. A real is refused past kResultLimit, spelled as an
// infinity or "nan", and below the least normal double (a literal that underflows); 0 reads.
//
// A field left over is refused when the reader moves on to the next line or finishes the file.
// Where a layout's count depends on a code written earlier, the reader asks for the count that
// code gives. A line the reader drops whole (skip_lines, or next() with no field taken) is not
// counted. The format's own shorthand stays: a lone "-" reads as 0 and so does the rest of its
// line, and exponent notation reads in a real.
#pragma once

#include "field_words.h"
#include "files.h"
#include "result_range.h"

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// A value that reads as a finite double but is far too large for any use (1e308) is refused
// where it stands (kResultLimit) instead of overflowing in the report's arithmetic. What a value
// out of all proportion below the limit still makes of the arithmetic (a division by 1e-300) is
// caught where it would be written: refuse_non_finite_result.

// Ends the run when a value the report is writing is not finite (numfmt_on_non_finite): such a
// value can only come from a value of a result file out of all proportion, too large or too
// small, so the run is refused for the value read that lies farthest from 1 in orders of
// magnitude, at its file and line: "報告書作成用ファイル(NAME)のn行目：値[1e-300]が小さすぎます"
// (or "が大きすぎます"). No report then holds "inf" or "nan".
[[noreturn]] void refuse_non_finite_result();

// Runs alloc, which sizes the report table named table; when memory runs out the run ends with
// "メモリー(table)を確保できません。".
void alloc_table(const char* table, const std::function<void()>& alloc);

// Ends the run for the file name (upper case, as the report names it) at the physical line line,
// cp932_why saying what is wrong: "報告書作成用ファイル(NAME)のn行目：<why>".
[[noreturn]] void malformed(std::string_view name, int line, const std::string& cp932_why);
// The same without the line, for a file that has no lines (a binary file):
// "報告書作成用ファイル(NAME)：<why>".
[[noreturn]] void malformed_file(std::string_view name, const std::string& cp932_why);

// The blank-separated fields of a line as they stand.
std::vector<std::string_view> line_fields(std::string_view line);
// Whether line holds exactly n fields, each a number as the engine writes one (a real token).
bool numbers_line(std::string_view line, std::size_t n);

class ResultIn {
public:
    // Opens name in dir; when it is missing the run ends with missing_utf8 (its "%s" is the name).
    ResultIn(const std::filesystem::path& dir, std::string_view name, const char* missing_utf8);
    // Opens name with the usual message "報告書作成用ファイル(name)が見つかりません。".
    ResultIn(const std::filesystem::path& dir, std::string_view name);

    void next();                  // the next data line; refused at the end of the file
    // The next data line when the file has one; false at the end of the file.
    bool try_next();
    void skip_lines(int n);       // n data lines read and dropped
    // The current data line as it stands, taken as a text (text_rule).
    const std::string& whole() const { return text_rule(whole_); }
    bool starts_blank() const { return !whole_.empty() && whole_[0] == ' '; }

    // The next field as text; refused when the line has no more. A text field (a name of a tide
    // or a force, a caption) holds the engine's copy of a text of its input, so it keeps the text
    // rule of every text the programs read (text_rule).
    std::string s();
    // A last text field that the writer leaves out when it is empty: empty when the line has no
    // more.
    std::string s_opt();
    // The next field as a whole number (sign and digits only); refused when the line has no more.
    int i();
    // The next field as a real; refused when the line has no more.
    double d();
    // The next field as a level, depth, length or coordinate in metres: a real refused, as a
    // count out of its room is, outside -kResultSpan..kResultSpan
    // ("値[99999.000000]が-2000から2000の範囲にありません").
    double m();
    void skip(int n = 1);         // number fields read (whole, as by d()) and dropped
    // A whole number that sizes a table: refused when it lies outside least..max.
    int count(int max, int least = 0);
    // The same for a count of items that follow it, each at least lines_each data lines: refused
    // at the count's own line as well when the file holds fewer lines after it than the count
    // needs ("値[9999999]に対して続く行が 16 行しかありません（29999997 行必要です）"), never
    // at the file's end or at a line of what follows.
    int count_ahead(int max, int least, long long lines_each);
    // The data lines after the current one, at most max, as they stand: for a count whose items
    // the reader tells by their layout, judged at the count's own line.
    std::vector<std::string> lines_ahead(std::size_t max) { return file_.data_lines_peek(max); }
    // A switch or code: refused unless it is one of allowed.
    int sw(std::initializer_list<int> allowed);
    // Checks a value read earlier on the current line; utf8_why says what is wrong when it fails.
    void check(bool ok, const char* utf8_why);
    // The token of the field read last, as it stands in the file (cp932).
    const std::string& last_field() const { return tok_; }

    // The layout ends here: a further data line that holds anything but blanks is refused.
    void finish();
    // The current line must hold no field after the ones taken; the readers need not call it,
    // moving on to the next line or finishing the file checks it too.
    void end_line();
    [[noreturn]] void bad(const std::string& cp932_why);   // refused at the current line
    int line_no() const { return cur_line_no_; }   // the line of the current data line
    // Ends the run at the current line for the field value (cp932 bytes as read): utf8_what says
    // what is wrong with it, its "%s" the value, in the words the engine uses for its own input.
    [[noreturn]] void refuse_value(const std::string& value, const char* utf8_what) const;

private:
    // t, a text of the current line, when it keeps the text rule (text_fault); else the run ends
    // at the line: "報告書作成用ファイル(NAME)のn行目：文字列に制御文字があります" (or the rule's
    // other words).
    const std::string& text_rule(const std::string& t) const;
    bool read_data(std::string& line);
    // The next token of the current line; a field the line lacks is refused.
    const std::string& field();
    void take(std::string& line, std::string& tok) const;
    LineReader file_;
    std::string name_, line_, whole_, tok_;
    int cur_line_no_ = 0;
    bool taken_ = false;       // a field of the current line has been taken: its end is checked
};
