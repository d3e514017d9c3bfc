// printf (through the printf-free layer of numfmt), atoi and atof in the C locale.
#include "cfmt.h"

#include "fuzz_oracle.h"
#include "numfmt.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

std::string vcfmt(const char* format, va_list ap) {
    std::string out;
    numfmt_append(out, format, ap);
    return out;
}

std::string cfmt(const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    std::string out = vcfmt(format, ap);
    va_end(ap);
    return out;
}

std::string cfmt_typed(double v, int width, int min_dec, int max_dec) {
    std::string t = cfmt("%.*f", max_dec, v);
    const size_t point = t.find('.');
    if (point != std::string::npos) {
        const size_t keep = point + 1 + static_cast<size_t>(min_dec);
        while (t.size() > keep && t.back() == '0') t.pop_back();
        if (t.back() == '.') t.pop_back();
    }
    if (static_cast<int>(t.size()) < width) t.insert(0, static_cast<size_t>(width) - t.size(), ' ');
    return t;
}

int typed_decimals(double v, int min_dec, int max_dec) {
    const std::string t = cfmt_typed(v, 0, min_dec, max_dec);
    const size_t point = t.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(t.size() - point - 1);
}

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The longest prefix of s (after blanks) that is a decimal number as strtod reads it,
// without the hexadecimal, infinity and nan forms.
std::string decimal_prefix(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && is_blank(s[i])) ++i;
    const size_t start = i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t digits = 0;
    while (i < s.size() && is_digit(s[i])) { ++i; ++digits; }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && is_digit(s[i])) { ++i; ++digits; }
    }
    if (digits == 0) return std::string();
    // An exponent counts only when at least one digit follows it.
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < s.size() && is_digit(s[j])) {
            while (j < s.size() && is_digit(s[j])) ++j;
            i = j;
        }
    }
    return std::string(s.substr(start, i - start));
}

}  // namespace

int c_atoi(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && is_blank(s[i])) ++i;
    const size_t start = i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    long long v = 0;
    while (i < s.size() && is_digit(s[i])) {
        v = v * 10 + (s[i++] - '0');
        if (v > static_cast<long long>(INT_MAX) + 1) v = static_cast<long long>(INT_MAX) + 1;
    }
    fuzz_oracle::number(s, s.substr(start, i - start));
    if (negative) v = -v;
    if (v > INT_MAX) v = INT_MAX;
    if (v < INT_MIN) v = INT_MIN;
    return static_cast<int>(v);
}

double c_atof(std::string_view s) {
    const std::string num = decimal_prefix(s);
    fuzz_oracle::number(s, num);
    if (num.empty()) return 0.0;
    // strtod on a pure decimal text does not depend on the locale's other settings, but its
    // decimal point does; the batch programs never change the locale, so it is ".".
    double v = std::strtod(num.c_str(), nullptr);
    if (std::isinf(v)) v = v > 0 ? DBL_MAX : -DBL_MAX;
    // A literal with a digit other than 0 that underflows ("1e-400") is not 0: it stands for the
    // least magnitude a double holds, so that every reader's floor refuses it as too small
    // instead of computing with a 0 the file never wrote.
    if (v == 0.0 && num.find_first_of("123456789") < num.find_first_of("eE"))
        v = num[0] == '-' ? -DBL_TRUE_MIN : DBL_TRUE_MIN;
    return v;
}

bool is_real_token(std::string_view t) {
    size_t k = 0;
    auto digits = [&] {
        const size_t from = k;
        while (k < t.size() && is_digit(t[k])) ++k;
        return k - from;
    };
    if (k < t.size() && (t[k] == '+' || t[k] == '-')) ++k;
    size_t n = digits();
    if (k < t.size() && t[k] == '.') {
        ++k;
        n += digits();
    }
    if (n == 0) return false;
    if (k < t.size() && (t[k] == 'e' || t[k] == 'E')) {
        ++k;
        if (k < t.size() && (t[k] == '+' || t[k] == '-')) ++k;
        if (digits() == 0) return false;
    }
    return k == t.size();
}

bool is_int_token(std::string_view t) {
    size_t k = 0;
    if (k < t.size() && (t[k] == '+' || t[k] == '-')) ++k;
    if (k == t.size()) return false;
    for (; k < t.size(); ++k)
        if (!is_digit(t[k])) return false;
    return true;
}

std::optional<double> c_atof_whole(std::string_view tok) {
    if (!is_real_token(tok)) return std::nullopt;
    return c_atof(tok);
}

std::optional<int> c_atoi_whole(std::string_view tok) {
    if (!is_int_token(tok)) return std::nullopt;
    // c_atoi clamps to the range of int; a token it clamped does not stand for its value.
    size_t k = tok[0] == '+' || tok[0] == '-' ? 1 : 0;
    while (k + 1 < tok.size() && tok[k] == '0') ++k;
    if (tok.size() - k > 10) return std::nullopt;
    const long long v = std::strtoll(std::string(tok).c_str(), nullptr, 10);
    if (v < INT_MIN || v > INT_MAX) return std::nullopt;
    return c_atoi(tok);
}
