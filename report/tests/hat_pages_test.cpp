// The wave-pressure chapter's page templates and the fixed drawings over them, as the program
// writes them: the whole set in its order, the pages assembled from others, and the lines where
// a slip in transcription would misplace a value.
#include "cp932.h"
#include "pfm.h"
#include "pfm_manifest.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Checks the wave-pressure chapter's page templates and drawings against literal text, so that a
// changed line, field or record fails a test. The first test takes the page names from the
// manifest and writes the files through pfm_all; the others call pfm_hat with a default Report
// into a temporary folder and read the files back. Most of them then split the bytes with
// lines_of, which cuts at CRLF, keeps blank lines as empty strings and adds none after a closing
// CRLF. In its result index 0 is the file's own name, index 1 the count or height line, and the
// content starts at index 2.
std::vector<std::string> lines_of(const std::string& bytes) {
    std::vector<std::string> v;
    size_t at = 0;
    while (at < bytes.size()) {
        const size_t end = bytes.find("\r\n", at);
        v.push_back(bytes.substr(at, end - at));
        at = end + 2;
    }
    return v;
}

}  // namespace

TEST(WavePressureTemplates, TheWholeSetInItsOrderInEveryRun) {
    const std::vector<std::string> want = {
        "CW_HLL00.PFM", "CW_HLL01.PFM", "CW_HHDG0.PFM", "CW_HHDG1.PFM", "CW_HHDK0.PFM",
        "CW_HGY00.PFM", "CW_HGY00.PZK", "CW_HGY01.PFM", "CW_HGY01.PZK", "CW_HGY10.PFM",
        "CW_HGY10.PZK", "CW_HGY11.PFM", "CW_HGY11.PZK", "CW_HGT00.PFM", "CW_HGT10.PFM",
        "CW_HCYK.PFM",  "CW_HCYK.PZK",  "CW_HCYG.PFM",  "CW_HCYG.PZK",  "CW_HCTG.PFM",
        "CW_HCTG.PZK",  "CW_HSYK.PFM",  "CW_HSYG.PFM",  "CW_HSTG.PFM",  "CW_HHGM0.PFM",
        "CW_HHGM1.PFM", "CW_HHGM2.PFM", "CW_HHGM3.PFM"};
    std::vector<std::string> got;
    // Only the entries named pfm_hat are gathered, in manifest order. The vectors are compared
    // whole, so a page missing, added, listed twice or moved fails as surely as a misspelt name.
    for (const PfmWriter& w : pfm_manifest())
        if (w.name == "pfm_hat") {
            EXPECT_EQ(w.when, "");
            for (const PfmPage& p : w.pages) got.emplace_back(p.name);
        }
    EXPECT_EQ(got, want);

    // Written by the run's template pass whatever the wave cases are, the pages no list
    // places included.
    qpx_test::TempDir dir;
    // Goes through pfm_all rather than pfm_hat, so the names in the manifest are tied to files
    // that the full template pass really writes.
    pfm_all(Report{}, dir.path());
    for (const std::string& name : want) EXPECT_FALSE(dir.read(name).empty()) << name;
}

TEST(WavePressureTemplates, CountLinesOfTheTextPages) {
    // The number is what the page states on its second line. CW_HHGM1 to CW_HHGM3 are left out
    // because their second line is a comma-separated row, not a single count.
    const std::vector<std::pair<const char*, size_t>> counts = {
        {"CW_HLL00.PFM", 2},  {"CW_HLL01.PFM", 4},  {"CW_HHDG0.PFM", 3},  {"CW_HHDG1.PFM", 2},
        {"CW_HHDK0.PFM", 2},  {"CW_HGY00.PFM", 42}, {"CW_HGY01.PFM", 28}, {"CW_HGY10.PFM", 41},
        {"CW_HGY11.PFM", 28}, {"CW_HGT00.PFM", 12}, {"CW_HGT10.PFM", 11}, {"CW_HCYK.PFM", 47},
        {"CW_HCYG.PFM", 45},  {"CW_HCTG.PFM", 37},  {"CW_HSYK.PFM", 14},  {"CW_HSYG.PFM", 17},
        {"CW_HSTG.PFM", 12},  {"CW_HHGM0.PFM", 2}};
    qpx_test::TempDir dir;
    pfm_hat(Report{}, dir.path());
    for (const auto& [name, n] : counts) {
        const auto l = lines_of(dir.read(name));
        // Stops the test before l[0] and l[1] are read from a file too short to hold them.
        ASSERT_GE(l.size(), 2u) << name;
        EXPECT_EQ(l[0], name);
        EXPECT_EQ(l[1], std::to_string(n)) << name;
        // The stated count leaves out the name and count lines but includes blank ones: CW_HGY00
        // says 42 and so has 44 lines.
        EXPECT_EQ(l.size(), n + 2) << name;
    }
}

// The pages given as differences from others, at the lines where the difference lies and at a
// line on each side of it, so that a line lost or doubled in the assembly shows.
TEST(WavePressureTemplates, AssembledPagesAtTheirDifferences) {
    struct Case {
        const char* page;
        size_t line;  // counted from 1 after the count line
        const char* text;
    };
    const Case cases[] = {
        {"CW_HGY10.PFM", 2, "  η$U*$Z =  0.75・(1+cosβ)・H$SD"},
        {"CW_HGY10.PFM", 4, "          1"},
        {"CW_HGY10.PFM", 5, "   p$S1$Z =  ──・(1+cosβ)・(α$S1$Z+α$S2$Z・cos$U2$Zβ)・ω$So$Z・H$SD"},
        {"CW_HGY10.PFM", 6, "          2"},
        {"CW_HGY10.PFM", 7, ""},
        {"CW_HGY10.PFM", 8, "                 p$S1"},
        {"CW_HGY10.PFM", 9, "   p$S2$Z =  ─────────"},
        {"CW_HGY10.PFM", 36, "   d  : 根固め工又はマウンド被覆工天端のいずれか小さい方の水深   $03^^^^ (m)"},
        {"CW_HGY10.PFM", 37, "  ω$So$Z : 海水の単位体積重量                                       $04^^^^ (kN/m$U3$Z)"},
        {"CW_HGY10.PFM", 41, "        最も危険な方向となす角度                                 $07^^^^ (度)"},
        {"CW_HGY11.PFM", 3, "  η$U*$Z =  0.75x(1+cos$00^^^)x$01^^^                          =  $02^^^ (m)"},
        {"CW_HGY11.PFM", 19, "          1"},
        {"CW_HGY11.PFM", 20, "   p$S1$Z =  ──x(1+cos$00^^^)x($05^^^+$08^^^xcos$U2$Z$00^^^)x$11^^x$01^^^"},
        {"CW_HGY11.PFM", 22, "                                                            =  $12^^^^ (kN/m$U2$Z)"},
        {"CW_HGY11.PFM", 28, "   p$S3$Z =  $10^^^x$12^^^^                                     =  $14^^^^ (kN/m$U2$Z)"},
        {"CW_HGT10.PFM", 6, "  ω$So$Z : 海水の単位体積重量                                      $00^^ (kN/m$U3$Z)"},
        {"CW_HGT10.PFM", 7, "   H$SD$Z : 設計計算に用いる波高                                   $01^^^ (m)"},
        {"CW_HGT10.PFM", 10, "   p$Sn$Z =  0.5x$00^^x$01^^^                                 =  $02^^^^ (kN/m$U2$Z)"},
        {"CW_HGT10.PFM", 11, ""},
        {"CW_HCYG.PFM", 8, "                        h +H +δ$So$Z "},
        {"CW_HCYG.PFM", 27, "    H : 壁体設置位置における進行波としての波高               $02^^^ (m)"},
        {"CW_HCYG.PFM", 28, "    L : 水深 hにおける波長                                  $03^^^^ (m)"},
        {"CW_HCYG.PFM", 29, ""},
        {"CW_HCYG.PFM", 35, "   p$Sb$Z =  1.5x$00^^^x$02^^^                               =  $05^^^^ (kN/m$U2$Z)"},
        {"CW_HCYG.PFM", 44, "   p$S1$Z = ($06^^^^+$00^^^x$01^^^)x ───────────  =  $07^^^^ (kN/m$U2$Z)"},
        {"CW_HCYG.PFM", 45, "                                  $01^^^+$02^^^+$04^^^ "},
    };
    qpx_test::TempDir dir;
    pfm_hat(Report{}, dir.path());
    for (const Case& c : cases) {
        const auto l = lines_of(dir.read(c.page));
        ASSERT_LT(c.line + 1, l.size()) << c.page << " " << c.line;
        // The page is read as raw bytes, so the expected text goes through sj before the
        // comparison.
        EXPECT_EQ(l[c.line + 1], sj(c.text)) << c.page << " line " << c.line;
    }
}

TEST(WavePressureTemplates, FieldTwelveIsSevenWideAtAllThreePlaces) {
    qpx_test::TempDir dir;
    pfm_hat(Report{}, dir.path());
    for (const char* page : {"CW_HGY01.PFM", "CW_HGY11.PFM"}) {
        const std::string b = dir.read(page);
        int n = 0;
        for (size_t at = b.find("$12"); at != std::string::npos; at = b.find("$12", at + 1)) {
            // Seven characters are the field, $12 and four carets; the eighth, a space, makes a
            // wider field fail as well as a narrower one.
            EXPECT_EQ(b.compare(at, 8, "$12^^^^ "), 0) << page << " at " << at;
            ++n;
        }
        // Without this count a page that had lost one of its $12 fields would still pass the loop.
        EXPECT_EQ(n, 3) << page;
    }
}

TEST(WavePressureTemplates, TheFixedDrawings) {
    qpx_test::TempDir dir;
    pfm_hat(Report{}, dir.path());
    const auto hgy00 = lines_of(dir.read("CW_HGY00.PZK"));
    // The size is asserted first because the checks below index up to 21.
    ASSERT_EQ(hgy00.size(), 22u);  // name, height, eighteen bracket lines, two arcs
    EXPECT_EQ(hgy00[1], "46  42");
    EXPECT_EQ(hgy00[2], "L 1025 1200 1050 1200 0 3");
    EXPECT_EQ(hgy00[7], "L 1950 1500 1975 1500 0 3");  // the right bracket's lower arm of pair 1
    // The first pair of brackets takes indices 2 to 7, so this is the first line of the second
    // pair; checking both sides of the boundary shows a lost or doubled record.
    EXPECT_EQ(hgy00[8], "L  625 1600  650 1600 0 3");
    EXPECT_EQ(hgy00[21], "P 1450 1900 1150 1750 1450 1600 3");

    // The unit-weight drawing is the other one record for record: only the name line differs.
    auto hgy01 = lines_of(dir.read("CW_HGY01.PZK"));
    auto hgy11 = lines_of(dir.read("CW_HGY11.PZK"));
    EXPECT_EQ(hgy01[0], "CW_HGY01.PZK");
    EXPECT_EQ(hgy11[0], "CW_HGY11.PZK");
    // Starting at begin() + 1 skips the name line. Comparing the rest as vectors also catches a
    // difference in length.
    EXPECT_EQ(std::vector(hgy01.begin() + 1, hgy01.end()), std::vector(hgy11.begin() + 1, hgy11.end()));

    // The fishing-port standing-wave drawing shares four arcs with the port one.
    const auto cyk = lines_of(dir.read("CW_HCYK.PZK"));
    const auto cyg = lines_of(dir.read("CW_HCYG.PZK"));
    // Both sizes must hold before the iterator ranges and index 13 below are used, since reaching
    // past the end would be undefined.
    ASSERT_EQ(cyk.size(), 14u);
    ASSERT_EQ(cyg.size(), 14u);
    EXPECT_EQ(cyg[1], "46  45");
    EXPECT_EQ(cyg[2], "P 1100  500 1400  650 1100  800 3");
    // The shared arcs are the records at indices 4 to 7; the end of the range, 8, is not included.
    EXPECT_EQ(std::vector(cyg.begin() + 4, cyg.begin() + 8), std::vector(cyk.begin() + 4, cyk.begin() + 8));
    EXPECT_EQ(cyg[13], "P 2750 4500 2450 4350 2750 4200 3");
    EXPECT_EQ(lines_of(dir.read("CW_HCTG.PZK")).size(), 10u);
}

TEST(WavePressureTemplates, TheResultantTable) {
    qpx_test::TempDir dir;
    pfm_hat(Report{}, dir.path());
    // The table pages are compared as whole files, so commas, padding spaces and the closing CRLF
    // count too. The row 4,26,12,10,14 is the same in all three and has to stay in step for
    // heading, rows and total to line up.
    EXPECT_EQ(dir.read("CW_HHGM1.PFM"),
              sj("CW_HHGM1.PFM\r\n2,5,2,0\r\n4,26,12,10,14\r\n3,3,3,3,3\r\n"
                 "No,計   算   式,水平波力,作用長さ,モーメント\r\n1011,1011,1011,1011,1011\r\n3,3,3,3,3\r\n"
                 ",        波圧強度    高 さ ,P (kN/m),y (m),M$Sp$Z (kN・m/m)\r\n1110,1110,1110,1110,1110\r\n"));
    // One field stands in each of the five columns, $00 to $04. The text is plain ASCII and needs
    // no sj.
    EXPECT_EQ(dir.read("CW_HHGM2.PFM"),
              "CW_HHGM2.PFM\r\n1,5,2\r\n4,26,12,10,14\r\n1,1,1,1,1\r\n$00 ,$01 ,$02 ,$03 ,$04 \r\n"
              "1010,1010,1010,1010,1010\r\n1010,1010,1010,1010,1010\r\n");
    // The total row fills only the force column with $00 and the moment column with $01; the arm
    // column between them stays empty.
    EXPECT_EQ(dir.read("CW_HHGM3.PFM"),
              sj("CW_HHGM3.PFM\r\n1,5,2\r\n4,26,12,10,14\r\n3,@,1,3,1\r\n"
                 " 合 計                      ,@,$00 ,,$01 \r\n1111,@,1111,1111,1111\r\n1111,@,1111,1111,1111\r\n"));
}
