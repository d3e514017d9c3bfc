// The pile chapters' page templates as the program writes them: both sets in their order, the
// pages the Part assembles from others written out whole, and the lines where a slip in
// transcription would misplace a value or a rule.
#include "cp932.h"
#include "pfm.h"
#include "pfm_manifest.h"
#include "report_run.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> names_of(const char* writer) {
    std::vector<std::string> got;
    for (const PfmWriter& w : pfm_manifest())
        if (w.name == writer) {
            EXPECT_EQ(w.when, "");
            for (const PfmPage& p : w.pages) got.emplace_back(p.name);
        }
    return got;
}

TEST(PileTemplates, BothSetsInTheirOrderInEveryRun) {
    const std::vector<std::string> ksho = {"CW_KSHO0.PFM", "CW_KSHO2.PFM", "CW_KSHO3.PFM", "CW_KSHO5.PFM", "CW_KSHO6.PFM",
                                           "CW_KSHO7.PFM", "CW_KSHO1.PFM", "CW_KSHO4.PFM", "CW_KSHO8.PFM"};
    const std::vector<std::string> kgrk = {
        "CW_KGRK02.PFM", "CW_KBET01.PFM", "CW_KBET02.PFM", "CW_KBET03.PFM", "CW_KBET04.PFM", "CW_KBET05.PFM",
        "CW_KBET07.PFM", "CW_KHAN00.PFM", "CW_KHAN01.PFM", "CW_KHAN02.PFM", "CW_KHAN03.PFM", "CW_KHAN04.PFM", "CW_KMS00.PFM",
        "CW_KMS01.PFM",  "CW_KMS02.PFM",  "CW_PMS00.PFM",  "CW_PMS01.PFM",  "CW_PMS02.PFM",  "CW_KORK00.PFM",
        "CW_KORK10.PFM", "CW_KORK01.PFM", "CW_KORK08.PFM", "CW_KORK11.PFM", "CW_KORK09.PFM", "CW_KORK02.PFM",
        "CW_KORK05.PFM", "CW_KORK03.PFM", "CW_KORK06.PFM", "CW_KORK04.PFM", "CW_KORK07.PFM", "CW_KORKA.PFM",
        "CW_KORKB.PFM",  "CW_KORKC.PFM"};
    EXPECT_EQ(names_of("pfm_ksho"), ksho);
    EXPECT_EQ(names_of("pfm_kgrk"), kgrk);
    EXPECT_EQ(ksho.size() + kgrk.size(), 42u);
    qpx_test::TempDir dir;
    pfm_all(Report{}, dir.path());
    for (const auto* set : {&ksho, &kgrk})
        for (const std::string& name : *set) {
            const auto l = crlf_lines(dir.read(name));
            ASSERT_GE(l.size(), 3u) << name;
            EXPECT_EQ(l[0], name);
        }
}

// The assembled pages, whole: the design conditions with a joint, the one-pile stress table and
// the pinned-head pile-head values.
TEST(PileTemplates, AssembledPagesWhole) {
    qpx_test::TempDir dir;
    pfm_ksho(Report{}, dir.path());
    pfm_kgrk(Report{}, dir.path());
    EXPECT_EQ(dir.read("CW_KSHO6.PFM"),
              sj("CW_KSHO6.PFM\r\n6,2,2\r\n14,32\r\n"
                 "2,2\r\n 杭の種類,$00\r\n1011,1011\r\n"
                 "2,2\r\n,$01\r\n1110,1110\r\n"
                 "2,2\r\n 杭頭条件, 固  定\r\n1111,1111\r\n"
                 "2,2\r\n 杭先端条件,$02\r\n1111,1111\r\n"
                 "2,2\r\n 打設工法,$03\r\n1111,1111\r\n"
                 "2,2\r\n 杭の弾性係数,$04\r\n1111,1111\r\n"
                 "1111,1111\r\n"));
    // The place of the record of the severest place, one field per pile on the stress page.
    EXPECT_EQ(dir.read("CW_KORKC.PFM"),
              sj("CW_KORKC.PFM\r\n2\r\n"
                 " ※ 照査位置  前  杭：$01" + std::string(45, '^') + "\r\n"
                 "             後  杭：$02" + std::string(45, '^') + "\r\n"));
    EXPECT_EQ(dir.read("CW_KORK11.PFM"),
              sj("CW_KORK11.PFM\r\n18,2,1,0\r\n38,12\r\n"
                 "3,3\r\n,$00\r\n1111,1111\r\n"
                 "3,1\r\n軸方向力               N        (kN),$01 \r\n1111,1111\r\n"
                 "3,1\r\n曲げモーメント         M     (kN・m),$02 \r\n1111,1111\r\n"
                 "3,1\r\n座屈長                 L        (cm),$03 \r\n1111,1111\r\n"
                 "3,1\r\n断面二次半径           r        (cm),$04 \r\n1111,1111\r\n"
                 "3,1\r\nL/r                                 ,$05 \r\n1111,1111\r\n"
                 "3,1\r\n許容曲げ圧縮応力度    σ$Sba$Z   (N/mm$U2$Z),$06 \r\n1111,1111\r\n"
                 "3,1\r\n許容軸方向圧縮応力度  σ$Sca$Z   (N/mm$U2$Z),$07 \r\n1111,1111\r\n"
                 "3,1\r\n断面積                 A       (cm$U2$Z),$08 \r\n1111,1111\r\n"
                 "3,1\r\n断面係数               Z       (cm$U3$Z),$09 \r\n1111,1111\r\n"
                 "3,1\r\nσ   = N / A                 (N/mm$U2$Z),$10 \r\n1111,1111\r\n"
                 "3,1\r\nσ$Sbc$Z = M / Z                 (N/mm$U2$Z),$11 \r\n1111,1111\r\n"
                 "3,2\r\n軸方向が圧縮,$12\r\n1011,1011\r\n"
                 "3,3\r\nσ/σ$Sca$Z + σ$Sbc$Z/σ$Sba$Z,$13\r\n1010,1010\r\n"
                 "3,1\r\n,$14\r\n1110,1110\r\n"
                 "3,2\r\n軸方向が引張, \r\n1011,1011\r\n"
                 "3,2\r\n| σ$St$Z - σ$Sbt$Z |,$15\r\n1010,1010\r\n"
                 "3,1\r\n    許容引張応力度           (N/mm$U2$Z),$16\r\n1110,1110\r\n"));
    // The pinned-head tables go with the section-change method that halves the fixed head's
    // maximum wherever it lies, also in the protruding part: their page does not call it the
    // maximum below ground, and is otherwise the fixed-head page.
    std::string kms02 = dir.read("CW_KMS02.PFM");
    kms02.replace(0, 12, "CW_PMS02.PFM");
    const std::string below = sj("杭頭固定で計算した地中部のMmax           $03");
    ASSERT_NE(kms02.find(below), std::string::npos);
    kms02.replace(kms02.find(below), below.size(), sj("杭頭固定で計算したMmax                   $03"));
    EXPECT_EQ(dir.read("CW_PMS02.PFM"), kms02);
    const auto ksho7 = crlf_lines(dir.read("CW_KSHO7.PFM"));
    ASSERT_EQ(ksho7.size(), 3u + 13 * 3);
    EXPECT_EQ(ksho7[1], "13,3,2");
    EXPECT_EQ(ksho7[3 + 3 * 3 + 1], sj("継手位置             (m),$12 ,$32 "));   // after the length
    EXPECT_EQ(ksho7[3 + 12 * 3 + 1], sj("断面二次モーメント2(cm$U4$Z),$11 ,$31 "));
}

TEST(PileTemplates, LinesWhereASlipWouldShow) {
    qpx_test::TempDir dir;
    pfm_ksho(Report{}, dir.path());
    pfm_kgrk(Report{}, dir.path());
    // The allowable-stress table: 26 rows, the last six merging the second and third column.
    const auto k4 = crlf_lines(dir.read("CW_KSHO4.PFM"));
    ASSERT_EQ(k4.size(), 3u + 26 * 3);
    EXPECT_EQ(k4[1], "26,3,7");
    for (int row = 0; row < 26; ++row) {
        const bool merged = row >= 20;
        EXPECT_EQ(k4[3 + 3 * row], merged ? "3,3,@" : "3,3,3") << row;
        EXPECT_EQ(k4[3 + 3 * row + 2].back() == '@', merged) << row;
    }
    EXPECT_EQ(k4[3 + 12 * 3 + 1], sj(",          ─────    ,          ─────    "));
    // The caption of the joint: field 00 of 73 columns from column 3; the unfilled field 99.
    const auto k1 = crlf_lines(dir.read("CW_KORK01.PFM"));
    EXPECT_EQ(k1[2], "  $00" + std::string(70, '^'));
    EXPECT_EQ(k1[3], "");
    EXPECT_EQ(crlf_lines(dir.read("CW_KORK09.PFM"))[3], sj(" ※許容軸方向圧縮応力度 $99") + std::string(34, '^'));
    // Cp932 bytes where code points are pinned: the wave dash of the ranges, the full-width blank
    // of the moment heading, the box-drawing line of the formula.
    const std::string k0 = dir.read("CW_KORK00.PFM");
    EXPECT_NE(k0.find("m \x81\x60 $34"), std::string::npos);
    EXPECT_NE(dir.read("CW_KMS00.PFM").find("\x8B\xC8\x82\xB0\x81\x40\x81\x40\x81\x40,"), std::string::npos);
    EXPECT_NE(dir.read("CW_KORK04.PFM").find("= \x84\x9F\x84\x9F"), std::string::npos);
    // Row pages close their tables with the bottom rule their rows leave open.
    EXPECT_EQ(crlf_lines(dir.read("CW_KMS01.PFM")).back(), "1110,1110,1110,1110,0000");
    EXPECT_EQ(crlf_lines(dir.read("CW_KSHO3.PFM")).back(), "1110,1110,1110,1110,1110,1110");
    // Text pages' count lines.
    for (const auto& [name, n] : std::vector<std::pair<const char*, size_t>>{
             {"CW_KSHO1.PFM", 3}, {"CW_KSHO8.PFM", 13}, {"CW_KGRK02.PFM", 23}, {"CW_KHAN00.PFM", 6},
             {"CW_KHAN02.PFM", 7}, {"CW_KMS02.PFM", 6}, {"CW_KORK00.PFM", 2}, {"CW_KORK10.PFM", 1},
             {"CW_KORK02.PFM", 3}, {"CW_KORK05.PFM", 4}, {"CW_KORK04.PFM", 7}, {"CW_KORK07.PFM", 7},
             {"CW_KORKA.PFM", 3}, {"CW_KORKB.PFM", 2}}) {
        const auto l = crlf_lines(dir.read(name));
        EXPECT_EQ(l[1], std::to_string(n)) << name;
        EXPECT_EQ(l.size(), n + 2) << name;
    }
    EXPECT_EQ(crlf_lines(dir.read("CW_KGRK02.PFM"))[24],
              sj("    M =   V・e  = $07^^^^^ x $12^^^^^                    = $10^^^^^^ (kN・m)"));
}

}  // namespace
