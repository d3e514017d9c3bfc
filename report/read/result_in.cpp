#include "result_in.h"

#include "cfmt.h"
#include "cp932.h"
#include "farthest_read.h"
#include "fuzz_oracle.h"
#include "readers.h"
#include "winmain.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>
#include <optional>

void alloc_table(const char* table, const std::function<void()>& alloc) {
    try {
        alloc();
    } catch (const std::bad_alloc&) {
        err_exitf("メモリー(%s)を確保できません。", table);
    }
}

namespace {

// The malformed-file message in cp932 (the file names are ASCII).
std::string malformed_text(std::string_view name, int line) {
    const std::string n(name);
    return sj(cfmt("報告書作成用ファイル(%s)の内容が不正です。(%d行目)", n.c_str(), line));
}

// Whether the C library would read the whole token as an infinity or "nan" ("inf", "-Infinity",
// "nan(1)", a hexadecimal number past the range): a token that stands for no finite number.
bool spells_non_finite(const std::string& t) {
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    return end == t.c_str() + t.size() && !std::isfinite(v);
}

}  // namespace

[[noreturn]] void refuse_non_finite_result() {
    const FarthestRead& r = farthest_read();
    if (r.file.empty()) err_exitf("報告書に書く値が数値になりません。");
    err_exit(sj(cfmt("報告書作成用ファイル(%s)の%d行目：", r.file.c_str(), r.line)) + farthest_read_words(r));
}

void malformed(std::string_view name, int line) { err_exit(malformed_text(name, line)); }

void malformed_file(std::string_view name) {
    const std::string n(name);
    err_exitf("報告書作成用ファイル(%s)の内容が不正です。", n.c_str());
}

ResultIn::ResultIn(const std::filesystem::path& dir, std::string_view name, const char* missing_utf8)
    : name_(name) {
    file_.open(dir, name, sj(cfmt(missing_utf8, name_.c_str())));
}

ResultIn::ResultIn(const std::filesystem::path& dir, std::string_view name)
    : ResultIn(dir, name, "報告書作成用ファイル(%s)が見つかりません。") {}

bool ResultIn::read_data(std::string& line) {
    if (!get_line(line, file_)) return false;
    cur_line_no_ = file_.line_no();
    // The engine ends every line; a last line without its end was cut off, and its last value
    // may have lost digits.
    if (!file_.line_ended()) malformed(name_, cur_line_no_);
    return true;
}

bool ResultIn::try_next() {
    end_line();
    if (!read_data(line_)) return false;
    taken_ = false;
    whole_ = line_;
    return true;
}

void ResultIn::next() {
    // The line that should have followed the last one the file holds.
    if (!try_next()) malformed(name_, file_.line_no() + 1);
}

void ResultIn::skip_lines(int n) {
    for (int k = 0; k < n; ++k) next();
}

// The engine writes no quote; a quote without its partner is malformed at the line like any other
// damage (the message is only made when the line holds a quote).
void ResultIn::take(std::string& line, std::string& tok) const {
    if (line.find('\'') == std::string::npos) {
        get_tok(line, tok);
        return;
    }
    get_tok(line, tok, malformed_text(name_, cur_line_no_));
}

const std::string& ResultIn::field() {
    taken_ = true;
    take(line_, tok_);
    if (tok_.empty()) bad();
    return tok_;
}

std::string ResultIn::s() { return text_rule(field()); }

std::string ResultIn::s_opt() {
    taken_ = true;
    fuzz_oracle::optional_field();
    take(line_, tok_);
    return text_rule(tok_);
}

const std::string& ResultIn::text_rule(const std::string& t) const {
    if (const TextFault f = text_fault(t))
        err_exit(sj(cfmt("報告書作成用ファイル(%s)の%d行目：文字列に%s", name_.c_str(), cur_line_no_, f.words())));
    return t;
}

// A lone "-" reads as 0, as the format has always read it; any other token must be a number from
// its first byte to its last.
int ResultIn::i() {
    const std::string& t = field();
    if (t == "-") return 0;
    const std::optional<int> v = c_atoi_whole(t);
    if (!v) bad();
    return *v;
}

// A number the engine wrote is finite and below kResultLimit: one at or past it (1e308, an
// exponent of 309, a run of 400 digits) or spelled as an infinity or "nan" is no value of the
// engine's, and is refused at its line as the engine refuses such a value in its own input.
double ResultIn::d() {
    const std::string& t = field();
    if (t == "-") return 0.0;
    const std::optional<double> v = c_atof_whole(t);
    if (v && std::fabs(*v) < kResultLimit) {
        note_read(*v, name_, cur_line_no_, t);
        return *v;
    }
    if (v) refuse_value(t, "値[%s]が大きすぎます");
    if (spells_non_finite(t)) refuse_value(t, "値[%s]が数値ではありません");
    bad();
}

// What is left of a line after its last field is blanks, or the lone "-" that stood for the rest.
void ResultIn::end_line() {
    if (!taken_) return;
    taken_ = false;
    std::string rest = line_, tok;
    {
        const fuzz_oracle::Probe look;
        take(rest, tok);
    }
    const bool dash_stands_for_rest = tok == "-" && tok_ == "-";
    if (!tok.empty() && !dash_stands_for_rest) bad();
}

// Every field the report skips is a number of the engine's: it must read whole all the same.
void ResultIn::skip(int n) {
    for (int k = 0; k < n; ++k) d();
}

int ResultIn::count(int max) {
    const int n = i();
    if (n < 0 || n > max) bad();
    return n;
}

int ResultIn::sw(std::initializer_list<int> allowed) {
    const int v = i();
    if (std::find(allowed.begin(), allowed.end(), v) == allowed.end()) bad();
    return v;
}

void ResultIn::finish() {
    end_line();
    while (try_next())
        if (whole_.find_first_not_of(" \t") != std::string::npos) bad();
}

void ResultIn::bad() { malformed(name_, cur_line_no_); }

void ResultIn::refuse_value(const std::string& value, const char* utf8_what) const {
    err_exit(sj(cfmt("報告書作成用ファイル(%s)の%d行目：", name_.c_str(), cur_line_no_)) + cfmt(sj(utf8_what).c_str(), value.c_str()));
}
