// The page templates of the joint chapter (both design methods), the rigid-body check, the
// embedment lengths and the results summary, as the program writes them: each set in its order
// and by its design method, the count lines, the one-line pages, the fixed drawings, and lines
// where a slip in transcription would misplace a value or a special character.
#include "cp932.h"
#include "pfm.h"
#include "pfm_manifest.h"
#include "report_run.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

TEST(JointTemplates, EachWriterItsPagesInOrder) {
    struct Row {
        const char* writer;
        std::vector<std::string> pages;
    } rows[] = {
        {"pfm_kfk",
         {"CW_KFK01.PFM", "CW_KFK02.PFM", "CW_KFK03.PFM", "CW_KFK04.PFM", "CW_KFK05.PFM", "CW_KFK06.PFM",
          "CW_KFK07.PFM", "CW_KFK08.PFM", "CW_KFK09.PFM", "CW_KFK10.PFM", "CW_KFK11.PFM", "CW_KFK.PZK"}},
        {"pfm_gkt",
         {"CW_GKT00.PFM", "CW_GKT01.PFM", "CW_GKT02.PFM", "CW_GKT03.PFM", "CW_GKT04.PFM", "CW_GKT05.PFM",
          "CW_GKT06.PFM", "CW_GKT07.PFM", "CW_GKT00.PZK", "CW_GKT01.PZK", "CW_GKT08.PFM"}},
        {"pfm_chk",
         {"CW_CHK00.PFM", "CW_CHK01.PFM", "CW_CHK07.PFM", "CW_CHK08.PFM", "CW_CHK10.PFM", "CW_CHK11.PFM",
          "GKT_SNP1.PFM", "GKT_SNP2.PFM", "GKT_SYO1.PFM", "GKT_SYO2.PFM", "GKT_SYO3.PFM", "GKT_SYO4.PFM",
          "GKT_SYO5.PFM"}},
        {"pfm_gtc", {"CW_GTC0.PFM"}},
        {"pfm_kunei",
         {"KU_NEI0.PFM", "KU_NEI0.PZK", "KU_NEI1.PFM", "KU_NEI2.PFM", "KU_NEI3.PFM", "KU_NEI4.PFM", "KU_TUGI.PFM"}},
        {"pfm_kek", {"CW_KEK00.PFM", "CW_KEK01.PFM", "CW_KEK02.PFM", "CW_KEK03.PFM"}},
    };
    for (const Row& row : rows) EXPECT_EQ(pages_of(row.writer), row.pages) << row.writer;
}

// A run writes the joint pages of its own design method only; the rigid-body, embedment and
// summary pages are written in every run, the summary although no list names it.
TEST(JointTemplates, EachRunWritesItsMethodsSet) {
    const std::vector<std::string> allow = pages_of("pfm_kfk");
    std::vector<std::string> limit = pages_of("pfm_gkt");
    for (const std::string& p : pages_of("pfm_chk")) limit.push_back(p);
    for (const char* set : {"allow_goda_driven", "limit_kuroda_inner"}) {
        auto dir = report_run(set);
        const bool is_allow = std::string(set).rfind("allow", 0) == 0;
        for (const std::string& p : allow) EXPECT_EQ(dir->exists(p), is_allow) << set << " " << p;
        for (const std::string& p : limit) EXPECT_EQ(dir->exists(p), !is_allow) << set << " " << p;
        for (const char* w : {"pfm_gtc", "pfm_kunei", "pfm_kek"})
            for (const std::string& p : pages_of(w)) EXPECT_TRUE(dir->exists(p)) << set << " " << p;
    }
}

struct Written {
    qpx_test::TempDir dir;
    Written() {
        pfm_kfk(Report{}, dir.path());
        pfm_gkt(Report{}, dir.path());
        pfm_all(Report{}, dir.path());
    }
    std::vector<std::string> lines(const std::string& name) const { return crlf_lines(dir.read(name)); }
};

TEST(JointTemplates, CountLinesOfTheTextPages) {
    const std::vector<std::pair<const char*, size_t>> counts = {
        {"CW_KFK01.PFM", 56}, {"CW_KFK02.PFM", 21}, {"CW_KFK03.PFM", 12}, {"CW_KFK04.PFM", 12}, {"CW_KFK05.PFM", 9},
        {"CW_KFK08.PFM", 1},  {"CW_KFK11.PFM", 2},  {"CW_GKT00.PFM", 23}, {"CW_GKT01.PFM", 14}, {"CW_GKT02.PFM", 15},
        {"CW_GKT03.PFM", 15}, {"CW_GKT04.PFM", 25}, {"CW_GKT05.PFM", 14}, {"CW_GKT06.PFM", 11}, {"CW_GKT07.PFM", 13},
        {"CW_GKT08.PFM", 1},  {"CW_GTC0.PFM", 50},  {"KU_NEI0.PFM", 20},  {"KU_NEI4.PFM", 9},   {"KU_TUGI.PFM", 9},
        {"CW_KEK00.PFM", 1},  {"CW_KEK01.PFM", 3}};
    Written w;
    for (const auto& [name, n] : counts) {
        const auto l = w.lines(name);
        ASSERT_GE(l.size(), 2u) << name;
        EXPECT_EQ(l[0], name);
        EXPECT_EQ(l[1], std::to_string(n)) << name;
        EXPECT_EQ(l.size(), n + 2) << name;
    }
    // The one-line pages: an empty line, and a line of one 67-column field.
    EXPECT_EQ(w.dir.read("CW_KFK08.PFM"), "CW_KFK08.PFM\r\n1\r\n\r\n");
    EXPECT_EQ(w.dir.read("CW_GKT08.PFM"), "CW_GKT08.PFM\r\n1\r\n $00" + std::string(64, '^') + "\r\n");
    EXPECT_EQ(w.dir.read("CW_KEK00.PFM"), "CW_KEK00.PFM\r\n1\r\n" + sj("【 計算結果一覧 】") + "\r\n");
}

TEST(JointTemplates, TheFixedDrawings) {
    Written w;
    const auto kfk = w.lines("CW_KFK.PZK");
    ASSERT_EQ(kfk.size(), 45u);
    EXPECT_EQ(kfk[0], "CW_KFK.PZK");
    EXPECT_EQ(kfk[1], "46  15");
    // Lines 3 to 45: 39 records, four of them texts, each followed by its letter.
    int records = 0;
    std::vector<std::string> letters;
    for (size_t i = 2; i < kfk.size(); ++i, ++records)
        if (kfk[i][0] == 'K') letters.push_back(kfk[++i]);
    EXPECT_EQ(records, 39);
    EXPECT_EQ(letters, (std::vector<std::string>{"h", "l", "ht", "D"}));
    EXPECT_EQ(kfk[2], "L  500  200 2000  200 0 2");
    EXPECT_EQ(kfk[29], "Y 2300  200 2300  500 30 20 2");
    EXPECT_EQ(kfk[30], "K 2300  400   80   80     0 2");
    EXPECT_EQ(kfk[42], "Y 1000 1400 1500 1400 30 20 2");

    // The radical signs, with their one-blank height lines, each file ending with its line end.
    EXPECT_EQ(w.dir.read("CW_GKT00.PZK"), sj("CW_GKT00.PZK\r\n46 10\r\n# 特性値 (公式) ルート\r\n") +
                                              "L  445 555  450  550 0 3\r\nL  450 550  500  600 0 3\r\n"
                                              "L  500 600  550  280 0 3\r\nL  550 280  950  280 0 3\r\n");
    const std::string root = sj("# 特性値 (式) ルート\r\n");
    EXPECT_EQ(w.dir.read("CW_GKT01.PZK"), "CW_GKT01.PZK\r\n46 10\r\n" + root +
                                              "L  500  650  550  700 0 3\r\nL  550  700  600  380 0 3\r\n"
                                              "L  600  380 1200  380 0 3\r\n" + root +
                                              "L 1800  650 1850  700 0 3\r\nL 1850  700 1900  380 0 3\r\n"
                                              "L 1900  380 2800  380 0 3\r\n");
    // Over KU_NEI0: from the bottom of page line 10 (y 1000) up above the top of line 8 (y 700).
    EXPECT_EQ(w.dir.read("KU_NEI0.PZK"), "KU_NEI0.PZK\r\n46 19\r\n" + root +
                                             "L  450  950  500 1000 0 3\r\nL  500 1000  550  680 0 3\r\n"
                                             "L  550  680  850  680 0 3\r\n");
    const auto nei0 = w.lines("KU_NEI0.PFM");
    EXPECT_EQ(nei0[2 + 7], sj("            k$Sh$Z・D"));
    EXPECT_EQ(nei0[2 + 8], sj("    β = $S4$Z ───"));
    EXPECT_EQ(nei0[2 + 9], sj("             4EI"));
}

// Lines with the characters and the field positions that a slip would get wrong.
TEST(JointTemplates, PinnedLines) {
    struct Case {
        const char* page;
        size_t line;  // from 1 after the count line, or after the head line of a table page
        const char* text;
    } cases[] = {
        {"CW_KFK01.PFM", 6, "   σ$Scv$Z = ───── ≦ σ$Sca$Z"},
        {"CW_KFK01.PFM", 37, "          h'・(2・l + D + 2・h')"},
        {"CW_KFK01.PFM", 56, "    h$St$Z   : 垂直方向の引き抜きせん断力に抵抗するフーチングの有効厚さ  (mm)"},
        {"CW_KFK02.PFM", 2, "〔$00^^^〕"},
        {"CW_KFK02.PFM", 12, "        = $03^^^^^^^^ (N/mm$U2$Z)   $05  σ$Sca$Z =  $04^^  (N/mm$U2$Z) ・・・ $06"},
        {"CW_KFK02.PFM", 19, "             π・(D + h)・h       π x( $02^^^ + $07^^^ )x$07^^^"},
        {"CW_KFK04.PFM", 10, "            D・l      D・l$U2$Z      $01^^^ x $02^^^    $01^^^ x $02^^^$U2$Z"},
        {"CW_KFK05.PFM", 9, "        = $04^^^^^^^^ (N/mm$U2$Z)   $06   τ$Sa$Z =  $05^^ (N/mm$U2$Z) ・・・ $07"},
        {"CW_KFK11.PFM", 1, "     ※ 地震時の場合、上記の許容応力度を割増して使用する"},
        {"CW_GKT04.PFM", 23, "   γ$Si$Z・S$Sd$Z/V$Spcd$Z =  $15^^ x $16^^^^^ / $14^^^^^ = $17^^^^^ $20 1.0 ・・・ $21"},
        {"CW_GKT05.PFM", 3, "     Ψ  =  π・D =  π x $01^^ =  $02^^^^^ m"},
        {"CW_GKT05.PFM", 5, "    f$Sbod$Z =  0.11 f'$Sck$Z$U2/3$Z/γ$Sm$Z =  (0.11x$03^^^$U2/3$Z/$09^^)x10$U3$Z =  $04^^^ kN/m$U2$Z"},
        {"CW_GKT01.PFM", 11, "    ψ   : 杭の外周長 (m)"},
        {"CW_GKT07.PFM", 12, "                     $20  f$Spcd$Z／γ$Sb$Z =  $03^^^/$09^^ =  $10^^^^^^^^ (kN/m$U2$Z) ・・・ $21"},
        {"CW_GTC0.PFM", 8, "     ───── > ───"},
        {"CW_GTC0.PFM", 36, "      ───── = $06^^^^^  $08 ─── = $07^^   ・・・  $09"},
        {"CW_GTC0.PFM", 50, "   A$Sax$Z = $26^^^^^^^^^^   A$Say$Z = $27^^^^^^^^^^   A$Saa$Z = $28^^^^^^^^^^"},
        {"KU_NEI0.PFM", 6, "    β$S1$Z・l$S1$Z＋β$S2$Z・l$S2$Z＋・・・＋β$Si$Z・l$Si$Z ≧ $01^"},
        {"KU_NEI4.PFM", 8, "    　計算根入れ深度    EL  =  $01^^^^^ -$03^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^"},
        {"KU_TUGI.PFM", 8, "    　計算した深度          $01^^^^^ - $03^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^"},
        {"KU_NEI1.PFM", 6, "No,有効厚,Kh,I,β,Σβl"},
        {"CW_KEK02.PFM", 6, "応力度,前  杭,$01,$02,$17,$18"},
        {"CW_CHK11.PFM", 21, ",,$14 ,$15 ,$16 ,$17 ,$18 "},
        {"CW_CHK11.PFM", 47, "1110,1110,1110,1110,1110,1110,1110"},
        {"CW_CHK10.PFM", 26, "1110,1111,1111,1111,1111,1111,1111"},
        {"GKT_SYO1.PFM", 9, ",H (kN),V (kN),V (kN),M (kN・m)"},
        {"CW_KFK10.PFM", 5, "3,3"},
    };
    Written w;
    for (const Case& c : cases) {
        const auto l = w.lines(c.page);
        ASSERT_LT(c.line + 1, l.size()) << c.page << " " << c.line;
        EXPECT_EQ(l[c.line + 1], sj(c.text)) << c.page << " line " << c.line;
    }
    // Code points the pages pin: the box-drawing bar, the ideographic space, fullwidth plus.
    EXPECT_EQ(sj("─　＋Ψψ"), "\x84\x9f\x81\x40\x81\x7b\x83\xb5\x83\xd5");
}

}  // namespace
