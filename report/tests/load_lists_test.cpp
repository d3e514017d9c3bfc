// The load chapters on the report's fixture sets (KOBU run on each set's input, then MVQKEEKA):
// the uplift, dynamic-pressure, wall-weight, curtain-wall and external-force lists as golden
// files, each passing the list grammar and the run check, with the drawings they name.
#include "cp932.h"
#include "engine_run.h"
#include "list_grammar.h"
#include "pfm_validate.h"
#include "report_run.h"
#include "run_check.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

const char* const kLists[] = {"CW_02YAT.PDT", "CW_03DSA.PDT", "CW_04BLK.PDT", "CW_05TZN.PDT", "CW_06GAI.PDT"};

bool is_load_problem(const std::string& p) {
    for (const char* tag : {"CW_02YAT", "CW_03DSA", "CW_04BLK", "CW_05TZN", "CW_06GAI", "CW_YAT", "CW_DSA",
                            "CW_BLK", "CW_TZN", "CW_GAI", "ZM_BLKV", "ZM_FRKV", "ZM_TZNS", "ZM_DSA", "ZM_HATC"})
        if (p.find(tag) != std::string::npos) return true;
    return false;
}

// The report's fixture sets and one more: a superstructure reaching below two tide levels, with
// a triangular division and a seismic case acting on the superstructure and the curtain plate.
std::vector<std::string> load_sets() {
    std::vector<std::string> sets = fixture_sets();
    sets.push_back("seismic_submerged");
    return sets;
}

TEST(LoadChapters, ListsOfTheFixtureSetsAsGoldensPassingGrammarAndRunCheck) {
    for (const std::string& set : load_sets()) {
        SCOPED_TRACE(set);
        auto dir = report_run(set);
        for (const char* list : kLists) {
            if (!dir->exists(list)) continue;   // the uplift and seismic lists by the run
            const std::string got = dir->read(list);
            EXPECT_EQ(got, golden(set + "_" + list, got)) << list;
            EXPECT_EQ(list_grammar_error(got), "") << list;
        }
        for (const std::string& p : check_run(dir->path()))
            if (is_load_problem(p)) ADD_FAILURE() << p;
        // One buoyancy drawing per tide level with submerged pieces: only the set whose
        // superstructure reaches below the water has them (H.H.W.L. and H.W.L.).
        const bool submerged = set == "seismic_submerged";
        EXPECT_EQ(dir->exists("ZM_FRKV0.PZK"), submerged);
        EXPECT_EQ(dir->exists("ZM_FRKV1.PZK"), submerged);
        EXPECT_FALSE(dir->exists("ZM_FRKV2.PZK"));
        EXPECT_TRUE(dir->exists("ZM_BLKV.PZK"));
        EXPECT_TRUE(dir->exists("ZM_TZNS.PZK"));
        // The drawings of that set, each record derived by hand: a scale set by the height
        // (1000/3.5), the triangular division's number at its centroid, the water line at
        // +2.000; the curtain plate of type 1 at a scale of 2500/3.
        if (submerged)
            for (const char* d : {"ZM_BLKV.PZK", "ZM_FRKV0.PZK", "ZM_TZNS.PZK"}) {
                const std::string got = dir->read(d);
                EXPECT_EQ(got, golden(set + "_" + d, got)) << d;
            }
        // Every drawing the chapters name is a well-formed drawing file.
        for (const auto& e : std::filesystem::directory_iterator(dir->path())) {
            const std::string n = e.path().filename().string();
            if (n.rfind("ZM_BLKV", 0) == 0 || n.rfind("ZM_FRKV", 0) == 0 || n.rfind("ZM_TZNS", 0) == 0 ||
                n.rfind("ZM_DSA", 0) == 0 || n.rfind("ZM_HATC", 0) == 0) {
                EXPECT_EQ(pfm_validate(n, dir->read(n), PfmAttrs{}), std::vector<std::string>{}) << n;
            }
        }
    }
}

}  // namespace
