// A soil table's first layer against the seabed and the mound top.
#include "soil_table_top.h"

#include <gtest/gtest.h>

// Runs one table of levels through soil_table_top::differs, which must be false within a
// millimetre of the seabed or the mound top and true elsewhere.
TEST(SoilTableTop, ATopApartFromTheSeabedAndTheMoundDiffers) {
    struct Case {
        const char* what;
        double top, bed, mound;
        bool differs;
    };
    // A mound of 0.0 stands for no mound, so a top of 0.0 equals it and still differs. The
    // tolerance lies between 1 and 2 mm: over a seabed at -10, -9.999 matches and -9.998 does not.
    const Case cases[] = {
        {"at the seabed", -10.0, -10.0, 0.0, false},
        {"a millimetre above the seabed", -9.999, -10.0, 0.0, false},
        {"a millimetre below the seabed", -10.001, -10.0, 0.0, false},
        {"two millimetres above the seabed", -9.998, -10.0, 0.0, true},
        {"from -5.0 over a seabed at -10", -5.0, -10.0, 0.0, true},
        {"below the seabed (a void)", -12.0, -10.0, 0.0, true},
        {"at the level 0 without a mound", 0.0, -10.0, 0.0, true},
        {"at the mound top", -6.0, -10.0, -6.0, false},
        {"a millimetre under the mound top", -6.001, -10.0, -6.0, false},
        {"between the mound top and the seabed", -8.0, -10.0, -6.0, true},
        {"at the seabed under a mound", -10.0, -10.0, -6.0, false},
    };
    for (const Case& c : cases) EXPECT_EQ(soil_table_top::differs(c.top, c.bed, c.mound), c.differs) << c.what;
}
