// Every chapter together: a whole report run on each engine fixture and each report fixture set
// names nothing that is missing, and writes nothing its pages cannot hold apart from the fields
// that the section writers fill on pages lacking them by design: no value is cut by its field;
// and the report viewer lays the whole report out without a problem.
#include "engine_run.h"
#include "report_run.h"
#include "run_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// One test per run, so that the runs, the longest part of the report's tests, go side by side.
class WholeRun : public testing::TestWithParam<std::string> {};

TEST_P(WholeRun, EveryListOfTheRunPassesTheRunCheck) {
    const auto allowed = unfilled_by_design();
    const std::string& name = GetParam();
    auto dir = report_run(name);
    for (const std::string& p : check_run(dir->path(), allowed)) ADD_FAILURE() << name << ": " << p;
#ifdef QPX_HAS_VIEWER
    // The viewer names every problem it meets on standard error, in lines of its own name.
    const auto script = dir->path() / "view.sh";
    std::ofstream(script) << "#!/bin/sh\nQT_QPA_PLATFORM=offscreen exec '" << (qpx_test::bin_dir() / "VIEWZOR2").string()
                          << "' --pdf report.pdf\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
    const qpx_test::RunResult view = qpx_test::run_program(script.string(), dir->path());
    EXPECT_EQ(view.exit_code, 0) << name << ": " << view.err;
    EXPECT_EQ(view.err.find("VIEWZOR2:"), std::string::npos) << name << ": " << view.err;
    EXPECT_TRUE(dir->exists("report.pdf")) << name;
#endif
}

INSTANTIATE_TEST_SUITE_P(EveryRun, WholeRun, testing::ValuesIn(all_runs()), run_test_name);

}  // namespace
