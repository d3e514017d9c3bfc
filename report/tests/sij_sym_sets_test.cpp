// The bearing-capacity and negative-friction chapters end to end on the fixture sets of every
// installation method: the lists as golden files (derived independently from the engine's files
// by data/sets/derive_sij_sym.py), well formed, and every page, drawing and field they name
// present in the folder.
#include "cp932.h"
#include "list_grammar.h"
#include "report_run.h"
#include "run_check.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct SetCase {
    const char* set;
    const char* sij;
    const char* sym;   // nullptr: no pile has negative friction
    const char* what;
};
const SetCase kSets[] = {
    {"allow_goda_driven", "CW_16SIJ.PDT", "CW_17SYM.PDT", "driven, push and pull, sand bearing layer, two-part weights"},
    {"driven_slip", "CW_16SIJ.PDT", "CW_17SYM.PDT", "driven, rear pile on a slip layer, corroded weights"},
    {"limit_kuroda_inner", "CW_15SIJ.PDT", "CW_16SYM.PDT",
     "road bridge h14_sw 0, tip treatment 5, curtain plate on the front pile, seismic cases"},
    {"road_h14_slip", "CW_15SIJ.PDT", "CW_16SYM.PDT", "road bridge h14_sw 1, tip treatment 2, front pile on a slip layer"},
    {"fishing_inner_uplift", "CW_14SIJ.PDT", nullptr, "fishing port, no negative friction"},
    {"fishing_slip", "CW_14SIJ.PDT", "CW_15SYM.PDT", "fishing port, front pile on a slip layer"},
};

// Fields the chapter writes onto pages that lack them: all eleven weight lines also under the
// one-part weight page, |θ| also under the vertical pile's curtain-plate page, and Wc also under
// the pull-out page without the plate.
const std::vector<AllowedField> kAllowed = {
    {"CW_SIJ40.PFM", 17, "wr_sij"}, {"CW_SIJ40.PFM", 18, "wr_sij"}, {"CW_SIJ40.PFM", 19, "wr_sij"},
    {"CW_SIJ40.PFM", 20, "wr_sij"}, {"CW_SIJ40.PFM", 21, "wr_sij"}, {"CW_SIJ25.PFM", 6, "wr_sij"},
    {"CW_SIJ42.PFM", 13, "wr_sij"}};

TEST(SijSymSets, ListsAsDerivedFromTheEngineFilesAndEveryNamedPagePresent) {
    for (const SetCase& s : kSets) {
        SCOPED_TRACE(std::string(s.set) + ": " + s.what);
        auto dir = report_run(s.set);
        for (const char* list : {s.sij, s.sym}) {
            if (list == nullptr) continue;
            ASSERT_TRUE(dir->exists(list)) << list;
            const std::string got = dir->read(list);
            EXPECT_EQ(got, golden(std::string("sets/") + s.set + "_" + list, got)) << list;
            EXPECT_EQ(list_grammar_error(got), "") << list;
        }
        if (s.sym == nullptr) {
            const std::string none = std::string(s.sij).replace(5, 3, "SYM");
            EXPECT_FALSE(dir->exists(none)) << none;
        }
        for (const std::string& p : check_run(dir->path(), kAllowed)) {
            // The stability page gives Ra six columns ("%6.1f"); the driven sets' Ra of more than
            // 9999.9 kN takes seven, and the page shows it cut after the decimal point. The
            // format is kept as the page and its list define it.
            if (p.find("field 00 takes 7 columns, its field on CW_SYM24.PFM 6") != std::string::npos) continue;
            if (p.find("SIJ") != std::string::npos || p.find("SYM") != std::string::npos) ADD_FAILURE() << p;
        }
    }
}

// The driven set with every trough switched off: no counted case pushes the front pile in, so its
// negative-friction check takes the pile's push-in allowable (26009.6 / 2.5, from the bearing
// page's friction and tip terms: 338 x 4.703 + 300 x 46.25 x 1.760), not the pull-out 713.5 of
// its governing case, and the page says so; the rear pile, pushed in, keeps its own Ra and no
// such line.
TEST(SijSymSets, APileNoCasePushesInIsCheckedWithItsPushInAllowable) {
    std::ifstream in(std::filesystem::path(REPORT_TEST_DATA) / "sets" / "allow_goda_driven" / "TZN_WIN.CAL",
                     std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string cal = text.str();
    const std::string troughs = "       1       1       1       2    $" + sj("引き波SW");
    const size_t at = cal.find(troughs);
    ASSERT_NE(at, std::string::npos);
    cal.replace(at, 32, "       2       2       2       2");
    qpx_test::TempDir dir;
    dir.write("TZN_WIN.CAL", cal);
    report_inputs(dir, "PROJECT1");
    for (const char* program : {"KOBU", "MVQKEEKA"}) {
        const auto run = qpx_test::run_program(program, dir.path());
        ASSERT_EQ(run.exit_code, 0) << program << ": " << run.err;
    }
    const auto l = crlf_lines(dir.read("CW_14SYM.PDT"));
    const std::string note = sj("15  Ra     : 押込み力の作用するケースがないので、常時の押込み許容支持力とする");
    std::vector<std::vector<std::string>> pages;   // the stability page of each pile: its lines
    for (auto s = l.begin(); (s = std::find(s, l.end(), "$0  CW_SYM24.PFM")) != l.end(); ++s)
        pages.emplace_back(s + 1, std::find_if(s + 1, l.end(), [](const std::string& x) { return x[0] == '$'; }));
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0][0], note);
    EXPECT_EQ(pages[0][1], "00   10403.8");
    EXPECT_EQ(std::count(pages[1].begin(), pages[1].end(), note), 0);
    EXPECT_EQ(pages[1][0], "00   10234.5");
}

}  // namespace
