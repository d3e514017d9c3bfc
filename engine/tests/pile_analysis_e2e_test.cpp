// KOBU on the input fixtures: the pile-head forces in KUIHAN.SIK are real and balance the loads
// of every case on the pile cap.
#include "cal_fixture.h"
#include "result_fixture.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace {

std::vector<double> numbers(const std::string& line) {
    std::istringstream in(line);
    std::vector<double> v;
    for (double x; in >> x;) v.push_back(x);
    return v;
}

}  // namespace

TEST(PileAnalysisOnFixtures, HeadForcesAreRealAndBalanceTheCap) {
    // stress.cal: 15 soil layers per side, 5 corrosion ranges and 150 m piles (151 table rows).
    for (const char* name : {"goda.cal", "kuroda.cal", "stress.cal"}) {
        SCOPED_TRACE(name);
        qpx_test::TempDir dir;
        const std::string text = cal_fixture::load(name);
        cal_fixture::write(dir, std::string(name) == "stress.cal" ? text : cal_fixture::corrosion_as_checked(text));
        const qpx_test::RunResult r = qpx_test::run_program("KOBU", dir.path());
        ASSERT_EQ(r.exit_code, 0) << r.err;
        EXPECT_FALSE(dir.exists("ERROR.TZN"));
        const std::vector<std::string> ls = result_fixture::lines_of(result_fixture::utf8_text(dir.read("kuihan.sik")));
        int cases = 0;
        for (size_t k = 0; k + 5 < ls.size(); ++k) {
            if (ls[k].rfind("$  杭反力と杭頭作用力", 0) != 0) continue;
            ++cases;
            // H, V and V times the eccentricity of the case; the cap displacements. (The moment
            // balance is checked in-process: the file does not print the moment about the centre.)
            const std::vector<double> cap = numbers(ls[k + 1]);
            ASSERT_EQ(cap.size(), 6u);
            EXPECT_NE(cap[3], 0.0);
            double h = 0, v = 0;
            for (int p = 0; p < 2; ++p) {
                const std::vector<double> f = numbers(ls[k + 2 + 2 * p]);  // .., H, V, M, S, N, M
                ASSERT_EQ(f.size(), 8u);
                EXPECT_NE(f[5], 0.0) << "case line " << k << " pile " << p;
                EXPECT_NE(f[6], 0.0) << "case line " << k << " pile " << p;
                EXPECT_NE(f[7], 0.0) << "case line " << k << " pile " << p;
                h += f[2];
                v += f[3];
            }
            EXPECT_NEAR(h, cap[0], 1e-4);
            EXPECT_NEAR(v, cap[1], 1e-4);
            // The 1 m table of the front pile: rows with moments.
            ASSERT_EQ(ls[k + 6].rfind("$最大モーメント", 0), 0u);
            const std::vector<double> head = numbers(ls[k + 8]);
            ASSERT_EQ(head.size(), 2u);
            EXPECT_GT(head[1], 29.0);
            EXPECT_NE(numbers(ls[k + 10])[2], 0.0);
        }
        EXPECT_EQ(cases, 7);
    }
}
