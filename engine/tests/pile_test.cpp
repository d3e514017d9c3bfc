// The pile's soil and section values: cohesion by depth, N values from cohesion, the pipe section.
#include "cp932.h"
#include "gaibu.h"
#include "pile.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <numbers>

TEST(NLin, CohesionFromTheReferenceLevel) {
    reset_gaibu();
    gaibu.coh_ref = -2.0;
    EXPECT_EQ(n_lin(10.0, 3.0, 5.0), 10.0 + 3.0 * 3.0);
    reset_gaibu();
}

TEST(NCoh, NValueFromCohesionAndTheZeroDivisor) {
    reset_gaibu();
    gaibu.qu_div = 80.0;
    EXPECT_DOUBLE_EQ(n_coh(50.0), 8.0);  // qu = 100 kN/m2 = 0.1 N/mm2, N = 80 qu
    gaibu.qu_div = 0.0009;
    EXPECT_EQ(qpx_test::fatal_message([] { n_coh(50.0); }),
              sj("粘性土Ｃ→Ｎ値計算時に使用する式 [ qu(N/mm2)=N/X ] の分母の値（X）が 0.001 より小さいため、粘着力からＮ値が計算できません"));
    reset_gaibu();
}

TEST(SetI, SteelPipeSection) {
    double a = 0, i = 0;
    set_I(1.0, 0.5, a, i);  // a solid bar
    EXPECT_DOUBLE_EQ(a, std::numbers::pi / 4.0);
    EXPECT_DOUBLE_EQ(i, std::numbers::pi / 64.0);
    set_I(0.8, 0.012, a, i);
    EXPECT_NEAR(a, 0.029707, 1e-6);
    EXPECT_NEAR(i, 0.0023063, 1e-7);
}
