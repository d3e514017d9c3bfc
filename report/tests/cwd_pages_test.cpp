// The curtain-wall chapter's page templates and drawings as the program writes them: the two
// sets in their order, the pinned code points, the pages given as differences from others, and
// lines where a slip in transcription would misplace a value.
#include "cfmt.h"
#include "cp932.h"
#include "pfm.h"
#include "pfm_manifest.h"
#include "report_run.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using qpx_test::TempDir;

namespace {

std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out(1);
    for (char c : s)
        if (c == sep)
            out.emplace_back();
        else
            out.back() += c;
    return out;
}

struct Sets {
    TempDir dir;
    Sets() {
        pfm_cwdm(Report{}, dir.path());
        pfm_dkg(Report{}, dir.path());
    }
    std::vector<std::string> lines(const std::string& name) const { return crlf_lines(dir.read(name)); }
};

TEST(CwdTemplates, BothSetsInTheirOrder) {
    EXPECT_EQ(pages_of("pfm_cwdm"), (std::vector<std::string>{"CW_CWDM0.PFM", "CW_CWDM0.PZK"}));
    std::vector<std::string> want;
    for (int k = 0; k <= 20; ++k) want.push_back(cfmt("CW_DKG%02d.PFM", k));
    for (const char* n : {"CW_DKG03.PZK", "CW_DKG05.PZK", "CW_DKG06.PZK", "CW_DKG25.PFM", "CW_DKG26.PFM",
                          "CW_DKG27.PFM", "CW_DKG25.PZK", "CW_DKG27.PZK", "CW_DKH00.PFM", "CW_DKH00.PZK"})
        want.emplace_back(n);
    for (int k = 1; k <= 22; ++k) want.push_back(cfmt("CW_DKH%02d.PFM", k));
    EXPECT_EQ(pages_of("pfm_dkg"), want);
    // All written, the fatigue pages that no list places included.
    Sets s;
    for (const auto& n : want) EXPECT_TRUE(s.dir.exists(n)) << n;
    EXPECT_TRUE(s.dir.exists("CW_CWDM0.PZK"));
}

TEST(CwdTemplates, CountLinesOfTheTextPages) {
    const std::vector<std::pair<const char*, size_t>> counts = {
        {"CW_CWDM0.PFM", 63}, {"CW_DKG00.PFM", 5},  {"CW_DKG01.PFM", 8},  {"CW_DKG02.PFM", 6},
        {"CW_DKG13.PFM", 24}, {"CW_DKG14.PFM", 17}, {"CW_DKG03.PFM", 26}, {"CW_DKG04.PFM", 31},
        {"CW_DKG05.PFM", 28}, {"CW_DKG06.PFM", 40}, {"CW_DKG08.PFM", 7},  {"CW_DKG25.PFM", 27},
        {"CW_DKG27.PFM", 26}, {"CW_DKH00.PFM", 47}, {"CW_DKH01.PFM", 1},  {"CW_DKH14.PFM", 9}};
    Sets s;
    for (const auto& [name, n] : counts) {
        const auto l = s.lines(name);
        ASSERT_GE(l.size(), 2u) << name;
        EXPECT_EQ(l[0], name);
        EXPECT_EQ(l[1], std::to_string(n)) << name;
        EXPECT_EQ(l.size(), n + 2) << name;
    }
    for (const char* n : {"CW_DKH18.PFM", "CW_DKH19.PFM", "CW_DKH20.PFM"})
        EXPECT_EQ(s.dir.read(n), std::string(n) + "\r\n1\r\n\r\n");
    // The statement of a run without fatigue waves, in the style of the chapter's conclusions.
    EXPECT_EQ(s.dir.read("CW_DKH21.PFM"),
              "CW_DKH21.PFM\r\n2\r\n\r\n" + sj("    疲労検討の波が設定されていないため、疲労に対する検討は行わない") + "\r\n");
}

// ⅰ ⅱ ⅲ as FA 40..42 and the radical sign as 87 95, where the pages use them.
TEST(CwdTemplates, PinnedCodePoints) {
    const struct {
        const char* page;
        size_t line;   // counted from 1 after the count line
        std::string starts;
    } cases[] = {
        {"CW_DKG03.PFM", 4, "\xFA\x40)"},  {"CW_DKG04.PFM", 3, "\xFA\x41)"}, {"CW_DKG05.PFM", 5, "\xFA\x40)"},
        {"CW_DKG06.PFM", 5, "\xFA\x40)"},  {"CW_DKG08.PFM", 4, "\xFA\x41)"}, {"CW_DKG25.PFM", 3, "\xFA\x42)"},
        {"CW_DKH00.PFM", 3, " \xFA\x40)"}, {"CW_DKH00.PFM", 18, " \xFA\x41)"},
    };
    Sets s;
    for (const auto& c : cases) {
        const auto l = s.lines(c.page);
        ASSERT_LT(c.line + 1, l.size());
        EXPECT_EQ(l[c.line + 1].substr(0, c.starts.size()), c.starts) << c.page << " " << c.line;
    }
    const auto pzk = s.lines("CW_CWDM0.PZK");
    ASSERT_EQ(pzk.size(), 46u);
    EXPECT_EQ(pzk[39], "# \x87\x95");
    EXPECT_EQ(pzk[1], "46 60");
    EXPECT_EQ(pzk[45], "L  640 3390 2185 3390 0 3");
    // No other spelling of these characters anywhere in the two sets.
    for (const auto& n : pages_of("pfm_dkg")) {
        const std::string b = s.dir.read(n);
        EXPECT_EQ(b.find("\x81\xE3"), std::string::npos) << n;
        EXPECT_EQ(b.find("\xEE\xEF"), std::string::npos) << n;
    }
}

// Pages given as another page with a different head: only the lines named differ.
TEST(CwdTemplates, PagesThatDifferOnlyInTheirHeadLines) {
    Sets s;
    const struct {
        const char* a;
        const char* b;
        std::vector<size_t> differing;   // line indexes from 0 (the name line)
    } cases[] = {
        {"CW_DKG17.PFM", "CW_DKG18.PFM", {0, 1}},
        {"CW_DKG19.PFM", "CW_DKG20.PFM", {0, 1}},
        {"CW_DKH05.PFM", "CW_DKH06.PFM", {0, 5, 6}},   // the border flags of the first column
        {"CW_DKH12.PFM", "CW_DKH13.PFM", {0, 5, 6}},
    };
    for (const auto& c : cases) {
        const auto a = s.lines(c.a), b = s.lines(c.b);
        ASSERT_EQ(a.size(), b.size()) << c.a;
        std::vector<size_t> diff;
        for (size_t k = 0; k < a.size(); ++k)
            if (a[k] != b[k]) diff.push_back(k);
        EXPECT_EQ(diff, c.differing) << c.a << " " << c.b;
    }
    EXPECT_EQ(s.lines("CW_DKG18.PFM")[1], "16,3,1");
    EXPECT_EQ(s.lines("CW_DKG20.PFM")[1], "12,2,1");
    EXPECT_EQ(s.lines("CW_DKH06.PFM")[5], "1010,1111,1111,1111,1111,1111,1111,1111");

    // The force page without the seismic block: lines 1-10 and 18-23 of the other, and its own
    // last line.
    const auto f13 = s.lines("CW_DKG13.PFM"), f14 = s.lines("CW_DKG14.PFM");
    ASSERT_EQ(f14.size(), 19u);
    EXPECT_EQ(std::vector(f14.begin() + 2, f14.begin() + 12), std::vector(f13.begin() + 2, f13.begin() + 12));
    EXPECT_EQ(std::vector(f14.begin() + 12, f14.begin() + 18), std::vector(f13.begin() + 19, f13.begin() + 25));
    EXPECT_EQ(f14[18], sj("      Smax =  P・l =  $14^^^^ x $16^^                  = $22^^^^ (kN)"));
}

TEST(CwdTemplates, TheDrawingsAndTheirSpecialLines) {
    Sets s;
    const auto dkh00 = s.lines("CW_DKH00.PZK");
    ASSERT_EQ(dkh00.size(), 14u);
    EXPECT_EQ(dkh00[1], "45 50");
    EXPECT_EQ(dkh00[6], "");
    EXPECT_EQ(dkh00[9], "");
    EXPECT_EQ(std::count(dkh00.begin(), dkh00.end(), ""), 2);
    EXPECT_EQ(dkh00[13], "P 1950 4000 1650 3850 1950 3700 3");
    // A second height line among the records.
    const auto g25 = s.lines("CW_DKG25.PZK"), g27 = s.lines("CW_DKG27.PZK");
    ASSERT_EQ(g25.size(), 21u);
    EXPECT_EQ(g25[1], "45 26");
    EXPECT_EQ(g25[8], "45 25");
    EXPECT_EQ(g25[9], "P 989 1890 989 1920 959 1920 3");
    ASSERT_EQ(g27.size(), 12u);
    EXPECT_EQ(g27[1], "45 24");
    EXPECT_EQ(g27[8], "45 23");
    EXPECT_EQ(g27[11], "P 1500 2190 1200 2040 1500 1890 3");
    for (const char* n : {"CW_DKG03.PZK", "CW_DKG05.PZK", "CW_DKG06.PZK"}) {
        const auto l = s.lines(n);
        ASSERT_EQ(l.size(), 4u) << n;
        EXPECT_EQ(l[1], "45 26") << n;
    }
    EXPECT_EQ(s.lines("CW_DKG06.PZK")[3], "P 3225 1600 2925 1450 3225 1300 3");
}

TEST(CwdTemplates, TableRowsAndSingleCharacters) {
    Sets s;
    // Every row of the Kuroda/Hiroi fatigue-wave page has seven cells, its label rows included.
    const auto h03 = s.lines("CW_DKH03.PFM");
    ASSERT_EQ(h03.size(), 3u + 3 * 16 + 1);
    for (size_t k = 2; k < h03.size(); ++k) EXPECT_EQ(split(h03[k], ',').size(), 7u) << k;
    // One percent sign, not a doubled escape.
    const std::string g08 = s.dir.read("CW_DKG08.PFM");
    EXPECT_EQ(std::count(g08.begin(), g08.end(), '%'), 1);
    EXPECT_NE(g08.find("70%\r\n"), std::string::npos);
    // The chloride page's extra third entries stay as written.
    const auto g12 = s.lines("CW_DKG12.PFM");
    EXPECT_EQ(g12[3], "2,@,@");
    EXPECT_EQ(g12[6], "3,3");
    EXPECT_EQ(g12[8], "1111,1111,1111");
    EXPECT_EQ(g12.back(), "1111,1111,1111");
    // The surface chloride table has no closing line.
    EXPECT_EQ(s.lines("CW_DKG26.PFM").size(), 3u + 3 * 3);
}

// Lines where a slip would misplace a value: fields with several places and widths.
TEST(CwdTemplates, LinesOfTheFormulaPages) {
    const struct {
        const char* page;
        size_t line;
        const char* text;
    } cases[] = {
        {"CW_CWDM0.PFM", 2, "最大波圧は$00^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^"},
        {"CW_CWDM0.PFM", 9, "      $02^^^     $03^^^    $02^^^"},
        {"CW_CWDM0.PFM", 35, "          =   2x15x$11^^^^^ + (15x$11^^^^^)$U2$Z - 15x$11^^^^^     = $12^^"},
        {"CW_CWDM0.PFM", 63, "       = $22^^^^^^ (N/mm$U2$Z)  $24  τa =  $23^^ (N/mm$U2$Z) ・・・ $25"},
        {"CW_DKG01.PFM", 8, "      P = γ$Sf$Z・(P$S1$Z + P$S2$Z)  = $11^ x ($09^^^ +$10^^^^)  = $12^^^^ (kN/m$U2$Z)"},
        {"CW_DKG02.PFM", 4, "      P = γ$Sf$Z・Pw = $13^ x$23^^^^                     = $14^^^^ (kN/m$U2$Z)"},
        {"CW_DKH00.PFM", 39, "  V$Srcd$Z = V$Scd$Z・1 - ─── ・1 - ────"},
        {"CW_DKH01.PFM", 1, "$00^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^^"},
        {"CW_DKH14.PFM", 6, "       = $00^^ x $01^^ x $02^^ x $03^^ x $04^^^ x $05^^ / $06^"},
    };
    Sets s;
    for (const auto& c : cases) {
        const auto l = s.lines(c.page);
        ASSERT_LT(c.line + 1, l.size()) << c.page;
        EXPECT_EQ(l[c.line + 1], sj(c.text)) << c.page << " line " << c.line;
    }
}

}  // namespace
