// Exact sums, products and quotients of typed and written decimals (see decimal.h).
#include "decimal.h"

#include <algorithm>
#include <cmath>

namespace {

using i128 = __int128;

// The most units a number may hold: the sum of two such still fits an __int128. Beyond it the
// numbers are compared as doubles.
constexpr i128 kRoom = static_cast<i128>(1) << 125;

i128 pow10(int n) {
    i128 p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

i128 magnitude(i128 v) { return v < 0 ? -v : v; }

Side sign_of(i128 v) { return v < 0 ? Side::less : v > 0 ? Side::greater : Side::equal; }

Side side_of(double a, double b) { return a < b ? Side::less : a > b ? Side::greater : Side::equal; }

}  // namespace

Decimal::Decimal(double v, int places) {
    if (places < 0) places = 0;
    if (places > 9) places = 9;
    scale_ = places;
    approx_ = v;
    const double product = v * std::pow(10.0, places);
    const double scaled = std::round(product);
    // Exact only while the scaled number is a whole number a double holds exactly (below 2^53),
    // and v lies within the noise of its double from it: v is then a decimal of the places given.
    // A number with more decimals (879.9999996 at six) is no such decimal, and is judged as the
    // double it is.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 9007199254740992.0 ||
        std::fabs(product - scaled) > std::min(0.25, 1e-6 + std::fabs(scaled) * 1e-15)) {
        exact_ = false;
        return;
    }
    units_ = static_cast<i128>(static_cast<long long>(scaled));
}

double Decimal::value() const {
    if (!exact_) return approx_;
    return static_cast<double>(units_) / std::pow(10.0, scale_);
}

Decimal Decimal::operator-() const {
    Decimal d = *this;
    d.units_ = -d.units_;
    d.approx_ = -d.approx_;
    return d;
}

Decimal Decimal::operator+(const Decimal& b) const {
    Decimal d;
    d.approx_ = value() + b.value();
    const int s = scale_ > b.scale_ ? scale_ : b.scale_;
    d.exact_ = exact_ && b.exact_ && magnitude(units_) <= kRoom / pow10(s - scale_) &&
               magnitude(b.units_) <= kRoom / pow10(s - b.scale_);
    if (d.exact_) d.units_ = units_ * pow10(s - scale_) + b.units_ * pow10(s - b.scale_), d.scale_ = s;
    return d;
}

Decimal Decimal::operator-(const Decimal& b) const { return *this + -b; }

Decimal Decimal::operator*(const Decimal& b) const {
    Decimal d;
    d.approx_ = value() * b.value();
    // Within the room, and a scale whose power of ten the units can take.
    d.exact_ = exact_ && b.exact_ && scale_ + b.scale_ <= 36 &&
               (b.units_ == 0 || magnitude(units_) <= kRoom / magnitude(b.units_));
    if (d.exact_) d.units_ = units_ * b.units_, d.scale_ = scale_ + b.scale_;
    return d;
}

Side compare(const Decimal& a, const Decimal& b) {
    const Decimal d = a - b;
    if (!d.exact_) return side_of(a.value(), b.value());
    return sign_of(d.units_);
}

Side compare_quotient(const Decimal& a, const Decimal& b, const Decimal& c) {
    // a / b against c is a against b·c, turned round for a negative divisor.
    const Decimal bc = b * c;
    if (!a.exact_ || !bc.exact_ || !b.exact_) return side_of(a.value() / b.value(), c.value());
    const Side s = compare(a, bc);
    if (b.units_ > 0 || s == Side::equal) return s;
    return s == Side::less ? Side::greater : Side::less;
}
