// A cursor over the calculation input file TZN_WIN.CAL for the input reader: data lines in the
// writer's order, the raw text lines that follow their labels, and words read as numbers,
// switches and counts. Every refusal names the file and the line.
#pragma once

#include "cal_fields.h"
#include "cal_ranges.h"
#include "files.h"
#include "readers.h"   // cal_refuse: the fatal refusal of a value of the file at its line

#include <memory>
#include <string>
#include <string_view>

using Quantity = cal_range::Quantity;

// One data line being taken apart word by word. After the values the reader takes, the line
// may hold only its label text (a word beginning with "$"): a further value means the file is
// out of step with the reader (a line doubled or dropped, two fields run together), and the
// next read of the file (CalInput) refuses this line.
class CalLine {
public:
    CalLine(std::string text, int line_no, const std::string& file)
        : rest_(std::make_shared<std::string>(std::move(text))), no_(line_no), file_(&file) {}
    // The next word; fatal when the line has no further word.
    std::string word();
    // The next word as a real; a word that is not a number from end to end ("13.x00",
    // "1.5-2.0") is fatal naming the line and the word ("-" alone reads as 0). Every real is finite and of a
    // magnitude below kRealLimit: no quantity of the file comes near it in the file's units, and
    // a value beyond it (1e308, or 1e999 that reads as infinity) would overflow the arithmetic
    // after. A real other than 0 is at least kRealLeast in magnitude ("値[1e-300]が小さすぎます"):
    // a value that must be positive and is divided by must not make a quotient past any range.
    double r();
    // A real of a quantity with a known range; fatal naming the item outside it (and, as every
    // real, below kRealLeast other than 0).
    double r(const Quantity& q);
    // The next word as a whole-number field of the file (an integer token, or "1.000"): an
    // exponent, a fraction or a value outside the field's set is fatal naming the line and the
    // item, in the words the check list uses as well.
    int whole(const CalWhole& f);
    int line_no() const { return no_; }
    // Fatal refusal of this line with the given cp932 text.
    [[noreturn]] void refuse(const std::string& cp932_text) const;
    // The line goes on with a text that is neither a value nor a label (the unused support-layer
    // lines): what follows the values read is not checked.
    void text_follows() { *rest_ = std::string(); }
    // Fatal when a value follows the ones read (see the class comment).
    void end() const;

private:
    // The next word (into w) read as a real; fatal when it is not a number.
    double number(std::string& w);

    std::shared_ptr<std::string> rest_;   // shared with the CalInput that checks its end
    int no_;
    const std::string* file_;
};

class CalInput {
public:
    explicit CalInput(LineReader& f) : f_(f) {}
    // The next data line (lines beginning with "$" are labels); fatal at the end of the file, or
    // when the data line before it holds a value beyond those read.
    CalLine line();
    // The raw text line right after the next label line that begins with label (cp932): a raw
    // text is read whatever its first byte, so a text beginning with "$" is not taken for a
    // label. Fatal when a data line comes before the label; where bytes that are no cp932 text
    // stand before it, they are named at their line with item (UTF-8), the text's name.
    std::string raw_after(std::string_view label, const char* item);
    // The next physical line as raw text.
    std::string raw_next();
    // The version number of the file's first line: whether a label line follows each text
    // (labels_follow_texts).
    void set_version(double v) { labels_ = labels_follow_texts(v); }
    // In a version whose writer puts a label line after each text (or pair of texts), the next
    // physical line must begin with "$". Any other line, whatever its first word, means the text
    // read last held a line end (an LF, or a CR before it), which cut it in two: refused at the
    // text's line as a control byte of item (UTF-8), never read as a shorter text and a data line
    // out of step. A text (the one read last) that begins with "$" is a label where the text
    // belongs: the file lacks its text line, which the reading after finds out of step; nothing
    // is judged here. In a version without those labels nothing is read.
    void label_follows(const char* item, const std::string& text);
    const std::string& name() const { return f_.name(); }
    int line_no() const { return f_.line_no(); }
    // The end of the reading: the last data line is checked as every one before it, and the rest
    // of the file may hold only labels and blank lines (fatal at a further value).
    void finish();

private:
    void check_last();
    LineReader& f_;
    std::unique_ptr<CalLine> last_;
    bool labels_ = true;
};

// One of the engine's optional inputs (PROGSW.DAT, GbKju.kj, JIJYU.DAT) in the working folder:
// data lines (a line beginning with "$" is a comment) of which the first word is the value.
// Each line of the layout holds a value: a blank line would read as 0, or put every later value
// one line off, so it is refused naming the file and the line. Every line, comments too, keeps
// the text rule (text_fault): a CR alone is a control byte, refused at its line.
class OptInput {
public:
    // Opens the file: false when there is none. An entry of that name that is no regular file
    // the engine can read is fatal naming it, never taken for a missing file.
    bool open(std::string_view name);
    // The first word of the next data line into word; false at the end of the file.
    bool next(std::string& word);
    // The layout of the file has been read: blank lines and comments may follow, a further data
    // line is fatal naming the file and the line.
    void finish();
    const LineReader& file() const { return f_; }
    // The data lines after the line read last (LineReader::data_lines_ahead).
    long long lines_ahead() { return f_.data_lines_ahead(); }
    // The data lines after the line read last, at most max, as they stand (LineReader::data_lines_peek).
    std::vector<std::string> lines_peek(std::size_t max) { return f_.data_lines_peek(max); }

private:
    // The next physical line; fatal at a fault of the text rule (a control byte, a CR alone
    // among them), naming the file and the line.
    bool line(std::string& buf);
    LineReader f_;
};

// A word of one of the engine's optional inputs (PROGSW.DAT, GbKju.kj, JIJYU.DAT), of the line
// f read last, as a real or a whole number (sign and digits): fatal naming the file, the line
// and the word when it is not one whole number ("値[x]が数値ではありません"), or, for a whole
// number, when it is a number but not a whole one ("値[2.5]が整数ではありません"). An empty word
// (the line has no more) and a lone "-" read as 0. A real keeps the number rule of the calculation input (CalLine::r): below
// kRealLimit in magnitude and, other than 0, at least kRealLeast, in the same words.
double opt_real(const std::string& word, const LineReader& f);
int opt_int(const std::string& word, const LineReader& f);

// Every input of the engine is written by another program (the front end, the user's tools): a
// last line of f without its line end was cut off part way and is refused at its line,
// "入力データファイル[name]のN行目：行末の改行がありません", never read as a shorter value.
void refuse_unended_lines(LineReader& f);

