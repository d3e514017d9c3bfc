// Line output of the check-list pages.
#include "chk_out.h"
#include "cfmt.h"
#include "cp932.h"
#include <algorithm>
#include <cassert>
#include <cstdarg>

// The marker goes out unconverted and must begin with "@": chk_count starts a new page at such a
// line, so no other line of a page may begin with that character.
void ChkOut::page(const char* marker, const char* title_utf8) {
    w_.line(marker);
    blank(2);
    ln(title_utf8);
    blank();
}

void ChkOut::ln(const char* utf8) { w_.line(sj(utf8)); }

// The format is converted to cp932 before it is filled in, so string arguments must already be
// cp932 bytes.
void ChkOut::f(const char* utf8_format, ...) {
    va_list ap;
    va_start(ap, utf8_format);
    const std::string text = vcfmt(sj(utf8_format).c_str(), ap);
    va_end(ap);
    w_.line(text);
}

void ChkOut::blank(int n) {
    for (int k = 0; k < n; ++k) w_.line("");
}

void ChkOut::opt(const char* label_utf8, const std::string& text_cp932) { w_.line(sj(label_utf8) + text_cp932); }

std::string chk_text(int value, int first, std::initializer_list<const char*> texts_utf8) {
    // A value of 4 with first 1 takes index 3, the fourth text.
    const long k = static_cast<long>(value) - first;
    assert(k >= 0 && k < static_cast<long>(texts_utf8.size()));
    return sj(texts_utf8.begin()[k]);
}

ChkRow& ChkRow::place(const std::string& text, int start) {
    // The line so far without its trailing blanks: a head's padding is room, not a word.
    const std::size_t used = line_.find_last_not_of(' ') == std::string::npos ? 0 : line_.find_last_not_of(' ') + 1;
    line_.resize(used);
    // With "12345" on the line and a start of 3, least is 6: one blank is appended and the text
    // begins at offset 6.
    const int least = used == 0 ? 0 : static_cast<int>(used) + 1;
    line_.append(static_cast<std::size_t>(std::max(start, least)) - used, ' ');
    line_ += text;
    return *this;
}

ChkRow& ChkRow::right(const std::string& text, int end_column) {
    return place(text, end_column - static_cast<int>(text.size()));
}

ChkRow& ChkRow::left(const std::string& text, int start_column) { return place(text, start_column); }
