// Numbers as the decimals they were typed or written with, so that a check formed of them is
// judged exactly.
//
// A check whose value is a sum, product or quotient of typed or written decimals (γi·Cd/Clim
// against 1, N + W against Ra) can be exactly equal to its limit in those decimals, and the
// double computation of it lands a few ulps to either side: 1.1 x 1.1 / 1.21 is 1.0000000000000002,
// and a verdict of that noise fails a check that passes. A Decimal holds a number as a whole
// count of units of 10^-scale, so sums and products are exact, and a quotient is judged by
// multiplying out its divisor. Each input is taken at the decimals it has where it comes from
// (six for the "%f" of a results file): a typed value with fewer reads the same.
#pragma once

#include "relation.h"

class Decimal {
public:
    // v as a decimal of places decimals (at most 9). A number that is no such decimal beyond the
    // noise of its double (more decimals), or too large for a double to hold its units exactly
    // (beyond about 9e9 at six places), is held as an inexact double, and checks with it compare
    // doubles.
    explicit Decimal(double v, int places = 6);

    Decimal operator+(const Decimal& b) const;
    Decimal operator-(const Decimal& b) const;
    Decimal operator*(const Decimal& b) const;
    Decimal operator-() const;

    double value() const;   // the nearest double
    bool exact() const { return exact_; }

    // a against b.
    friend Side compare(const Decimal& a, const Decimal& b);
    // The quotient a / b against c, b not zero (the caller guards a zero divisor, as it does for
    // the double it prints).
    friend Side compare_quotient(const Decimal& a, const Decimal& b, const Decimal& c);

private:
    Decimal() = default;
    __int128 units_ = 0;
    int scale_ = 0;
    bool exact_ = true;
    double approx_ = 0;   // the double, for a number that is not exact
};
