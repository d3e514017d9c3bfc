// The rigid-body check and the embedment-length chapters: from the real engine's files of a
// fixture (golden lists), and from small hand-made files for the verdict and the choices.
#include "cfmt.h"
#include "cp932.h"
#include "engine_run.h"
#include "pfm.h"
#include "gtc_nir.h"
#include "report_run.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <cmath>
#include <vector>

using qpx_test::fatal_message;
using qpx_test::TempDir;

namespace {

TEST(GtcNir, ListsOfTheFixtureAsGolden) {
    auto dir = report_run("port_goda_allowable_seismic");
    for (const char* name : {"CW_31GTC.PDT", "CW_33NIR.PDT"}) {
        const std::string got = dir->read(name);
        EXPECT_EQ(got, golden(std::string("goda_allowable_") + name, got)) << name;
    }
    // A run whose equilibrium coefficient Aaa is wider than its field.
    auto limit = report_run("limit_kuroda_inner");
    const std::string got = limit->read("CW_31GTC.PDT");
    EXPECT_EQ(got, golden("limit_kuroda_inner_CW_31GTC.PDT", got));
}

// The embedment list with one reference file only, and with neither (then no list), from the
// same run's files.
TEST(GtcNir, EmbedmentListWithOneReferenceFileAsGolden) {
    auto dir = report_run("port_goda_allowable_seismic");
    const std::string tugit = dir->read("K_TUGIT.SIK"), neire = dir->read("K_NEIRE.SIK");
    struct Row {
        const char* removed;
        const char* golden;
    } rows[] = {{"K_TUGIT.SIK", "goda_allowable_neire_only_CW_33NIR.PDT"},
                {"K_NEIRE.SIK", "goda_allowable_tugit_only_CW_33NIR.PDT"}};
    for (const Row& row : rows) {
        dir->write("K_NEIRE.SIK", neire);
        dir->write("K_TUGIT.SIK", tugit);
        std::filesystem::remove(dir->path() / row.removed);
        std::filesystem::remove(dir->path() / "CW_33NIR.PDT");
        require_run(qpx_test::run_program("MVQKEEKA", dir->path()), "MVQKEEKA", row.golden);
        const std::string got = dir->read("CW_33NIR.PDT");
        EXPECT_EQ(got, golden(row.golden, got));
    }
    std::filesystem::remove(dir->path() / "K_TUGIT.SIK");
    std::filesystem::remove(dir->path() / "CW_33NIR.PDT");
    require_run(qpx_test::run_program("MVQKEEKA", dir->path()), "MVQKEEKA", "no reference file");
    EXPECT_FALSE(dir->exists("CW_33NIR.PDT"));
    EXPECT_TRUE(dir->exists("CW_31GTC.PDT"));
}

// Without KUINKR.DAT the run ends at the rigid-body check with its message and exit code 1,
// after the plot file; what was written before is taken back, so that no report without its
// last sections stays, and the embedment list is not reached.
TEST(GtcNir, MissingRigidBodyFileEndsTheRunAfterThePlotFileAndLeavesNoPartOfIt) {
    auto dir = report_run("port_goda_allowable_seismic");
    for (const auto& e : std::filesystem::directory_iterator(dir->path())) {
        const std::string n = e.path().filename().string();
        if (n == "kuinkr.dat" || n == "KUINKR.DAT" || n.find(".PDT") != std::string::npos || n == "MVQPLT.PLT")
            std::filesystem::remove(e.path());
    }
    const auto run = qpx_test::run_program("MVQKEEKA", dir->path());
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find("報告書作成用ファイル(KUINKR.DAT)が見つかりません。"), std::string::npos) << run.err;
    for (const char* name : {"CW_00SKJ.PDT", "CW_20KFK.PDT", "CW_KEKKA.DAT", "MVQPLT.PLT", "CW_31GTC.PDT"})
        EXPECT_FALSE(dir->exists(name)) << name;
    EXPECT_FALSE(dir->exists("CW_33NIR.PDT"));
}

Report report() {
    Report r;
    r.rep_title = "P";
    r.cw.pile_rows = 2;
    r.cw.sup_btm = 3.0;
    return r;
}


// The ratio reaching its limit passes: equality is no failure here either.
TEST(Gtc, RatioReachingItsLimitIsRigid) {
    struct Row {
        double r, lim;
        const char* mark;
        const char* verdict;
    } rows[] = {{1.5, 1.333333, "＞ ", "OK "}, {1.333333, 1.333333, "≧ ", "OK "}, {1.333332, 1.333333, "≦ ", "OUT"},
                {0.9, 1.333333, "≦ ", "OUT"}};
    for (const Row& row : rows) {
        TempDir dir;
        dir.write("KUINKR.DAT", cfmt("5 2 3.333 24000000 12345.678 7 %f %f\n1 2 3\n4 5 6\n7 8 -9.5\n", row.r, row.lim));
        wr_gtc(report(), dir.path());
        const auto got = crlf_lines(dir.read("CW_31GTC.PDT"));
        EXPECT_TRUE(has_line(got, "08  " + sj(row.mark))) << row.r;
        EXPECT_TRUE(has_line(got, std::string("09  ") + row.verdict)) << row.r;
        EXPECT_TRUE(has_line(got, "03   24.0"));
        EXPECT_TRUE(has_line(got, "28         -9.500"));
    }
}

// A value wider than its field loses decimals, never its leading digits (the page would cut
// them); values that fit keep the page's places.
TEST(Gtc, WideValuesKeepTheirLeadingDigits) {
    TempDir dir;
    dir.write("KUINKR.DAT", "2.5 2 1.666667 25000000 1066364.045 5 3.751064 1.333333\n"
                            "26627.124616 0 -269180.993851\n0 1066364.045 -104476.0025\n"
                            "-269180.993851 -104476.0025 10378870.959665\n");
    wr_gtc(report(), dir.path());
    const auto got = crlf_lines(dir.read("CW_31GTC.PDT"));
    EXPECT_TRUE(has_line(got, "04  1066364.0"));
    EXPECT_TRUE(has_line(got, "24    1066364.045"));
    EXPECT_TRUE(has_line(got, "26    -269180.994"));
    EXPECT_TRUE(has_line(got, "28   10378870.960"));
    EXPECT_TRUE(has_line(got, "03   25.0"));
}

// The coefficients of the equilibrium equations stand a blank after their "=", and far values
// keep their three decimals: eight whole digits and a sign fill the field; a value wider than
// that gives up a decimal, never a leading digit. (The field was once 11 columns right after the "=":
// "Aaa =15047769.77".)
TEST(Gtc, CoefficientsStandApartFromTheirEqualsSign) {
    TempDir dir;
    dir.write("KUINKR.DAT", "2.5 2 1.666667 25000000 1066364.045 5 3.751064 1.333333\n"
                            "15047769.7716 -15047769.7716 99999999.9994\n-99999999.9994 1 0.25\n"
                            "123456789.123 -123456789.123 0\n");
    const Report r = report();
    wr_gtc(r, dir.path());
    pfm_gtc(r, dir.path());
    const auto got = crlf_lines(dir.read("CW_31GTC.PDT"));
    const char* const want[] = {"20   15047769.772", "21  -15047769.772", "22   99999999.999",
                                "23  -99999999.999", "24          1.000", "25          0.250",
                                "26  123456789.123", "27  -123456789.12", "28          0.000"};
    for (int k = 0; k < 9; ++k) {
        EXPECT_TRUE(has_line(got, want[k])) << want[k];
        EXPECT_EQ(pfm_text_field_width(pfm_select(r), "CW_GTC0.PFM", 20 + k), 13) << k;
    }
    // Every coefficient's marker on the page follows "= ".
    const std::string page = dir.read("CW_GTC0.PFM");
    for (int k = 20; k <= 28; ++k) EXPECT_NE(page.find(cfmt("= $%02d^", k)), std::string::npos) << k;
}

TEST(Gtc, MissingOrShortFileIsNamed) {
    TempDir dir;
    EXPECT_EQ(fatal_message([&] { wr_gtc(report(), dir.path()); }),
              sj("報告書作成用ファイル(KUINKR.DAT)が見つかりません。"));
    dir.write("KUINKR.DAT", "1 2 3 4 5 6 7 8\n1 2 3\n");
    EXPECT_NE(fatal_message([&] { wr_gtc(report(), dir.path()); }).find("KUINKR.DAT"), std::string::npos);
    EXPECT_FALSE(dir.exists("CW_31GTC.PDT"));
}

// A block of one case and pile: its required length, diameter and layer count.
struct Block {
    double lreq, d0;
    int layers;
};

std::string nir_file(const std::vector<std::array<Block, 2>>& cases) {
    std::string s = cfmt("%d\n", static_cast<int>(cases.size()));
    for (const auto& c : cases)
        for (int p = 0; p < 2; ++p) {
            const Block& b = c[static_cast<size_t>(p)];
            s += "H.W.L\n";
            s += cfmt("0 0 %d 2.5\n", p);
            s += cfmt("%d 4.0 %f %f 2.5 200000000\n", b.layers, b.lreq, b.d0);
            for (int l = 0; l < b.layers; ++l) s += "3.0 12000 0.0012345 0.25 0.75\n";
        }
    return s;
}

TEST(Nir, GoverningCaseIsTheFirstOfTheLongest) {
    TempDir dir;
    // Pile 0: equal lengths, the first case (D 800) stands; pile 1: the second case is longer.
    dir.write("K_NEIRE.SIK", nir_file({{Block{12.5, 0.8, 3}, Block{10, 0.9, 2}},
                                       {Block{12.5, 0.7, 1}, Block{11, 1.0, 2}}}));
    Report r = report();
    r.cw.kui_ang[1] = -10;
    wr_nir(r, dir.path());
    const auto got = crlf_lines(dir.read("CW_33NIR.PDT"));
    EXPECT_TRUE(has_line(got, "$R  16"));   // three layer lines + 13
    EXPECT_TRUE(has_line(got, sj("99  [前  杭]  D =  800.0 (mm)")));
    EXPECT_TRUE(has_line(got, sj("99  [後  杭]  D = 1000.0 (mm)")));
    EXPECT_TRUE(has_line(got, "03    16.500 =  -13.500 m"));   // vertical pile
    // 15 m inclined by 10 degrees: 3 - 15 cos(10°).
    EXPECT_TRUE(has_line(got, cfmt("03    15.000 x cos(10.00) =%8.3f m", 3 - 15 * std::cos(10 * 3.141592653589793 / 180))));
    EXPECT_TRUE(has_line(got, "03      123450"));
    EXPECT_TRUE(has_line(got, "$1  KU_NEI0.PFM      KU_NEI0.PZK"));
    EXPECT_TRUE(has_line(got, "$0  KU_NEI4.PFM"));
    EXPECT_FALSE(has_line(got, "$0  KU_TUGI.PFM"));
}

TEST(Nir, EachFileGivesItsOwnPart) {
    const std::string file = nir_file({{Block{5, 0.8, 1}, Block{5, 0.8, 1}}});
    struct Row {
        bool nei, tug;
    } rows[] = {{true, false}, {false, true}, {true, true}, {false, false}};
    for (const Row& row : rows) {
        TempDir dir;
        if (row.nei) dir.write("k_neire.sik", file);
        if (row.tug) dir.write("K_TUGIT.SIK", file);
        wr_nir(report(), dir.path());
        if (!row.nei && !row.tug) {
            EXPECT_FALSE(dir.exists("CW_33NIR.PDT"));
            continue;
        }
        const auto got = crlf_lines(dir.read("CW_33NIR.PDT"));
        EXPECT_EQ(has_line(got, sj("99  杭の根入れ長")), row.nei);
        EXPECT_EQ(has_line(got, "$0  KU_NEI4.PFM"), row.nei);
        EXPECT_EQ(has_line(got, sj("99  断面変化位置")), row.tug);
        EXPECT_EQ(has_line(got, "$0  KU_TUGI.PFM"), row.tug);
        EXPECT_EQ(got.back(), "$E");
    }
}

// Any number of cases and layer lines: a file of eleven cases with a block of 21 layers is read
// whole, and the longest case of a pile found among all of them.
TEST(Nir, ManyCasesAndLayersAreRead) {
    std::vector<std::array<Block, 2>> cases(11, {Block{5, 0.8, 2}, Block{5, 0.8, 2}});
    cases[10] = {Block{7, 0.8, 21}, Block{5, 0.9, 1}};
    TempDir dir;
    dir.write("K_NEIRE.SIK", nir_file(cases));
    wr_nir(report(), dir.path());
    const auto got = crlf_lines(dir.read("CW_33NIR.PDT"));
    EXPECT_TRUE(has_line(got, "$R  34"));   // 21 layer lines + 13
    EXPECT_TRUE(has_line(got, "00    21"));
    EXPECT_TRUE(has_line(got, "00     7.000"));
}

// No case with a positive required length: the first case stands for the pile.
TEST(Nir, NoPositiveLengthTakesTheFirstCase) {
    TempDir dir;
    dir.write("K_NEIRE.SIK", nir_file({{Block{0, 0.8, 1}, Block{-1, 0.9, 1}}, {Block{0, 0.7, 1}, Block{-0.5, 1.0, 1}}}));
    wr_nir(report(), dir.path());
    const auto got = crlf_lines(dir.read("CW_33NIR.PDT"));
    EXPECT_TRUE(has_line(got, sj("99  [前  杭]  D =  800.0 (mm)")));
    EXPECT_TRUE(has_line(got, sj("99  [後  杭]  D =  900.0 (mm)")));
}

// A case count that does not match the blocks, a negative count and a file that ends inside a
// block are refused naming the file, and no list is left.
TEST(Nir, FileOutsideItsFormatIsNamed) {
    const std::string one = nir_file({{Block{5, 0.8, 2}, Block{5, 0.8, 1}}});
    const std::string two = nir_file({{Block{5, 0.8, 2}, Block{5, 0.8, 1}}, {Block{6, 0.8, 1}, Block{5, 0.8, 1}}});
    struct Row {
        std::string text;
    } rows[] = {{"2" + one.substr(1)},          // two cases announced, one present
                {"1" + two.substr(1)},          // one case announced, two present
                {"-1\n"},                       // a negative count
                {one.substr(0, 60)}};           // ends inside a block
    for (const Row& row : rows) {
        TempDir dir;
        dir.write("K_NEIRE.SIK", row.text);
        EXPECT_NE(fatal_message([&] { wr_nir(report(), dir.path()); }).find("K_NEIRE.SIK"), std::string::npos)
            << row.text;
        EXPECT_FALSE(dir.exists("CW_33NIR.PDT"));
    }
}

}  // namespace
