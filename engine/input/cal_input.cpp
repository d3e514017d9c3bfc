// CalInput and CalLine: the input reader's view of TZN_WIN.CAL.
#include "cal_input.h"

#include "cfmt.h"
#include "cp932.h"
#include "farthest_read.h"
#include "rd_line.h"
#include "winmain.h"

#include <cmath>
#include <optional>
#include <utility>

namespace {

// One whole number: sign, digits with at most one point, exponent; "-" alone is the file's way
// of writing 0.
bool is_number(const std::string& w) { return w == "-" || is_real_token(w); }

[[noreturn]] void not_a_number(const std::string& file, int line_no, const std::string& w) {
    cal_refuse(file, line_no, cfmt(sj("値[%s]が数値ではありません").c_str(), to_shown(w).c_str()));
}

}  // namespace

void refuse_unended_lines(LineReader& f) {
    f.refuse_unended([name = f.name()](int line_no) { cal_refuse(name, line_no, sj("行末の改行がありません")); });
}

void CalLine::refuse(const std::string& cp932_text) const { cal_refuse(*file_, no_, cp932_text); }

std::string CalLine::word() {
    std::string w;
    top_cmd(*rest_, w, *file_, no_);
    if (w.empty()) refuse(sj("値が足りません"));
    return w;
}

double CalLine::number(std::string& w) {
    w = word();
    if (!is_number(w)) not_a_number(*file_, no_, w);
    const double v = c_atof(w);
    if (real_scale(v) == RealScale::too_small) refuse(cfmt(sj("値[%s]が小さすぎます").c_str(), w.c_str()));
    note_read(v, *file_, no_, w);
    return v;
}

double CalLine::r() {
    std::string w;
    const double v = number(w);
    if (!(std::fabs(v) < kRealLimit)) refuse(cfmt(sj("値[%s]が大きすぎます").c_str(), w.c_str()));
    return v;
}

double CalLine::r(const Quantity& q) {
    std::string w;
    const double v = number(w);
    if (!cal_range::within(q, v)) refuse(sj(cal_range::out_of_range(q, w)));
    return v;
}

int CalLine::whole(const CalWhole& f) {
    const std::string w = word();
    int v = 0;
    const std::string fault = cal_whole_fault(f, w, v);
    if (!fault.empty()) refuse(fault);
    return v;
}

void CalLine::end() const {
    std::string rest = *rest_, w;
    top_cmd(rest, w, *file_, no_);
    if (!w.empty() && w != "-" && w[0] != '$') refuse(cfmt(sj("余分な値[%s]があります").c_str(), to_shown(w).c_str()));
}

void CalInput::check_last() {
    if (last_) last_->end();
    last_.reset();
}

namespace {

// The layout ends with the line read last. A further data line holding anything but blanks
// means the file was read out of step (a doubled line, a line from another version): refused at
// its line. Labels ("$...") and blank lines carry nothing and may follow.
void refuse_value_after_end(const LineReader& f, const std::string& buf) {
    if (!buf.empty() && buf[0] == '$') return;
    const std::size_t at = buf.find_first_not_of(" \t");
    if (at == std::string::npos) return;
    const std::string w = buf.substr(at, buf.find_first_of(" \t", at) - at);
    cal_refuse(f.name(), f.line_no(),
               cfmt(sj("データの終わりの後に値[%s]があります").c_str(), to_shown(w).c_str()));
}

void refuse_values_after_end(LineReader& f) {
    std::string buf;
    while (f.next(buf)) refuse_value_after_end(f, buf);
}

}  // namespace

void CalInput::finish() {
    check_last();
    refuse_values_after_end(f_);
}

CalLine CalInput::line() {
    check_last();
    std::string buf;
    for (;;) {
        buf = f_.require();
        if (buf.empty() || buf[0] != '$') {
            CalLine l(std::move(buf), f_.line_no(), f_.name());
            last_ = std::make_unique<CalLine>(l);   // shares the rest of the line with l
            return l;
        }
    }
}

std::string CalInput::raw_after(std::string_view label, const char* item) {
    check_last();
    TextFault fault;
    int fault_line = 0;
    bool fault_in_label = false;
    for (;;) {
        const std::string buf = f_.require();
        if (buf.compare(0, label.size(), label) == 0) return raw_next();
        if (!fault && (fault = text_fault(buf))) {
            fault_line = f_.line_no();
            fault_in_label = buf.starts_with('$');
        }
        if (buf.empty() || buf[0] != '$') {
            // A heading missing behind bytes that are no cp932 text (a file saved in another
            // encoding) is named for those bytes: the heading is there, in characters the file
            // cannot hold. The item is named with them, as its heading or its text holds them.
            if (fault)
                cal_refuse(f_.name(), fault_line,
                           sj(item) + sj(fault_in_label ? "の見出しに" : "に") + sj(fault.words()));
            cal_refuse(f_.name(), f_.line_no(),
                       cfmt(sj("見出し[%s]の行がありません").c_str(), std::string(label).c_str()));
        }
    }
}

std::string CalInput::raw_next() {
    check_last();
    return f_.require();
}

void CalInput::label_follows(const char* item, const std::string& text) {
    check_last();
    if (!labels_ || text.starts_with('$')) return;   // a label taken for the text: the file lacks the line
    const int text_line = f_.line_no();
    std::string buf;
    if (!f_.next(buf) || buf.starts_with('$')) return;
    const TextFault cut{TextFault::Kind::control_byte, 0};
    cal_refuse(f_.name(), text_line, sj(item) + sj("に") + sj(cut.words()));
}

double opt_real(const std::string& word, const LineReader& f) {
    if (word.empty() || word == "-") return 0.0;
    if (!is_real_token(word)) not_a_number(f.name(), f.line_no(), word);
    const double v = c_atof(word);
    // The number rule of the calculation input holds for these files as well: their values
    // (elevations, load intensities, unit weights, limits of a ratio) enter the same arithmetic.
    if (const RealScale scale = real_scale(v); scale != RealScale::fine)
        cal_refuse(f.name(), f.line_no(),
                   cfmt(sj(scale == RealScale::too_small ? "値[%s]が小さすぎます" : "値[%s]が大きすぎます").c_str(),
                        word.c_str()));
    note_read(v, f.name(), f.line_no(), word);
    return v;
}

int opt_int(const std::string& word, const LineReader& f) {
    if (word.empty() || word == "-") return 0;
    const std::optional<int> v = c_atoi_whole(word);
    if (v) return *v;
    if (is_real_token(word) && !is_int_token(word))
        cal_refuse(f.name(), f.line_no(), cfmt(sj("値[%s]が整数ではありません").c_str(), word.c_str()));
    not_a_number(f.name(), f.line_no(), word);
}

bool OptInput::open(std::string_view name) {
    if (!f_.open_optional(".", name, sj("ファイル[") + std::string(name) + sj("]がオープンできません"))) return false;
    refuse_unended_lines(f_);
    return true;
}

bool OptInput::line(std::string& buf) {
    if (!f_.next(buf)) return false;
    // Every line, a comment as well, keeps the text rule. A CR standing alone is a control byte
    // here, never a line end: a file whose lines end with CR alone is one line, and behind a
    // comment mark all of it would be skipped without a word.
    if (const TextFault t = text_fault(buf)) cal_refuse(f_.name(), f_.line_no(), sj(t.words()));
    return true;
}

bool OptInput::next(std::string& word) {
    std::string buf;
    do {
        if (!line(buf)) return false;
    } while (!buf.empty() && buf[0] == '$');
    top_cmd(buf, word, f_.name(), f_.line_no());
    if (word.empty()) cal_refuse(f_.name(), f_.line_no(), sj("値がありません（空行）"));
    return true;
}

void OptInput::finish() {
    std::string buf;
    while (line(buf)) refuse_value_after_end(f_, buf);
    f_.close();
}
