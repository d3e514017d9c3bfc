#include "engine_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

const std::vector<std::string>& fixture_names() {
    static const std::vector<std::string> names = {"port_goda_allowable_seismic", "port_goda_limit_seismic",
                                                   "fishing_kuroda_allowable", "port_kuroda_limit_noseismic",
                                                   "NEWFILE"};
    return names;
}

std::unique_ptr<qpx_test::TempDir> engine_run(const std::string& fixture) {
    auto dir = std::make_unique<qpx_test::TempDir>();
    const fs::path input = fixture == "NEWFILE" ? qpx_test::bin_dir() / "NEWFILE.QZ2"
                                                : fs::path(FIXTURE_DIR) / fixture / "TZN_WIN.CAL";
    fs::copy_file(input, dir->path() / "TZN_WIN.CAL");
    const qpx_test::RunResult run = qpx_test::run_program("KOBU", dir->path());
    EXPECT_EQ(run.exit_code, 0) << fixture << ": " << run.err;
    return dir;
}

std::vector<std::vector<std::string>> data_lines(const qpx_test::TempDir& dir, const std::string& name) {
    std::istringstream in(dir.read(name));
    std::vector<std::vector<std::string>> out;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] == '$') continue;
        std::istringstream words(line);
        std::vector<std::string> f;
        for (std::string w; words >> w;) f.push_back(w);
        out.push_back(f);
    }
    return out;
}

double num(const std::vector<std::vector<std::string>>& lines, long line, size_t field) {
    const long at = line < 0 ? static_cast<long>(lines.size()) + line : line;
    if (at < 0 || static_cast<size_t>(at) >= lines.size() || field >= lines[static_cast<size_t>(at)].size()) {
        ADD_FAILURE() << "no field " << field << " on data line " << line;
        return -999999;
    }
    return std::stod(lines[static_cast<size_t>(at)][field]);
}

std::vector<std::vector<std::string>> data_after(const qpx_test::TempDir& dir, const std::string& name,
                                                 const std::string& label) {
    std::string text = dir.read(name);
    const size_t at = text.find("\n" + label);
    if (at == std::string::npos) {
        ADD_FAILURE() << "no label in " << name;
        return {};
    }
    const size_t from = text.find('\n', at + 1);
    qpx_test::TempDir tail;
    tail.write("t", text.substr(from + 1));
    return data_lines(tail, "t");
}
