// printf's conversions written with std::to_chars and by hand.
#include "numfmt.h"

#include <atomic>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <sys/types.h>

namespace {

std::atomic<unsigned long> fallback_count{0};
std::atomic<void (*)()> non_finite_hook{nullptr};
// Whether the call being written met a value that is not finite; the hook runs when the call
// is done, never from inside the walk over its arguments.
thread_local bool non_finite_met = false;

// One conversion as written: flags, width, precision, length and the conversion letter.
struct Spec {
    bool minus = false, plus = false, space = false, hash = false, zero = false;
    bool width_star = false, prec_star = false;
    int width = 0;
    int prec = -1;  // -1: none given
    char len = 0;   // 0, 'H' (hh), 'h', 'l', 'q' (ll), 'j', 'z', 't'
    char conv = 0;
};

// Widths and precisions beyond these go to vsnprintf; no format of the programs comes near.
constexpr int kMaxWidth = 4096;
constexpr int kMaxPrec = 160;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Reads a decimal number of at most a few digits; false when it is beyond limit.
bool read_number(const char*& p, int limit, int& n) {
    long v = 0;
    while (is_digit(*p)) {
        v = v * 10 + (*p++ - '0');
        if (v > limit) return false;
    }
    n = static_cast<int>(v);
    return true;
}

// Parses the conversion after a '%' (p points past it); false for what this layer leaves to
// vsnprintf. On success p points past the conversion letter.
bool parse_spec(const char*& p, Spec& s) {
    for (;; ++p) {
        if (*p == '-') s.minus = true;
        else if (*p == '+') s.plus = true;
        else if (*p == ' ') s.space = true;
        else if (*p == '#') s.hash = true;
        else if (*p == '0') s.zero = true;
        else break;
    }
    if (*p == '*') {
        s.width_star = true;
        ++p;
    } else if (is_digit(*p)) {
        if (!read_number(p, kMaxWidth, s.width)) return false;
        if (*p == '$') return false;  // a positional argument
    }
    if (*p == '.') {
        ++p;
        if (*p == '*') {
            s.prec_star = true;
            ++p;
        } else {
            s.prec = 0;
            if (!read_number(p, kMaxPrec, s.prec)) return false;
        }
    }
    switch (*p) {
    case 'h':
        ++p;
        if (*p == 'h') {
            s.len = 'H';
            ++p;
        } else {
            s.len = 'h';
        }
        break;
    case 'l':
        ++p;
        if (*p == 'l') {
            s.len = 'q';
            ++p;
        } else {
            s.len = 'l';
        }
        break;
    case 'q':
    case 'j':
    case 'z':
    case 't':
        s.len = *p == 'q' ? 'q' : *p;
        ++p;
        break;
    default:
        break;
    }
    s.conv = *p;
    switch (s.conv) {
    case 'd':
    case 'i':
    case 'u':
    case 'o':
    case 'x':
    case 'X':
        break;
    case 'c':
    case 's':
        // Only the left flag is written here; a wide character or text goes to vsnprintf.
        if (s.plus || s.space || s.hash || s.zero || s.len != 0) return false;
        break;
    case 'f':
    case 'F':
    case 'e':
    case 'E':
    case 'g':
    case 'G':
        // 'l' means nothing for a double; "%#g" keeps its trailing zeros, which to_chars cannot.
        if (s.len != 0 && s.len != 'l') return false;
        if (s.hash && (s.conv == 'g' || s.conv == 'G')) return false;
        break;
    default:
        return false;  // "%%" is handled before; "%a", "%n", "%p", "%m", "%L..." and the rest
    }
    ++p;
    return true;
}

// The field: prefix (sign or "0x"), zeros, body, padded to the width.
void put_field(std::string& out, const Spec& s, const char* prefix, size_t prefix_len, size_t zeros, const char* body,
               size_t body_len, bool zero_pad) {
    const size_t len = prefix_len + zeros + body_len;
    const size_t w = static_cast<size_t>(s.width);
    const size_t fill = w > len ? w - len : 0;
    if (s.minus) {
        out.append(prefix, prefix_len);
        out.append(zeros, '0');
        out.append(body, body_len);
        out.append(fill, ' ');
    } else if (zero_pad) {
        out.append(prefix, prefix_len);
        out.append(zeros + fill, '0');
        out.append(body, body_len);
    } else {
        out.append(fill, ' ');
        out.append(prefix, prefix_len);
        out.append(zeros, '0');
        out.append(body, body_len);
    }
}

void put_integer(std::string& out, const Spec& s, unsigned long long mag, bool negative) {
    char digits[32];
    char* end = digits + sizeof digits;
    char* b = end;
    if (s.conv == 'o') {
        for (unsigned long long m = mag; m != 0; m >>= 3) *--b = static_cast<char>('0' + (m & 7));
    } else if (s.conv == 'x' || s.conv == 'X') {
        const char* hex = s.conv == 'x' ? "0123456789abcdef" : "0123456789ABCDEF";
        for (unsigned long long m = mag; m != 0; m >>= 4) *--b = hex[m & 15];
    } else {
        for (unsigned long long m = mag; m != 0; m /= 10) *--b = static_cast<char>('0' + m % 10);
    }
    // Zero has no digits at precision 0, and one digit otherwise.
    if (mag == 0 && s.prec != 0) *--b = '0';
    size_t n = static_cast<size_t>(end - b);
    size_t zeros = s.prec > 0 && static_cast<size_t>(s.prec) > n ? static_cast<size_t>(s.prec) - n : 0;
    if (s.hash && s.conv == 'o' && zeros == 0 && (n == 0 || *b != '0')) zeros = 1;
    char prefix[2];
    size_t prefix_len = 0;
    if (s.conv == 'd' || s.conv == 'i') {
        if (negative) prefix[prefix_len++] = '-';
        else if (s.plus) prefix[prefix_len++] = '+';
        else if (s.space) prefix[prefix_len++] = ' ';
    } else if (s.hash && (s.conv == 'x' || s.conv == 'X') && mag != 0) {
        prefix[prefix_len++] = '0';
        prefix[prefix_len++] = s.conv;
    }
    // A precision turns the zero flag off for integers.
    put_field(out, s, prefix, prefix_len, zeros, b, n, s.zero && s.prec < 0);
}

// Writes a double; false when to_chars cannot (it always can for the precisions let through).
bool put_double(std::string& out, const Spec& s, double v) {
    const bool upper = s.conv == 'F' || s.conv == 'E' || s.conv == 'G';
    const char sign = std::signbit(v) ? '-' : s.plus ? '+' : s.space ? ' ' : 0;
    const char* prefix = &sign;
    const size_t prefix_len = sign ? 1 : 0;
    if (!std::isfinite(v)) {
        non_finite_met = true;
        const char* t = std::isnan(v) ? (upper ? "NAN" : "nan") : (upper ? "INF" : "inf");
        put_field(out, s, prefix, prefix_len, 0, t, 3, false);
        return true;
    }
    const int prec = s.prec < 0 ? 6 : s.prec;
    // The largest double written whole has 309 digits; then the point and the decimals.
    char buf[320 + kMaxPrec + 8];
    char* const end = buf + sizeof buf - 1;  // room for a "#" point
    std::to_chars_result r;
    const double a = std::fabs(v);
    switch (s.conv) {
    case 'f':
    case 'F':
        r = std::to_chars(buf, end, a, std::chars_format::fixed, prec);
        break;
    case 'e':
    case 'E':
        r = std::to_chars(buf, end, a, std::chars_format::scientific, prec);
        break;
    default:
        r = std::to_chars(buf, end, a, std::chars_format::general, prec == 0 ? 1 : prec);
        break;
    }
    if (r.ec != std::errc()) return false;
    char* last = r.ptr;
    if (upper)
        for (char* q = buf; q != last; ++q)
            if (*q == 'e') *q = 'E';
    if (s.hash && prec == 0) {
        // "%#.0f" and "%#.0e" keep the point: after the digits, or before the exponent.
        char* at = last;
        for (char* q = buf; q != last; ++q)
            if (*q == 'e' || *q == 'E') {
                at = q;
                break;
            }
        std::memmove(at + 1, at, static_cast<size_t>(last - at));
        *at = '.';
        ++last;
    }
    put_field(out, s, prefix, prefix_len, 0, buf, static_cast<size_t>(last - buf), s.zero);
    return true;
}

void put_text(std::string& out, const Spec& s, const char* t, size_t n) { put_field(out, s, "", 0, 0, t, n, false); }

// Writes format into out; false (with out partly written) at the first conversion this layer
// leaves to vsnprintf.
bool format_into(std::string& out, const char* p, va_list ap) {
    for (;;) {
        const char* lit = p;
        p = strchrnul(p, '%');
        if (p != lit) out.append(lit, static_cast<size_t>(p - lit));
        if (!*p) return true;
        ++p;
        if (*p == '%') {
            out += '%';
            ++p;
            continue;
        }
        Spec s;
        if (!parse_spec(p, s)) return false;
        if (s.width_star) {
            const int w = va_arg(ap, int);
            if (w < -kMaxWidth || w > kMaxWidth) return false;
            if (w < 0) s.minus = true;
            s.width = w < 0 ? -w : w;
        }
        if (s.prec_star) {
            const int pr = va_arg(ap, int);
            if (pr > kMaxPrec) return false;
            s.prec = pr < 0 ? -1 : pr;
        }
        switch (s.conv) {
        case 'd':
        case 'i': {
            long long v;
            switch (s.len) {
            case 'H': v = static_cast<signed char>(va_arg(ap, int)); break;
            case 'h': v = static_cast<short>(va_arg(ap, int)); break;
            case 'l': v = va_arg(ap, long); break;
            case 'q': v = va_arg(ap, long long); break;
            case 'j': v = va_arg(ap, intmax_t); break;
            case 'z': v = va_arg(ap, ssize_t); break;
            case 't': v = va_arg(ap, ptrdiff_t); break;
            default: v = va_arg(ap, int); break;
            }
            // The magnitude in unsigned arithmetic, so that the least value has one too.
            const unsigned long long mag = v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
            put_integer(out, s, mag, v < 0);
            break;
        }
        case 'u':
        case 'o':
        case 'x':
        case 'X': {
            unsigned long long v;
            switch (s.len) {
            case 'H': v = static_cast<unsigned char>(va_arg(ap, unsigned)); break;
            case 'h': v = static_cast<unsigned short>(va_arg(ap, unsigned)); break;
            case 'l': v = va_arg(ap, unsigned long); break;
            case 'q': v = va_arg(ap, unsigned long long); break;
            case 'j': v = va_arg(ap, uintmax_t); break;
            case 'z': v = va_arg(ap, size_t); break;
            case 't': v = static_cast<unsigned long long>(va_arg(ap, ptrdiff_t)); break;
            default: v = va_arg(ap, unsigned); break;
            }
            put_integer(out, s, v, false);
            break;
        }
        case 'c': {
            const char c = static_cast<char>(static_cast<unsigned char>(va_arg(ap, int)));
            put_text(out, s, &c, 1);
            break;
        }
        case 's': {
            const char* t = va_arg(ap, const char*);
            if (!t) return false;  // glibc writes "(null)" or nothing, by the precision
            const size_t n = s.prec < 0 ? std::strlen(t) : strnlen(t, static_cast<size_t>(s.prec));
            put_text(out, s, t, n);
            break;
        }
        default:
            if (!put_double(out, s, va_arg(ap, double))) return false;
            break;
        }
    }
}

}  // namespace

void numfmt_append(std::string& out, const char* format, va_list ap) {
    const size_t start = out.size();
    va_list copy;
    va_copy(copy, ap);
    non_finite_met = false;
    const bool done = format_into(out, format, copy);
    va_end(copy);
    if (non_finite_met) {
        non_finite_met = false;
        if (void (*hook)() = non_finite_hook.load()) hook();
    }
    if (done) return;
    ++fallback_count;
    out.resize(start);
    va_list again;
    va_copy(again, ap);
    char small[256];
    const int n = std::vsnprintf(small, sizeof small, format, again);
    va_end(again);
    if (n < 0) return;
    if (static_cast<size_t>(n) < sizeof small) {
        out.append(small, static_cast<size_t>(n));
        return;
    }
    out.resize(start + static_cast<size_t>(n) + 1);
    va_copy(again, ap);
    std::vsnprintf(out.data() + start, static_cast<size_t>(n) + 1, format, again);
    va_end(again);
    out.resize(start + static_cast<size_t>(n));
}

void numfmt_int(std::string& out, long long v, int width) {
    char digits[24];
    char* const end = digits + sizeof digits;
    char* b = end;
    unsigned long long m = v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
    do {
        *--b = static_cast<char>('0' + m % 10);
        m /= 10;
    } while (m != 0);
    if (v < 0) *--b = '-';
    const size_t n = static_cast<size_t>(end - b);
    const size_t w = width > 0 ? static_cast<size_t>(width) : 0;
    if (w > n) out.append(w - n, ' ');
    out.append(b, n);
}

bool numfmt_supported(const char* p) {
    for (;;) {
        while (*p && *p != '%') ++p;
        if (!*p) return true;
        ++p;
        if (*p == '%') {
            ++p;
            continue;
        }
        Spec s;
        if (!parse_spec(p, s)) return false;
    }
}

unsigned long numfmt_fallbacks() { return fallback_count.load(); }

void numfmt_on_non_finite(void (*hook)()) { non_finite_hook.store(hook); }
