// The report run on an engine run, its golden files, and the lines and pages of a written list.
#include "report_run.h"

#include "engine_run.h"
#include "pfm_manifest.h"
#include "run_cache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

void report_inputs(const qpx_test::TempDir& dir, const std::string& title) {
    dir.write("CAL_DATA", qpx_test::crlf(title + "\n"));
    dir.write("TIMEDATE", qpx_test::crlf("24/05/17\n14:03:09\n"));
    // copy_file throws when the target already exists, so a folder can be given its inputs only
    // once.
    std::filesystem::copy_file(qpx_test::bin_dir() / "MVQPLT.DAT", dir.path() / "MVQPLT.DAT");
}

std::unique_ptr<qpx_test::TempDir> report_run(const std::string& fixture) {
    auto dir = engine_run(fixture);
    // The inputs go in first because MVQKEEKA is run on this same folder.
    report_inputs(*dir, "PROJECT1");
    shared_run(*dir, "MVQKEEKA", fixture,
               [&] { require_run(qpx_test::run_program("MVQKEEKA", dir->path()), "MVQKEEKA", fixture); });
    return dir;
}

std::string golden(const std::string& name, const std::string& got) {
    const std::filesystem::path file = std::filesystem::path(REPORT_TEST_DATA) / name;
    // Any value of the variable, even 0, triggers the rewrite. The temporary stream closes at the
    // end of this statement, so the read below sees the new bytes.
    if (std::getenv("REPORT_GOLDEN") != nullptr) std::ofstream(file, std::ios::binary) << got;
    // A golden file that cannot be opened yields an empty string, not an error here.
    std::ifstream in(file, std::ios::binary);
    std::stringstream want;
    want << in.rdbuf();
    return want.str();
}

std::vector<std::string> crlf_lines(const std::string& text) {
    std::vector<std::string> out;
    // "a\r\n\r\nb" gives "a", "" and "b"; a final CR LF adds no empty line, and a lone LF stays
    // inside its line.
    for (size_t at = 0; at < text.size();) {
        size_t e = text.find("\r\n", at);
        if (e == std::string::npos) e = text.size();
        out.push_back(text.substr(at, e - at));
        at = e + 2;
    }
    return out;
}

bool has_line(const std::vector<std::string>& lines, const std::string& line) {
    // Matches the whole line, blanks included, not a part of it.
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::vector<std::string> pages_of(const char* writer) {
    std::vector<std::string> out;
    // A writer not in the manifest gives an empty list.
    for (const PfmWriter& w : pfm_manifest())
        if (w.name == writer)
            for (const PfmPage& p : w.pages) out.emplace_back(p.name);
    return out;
}
