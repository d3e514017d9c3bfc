// The verdicts of the result window's cells, as CW_KEKKA.DAT carries them.
#include "KekFile.h"

#include "testing.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A file of one case whose front pile's stress line, rear pile's stress line and front pile's
// bearing line are given (the rear pile's bearing line within its Ra).
std::string one_case(const std::string& front, const std::string& rear, const std::string& bearing) {
    return "1 2\r\n" + std::string(70, '=') + "\r\nH.W.L\r\n1.800000 0 1\r\n" + front + "\r\n" + rear +
           "\r\n0.5\r\n0.5\r\n" + bearing + "\r\n0 1514.1 900.0 2.5 3785.25 2.3 50.0\r\n";
}

// A cell is NG when its value's text lies above its limit's, the decimals as the report wrote
// them to keep the side of its verdict: a value written with its limit's digits passes, one a
// digit over fails, also where the doubles the texts convert to fall together. The stress cell is
// the tension's when the pile's tension flag is set, whatever the compression's ratio.
TEST(KekFile, CellsTakeTheVerdictTheirDigitsCarry) {
    const struct {
        const char *what, *front, *rear, *bearing;
        bool front_ng, rear_ng, bearing_ng;
    } cases[] = {
        {"equal to the limits", "0 1.000000 1.000000 0 0", "1 0.5 1.0 277.500000 277.5",
         "0 1514.1 1514.100000 2.5 3785.25 2.3 50.0", false, false, false},
        {"a hair over", "0 1.0000001 1.000000 0 0", "1 0.5 1.0 277.5000001 277.5",
         "0 1514.100000 1514.1000004 2.5 3785.25 2.3 50.0", true, true, true},
        {"a hair under", "0 0.9999999 1.000000 0 0", "1 2.0 1.0 277.4999999 277.5",
         "0 1514.1 1514.0999996 2.5 3785.25 2.3 50.0", false, false, false},
        {"over past a double's digits", "0 1.00000000000000000001 1.000000 0 0",
         "0 0.90000000000000000001 0.900000 0 0", "0 1514.1 1514.10000000000000000001 2.5 3785.25 2.3 50.0",
         true, true, true},
    };
    for (const auto& c : cases) {
        qpx_test::TempDir d;
        d.write("CW_KEKKA.DAT", one_case(c.front, c.rear, c.bearing));
        const qpx::KekFile f = qpx::ReadKekFile(d.path().string());
        ASSERT_TRUE(f.complete) << c.what << ": " << f.badReason;
        ASSERT_EQ(f.pages.size(), 1u);
        const qpx::KekPage& p = f.pages[0];
        EXPECT_EQ(p.stressNg[0], c.front_ng) << c.what;
        EXPECT_EQ(p.stressNg[1], c.rear_ng) << c.what;
        EXPECT_EQ(p.bearingNg[0], c.bearing_ng) << c.what;
        EXPECT_FALSE(p.bearingNg[1]) << c.what;
    }
}

}  // namespace
