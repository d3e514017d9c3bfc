// CalInput and CalLine: the input reader's view of TZN_WIN.CAL.
#include "cal_input.h"

#include "cfmt.h"
#include "cp932.h"
#include "rd_line.h"
#include "winmain.h"

#include <cmath>

namespace {

// A word the C library would read as a number: optional sign, then a digit or a point with a
// digit. "-" alone is the file's way of writing 0.
bool is_number(const std::string& w) {
    if (w == "-") return true;
    size_t k = 0;
    if (k < w.size() && (w[k] == '+' || w[k] == '-')) ++k;
    if (k < w.size() && w[k] == '.') ++k;
    return k < w.size() && w[k] >= '0' && w[k] <= '9';
}

}  // namespace

void cal_refuse(const std::string& file, int line_no, const std::string& cp932_text) {
    err_exit(sj("入力データファイル[") + file + cfmt(sj("]の%d行目：").c_str(), line_no) + cp932_text);
}

void CalLine::refuse(const std::string& cp932_text) const { cal_refuse(*file_, no_, cp932_text); }

std::string CalLine::word() {
    std::string w;
    top_cmd(rest_, w);
    if (w.empty()) refuse(sj("値が足りません"));
    return w;
}

double CalLine::number(std::string& w) {
    w = word();
    if (!is_number(w)) refuse(cfmt(sj("値[%s]が数値ではありません").c_str(), w.c_str()));
    return c_atof(w);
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
    if (!(v >= q.lo && v <= q.hi))
        refuse(cfmt(sj("%sの値[%s]が範囲 %g ～ %g の外です").c_str(), sj(q.item).c_str(), w.c_str(), q.lo, q.hi));
    return v;
}

int CalLine::i() {
    const std::string w = word();
    if (!is_number(w)) refuse(cfmt(sj("値[%s]が数値ではありません").c_str(), w.c_str()));
    return c_atoi(w);
}

int CalLine::sw(const char* item, std::initializer_list<int> ok) {
    const int v = i();
    for (int k : ok)
        if (v == k) return v;
    refuse(cfmt(sj("%sの値 %d は使えません").c_str(), sj(item).c_str(), v));
}

int CalLine::count(const char* item, int room) {
    const int v = i();
    if (v < 0) refuse(cfmt(sj("%sの数 %d が不正です").c_str(), sj(item).c_str(), v));
    if (v > room)
        refuse(cfmt(sj("%sの数 %d が上限 %d を超えています").c_str(), sj(item).c_str(), v, room));
    return v;
}

CalLine CalInput::line() {
    std::string buf;
    for (;;) {
        buf = f_.require();
        if (buf.empty() || buf[0] != '$') return CalLine(std::move(buf), f_.line_no(), f_.name());
    }
}

std::string CalInput::raw_after(std::string_view label) {
    for (;;) {
        const std::string buf = f_.require();
        if (buf.compare(0, label.size(), label) == 0) return raw_next();
        if (buf.empty() || buf[0] != '$')
            cal_refuse(f_.name(), f_.line_no(),
                       cfmt(sj("見出し[%s]の行がありません").c_str(), std::string(label).c_str()));
    }
}

std::string CalInput::raw_next() { return f_.require(); }
