// rd_katamo: one record of katamo.dat, read as printed.
//
// The second pass deliberately continues with the values as the first pass printed them (six
// decimals, seven significant digits), so the file is read, not bypassed. Records carry no
// keys: the counts that the first pass left in each pile's work record are the check that the
// file and the run are still in step.
#include "rd_katamo.h"

#include "alloc.h"
#include "winmain.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace {

[[noreturn]] void damaged() { err_exitf("ファイル[katamo.dat]が壊れています (rd_katamo)"); }

// The whitespace-separated fields of the next line; exactly n of them.
std::vector<std::string> fields(LineReader& f, size_t n) {
    std::string line;
    if (!f.next(line)) err_exitf("ファイル[katamo.dat]が途中で終わっています (rd_katamo)");
    std::vector<std::string> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        const size_t b = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > b) out.emplace_back(line.substr(b, i - b));
    }
    if (out.size() != n) damaged();
    return out;
}

// A finite decimal number filling the whole field ("%f" and "%e" forms, any exponent width).
double num(const std::string& s) {
    double v = 0.0;
    const char* e = s.data() + s.size();
    const auto r = std::from_chars(s.data(), e, v, std::chars_format::general);
    if (r.ec != std::errc() || r.ptr != e || !std::isfinite(v)) damaged();
    return v;
}

int whole(const std::string& s) {
    int v = 0;
    const char* e = s.data() + s.size();
    const auto r = std::from_chars(s.data(), e, v);
    if (r.ec != std::errc() || r.ptr != e) damaged();
    return v;
}

}  // namespace

void rd_katamo(LineReader& f, double (&tsk_frm)[6], double (&s0m0)[3], kt_twm& tw) {
    const auto head = fields(f, 5);
    for (int k = 0; k < 3; ++k) s0m0[k] = num(head[static_cast<size_t>(k)]);
    const int ne = whole(head[3]), nn = whole(head[4]);
    if (ne != tw.n || nn != tw.np || ne < 0 || nn < 1) damaged();
    const auto frm = fields(f, 6);
    for (int k = 0; k < 6; ++k) tsk_frm[k] = num(frm[static_cast<size_t>(k)]);
    mlkttwm(tw, 9 * (ne + 5));
    if (static_cast<size_t>(nn) > tw.poi.size()) damaged();
    tw.n = ne;
    tw.np = nn;
    for (size_t k = 0; k < static_cast<size_t>(nn); ++k) {
        const auto st = fields(f, 2);
        tw.poi[k] = whole(st[0]);
        if (tw.poi[k] < 0 || tw.poi[k] > ne) damaged();
        tw.x[k] = num(st[1]);
    }
    for (size_t k = 0; k < static_cast<size_t>(9 * ne); ++k) tw.hen[k] = num(fields(f, 1)[0]);
}
