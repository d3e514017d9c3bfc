// The fixtures and their variants, the engine run on one, and its result files' data lines.
#include "engine_run.h"

#include "cfmt.h"
#include "cp932.h"
#include "run_cache.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

const std::vector<std::string>& fixture_names() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The part before the first '+' names the input folder, and the parts after it name
    // changes that engine_run makes to that input.
    static const std::vector<std::string> names = {"port_goda_allowable_seismic", "port_goda_limit_seismic",
                                                   "fishing_kuroda_allowable", "port_kuroda_limit_noseismic",
                                                   "NEWFILE", "port_goda_allowable_seismic+no-uplift",
                                                   "fishing_kuroda_allowable+no-uplift+neg-layer",
                                                   "port_goda_limit_fatigue_ng"};
    return names;
}

const std::vector<std::string>& fixture_sets() {
    static const std::vector<std::string> names = {"allow_goda_driven", "limit_kuroda_inner",
                                                   "fishing_inner_uplift", "fishing_inner_plain",
                                                   "fishing_seismic"};
    return names;
}

std::vector<std::string> all_runs() {
    std::vector<std::string> names = fixture_names();
    // Takes every folder under sets, not just those fixture_sets names, so a new folder joins
    // these runs without a change here. The order in which the folders come is unspecified.
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(REPORT_TEST_DATA) / "sets"))
        if (e.is_directory()) names.push_back(e.path().filename().string());
    return names;
}

std::string run_test_name(const testing::TestParamInfo<std::string>& i) {
    std::string name = i.param;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

namespace {

// The input with uplift studied at no tide level, so that negative skin friction is checked.
std::string without_uplift(std::string cal) {
    const std::string label = sj("$揚圧力SW");
    const size_t at = cal.find(label);
    // Start of the line that holds the label. On the first line rfind gives npos, and adding 1
    // wraps it to 0, the start of the text.
    const size_t start = cal.rfind('\n', at) + 1;
    // Only the values before the label are replaced; the label and the rest of the line stay.
    cal.replace(start, at - start, "       2       2       2       2    ");
    return cal;
}

// The input with the first soil layer of each pile side under negative skin friction (code 2).
std::string neg_layers(std::string cal) {
    const std::string label = sj("標高,Ｃ0");
    // Each table has its own heading, so the search goes on after every hit and changes the first
    // data line below each.
    for (size_t at = cal.find(label); at != std::string::npos; at = cal.find(label, at + 1)) {
        const size_t line = cal.find('\n', at) + 1;
        size_t f = line;
        // Each pass skips the blanks before a field and then the field itself, leaving f on the
        // blank after it; after three passes the next non-blank is the fourth field.
        for (int k = 0; k < 3; ++k) {      // to the fourth field
            f = cal.find_first_not_of(' ', f);
            f = cal.find(' ', f);
        }
        f = cal.find_first_not_of(' ', f);
        // Overwrites a single character, so the text keeps its length and the position of the
        // current heading stays good for the next search.
        cal[f] = '2';
    }
    return cal;
}

// The input with the wave case's external vertical force V (kN/m) at x 2.000 m, as the variant
// "+wave-v=<V>" gives it: on the new-project file, -2488.035 pulls the front pile so that the
// joint's pull-out shear stress τvt comes out 0.90000007, -2488.042 so that it comes out
// 0.900003, both just over the allowable 0.90.
std::string wave_v(std::string cal, const std::string& v) {
    const std::string label = sj("$波圧時");
    const size_t at = cal.find(label);
    const size_t start = cal.rfind('\n', at) + 1;
    // V is put in as text, so the file gets exactly the digits given in the run's name,
    // right-aligned in 11 columns: -2488.035 takes 9 and gets two blanks before it.
    cal.replace(start, at - start, cfmt("%11s      2.000      0.000      0.000    ", v.c_str()));
    return cal;
}

}  // namespace

std::unique_ptr<qpx_test::TempDir> engine_run(const std::string& fixture) {
    auto dir = std::make_unique<qpx_test::TempDir>();
    const size_t plus = fixture.find('+');
    const std::string base = fixture.substr(0, plus);
    const fs::path set = fs::path(REPORT_TEST_DATA) / "sets" / base / "TZN_WIN.CAL";
    // The new-project file is chosen by name; otherwise the report's own set comes before an
    // engine fixture of the same name.
    const fs::path input = base == "NEWFILE"  ? fs::path(NEWFILE_QZ2)
                           : fs::exists(set) ? set
                                             : fs::path(FIXTURE_DIR) / base / "TZN_WIN.CAL";
    // Read as binary so that the line ends and the cp932 bytes reach the engine unchanged.
    std::ifstream in(input, std::ios::binary);
    std::stringstream cal;
    cal << in.rdbuf();
    std::string text = cal.str();
    // The variants are found anywhere in the name and applied in this fixed order, whatever order
    // the name gives them in.
    if (fixture.find("+no-uplift") != std::string::npos) text = without_uplift(text);
    if (fixture.find("+neg-layer") != std::string::npos) text = neg_layers(text);
    // The value starts after the 8 characters of "+wave-v=" and runs to the next '+' or to the end
    // of the name. In "NEWFILE+wave-v=-2488.035" the mark is at 7, so the value starts at 15; with
    // no later '+' the count is huge and substr cuts it at the end.
    if (const size_t v = fixture.find("+wave-v="); v != std::string::npos)
        text = wave_v(text, fixture.substr(v + 8, fixture.find('+', v + 1) - (v + 8)));
    dir->write("TZN_WIN.CAL", text);
    // The full name, variants included, goes along with the run, so runs on differently changed
    // inputs are not taken for one another.
    shared_run(*dir, "KOBU", fixture, [&] { require_run(qpx_test::run_program("KOBU", dir->path()), "KOBU", fixture); });
    return dir;
}

void require_run(const qpx_test::RunResult& run, const std::string& program, const std::string& fixture) {
    if (run.exit_code == 0) return;
    // ADD_FAILURE records the program's message but does not stop the test; the exception after it
    // does.
    ADD_FAILURE() << program << " refused " << fixture << " (exit code " << run.exit_code << "): " << run.err;
    throw std::runtime_error(program + " refused " + fixture + "; the test cannot go on");
}

std::vector<std::vector<std::string>> data_lines(const qpx_test::TempDir& dir, const std::string& name) {
    std::istringstream in(dir.read(name));
    std::vector<std::vector<std::string>> out;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Only lines with '$' in the first column are dropped. An empty line stays as a row
        // without fields, so it counts in the line positions that num uses.
        if (!line.empty() && line[0] == '$') continue;
        std::istringstream words(line);
        std::vector<std::string> f;
        for (std::string w; words >> w;) f.push_back(w);
        out.push_back(f);
    }
    return out;
}

double num(const std::vector<std::vector<std::string>>& lines, long line, size_t field) {
    // A negative line counts from the end: with 10 lines, -1 is index 9 and -10 is index 0.
    const long at = line < 0 ? static_cast<long>(lines.size()) + line : line;
    if (at < 0 || static_cast<size_t>(at) >= lines.size() || field >= lines[static_cast<size_t>(at)].size()) {
        ADD_FAILURE() << "no field " << field << " on data line " << line;
        // The test is already marked failed; this value only lets the caller carry on to its other
        // checks.
        return -999999;
    }
    return std::stod(lines[static_cast<size_t>(at)][field]);
}

std::vector<std::vector<std::string>> data_after(const qpx_test::TempDir& dir, const std::string& name,
                                                 const std::string& label) {
    std::string text = dir.read(name);
    // The newline before the label ties the match to the start of a line, so the same words later
    // in a line are not taken.
    const size_t at = text.find("\n" + label);
    if (at == std::string::npos) {
        ADD_FAILURE() << "no label in " << name;
        return {};
    }
    const size_t from = text.find('\n', at + 1);
    // The rest of the file is written to a folder of its own so that data_lines can split it by
    // the same rules. It runs to the end of the file: later comment lines are skipped but do not
    // end it.
    qpx_test::TempDir tail;
    tail.write("t", text.substr(from + 1));
    return data_lines(tail, "t");
}
