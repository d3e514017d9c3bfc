// Allowable stresses of steel-pipe piles across the slenderness ranges, the increased and the
// joint allowances, and the stresses of the case record and of the section nodes.
#include "cp932.h"
#include "gaibu.h"
#include "set_strs.h"
#include "testing.h"

#include <gtest/gtest.h>

namespace {

p_kui_strs record(double lr, double nf, double mf) {
    p_kui_strs r{};
    r.n = 2;
    for (int i = 0; i < 2; ++i) {
        r.lr[i] = lr;
        r.nf[i] = nf;
        r.mf[i] = mf;
        r.ak[i] = 0.02;
        r.zk[i] = 0.005;
    }
    return r;
}

}  // namespace

TEST(SetStrs, AllowableCompressionFollowsTheThreeSlendernessRanges) {
    reset_gaibu();
    struct Row {
        int grade;
        double lr;
        double sca;   // N/mm2
    };
    // Rows sit on and around the limits, where the formula changes. Grade 1 at 50 is on the
    // straight line: 140 - 0.82 x (50 - 18) = 113.76. At 100 it is past 92 and takes 1200000 /
    // (6700 + 100^2) = 71.86.
    const Row rows[] = {
        {1, 0.0, 140.0},
        {1, 18.0, 140.0},                          // lower limit: still the base value
        {1, 50.0, 140.0 - 0.82 * 32.0},
        {1, 92.0, 140.0 - 0.82 * 74.0},            // upper limit: still the straight line
        {1, 100.0, 1200000.0 / 16700.0},
        {2, 16.0, 185.0},
        {2, 79.0, 185.0 - 1.2 * 63.0},
        {2, 80.0, 1200000.0 / (5000.0 + 6400.0)},
        {7, 16.0, 185.0},                          // any other grade counts as SKK490
    };
    for (const Row& row : rows) {
        p_kui_strs r = record(row.lr, 100.0, 10.0);
        const int grade[2] = {row.grade, row.grade};
        set_strs(false, r, grade, 0);
        // The table is in N/mm2 while the record holds kN/m2, hence the factor 1000.
        EXPECT_NEAR(r.sca[0], row.sca * 1000.0, 1e-6) << row.grade << " " << row.lr;
        EXPECT_DOUBLE_EQ(r.sta[1], (row.grade == 1 ? 140.0 : 185.0) * 1000.0);
        EXPECT_EQ(r.kst[0][8], row.grade == 1 ? 6700 : 5000);
        EXPECT_DOUBLE_EQ(r.kcoef[1], row.grade == 1 ? 0.82 : 1.2);
        EXPECT_DOUBLE_EQ(r.knum[0], 1200000.0);
    }
}

TEST(SetStrs, StressesAndRatioOfTheCaseRecord) {
    reset_gaibu();
    p_kui_strs r = record(18.0, 1000.0, 300.0);
    const int grade[2] = {1, 1};
    set_strs(false, r, grade, 0);
    EXPECT_DOUBLE_EQ(r.sc[0], 50000.0);
    EXPECT_DOUBLE_EQ(r.sb[0], 60000.0);
    EXPECT_DOUBLE_EQ(r.sdif[0], 10000.0);
    EXPECT_DOUBLE_EQ(r.ssum[0], 110000.0);
    // Slenderness 18 leaves the compression allowance at its base, so both terms divide by 140000
    // and the ratio is about 0.786.
    EXPECT_DOUBLE_EQ(r.ratio[0], 50000.0 / 140000.0 + 60000.0 / 140000.0);
}

TEST(SetStrs, IncreasedAllowanceBelowTheJointTakesBothFactors) {
    reset_gaibu();
    gaibu.joint_red = 90.0;
    p_kui_strs r = record(0.0, 100.0, 10.0);
    const int grade[2] = {1, 2};
    set_strs(true, r, grade, 1);
    // 140000 x 1.5 x 0.9 = 189000. Slenderness 0 keeps compression free of any buckling reduction,
    // so it must equal the tension value.
    EXPECT_NEAR(r.sta[0], 140.0 * 1000.0 * 1.5 * 0.9, 1e-9);
    EXPECT_NEAR(r.sca[0], 140.0 * 1000.0 * 1.5 * 0.9, 1e-9);
    EXPECT_NEAR(r.sta[1], 185.0 * 1000.0 * 1.5 * 0.9, 1e-9);
    // At the maximum moment the joint reduction does not apply.
    p_kui_strs m = record(0.0, 100.0, 10.0);
    set_strs(true, m, grade, 0);
    EXPECT_DOUBLE_EQ(m.sta[0], 210000.0);
}

TEST(SetStrs, PileWithoutSectionValuesKeepsZeroStresses) {
    reset_gaibu();
    // The last argument selects the joint, where a reduction of 0 is refused, so the full 100
    // percent has to be set first.
    gaibu.joint_red = 100.0;
    p_kui_strs r = record(0.0, 100.0, 10.0);
    // Zero area and modulus cannot be divisors; this pile must come out as zeros while the other
    // is still computed.
    r.ak[1] = r.zk[1] = 0.0;
    const int grade[2] = {1, 1};
    set_strs(false, r, grade, 1);
    EXPECT_EQ(r.sc[1], 0.0);
    EXPECT_EQ(r.sb[1], 0.0);
    EXPECT_EQ(r.ratio[1], 0.0);
    EXPECT_GT(r.ratio[0], 0.0);
}

TEST(SetStrs, NoAllowanceLeftIsRefused) {
    reset_gaibu();
    gaibu.joint_red = 0.0;
    p_kui_strs r = record(0.0, 100.0, 10.0);
    const int grade[2] = {1, 1};
    EXPECT_EQ(qpx_test::fatal_message([&] { set_strs(false, r, grade, 1); }),
              sj("継手位置での許容応力度の低減率が 0% なので継手位置の許容応力度が 0 になります（100 で低減なし）"));
}

TEST(SetStrs, NodeStressesFromTheSectionTable) {
    reset_gaibu();
    kui_dan d{};
    d.n = 1;
    d.lr = {100.0};
    d.a = {0.02};
    d.z = {0.005};
    d.node[2].assign(2, sect_node{});
    d.node[2][0].nf = 1000.0;
    d.node[2][0].mf = 300.0;
    set_strs2(false, d, 1, 2, 0);
    const sect_node& n = d.node[2][0];
    EXPECT_NEAR(n.sca, 1200000.0 / 16700.0 * 1000.0, 1e-6);
    // Here the two allowances differ: axial stress is divided by the buckling value 71856, bending
    // by the unreduced 140000, giving about 1.12.
    EXPECT_DOUBLE_EQ(n.ratio, 50000.0 / n.sca + 60000.0 / 140000.0);
    EXPECT_EQ(n.kst[3], 92);
    // Tension larger than bending: no ratio, marked -1.
    d.node[2][0].nf = -2000.0;
    set_strs2(false, d, 1, 2, 0);
    EXPECT_EQ(d.node[2][0].ratio, -1.0);
    // The axial stress keeps its sign in the difference: 60000 - (-100000) = 160000.
    EXPECT_DOUBLE_EQ(d.node[2][0].sdif, 160000.0);
}
