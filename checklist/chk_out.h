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

// The option text of a switch: the text of its value in texts[value - first]. The reader has
// refused every value without a text of its own.
std::string chk_text(int value, int first, std::initializer_list<const char*> texts_utf8);
