// CWALL2.SIK and KUIHAN2.SIK: the record values land on the positions the report reads.
#include "cp932.h"
#include "gaibu.h"
#include "p_cwall2.h"
#include "p_kuihan2.h"
#include "result_fixture.h"
#include "testing.h"
#include "winmain.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace result_fixture;

namespace {

// Data lines after the gaibu head block.
std::vector<std::string> body(const std::string& text) {
    // The head block takes 11 data lines, so b[0] in the tests is the first pile line. The text
    // must hold at least that many, as begin() + 11 may not pass the end.
    std::vector<std::string> d = data_lines(text);
    return {d.begin() + 11, d.end()};
}

// Only h_push differs between the piles (1.1 and 2.1); it is what would show swapped pile lines.
kui_hai two_piles() {
    kui_hai h{};
    h.n = 2;
    for (int p = 0; p < 2; ++p) {
        h.h_push[p] = 1.1 + p;
        h.h_pull[p] = 1.2;
        h.p_push[p] = 0.01;
        h.p_pull[p] = 0.02;
        h.dia[p] = 0.8;
        h.ume_v[p] = 1.0;
        h.edge[p] = 0.5;
    }
    return h;
}

// The result fields carry the distinct values 1 to 16, so a value in a wrong column is recognised
// by its number. dir is the joint type, which decides the column layout.
kui_tou tou(int dir) {
    kui_tou t{};
    t.blk = 0;
    t.dir = dir;
    t.h_chk = 1;
    t.sig_v = 1, t.sig_h = 2, t.sca = 3;
    t.tau_v = 4, t.tau_h = 5, t.taua = 6;
    t.v_abs = 7, t.h_abs = 8, t.m_abs = 9, t.v_in = 10, t.h_in = 11, t.m_in = 12;
    t.l_emb = 13, t.d_p = 14, t.h_eff = 15, t.b_edge = 16;
    return t;
}

}  // namespace

TEST(PCwall2, AllowableStressJointTypesAndTail) {
    base_gaibu();
    gaibu.sekkei_sw = 0;
    gaibu.case_kind[0] = 2;
    // Points the case at entry 1 of tide_lv.
    gaibu.case_tide[0] = 1;
    gaibu.tide_lv[1] = 3.4;   // elevation 1.6
    gaibu.yoatsu_sw[1] = 1;
    ka_case kc{};
    kc.cnt = 1;
    // One joint of each known type, so a single run covers both layouts.
    std::vector<std::array<kui_tou, 2>> t{{tou(1), tou(2)}};
    cw_kisnk k{};
    k.name = sj("H.W.L");
    k.case_no = 0;
    k.seismic = 0;
    k.w = 20;
    k.dia = 19;
    gkui_t g[2][2]{};
    const kui_hai hai = two_piles();
    const std::vector<std::string> b = body(written([&] { p_cwall2(hai, kc, t, k, g, cw_kg{}); }, "cwall2.sik"));
    // A bare 0.0 fills the column that the joint type does not use, while 0.000000 is a printed
    // field that is zero. So tau_v = 4 stands in column 1 for type 1 and in column 2 for type 2,
    // and both lines keep five columns. taua appears twice in each.
    const std::vector<std::string> want = {
        "1.100000 1.200000 0.010000 0.020000 0.800000 1.000000 0.500000",
        "2.100000 1.200000 0.010000 0.020000 0.800000 1.000000 0.500000",
        "1",
        "H.W.L 1.600000 0 2 1",  // wave case, trough with uplift
        "1 1",
        "1.000000 2.000000 3.000000",
        "4.000000 0.0 5.000000 6.000000 6.000000",
        "7.000000 0.0 8.000000 9.000000 10.000000 11.000000 12.000000",
        "13.000000 14.000000 15.000000 16.000000 0.0",
        "2 1",
        "1.000000 2.000000 3.000000",
        "0.0 4.000000 5.000000 6.000000 6.000000",
        "0.0 7.000000 8.000000 9.000000 10.000000 11.000000 12.000000",
        "13.000000 14.000000 0.0 16.000000 15.000000",  // type 2 prints s before r
        "H.W.L 1.600000 0 2 20.000000 0.000000 0.000000 0.000000 1",
        "0.000000 0.000000 19 0.000000 0.000000",
        "0.000000 0.000000 0.000000 0.000000 0.000000",
        "0.000000 0.000000 0.000000 0.000000 0.000000",
        "0",
    };
    EXPECT_EQ(b, want);
}

TEST(PCwall2, UnknownJointTypePrintsZeros) {
    base_gaibu();
    ka_case kc{};
    kc.cnt = 1;
    std::vector<std::array<kui_tou, 2>> t{{tou(0), tou(3)}};
    gkui_t g[2][2]{};
    const std::vector<std::string> b =
        body(written([&] { p_cwall2(two_piles(), kc, t, cw_kisnk{}, g, cw_kg{}); }, "cwall2.sik"));
    ASSERT_GE(b.size(), 14u);
    // b[4] to b[8] belong to the first joint. With dir 0 its stress, force and dimension lines
    // lose the values 4 to 16 but keep their 5, 7 and 5 columns, so nothing further down moves.
    EXPECT_EQ(b[6], "0.0 0.0 0.0 0.0 0.0");
    EXPECT_EQ(b[7], "0.0 0.0 0.0 0.0 0.0 0.0 0.0");
    EXPECT_EQ(b[8], "0.0 0.0 0.0 0.0 0.0");
    // A curtain-plate record without a name takes its case's tide name, or the line would shift.
    EXPECT_EQ(b[14].substr(0, 8), "H.H.W.L ");
}

TEST(PCwall2, LimitStateChlorideLineOnlyWithTheCheck) {
    for (int enso : {1, 2}) {
        base_gaibu();
        gaibu.sekkei_sw = 1;
        gaibu.enso_sw = enso;
        gaibu.enso_v[0] = 1.2, gaibu.enso_v[3] = 4.5;
        gaibu.lsf_row8[2] = 1.1;
        gkui_t g[2][2]{};
        // Filling just the last of the four joint blocks also checks their order: it starts at b[2
        // + 3 * 12] = b[38], has sw[0] in its second line and fpcd_b at the end of its twelfth.
        g[1][1].sw[0] = 1;
        g[1][1].fpcd_b = 9.5;
        cw_kg k{};
        // The name contains a space, which does no harm in this layout because it has line b[50]
        // to itself.
        k.name = sj("L.W.L 潮位");
        // Enough digits to tell the precision: this column is expected with seven decimals,
        // 0.0012346, where its neighbours have six.
        k.p = 0.00123456789;
        k.dd = 0.7;
        k.wl = 0.3;
        const std::string text = written([&] { p_cwall2(two_piles(), ka_case{}, {}, cw_kisnk{}, g, k); }, "cwall2.sik");
        const std::vector<std::string> b = body(text);
        // Two pile lines, 4 x 12 joint lines, then the 19 (20) curtain-plate lines.
        ASSERT_EQ(b.size(), 2u + 48u + 19u + (enso == 2 ? 1u : 0u)) << enso;
        EXPECT_EQ(b[2], "0 0    #ケース番号");
        EXPECT_EQ(b[2 + 36], "1 1    #ケース番号");
        EXPECT_EQ(b[2 + 37], "1 0 0 0 0");
        EXPECT_EQ(b[2 + 47], "0.000000 0.000000 0.000000 0.000000 0.000000 9.500000");
        EXPECT_EQ(b[50], "L.W.L 潮位");
        EXPECT_EQ(b[62], "0 0.000000 0 0.000000 0.000000 0.0012346");
        if (enso == 2) {
            // Three sources share this line: columns 1 to 4 are enso_v, 5 is k.dd, 7 is
            // lsf_row8[2] and 8 is k.wl.
            EXPECT_EQ(b.back(), "1.200000 0.000000 0.000000 4.500000 0.700000 0.000000 1.100000 0.300000");
        }
        EXPECT_EQ(text.find("$軸直角方向の外力の算定"), std::string::npos);
    }
}

TEST(PKuihan2, SectionsPerCaseWithEachCasesBeta) {
    base_gaibu();
    gaibu.kui_strs_sw = 1;
    kui_dan d[2]{};
    d[0].n = 1;
    d[0].case_cnt = 2;
    d[0].kno = 0;
    d[0].lk = {12.5};
    d[0].ri = {0.275};
    d[0].lr = {45.0};
    d[0].a = {0.0297};
    d[0].z = {0.00577};
    d[0].l_v = {3.0};
    // This value must not reach the report; the beta column has to come from the argument passed
    // per case.
    d[0].elm.beta = {9.9};  // the last case's layer model
    for (int i = 0; i < 2; ++i) {
        sect_node e{};
        // nf is 100 in the first case and 101 in the second, which shows whose section is printed.
        // Stresses come out divided by 1000, so sta 140000 reads 140.000000.
        e.nf = 100 + i, e.mf = 200, e.sta = 140000, e.sca = 120000, e.sc = 5000, e.sb = 6000;
        e.ratio = 0.5, e.sdif = 1000, e.ssum = 11000, e.kst[0] = 1, e.kst[8] = 9, e.kcoef = 0.5, e.knum = 7, e.w_plate = 8;
        d[0].node[i] = {e, sect_node{}};
    }
    d[1].case_cnt = 2;  // the rear pile has no sections
    // Indexed by case, then pile, then section; the rear pile's lists are empty because it has no
    // sections.
    const dan_beta_t beta = {{std::vector<double>{0.31}, {}}, {std::vector<double>{0.32}, {}}};
    const std::string text = written([&] { p_kuihan2(d, 2, beta); }, "kuihan2.sik");
    const std::vector<std::string> l = lines_of(text);
    // Two opening lines, then per case a front heading, 5 lines for the one section and a rear
    // heading: 2 + 2 * 7 = 16. The rear heading is expected even with no section under it.
    ASSERT_EQ(l.size(), 2u + 2u * (1u + 5u + 1u));
    EXPECT_EQ(l[0], "$各断面での応力照査");
    EXPECT_EQ(l[1], "1 2 2 1 0");
    EXPECT_EQ(l[2], "$前杭");
    // lk and ri are printed times 100 (12.5 gives 1250). In the next line a is scaled by 10^4
    // (0.0297 gives 297) and z by 10^6 (0.00577 gives 5770), while l_v stays 3.
    EXPECT_EQ(l[3], "0 100.000000 200.000000 1250.000000 27.500000 45.000000 140.000000 120.000000");
    EXPECT_EQ(l[4], "297.000000 5770.000000 0.310000 3.000000 5.000000 6.000000");
    EXPECT_EQ(l[5], "0.500000 1.000000 140.000000 11.000000 140.000000");
    EXPECT_EQ(l[6], "1 0 0 0 0 0 0 0 9 0.500000");
    EXPECT_EQ(l[7], "7.000000 8.000000");
    EXPECT_EQ(l[8], "$後杭");
    EXPECT_EQ(l[9], "$前杭");
    EXPECT_EQ(l[10].substr(0, 12), "0 101.000000");
    EXPECT_EQ(l[11].substr(0, 31), "297.000000 5770.000000 0.320000");
    EXPECT_EQ(l[15], "$後杭");
}

TEST(ResultFiles, UncreatableFileIsFatalNamingIt) {
    base_gaibu();
    kui_dan d[2]{};
    qpx_test::TempDir dir;
    // A directory that already holds the file's name makes opening it for writing fail, without
    // relying on permissions.
    std::filesystem::create_directory(dir / "kuihan2.sik");
    std::string msg;
    {
        // The destructor restores the working directory at the end of the inner block, also when
        // an exception passes through. That is before the TempDir goes out of scope, so the
        // process is no longer inside it by then.
        struct Back {
            std::filesystem::path old = std::filesystem::current_path();
            ~Back() { std::filesystem::current_path(old); }
        } back;
        std::filesystem::current_path(dir.path());
        msg = qpx_test::fatal_message([&] { p_kuihan2(d, 2, {}); });
    }
    EXPECT_EQ(msg, sj("ファイル[kuihan2.sik]をオープンできません (p_kuihan2)"));
}
