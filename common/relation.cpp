// A value printed against its limit, with the decimals that show its side (see relation.h).
#include "relation.h"

#include "cfmt.h"

#include <algorithm>
#include <cstdlib>

namespace {

Side side_of(double a, double b) { return a < b ? Side::less : a > b ? Side::greater : Side::equal; }

// The most decimals a number of a double can need: past them its text reads back as itself.
constexpr int kMostDecimals = 340;

// v with the decimals given, or nothing when it is wider than width.
bool print(double v, int decimals, int width, std::string& out, double& read_back) {
    std::string s = cfmt("%*.*f", width, decimals, v);
    if (width > 0 && static_cast<int>(s.size()) > width) return false;
    read_back = std::strtod(s.c_str(), nullptr);
    out = std::move(s);
    return true;
}

// The decimals, at most those asked for, with which v fits width (0: no width); none when even
// the whole number is wider.
int fitting(double v, int decimals, int width) {
    while (width > 0 && decimals > 0 && static_cast<int>(cfmt("%*.*f", width, decimals, v).size()) > width) --decimals;
    return decimals;
}

}  // namespace

bool passes(Side side, Bound bound) {
    switch (bound) {
    case Bound::at_most:
        return side != Side::greater;
    case Bound::below:
        return side == Side::less;
    case Bound::at_least:
        return side != Side::less;
    }
    return false;
}

Relation relate(double value, double limit, Bound bound, int value_decimals, int limit_decimals, int value_width,
                int limit_width, std::optional<Side> exact) {
    Relation r;
    r.side = exact ? *exact : side_of(value, limit);
    r.ok = passes(r.side, bound);
    // The form asked for, with fewer decimals where it is wider than its width (a far value):
    // the relation is then shown as well as the field allows.
    value_decimals = fitting(value, value_decimals, value_width);
    limit_decimals = fitting(limit, limit_decimals, limit_width);
    r.value = cfmt("%*.*f", value_width, value_decimals, value);
    r.limit = cfmt("%*.*f", limit_width, limit_decimals, limit);
    // A number whose whole part is wider than its field takes exponent form, as the pages' other
    // fields do; there is no room for a decimal more.
    const bool value_whole = value_width <= 0 || static_cast<int>(r.value.size()) <= value_width;
    const bool limit_whole = limit_width <= 0 || static_cast<int>(r.limit.size()) <= limit_width;
    if (!value_whole) r.value = cfmt("%*.*e", value_width, std::max(0, value_width - 7), value);
    if (!limit_whole) r.limit = cfmt("%*.*e", limit_width, std::max(0, limit_width - 7), limit);
    r.shown = value_whole && limit_whole;
    if (!r.shown) return r;
    // The value gains decimals first; only when no form of it shows its side against the printed
    // limit (the limit's rounding passed over the value) does the limit gain one. A text that
    // reads back as its number gains nothing from another decimal.
    bool limit_whole_text = false;
    for (int ml = 0; !limit_whole_text && limit_decimals + ml <= kMostDecimals; ++ml) {
        std::string ls;
        double l = 0;
        if (!print(limit, limit_decimals + ml, ml == 0 ? 0 : limit_width, ls, l)) break;
        limit_whole_text = l == limit;
        bool value_whole_text = false;
        for (int mv = 0; !value_whole_text && value_decimals + mv <= kMostDecimals; ++mv) {
            std::string vs;
            double v = 0;
            if (!print(value, value_decimals + mv, mv == 0 ? 0 : value_width, vs, v)) break;
            value_whole_text = v == value;
            if (side_of(v, l) == r.side) {
                r.value = cfmt("%*s", value_width, vs.c_str());
                r.limit = cfmt("%*s", limit_width, ls.c_str());
                return r;
            }
        }
    }
    r.shown = false;
    return r;
}

KeptTexts keep_sides(double limit, std::initializer_list<double> values, int places) {
    KeptTexts out;
    // The limit: the fewest decimals whose reading lies on no other side of any value than the
    // limit does (a value equal to it is written as it is).
    int ld = places;
    double l = 0;
    for (;; ++ld) {
        out.limit = cfmt("%.*f", ld, limit);
        l = std::strtod(out.limit.c_str(), nullptr);
        bool kept = l == limit || ld >= kMostDecimals;
        if (!kept) {
            kept = true;
            for (double v : values) kept = kept && (v == limit || side_of(v, l) == side_of(v, limit));
        }
        if (kept) break;
    }
    for (double v : values) {
        if (v == limit) {
            out.values.push_back(out.limit);
            continue;
        }
        std::string s;
        for (int d = places;; ++d) {
            s = cfmt("%.*f", d, v);
            const double back = std::strtod(s.c_str(), nullptr);
            if (side_of(back, l) == side_of(v, limit) || back == v || d >= kMostDecimals) break;
        }
        out.values.push_back(s);
    }
    return out;
}

namespace {

// A plain decimal text as its sign, its whole digits without leading zeros and its decimals
// without trailing zeros; false for any other text.
struct Plain {
    bool negative = false;
    std::string whole, decimals;
};
bool plain(std::string_view t, Plain& p) {
    size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) p.negative = t[i++] == '-';
    const size_t point = t.find('.', i);
    const std::string_view whole = t.substr(i, point == std::string_view::npos ? std::string_view::npos : point - i);
    const std::string_view decimals = point == std::string_view::npos ? std::string_view() : t.substr(point + 1);
    if (whole.empty() && decimals.empty()) return false;
    for (std::string_view part : {whole, decimals})
        for (char c : part)
            if (c < '0' || c > '9') return false;
    p.whole = std::string(whole.substr(std::min(whole.find_first_not_of('0'), whole.size())));
    p.decimals = std::string(decimals.substr(0, decimals.find_last_not_of('0') + 1));
    if (p.whole.empty() && p.decimals.empty()) p.negative = false;   // -0.000 is 0
    return true;
}

// a against b, both not negative.
Side magnitude(const Plain& a, const Plain& b) {
    if (a.whole.size() != b.whole.size()) return a.whole.size() < b.whole.size() ? Side::less : Side::greater;
    if (const int c = a.whole.compare(b.whole); c != 0) return c < 0 ? Side::less : Side::greater;
    if (const int c = a.decimals.compare(b.decimals); c != 0) return c < 0 ? Side::less : Side::greater;
    return Side::equal;
}

}  // namespace

std::optional<Side> written_side(std::string_view value, std::string_view limit) {
    Plain v, l;
    if (!plain(value, v) || !plain(limit, l)) return std::nullopt;
    if (v.negative != l.negative) return v.negative ? Side::less : Side::greater;
    const Side s = magnitude(v, l);
    if (!v.negative || s == Side::equal) return s;
    return s == Side::less ? Side::greater : Side::less;
}
