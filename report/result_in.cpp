/*
 * Reads a result file through one current line: next() loads it, and the field readers then take
 * its values from left to right in file order. No field reader moves on to another line, so next()
 * has to run before the first field and again for each further data line. A missing required field
 * or an early end goes through fail(), which ends the run, so callers have no error value to
 * check.
 */
#include "result_in.h"

#include "cfmt.h"
#include "cp932.h"
#include "readers.h"
#include "winmain.h"

#include <cstdarg>
#include <new>

void alloc_table(const char* table, const std::function<void()>& alloc) {
    try {
        alloc();
    } catch (const std::bad_alloc&) {
        err_exitf("メモリー(%s)を確保できません。", table);
    }
}

ResultIn::ResultIn(const std::filesystem::path& dir, std::string_view name, const char* missing_utf8)
    : name_(name) {
    file_.open(dir, name, sj(cfmt(missing_utf8, name_.c_str())));
}

ResultIn::ResultIn(const std::filesystem::path& dir, std::string_view name)
    : ResultIn(dir, name, "報告書作成用ファイル(%s)が見つかりません。") {}

void ResultIn::next() {
    if (!get_line(line_, file_)) fail("ファイルが途中で終わっています (%d 行目の後)", file_.line_no());
    // The engine ends every line; a last line without its end was cut off, and its last value
    // may have lost digits.
    if (!file_.line_ended()) fail("ファイルが途中で終わっています (%d 行目の途中)", file_.line_no());
    // Field reads use up line_, so whole_ keeps the full line for whole() and starts_blank().
    whole_ = line_;
}

void ResultIn::skip_lines(int n) {
    for (int k = 0; k < n; ++k) next();
}

std::string ResultIn::tok_or_fail() {
    get_tok(line_, tok_);
    if (tok_.empty()) fail("%d 行目の値が足りません", file_.line_no());
    return tok_;
}

std::string ResultIn::s() { return tok_or_fail(); }
int ResultIn::i() { return c_atoi(tok_or_fail()); }
double ResultIn::d() { return c_atof(tok_or_fail()); }

double ResultIn::opt_d() {
    get_tok(line_, tok_);
    return c_atof(tok_);
}

std::string ResultIn::opt_s() {
    get_tok(line_, tok_);
    return tok_;
}

void ResultIn::skip(int n) {
    for (int k = 0; k < n; ++k) tok_or_fail();
}

int ResultIn::count(int max, const char* what) {
    // Checked before the caller sizes a vector, where -1 would turn into a huge unsigned size.
    const int n = i();
    if (n < 0 || n > max) fail("%d 行目 %s の数 %d が 0..%d の外です", file_.line_no(), what, n, max);
    return n;
}

void ResultIn::fail(const char* utf8_format, ...) {
    va_list ap;
    va_start(ap, utf8_format);
    const std::string what = vcfmt(utf8_format, ap);
    va_end(ap);
    err_exit(sj("報告書作成用ファイル(") + name_ + sj(")を読めません: ") + sj(what));
}
