// KOBU end to end through the member design: the embedment blocks reach their limit, and the
// stress records of KUIHAN.SIK carry real checks.
#include "cal_fixture.h"
#include "cfmt.h"
#include "cp932.h"
#include "result_fixture.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace cal_fixture;

namespace {

std::vector<double> nums(const std::string& line) {
    std::istringstream in(line);
    std::vector<double> v;
    for (double x; in >> x;) v.push_back(x);
    return v;
}

// Every block: the layer lengths add up to the required length, the cumulative beta x length
// grows and passes the limit by no more than the walk's 0.001 and the cut length's rounding.
void check_embedment(const std::string& raw, int cases) {
    const std::vector<std::string> l = result_fixture::lines_of(result_fixture::utf8_text(raw));
    ASSERT_FALSE(l.empty());
    ASSERT_EQ(std::atoi(l[0].c_str()), cases);
    size_t at = 1;
    for (int b = 0; b < cases * 2; ++b) {
        SCOPED_TRACE(b);
        ASSERT_LT(at + 2, l.size());
        const std::vector<double> head = nums(l[at + 1]);
        ASSERT_EQ(head.size(), 4u);
        EXPECT_EQ(head[2], b % 2);
        const std::vector<double> h = nums(l[at + 2]);
        ASSERT_EQ(h.size(), 6u);
        const int m = static_cast<int>(h[0]);
        ASSERT_GE(m, 1);
        double len = 0.0, cum = 0.0;
        for (int i = 0; i < m; ++i) {
            const std::vector<double> r = nums(l[at + 3 + static_cast<size_t>(i)]);
            ASSERT_EQ(r.size(), 5u);
            EXPECT_GT(r[3], 0.0);
            EXPECT_GE(r[4], cum);
            len += r[0];
            cum = r[4];
        }
        EXPECT_NEAR(h[2], len, 2e-6);
        EXPECT_GT(cum, h[4]);
        EXPECT_LE(cum, h[4] + 0.001 + 0.0005 * nums(l[at + 2 + static_cast<size_t>(m)])[3] + 1e-6);
        at += 3 + static_cast<size_t>(m);
    }
    EXPECT_EQ(at, l.size());
}

}  // namespace

TEST(MemberDesignE2e, EmbedmentBlocksReachTheirLimits) {
    qpx_test::TempDir dir;
    write(dir, corrosion_as_checked(load("goda.cal")));
    const qpx_test::RunResult r = qpx_test::run_program("KOBU", dir.path());
    ASSERT_EQ(r.exit_code, 0) << r.err;
    check_embedment(dir.read("K_NEIRE.SIK"), 7);
    check_embedment(dir.read("K_TUGIT.SIK"), 7);
}

TEST(MemberDesignE2e, PileStressesAreChecked) {
    qpx_test::TempDir dir;
    write(dir, corrosion_as_checked(load("kuroda.cal")));
    const qpx_test::RunResult r = qpx_test::run_program("KOBU", dir.path());
    ASSERT_EQ(r.exit_code, 0) << r.err;
    const std::string k = result_fixture::utf8_text(dir.read("kuihan.sik"));
    const size_t at = k.find("$ 杭の応力を求める \n");
    ASSERT_NE(at, std::string::npos);
    const std::vector<std::string> l = result_fixture::lines_of(k.substr(at));
    // Case header, pile count, then per pile five lines; the first case's two piles.
    ASSERT_EQ(l[2], "2");
    for (size_t p = 0; p < 2; ++p) {
        SCOPED_TRACE(p);
        const std::vector<double> a = nums(l[3 + 5 * p]);
        const std::vector<double> b = nums(l[4 + 5 * p]);
        const std::vector<double> c = nums(l[5 + 5 * p]);
        ASSERT_EQ(a.size(), 8u);
        ASSERT_EQ(b.size(), 4u);
        ASSERT_EQ(c.size(), 5u);
        EXPECT_EQ(a[0], static_cast<double>(p));
        EXPECT_NE(a[1], 0.0);      // N
        EXPECT_GT(a[2], 0.0);      // M
        EXPECT_GT(a[4], 0.0);      // radius of gyration
        EXPECT_GT(b[0], 0.0);      // area
        EXPECT_NEAR(b[2], a[1] / b[0] * 10.0, 1e-4 * std::abs(b[2]) + 1e-5);   // N/A in N/mm2
        EXPECT_NEAR(c[0], b[2] / a[7] + b[3] / a[6], 1e-5 + 1e-6 * std::abs(c[0]));
    }
}

namespace {

// The UTF-8 text of an input file as the front end writes it (cp932, CR LF).
// The template project with the front pile raked by the given angle (degrees, "%6.3f").
std::string template_raked(const char* rake) {
    return replace_line(result_fixture::utf8_file(NEWFILE_QZ2), "$傾斜角",
                        std::string("  ") + rake + "   0.000            $傾斜角 （鉛直方向より左回りを－）  (度)");
}

// The front pile's check at the maximum moment of one stability case, after KOBU and MVQKEEKA on
// the input: its record in KUIHAN.SIK (N M lk r lr sta sca / A Z sc sb / ratio |sc-sb| ...) and
// its stress line in the summary. Empty when a step fails (the test has failed then).
struct FrontCheck {
    std::vector<double> a, b, d, summary;
};
FrontCheck front_check(const std::string& cal_text, int load_case) {
    qpx_test::TempDir dir;
    write(dir, cal_text);
    const qpx_test::RunResult r = qpx_test::run_program("KOBU", dir.path());
    EXPECT_EQ(r.exit_code, 0) << r.err;
    dir.write("CAL_DATA", qpx_test::crlf("PROJECT1\n"));
    dir.write("TIMEDATE", qpx_test::crlf("24/05/17\n14:03:09\n"));
    std::filesystem::copy_file(qpx_test::bin_dir() / "MVQPLT.DAT", dir.path() / "MVQPLT.DAT");
    const qpx_test::RunResult k = qpx_test::run_program("MVQKEEKA", dir.path());
    EXPECT_EQ(k.exit_code, 0) << k.err;
    if (r.exit_code != 0 || k.exit_code != 0) return {};

    const std::string s = result_fixture::utf8_text(dir.read("kuihan.sik"));
    const size_t at = s.find("$ 杭の応力を求める \n");
    EXPECT_NE(at, std::string::npos);
    if (at == std::string::npos) return {};
    const std::vector<std::string> l = result_fixture::lines_of(s.substr(at));
    // Per case: the header, the pile count and five lines per pile, twice; the front pile first.
    const size_t first = 1 + 23 * static_cast<size_t>(load_case) + 2;
    // The summary: per case a rule, the name, the level line, then the stress line per pile.
    const std::vector<std::string> k2 = result_fixture::lines_of(result_fixture::utf8_text(dir.read("CW_KEKKA.DAT")));
    const size_t line = 1 + 9 * static_cast<size_t>(load_case) + 3;
    EXPECT_LT(first + 2, l.size());
    EXPECT_LT(line, k2.size());
    if (first + 2 >= l.size() || line >= k2.size()) return {};
    FrontCheck c{nums(l[first]), nums(l[first + 1]), nums(l[first + 2]), nums(k2[line])};
    EXPECT_EQ(c.a.size(), 8u);
    EXPECT_EQ(c.b.size(), 4u);
    EXPECT_EQ(c.d.size(), 5u);
    EXPECT_EQ(c.summary.size(), 5u);
    if (c.a.size() != 8u || c.b.size() != 4u || c.d.size() != 5u || c.summary.size() != 5u) return {};
    // One location: the stresses are those of the record's moment and force in its section, and
    // the summary carries them.
    EXPECT_NEAR(c.b[2], c.a[1] / c.b[0] * 10.0, 1e-5);
    EXPECT_NEAR(c.b[3], c.a[2] / c.b[1] * 1000.0, 1e-5);
    EXPECT_NEAR(c.d[1], std::abs(c.b[2] - c.b[3]), 1e-5);
    EXPECT_NEAR(c.summary[1], c.d[0], 1e-6);
    EXPECT_NEAR(c.summary[3], c.d[1], 1e-6);
    return c;
}

}  // namespace

// The check at the maximum moment: the template's front pile has a corroded head length of A
// 786.686 cm2, Z 28,643.008 cm3 above a length of A 903.907, Z 32,913.706. Raked 5.2 degrees, its
// L.W.L. trough maximum (699.34 kN m at 3.778 m) lies in the stronger length, where the stress
// would be 38.35 N/mm2; the head's 660.40 kN m in the corroded section gives 42.71 N/mm2, but the
// corroded length's own largest moment, 698.22 kN m at its bottom just above the stronger length
// (3.514 m along the axis, the corrosion range's end rounded to the millimetre), gives
// 1,546.27 / 78.669 + 698.22 / 28.643 = 44.03 N/mm2 (the pile is pulled) and governs the record
// and the summary. Raked 12.3 degrees, the seismic case's maximum (660.30, 8.59 N/mm2) in
// the stronger length is outweighed by 650.49 at the bottom of the corroded length (9.53 N/mm2);
// a maximum inside the head's own length is checked as it is. The record keeps the moment, the
// section and the stresses of one location, the severest of the pile.
TEST(MemberDesignOnTemplate, CheckAtTheMaximumMomentKeepsTheSevererOfHeadAndPoint) {
    struct Case {
        const char* rake;
        int load_case;    // index of the stability case
        double m, a, z;   // the record's moment (kN m) and section (cm2, cm3)
        double sig_t;     // |N/A - M/Z| of the record and the summary, N/mm2
    };
    const Case cases[] = {
        {" 5.200", 5, 698.223037, 786.686216, 28643.007549, 44.032394},    // the corroded length's bottom
        {"12.300", 7, 650.494890, 786.686216, 28643.007549, 9.528125},     // the same, against the maximum
        {" 5.200", 0, 2690.783444, 786.686216, 28643.007549, 101.078695},  // point in the head length
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(cfmt("rake %s case %d", c.rake, c.load_case));
        const FrontCheck k = front_check(template_raked(c.rake), c.load_case);
        ASSERT_FALSE(k.a.empty());
        EXPECT_NEAR(k.a[2], c.m, 1e-6);
        EXPECT_NEAR(k.b[0], c.a, 1e-6);
        EXPECT_NEAR(k.b[1], c.z, 1e-6);
        EXPECT_NEAR(k.d[1], c.sig_t, 1e-6);
    }
}

namespace {

// The limit-state set with inner-side walls, its rake line (line 75: front, rear) replaced.
std::string kuroda_inner_raked(const char* rakes) {
    const std::string base = result_fixture::utf8_file(std::string(REPORT_SETS) + "/limit_kuroda_inner/TZN_WIN.CAL");
    const std::string old = result_fixture::lines_of(base).at(74);
    EXPECT_NE(old.find("$傾斜角"), std::string::npos);
    return set_line(base, 75, std::string(rakes) + old.substr(16));
}

}  // namespace

// The front pile's check at the maximum moment on the limit-state set (section-change method 1).
// Rear pile raked +17.8 degrees, case 1: the fixed-head table turns from a minimum next to the
// head (-58.16 kN m at 0.905 m) to 9,912.555 tabulated at 15 m (9,784.485 at 14, 9,748.009 at
// 16, the ground at 12.5 m); with N -78.459 kN, A 1,172.348 cm2 and Z 51,480.460 cm3 there,
// |N/A - M/Z| = 0.669 + 192.55 = 193.2 N/mm2, but the more corroded section next to it (A
// 1,144.113, Z 50,239.942) holds 9,890.171 and gives 0.686 + 196.86 = 197.5 N/mm2 > 185, NG:
// that check is the record. Front pile
// raked +14 degrees, case 2: the maximum 1,737.904 kN m lies 2.04 m below the head in the head's
// own section, where the plate weight above it leaves N -848.076; the head's N -963.255 with
// 1,721.883 gives 6.910 + 28.221 = 35.130 N/mm2 against the point's 34.567, and the head's check
// is the record.
TEST(MemberDesignOnSet, CheckAtTheMaximumMomentOfTheWholePile) {
    struct Case {
        const char* rakes;   // line 75
        int load_case;       // index of the stability case
        double m_lo, m_hi;   // the record's moment, kN m
        double n, a, z;      // its axial force (kN) and section (cm2, cm3)
        double sig_t;        // |N/A - M/Z|, N/mm2, within 0.1
        bool ng;             // beyond the allowable tension
    };
    const Case cases[] = {
        {"   0.000  17.800", 0, 9890.171, 9890.172, -78.459, 1144.113, 50239.942, 197.544, true},
        {"  14.000   0.000", 1, 1721.882, 1721.884, -963.255, 1394.082, 61015.279, 35.130, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(cfmt("rakes %s case %d", c.rakes, c.load_case + 1));
        const FrontCheck k = front_check(kuroda_inner_raked(c.rakes), c.load_case);
        ASSERT_FALSE(k.a.empty());
        EXPECT_EQ(k.a[0], 0.0);   // the front pile
        EXPECT_NEAR(k.a[1], c.n, 0.001);
        EXPECT_GE(k.a[2], c.m_lo);
        EXPECT_LE(k.a[2], c.m_hi);
        EXPECT_NEAR(k.b[0], c.a, 0.001);
        EXPECT_NEAR(k.b[1], c.z, 0.001);
        EXPECT_NEAR(k.d[1], c.sig_t, c.ng ? 0.1 : 0.001);
        EXPECT_EQ(k.d[1] > k.a[6], c.ng) << k.d[1] << " against " << k.a[6];
        EXPECT_EQ(k.summary[3] > k.summary[4], c.ng);   // the summary's allowable too
    }
}
