// The page templates: the manifest and its attributes, the check of each page, same bytes twice.
#include "cp932.h"
#include "pfm.h"
#include "pfm_manifest.h"
#include "pfm_validate.h"
#include "report_run.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace {

PfmAttrs attrs_of(std::string_view attrs) {
    std::string err;
    const auto s = pfm_parse_attrs(attrs, err);
    EXPECT_TRUE(s) << err;
    return s ? *s : PfmAttrs{};
}

std::string join(const std::vector<std::string>& v) {
    std::string s;
    for (const std::string& x : v) s += x + "\n";
    return s;
}

// Every file of a folder with its bytes.
std::map<std::string, std::string> folder(const std::filesystem::path& dir) {
    std::map<std::string, std::string> m;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(e.path(), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        m[e.path().filename().string()] = s.str();
    }
    return m;
}

void write_every_template(const Report& r, const std::filesystem::path& dir) {
    pfm_all(r, dir);
    pfm_sij(r, dir);
    pfm_sym(r, dir);
    pfm_kfk(r, dir);
    pfm_cwdm(r, dir);
    pfm_gkt(r, dir);
    pfm_dkg(r, dir);
}

}  // namespace

TEST(Templates, BlankPageIsThreeLines) {
    qpx_test::TempDir dir;
    pfm_all(Report{}, dir.path());
    EXPECT_EQ(dir.read("BLANK00.PFM"), "BLANK00.PFM\r\n1\r\n\r\n");
}

TEST(Templates, EveryTemplateOfTheManifestPassesTheCheck) {
    size_t n = 0;
    for (const PfmWriter& w : pfm_manifest())
        for (const PfmPage& p : w.pages) {
            const PfmAttrs desc = attrs_of(p.attrs);
            EXPECT_EQ(join(pfm_validate(p.name, p.bytes, desc)), "") << w.name << " " << p.name;
            if (p.h14) {
                EXPECT_EQ(join(pfm_validate(p.name, p.bytes_h14, desc)), "") << p.name << " (h14)";
            }
            ++n;
        }
    EXPECT_GE(n, 1u);
}

TEST(Templates, TwoRunsWriteTheSameBytes) {
    for (int method : {1, 2, 3}) {
        Report r;
        r.cw.dasetsu_sw = method;
        r.cw.h14_sw = method - 1;
        qpx_test::TempDir a, b;
        write_every_template(r, a.path());
        write_every_template(r, b.path());
        EXPECT_EQ(folder(a.path()), folder(b.path()));
    }
}

TEST(Templates, AFileThatCannotBeCreatedEndsTheRunNamingIt) {
    qpx_test::TempDir dir;
    const std::string msg = qpx_test::fatal_message([&] { pfm_all(Report{}, dir / "gone"); });
    EXPECT_NE(msg.find("BLANK00.PFM"), std::string::npos) << msg;
}

TEST(Templates, TheDataFormatKeepsTrailingBlanksAndRefusesWhatItCannotWrite) {
    std::string err;
    EXPECT_EQ(pfm_from_source("A.PFM|\n1|\n  x  |\n", err), "A.PFM\r\n1\r\n  x  \r\n");
    EXPECT_EQ(pfm_from_source("A|\r\n|x||\n", err), "A\r\n|x|\r\n");   // only the last mark goes
    // A steel's mark, and a single brace, which the pages' formulas use.
    EXPECT_EQ(pfm_from_source("{{steel2.name}}:{{steel2.kst4}}-{{steel2.kcoef}}(lr-{{steel2.kst2}}) {x}|\n", err),
              "SKK490:185-1.2(lr-16) {x}\r\n");
    // The four code points the viewer expects.
    EXPECT_EQ(pfm_from_source("ⅰⅱⅲ√|\n", err), "\xFA\x40\xFA\x41\xFA\x42\x87\x95\r\n");
    const struct {
        const char* text;
        const char* why;
    } bad[] = {
        {"A.PFM|\n1|\n  x\n", "line 3: no end mark"},   // the trailing blanks were stripped with the mark
        {"A.PFM|\n1|\n\tx|\n", "line 3: a tab"},
        {"A.PFM|\n1|\n\xF0\x9F\x98\x80|\n", "line 3: a character that cp932 cannot encode"},
        // A steel's mark that names no value of the steels' table, or is not closed.
        {"A.PFM|\n{{steel3.name}}|\n", "line 2: the mark {{steel3.name}} names no steel's value"},
        {"A.PFM|\n{{steel1.kst9}}|\n", "line 2: the mark {{steel1.kst9}} names no steel's value"},
        {"A.PFM|\n{{steel1.name|\n", "line 2: the mark {{steel1.name is not closed"},
    };
    for (const auto& b : bad) {
        EXPECT_FALSE(pfm_from_source(b.text, err)) << b.text;
        EXPECT_EQ(err.substr(0, std::string(b.why).size()), b.why) << b.text;
    }
}

TEST(Templates, ManifestAttributes) {
    const PfmAttrs s = attrs_of("h14 empty-lines 00:3 03:8/36");
    EXPECT_TRUE(s.h14);
    EXPECT_TRUE(s.empty_lines);
    EXPECT_FALSE(s.second_height);
    EXPECT_EQ(s.fields.at(3), (std::vector<int>{8, 36}));
    std::string err;
    for (const char* bad : {"00:2", "00:", "00:3 00:4", "wide", "0:3", "00:9999"})
        EXPECT_FALSE(pfm_parse_attrs(bad, err)) << bad;
}

namespace {

// Sound pages of each form, and one defect at a time made in them.
const std::string kText = "T.PFM\r\n3\r\n\r\n  p$Sdw$Z = $00^^^ (kN)  \r\n$U2$Z $01\r\n";
const char* const kTextAttrs = "00:6 01:3";
const std::string kTable =
    "B.PFM\r\n1,3,1,0\r\n4,10,10\r\n3,3,@\r\nNo,$00 ,@\r\n1111,1011,@\r\n1111,1111,@\r\n";
const char* const kTableAttrs = "00:3";
const std::string kDrawing =
    "CW_X.pzk\r\n46  10\r\nL 1175  250 1200  300 0 3\r\nK  100  200   50   50    0 2\r\nH\r\n"
    "Y 1 2 3 4 30 20 2\r\nP 1 2 3 4 5 6 3\r\nA 1 2 3 2\r\n# " + sj("ルート") + "\r\n";

std::string with(std::string s, const std::string& from, const std::string& to) {
    const size_t at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return s.replace(at, from.size(), to);
}

}  // namespace

TEST(TemplateCheck, SoundPagesPass) {
    EXPECT_EQ(join(pfm_validate("T.PFM", kText, attrs_of(kTextAttrs))), "");
    EXPECT_EQ(join(pfm_validate("B.PFM", kTable, attrs_of(kTableAttrs))), "");
    EXPECT_EQ(join(pfm_validate("CW_X.PZK", kDrawing, attrs_of(""))), "");
    // A fixed drawing whose page gives them may hold empty lines and a second height line.
    EXPECT_EQ(join(pfm_validate("CW_X.PZK", kDrawing + "\r\n45 25\r\n", attrs_of("empty-lines second-height"))), "");
    // Lines with more entries than the head's columns, where the page is given so.
    std::string wide = with(with(kTable, "4,10,10", "4,10,10,5"), "3,3,@", "3,3,@,1");
    wide = with(with(wide, "1111,1011,@\r\n", "1111,1011,@,1111\r\n"), "1111,1111,@\r\n", "1111,1111,@,1111\r\n");
    EXPECT_EQ(join(pfm_validate("B.PFM", wide, attrs_of("00:3 extra-cells"))), "");
}

TEST(TemplateCheck, EachDefectIsFound) {
    const struct {
        const char* what;
        const char* problem;   // part of the message that names it
        std::string name, bytes;
        const char* desc;
    } cases[] = {
        {"count line off by one", "count 4, but 3", "T.PFM", with(kText, "\r\n3\r\n", "\r\n4\r\n"), kTextAttrs},
        {"name line", "not the page's name", "T.PFM", with(kText, "T.PFM", "t.pfm"), kTextAttrs},
        {"marker one caret short", "field 00 is 5 columns wide", "T.PFM", with(kText, "$00^^^", "$00^^"), kTextAttrs},
        {"field not in the manifest", "field 01 is not in the manifest", "T.PFM", kText, "00:6"},
        {"field of the manifest missing", "field 02 of width 4 is missing", "T.PFM", kText, "00:6 01:3 02:4"},
        {"a stray $", "neither a field nor", "T.PFM", with(kText, "(kN)", "$(kN)"), kTextAttrs},
        {"bare LF", "a line end other than CR LF", "T.PFM", with(kText, "\r\n$U2", "\n$U2"), kTextAttrs},
        {"no final line end", "no CR LF", "T.PFM", kText.substr(0, kText.size() - 2), kTextAttrs},
        {"radical sign as 81 E3", "87 95", "T.PFM", with(kText, "(kN)", "\x81\xE3kN)"), kTextAttrs},
        {"roman numeral as EE EF", "FA 40", "T.PFM", with(kText, "(kN)", "\xEE\xEFkN)"), kTextAttrs},
        {"@ in the codes only", "codes and cells differs", "B.PFM", with(kTable, "No,$00 ,@", "No,$00 ,x"), kTableAttrs},
        {"@ in the borders only", "codes and borders differs", "B.PFM", with(kTable, "1111,1011,@\r\n1111", "1111,1011,1111\r\n1111"), kTableAttrs},
        {"border not four 0/1 digits", "border \"1021\"", "B.PFM", with(kTable, "1111,1011", "1111,1021"), kTableAttrs},
        {"code outside 1 2 3 @", "code \"4\"", "B.PFM", with(kTable, "3,3,@", "3,4,@"), kTableAttrs},
        {"widths and columns differ", "2 widths for 3 columns", "B.PFM", with(kTable, "4,10,10", "4,10"), kTableAttrs},
        {"more entries than columns", "4 codes for 3 columns", "B.PFM", with(kTable, "3,3,@", "3,3,@,1"), kTableAttrs},
        {"rows and lines differ", "for 2 rows", "B.PFM", with(kTable, "1,3,1,0", "2,3,1,0"), kTableAttrs},
        {"placement beyond 7", "placement code beyond 7", "B.PFM", with(kTable, "1,3,1,0", "1,3,8,0"), kTableAttrs},
        {"first column merged", "merges into nothing", "B.PFM", with(with(with(kTable, "3,3,@", "@,3,@"), "No,$00", "@,$00"), "1111,1011,@\r\n1111", "@,1011,@\r\n1111"), kTableAttrs},
        {"K without its text line", "without its text line", "CW_X.PZK", kDrawing.substr(0, kDrawing.find("H\r\n")), ""},
        {"record with a field missing", "line 8: not a record", "CW_X.PZK", with(kDrawing, "A 1 2 3 2", "A 1 2 3"), ""},
        {"unknown record", "line 8: not a record", "CW_X.PZK", with(kDrawing, "A 1 2 3 2", "Q 1 2 3 2"), ""},
        {"empty line not given", "an empty line", "CW_X.PZK", kDrawing + "\r\n", ""},
        {"second height line not given", "a second height line", "CW_X.PZK", kDrawing + "45 25\r\n", ""},
        {"height line", "not a height line", "CW_X.PZK", with(kDrawing, "46  10", "46   10 2"), ""},
        {"name line", "not the drawing's name", "CW_X.PZK", with(kDrawing, "CW_X.pzk", "CW_Y.pzk"), ""},
    };
    for (const auto& c : cases) {
        const std::string found = join(pfm_validate(c.name, c.bytes, attrs_of(c.desc)));
        EXPECT_NE(found.find(c.problem), std::string::npos) << c.what << ": " << found;
    }
}

TEST(Templates, TheSetOfTheInstallationMethod) {
    const struct {
        int sw;
        const char* set;
    } cases[] = {{1, "pfm_sij1"}, {2, "pfm_sij2"}, {3, "pfm_sij3"}, {0, "pfm_sij3"}, {-1, "pfm_sij3"}, {9, "pfm_sij3"}};
    for (const auto& c : cases) {
        Report r;
        r.cw.dasetsu_sw = c.sw;
        EXPECT_EQ(pfm_method_set(r, "pfm_sij"), c.set) << c.sw;
    }
    // Every set the choice can name is a writer of the manifest.
    for (const char* base : {"pfm_sij", "pfm_sym"})
        for (int sw : {1, 2, 3}) {
            Report r;
            r.cw.dasetsu_sw = sw;
            const std::string set = pfm_method_set(r, base);
            bool found = false;
            for (const PfmWriter& w : pfm_manifest()) found = found || w.name == set;
            EXPECT_TRUE(found) << set;
        }
}

TEST(Templates, APageThatDiffersByTheSkinFrictionEditionTakesItsVariant) {
    const PfmPage pages[] = {{"A.PFM", "A.PFM\r\n1\r\n1996\r\n", "A.PFM\r\n1\r\n2002\r\n", "h14", true},
                             {"B.PFM", "B.PFM\r\n1\r\nsame\r\n", "", "", false}};
    const PfmWriter manifest[] = {{"pfm_x", "wr_x", "", pages}};
    for (int h14 : {0, 1, 2, -1}) {
        Report r;
        r.cw.h14_sw = h14;
        qpx_test::TempDir dir;
        pfm_write(manifest, "pfm_x", r, dir.path());
        EXPECT_EQ(dir.read("A.PFM"), h14 == 0 ? "A.PFM\r\n1\r\n1996\r\n" : "A.PFM\r\n1\r\n2002\r\n") << h14;
        EXPECT_EQ(dir.read("B.PFM"), "B.PFM\r\n1\r\nsame\r\n");
    }
    Report r;
    qpx_test::TempDir dir;
    EXPECT_NE(qpx_test::fatal_message([&] { pfm_write(manifest, "pfm_y", r, dir.path()); }).find("pfm_y"),
              std::string::npos);
}

// The legends give each quantity a unit of its kind, in every page and variant: a unit weight
// per cubic metre, the sea water's density in t/m3 (the pages multiply it by g to kN/m2), the
// allowable bearing capacity Ra (a force) under its own name, the curtain plate's design load W
// as the pressure that M = W l2/2 and S = W l make moments and forces of. Each mended line
// keeps the columns of the line it replaced.
TEST(Templates, LegendUnitsAgreeWithTheirQuantities) {
    const struct {
        const char* holds;
        const char* unit;   // the line carries it; "" for none
        const char* never;  // nor this
        size_t bytes;       // the line's length (cp932), 0 unchecked
    } rules[] = {
        {"単位体積重量", "(kN/m$U3$Z)", "のの", 0},
        {"γ : 杭の単位体積重量", "(kN/m$U3$Z)", "", 62},
        {"γw: 海水の単位体積重量", "(kN/m$U3$Z)", "", 62},
        {"海水の密度", " (t/m$U3$Z)", "tf/", 0},
        {"Ra : 杭の許容", "(kN)", "応力度", 0},
        {"W = $01^^^^", "(kN/m$U2$Z)   ", "・m/m", 0},
    };
    std::map<std::string, int> found;
    for (const PfmWriter& w : pfm_manifest())
        for (const PfmPage& p : w.pages)
            for (std::string_view bytes : {p.bytes, p.bytes_h14})
                for (const std::string& line : crlf_lines(std::string(bytes)))
                    for (const auto& rule : rules) {
                        if (line.find(sj(rule.holds)) == std::string::npos) continue;
                        ++found[rule.holds];
                        EXPECT_NE(line.find(sj(rule.unit)), std::string::npos) << p.name << ": " << to_utf8(line);
                        if (*rule.never) {
                            EXPECT_EQ(line.find(sj(rule.never)), std::string::npos) << p.name;
                        }
                        if (rule.bytes) {
                            EXPECT_EQ(line.size(), rule.bytes) << p.name << ": " << to_utf8(line);
                        }
                    }
    // The pages that carry them: the bearing-capacity pages of two installation methods (with
    // the two editions of one), the wave pages of the uniform pressure, the curtain-plate page.
    EXPECT_EQ(found["単位体積重量"], 22);   // with the unit weights of sea water of the load pages
    EXPECT_EQ(found["γ : 杭の単位体積重量"], 6);
    EXPECT_EQ(found["γw: 海水の単位体積重量"], 6);
    EXPECT_EQ(found["海水の密度"], 2);
    EXPECT_EQ(found["Ra : 杭の許容"], 12);
    EXPECT_EQ(found["W = $01^^^^"], 1);
}
