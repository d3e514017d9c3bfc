// Line output of the check-list pages: literal texts are written in UTF-8 and go out as cp932.
#pragma once
#include "files.h"
#include <string>

class ChkOut {
public:
    explicit ChkOut(TextWriter& w) : w_(w) {}
    // The page frame: marker line, two empty lines, the title, one empty line.
    void page(const char* marker, const char* title_utf8);
    void ln(const char* utf8);                          // a literal line
    void f(const char* utf8_format, ...) __attribute__((format(printf, 2, 3)));
    void blank(int n = 1);
    // A label and an option text on one line.
    void opt(const char* label_utf8, const std::string& text_cp932);
private:
    TextWriter& w_;
};

// A line of figures in columns (cp932). Each text is placed right-aligned to end at a column, or
// left-aligned to start at one, as a printf field of the page's width places a value that fits
// it, so such a line comes out byte for byte as the field formats wrote it. A text that would
// reach into the word before it stands one blank after that word instead, and the rest of the
// line follows it: a value wider than its field pushes its neighbours along rather than running
// into them, and the line never loses a digit. Columns count bytes: the lines built this way
// hold no markup codes.
class ChkRow {
public:
    explicit ChkRow(std::string head_cp932 = {}) : line_(std::move(head_cp932)) {}
    ChkRow& right(const std::string& text_cp932, int end_column);
    ChkRow& left(const std::string& text_cp932, int start_column);
    const std::string& str() const { return line_; }

private:
    ChkRow& place(const std::string& text, int start);
    std::string line_;
};

// The option text of a switch: the text of its value in texts[value - first]. The reader has
// refused every value without a text of its own.
std::string chk_text(int value, int first, std::initializer_list<const char*> texts_utf8);
