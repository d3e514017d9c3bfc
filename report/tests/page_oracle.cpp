// The recomputation of a page's formula chains and relations from its printed numbers (see
// page_oracle.h): a tokenizer of the page's characters, an interval evaluator, and the rules
// that pick the chains and relations out of a line or skip them by name.
#include "page_oracle.h"

#include "cfmt.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace page_oracle {

namespace {

// ---- intervals ----------------------------------------------------------------------------

// Every operation rounds outwards by a step, so that the exact value never falls outside.
Interval widen(double lo, double hi) {
    return {std::nextafter(lo, -std::numeric_limits<double>::infinity()),
            std::nextafter(hi, std::numeric_limits<double>::infinity())};
}
Interval add(Interval a, Interval b) { return widen(a.lo + b.lo, a.hi + b.hi); }
Interval sub(Interval a, Interval b) { return widen(a.lo - b.hi, a.hi - b.lo); }
Interval mul(Interval a, Interval b) {
    const double p[] = {a.lo * b.lo, a.lo * b.hi, a.hi * b.lo, a.hi * b.hi};
    return widen(*std::min_element(p, p + 4), *std::max_element(p, p + 4));
}
std::optional<Interval> div(Interval a, Interval b) {
    if (b.lo <= 0 && b.hi >= 0) return std::nullopt;
    return mul(a, widen(1 / b.hi, 1 / b.lo));
}
// A whole power of any interval; a fractional one ("1/3") of a non-negative one only.
std::optional<Interval> power(Interval a, double p) {
    const bool whole = p == std::floor(p);
    if (!whole && a.lo < 0) return std::nullopt;
    double lo = std::pow(a.lo, p), hi = std::pow(a.hi, p);
    if (lo > hi) std::swap(lo, hi);
    if (whole && static_cast<long>(p) % 2 == 0 && a.lo < 0 && a.hi > 0) lo = 0;
    return widen(lo, hi);
}
std::optional<Interval> root(Interval a) {
    if (a.hi < 0) return std::nullopt;
    return widen(std::sqrt(std::max(a.lo, 0.0)), std::sqrt(a.hi));
}
bool meets(Interval a, Interval b) { return a.lo <= b.hi && b.lo <= a.hi; }

// The functions the pages print: cos of an angle in degrees, and the hyperbolic ones of the wave
// formulas. Each is monotonic between the points listed as its turns, where its value there
// joins the ends'.
std::optional<Interval> apply(const std::string& f, Interval a) {
    auto over = [&](auto fn, std::vector<double> turns) {
        double lo = std::min(fn(a.lo), fn(a.hi)), hi = std::max(fn(a.lo), fn(a.hi));
        for (double t : turns)
            if (a.lo < t && t < a.hi) lo = std::min(lo, fn(t)), hi = std::max(hi, fn(t));
        return widen(lo, hi);
    };
    if (f == "cos") {
        if (a.hi - a.lo >= 180) return widen(-1, 1);
        std::vector<double> turns;
        for (double t = std::ceil(a.lo / 180) * 180; t <= a.hi; t += 180) turns.push_back(t);
        return over([](double x) { return std::cos(x * std::numbers::pi / 180); }, turns);
    }
    if (f == "cosh") return over([](double x) { return std::cosh(x); }, {0});
    if (f == "sinh") return over([](double x) { return std::sinh(x); }, {});
    if (f == "tanh") return over([](double x) { return std::tanh(x); }, {});
    if (f == "coth") {
        if (a.lo <= 0 && a.hi >= 0) return std::nullopt;
        return over([](double x) { return 1 / std::tanh(x); }, {});
    }
    return std::nullopt;
}
const char* const kFuncs[] = {"cosh", "coth", "sinh", "tanh", "cos"};

// ---- tokens -------------------------------------------------------------------------------

enum class Kind { Num, Op, Pow, Root, Pi, Func, Open, Close, Eq, Rel, Word, Bar, Sep, Pass, Fail };
enum Rel { LE, LT, GE, GT };

struct Token {
    Kind kind;
    std::string text;
    Interval value{};   // Num: the values the printed number stands for
    double printed = 0; // Num: the number as printed
    char op = 0;        // Op: + - * /
    int n = 0;          // Rel: the relation
    double exp = 0;     // Pow: the exponent
    int col = 0;        // the grid column the token begins at
};

bool is_digit(const std::string& g) { return g.size() == 1 && g[0] >= '0' && g[0] <= '9'; }
bool is_space(const std::string& g) { return g == " " || g == "\u3000"; }

std::optional<char> op_of(const std::string& g) {
    if (g == "+" || g == "\uff0b") return '+';
    if (g == "-" || g == "\uff0d" || g == "\u2212") return '-';
    if (g == "\u00d7" || g == "*" || g == "\u30fb" || g == "\u00b7" || g == "\u22c5") return '*';
    if (g == "/" || g == "\uff0f" || g == "\u00f7") return '/';
    return std::nullopt;
}
std::optional<int> rel_of(const std::string& g) {
    if (g == "\u2266" || g == "\u2264") return LE;
    if (g == "\u2267" || g == "\u2265") return GE;
    if (g == "<" || g == "\uff1c") return LT;
    if (g == ">" || g == "\uff1e") return GT;
    return std::nullopt;
}
bool special(const Glyph& g) {
    if (g.lowered) return false;   // a subscript belongs to the symbol it follows
    const std::string& t = g.text;
    return is_space(t) || op_of(t) || rel_of(t) || t == "(" || t == ")" || t == "\uff08" || t == "\uff09" ||
           t == "=" || t == "\uff1d" || t == "\u221a" || t == "\u03c0" || t == "\x1f" || t == "\u2500" || t == "\u00b2" ||
           t == "\u00b3";
}

const char* const kRelText[] = {"≦", "<", "≧", ">"};

// Whether some values within a and b bear the relation.
bool possible(int rel, Interval a, Interval b) {
    return rel == LE ? a.lo <= b.hi : rel == LT ? a.lo < b.hi : rel == GE ? a.hi >= b.lo : a.hi > b.lo;
}

// Whether two printed numbers, as they read, bear the relation: a relation of a value and its
// limit shows its side with its own digits ("1.000 < 1.000" and "0.90 > 0.90 OUT" do not, though
// values within their digits could).
bool holds(int rel, double a, double b) { return rel == LE ? a <= b : rel == LT ? a < b : rel == GE ? a >= b : a > b; }

std::vector<Token> tokens_of(const Line& l) {
    std::vector<Token> out;
    std::vector<int> col(l.size() + 1, 0);   // the grid column of each glyph
    for (size_t i = 0; i < l.size(); ++i) col[i + 1] = col[i] + l[i].cols;
    auto prev_kind = [&]() -> std::optional<Kind> {
        if (out.empty()) return std::nullopt;
        return out.back().kind;
    };
    auto next_solid = [&](size_t i) {
        while (i < l.size() && is_space(l[i].text)) ++i;
        return i;
    };
    for (size_t i = 0; i < l.size();) {
        const Glyph& g = l[i];
        const std::string& t = g.text;
        if (is_space(t)) {
            ++i;
            continue;
        }
        // A raised exponent: digits, or a fraction of digits ("1/3", "2/3").
        if (g.raised && is_digit(t)) {
            const int c = col[i];
            std::string e;
            while (i < l.size() && l[i].raised && (is_digit(l[i].text) || l[i].text == "/")) e += l[i++].text;
            const size_t slash = e.find('/');
            double p = std::atof(e.c_str());
            if (slash != std::string::npos && slash + 1 < e.size()) p /= std::atof(e.c_str() + slash + 1);
            out.push_back({Kind::Pow, "^" + e, {}, 0, 0, 0, p, c});
            continue;
        }
        if (t == "\u00b2" || t == "\u00b3") {
            out.push_back({Kind::Pow, t, {}, 0, 0, 0, t == "\u00b2" ? 2.0 : 3.0, col[i]});
            ++i;
            continue;
        }
        if (!g.lowered && (is_digit(t) || (t == "." && i + 1 < l.size() && is_digit(l[i + 1].text)))) {
            const int c = col[i];
            std::string s;
            bool field = false;
            int decimals = -1;
            while (i < l.size() && !l[i].lowered && !l[i].raised && (is_digit(l[i].text) || l[i].text == ".")) {
                if (l[i].text == ".") {
                    if (decimals >= 0) break;
                    decimals = 0;
                } else if (decimals >= 0) {
                    ++decimals;
                }
                field = field || l[i].field;
                s += l[i++].text;
            }
            int exp10 = 0;
            if (i + 1 < l.size() && (l[i].text == "E" || l[i].text == "e") &&
                (is_digit(l[i + 1].text) || ((l[i + 1].text == "+" || l[i + 1].text == "-") && i + 2 < l.size() &&
                                             is_digit(l[i + 2].text)))) {
                std::string e;
                ++i;
                if (!is_digit(l[i].text)) e += l[i++].text;
                while (i < l.size() && is_digit(l[i].text)) e += l[i++].text;
                exp10 = std::stoi(e);
                s += "E" + e;
            }
            const double v = std::strtod(s.c_str(), nullptr);
            const double half = field ? 0.5 * std::pow(10.0, exp10 - std::max(decimals, 0)) : 0;
            out.push_back({Kind::Num, s, Interval{v - half, v + half}, v, 0, 0, 0, c});
            continue;
        }
        // "x" multiplies where it stands between operands: after a number, a closing parenthesis,
        // a power or π, and before a blank, a number, an opening parenthesis, √, π or a function
        // ("x1.00xcos²15.000" in Goda's p1).
        auto function_at = [&](size_t n) {
            std::string w;
            for (size_t k = n; k < l.size() && k < n + 4 && l[k].text.size() == 1 && std::isalpha(static_cast<unsigned char>(l[k].text[0])); ++k)
                w += l[k].text;
            return w.rfind("cos", 0) == 0 || w.rfind("sinh", 0) == 0 || w.rfind("tanh", 0) == 0 || w.rfind("coth", 0) == 0;
        };
        if ((t == "x" || t == "X") && !g.lowered && prev_kind() &&
            (*prev_kind() == Kind::Num || *prev_kind() == Kind::Close || *prev_kind() == Kind::Pow ||
             *prev_kind() == Kind::Pi)) {
            const size_t n = next_solid(i + 1);
            if (n < l.size() && (n > i + 1 || is_digit(l[n].text) || l[n].text == "(" || l[n].text == "\uff08" ||
                                 l[n].text == "\u221a" || l[n].text == "\u03c0" || l[n].text == "." || function_at(n))) {
                out.push_back({Kind::Op, t, {}, 0, '*', 0, 0, col[i]});
                ++i;
                continue;
            }
        }
        if (!g.lowered) {
            // "・・・" leads to a verdict: no product.
            if (t == "\u30fb" && i + 1 < l.size() && l[i + 1].text == "\u30fb") {
                const int c = col[i];
                std::string w;
                while (i < l.size() && l[i].text == "\u30fb") w += l[i++].text;
                out.push_back({Kind::Word, w, {}, 0, 0, 0, 0, c});
                continue;
            }
            if (const auto o = op_of(t)) {
                out.push_back({Kind::Op, t, {}, 0, *o, 0, 0, col[i]});
                ++i;
                continue;
            }
            if (const auto r = rel_of(t)) {
                out.push_back({Kind::Rel, t, {}, 0, 0, *r, 0, col[i]});
                ++i;
                continue;
            }
            Kind k = Kind::Word;
            if (t == "(" || t == "\uff08") k = Kind::Open;
            else if (t == ")" || t == "\uff09") k = Kind::Close;
            else if (t == "=" || t == "\uff1d") k = Kind::Eq;
            else if (t == "\u221a") k = Kind::Root;
            else if (t == "\u03c0") k = Kind::Pi;
            else if (t == "\x1f") k = Kind::Sep;
            else if (t == "\u2500") k = Kind::Bar;
            if (k != Kind::Word) {
                if (k == Kind::Bar && !out.empty() && out.back().kind == Kind::Bar) {
                    ++i;
                    continue;
                }
                Token tok{k, t};
                tok.col = col[i];
                if (k == Kind::Pi) tok.value = widen(std::numbers::pi, std::numbers::pi);
                out.push_back(tok);
                ++i;
                continue;
            }
        }
        // A word: a symbol, a unit, a name or a verdict, up to a space or a sign.
        const int c = col[i];
        // A function name that stands before its argument: "cos15.000", "coth (".
        bool func = false;
        for (const char* f : kFuncs) {
            const size_t n = std::char_traits<char>::length(f);
            if (i + n > l.size()) continue;
            std::string name;
            for (size_t k = 0; k < n; ++k) name += l[i + k].text;
            const bool letter_after = i + n < l.size() && l[i + n].text.size() == 1 &&
                                      std::isalpha(static_cast<unsigned char>(l[i + n].text[0]));
            if (name == f && !letter_after) {
                out.push_back({Kind::Func, f, {}, 0, 0, 0, 0, c});
                i += n;
                func = true;
                break;
            }
        }
        if (func) continue;
        std::string w;
        while (i < l.size() && !special(l[i]) && !(l[i].raised && is_digit(l[i].text))) w += l[i++].text;
        if (w.empty()) w = l[i++].text;
        Kind k = Kind::Word;
        if (w == "OK" || w == "ＯＫ") k = Kind::Pass;
        if (w == "OUT" || w == "ＯＵＴ" || w == "NG" || w == "ＮＧ") k = Kind::Fail;
        out.push_back({k, w, {}, 0, 0, 0, 0, c});
    }
    return out;
}

// ---- expressions --------------------------------------------------------------------------

bool in_expression(const Token& t, const Symbols& sym) {
    switch (t.kind) {
    case Kind::Num: case Kind::Op: case Kind::Pow: case Kind::Root: case Kind::Pi: case Kind::Func: case Kind::Open:
    case Kind::Close:
        return true;
    case Kind::Word:
        if (sym.count(t.text)) return true;
        // A part of a ratio symbol ("L/r").
        for (const auto& [name, v] : sym) {
            const size_t slash = name.find('/');
            if (slash != std::string::npos && (name.compare(0, slash, t.text) == 0 || name.substr(slash + 1) == t.text))
                return true;
        }
        return false;
    default:
        return false;
    }
}

// Recursive descent over tokens [at, end): expr := term {(+|-) term}; term := factor {(*|/) factor};
// factor := (+|-) factor | primary {²}; primary := number | π | symbol | (expr) | √primary |
// function primary; a factor before "(", "√", "π" or a function multiplies without a sign.
class Parser {
public:
    Parser(const std::vector<Token>& t, size_t at, size_t end, const Symbols& sym)
        : t_(t), at_(at), end_(end), sym_(sym) {}

    // The value of the whole range; nullopt when it is no expression or divides by an interval
    // holding zero (zero_div then says so).
    std::optional<Interval> whole() {
        auto v = expr();
        if (!v || at_ != end_) return std::nullopt;
        return v;
    }
    bool zero_div = false;
    bool has_op = false;

private:
    const Token* peek() const { return at_ < end_ ? &t_[at_] : nullptr; }

    std::optional<Interval> expr() {
        auto v = term();
        while (v && peek() && peek()->kind == Kind::Op && (peek()->op == '+' || peek()->op == '-')) {
            const char o = t_[at_++].op;
            has_op = true;
            auto r = term();
            if (!r) return std::nullopt;
            v = o == '+' ? add(*v, *r) : sub(*v, *r);
        }
        return v;
    }
    // A factor written right before a parenthesis, √ or π multiplies it: "0.20(18.5)".
    std::optional<Interval> term() {
        auto v = factor();
        while (v && peek() &&
               ((peek()->kind == Kind::Op && (peek()->op == '*' || peek()->op == '/')) || peek()->kind == Kind::Open ||
                peek()->kind == Kind::Root || peek()->kind == Kind::Pi || peek()->kind == Kind::Func)) {
            const char o = peek()->kind == Kind::Op ? t_[at_++].op : '*';
            has_op = true;
            auto r = factor();
            if (!r) return std::nullopt;
            if (o == '*') {
                v = mul(*v, *r);
            } else {
                v = div(*v, *r);
                if (!v) zero_div = true;
            }
        }
        return v;
    }
    // A sign: -a x b is -(a x b), the same interval as (-a) x b.
    std::optional<Interval> factor() {
        if (peek() && peek()->kind == Kind::Op && (peek()->op == '-' || peek()->op == '+')) {
            const bool neg = t_[at_++].op == '-';
            auto v = factor();
            if (!v) return std::nullopt;
            return neg ? Interval{-v->hi, -v->lo} : *v;
        }
        auto v = primary();
        while (v && peek() && peek()->kind == Kind::Pow) {
            has_op = true;
            v = power(*v, t_[at_++].exp);
            if (!v) zero_div = true;
        }
        return v;
    }
    std::optional<Interval> primary() {
        const Token* t = peek();
        if (!t) return std::nullopt;
        switch (t->kind) {
        case Kind::Num: case Kind::Pi:
            ++at_;
            return t->value;
        case Kind::Word: {
            // A ratio symbol ("L/r") before a symbol of its own.
            if (at_ + 2 < end_ && t_[at_ + 1].kind == Kind::Op && t_[at_ + 1].op == '/' && t_[at_ + 2].kind == Kind::Word) {
                const auto r = sym_.find(t->text + "/" + t_[at_ + 2].text);
                if (r != sym_.end()) {
                    at_ += 3;
                    return r->second;
                }
            }
            const auto s = sym_.find(t->text);
            if (s == sym_.end()) return std::nullopt;
            ++at_;
            return s->second;
        }
        case Kind::Open: {
            ++at_;
            auto v = expr();
            if (!v || !peek() || peek()->kind != Kind::Close) return std::nullopt;
            ++at_;
            return v;
        }
        case Kind::Func: {
            // "cos²β" is (cos β)².
            const std::string& f = t->text;
            ++at_;
            has_op = true;
            double outer = 1;
            while (peek() && peek()->kind == Kind::Pow) outer *= t_[at_++].exp;
            auto v = primary();
            while (v && peek() && peek()->kind == Kind::Pow) v = power(*v, t_[at_++].exp);
            if (!v) return std::nullopt;
            auto r = apply(f, *v);
            if (r && outer != 1) r = power(*r, outer);
            if (!r) zero_div = true;
            return r;
        }
        case Kind::Root: {
            ++at_;
            has_op = true;
            auto v = primary();
            while (v && peek() && peek()->kind == Kind::Pow) v = power(*v, t_[at_++].exp);
            if (!v) return std::nullopt;
            auto r = root(*v);
            if (!r) zero_div = true;
            return r;
        }
        default:
            return std::nullopt;
        }
    }

    const std::vector<Token>& t_;
    size_t at_, end_;
    const Symbols& sym_;
};

// ---- lines ------------------------------------------------------------------------------

// The named rules by which a chain or relation is not recomputed.
constexpr const char* kSymbol = "a symbol whose value the page does not print";
constexpr const char* kStatement = "a formula in symbols with constants, without a printed result on its line";
constexpr const char* kFraction = "a fraction nested over more than five lines, or a bar without a numerator or denominator";
constexpr const char* kNoParse = "an expression the oracle does not read";
constexpr const char* kNoResult = "a chain that ends without a printed result";
constexpr const char* kZero = "a divisor or root that its printed digits allow to be zero or negative";
constexpr const char* kRelWord = "a relation between symbols (no printed number on one side)";
constexpr const char* kDrawn = "a line within a bracket that the page's drawing draws";
constexpr const char* kTableRel = "a relation down a table column without a lone number above or below";

std::string fmt_interval(Interval v) { return cfmt("[%.6g, %.6g]", v.lo, v.hi); }

std::string join(const std::vector<Token>& t, size_t b, size_t e) {
    std::string s;
    for (size_t i = b; i < e; ++i) s += (i > b ? " " : "") + t[i].text;
    return s;
}

// One element of a chain: an expression or a printed number.
struct Element {
    Interval value;
    bool bare = false;   // a printed number (the page's result) rather than an expression
    std::string text;
};

class LineCheck {
public:
    LineCheck(const std::vector<Token>& t, const Symbols& sym, Tally& tally, std::vector<std::string>& fails)
        : t_(t), sym_(sym), tally_(tally), fails_(fails) {}

    // The printed numbers that stand after each "=": index of the "=" -> the number's token.
    std::map<size_t, size_t> results;

    void chains(bool count) {
        std::vector<size_t> eqs;
        for (size_t i = 0; i < t_.size(); ++i)
            if (t_[i].kind == Kind::Eq) eqs.push_back(i);
        std::vector<Element> chain;
        bool open = false;   // the chain goes on after the last "="
        bool may_lead = true;   // an expression right before the next "=" may begin a chain
        for (size_t k = 0; k < eqs.size(); ++k) {
            const size_t e = eqs[k];
            if (!open) {
                chain.clear();
                if (may_lead) lead(e, chain, count);
            }
            const size_t next = k + 1 < eqs.size() ? eqs[k + 1] : t_.size();
            // The segment after "=": up to the next "=" or the line's end.
            size_t r = e + 1;
            while (r < next && in_expression(t_[r], sym_)) ++r;
            if (r == next && r > e + 1 && next < t_.size()) {
                // Wholly an expression and another "=" follows: a link of the chain.
                Parser p(t_, e + 1, r, sym_);
                const auto v = p.whole();
                if (!v) {
                    if (count) note(p.zero_div ? kZero : kNoParse);
                    finish(chain, count);
                    open = false;
                    may_lead = false;
                    continue;
                }
                chain.push_back({*v, !p.has_op, join(t_, e + 1, r)});
                if (!p.has_op) results[e] = e + 1 + (t_[e + 1].kind == Kind::Op);
                open = true;
                continue;
            }
            // Else it must begin with a printed number that nothing continues.
            size_t n = e + 1;
            const bool neg = n < next && t_[n].kind == Kind::Op && t_[n].op == '-';
            if (neg || (n < next && t_[n].kind == Kind::Op && t_[n].op == '+')) ++n;
            const bool number = n < next && t_[n].kind == Kind::Num &&
                                (n + 1 == t_.size() || (t_[n + 1].kind != Kind::Op && t_[n + 1].kind != Kind::Pow &&
                                                        t_[n + 1].kind != Kind::Num && t_[n + 1].kind != Kind::Root &&
                                                        t_[n + 1].kind != Kind::Pi));
            if (number) {
                const Interval v = neg ? Interval{-t_[n].value.hi, -t_[n].value.lo} : t_[n].value;
                chain.push_back({v, true, (neg ? "-" : "") + t_[n].text});
                results[e] = n;
                finish(chain, count);
                open = false;
                may_lead = true;
                continue;
            }
            // A segment that holds printed numbers (or goes on from a chain) but cannot be
            // evaluated is skipped by its rule; one of symbols alone has nothing to recompute.
            if (count) {
                bool bar = false, word = false, num = false;
                for (size_t i = e + 1; i < next; ++i) {
                    bar = bar || t_[i].kind == Kind::Bar;
                    word = word || t_[i].kind == Kind::Word;
                    num = num || t_[i].kind == Kind::Num;
                }
                if (bar) note(kFraction);
                else if (num || !chain.empty()) note(word ? kSymbol : r == next ? kNoResult : kNoParse);
            }
            finish(chain, count);
            open = false;
            may_lead = false;
        }
        finish(chain, count);
        if (count && noted_ && !checked_) skip(noted_ == kSymbol && results.empty() ? kStatement : noted_);
    }

    // The printed relations of the line, each with the verdict after it.
    void relations() {
        for (size_t i = 0; i < t_.size(); ++i) {
            if (t_[i].kind != Kind::Rel) continue;
            if (i > 0 && t_[i - 1].kind == Kind::Sep) continue;   // down a table column: see table_relations
            const auto a = left_operand(i);
            const auto b = right_operand(i);
            if (!a || !b) {
                skip(kRelWord);
                continue;
            }
            ++tally_.relations;
            const int rel = t_[i].n;
            const std::string said = a->text + " " + kRelText[rel] + " " + b->text;
            if (a->printed && b->printed && !holds(rel, *a->printed, *b->printed))
                fails_.push_back(cfmt("「%s」: its printed digits do not show its side", said.c_str()));
            else if (!possible(rel, a->value, b->value))
                fails_.push_back(cfmt("「%s」 cannot hold for %s and %s", said.c_str(), fmt_interval(a->value).c_str(),
                                      fmt_interval(b->value).c_str()));
            // The verdict that follows the relation, before another relation.
            for (size_t j = i + 1; j < t_.size() && t_[j].kind != Kind::Rel; ++j) {
                if (t_[j].kind != Kind::Pass && t_[j].kind != Kind::Fail) continue;
                verdicts.push_back({0, rel, t_[j].kind == Kind::Pass, said + " " + t_[j].text});
                break;
            }
        }
    }

    std::vector<std::string> skips;   // the rule of each chain or relation skipped
    std::vector<Verdict> verdicts;    // each relation with a verdict after it

private:
    // A line whose printed numbers no chain recomputed is skipped by the rule of the first part
    // it could not read; a symbolic statement before the numbers ("Ap = π・B²/4 = ...") is not.
    void note(const char* rule) {
        if (!noted_) noted_ = rule;
    }
    const char* noted_ = nullptr;
    bool checked_ = false;

    void skip(const char* rule) {
        ++tally_.skipped[rule];
        skips.push_back(rule);
    }

    // The expression right before the "=" at e that begins a chain, when there is one.
    void lead(size_t e, std::vector<Element>& chain, bool count) {
        size_t b = e;
        while (b > 0 && in_expression(t_[b - 1], sym_)) --b;
        // Two numbers side by side belong to no one expression: the chain's begins after them
        // ("モーメント1/2  1/2 x 1739.114 = ...").
        for (size_t k = e; k > b + 1; --k)
            if (t_[k - 1].kind == Kind::Num &&
                (t_[k - 2].kind == Kind::Num || t_[k - 2].kind == Kind::Close || t_[k - 2].kind == Kind::Pow)) {
                b = k - 1;
                break;
            }
        if (b == e) return;
        if (t_[b].kind == Kind::Op && b > 0 && t_[b - 1].kind == Kind::Word) {
            const bool number = std::any_of(t_.begin() + static_cast<long>(b), t_.begin() + static_cast<long>(e),
                                            [](const Token& k) { return k.kind == Kind::Num; });
            if (count && number) note(kSymbol);   // not "η* =", whose "*" is part of the name
            return;
        }
        Parser p(t_, b, e, sym_);
        const auto v = p.whole();
        if (v && p.has_op) chain.push_back({*v, false, join(t_, b, e)});
    }

    void finish(std::vector<Element>& chain, bool count) {
        if (chain.size() < 2) {
            chain.clear();
            return;
        }
        bool any = false;
        for (size_t k = 0; k + 1 < chain.size(); ++k) {
            size_t j = k + 1;
            while (j < chain.size() && !chain[j].bare) ++j;
            if (j == chain.size()) {
                if (count) note(kNoResult);
                break;
            }
            if (chain[k].bare && j != k + 1) continue;
            any = true;
            if (count && !meets(chain[k].value, chain[j].value))
                fails_.push_back(cfmt("「%s = %s」: the expression gives %s", chain[k].text.c_str(), chain[j].text.c_str(),
                                      fmt_interval(chain[k].value).c_str()));
        }
        if (count && any) ++tally_.formulas, checked_ = true;
        chain.clear();
    }

public:
    struct Operand {
        Interval value;
        std::string text;
        std::optional<double> printed;   // a lone printed number: the number as it reads
    };
    std::optional<Operand> carried;   // the printed result that ends the line above

    // The printed result that ends the line: "= number" with at most its unit after it.
    std::optional<Operand> last_result() const {
        if (results.empty()) return std::nullopt;
        const auto [eq, n] = *results.rbegin();
        for (size_t k = n + 1; k < t_.size(); ++k)
            if (t_[k].kind != Kind::Word && t_[k].kind != Kind::Open && t_[k].kind != Kind::Close &&
                t_[k].kind != Kind::Op && t_[k].kind != Kind::Pow)
                return std::nullopt;
        const bool neg = t_[n - 1].kind == Kind::Op && t_[n - 1].op == '-';
        return Operand{neg ? Interval{-t_[n].value.hi, -t_[n].value.lo} : t_[n].value, (neg ? "-" : "") + t_[n].text,
                       neg ? -t_[n].printed : t_[n].printed};
    }

private:

    // A parenthesis holding a word that is no symbol of the page: a unit, "(N/mm²)".
    bool unit_group(size_t open, size_t close) const {
        for (size_t k = open + 1; k < close; ++k)
            if (t_[k].kind == Kind::Word && !sym_.count(t_[k].text)) return true;
        return false;
    }

    // The number tokens [b, e) print when they are one number (with its sign), as it reads.
    std::optional<double> lone_printed(size_t b, size_t e) const {
        const bool neg = e - b == 2 && t_[b].kind == Kind::Op && t_[b].op == '-';
        if (neg) ++b;
        if (e - b != 1 || t_[b].kind != Kind::Num) return std::nullopt;
        return neg ? -t_[b].printed : t_[b].printed;
    }

    // The printed result of the chain that goes on at the "=" at e: "= expression = result".
    std::optional<Operand> chain_result(size_t e) const {
        while (true) {
            const auto res = results.find(e);
            if (res != results.end()) {
                const Token& n = t_[res->second];
                const bool neg = t_[res->second - 1].kind == Kind::Op && t_[res->second - 1].op == '-';
                return Operand{neg ? Interval{-n.value.hi, -n.value.lo} : n.value, (neg ? "-" : "") + n.text,
                               neg ? -n.printed : n.printed};
            }
            size_t r = e + 1;
            while (r < t_.size() && in_expression(t_[r], sym_)) ++r;
            if (r == e + 1 || r == t_.size() || t_[r].kind != Kind::Eq) return std::nullopt;
            e = r;
        }
    }

    std::optional<Operand> left_operand(size_t i) const {
        // "≦ fpcd／γb = ...": the result that ends the line above.
        if (i == 0) return carried;
        // "= 9.74 (N/mm²) > ...", "= 1.482 m > ...": the number before its unit.
        if (i > 0 && t_[i - 1].kind == Kind::Close) {
            size_t o = i - 1;
            while (o > 0 && t_[o].kind != Kind::Open) --o;
            if (t_[o].kind == Kind::Open && unit_group(o, i - 1)) i = o;
        } else if (i > 1 && t_[i - 1].kind == Kind::Word && !sym_.count(t_[i - 1].text) && t_[i - 2].kind == Kind::Num) {
            --i;
        }
        size_t b = i;
        while (b > 0 && in_expression(t_[b - 1], sym_)) --b;
        if (b == i || (t_[b].kind == Kind::Op && b > 0 && t_[b - 1].kind == Kind::Word)) return std::nullopt;
        Parser p(t_, b, i, sym_);
        const auto v = p.whole();
        if (!v) return std::nullopt;
        return Operand{*v, join(t_, b, i), lone_printed(b, i)};
    }

    std::optional<Operand> right_operand(size_t i) const {
        // "＞ n/1.5 = 1.333", "> σca = 7.20": a symbolic expression and its printed value.
        if (i + 1 < t_.size() && (t_[i + 1].kind == Kind::Word || t_[i + 1].kind == Kind::Open || t_[i + 1].kind == Kind::Bar)) {
            size_t e = i + 1;
            bool word = false;
            while (e < t_.size() && t_[e].kind != Kind::Eq && t_[e].kind != Kind::Rel && t_[e].kind != Kind::Sep &&
                   t_[e].kind != Kind::Pass && t_[e].kind != Kind::Fail) {
                word = word || (t_[e].kind == Kind::Word && !sym_.count(t_[e].text));
                ++e;
            }
            if (word && e < t_.size() && t_[e].kind == Kind::Eq) return chain_result(e);
        }
        size_t r = i + 1;
        while (r < t_.size() && in_expression(t_[r], sym_)) ++r;
        if (r == i + 1) return std::nullopt;
        if (r < t_.size() && t_[r].kind == Kind::Eq) {
            // "a ≦ expression = result": the relation weighs the printed result.
            return chain_result(r);
        }
        if (t_[r - 1].kind == Kind::Op && r < t_.size() && t_[r].kind == Kind::Word) return std::nullopt;
        Parser p(t_, i + 1, r, sym_);
        if (const auto v = p.whole()) return Operand{*v, join(t_, i + 1, r), lone_printed(i + 1, r)};
        // A number with its unit after it: "180 (N/mm²)".
        size_t n = i + 1;
        const bool neg = t_[n].kind == Kind::Op && t_[n].op == '-';
        if (neg) ++n;
        if (n < r && t_[n].kind == Kind::Num && n + 1 < r && t_[n + 1].kind == Kind::Open)
            return Operand{neg ? Interval{-t_[n].value.hi, -t_[n].value.lo} : t_[n].value, (neg ? "-" : "") + t_[n].text,
                           neg ? -t_[n].printed : t_[n].printed};
        return std::nullopt;
    }

    const std::vector<Token>& t_;
    const Symbols& sym_;
    Tally& tally_;
    std::vector<std::string>& fails_;
};

// The symbols a line defines: "S = ... = number" with S a word standing alone before the "=".
void define(const std::vector<Token>& t, const std::map<size_t, size_t>& results, std::map<std::string, std::vector<Interval>>& defs) {
    for (size_t e = 1; e < t.size(); ++e) {
        if (t[e].kind != Kind::Eq || t[e - 1].kind != Kind::Word) continue;
        // "S =", or a ratio "L/r =" standing alone.
        std::string name = t[e - 1].text;
        size_t b = e - 1;
        if (b >= 2 && t[b - 1].kind == Kind::Op && t[b - 1].op == '/' && t[b - 2].kind == Kind::Word)
            name = t[b - 2].text + "/" + name, b -= 2;
        if (b >= 1 && (t[b - 1].kind == Kind::Op || t[b - 1].kind == Kind::Num)) continue;
        // The chain's printed result: the last result after this "=" before a break.
        size_t last = 0;
        for (size_t k = e; k < t.size() && t[k].kind == Kind::Eq;) {
            const auto r = results.find(k);
            if (r == results.end()) {
                size_t n = k + 1;
                Symbols none;
                while (n < t.size() && in_expression(t[n], none)) ++n;
                if (n < t.size() && t[n].kind == Kind::Eq) {
                    k = n;
                    continue;
                }
                break;
            }
            last = r->second;
            break;
        }
        if (last == 0) continue;
        const bool neg = t[last - 1].kind == Kind::Op && t[last - 1].op == '-';
        defs[name].push_back(neg ? Interval{-t[last].value.hi, -t[last].value.lo} : t[last].value);
    }
}

// The characters of a line that stand within columns [c0, c1), blanks left out.
Line within(const Line& l, int c0, int c1) {
    Line out;
    int col = 0;
    for (const Glyph& g : l) {
        if (col >= c0 && col + g.cols <= c1 && g.text != " ") out.push_back(g);
        col += g.cols;
    }
    return out;
}

// A line with each fraction bar ("───") read as (numerator)/(denominator): the characters of
// the lines above and below within the bar's columns.
Line with_fractions(const std::vector<Line>& lines, size_t i, int dir = 0, int depth = 0) {
    const Line& l = lines[i];
    Line out;
    int col = 0;
    const Glyph open{"(", false, false, false, 0}, close{")", false, false, false, 0}, over{"/", false, false, false, 0};
    for (size_t k = 0; k < l.size();) {
        if (l[k].text != "\u2500") {
            col += l[k].cols;
            out.push_back(l[k++]);
            continue;
        }
        const int c0 = col;
        size_t e = k;
        while (e < l.size() && l[e].text == "\u2500") col += l[e++].cols;
        // A bar two lines away under the same columns: a fraction within the numerator or the
        // denominator ("cosh" of a fraction), read from its own bar's line.
        auto bar_at = [&](size_t j) {
            if (j >= lines.size()) return false;
            const Line w = within(lines[j], c0, col);
            return std::any_of(w.begin(), w.end(), [](const Glyph& g) { return g.text == "\u2500"; });
        };
        const bool up = dir <= 0 && i >= 2 && bar_at(i - 2), down = dir >= 0 && bar_at(i + 2);
        Line num, den;
        bool whole = depth < 2;
        if (up) num = whole ? within(with_fractions(lines, i - 2, -1, depth + 1), c0, col) : Line{};
        else if (i > 0) num = within(lines[i - 1], c0, col);
        if (down) den = whole ? within(with_fractions(lines, i + 2, +1, depth + 1), c0, col) : Line{};
        else if (i + 1 < lines.size()) den = within(lines[i + 1], c0, col);
        if (num.empty() || den.empty()) {
            out.insert(out.end(), l.begin() + static_cast<long>(k), l.begin() + static_cast<long>(e));
        } else {
            // The fraction keeps the bar's columns: its first glyph takes them, the rest none, so
            // that a fraction around this one still finds its glyphs by column.
            Glyph first = open;
            first.cols = col - c0;
            out.push_back(first), out.push_back(open);
            for (const Line* part : {&num, &den}) {
                for (Glyph g : *part) g.cols = 0, out.push_back(g);
                if (part == &num) out.push_back(close), out.push_back(over), out.push_back(open);
            }
            out.push_back(close), out.push_back(close);
        }
        k = e;
    }
    return out;
}

// The cell of a table row (its cells joined by a US (0x1F) of no column) that holds the
// grid column c: its token range; nullopt for a line that is no table row.
std::optional<std::pair<size_t, size_t>> cell_at(const std::vector<Token>& t, int c) {
    size_t b = 0;
    bool table = false;
    for (size_t i = 0; i <= t.size(); ++i) {
        if (i < t.size() && t[i].kind != Kind::Sep) continue;
        table = table || i < t.size();
        const int start = b > 0 ? t[b - 1].col : 0;
        const int end = i < t.size() ? t[i].col : std::numeric_limits<int>::max();
        if (c >= start && c < end) {
            if (!table && i == t.size()) return std::nullopt;
            return std::pair{b, i};
        }
        b = i + 1;
    }
    return std::nullopt;
}

// The printed number a cell holds alone (with its sign).
std::optional<Token> lone_number(const std::vector<Token>& t, std::pair<size_t, size_t> c) {
    auto [b, e] = c;
    const bool neg = e - b == 2 && t[b].kind == Kind::Op && t[b].op == '-';
    if (neg) ++b;
    if (e - b != 1 || t[b].kind != Kind::Num) return std::nullopt;
    Token n = t[b];
    if (neg) n.value = {-n.value.hi, -n.value.lo}, n.text = "-" + n.text;
    return n;
}

// A relation written down a table column: a cell that begins with the relation, the value in the
// cell above and the limit after the sign or in the cell below.
void table_relations(const std::vector<std::vector<Token>>& toks, size_t i, Tally& tally, std::vector<std::string>& fails,
                     std::vector<std::string>& skips) {
    const std::vector<Token>& t = toks[i];
    for (size_t b = 1; b < t.size(); ++b) {
        if (t[b].kind != Kind::Rel || t[b - 1].kind != Kind::Sep) continue;
        size_t e = b + 1;
        while (e < t.size() && t[e].kind != Kind::Sep) ++e;
        std::optional<Token> a, lim;
        if (i > 0)
            if (const auto above = cell_at(toks[i - 1], t[b].col)) a = lone_number(toks[i - 1], *above);
        if (e > b + 1) {
            lim = lone_number(t, {b + 1, e});
        } else if (i + 1 < toks.size()) {
            if (const auto below = cell_at(toks[i + 1], t[b].col)) lim = lone_number(toks[i + 1], *below);
        }
        if (!a || !lim) {
            ++tally.skipped[kTableRel];
            skips.push_back(kTableRel);
            continue;
        }
        ++tally.relations;
        const int rel = t[b].n;
        if (!holds(rel, a->printed, lim->printed))
            fails.push_back(cfmt("「%s %s %s」 (down the column): its printed digits do not show its side", a->text.c_str(),
                                 kRelText[rel], lim->text.c_str()));
        else if (!possible(rel, a->value, lim->value))
            fails.push_back(cfmt("「%s %s %s」 (down the column) cannot hold for %s and %s", a->text.c_str(), kRelText[rel],
                                 lim->text.c_str(), fmt_interval(a->value).c_str(), fmt_interval(lim->value).c_str()));
    }
}

// Whether a line's last "=" leaves its chain open: no printed result stands after it.
bool open_chain(const std::vector<Token>& t) {
    size_t e = t.size();
    while (e > 0 && t[e - 1].kind != Kind::Eq) --e;
    if (e == 0) return false;
    size_t n = e;
    if (n < t.size() && t[n].kind == Kind::Op && t[n].op == '-') ++n;
    if (n >= t.size()) return true;
    return !(t[n].kind == Kind::Num && (n + 1 == t.size() || (t[n + 1].kind != Kind::Op && t[n + 1].kind != Kind::Pow)));
}

// A chain written down the page ("Vpcd = βd・βp・...", "     = 1.00 x 1.08 x ...", "     = 8194.5"):
// a line that begins with "=" goes on from the nearest line above with an "=", over at most two
// lines without one (blank, or the denominators of its fractions), when that line's chain is
// open; its tokens join that line's.
void join_continued(const std::vector<Line>& lines, std::vector<std::vector<Token>>& toks) {
    auto has_eq = [](const std::vector<Token>& t) {
        return std::any_of(t.begin(), t.end(), [](const Token& k) { return k.kind == Kind::Eq; });
    };
    auto drawn = [&](size_t i) { return !lines[i].empty() && lines[i][0].text == kDrawnMark; };
    // A formula broken at an operator ("p1 = 0.5x(1+cos 0.000)x(0.754x1.000+", a blank line, then
    // "0.126x1.000xcos²0.000)x1.03x9.81x5.400"): the line after it, over one blank line at most,
    // goes on from it, unless that line begins with "=".
    for (size_t i = 0; i + 1 < toks.size(); ++i) {
        if (toks[i].empty() || toks[i].back().kind != Kind::Op || !has_eq(toks[i]) || drawn(i)) continue;
        size_t k = i + 1;
        if (toks[k].empty() && k + 1 < toks.size()) ++k;
        if (toks[k].empty() || toks[k][0].kind == Kind::Eq || drawn(k)) continue;
        toks[i].insert(toks[i].end(), toks[k].begin(), toks[k].end());
        toks[k].clear();
    }
    for (size_t i = 1; i < toks.size(); ++i) {
        if (toks[i].empty() || toks[i][0].kind != Kind::Eq) continue;
        // Over blank lines and the denominators of the fractions above, two lines at most.
        size_t j = i;
        int over = 0;
        while (j > 0 && !has_eq(toks[j - 1]) && over < 2) --j, ++over;
        if (j == 0 || !open_chain(toks[j - 1])) continue;
        if (!lines[j - 1].empty() && lines[j - 1][0].text == kDrawnMark) continue;
        toks[j - 1].insert(toks[j - 1].end(), toks[i].begin(), toks[i].end());
        toks[i].clear();
        // A later line goes on from the joined one.
        std::swap(toks[j - 1], toks[i]);
    }
}

}  // namespace

std::string verdicts_disagree(const std::vector<Verdict>& v) {
    // The four ways a check can print its relation: the passing one and its complement.
    static const int conventions[4][2] = {{LE, GT}, {LT, GE}, {GE, LT}, {GT, LE}};
    for (const auto& c : conventions) {
        if (std::all_of(v.begin(), v.end(), [&](const Verdict& x) { return x.rel == c[x.pass ? 0 : 1]; }))
            return "";
    }
    std::string s;
    for (const Verdict& x : v)
        if (s.find("「" + x.text + "」") == std::string::npos) s += (s.empty() ? "" : ", ") + ("「" + x.text + "」");
    return "the verdicts of one line disagree with its relations: " + s;
}

std::string text_of(const Line& line) {
    std::string s;
    for (const Glyph& g : line) {
        if (g.raised && g.text == "2") s += "\u00b2";
        else if (g.raised && g.text == "3") s += "\u00b3";
        else if (g.text == "\x1f") s += "\u00a6";
        else s += g.text;
    }
    return s;
}

void Tally::add(const Tally& t) {
    formulas += t.formulas;
    relations += t.relations;
    for (const auto& [rule, n] : t.skipped) skipped[rule] += n;
}

std::vector<Finding> check_page(const std::vector<Line>& lines, Tally& tally, std::vector<Finding>* skipped,
                                std::vector<Verdict>* verdicts) {
    std::vector<std::vector<Token>> toks;
    for (size_t i = 0; i < lines.size(); ++i) toks.push_back(tokens_of(with_fractions(lines, i)));
    join_continued(lines, toks);
    // First the page's own symbols, from its chains read without symbols.
    std::map<std::string, std::vector<Interval>> defs;
    const Symbols none;
    for (size_t i = 0; i < toks.size(); ++i) {
        const auto& t = toks[i];
        if (!lines[i].empty() && lines[i][0].text == kDrawnMark) continue;
        Tally ignored;
        std::vector<std::string> f;
        LineCheck c(t, none, ignored, f);
        c.chains(false);
        define(t, c.results, defs);
    }
    Symbols sym;
    for (const auto& [name, v] : defs) {
        const bool one = std::all_of(v.begin(), v.end(), [&](const Interval& w) { return w.lo == v[0].lo && w.hi == v[0].hi; });
        if (one) sym[name] = v[0];
    }
    std::vector<Finding> out;
    std::optional<LineCheck::Operand> carried;
    for (size_t i = 0; i < toks.size(); ++i) {
        if (!lines[i].empty() && lines[i][0].text == kDrawnMark) {
            ++tally.skipped[kDrawn];
            if (skipped) skipped->push_back({static_cast<int>(i), kDrawn});
            carried.reset();
            continue;
        }
        std::vector<std::string> f;
        LineCheck c(toks[i], sym, tally, f);
        c.carried = carried;
        c.chains(true);
        carried = c.last_result();
        c.relations();
        table_relations(toks, i, tally, f, c.skips);
        for (const std::string& w : f) out.push_back({static_cast<int>(i), w});
        if (skipped)
            for (const std::string& w : c.skips) skipped->push_back({static_cast<int>(i), w});
        if (verdicts)
            for (Verdict v : c.verdicts) v.line = static_cast<int>(i), verdicts->push_back(v);
    }
    return out;
}

Line line_of(const std::string& marked) {
    Line l;
    bool field = false;
    for (size_t i = 0; i < marked.size();) {
        const unsigned char c = static_cast<unsigned char>(marked[i]);
        const size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        const std::string g = marked.substr(i, n);
        i += n;
        if (g == "{" || g == "}") {
            field = g == "{";
            continue;
        }
        if (g == "\u00b2" || g == "\u00b3") l.push_back({g == "\u00b2" ? "2" : "3", field, true, false});
        else if (g == "\u00a6") l.push_back({"\x1f", false, false, false, 0});
        else l.push_back({g, field});
    }
    return l;
}

}  // namespace page_oracle
