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
