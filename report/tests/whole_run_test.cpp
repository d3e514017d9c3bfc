// Every chapter together: a whole report run on each engine fixture and each report fixture set
// names nothing that is missing, and writes nothing its pages cannot hold apart from the fields
// that the section writers fill on pages lacking them by design: no value is cut by its field;
// and the report viewer lays the whole report out without a problem.
#include "engine_run.h"
#include "report_run.h"
#include "run_check.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>

namespace {

std::vector<std::string> all_runs() {
    std::vector<std::string> names = fixture_names();
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(REPORT_TEST_DATA) / "sets"))
        if (e.is_directory()) names.push_back(e.path().filename().string());
    return names;
}

// Fields a section writer fills on a page that lacks them; each chapter's own tests pin them.
std::vector<AllowedField> unfilled_by_design() {
    std::vector<AllowedField> a;
    auto add = [&](const char* page, std::initializer_list<int> fields, const char* writer) {
        for (int f : fields) a.push_back({page, f, writer});
    };
    add("CW_HGY00.PFM", {4}, "wr_hat");   // w0 on every Goda page
    add("CW_HGY01.PFM", {11}, "wr_hat");
    add("CW_HGT00.PFM", {0}, "wr_hat");
    add("CW_KSHO5.PFM", {9, 10, 11, 12, 29, 30, 31, 32}, "kui_spec");
    add("CW_KORK08.PFM", {33, 34, 35, 36}, "ork_sect");   // the range lines again per section
    add("CW_SIJ25.PFM", {6}, "wr_sij");
    add("CW_SIJ40.PFM", {17, 18, 19, 20, 21}, "wr_sij");
    add("CW_SIJ42.PFM", {13}, "wr_sij");
    for (int c = 0; c < 6; ++c) add("CW_CHK10.PFM", {c * 10 + 4, c * 10 + 5, c * 10 + 6, c * 10 + 7}, "gkt_kjmaxab");
    add("CW_DKG14.PFM", {12, 19, 20}, "wr_cwd_limit");   // the seismic fields without a seismic situation
    return a;
}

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

// A run's name with its variant marks ('+', '-') spelt as '_', as a test name allows.
std::string run_name(const testing::TestParamInfo<std::string>& i) {
    std::string name = i.param;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryRun, WholeRun, testing::ValuesIn(all_runs()), run_name);

}  // namespace
