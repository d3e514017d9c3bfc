// The printf-free formatter against the C library's snprintf, byte for byte: every conversion
// written anywhere in the source tree, and every combination of flags, width and precision of
// the conversions the layer writes, over values at the edges of rounding and many random ones.
#include "cfmt.h"
#include "numfmt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// ---- the conversions of the source tree ----

bool is_flag(char c) { return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0' || c == '\'' || c == 'I'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The conversions ("%8.3f", "%-64s", "%*.*e", and any form printf knows: "%1$d", "%La") in one
// string literal's text.
void specs_in(const std::string& lit, std::set<std::string>& out) {
    for (size_t i = 0; i < lit.size(); ++i) {
        if (lit[i] != '%') continue;
        size_t j = i + 1;
        if (j < lit.size() && lit[j] == '%') {
            i = j;
            continue;
        }
        while (j < lit.size() && (is_digit(lit[j]) || lit[j] == '$')) ++j;  // a positional argument
        while (j < lit.size() && is_flag(lit[j])) ++j;
        while (j < lit.size() && (is_digit(lit[j]) || lit[j] == '*' || lit[j] == '.' || lit[j] == '$')) ++j;
        while (j < lit.size() && std::string("hlLqjztZ").find(lit[j]) != std::string::npos) ++j;
        if (j < lit.size() && is_letter(lit[j])) out.insert(lit.substr(i, j - i + 1));
    }
}

// The string literals of a C++ source, outside comments and character literals.
void literals_in(const std::string& src, std::set<std::string>& out) {
    size_t i = 0;
    while (i < src.size()) {
        if (src.compare(i, 2, "//") == 0) {
            i = src.find('\n', i);
            if (i == std::string::npos) break;
        } else if (src.compare(i, 2, "/*") == 0) {
            i = src.find("*/", i + 2);
            if (i == std::string::npos) break;
            i += 2;
        } else if (src[i] == '\'') {
            for (++i; i < src.size() && src[i] != '\'' && src[i] != '\n'; ++i)
                if (src[i] == '\\') ++i;
            ++i;
        } else if (src[i] == '"') {
            std::string lit;
            for (++i; i < src.size() && src[i] != '"' && src[i] != '\n'; ++i) {
                if (src[i] == '\\') lit += src[i++];
                lit += src[i];
            }
            ++i;
            specs_in(lit, out);
        } else {
            ++i;
        }
    }
}

std::set<std::string> tree_specs() {
    std::set<std::string> specs;
    for (const char* dir : {"common", "engine", "report", "checklist", "outside", "viewer", "fuzz"}) {
        for (const auto& e : fs::recursive_directory_iterator(fs::path(QPX_SOURCE_ROOT) / dir)) {
            const std::string ext = e.path().extension().string();
            if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            if (e.path().filename() == "numfmt_test.cpp") continue;  // its own deliberate oddities
            std::ifstream in(e.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            literals_in(text.str(), specs);
        }
    }
    return specs;
}

// ---- values ----

std::vector<double> doubles() {
    std::vector<double> v = {0.0, -0.0, 0.0005, -0.0005, 1.0005, -1.0005, 2.675, -2.675, 1.005, 0.125, 0.375,
                             0.5, 1.5, 2.5, -2.5, 3.5, 0.05, 0.15, 0.25, 0.35, 0.45, 9.9995, 9.9999995, 0.9999995,
                             99.95, 999.9995, 0.0004999, 1e15, -1e15, 1e15 + 0.5, 1e16, 1e17, 1e21, 1e22, 1e23, 1e-7,
                             -1e-7, 1e-5, 1e-4, 1e-300, 5e-324, 2.2250738585072014e-308, DBL_MAX, -DBL_MAX,
                             123456789.987654321, 4503599627370495.5, 9007199254740993.0, 0.1, 0.2, 0.3, 1.0 / 3,
                             2.0 / 3, 100.0, 1000.0, 99999.5, 999999.5, 9.5, 10.5, 0.00001, 1.23456789e-10,
                             std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::quiet_NaN()};
    // Halves and exact binary ties at every precision the formats use.
    for (int k = -20; k <= 20; ++k) v.push_back(k + 0.5);
    for (int m = 1; m <= 24; ++m)
        for (int k : {1, 3, 5, 7, 11, 1001, 12345}) v.push_back(std::ldexp(k, -m)), v.push_back(-std::ldexp(k, -m));
    // Decimal halves, which no double holds exactly, and their neighbours on both sides.
    for (int p = 0; p <= 10; ++p)
        for (int k : {0, 1, 2, 12, 99, 123, 4567, 99999}) {
            const double h = (k + 0.5) / std::pow(10.0, p);
            for (double d : {h, std::nextafter(h, 0.0), std::nextafter(h, 1e300)}) v.push_back(d), v.push_back(-d);
        }
    // Powers of ten and their neighbours.
    for (int e = -20; e <= 25; ++e) {
        const double t = std::pow(10.0, e);
        for (double d : {t, std::nextafter(t, 0.0), std::nextafter(t, 1e300), 9.5 * t, 9.95 * t, 9.9995 * t}) v.push_back(d);
    }
    std::mt19937_64 rng(20241217);
    // Random bit patterns: every exponent; and values as the programs meet them: levels, forces
    // and ratios with any number of decimals.
    for (int i = 0; i < 1500; ++i) {
        uint64_t bits = rng();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        if (std::isfinite(d)) v.push_back(d);
    }
    std::uniform_real_distribution<double> mid(-20000.0, 20000.0), unit(-1.0, 1.0);
    std::uniform_int_distribution<int> exp10(-12, 18);
    for (int i = 0; i < 1500; ++i) v.push_back(mid(rng));
    for (int i = 0; i < 1500; ++i) v.push_back(unit(rng) * std::pow(10.0, exp10(rng)));
    // Values with few decimals, as read from an input file, and what arithmetic makes of them.
    for (int i = 0; i < 1500; ++i) {
        const double d = static_cast<double>(static_cast<int64_t>(rng() % 2000001) - 1000000) / 1000.0;
        v.push_back(d);
        v.push_back(d * 0.1);
        v.push_back(d / 3);
    }
    return v;
}

std::vector<long long> integers() {
    std::vector<long long> v = {0,    1,     -1,    9,      -9,      10,     -10,     99,     -99,         100,
                                999,  -999,  1000,  -1000,  9999,    -9999,  10000,   12345678, -12345678,
                                INT_MAX, INT_MIN, INT_MAX - 1, INT_MIN + 1, SHRT_MAX, SHRT_MIN, LLONG_MAX, LLONG_MIN};
    std::mt19937_64 rng(7);
    for (int i = 0; i < 300; ++i) {
        const long long r = static_cast<long long>(rng());
        v.push_back(r);
        v.push_back(static_cast<int>(r));
        v.push_back(static_cast<int>(r % 20001) - 10000);
    }
    return v;
}

const std::vector<std::string>& texts() {
    static const std::vector<std::string> v = {"", "a", "ab", "abcdefgh", "CW_KEKKA.DAT", std::string(100, 'x'),
                                               "\x8d\x59\x8a\xc7",  // two cp932 characters: widths count bytes
                                               "with blank ", " "};
    return v;
}

// ---- comparison ----

struct Mismatch {
    std::vector<std::string> shown;
    int count = 0;
    void add(const std::string& what) {
        if (shown.size() < 20) shown.push_back(what);
        ++count;
    }
};

std::string show(const std::string& s) {
    std::string o = "\"";
    for (unsigned char c : s) {
        if (c >= 0x20 && c < 0x7f) o += static_cast<char>(c);
        else {
            char b[8];
            std::snprintf(b, sizeof b, "\\x%02X", c);
            o += b;
        }
    }
    return o + "\"";
}

template <class... A>
void compare(Mismatch& m, const std::string& format, const std::string& value, A... args) {
    static char buf[4096];
    // The formats are the table's data, some of them without arguments: printf is the reference.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-security"
    const int n = std::snprintf(buf, sizeof buf, format.c_str(), args...);
    ASSERT_GE(n, 0);
    ASSERT_LT(static_cast<size_t>(n), sizeof buf);
    const std::string want(buf, static_cast<size_t>(n));
    const std::string got = cfmt(format.c_str(), args...);
#pragma GCC diagnostic pop
    if (got != want) m.add(format + " of " + value + ": " + show(got) + ", printf " + show(want));
}

// One conversion spec (as found in the tree or generated) over the values of its argument type;
// '*' takes widths and precisions from a small table.
void compare_spec(Mismatch& m, const std::string& spec, const std::vector<double>& ds, const std::vector<long long>& is) {
    const char conv = spec.back();
    const std::string len = [&] {
        std::string l;
        for (size_t i = spec.size() - 1; i-- > 1 && std::string("hlLqjzt").find(spec[i]) != std::string::npos;)
            l.insert(l.begin(), spec[i]);
        return l;
    }();
    const int stars = static_cast<int>(std::count(spec.begin(), spec.end(), '*'));
    const std::vector<std::vector<int>> star_args =
        stars == 0 ? std::vector<std::vector<int>>{{}}
        : stars == 1 ? std::vector<std::vector<int>>{{0}, {1}, {3}, {6}, {12}, {-5}, {-12}}
                     : std::vector<std::vector<int>>{{8, 3}, {12, 5}, {10, 0}, {1, 1}, {-9, 2}, {6, -1}, {14, 7}};
    for (const std::vector<int>& st : star_args) {
        const std::string label = stars == 0 ? "" : "(* " + std::to_string(st[0]) + (stars == 2 ? " " + std::to_string(st[1]) : "") + ") ";
        auto run = [&](const std::string& shown, auto value) {
            if (stars == 0) compare(m, spec, label + shown, value);
            else if (stars == 1) compare(m, spec, label + shown, st[0], value);
            else compare(m, spec, label + shown, st[0], st[1], value);
        };
        switch (conv) {
        case 'f': case 'F': case 'e': case 'E': case 'g': case 'G':
            for (double d : ds) {
                char b[40];
                std::snprintf(b, sizeof b, "%.17g", d);
                run(b, d);
            }
            break;
        case 'd': case 'i':
            for (long long v : is) {
                if (len == "ll" || len == "j") run(std::to_string(v), v);
                else if (len == "l" || len == "z" || len == "t") run(std::to_string(v), static_cast<long>(v));
                else if (len == "h") run(std::to_string(v), static_cast<int>(static_cast<short>(v)));
                else run(std::to_string(v), static_cast<int>(v));
            }
            break;
        case 'u': case 'o': case 'x': case 'X':
            for (long long v : is) {
                const unsigned long long u = static_cast<unsigned long long>(v);
                if (len == "ll" || len == "j") run(std::to_string(u), u);
                else if (len == "l" || len == "z" || len == "t") run(std::to_string(u), static_cast<unsigned long>(u));
                else run(std::to_string(u), static_cast<unsigned>(u));
            }
            break;
        case 'c':
            for (int c : {int{'a'}, int{' '}, int{'%'}, 0x82, 0xff, 0}) run(std::to_string(c), c);
            break;
        case 's':
            for (const std::string& t : texts()) run(show(t), t.c_str());
            break;
        default:
            m.add(spec + ": a conversion this test does not know");
        }
    }
}

const std::vector<double>& all_doubles() {
    static const std::vector<double> v = doubles();
    return v;
}
const std::vector<long long>& all_integers() {
    static const std::vector<long long> v = integers();
    return v;
}

void report(const Mismatch& m) {
    std::string text;
    for (const std::string& s : m.shown) text += s + "\n";
    EXPECT_EQ(m.count, 0) << text;
}

}  // namespace

// Every conversion the sources write is done by the layer itself, and exactly as printf does it.
TEST(Numfmt, EveryConversionOfTheTreeEqualsPrintf) {
    const std::set<std::string> specs = tree_specs();
    // The scan finds the programs' own formats: a scan that finds none proves nothing.
    for (const char* known : {"%8.3f", "%4d", "%-64s", "%*.*e", "%zu", "%e", "%f", "%02X"})
        EXPECT_TRUE(specs.count(known)) << known;
    Mismatch m;
    for (const std::string& spec : specs) {
        EXPECT_TRUE(numfmt_supported(spec.c_str())) << spec << " would be handed to vsnprintf";
        compare_spec(m, spec, all_doubles(), all_integers());
    }
    report(m);
}

// Every combination of flags, widths and precisions of the conversions the layer writes, so that
// a format added later is covered before it is written.
TEST(Numfmt, FlagsWidthsAndPrecisionsEqualPrintf) {
    // A sample of the values keeps the many formats quick; the edges come first in the list.
    std::vector<double> ds;
    const std::vector<double>& all = all_doubles();
    for (size_t i = 0; i < all.size(); i += i < 300 ? 3 : 97) ds.push_back(all[i]);
    std::vector<long long> is;
    for (size_t i = 0; i < all_integers().size(); i += 7) is.push_back(all_integers()[i]);
    const char* flags[] = {"-", "+", " ", "#", "0"};
    Mismatch m;
    int formats = 0;
    for (int mask = 0; mask < 32; ++mask) {
        std::string f;
        for (int b = 0; b < 5; ++b)
            if (mask & (1 << b)) f += flags[b];
        for (const char* width : {"", "1", "8", "25"})
            for (const char* prec : {"", ".", ".0", ".1", ".3", ".17"})
                for (const char* conv : {"d", "u", "x", "X", "o", "ld", "lld", "hd", "zu", "f", "F", "e", "E", "g", "G", "lf", "s", "c"}) {
                    const std::string spec = "%" + f + width + prec + conv;
                    if (!numfmt_supported(spec.c_str())) continue;
                    ++formats;
                    compare_spec(m, spec, ds, is);
                }
    }
    EXPECT_GT(formats, 5000);
    report(m);
}

// Text around the conversions, several arguments in order, '*' from the arguments, and the
// multi-byte texts the programs build their formats from.
TEST(Numfmt, WholeFormatsEqualPrintf) {
    Mismatch m;
    compare(m, "L %4d %4d %4d %4d %1d %1d\n", "", 12, -3, 10000, 0, 1, 2);
    compare(m, "K %4d %4d %4d %4d%*d 2\n", "", 1, 2, 3, 4, 5, 90);
    compare(m, "\x8f\x43\x90\xb3 %s (%+6.3fm) %s 100%% %c", "", "\x8d\x59", -0.0004, "x", 'Z');
    compare(m, "DL%1.0f,%1.0f,%1.0f,%1.0f,%1.0f,%1.0f,%d,%d\n", "", 1234.5, -0.5, 0.5, 1e6, 250.0, 100.0, 2, 1);
    compare(m, "%zu\n%s", "", size_t{48}, "");
    compare(m, "%-8s|%8s|%.3s|%-.2s|", "", "abc", "abc", "abcdef", "\x8d\x59\x8a\xc7");
    compare(m, "no conversion at all", "");
    compare(m, "", "");
    report(m);
}

// The drawings' integer fields, written without a format.
TEST(Numfmt, IntegerFieldsEqualPrintf) {
    Mismatch m;
    for (long long v : all_integers())
        for (int width : {0, 1, 2, 4, 6, 12, 25}) {
            char want[64];
            std::snprintf(want, sizeof want, "%*lld", width, v);
            std::string got = "x";
            numfmt_int(got, v, width);
            if (got != std::string("x") + want) m.add(std::to_string(v) + " in " + std::to_string(width) + ": " + show(got));
        }
    report(m);
}

// What the layer leaves to vsnprintf still comes out as printf's text, and is counted, so that
// the test above can see that the tree's formats never go that way.
TEST(Numfmt, ConversionsItDoesNotWriteGoToPrintf) {
    Mismatch m;
    const unsigned long before = numfmt_fallbacks();
    compare(m, "%a", "", 1.5);
    compare(m, "%2$d %1$d", "", 1, 2);
    compare(m, "%#g|%#G", "", 2.0, 3.0);
    compare(m, "%Lf", "", static_cast<long double>(2.5));
    compare(m, "%05s|%+c", "", "ab", 'c');
    compare(m, "%s|", "", static_cast<const char*>(nullptr));
    compare(m, "%d %s %a", "", 7, "x", 1.5);  // the fallback writes the whole format from its start
    report(m);
    EXPECT_EQ(numfmt_fallbacks() - before, 7u);
    for (const char* f : {"%a", "%1$d", "%#g", "%Lf", "%05s", "%lc", "%p", "%n", "%m", "%"}) EXPECT_FALSE(numfmt_supported(f)) << f;
    for (const char* f : {"%d %s %f", "100%%", "%*.*e", "%-64s", "%+8.3f"}) EXPECT_TRUE(numfmt_supported(f)) << f;
}

namespace {
int non_finite_calls = 0;
void count_non_finite() { ++non_finite_calls; }
struct NonFiniteStop {};
[[noreturn]] void stop_non_finite() { throw NonFiniteStop{}; }
}  // namespace

// A program that must never write "inf" or "nan" learns of every such value once per call,
// after the call's text is made; a hook that throws leaves no text; without a hook the text is
// printf's.
TEST(Numfmt, AValueThatIsNotFiniteRunsTheProgramsHook) {
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* what;
        std::string (*write)(double, double);
        std::string text;
        int calls;
    } cases[] = {
        {"finite values", [](double, double) { return cfmt("%10.3f %e", 1.5, -0.0); }, "     1.500 -0.000000e+00", 0},
        {"an infinity", [](double i, double) { return cfmt("%10.3f %e", 1.5, -i); }, "     1.500 -inf", 1},
        {"two in one call", [](double i, double n) { return cfmt("%g %5.2F", n, i); }, "nan   INF", 1},
        {"an overflow", [](double, double) { return cfmt("%.0f", 1e308 * 10); }, "inf", 1},
        {"the word in a text", [](double, double) { return cfmt("%d %s", 1, "inf"); }, "1 inf", 0},
    };
    numfmt_on_non_finite(count_non_finite);
    for (const auto& c : cases) {
        non_finite_calls = 0;
        EXPECT_EQ(c.write(inf, nan), c.text) << c.what;
        EXPECT_EQ(non_finite_calls, c.calls) << c.what;
    }
    numfmt_on_non_finite(stop_non_finite);
    std::string out = "before";
    EXPECT_THROW(out = cfmt("%f", nan), NonFiniteStop);
    EXPECT_EQ(out, "before");
    EXPECT_EQ(cfmt("%5.1f", 2.25), "  2.2");
    numfmt_on_non_finite(nullptr);
    EXPECT_EQ(cfmt("%f", nan), "nan");
}
