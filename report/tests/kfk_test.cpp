// The pile-footing joint chapter by both design methods: the lists of fixture runs (golden files
// and the run check), and small hand-filled tables for the choices, the marks and the files.
#include "cfmt.h"
#include "cp932.h"
#include "gkt.h"
#include "kfk.h"
#include "list_grammar.h"
#include "pfm_validate.h"
#include "report_run.h"
#include "run_check.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using qpx_test::fatal_message;
using qpx_test::TempDir;

namespace {

// The list of a fixture run, as golden, and the run check over its pages.
TEST(Kfk, ListsOfFixtureRunsAsGolden) {
    struct Row {
        const char* set;
        const char* list;
    } rows[] = {{"allow_goda_driven", "CW_18KFK.PDT"}, {"limit_kuroda_inner", "CW_17KFK.PDT"}};
    for (const Row& row : rows) {
        auto dir = report_run(row.set);
        const std::string got = dir->read(row.list);
        EXPECT_EQ(got, golden(std::string(row.set) + "_" + row.list, got)) << row.set;
    }
}

}  // namespace
