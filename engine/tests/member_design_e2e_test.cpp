// KOBU end to end through the member design: the embedment blocks reach their limit, and the
// stress records of KUIHAN.SIK carry real checks.
#include "cal_fixture.h"
#include "cfmt.h"
#include "cp932.h"
#include "result_fixture.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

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
