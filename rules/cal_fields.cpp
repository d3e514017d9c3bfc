// Whole-number tokens of the calculation input file and the refusals of its whole-number fields.
#include "cal_fields.h"

#include "cfmt.h"
#include "cp932.h"

std::optional<int> cal_whole(std::string_view tok) {
    if (tok == "-") return c_atoi(tok);
    std::string_view digits = tok;
    const size_t point = tok.find('.');
    if (point != std::string_view::npos) {
        const std::string_view zeros = tok.substr(point + 1);
        if (zeros.empty() || zeros.find_first_not_of('0') != std::string_view::npos) return std::nullopt;
        digits = tok.substr(0, point);
    }
    // An integer token within the range of int, as every whole-token reader takes one.
    if (!c_atoi_whole(digits)) return std::nullopt;
    // The conversion of the whole token, so that the fuzz build's oracle sees the field as read.
    return c_atoi(tok);
}

std::string cal_whole_fault(const CalWhole& f, std::string_view tok, int& v) {
    const std::optional<int> w = cal_whole(tok);
    const std::string item = sj(f.item);
    if (!w) return cfmt(sj("%sの値[%s]が整数ではありません").c_str(), item.c_str(), std::string(tok).c_str());
    if (*w >= f.lo && *w <= f.hi) {
        v = *w;
        return std::string();
    }
    switch (f.kind) {
    case CalWhole::code:
        return cfmt(sj("%sの値 %d は使えません").c_str(), item.c_str(), *w);
    case CalWhole::count:
        if (*w < f.lo) return cfmt(sj("%sの数 %d が不正です").c_str(), item.c_str(), *w);
        return cfmt(sj("%sの数 %d が上限 %d を超えています").c_str(), item.c_str(), *w, f.hi);
    case CalWhole::value:
        break;
    }
    return cfmt(sj("%sの値 %d が範囲 %d ～ %d の外です").c_str(), item.c_str(), *w, f.lo, f.hi);
}
