// Reading a result file field by field, refusing one that is not the engine's by file and line.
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
#include <limits>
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

// "報告書作成用ファイル(NAME)のn行目：" in cp932 (the file names are ASCII).
std::string at_line(std::string_view name, int line) {
    const std::string n(name);
    return sj(cfmt("報告書作成用ファイル(%s)の%d行目：", n.c_str(), line));
}

// "0、1、2" for a list of codes.
std::string listed(std::initializer_list<int> allowed) {
    std::string s;
    for (int v : allowed) s += (s.empty() ? "" : "、") + std::to_string(v);
    return s;
}

}  // namespace

[[noreturn]] void refuse_non_finite_result() {
    const FarthestRead& r = farthest_read();
    if (r.file.empty()) err_exitf("報告書に書く値が数値になりません。");
    err_exit(at_line(r.file, r.line) + farthest_read_words(r));
}

void malformed(std::string_view name, int line, const std::string& cp932_why) {
    err_exit(at_line(name, line) + cp932_why);
}

void malformed_file(std::string_view name, const std::string& cp932_why) {
    const std::string n(name);
    err_exit(sj(cfmt("報告書作成用ファイル(%s)：", n.c_str())) + cp932_why);
}

ResultIn::ResultIn(const std::filesystem::path& dir, std::string_view name, const char* missing_utf8)
    : name_(name) {
    file_.open(dir, name, sj(cfmt(missing_utf8, name_.c_str())));
}

ResultIn::ResultIn(const std::filesystem::path& dir, std::string_view name)
    : ResultIn(dir, name, "報告書作成用ファイル(%s)が見つかりません。") {}

std::vector<std::string_view> line_fields(std::string_view line) {
    std::vector<std::string_view> w;
    for (size_t at = line.find_first_not_of(" \t"); at != std::string_view::npos; at = line.find_first_not_of(" \t", at)) {
        const size_t end = std::min(line.find_first_of(" \t", at), line.size());
        w.push_back(line.substr(at, end - at));
        at = end;
    }
    return w;
}

bool numbers_line(std::string_view line, std::size_t n) {
    const std::vector<std::string_view> w = line_fields(line);
    return w.size() == n && std::all_of(w.begin(), w.end(), [](std::string_view t) { return is_real_token(t); });
}

bool ResultIn::read_data(std::string& line) {
    if (!get_line(line, file_)) return false;
    cur_line_no_ = file_.line_no();
    // The engine ends every line; a last line without its end was cut off, and its last value
    // may have lost digits.
    if (!file_.line_ended()) malformed(name_, cur_line_no_, sj("行末の改行がありません"));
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
    if (!try_next()) malformed(name_, file_.line_no() + 1, sj("ファイルが途中で終わっています"));
}

void ResultIn::skip_lines(int n) {
    for (int k = 0; k < n; ++k) next();
}

// The engine writes no quote; a quote without its partner is malformed at the line like any other
// damage.
void ResultIn::take(std::string& line, std::string& tok) const {
    if (!get_tok(line, tok)) malformed(name_, cur_line_no_, unpaired_quote_words());
}

const std::string& ResultIn::field() {
    taken_ = true;
    take(line_, tok_);
    if (tok_.empty()) bad(sj("値が足りません"));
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
    if (v) return *v;
    // Digits past the range of int, a point or an exponent, or no number at all.
    if (is_int_token(t)) refuse_value(t, t[0] == '-' ? "値[%s]が小さすぎます" : "値[%s]が大きすぎます");
    if (is_real_token(t)) refuse_value(t, "値[%s]が整数ではありません");
    refuse_value(t, "値[%s]が数値ではありません");
}

// A number the engine wrote is finite and below kResultLimit: one at or past it (1e308, an
// exponent of 309, a run of 400 digits) or spelled as an infinity or "nan" is no value of the
// engine's, and is refused at its line as the engine refuses such a value in its own input.
double ResultIn::d() {
    const std::string& t = field();
    if (t == "-") return 0.0;
    // Below the limit: the largest double short of it.
    const RealField r = real_field(t, std::nextafter(kResultLimit, 0.0));
    if (r.fault) refuse_value(t, r.fault);
    note_read(r.value, name_, cur_line_no_, t);
    return r.value;
}

double ResultIn::m() {
    const double v = d();
    if (std::fabs(v) > kResultSpan)
        refuse_value(tok_, cfmt("値[%%s]が%.0fから%.0fの範囲にありません", -kResultSpan, kResultSpan).c_str());
    return v;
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
    if (!tok.empty() && !dash_stands_for_rest) refuse_value(tok, "余分な値[%s]があります");
}

// Every field the report skips is a number of the engine's: it must read whole all the same.
void ResultIn::skip(int n) {
    for (int k = 0; k < n; ++k) d();
}

int ResultIn::count(int max, int least) {
    const int n = i();
    if (n < least || n > max) refuse_value(tok_, cfmt("値[%%s]が%dから%dの範囲にありません", least, max).c_str());
    return n;
}

int ResultIn::count_ahead(int max, int least, long long lines_each) {
    const int n = count(max, least);
    const long long need = n * lines_each, ahead = file_.data_lines_ahead();
    if (need > ahead)
        refuse_value(tok_, cfmt("値[%%s]に対して続く行が %lld 行しかありません（%lld 行必要です）", ahead, need).c_str());
    return n;
}

int ResultIn::sw(std::initializer_list<int> allowed) {
    const int v = i();
    if (std::find(allowed.begin(), allowed.end(), v) != allowed.end()) return v;
    if (allowed.size() == 1) refuse_value(tok_, cfmt("値[%%s]が%dではありません", *allowed.begin()).c_str());
    refuse_value(tok_, cfmt("値[%%s]は%sのどれでもありません", listed(allowed).c_str()).c_str());
}

void ResultIn::finish() {
    end_line();
    while (try_next()) {
        const std::size_t at = whole_.find_first_not_of(" \t");
        if (at == std::string::npos) continue;
        refuse_value(whole_.substr(at, whole_.find_first_of(" \t", at) - at), "データの終わりの後に値[%s]があります");
    }
}

void ResultIn::bad(const std::string& cp932_why) { malformed(name_, cur_line_no_, cp932_why); }

void ResultIn::check(bool ok, const char* utf8_why) {
    if (!ok) bad(sj(utf8_why));
}

void ResultIn::refuse_value(const std::string& value, const char* utf8_what) const {
    err_exit(at_line(name_, cur_line_no_) + value_words(utf8_what, value));
}
