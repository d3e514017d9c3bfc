// When the calculation makes seismic cases: the coefficient as it holds it, and the gate on it.
#include "seismic_gate.h"

#include <gtest/gtest.h>

TEST(SeismicGate, TheCoefficientAsTheCalculationHoldsIt) {
    struct Case { int mode; double f1, f2, f3, given, want; };
    const Case cases[] = {
        {0, 0.0, 0.0, 0.0, 0.18, 0.18},    // given: the factors are not read
        {1, 0.15, 1.2, 1.0, 0.0, 0.18},    // the product, the given value not read
        {1, 0.15, 0.0, 1.0, 0.5, 0.0},     // a ground-type factor of 0
        {1, 0.004, 1.0, 1.0, 0.0, 0.0},    // below half a hundredth
        {1, 0.005, 1.0, 1.0, 0.0, 0.0},    // a half goes to the even neighbour, 0.00
        {1, 0.0051, 1.0, 1.0, 0.0, 0.01},
        {1, 0.025, 1.0, 1.0, 0.0, 0.02},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(seismic_gate::coefficient(c.mode, c.f1, c.f2, c.f3, c.given), c.want)
            << c.mode << " " << c.f1 << " " << c.f2 << " " << c.f3 << " " << c.given;
}

// The gate is the coefficient's: a regional factor without a coefficient makes no case.
TEST(SeismicGate, CasesOnlyWithALevelAndACoefficient) {
    EXPECT_TRUE(seismic_gate::cases(true, 0.01));
    EXPECT_FALSE(seismic_gate::cases(true, 0.0));
    EXPECT_FALSE(seismic_gate::cases(true, seismic_gate::coefficient(1, 0.15, 0.0, 1.0, 0.0)));
    EXPECT_FALSE(seismic_gate::cases(false, 0.18));
}

// A negative factor makes a negative coefficient only where the product rounds away from 0 at two
// decimals; the rounding is the calculation's, halves to the even neighbour on the magnitude.
TEST(SeismicGate, ANegativeProductCountsOnlyAsItRounds) {
    struct Case { double f1, f2, f3, want; };
    const Case cases[] = {
        {0.05, -0.1, 1.0, 0.0},       // -0.005: a half, to the even 0.00
        {0.004, 1.0, -1.0, 0.0},      // -0.004
        {0.0051, 1.0, -1.0, -0.01},   // past the half
        {0.015, -1.0, 1.0, -0.02},    // a half, to the even -0.02
        {0.025, 1.0, -1.0, -0.02},    // a half, to the even -0.02
        {0.15, -1.2, 1.0, -0.18},
        {-0.15, -1.2, 1.0, 0.18},     // two negative factors
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.f1 << " x " << c.f2 << " x " << c.f3);
        const double k = seismic_gate::coefficient(1, c.f1, c.f2, c.f3, 0.0);
        EXPECT_DOUBLE_EQ(k, c.want);
        EXPECT_EQ(k < 0.0, c.want < 0.0);
    }
}
