// Fixtures of the check-list tests.
#include "chk_fixture.h"
#include "cp932.h"
#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

// Loads a case's calculation input as raw bytes, edits single lines of it in memory and writes the
// run files, so that a test can start from a good input and change one place. The edits search for
// the first occurrence of a label, which sj first converts to the encoding of those bytes. A label
// that isn't found records a failure, yet the test runs on.
std::string cal_fixture(std::string_view case_name) {
    std::ifstream in(std::string(CHK_CAL_FIXTURES) + "/" + std::string(case_name) + "/TZN_WIN.CAL",
                     std::ios::binary);
    // EXPECT, since ASSERT_* can't be used in a function that returns a value.
    EXPECT_TRUE(in.good()) << case_name;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string with_line(std::string cal, std::string_view label_utf8, std::string_view new_line) {
    const std::string label = sj(label_utf8);
    const std::size_t at = cal.find(label);
    EXPECT_NE(at, std::string::npos) << label_utf8;
    if (at == std::string::npos) return cal;
    // On the first line rfind gives npos, and npos + 1 wraps to 0, the start of the text.
    const std::size_t begin = cal.rfind('\n', at) + 1;
    const std::size_t end = cal.find('\n', at);
    // The range stops before the LF but takes in the CR, so the CR is put back.
    return cal.replace(begin, end - begin, std::string(new_line) + "\r");
}

std::string without_line(std::string cal, std::string_view label_utf8) {
    const std::string label = sj(label_utf8);
    const std::size_t at = cal.find(label);
    EXPECT_NE(at, std::string::npos) << label_utf8;
    if (at == std::string::npos) return cal;
    const std::size_t begin = cal.rfind('\n', at) + 1;
    // The LF goes too, so later lines move up by one.
    return cal.erase(begin, cal.find('\n', at) + 1 - begin);
}

DataLine find_data_line(const std::string& cal, std::string_view label_utf8, int after) {
    const std::string label = sj(label_utf8);
    const std::size_t at = cal.find(label);
    EXPECT_NE(at, std::string::npos) << label_utf8;
    if (at == std::string::npos) return {};
    std::size_t begin = cal.rfind('\n', at) + 1;
    int line_no = 1 + static_cast<int>(std::count(cal.begin(), cal.begin() + begin, '\n'));
    auto next_line = [&] {
        begin = cal.find('\n', begin) + 1;
        ++line_no;
    };
    while (cal[begin] == '$') next_line();
    for (int k = 0; k < after; ++k) {
        next_line();
        while (cal[begin] == '$') next_line();
    }
    std::size_t end = cal.find('\n', begin);
    if (end > begin && cal[end - 1] == '\r') --end;
    return {begin, end, line_no};
}

std::string with_data_line(std::string cal, std::string_view label_utf8, int after, std::string_view text) {
    const DataLine d = find_data_line(cal, label_utf8, after);
    return cal.replace(d.begin, d.end - d.begin, text);
}

void put_run_files(const qpx_test::TempDir& dir, const std::string& cal, std::string_view title_cp932,
                   std::string_view timedate) {
    dir.write("TZN_WIN.CAL", cal);
    dir.write("CAL_DATA", std::string(title_cp932) + "\r\n");
    // Written as given, so a test can pass a cut-off text or bare LF ends.
    dir.write("TIMEDATE", timedate);
}

std::vector<std::string> lines_of(const std::string& bytes) {
    std::vector<std::string> lines;
    std::istringstream in(bytes);
    // A final line end adds no empty element, but blank lines in between are kept.
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}
