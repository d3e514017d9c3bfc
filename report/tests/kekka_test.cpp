// The bearing line of the results summary: acting force and ratio by installation method.
#include "kekka.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "testing.h"

namespace {

Bearing pile(int pull, double p_ax) {
    Bearing b;
    b.pull = pull;
    b.p_ax = p_ax;
    b.w_chk = 50;
    b.wc = 30;
    b.ru = 2640;
    return b;
}

TEST(BearingRatio, ForceAndRatioByMethodAndPlateWeight) {
    const struct {
        int pull;
        double p_ax;
        int dasetsu, cwwt;
        double f, r;
    } cases[] = {
        {0, 800, 1, 1, 880, 3.0},
        {1, -400, 1, 1, 400, 2640.0 / 320.0},
        {0, 800, 2, 1, 880, 3.0},
        {0, 800, 3, 1, 800, 3.0},            // F is |P|, R still divides by P + W + Wc
        {0, 800, 1, 0, 850, 2640.0 / 850.0},  // no plate weight
        {1, -400, 3, 0, 400, 2640.0 / 350.0},
        {1, -80, 1, 1, 80, 0.0},              // nothing left pulling: no ratio
    };
    for (const auto& c : cases) {
        const BearingRatio br = bearing_ratio(pile(c.pull, c.p_ax), c.dasetsu, c.cwwt);
        EXPECT_DOUBLE_EQ(br.f, c.f) << c.p_ax << " " << c.dasetsu;
        EXPECT_DOUBLE_EQ(br.r, c.r) << c.p_ax << " " << c.dasetsu;
    }
}

}  // namespace

namespace {

// Two cases with the edge values of the summary: a pulled and a pushed pile, a tension flag,
// negative values, and a pulled pile whose weights equal its pull (no ratio).
Report summary_report(int dasetsu, int cwwt) {
    Report r;
    r.cw.dasetsu_sw = dasetsu;
    r.cw.cwwt_sw = cwwt;
    KuihanTables& k = r.kh;
    k.ki_case_cnt = 2;
    k.kui_cnt = 2;
    k.kou.resize(2);
    k.khs.resize(2);
    k.ksj.resize(2);
    k.kou[0].key = {"H.W.L", 1.8, 0, 1, 2};
    k.kou[1].key = {"L.W.L", -0.5, 1, 2, 2};
    for (auto& s : k.kou) {
        s.p[0].n_ax = -12.5;
        s.p[0].chk = 0.5;
        s.p[0].sig_t = 105.25;
        s.p[0].sig_ba = 185;
        s.p[1].n_ax = 0;
        s.p[1].chk = 1.25;
        s.p[1].sig_t = -3.5;
        s.p[1].sig_ba = 185;
    }
    for (auto& h : k.khs) h.head[0][0] = h.head[1][0] = -6.5;
    const double p_ax[2][2] = {{800, -400}, {-80, 800}};
    for (size_t c = 0; c < 2; ++c)
        for (size_t p = 0; p < 2; ++p) {
            Bearing b = pile(p_ax[c][p] < 0 ? 1 : 0, p_ax[c][p]);
            b.ra = 1000;
            b.sj_f = 2.5;
            k.ksj[c].p[p] = b;
        }
    return r;
}

TEST(ResultsSummary, FileByteForByte) {
    const std::string sep(70, '=');
    const struct {
        int dasetsu, cwwt;
        std::string want;
    } cases[] = {
        {1, 1,
         "2 2\n" + sep + "\nH.W.L\n1.800000 0 1\n1 0.500000 1.000000 105.250000 185.000000\n"
         "0 1.250000 1.000000 -3.500000 185.000000\n-6.500000\n-6.500000\n"
         "0 1000.000000 880.000000 2.500000 2640.000000 3.000000 50.000000\n"
         "1 1000.000000 400.000000 2.500000 2640.000000 8.250000 50.000000\n" +
             sep + "\nL.W.L\n-0.500000 1 2\n1 0.500000 1.000000 105.250000 185.000000\n"
                   "0 1.250000 1.000000 -3.500000 185.000000\n-6.500000\n-6.500000\n"
                   "1 1000.000000 80.000000 2.500000 2640.000000 0.000000 50.000000\n"
                   "0 1000.000000 880.000000 2.500000 2640.000000 3.000000 50.000000\n"},
        {3, 0,
         "2 2\n" + sep + "\nH.W.L\n1.800000 0 1\n1 0.500000 1.000000 105.250000 185.000000\n"
         "0 1.250000 1.000000 -3.500000 185.000000\n-6.500000\n-6.500000\n"
         "0 1000.000000 800.000000 2.500000 2640.000000 3.105882 50.000000\n"
         "1 1000.000000 400.000000 2.500000 2640.000000 7.542857 50.000000\n" +
             sep + "\nL.W.L\n-0.500000 1 2\n1 0.500000 1.000000 105.250000 185.000000\n"
                   "0 1.250000 1.000000 -3.500000 185.000000\n-6.500000\n-6.500000\n"
                   "1 1000.000000 80.000000 2.500000 2640.000000 88.000000 50.000000\n"
                   "0 1000.000000 800.000000 2.500000 2640.000000 3.105882 50.000000\n"},
    };
    for (const auto& c : cases) {
        qpx_test::TempDir dir;
        wr_kekka(summary_report(c.dasetsu, c.cwwt), dir.path());
        EXPECT_EQ(dir.read("CW_KEKKA.DAT"), qpx_test::crlf(c.want)) << c.dasetsu;
    }
}

// The result window's reading: the case count from the head line, then per case the separator,
// the name, the case line, two stress lines, two displacements and two bearing lines, every
// line split at single blanks into numbers.
TEST(ResultsSummary, ReadsByTheResultWindowsRules) {
    qpx_test::TempDir dir;
    wr_kekka(summary_report(1, 1), dir.path());
    std::vector<std::string> lines;
    const std::string text = dir.read("CW_KEKKA.DAT");
    for (size_t at = 0; at < text.size();) {
        const size_t e = text.find("\r\n", at);
        ASSERT_NE(e, std::string::npos);
        lines.push_back(text.substr(at, e - at));
        at = e + 2;
    }
    auto fields = [](const std::string& l) {
        std::vector<std::string> f;
        for (size_t at = 0;;) {
            const size_t b = l.find(' ', at);
            f.push_back(l.substr(at, b - at));
            if (b == std::string::npos) return f;
            at = b + 1;
        }
    };
    const int cases = std::stoi(fields(lines[0])[0]);
    ASSERT_EQ(lines.size(), 1u + 9u * static_cast<size_t>(cases));
    const size_t widths[] = {0, 0, 3, 5, 5, 1, 1, 7, 7};
    for (int c = 0; c < cases; ++c)
        for (size_t k = 2; k < 9; ++k) {
            const auto f = fields(lines[1 + 9 * static_cast<size_t>(c) + k]);
            EXPECT_EQ(f.size(), widths[k]) << c << " " << k;
            for (const std::string& v : f) {
                size_t used = 0;
                EXPECT_NO_THROW(std::stod(v, &used)) << v;
                EXPECT_EQ(used, v.size()) << v;
            }
        }
}

}  // namespace
