// KOBU on the report's set fishing_inner_uplift with its L.W.L. moved: the standing crest whose
// constant zone starts below the superstructure bottom loads the face with the upper line alone
// and the piles take that force, and a breaking trough whose full depth equals the water depth
// runs through on its constant line.
#include "cal_fixture.h"
#include "result_fixture.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <string>

using namespace cal_fixture;
using qpx_test::RunResult;
using qpx_test::TempDir;

namespace {

// The set with only L.W.L. studied, at the given level, both pile walls 14 mm.
std::string at_lwl(const char* level) {
    std::string t = result_fixture::utf8_file(std::string(REPORT_SETS) + "/fishing_inner_uplift/TZN_WIN.CAL");
    t = replace_line(t, "$L.W.L.  ", std::string(level) + "    $L.W.L.");
    t = replace_line(t, "$検討SW", "       3       3       1       3    $検討SW");
    return replace_line(t, "$杭厚さ１", "  14.000  14.000            $杭厚さ１");
}

bool has_line(const std::string& text, const std::string& line) {
    for (const std::string& l : result_fixture::lines_of(text))
        if (l == line) return true;
    return false;
}

}  // namespace

// L.W.L. -1.000: still water 3.0 m below the bottom, H 4.0: the constant zone starts 1.0 m below
// the bottom, the profile 0 at 5.845 m above still water reaches over the top. On the face: 2.638
// at the top, 21.750 at the bottom, by hand 30.485 kN/m and 28.152 kN m/m (the record's rounded
// triangles: 30.486 and 28.146; it printed -4.543 and 45.044). With that force the rear pile's
// stress ratio is 1.054 (was 0.931) and the rear joint's bearing 7.707 exceeds 7.20; the same
// figures come out of the former engine with the force's difference given as an external force.
TEST(WaveFaceE2e, StandingCrestBelowTheBottomLoadsTheFaceAndThePiles) {
    TempDir dir;
    write(dir, at_lwl("  -1.000"));
    const RunResult r = qpx_test::run_program("KOBU", dir.path());
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const std::string cwall = result_fixture::utf8_text(dir.read("cwall.sik"));
    EXPECT_TRUE(has_line(cwall, "0 2.500000 2.638000 3.298000 1.667000 5.498000"));
    EXPECT_TRUE(has_line(cwall, "0 2.500000 21.750000 27.188000 0.833000 22.648000"));
    EXPECT_TRUE(has_line(cwall, "波　圧 0.000000 30.486000 0.000000 28.146000"));
    const std::string kuihan = result_fixture::utf8_text(dir.read("kuihan.sik"));
    EXPECT_TRUE(has_line(kuihan, "1.054460 96.685543 140.000000 147.462208 140.000000"));
    const std::string cwall2 = result_fixture::utf8_text(dir.read("cwall2.sik"));
    // By hand from the record's |V| 1063.118, |H| 272.938, |M| 1881.265, D 1500, l 1000:
    // 4V/(πD²) = 0.601602, 6M/(D l²) + H/(D l) = 7.525060 + 0.181959, unrounded.
    EXPECT_TRUE(has_line(cwall2, "0.601602 7.707019 7.200000"));
}

// L.W.L. -4.000: mound 2.0 m below still water, a breaking trough with D' = H/2 = 2.0 = h. The
// run completes with the constant p' = 20.2 down to the mound, as a few millimetres either way.
TEST(WaveFaceE2e, BreakingTroughWithItsDepthAtTheWaterDepthRuns) {
    for (const char* level : {"  -3.995", "  -4.000", "  -4.005"}) {
        SCOPED_TRACE(level);
        TempDir dir;
        write(dir, at_lwl(level));
        const RunResult r = qpx_test::run_program("KOBU", dir.path());
        ASSERT_EQ(r.exit_code, 0) << r.err;
        const std::string cwall = result_fixture::utf8_text(dir.read("cwall.sik"));
        const std::string wl = std::string(level).substr(2) + "000";
        EXPECT_TRUE(has_line(cwall, wl + " 0.000000 " + std::to_string(std::stod(wl) - 2.0) + " 20.200000"));
    }
}
