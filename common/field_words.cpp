// The real-number rule of a field and the words of its refusal (field_words.h).
#include "field_words.h"

#include "cfmt.h"
#include "cp932.h"

#include <cmath>
#include <limits>
#include <optional>

RealField real_field(std::string_view tok, double largest) {
    const std::optional<double> v = c_atof_whole(tok);
    if (!v) return {0, "値[%s]が数値ではありません"};
    // c_atof reads an underflowing literal as the least subnormal, never as 0.
    if (*v != 0.0 && std::fabs(*v) < std::numeric_limits<double>::min()) return {*v, "値[%s]が小さすぎます"};
    if (!(std::fabs(*v) <= largest)) return {*v, "値[%s]が大きすぎます"};
    return {*v, nullptr};
}

std::string value_words(const char* utf8_what, const std::string& value) {
    if (const TextFault f = text_fault(value)) return sj(cfmt("文字列に%s", f.words()));
    return cfmt(sj(utf8_what).c_str(), value.c_str());
}
