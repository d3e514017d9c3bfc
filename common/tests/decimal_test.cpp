// Checks formed of typed and written decimals are judged in those decimals: an exact equality
// stays equal, where the doubles' computation of it lands on either side.
#include "decimal.h"

#include "cfmt.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

double rd(const std::string& s) { return std::strtod(s.c_str(), nullptr); }

// The whole number n of units of 10^-places, as a file would give it.
double written(long long n, int places) {
    const long long p = places == 2 ? 100 : places == 3 ? 1000 : places == 5 ? 100000 : 1000000;
    return rd(cfmt("%s%lld.%0*lld", n < 0 ? "-" : "", std::llabs(n) / p, places, std::llabs(n) % p));
}

}  // namespace

// The chloride check γi·Cd/Clim against 1 over every γi 1.00..1.30 and a range of Cd, each Clim
// the exact product: all equal, and one unit of Clim's last digit away either side, not. The
// doubles get a good share of the equalities wrong, which is what the test is about.
TEST(Decimal, ExactQuotientsStayEqual) {
    int wrong_in_doubles = 0, n = 0;
    for (long long g = 100; g <= 130; ++g)
        for (long long cd = 500; cd <= 3000; cd += 7) {
            const double gi = written(g, 2), c = written(cd, 3), clim = written(g * cd, 5);
            ++n;
            if (gi * c / clim != 1.0) ++wrong_in_doubles;
            const Decimal num = Decimal(gi) * Decimal(c);
            EXPECT_EQ(compare_quotient(num, Decimal(clim), Decimal(1.0)), Side::equal) << gi << " " << c << " " << clim;
            EXPECT_EQ(compare_quotient(num, Decimal(written(g * cd + 1, 5)), Decimal(1.0)), Side::less) << gi << " " << c;
            EXPECT_EQ(compare_quotient(num, Decimal(written(g * cd - 1, 5)), Decimal(1.0)), Side::greater) << gi << " " << c;
        }
    EXPECT_GT(wrong_in_doubles, n / 20) << "the cases no longer show the doubles' fault";
    // The issue's own case: 1.1 x 1.1 / 1.21.
    EXPECT_NE(1.1 * 1.1 / 1.21, 1.0);
    EXPECT_EQ(compare_quotient(Decimal(1.1) * Decimal(1.1), Decimal(1.21), Decimal(1.0)), Side::equal);
    // A negative divisor turns the side round.
    EXPECT_EQ(compare_quotient(Decimal(2.0), Decimal(-1.0), Decimal(-1.5)), Side::less);
}

// A bearing sum N + W against Ra, each written with three decimals (as the pages show them) and
// read at the file's six: exactly equal sums equal, a unit off not.
TEST(Decimal, ExactSumsStayEqual) {
    int wrong_in_doubles = 0, n = 0;
    for (long long p = -500000; p <= 3000000; p += 9973)
        for (long long w = 1; w <= 900000; w += 45007) {
            const double n_ax = written(p, 3), w_chk = written(w, 3), ra = written(p + w, 3);
            ++n;
            if (n_ax + w_chk != ra) ++wrong_in_doubles;
            const Decimal load = Decimal(n_ax) + Decimal(w_chk);
            EXPECT_EQ(compare(load, Decimal(ra)), Side::equal) << n_ax << " " << w_chk << " " << ra;
            EXPECT_EQ(compare(load, Decimal(written(p + w + 1, 3))), Side::less);
            EXPECT_EQ(compare(load, Decimal(written(p + w - 1, 3))), Side::greater);
        }
    EXPECT_GT(wrong_in_doubles, n / 50) << "the cases no longer show the doubles' fault";
}

// A number that is no decimal of the places given, or too large for the units, is compared as a
// double, never rounded to a decimal it is not, nor wrapped round.
TEST(Decimal, OtherNumbersCompareAsDoubles) {
    const Decimal seven(879.9999996);   // seven decimals where six are given
    EXPECT_FALSE(seven.exact());
    EXPECT_EQ(compare(Decimal(800.0) + Decimal(80.0), seven), Side::greater);
    EXPECT_TRUE(Decimal(0.1 + 0.2).exact());   // the noise of a double sum of decimals is no decimal more
    const Decimal big(1e300), small(1.0);
    EXPECT_FALSE(big.exact());
    EXPECT_EQ(compare(big, small), Side::greater);
    EXPECT_EQ(compare(-big, small), Side::less);
    EXPECT_EQ(compare_quotient(small, big, Decimal(0.0)), Side::greater);
    const Decimal a(4e15), b(4e15);   // exact each, their product past the room
    EXPECT_EQ(compare(a * b * a, Decimal(1.0)), Side::greater);
}
