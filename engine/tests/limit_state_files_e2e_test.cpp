// KOBU on the project fixtures as the front end writes them: the curtain plate's check files of
// the limit-state design (CW_SIYOU.SIK, CW_HIROU.SIK, CW_HIROU.CSV) stand after a limit-state
// run, in their fixed sizes and with values that follow by hand from the fixture, and no run by
// allowable stress leaves any of them.
#include "cp932.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using qpx_test::RunResult;
using qpx_test::TempDir;

namespace {

std::unique_ptr<TempDir> run_fixture(const std::string& name) {
    auto dir = std::make_unique<TempDir>();
    std::ifstream in(std::filesystem::path(MODEL_FIXTURES) / name / "TZN_WIN.CAL", std::ios::binary);
    std::stringstream cal;
    cal << in.rdbuf();
    dir->write("TZN_WIN.CAL", cal.str());
    const RunResult r = qpx_test::run_program("KOBU", dir->path());
    EXPECT_EQ(r.exit_code, 0) << name << ": " << r.err;
    return dir;
}

double dbl(const std::string& b, size_t at) {
    double v = 0;
    if (at + 8 <= b.size()) std::memcpy(&v, b.data() + at, 8);
    return v;
}

std::int32_t i32(const std::string& b, size_t at) {
    std::int32_t v = 0;
    if (at + 4 <= b.size()) std::memcpy(&v, b.data() + at, 4);
    return v;
}

std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    size_t at = 0;
    for (;;) {
        const size_t e = s.find(sep, at);
        out.push_back(s.substr(at, e == std::string::npos ? std::string::npos : e - at));
        if (e == std::string::npos) return out;
        at = e + 1;
    }
}

// The data lines of a cp932 text file, line ends stripped.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out = split(text, '\n');
    if (!out.empty() && out.back().empty()) out.pop_back();
    for (std::string& l : out)
        if (!l.empty() && l.back() == '\r') l.pop_back();
    return out;
}

// The numbers of the data line that follows the line beginning with label, skipping skip lines.
std::vector<double> after(const std::string& text, const std::string& label, int skip) {
    const std::vector<std::string> l = lines(text);
    for (size_t i = 0; i < l.size(); ++i) {
        if (l[i].rfind(label, 0) != 0 || i + 1 + skip >= l.size()) continue;
        std::vector<double> v;
        std::istringstream in(l[i + 1 + skip]);
        for (double x; in >> x;) v.push_back(x);
        return v;
    }
    ADD_FAILURE() << "no line " << label;
    return {};
}

}  // namespace

TEST(LimitStateFiles, WrittenByLimitStateRunsOnlyInTheirSizes) {
    struct Case { const char* fixture; bool limit; };
    const Case cases[] = {
        {"port_goda_limit_seismic", true},
        {"port_kuroda_limit_noseismic", true},
        {"port_goda_limit_fatigue_ng", true},
        {"port_goda_allowable_seismic", false},
        {"fishing_kuroda_allowable", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        const auto dir = run_fixture(c.fixture);
        for (const char* f : {"CW_SIYOU.SIK", "CW_HIROU.SIK", "CW_HIROU.CSV"})
            EXPECT_EQ(dir->exists(f), c.limit) << f;
        if (!c.limit) continue;
        EXPECT_EQ(dir->read("CW_SIYOU.SIK").size(), 1184u);
        const std::string hirou = dir->read("CW_HIROU.SIK");
        ASSERT_EQ(hirou.size(), 10504u);
        // One line per fatigue row for the crest, then for the trough: 17 values, the fifth
        // and the fifteenth columns empty.
        const int rows = i32(hirou, 0);
        const std::vector<std::string> csv = lines(dir->read("CW_HIROU.CSV"));
        ASSERT_EQ(csv.size(), static_cast<size_t>(2 * rows));
        for (const std::string& l : csv) {
            const std::vector<std::string> f = split(l, ',');
            ASSERT_EQ(f.size(), 19u) << l;
            EXPECT_EQ(f[4], "") << l;
            EXPECT_EQ(f[14], "") << l;
        }
    }
}

// The design that does not hold: a 50 cm plate (d = 50 - 8 = 42 cm with D19 at 250 mm, as
// 11.46 cm2) over 1.5 m overhangs, under fatigue rows of 2, 3 and 4 m waves at 20,000, 3,000
// and 200 thousand waves.
TEST(LimitStateFiles, FatigueSumOfTheFixtureThatCountsARow) {
    const auto dir = run_fixture("port_goda_limit_fatigue_ng");
    const std::string s = dir->read("CW_SIYOU.SIK");
    ASSERT_EQ(s.size(), 1184u);
    // The studied tide levels H.H.W.L., H.W.L., L.W.L. (the arbitrary level is not studied).
    const int use[4] = {1, 1, 1, 0};
    for (int t = 0; t < 4; ++t) EXPECT_EQ(i32(s, 4 * t), use[t]) << t;
    EXPECT_EQ(i32(s, 16), 1);                        // Goda
    EXPECT_EQ(std::string(s.data() + 56 + 20), "H.W.L");
    EXPECT_DOUBLE_EQ(dbl(s, 136 + 8), 1.8);          // its elevation
    EXPECT_DOUBLE_EQ(dbl(s, 200), 2.0);              // serviceability HD of H.H.W.L.

    const std::string h = dir->read("CW_HIROU.SIK");
    ASSERT_EQ(h.size(), 10504u);
    EXPECT_EQ(i32(h, 0), 3);
    EXPECT_DOUBLE_EQ(dbl(h, 176), 1.8);              // study level
    const double w3 = dbl(h, 3616 + 4 * 8);          // largest crest pressure of the 4 m row
    EXPECT_DOUBLE_EQ(w3, 55.072);
    EXPECT_DOUBLE_EQ(dbl(h, 5384), 1.5);             // overhang, half the 3.0 m pile spacing
    EXPECT_DOUBLE_EQ(dbl(h, 5392), 11.46);           // 4 x 19.1^2 pi / 4 / 100
    EXPECT_DOUBLE_EQ(dbl(h, 5408), 42.0);
    EXPECT_DOUBLE_EQ(dbl(h, 5064 + 4 * 8), 82.608);  // sf = 1.5 x 55.072
    // Shear capacity: f'cd 30 / 1.3 = 23.1, fvcd 0.2 x 23.1^(1/3) = 0.570, beta_d (100/42)^(1/4)
    // = 1.242, beta_p (100 x 0.002729)^(1/3) = 0.649: 1.242 x 0.649 x 0.570 x 100 x 42 / 1.3 / 10.
    EXPECT_DOUBLE_EQ(dbl(h, 9288), 148.439);
    // Only the 4 m row's crest lives 2,000,000 cycles or less: 10^((1 - 82.608 / 148.439) x 11)
    // = 75,574, so the crest's sum is its 200 thousand waves.
    EXPECT_NEAR(dbl(h, 9656 + 4 * 8), 75574.3, 0.1);
    EXPECT_EQ(i32(h, 9976 + 4 * 4), 1);
    EXPECT_EQ(i32(h, 9976 + 2 * 4), 0);              // the 3 m row: 5.4 million cycles
    EXPECT_DOUBLE_EQ(dbl(h, 10456), 200000.0);
    EXPECT_DOUBLE_EQ(dbl(h, 10456 + 8), 0.0);        // the trough counts nothing
    // (1 - log10(200000) / 11) x 148.439, and 1.0 x 82.608 / (76.904 / 1.3)
    EXPECT_DOUBLE_EQ(dbl(h, 10472), 76.904);
    EXPECT_NEAR(dbl(h, 10488), 82.608 * 1.3 / 76.904, 1e-12);
    // Concrete and bars live long enough in every row here: their sums stay 0.
    for (size_t at : {8280u, 8288u, 9192u, 9200u}) EXPECT_DOUBLE_EQ(dbl(h, at), 0.0) << at;

    // The listing repeats the 4 m row's crest: hd, w, l, mf = -55.072 x 0.5 x 1.5^2.
    const std::vector<std::string> csv = lines(dir->read("CW_HIROU.CSV"));
    ASSERT_EQ(csv.size(), 6u);
    const std::vector<std::string> f = split(csv[2], ',');
    ASSERT_EQ(f.size(), 19u);
    EXPECT_EQ(f[0], "4.000000");
    EXPECT_EQ(f[1], "55.072000");
    EXPECT_EQ(f[2], "1.500000");
    EXPECT_EQ(f[3], "-61.956000");

    // The plate's seismic design load: (22.497 + 0.5 x 24.0 x 0.15) x 1.0, m = q x 1.5^2 / 2.
    const std::string cw2 = dir->read("cwall2.sik");
    const std::vector<double> q = after(cw2, sj("$cwdk_g.h"), 8);
    ASSERT_EQ(q.size(), 3u);
    EXPECT_DOUBLE_EQ(q[1], 24.297);
    const std::vector<double> m = after(cw2, sj("$cwdk_g.h"), 9);
    ASSERT_EQ(m.size(), 3u);
    EXPECT_DOUBLE_EQ(m[1], 27.334);
}

// The same fixture drags its inner-excavated piles down through 7 m of settling clay (c = 15 +
// 2 z, 22 kN/m2 at mid-depth): the road-bridge cohesive term 0.5 x 22 x 7 = 77 kN/m on the
// perimeter pi x 1.497 = 4.703 m of the corroded pile gives Rnf,max = 362.131 kN.
TEST(LimitStateFiles, SettlingClayDragsTheInnerExcavatedPiles) {
    const auto dir = run_fixture("port_goda_limit_fatigue_ng");
    const std::vector<std::string> l = lines(dir->read("kuihan.sik"));
    size_t at = 0;
    while (at < l.size() && l[at] != sj("$ 負の周辺摩擦の検討")) ++at;
    ASSERT_LT(at + 11, l.size());
    EXPECT_EQ(l[at + 1], "1");
    EXPECT_EQ(l[at + 2], sj("$   中堀杭"));
    EXPECT_EQ(l[at + 4].rfind("7.000000 0.000000 0.000000 22.000000 77.000000", 0), 0u) << l[at + 4];
    EXPECT_EQ(l[at + 11].rfind("362.131000 ", 0), 0u) << l[at + 11];
}

// An effective footing height of 0 where the limit-state punching check runs stops the run with
// its message before any result file is written.
TEST(LimitStateFiles, NoEffectiveHeightForAComputedPunchingCheckStops) {
    std::ifstream in(std::filesystem::path(MODEL_FIXTURES) / "port_goda_limit_seismic" / "TZN_WIN.CAL", std::ios::binary);
    std::stringstream buf;
    buf << in.rdbuf();
    std::string cal = buf.str();
    const std::string label = sj("$押し込み有効高");
    const size_t at = cal.find(label);
    ASSERT_NE(at, std::string::npos);
    const size_t start = cal.rfind('\n', at) + 1;
    cal.replace(start, 16, "   0.000   0.000");
    TempDir dir;
    dir.write("TZN_WIN.CAL", cal);
    const RunResult r = qpx_test::run_program("KOBU", dir.path());
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.err, "入力データファイル[TZN_WIN.CAL]の77行目：前杭の押込み有効厚が 0 以下なので押抜きせん断の照査ができません\n");
    for (const char* f : {"cwall.sik", "kuihan.sik", "cwall2.sik", "kuihan2.sik", "CW_SIYOU.SIK", "CW_HIROU.SIK"})
        EXPECT_FALSE(dir.exists(f)) << f;
}
