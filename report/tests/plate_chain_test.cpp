// The allowable-stress curtain plate designed for what acts on it, through the real engine and
// report: two variants of a fishing-port set where the plate used to pass on a wave pressure it
// does not carry, and the template with small waves, where an earthquake governs and the
// plate's own inertia counts. The expected values are worked by hand from the formulas and the
// plate's strip (1 m wide, bars at 200 mm, n = 15, allowable steel stress 180 N/mm2).
#include "cp932.h"
#include "engine_run.h"
#include "report_run.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using qpx_test::TempDir;

namespace {

// The input with each (from, to) replaced, every occurrence; the texts are UTF-8.
std::string edited(const std::filesystem::path& input, const std::vector<std::pair<std::string, std::string>>& edits) {
    std::ifstream in(input, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    std::string cal = s.str();
    for (const auto& [from_utf8, to_utf8] : edits) {
        const std::string from = sj(from_utf8);
        const std::string to = sj(to_utf8);
        size_t at = cal.find(from);
        EXPECT_NE(at, std::string::npos) << from_utf8;
        for (; at != std::string::npos; at = cal.find(from, at + to.size())) cal.replace(at, from.size(), to);
    }
    return cal;
}

// The value of field nn of the allowable-stress plate page.
std::string field(const std::string& list, const char* nn) {
    for (const std::string& line : crlf_lines(list))
        if (line.rfind(std::string(nn) + "  ", 0) == 0) {
            const size_t v = line.find_first_not_of(' ', 4);
            return v == std::string::npos ? "" : line.substr(v, line.find_last_not_of(' ') + 1 - v);
        }
    return "<none>";
}

std::string plate_page(const std::string& cal, const char* list) {
    TempDir dir;
    dir.write("TZN_WIN.CAL", cal);
    require_run(qpx_test::run_program("KOBU", dir.path()), "KOBU", "plate variant");
    report_inputs(dir, "PROJECT1");
    require_run(qpx_test::run_program("MVQKEEKA", dir.path()), "MVQKEEKA", "plate variant");
    return dir.read(list);
}

}  // namespace

TEST(PlateChain, ThePlateCarriesWhatActsOnIt) {
    const std::filesystem::path plain = std::filesystem::path(REPORT_TEST_DATA) / "sets" / "fishing_inner_plain" / "TZN_WIN.CAL";
    struct Case {
        const char* what;
        std::filesystem::path input;
        const char* list;
        const char* governs;   // the caption's start: the governing case
        std::vector<std::pair<std::string, std::string>> edits;
        const char* w;     // design pressure, kN/m2
        const char* m;     // w l^2 / 2
        const char* bar;   // size of the chosen bar
        const char* ss;    // its steel stress
    };
    const Case cases[] = {
        // Superstructure 3 m higher, waves x 0.6, piles 5 m apart: the whole standing crest
        // lies below the superstructure bottom at H.H.W.L. (+1.600), its constant zone
        // pb = 1.5 x 10.1 x 2.7 = 40.905 from +2.950 to +0.250 on the plate (down to -3.000).
        // l = 2.5: M = 40.905 x 6.25 / 2 = 127.828. D13 (633.5 mm2/m, j 0.952) would give
        // 265 N/mm2; D16: as 993.0, p 0.001241, k 0.1752, j 0.9416, ss = 127.828e6 /
        // (993 x 0.9416 x 800) = 170.9.
        {"standing crest below the superstructure", plain, "CW_17CWD.PDT", "波圧時 H.H.W.L( +1.600m) 波の山",
         {{"   4.500    $上部工天端", "   7.500    $上部工天端"},
          {"   2.000    $上部工下面", "   5.000    $上部工下面"},
          {"   0.000   2.000\r\n   0.000   4.500\r\n   8.000   4.500\r\n   8.000   2.000",
           "   0.000   5.000\r\n   0.000   7.500\r\n   8.000   7.500\r\n   8.000   5.000"},
          {"   4.500   4.500   4.000   0.000    $設計波高", "   2.700   2.700   2.400   0.000    $設計波高"},
          {"   2.000                    $杭縦断方向間隔", "   5.000                    $杭縦断方向間隔"},
          {"  30.000  30.000            $杭　長", "  33.000  33.000            $杭　長"},
          {"     2.000     0.100", "     5.000     0.100"}},
         "40.905", "127.828", "16", "171"},
        // Port standard, beta 45 deg, piles 4 m apart: pb = cos2 45 x 1.5 x 10.1 x 4.5 = 34.088,
        // but at H.W.L. (+1.400) the lower line below the constant zone, at -0.850 on the plate,
        // is p1 + (p2 - p1) x 2.25 / h = 49.350 - 15.341 x 2.25 / 7.4 = 44.686 (h = 7.4 to the
        // mound top, T 7.5 s, L 58.203, p2 34.009; 44.651 at H.H.W.L.). l = 2.0: M = 89.372;
        // D13: ss = 89.372e6 / (633.5 x 0.9524 x 800) = 185.2 > 180; D16: 119.5.
        {"oblique standing crest below its constant zone", plain, "CW_17CWD.PDT", "波圧時 H.W.L( +1.400m) 波の山",
         {{"       2    $設計基準", "       1    $設計基準"},
          {"   0.000   0.000   0.000   0.000    $入射角β", "  45.000  45.000  45.000  45.000    $入射角β"},
          {"   2.000                    $杭縦断方向間隔", "   4.000                    $杭縦断方向間隔"}},
         "44.686", "89.372", "16", "119"},
        // The template with wave heights of 1 m: the seismic case at H.H.W.L. (+2.000) governs.
        // The dynamic water pressure on both faces at the plate bottom (-4.000, seabed -10.000):
        // 2 x 7/8 x 0.15 x 10.1 x sqrt(12 x 6) = 22.497, the plate's inertia 0.8 x 24 x 0.15 =
        // 2.880, over 1.5: w = 16.918 (14.998 without the inertia). l = 1.5: M = 19.033; D13
        // (d 700, as 633.5, j 0.9494): ss = 45.2.
        {"seismic case with the plate's inertia", NEWFILE_QZ2, "CW_20CWD.PDT", "地震時 H.H.W.L( +2.000m) 港外側",
         {{"   3.000   3.000   3.000   0.000    $波高", "   1.000   1.000   1.000   0.000    $波高"}},
         "16.918", "19.033", "13", "45"},
    };
    for (const Case& c : cases) {
        const std::string page = plate_page(edited(c.input, c.edits), c.list);
        EXPECT_EQ(field(page, "00").rfind(sj(c.governs), 0), 0u) << c.what;
        EXPECT_EQ(field(page, "01"), c.w) << c.what;
        EXPECT_EQ(field(page, "04"), c.m) << c.what;
        EXPECT_EQ(field(page, "06"), c.bar) << c.what;
        EXPECT_EQ(field(page, "18"), c.ss) << c.what;
        EXPECT_EQ(field(page, "19"), "180") << c.what;
        EXPECT_EQ(field(page, "21"), "OK") << c.what;
    }
}
