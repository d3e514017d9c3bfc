// The curtain-plate check files: sizes, fields at their offsets, zeros where nothing is used,
// names, and the CSV listing, from a limit-state design run in a temporary folder.
#include "cal_fixture.h"
#include "cw_fixture.h"
#include "binbuf.h"
#include "cp932.h"
#include "cw_files.h"
#include "cw_genkai.h"
#include "cw_hirou.h"
#include "cw_siyou.h"
#include "gaibu.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>

namespace {

// The plate case with three fatigue rows, and level 3 not studied but named.
void design_case(int wave_sw) {
    cw_fixture::plate_case();
    gaibu.wave_sw = wave_sw;
    cw_siyou.name[3] = "ABCDEFGHIJKLMNOPQ";   // longer than the room
    cw_siyou.hd[3] = 3.0;
    cw_siyou.l[3] = 60.0;
    cw_fixture::fatigue_rows({1.0, 3.0, 5.0});
}

class CwFiles : public ::testing::Test {
protected:
    qpx_test::TempDir dir;
    cal_fixture::InDir in{dir.path()};
};

}  // namespace

TEST_F(CwFiles, HirouFieldsSitAtTheirOffsets) {
    design_case(1);
    cw_kg k{};
    cw_genkai(k, 30.0, -1.0e38, 0);
    const std::string bytes = dir.read("CW_HIROU.SIK");
    ASSERT_EQ(bytes.size(), kHirouLevelBytes + kHirouResultBytes);
    EXPECT_EQ(bytes, cw_hirou_bytes());
    const BinReader b(bytes, "CW_HIROU.SIK");
    const cw_hirou_rec& h = cw_hirou;
    const cw_hirou_res& r = h.res;
    EXPECT_EQ(b.i32(0), 3);
    EXPECT_EQ(b.i32(4), 1);
    EXPECT_EQ(b.i32(8), 1);
    EXPECT_EQ(b.i32(172), 0);   // the gap before the doubles
    struct F { size_t off; double v; };
    const F fields[] = {
        {176, h.swl},           {184, h.z_ground},        {200, h.z_top},         {208, h.z_btm},
        {216 + 16, h.hd[2]},    {1336 + 8, h.ni[1]},      {1496, h.lam1},         {1512, h.d},
        {1520, h.h},            {1528, h.hp},             {1536, h.hb[0]},        {2816 + 16, h.p1[2]},
        {3296, h.pt[0]},        {3616 + 24, h.w[1][1]},   {3936, h.z_base},       {4584, h.p2t[0]},
        {4744 + 16, r.mf[1][0]}, {5064 + 40, r.sf[2][1]}, {5384, r.l},            {5392, r.as},
        {5408, r.d},            {5416, r.dc},             {5448, r.n},            {5456, r.k},
        {5464 + 32, r.sc[2][0]}, {6104 + 8, r.ss1[0][1]}, {6424, r.ss2[0][0]},   {6744, r.sc_max[0]},
        {6760 + 8, r.ds_max[1]}, {7112 + 32, r.ds[2][0]}, {7440, r.fck},          {7448, r.fcd_f},
        {7480 + 32, r.life_c[2][0]}, {8280, r.sum_c[0]},  {8336, r.fu},           {8352, r.phi},
        {8360, r.alpha},        {8392 + 40, r.life_s[2][1]}, {9192, r.sum_s[0]},  {9208, r.fsrd[0]},
        {9288, r.vcd_f},        {9304 + 40, r.sa[2][1]},  {9624, r.sa_max[0]},    {9656, r.life_v[0][0]},
        {10136 + 40, r.neq_v[2][1]}, {10488 + 8, r.fv_ratio[1]},
    };
    for (const F& f : fields) EXPECT_DOUBLE_EQ(b.f64(f.off), f.v) << f.off;
    EXPECT_NE(b.f64(5456), 0.0);
    EXPECT_EQ(b.i32(6776), r.sc_imax[0]);
    EXPECT_EQ(b.i32(6784 + 4), r.ds_imax[1]);
    EXPECT_EQ(b.i32(7800 + 20), r.flag_c[2][1]);
    EXPECT_EQ(b.i32(9640), r.sa_imax[0]);
    // Rows 3 to 19 hold nothing; with the Goda formula every kind is 0.
    for (int i = 3; i < kHirouRoom; ++i) {
        EXPECT_EQ(b.f64(216 + 8 * i), 0.0);
        EXPECT_EQ(b.f64(3616 + 16 * i), 0.0);
        EXPECT_EQ(b.f64(5464 + 16 * i + 8), 0.0);
        EXPECT_EQ(b.f64(9656 + 16 * i), 0.0);
    }
    for (int i = 0; i < 2 * kHirouRoom; ++i) EXPECT_EQ(b.i32(12 + 4 * i), 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(b.f64(3616 + 16 * i), 0.0);
        EXPECT_LE(b.f64(3616 + 16 * i + 8), 0.0);
    }
}

TEST_F(CwFiles, SiyouLevelsNamesAndKinds) {
    design_case(2);
    cw_kg k{};
    cw_genkai(k, 30.0, -1.0e38, 0);
    const std::string bytes = dir.read("CW_SIYOU.SIK");
    ASSERT_EQ(bytes.size(), kSiyouBytes);
    const BinReader b(bytes, "CW_SIYOU.SIK");
    EXPECT_EQ(b.i32(4), 1);
    EXPECT_EQ(b.i32(12), 0);
    EXPECT_EQ(b.i32(16), 2);
    EXPECT_EQ(b.i32(24 + 8), 1);                // level 1 crest: standing wave (d 7 > 2 x 2)
    EXPECT_EQ(b.i32(24 + 12), 2);               // its trough: simple
    EXPECT_EQ(b.i32(24 + 24), 0);               // level 3 not studied
    EXPECT_EQ(bytes.substr(56 + 20, 20), std::string("H.W.L") + std::string(15, '\0'));
    EXPECT_EQ(bytes.substr(56 + 60, 20), std::string("ABCDEFGHIJKLMNO") + std::string(5, '\0'));
    EXPECT_DOUBLE_EQ(b.f64(136 + 24), 0.0);     // level 3 elevation (0 here) and its input
    EXPECT_DOUBLE_EQ(b.f64(200 + 24), 3.0);
    EXPECT_DOUBLE_EQ(b.f64(328 + 8), 60.0);
    EXPECT_DOUBLE_EQ(b.f64(192), -3.0);
    EXPECT_DOUBLE_EQ(b.f64(952 + 16), cw_siyou.w[1][0]);
    EXPECT_GT(b.f64(952 + 16), 0.0);
    EXPECT_EQ(b.f64(952 + 48), 0.0);            // level 3 computes nothing
    EXPECT_EQ(b.f64(1024 + 24), 0.0);
    EXPECT_DOUBLE_EQ(b.f64(1016), -10.0);       // base at the ground (range 1)
    EXPECT_DOUBLE_EQ(b.f64(1024 + 8), cw_siyou.eta_kh[1]);
    EXPECT_DOUBLE_EQ(b.f64(1152 + 8), cw_siyou.p2t[1]);
    EXPECT_EQ(bytes, cw_siyou_bytes());
}

TEST_F(CwFiles, CsvListsCrestRowsThenTroughRows) {
    design_case(1);
    cw_kg k{};
    cw_genkai(k, 30.0, -1.0e38, 0);
    const std::string csv = dir.read("CW_HIROU.CSV");
    std::istringstream in(csv);
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ASSERT_FALSE(line.empty());
        EXPECT_EQ(line.back(), '\r');
        EXPECT_EQ(std::count(line.begin(), line.end(), ','), 18) << line;
        EXPECT_NE(line.find(",,"), std::string::npos);
        ++n;
    }
    EXPECT_EQ(n, 6);
    const cw_hirou_res& r = cw_hirou.res;
    char first[64];
    std::snprintf(first, sizeof first, "%f,%f,%f,%f,,", cw_hirou.hd[0], cw_hirou.w[0][0], r.l, r.mf[0][0]);
    EXPECT_EQ(csv.rfind(first, 0), 0u) << csv.substr(0, 80);
    char fourth[64];
    std::snprintf(fourth, sizeof fourth, "%f,%f,%f,%f,,", cw_hirou.hd[0], cw_hirou.w[0][1], r.l, r.mf[0][1]);
    EXPECT_NE(csv.find(std::string("\n") + fourth), std::string::npos);
}

TEST_F(CwFiles, AFileThatCannotBeCreatedStopsTheRun) {
    design_case(1);
    std::filesystem::create_directory(dir / "cw_siyou.sik");   // taken by a folder
    cw_kg k{};
    EXPECT_EQ(qpx_test::fatal_message([&] { cw_genkai(k, 30.0, -1.0e38, 0); }),
              sj("ファイル[CW_SIYOU.SIK]をオープンできません (cw_genkai)"));
}

// A plate above the still water: the trough reaches it nowhere, and its pressure and moment go
// to the files as a plain 0, never as a negative zero ("-0.000000" in the listing).
TEST_F(CwFiles, ATroughBelowThePlateIsWrittenAsPlainZero) {
    design_case(1);
    gaibu.cw_btm = 1.0;   // plate bottom at elevation +1.0, still water at 0
    cw_kg k{};
    cw_genkai(k, 30.0, -1.0e38, 0);
    ASSERT_GT(cw_hirou.w[0][0], 0.0);
    EXPECT_FALSE(std::signbit(cw_siyou.w[1][1]));
    EXPECT_FALSE(std::signbit(cw_hirou.w[0][1]));
    EXPECT_FALSE(std::signbit(cw_hirou.res.mf[0][1]));
    const std::string siyou = dir.read("CW_SIYOU.SIK");
    EXPECT_EQ(siyou.substr(952 + 3 * 8, 8), std::string(8, '\0'));   // w[1][trough]
    const std::string csv = dir.read("CW_HIROU.CSV");
    EXPECT_EQ(csv.find("-0.000000"), std::string::npos) << csv;
}
