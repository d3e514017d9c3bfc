// Running a result writer in a fresh folder and reading back what it wrote.
#include "result_fixture.h"

#include "cal_fixture.h"
#include "cp932.h"
#include "gaibu.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace result_fixture {

std::string written(const std::function<void()>& w, std::string_view file) {
    // The folder outlives the inner scope, so the file can still be read after the working-folder
    // guard has ended.
    qpx_test::TempDir dir;
    {
        cal_fixture::InDir in(dir.path());
        w();
    }
    EXPECT_TRUE(dir.exists(file)) << file;
    const std::string raw = dir.read(file);
    // Checked on the raw bytes because utf8_text keeps a bare "\n" and would hide it. At byte 0
    // the i > 0 test fails first, so nothing before the string is read.
    for (size_t i = 0; i < raw.size(); ++i)
        if (raw[i] == '\n') { EXPECT_TRUE(i > 0 && raw[i - 1] == '\r') << file << ": bare line end at byte " << i; }
    return utf8_text(raw);
}

std::string utf8_text(const std::string& raw) {
    std::string out;
    // Only a CR directly before an LF goes: "a\r\nb\rc" becomes "a\nb\rc". Working before the
    // conversion is sound, as no cp932 trail byte equals CR or LF.
    for (size_t i = 0; i < raw.size(); ++i)
        if (!(raw[i] == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n')) out += raw[i];
    return to_utf8(out);
}

std::string utf8_file(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    EXPECT_TRUE(f.good()) << "no input " << path;
    std::ostringstream raw;
    raw << f.rdbuf();
    return utf8_text(raw.str());
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> v;
    size_t at = 0;
    // A final "\n" opens no further line: "a\n\nb\n" gives "a", "", "b", and empty text gives no
    // lines.
    while (at < text.size()) {
        const size_t e = text.find('\n', at);
        v.push_back(text.substr(at, e == std::string::npos ? std::string::npos : e - at));
        if (e == std::string::npos) break;
        at = e + 1;
    }
    return v;
}

std::vector<std::string> data_lines(const std::string& text) {
    std::vector<std::string> v;
    // Empty lines count as data, so a blank line takes a place in the walks of result_reader.
    for (std::string& l : lines_of(text))
        if (l.empty() || l[0] != '$') v.push_back(std::move(l));
    return v;
}

void base_gaibu() {
    reset_gaibu();
    Gaibu& g = gaibu;
    const char* names[] = {"H.H.W.L", "H.W.L", "L.W.L", "任意"};
    // The names table needs at least kTideRoom entries.
    for (int t = 0; t < kTideRoom; ++t) g.tide_name[t] = sj(names[t]);
    g.kijun_lv = 5.0;
    g.kui_pitch = 3.0;
    g.deg_rad = 0.01745329252;
    g.kui_cnt = 2;
}

}  // namespace result_fixture
