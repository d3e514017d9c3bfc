// Loading, editing and writing the TZN_WIN.CAL fixtures, and reading them into the engine.
#include "cal_fixture.h"

#include "cp932.h"
#include "gaibu.h"
#include "inp_gaib.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

namespace cal_fixture {

namespace {

// Splits at LF. A final LF adds no empty line, and a CR stays at the end of its line.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

std::string join(const std::vector<std::string>& ls) {
    std::string s;
    for (const std::string& l : ls) s += l + "\n";
    return s;
}

}  // namespace

std::string load(std::string_view name) {
    std::ifstream f(std::string(ENGINE_TEST_DATA) + "/" + std::string(name), std::ios::binary);
    // This check does not stop the function: a missing file fails the test and yields an empty
    // text.
    EXPECT_TRUE(f.good()) << "no fixture " << name;
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

std::string set_input(std::string_view set) {
    std::ifstream f(std::string(REPORT_SETS) + "/" + std::string(set) + "/TZN_WIN.CAL", std::ios::binary);
    EXPECT_TRUE(f.good()) << "no set " << set;
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

int line_of(const std::string& text, std::string_view marker) {
    const auto ls = lines(text);
    for (size_t i = 0; i < ls.size(); ++i)
        if (ls[i].find(marker) != std::string::npos) return static_cast<int>(i) + 1;
    ADD_FAILURE() << "no line with " << marker;
    return 0;
}

std::string set_line(const std::string& text, int n, std::string_view line) {
    auto ls = lines(text);
    if (n < 1 || n > static_cast<int>(ls.size())) {
        ADD_FAILURE() << "no line " << n;
        return text;
    }
    ls[n - 1] = std::string(line);
    return join(ls);
}

// When the marker is missing, line_of returns 0, which set_line rejects, so the text comes back
// unchanged with two failures reported.
std::string replace_line(const std::string& text, std::string_view marker, std::string_view line) {
    return set_line(text, line_of(text, marker), line);
}

// Works on the text itself rather than through lines and join, so line ends and blanks stay as
// stored. Line and field must exist. In "  1 22 3" field 1 runs from position 4 up to 6 and just
// those characters are replaced; a value of another length shifts the rest of the line.
std::string with_field(const std::string& text, int line, int field, const std::string& value) {
    size_t at = 0;
    for (int k = 1; k < line; ++k) at = text.find('\n', at) + 1;
    size_t p = at;
    for (int f = 0;; ++f) {
        p = text.find_first_not_of(' ', p);
        const size_t end = text.find_first_of(" \r\n", p);
        if (f == field) return text.substr(0, p) + value + text.substr(end);
        p = end;
    }
}

std::string head(const std::string& text, int n) {
    auto ls = lines(text);
    // Without the minimum, resize would append empty lines when n exceeds the text.
    ls.resize(std::min<size_t>(ls.size(), n));
    return join(ls);
}

std::string corrosion_as_checked(std::string text) {
    const int n = line_of(text, "     3.000     0.300");
    text = set_line(text, n, "     1.500     0.030");
    text = set_line(text, n + 1, "    -1.000     0.020");
    // The replacement holds two lines, so the text grows by one. Done last, it cannot shift the
    // lines edited above.
    return set_line(text, n + 2, "       1\n     1.500     0.020");
}

void write(const qpx_test::TempDir& dir, const std::string& utf8_text, bool lf) {
    std::string bytes;
    for (const std::string& l : lines(utf8_text)) bytes += sj(l) + (lf ? "\n" : "\r\n");
    dir.write("TZN_WIN.CAL", bytes);
}

void read_cal(const std::string& utf8_text, inp_rec& r, bool lf, const char* progsw) {
    qpx_test::TempDir dir;
    write(dir, utf8_text, lf);
    if (progsw) dir.write("PROGSW.DAT", progsw);
    // The files must be in place and the folder current before inp_gaib reads. The guard is
    // declared after dir, so it is destroyed before dir.
    InDir in(dir.path());
    reset_gaibu();
    inp_gaib(r);
}

void Records::read() {
    reset_gaibu();
    inp_gaib(so, pxy, pts, brk, soil, hai);
}

}  // namespace cal_fixture
