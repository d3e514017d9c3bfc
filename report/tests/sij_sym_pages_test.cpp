// The page templates of the bearing-capacity and negative-friction chapters: the set each
// installation method writes, the lines the skin-friction edition changes, bytes of the special
// characters, and our own slip-layer and bearing-sum pages against the pages they stand with.
#include "cp932.h"
#include "pfm.h"
#include "report_run.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using qpx_test::TempDir;

namespace {

std::set<std::string> written(int dasetsu, int h14, TempDir& d) {
    Report r;
    r.cw.dasetsu_sw = dasetsu;
    r.cw.h14_sw = h14;
    pfm_sij(r, d.path());
    pfm_sym(r, d.path());
    std::set<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(d.path())) out.insert(e.path().filename().string());
    return out;
}

std::set<std::string> names(const char* stem, std::initializer_list<int> numbers, const char* ext = ".PFM") {
    std::set<std::string> out;
    for (int n : numbers) {
        char b[32];
        std::snprintf(b, sizeof b, "%s%02d%s", stem, n, ext);
        out.insert(b);
    }
    return out;
}

std::set<std::string> join(std::initializer_list<std::set<std::string>> parts) {
    std::set<std::string> out;
    for (const auto& p : parts) out.insert(p.begin(), p.end());
    return out;
}

TEST(SijSymPages, TheSetOfEachInstallationMethod) {
    const auto common = names("CW_SIJ", {24, 25, 26, 27, 30, 31, 32, 40, 41, 42, 43, 44});
    const auto driven = join({common, names("CW_SIJ", {0, 1, 2, 3, 4, 5, 6, 7, 50, 51, 52}), names("CW_SIJ", {0, 5}, ".PZK"),
                              names("CW_SYM", {0, 1, 2, 3, 4, 5, 6, 7, 8, 24, 30, 31, 35, 36, 48}), names("CW_SYM", {0, 1, 7}, ".PZK")});
    const auto road = join({common, names("CW_SIJ", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 50, 51, 52}),
                            names("CW_SYM", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 24, 30, 32, 34, 35, 47, 48})});
    // The fishing-port set writes no CW_SYM03.
    const auto fishing = join({common, names("CW_SIJ", {0, 1, 2, 3, 4, 5, 6, 7, 8, 50, 51, 52}), names("CW_SIJ", {0, 5}, ".PZK"),
                               names("CW_SYM", {0, 1, 2, 4, 5, 6, 7, 8, 9, 24, 30, 33, 35, 47, 48}), names("CW_SYM", {0, 8, 33}, ".PZK")});
    const struct {
        int dasetsu;
        const std::set<std::string>& want;
    } rows[] = {{1, driven}, {2, road}, {3, fishing}, {0, fishing}, {4, fishing}};
    for (const auto& t : rows) {
        TempDir d;
        EXPECT_EQ(written(t.dasetsu, 0, d), t.want) << t.dasetsu;
    }
}

// Lines of a file, numbered from 1 as the file counts them.
std::vector<std::string> file_lines(const TempDir& d, const std::string& name) { return crlf_lines(d.read(name)); }

TEST(SijSymPages, TheSkinFrictionEditionChangesExactlyItsLines) {
    TempDir a, b;
    const auto files = written(2, 0, a);
    ASSERT_EQ(written(2, 1, b), files);
    // File -> the text lines (counted after the count line) that differ, and the line count.
    const std::map<std::string, std::pair<std::vector<int>, int>> want = {
        {"CW_SIJ00.PFM", {{2}, 38}}, {"CW_SIJ01.PFM", {{2}, 29}}, {"CW_SIJ50.PFM", {{2, 6}, 43}},
        {"CW_SIJ51.PFM", {{2, 6}, 34}}, {"CW_SYM00.PFM", {{4, 19, 31}, 55}}};
    for (const std::string& f : files) {
        const auto la = file_lines(a, f), lb = file_lines(b, f);
        ASSERT_EQ(la.size(), lb.size()) << f;
        std::vector<int> diff;
        for (size_t i = 0; i < la.size(); ++i)
            if (la[i] != lb[i]) diff.push_back(static_cast<int>(i) - 1);
        if (f == "CW_SYM30.PFM") {   // our table page: the caption's formula and the product headings
            EXPECT_EQ(diff, (std::vector<int>{3, 6})) << f;
            continue;
        }
        const auto w = want.find(f);
        if (w == want.end()) {
            EXPECT_TRUE(diff.empty()) << f;
            continue;
        }
        EXPECT_EQ(diff, w->second.first) << f;
        EXPECT_EQ(la[1], std::to_string(w->second.second)) << f;
        EXPECT_EQ(static_cast<int>(la.size()) - 2, w->second.second) << f;
    }
    EXPECT_EQ(file_lines(a, "CW_SIJ00.PFM")[3], sj("    Ru = qd・Ap + U・( ΣNi・Li + Σ0.5・Cai・Li )"));
    EXPECT_EQ(file_lines(b, "CW_SIJ00.PFM")[3], sj("    Ru = qd・Ap + U・( Σ2・Ni・Li + Σ0.8・Cai・Li )"));
}

TEST(SijSymPages, SpecialCharactersAsTheirCodePageBytes) {
    TempDir driven, road, fishing;
    written(1, 0, driven);
    written(2, 0, road);
    written(3, 0, fishing);
    const struct {
        const TempDir& dir;
        const char* file;
        size_t line;   // counted from 1 over the whole file
        std::string bytes;
    } rows[] = {
        // "≧" 81 86 in the verdict line of the push-in check.
        {driven, "CW_SIJ24.PFM", 6,
         sj("   許容軸方向支持力 ") + "\x81\x86" + sj(" 軸方向力 + 杭の自重                ならば  OK")},
        // The full-width blank 81 40 of the road-bridge layer table's heading.
        {road, "CW_SIJ02.PFM", 8, "," + sj("層") + "\x81\x40" + sj("厚,平均 N値,,付着力,")},
        // "─" 84 9F, "｛" 81 6F and "｝" 81 70.
        {fishing, "CW_SIJ07.PFM", 5, "    Ra =  \x84\x9f\x84\x9f\x84\x9f x\x81\x6f 200 x $00^^ x$01^^ x$02^^^^ "},
        {fishing, "CW_SIJ07.PFM", 7, "               + ($03^^^+$04^^^) x$05^^^^ \x81\x70-$06^^^^$07^^^^^ = $08^^^^ (kN)"},
        // "～" 81 60.
        {fishing, "CW_SIJ00.PFM", 13, sj("        (杭先端より下へ1.0d") + "\x81\x60" + sj("上へ4.0dの間の実測N値の平均)")},
        // "≦" 81 85 and "・" 81 45 of the stability page.
        {road, "CW_SYM24.PFM", 8, "  Ra     \x81\x85 \x84\x9f\x84\x9f\x81\x45Rp - Rnf,max"},
        // "Σ" 83 B0, "τ" 83 D1 and "ψ" 83 D5 of our fishing-port slip-layer page.
        {fishing, "CW_SYM33.PFM", 6,
         "  Rnf,max = ( \x83\xb0" "2\x81\x45Nsi\x81\x45Lsi + \x83\xb0" "10\x81\x45Nci\x81\x45Lci + "
         "\x83\xb0\x83\xd1i\x81\x45Li )\x81\x45\x83\xd5"},
    };
    for (const auto& t : rows) {
        const auto l = file_lines(t.dir, t.file);
        ASSERT_GE(l.size(), t.line) << t.file;
        EXPECT_EQ(l[t.line - 1], t.bytes) << t.file << " line " << t.line;
    }
}

// The grid column of each byte of a page line, markup codes taking none.
std::string char_at_column(const std::string& line, int col) {
    int c = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '$' && i + 1 < line.size() && (line[i + 1] == 'S' || line[i + 1] == 'U' || line[i + 1] == 'Z')) {
            ++i;
            continue;
        }
        const bool wide = is_lead_byte(static_cast<unsigned char>(line[i]));
        if (c == col) return line.substr(i, wide ? 2 : 1);
        c += wide ? 2 : 1;
        if (wide) ++i;
    }
    return "";
}

// The bars of a drawing's "L" records, each at the top of a text line, stand over an "N".
void bars_over_n(const TempDir& d, const std::string& page, const std::string& drawing) {
    const auto text = file_lines(d, page);
    const auto recs = file_lines(d, drawing);
    int bars = 0;
    for (const std::string& rec : recs) {
        if (rec.rfind("L ", 0) != 0) continue;
        std::istringstream in(rec.substr(2));
        int x1, y1, x2, y2;
        in >> x1 >> y1 >> x2 >> y2;
        ASSERT_EQ(y1, y2) << drawing;
        ASSERT_EQ(y1 % 100, 0) << drawing;
        const size_t line = static_cast<size_t>(y1 / 100) + 2;   // after the name and count lines
        ASSERT_LT(line, text.size()) << drawing;
        EXPECT_EQ(char_at_column(text[line], x1 / 50), "N") << drawing << " " << rec;
        ++bars;
    }
    EXPECT_GT(bars, 0) << drawing;
}

TEST(SijSymPages, OurSlipLayerPagesStandWithTheirDrawings) {
    TempDir driven, road, fishing;
    written(1, 0, driven);
    written(2, 0, road);
    written(3, 0, fishing);
    // The fishing-port method page's bars, as given and as moved on our slip-layer page.
    bars_over_n(fishing, "CW_SYM00.PFM", "CW_SYM00.PZK");
    bars_over_n(fishing, "CW_SYM33.PFM", "CW_SYM33.PZK");
    // CW_SYM31 lies under CW_SYM00.PZK: its formula lines keep CW_SYM00's text at the columns of
    // the parentheses (lines 4 to 6).
    const auto m00 = file_lines(driven, "CW_SYM00.PFM"), m31 = file_lines(driven, "CW_SYM31.PFM");
    for (size_t i = 5; i <= 7; ++i) EXPECT_EQ(m31[i].substr(0, m00[i].size()), m00[i]) << i;
    EXPECT_EQ(m31[6], sj("  Rnf,max =   Σ2・Nsi・Li + Σ────  ・$00 + Στi・Li・$00"));
    // The inner-excavation slip-layer page opens the shaft table and CW_SYM47 closes the bearing
    // table: the widths and placement of the set's tables.
    for (const TempDir* d : {&road, &fishing}) {
        const auto row = file_lines(*d, "CW_SYM04.PFM");
        for (const char* page : {"CW_SYM30.PFM", "CW_SYM47.PFM"}) {
            const auto l = file_lines(*d, page);
            EXPECT_EQ(l[2], row[2]) << page;                                   // widths
            // Columns and placement code: the second and third numbers of the head line.
            EXPECT_EQ(l[1].substr(l[1].find(','), 4), row[1].substr(row[1].find(','), 4)) << page;
        }
        EXPECT_EQ(file_lines(*d, "CW_SYM47.PFM")[4], sj("計,,@,$00 ,,$01 "));   // the two sums in the product columns
    }
}

}  // namespace
