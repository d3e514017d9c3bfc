// The stand-ins of the pile analysis keep the run's records and files well-formed.
#include "alloc.h"
#include "cp932.h"
#include "gaibu.h"
#include "pile.h"
#include "testing.h"

#include <gtest/gtest.h>

// Three load cases go in with an empty nkr_out, so the sizes checked afterwards come from nkrkei
// itself. The last case's n is read too, which shows that filling goes beyond the first record.
TEST(PileStubs, MemberDesignRecordsExistPerCase) {
    reset_gaibu();
    const int cases = 3;
    std::vector<kui_kiso> kiso(cases);
    ka_case kc{};
    mlkacase(kc, cases);
    kui_dan dan[2]{};
    p_ki_case pk{};
    pk.cnt = cases;
    dositu soil[2]{};
    kui_hai hai{};
    nkr_out out;
    nkrkei(pk, soil, kiso, hai, kc, out, dan);
    EXPECT_EQ(out.strs.size(), 3u);
    EXPECT_EQ(out.neg.size(), 3u);
    EXPECT_EQ(out.strs[2].n, 2);
}

TEST(PileStubs, EmbedmentBlockIsWellFormedWithNoLayers) {
    qpx_test::TempDir dir;
    reset_gaibu();
    gaibu.kijun_lv = 1.5;
    gaibu.tide_lv[1] = -0.1;
    gaibu.tide_name[1] = "H.W.L";
    gaibu.case_tide[0] = 1;
    gaibu.progsw1 = 3.0;
    gaibu.es_steel = 2.0e8;
    kui_hai hai{};
    hai.dia[0] = 0.8;
    kui_elm elm{};
    dositu soil{};
    {
        TextWriter f(dir.path(), "K_NEIRE.SIK");
        kjn_neire(f, 0, 0, 0, 1, elm, soil, hai, 0);
        f.close();
    }
    // The heading is the name of tide 1, the one case_tide picks for case 0. The 1.600000 is
    // kijun_lv less that tide's level, 1.5 - (-0.1), and the last row ends with the diameter,
    // progsw1 and es_steel set above.
    EXPECT_EQ(dir.read("K_NEIRE.SIK"), qpx_test::crlf("H.W.L\n"
                                                       "0 0 0 1.600000\n"
                                                       "0 0.000000 0.000000 0.800000 3.000000 200000000.000000\n"));
}
