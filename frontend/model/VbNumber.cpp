// Number rules of the front end: Val, banker's conversions, display patterns.
#include "VbNumber.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace qpx {

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Length of the number at the start of s: an optional sign, digits with at most one point (at
// least one digit), and an optional exponent ("e" or "d", an optional sign, digits) that counts
// only with its digits; 0 when s starts with no number.
size_t number_length(std::string_view s) {
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t digits = 0;
    while (i < s.size() && is_digit(s[i])) { ++i; ++digits; }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && is_digit(s[i])) { ++i; ++digits; }
    }
    if (digits == 0) return 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        size_t exp_digits = 0;
        while (j < s.size() && is_digit(s[j])) { ++j; ++exp_digits; }
        if (exp_digits > 0) i = j;
    }
    return i;
}

// The text without blanks, up to the end of the longest number prefix, with "d" exponents as "e".
std::string number_prefix(std::string_view text) {
    std::string s;
    for (char c : text)
        if (!is_blank(c)) s += c;
    std::string out = s.substr(0, number_length(s));
    for (char& c : out)
        if (c == 'd' || c == 'D') c = 'e';
    return out;
}

// To a whole number, an exact half to the even neighbour (the default rounding mode).
double round_half_even(double v) { return std::nearbyint(v); }

// A number written with a radix prefix, "&H" (hexadecimal) or "&O" (octal), taken up to the first
// character that is no digit of its radix; nullopt when the text does not start with a prefix.
std::optional<double> radix_number(std::string_view text) {
    std::string s;
    for (char c : text)
        if (!is_blank(c)) s += c;
    if (s.size() < 2 || s[0] != '&') return std::nullopt;
    const char kind = s[1];
    const int radix = (kind == 'h' || kind == 'H') ? 16 : (kind == 'o' || kind == 'O') ? 8 : 0;
    if (radix == 0) return std::nullopt;
    double v = 0.0;
    for (size_t i = 2; i < s.size(); ++i) {
        int d = -1;
        const char c = s[i];
        if (is_digit(c)) d = c - '0';
        else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
        if (d < 0 || d >= radix) break;
        v = v * radix + d;
    }
    return std::isfinite(v) ? v : 0.0;
}

}  // namespace

double Val(std::string_view text) {
    if (const std::optional<double> r = radix_number(text)) return *r;
    std::string p = number_prefix(text);
    if (p.empty()) return 0.0;
    const char* first = p.data();
    if (*first == '+') ++first;  // from_chars takes no "+"
    double v = 0.0;
    auto [ptr, ec] = std::from_chars(first, p.data() + p.size(), v);
    if (ec != std::errc() || !std::isfinite(v)) return 0.0;
    (void)ptr;
    return v;
}

std::optional<std::int16_t> CInt(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    const double r = round_half_even(v);
    if (r < -32768.0 || r > 32767.0) return std::nullopt;
    return static_cast<std::int16_t>(r);
}

std::optional<std::int32_t> CLng(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    const double r = round_half_even(v);
    if (r < -2147483648.0 || r > 2147483647.0) return std::nullopt;
    return static_cast<std::int32_t>(r);
}

bool IsNumeric(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && is_blank(text[b])) ++b;
    while (e > b && is_blank(text[e - 1])) --e;
    const std::string_view t = text.substr(b, e - b);
    return !t.empty() && number_length(t) == t.size();
}

namespace {

// The text with the full-width digits, signs, period and blanks of a Japanese input method as
// their half-width forms; every other character stays as it is.
std::string half_width(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size();) {
        const auto b = [&](size_t k) { return static_cast<unsigned char>(s[i + k]); };
        if (i + 2 < s.size() && b(0) == 0xEF && b(1) == 0xBC && b(2) >= 0x90 && b(2) <= 0x99) {
            out += static_cast<char>('0' + (b(2) - 0x90));  // ０..９ U+FF10..FF19
        } else if (i + 2 < s.size() && b(0) == 0xEF && b(1) == 0xBC && (b(2) == 0x8B || b(2) == 0x8D || b(2) == 0x8E)) {
            out += b(2) == 0x8B ? '+' : b(2) == 0x8D ? '-' : '.';  // ＋ － ．
        } else if (i + 2 < s.size() && b(0) == 0xE2 && b(1) == 0x88 && b(2) == 0x92) {
            out += '-';  // − U+2212
        } else if (i + 2 < s.size() && b(0) == 0xE3 && b(1) == 0x80 && b(2) == 0x80) {
            out += ' ';  // ideographic space U+3000
        } else {
            out += s[i];
            ++i;
            continue;
        }
        i += 3;
    }
    return out;
}

}  // namespace

std::optional<double> TypedNumber(std::string_view utf8) {
    const std::string s = half_width(utf8);
    size_t b = 0, e = s.size();
    while (b < e && is_blank(s[b])) ++b;
    while (e > b && is_blank(s[e - 1])) --e;
    if (b == e) return 0.0;
    std::string t;
    if (s[b] == '+' || s[b] == '-') {
        t += s[b++];
        while (b < e && is_blank(s[b])) ++b;  // " - 3 ": the sign may stand apart
        if (b < e && (s[b] == '+' || s[b] == '-')) return std::nullopt;
    }
    t.append(s, b, e - b);
    if (number_length(t) != t.size()) return std::nullopt;
    for (char& c : t)
        if (c == 'd' || c == 'D') c = 'e';
    const char* first = t.data();
    if (*first == '+') ++first;  // from_chars takes no "+"
    double v = 0.0;
    const auto [ptr, ec] = std::from_chars(first, t.data() + t.size(), v);
    if (ec != std::errc() || ptr != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<double> FieldNumber(std::string_view text) {
    bool blank = true;
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) return std::nullopt;
        if (!is_blank(c)) blank = false;
    }
    if (blank) return std::nullopt;
    return TypedNumber(text);
}

std::int16_t CIntSaturated(double v) {
    if (!std::isfinite(v)) return 0;
    if (v <= -32768.0) return -32768;
    if (v >= 32767.0) return 32767;
    return static_cast<std::int16_t>(round_half_even(v));
}

std::string FormatPattern(double v, std::string_view pattern) {
    bool plus = false;
    if (!pattern.empty() && pattern.front() == '+') {
        plus = true;
        pattern.remove_prefix(1);
    }
    const size_t point = pattern.find('.');
    const std::string_view int_part = pattern.substr(0, point);
    size_t min_int = 0;
    for (char c : int_part)
        if (c == '0') ++min_int;
    size_t decimals = 0, fixed = 0;  // every decimal, and those that "0" always shows
    if (point != std::string_view::npos)
        for (char c : pattern.substr(point + 1)) {
            if (c == '0' || c == '#') ++decimals;
            if (c == '0') fixed = decimals;
        }
    if (!std::isfinite(v)) v = 0.0;

    // Shortest round-trip decimal form, fixed notation: the digits the user typed.
    char buf[400];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::fixed);
    std::string text = ec == std::errc() ? std::string(buf, end) : std::string("0");
    const size_t dot = text.find('.');
    std::string whole = text.substr(0, dot);
    std::string frac = dot == std::string::npos ? "" : text.substr(dot + 1);

    // Round half away from zero at the pattern's decimals (on the magnitude).
    bool carry = frac.size() > decimals && frac[decimals] >= '5';
    frac.resize(decimals, '0');
    std::string digits = whole + frac;
    for (size_t i = digits.size(); carry && i-- > 0;) {
        if (digits[i] == '9') {
            digits[i] = '0';
        } else {
            ++digits[i];
            carry = false;
        }
    }
    if (carry) digits.insert(digits.begin(), '1');
    whole = digits.substr(0, digits.size() - decimals);
    frac = digits.substr(digits.size() - decimals);

    // Leading zeros of the integer part down to the pattern's minimum.
    whole.erase(0, whole.find_first_not_of('0') == std::string::npos ? whole.size() : whole.find_first_not_of('0'));
    while (whole.size() < min_int) whole.insert(whole.begin(), '0');

    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    std::string out;
    if (v < 0 && !zero) out += '-';
    else if (plus) out += '+';
    out += whole;
    while (frac.size() > fixed && frac.back() == '0') frac.pop_back();
    if (!frac.empty()) out += '.' + frac;
    return out;
}

std::string CStr(double v) {
    if (!std::isfinite(v) || v == 0.0) return "0";
    // 15 significant digits, as the platform shows a double; to_chars ignores the locale.
    char sci[64];
    auto [sci_end, sci_ec] = std::to_chars(sci, sci + sizeof sci, v, std::chars_format::scientific, 14);
    double r = 0.0;
    if (sci_ec != std::errc() || std::from_chars(sci, sci_end, r).ec != std::errc()) return "0";
    char out[400];
    auto [end, ec] = std::to_chars(out, out + sizeof out, r, std::chars_format::fixed);
    if (ec != std::errc()) return "0";
    return std::string(out, end);
}

}  // namespace qpx
