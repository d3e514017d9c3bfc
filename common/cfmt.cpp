// printf (through the printf-free layer of numfmt), atoi and atof in the C locale.
#include "cfmt.h"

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
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    long long v = 0;
    while (i < s.size() && is_digit(s[i])) {
        v = v * 10 + (s[i++] - '0');
        if (v > static_cast<long long>(INT_MAX) + 1) v = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) v = -v;
    if (v > INT_MAX) v = INT_MAX;
    if (v < INT_MIN) v = INT_MIN;
    return static_cast<int>(v);
}

double c_atof(std::string_view s) {
    const std::string num = decimal_prefix(s);
    if (num.empty()) return 0.0;
    // strtod on a pure decimal text does not depend on the locale's other settings, but its
    // decimal point does; the batch programs never change the locale, so it is ".".
    double v = std::strtod(num.c_str(), nullptr);
    if (std::isinf(v)) v = v > 0 ? DBL_MAX : -DBL_MAX;
    return v;
}
