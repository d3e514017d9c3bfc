// The page templates of the uplift, dynamic-pressure, wall-weight, curtain-wall and
// external-force chapters as the program writes them: the set in its order on every run, the
// count lines, the bytes of the characters the viewer expects at fixed codes, the table pages,
// and the radical signs of the three drawings over the text they cover.
#include "cp932.h"
#include "pfm.h"
#include "pfm_manifest.h"
#include "report_run.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// A page line with its markup codes taken out: one byte is one grid column in cp932.
std::string columns(std::string line) {
    for (const char* code : {"$U", "$S", "$Z"})
        for (size_t at = line.find(code); at != std::string::npos; at = line.find(code)) line.erase(at, 2);
    return line;
}

TEST(LoadTemplates, EveryPageOnEveryRunInItsOrder) {
    const struct {
        const char* writer;
        std::vector<std::string> pages;
    } sets[] = {
        {"pfm_yat", {"CW_YAT00.PFM", "CW_YAT01.PFM", "CW_YAT02.PFM"}},
        {"pfm_dsa", {"CW_DSA00.PFM", "CW_DSA01.PFM", "CW_DSA02.PFM", "CW_DSA04.PFM", "CW_DSA05.PFM", "CW_DSA00.PZK",
                     "CW_DSA01.PZK", "CW_DSA04.PZK"}},
        {"pfm_blk", {"CW_BLK01.PFM", "CW_BLK02.PFM", "CW_BLK03.PFM", "CW_BLK05.PFM", "CW_BLK06.PFM", "CW_BLK07.PFM",
                     "CW_BLK09.PFM", "CW_BLK10.PFM"}},
        {"pfm_tzn", {"CW_TZN00.PFM", "CW_TZN06.PFM", "CW_TZN07.PFM", "CW_TZN08.PFM", "CW_TZN03.PFM", "CW_TZN04.PFM",
                     "CW_TZN05.PFM"}},
        {"pfm_gai", {"CW_GAI01.PFM", "CW_GAI02.PFM", "CW_GAI03.PFM", "CW_GAI04.PFM", "CW_GAI05.PFM", "CW_GAI06.PFM",
                     "CW_GAI07.PFM"}},
    };
    qpx_test::TempDir dir;
    pfm_all(Report{}, dir.path());   // no uplift, no seismic case: the pages all the same
    size_t total = 0;
    for (const auto& s : sets) {
        EXPECT_EQ(pages_of(s.writer), s.pages) << s.writer;
        for (const std::string& p : s.pages) {
            EXPECT_TRUE(dir.exists(p)) << p;
            ++total;
        }
    }
    EXPECT_EQ(total, 33u);   // 30 pages and 3 drawings
}

TEST(LoadTemplates, TextPagesCountTheirLines) {
    const std::vector<std::pair<const char*, size_t>> counts = {
        {"CW_YAT00.PFM", 8}, {"CW_YAT01.PFM", 3}, {"CW_DSA00.PFM", 26}, {"CW_DSA01.PFM", 12}, {"CW_DSA02.PFM", 2},
        {"CW_DSA04.PFM", 6}, {"CW_DSA05.PFM", 2}, {"CW_BLK09.PFM", 2},  {"CW_BLK10.PFM", 2}, {"CW_TZN00.PFM", 6},
        {"CW_TZN06.PFM", 1}, {"CW_TZN07.PFM", 8}, {"CW_TZN08.PFM", 8},  {"CW_TZN03.PFM", 1}, {"CW_TZN04.PFM", 1},
        {"CW_TZN05.PFM", 1}, {"CW_GAI04.PFM", 1}, {"CW_GAI05.PFM", 1},  {"CW_GAI06.PFM", 3}, {"CW_GAI07.PFM", 5}};
    qpx_test::TempDir dir;
    pfm_all(Report{}, dir.path());
    for (const auto& [name, n] : counts) {
        const auto l = crlf_lines(dir.read(name));
        ASSERT_GE(l.size(), 2u) << name;
        EXPECT_EQ(l[0], name);
        EXPECT_EQ(l[1], std::to_string(n)) << name;
        EXPECT_EQ(l.size(), n + 2) << name;
    }
}

// Lines whose characters the viewer draws from fixed codes, and the line that ends inside a
// superscript (the next line is plain text again).
TEST(LoadTemplates, BytesOfTheFormulaLines) {
    qpx_test::TempDir dir;
    pfm_all(Report{}, dir.path());
    const auto dsa00 = crlf_lines(dir.read("CW_DSA00.PFM"));
    ASSERT_EQ(dsa00.size(), 28u);
    // plus-minus 81 7D, the bar 84 9F twice, the middle dot 81 45, omega 83 D6
    EXPECT_EQ(dsa00[4], std::string("  p$Sdw$Z = \x81\x7D\x84\x9F\x84\x9F\x81\x45k\x81\x45\x83\xD6$So$Z\x81\x45 H\x81\x45y"));
    EXPECT_EQ(dsa00[8], sj("  P$Sdw$Z = 2 x ──・k・ω$So$Z・ H ・y$U3/2"));
    EXPECT_EQ(dsa00[9], "             12");
    EXPECT_EQ(dsa00[19], sj("     k : 設計震度                                           $01^^^"));
    // The wave dash of the level range is 81 60.
    const auto tzn03 = crlf_lines(dir.read("CW_TZN03.PFM"));
    ASSERT_EQ(tzn03.size(), 3u);
    EXPECT_NE(tzn03[2].find("$00^^^^\x81\x60$01^^^^"), std::string::npos);
    EXPECT_EQ(crlf_lines(dir.read("CW_TZN05.PFM"))[2],
              sj("   H =  A・γ・Kh = $01^^^ x $02^^^ x $03^^  =$04^^^^ (kN/m)"));
    EXPECT_EQ(crlf_lines(dir.read("CW_BLK09.PFM")), (std::vector<std::string>{"CW_BLK09.PFM", "2", "",
                                                                               " $00 $01^^^^^^^^^^^^^^^^^^^^"}));
    EXPECT_EQ(crlf_lines(dir.read("CW_GAI05.PFM"))[2], sj("     $02^部分   幅$00^^^m  長さ1.000m当り  $01^^^^ (kN)"));
}

TEST(LoadTemplates, TablePages) {
    qpx_test::TempDir dir;
    pfm_all(Report{}, dir.path());
    EXPECT_EQ(dir.read("CW_BLK01.PFM"),
              sj("CW_BLK01.PFM\r\n2,5,1,0\r\n4,28,10,10,12\r\n3,3,3,3,3\r\nNo,$00,重量 W,作用長さ,W・x\r\n"
                 "1011,1011,1011,1011,1011\r\n3,3,3,3,3\r\n,,(kN/m),x (m),(kN・m/m)\r\n1110,1110,1110,1110,1110\r\n"));
    EXPECT_EQ(dir.read("CW_BLK06.PFM"),
              "CW_BLK06.PFM\r\n1,5,1\r\n4,20,12,10,14\r\n1,1,1,1,1\r\n$00 ,$01 ,$02 ,$03 ,$04 \r\n"
              "1010,1010,1010,1010,1010\r\n1010,1010,1010,1010,1010\r\n");
    EXPECT_EQ(dir.read("CW_BLK07.PFM"),
              sj("CW_BLK07.PFM\r\n1,5,1\r\n4,20,12,10,14\r\n3,3,1,3,1\r\n計,,$00 ,,$01 \r\n"
                 "1111,1111,1111,1111,1111\r\n1111,1111,1111,1111,1111\r\n"));
    // The only opening page with the fourth head number 1, three rows and no closing line.
    EXPECT_EQ(dir.read("CW_YAT02.PFM"),
              sj("CW_YAT02.PFM\r\n3,4,2,1\r\n20,12,10,16\r\n3,3,3,3\r\n計   算   式,揚圧力,作用長さ,モーメント\r\n"
                 "1011,1011,1011,1011\r\n3,3,3,3\r\n作用幅 x   強度,Pu(kN/m),x (m),Mu (kN・m/m)\r\n"
                 "1110,1110,1110,1110\r\n1,1,1,1\r\n$00 ,$01 ,$02 ,$03 \r\n1111,1111,1111,1111\r\n"));
    EXPECT_EQ(dir.read("CW_GAI03.PFM"),
              sj("CW_GAI03.PFM\r\n2,5,2\r\n22,12,12,12,12\r\n3,1,1,1,1\r\n幅 1.000 m当たり,$00 ,$01 ,$02 ,$03 \r\n"
                 "1111,1111,1111,1111,1111\r\n3,1,1,1,1\r\n$08,$04 ,$05 ,$06 ,$07 \r\n1111,1111,1111,1111,1111\r\n"
                 "1111,1111,1111,1111,1111\r\n"));
}

// Each radical sign is a short stroke down, a long stroke up and the overline; the overline
// stands just above the text line it covers, over the radicand. The name line of CW_DSA00.PZK is in lower case after its stem.
TEST(LoadTemplates, RadicalSignsOverTheirFields) {
    const struct {
        const char* drawing;
        const char* page;
        size_t sign;               // the sign's number in the drawing, from 0
        const char* radicand;      // the text under the overline, markup taken out
    } cases[] = {
        {"CW_DSA00.PZK", "CW_DSA00.PFM", 0, "H・y"},
        {"CW_DSA00.PZK", "CW_DSA00.PFM", 1, "H"},
        {"CW_DSA01.PZK", "CW_DSA01.PFM", 0, "$02^^^"},
        {"CW_DSA04.PZK", "CW_DSA04.PFM", 0, "$03^^^ x $04^^^"},
    };
    qpx_test::TempDir dir;
    pfm_all(Report{}, dir.path());
    EXPECT_EQ(crlf_lines(dir.read("CW_DSA00.PZK"))[0], "CW_DSA00.pzk");
    EXPECT_EQ(crlf_lines(dir.read("CW_DSA00.PZK"))[1], "46  16");
    EXPECT_EQ(crlf_lines(dir.read("CW_DSA01.PZK"))[1], "46   8");
    EXPECT_EQ(crlf_lines(dir.read("CW_DSA04.PZK"))[1], "46   5");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.drawing << " " << c.sign);
        const auto d = crlf_lines(dir.read(c.drawing));
        ASSERT_GE(d.size(), 2 + 3 * (c.sign + 1));
        int s[3][4], t, p;
        for (size_t k = 0; k < 3; ++k)
            ASSERT_EQ(std::sscanf(d[2 + 3 * c.sign + k].c_str(), "L %d %d %d %d %d %d", &s[k][0], &s[k][1], &s[k][2],
                                  &s[k][3], &t, &p),
                      6);
        // The strokes join: down, up, then across at the top.
        EXPECT_EQ(s[0][2], s[1][0]);
        EXPECT_EQ(s[0][3], s[1][1]);
        EXPECT_EQ(s[1][2], s[2][0]);
        EXPECT_EQ(s[1][3], s[2][1]);
        EXPECT_EQ(s[2][1], s[2][3]);
        EXPECT_GT(s[0][3], s[0][1]);   // down the page
        EXPECT_LT(s[1][3], s[1][1]);   // up the page
        const int y = s[2][1];
        const size_t line = static_cast<size_t>(y / 100 + 1);   // the overline stands in the band above
        EXPECT_GE(y % 100, 80);
        const auto page = crlf_lines(dir.read(c.page));
        ASSERT_LT(line + 2, page.size());
        const std::string text = columns(page[line + 2]);
        // It starts at the radicand's first column or half a column before it, and ends half a
        // column past its last.
        const size_t from = static_cast<size_t>((s[2][0] + 49) / 50), to = static_cast<size_t>(s[2][2] / 50);
        EXPECT_TRUE(s[2][0] % 50 == 0 || s[2][0] % 50 == 25) << s[2][0];
        EXPECT_EQ(s[2][2] % 50, 25);
        ASSERT_LE(to, text.size());
        EXPECT_EQ(text.substr(from, to - from), sj(c.radicand));
    }
}

}  // namespace
