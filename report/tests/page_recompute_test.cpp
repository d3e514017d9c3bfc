// Every page of every fixture run recomputes from its own printed numbers: each page of the run's
// section lists is filled with its template by the report viewer's reader, and the oracle
// (page_oracle.h) evaluates its formula chains and weighs its relations. A page that does not
// recompute fails the test, apart from the known lines listed below, each of which must still
// fail (so that the list shrinks as the pages are mended). The counts of what was read and what
// was skipped, and by which rule, are printed with each run.
#include "engine_run.h"
#include "page_oracle.h"
#include "report_run.h"

#include "cfmt.h"
#include "cp932.h"
#include "grid_text.h"
#include "report_files.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using page_oracle::Glyph;
using page_oracle::Line;

// ---- the oracle on lines of its own --------------------------------------------------------

struct OracleCase {
    const char* line;    // "{...}" marks what a value field printed
    int formulas, relations, findings;
};

TEST(PageOracle, RecomputesChainsAndRelationsFromPrintedDigits) {
    const OracleCase cases[] = {
        // Field digits stand for ±half their last digit; the template's constants are exact.
        {"qd = 300 / 5 x {40.0} x {2.000} = {4800.0} (kN/m²)", 1, 0, 0},
        {"qd = 300 / 5 x {40.0} x {2.000} = {0.0} (kN/m²)", 1, 0, 1},
        {"Ap = π x {1.497}²/4 = {1.760}", 1, 0, 0},
        {"Ap = π x {1.497}²/4 = {0.000}", 1, 0, 1},
        // The same product with the constants printed by a field: 29.290 lies within its digits,
        // with them in the template it does not.
        {"pn = {0.5x1.03x9.81x5.800} = {29.290}", 1, 0, 0},
        {"pn = 0.5x1.03x9.81x{5.800} = {29.290}", 1, 0, 1},
        {"pn = 0.5x{10.1}x{5.800} = {29.290}", 1, 0, 0},
        // A chain through a printed intermediate, and a square root with parentheses.
        {"σ = {12.0} / {3.00} + {1.5} = {4.00} + {1.5} = {5.5}", 1, 0, 0},
        {"r = √({3.0}² + {4.0}²) = {5.00}", 1, 0, 0},
        {"r = √({3.0}² + {4.0}²) = {5.20}", 1, 0, 1},
        // A relation weighs the printed result of the expression after it, and its verdict.
        {"{3996.2} ≦ 1/1.2・{9035.9} − {362.1} = {7167.8}   OK", 1, 1, 0},
        {"{3996.2} ≦ 1/1.2・{4703.0} − {362.1} = {3557.1}   OK", 1, 1, 1},
        // A relation shows its side with its own digits: possible within them is not enough.
        {"{1.000} < {1.000}  OK", 0, 1, 1},
        {"{1.000} ≦ {1.000}  OK", 0, 1, 0},
        {"{0.90} > {0.90}  OUT", 0, 1, 1},
        {"{1.000000} > {1.000000}  OUT", 0, 1, 1},
        {"{0.9000002} > {0.90}  OUT", 0, 1, 0},
        {"w {0.035000} ≧ {0.035000}  OUT", 0, 1, 0},
        {"{1.0001} > {1.000}  OUT", 0, 1, 0},
        {"{0.999} > {1.000}  OUT", 0, 1, 1},   // cannot hold
        {"= {1.482} m > l = {1.000} m ・・・ OUT", 0, 1, 0},
        {"= {0.982} m > l = {1.000} m ・・・ OUT", 0, 1, 1},
        {"γi・Sd/Vpcd = {1.10} x {638.695} / {8863.6} = {0.08} ≦ 1.0 ・・・ OK", 1, 1, 0},
        {"= {7.14} (N/mm²) > σca = {7.20} (N/mm²) ・・・ OUT", 0, 1, 1},
        {"E/K = {4.095} ＞ n/1.5 = {1.333} ・・・ OK", 0, 1, 0},
        {"E/K = {1.095} ＞ n/1.5 = {1.333} ・・・ OK", 0, 1, 1},
        {"16 ＜ L/r = {24.0} ≦ 79     σca = {263} (N/mm²)", 0, 2, 0},   // 79 is the limit, not σca
        // The functions of the wave formulas (cos of degrees).
        {"η* = 0.75x(1+cos{15.000})x{1.000}x{5.400} = {7.962} (m)", 1, 0, 0},
        {"δo = {0.100} x coth({0.500}) = {0.216} (m)", 1, 0, 0},
        {"pb = 1.5 x{10.100} x {8.000} x cos²{20.000} = {107.022} (kN/m²)", 1, 0, 0},
        {"pb = 1.5 x{10.100} x {8.000} x cos²{20.000} = {113.890} (kN/m²)", 1, 0, 1},   // cos² read as cos
        {"δo = {0.100} x coth({0.500}) = {0.206} (m)", 1, 0, 1},
        {"最大曲げモーメント1/2     1/2 x {1739.114} = {869.557} (kN・m)", 1, 0, 0},
        {"最大曲げモーメント1/2     1/2 x {1739.114} = {896.557} (kN・m)", 1, 0, 1},
        // What it cannot read is skipped, not guessed.
        {"qd = 300 / 5 x N x {2.000} = {4800.0}", 0, 0, 0},
        {"σ ≦ σa  OK", 0, 0, 0},
    };
    for (const OracleCase& c : cases) {
        page_oracle::Tally t;
        const auto f = page_oracle::check_page({page_oracle::line_of(c.line)}, t);
        EXPECT_EQ(t.formulas, c.formulas) << c.line;
        EXPECT_EQ(t.relations, c.relations) << c.line;
        EXPECT_EQ(static_cast<int>(f.size()), c.findings) << c.line << (f.empty() ? "" : ": " + f[0].what);
    }
    // The skipped are counted by their rule.
    const std::pair<const char*, const char*> skipped[] = {
        {"qd = 300 / 5 x N x {2.000} = {4800.0}", "a symbol whose value the page does not print"},
        {"σ ≦ σa  OK", "a relation between symbols (no printed number on one side)"},
        {"p1 =  0.5x(1+cos{0.000})x({0.754}x{1.000}+", "a chain that ends without a printed result"},
    };
    for (const auto& [line, rule] : skipped) {
        page_oracle::Tally t;
        page_oracle::check_page({page_oracle::line_of(line)}, t);
        EXPECT_EQ(t.skipped, (std::map<std::string, int>{{rule, 1}})) << line;
    }
}

// The verdicts one line of a template prints in its cases agree with the relations beside them.
TEST(PageOracle, VerdictsAgreeWithTheirRelations) {
    const struct {
        std::vector<const char*> lines;
        bool agree;
    } cases[] = {
        {{"{0.50} ≦ {1.000} OK", "{1.0001} > {1.000} OUT"}, true},
        {{"{4.095} ＞ {1.333} OK", "{1.000} ≦ {1.333} NG"}, true},   // a check that needs more than its limit
        {{"{0.50} ≦ {1.000} OK", "{1.000} < {1.000} OK"}, false},
        {{"{0.50} ≦ {1.000} OK", "{1.000} ≧ {1.000} OUT"}, false},
        {{"{0.50} ≦ {1.000} OK", "{0.80} ≦ {1.000} OUT"}, false},
    };
    for (const auto& c : cases) {
        std::vector<page_oracle::Verdict> v;
        page_oracle::Tally t;
        for (const char* l : c.lines) page_oracle::check_page({page_oracle::line_of(l)}, t, nullptr, &v);
        ASSERT_EQ(v.size(), c.lines.size()) << c.lines[0];
        EXPECT_EQ(page_oracle::verdicts_disagree(v).empty(), c.agree) << c.lines[1];
    }
}

// Readings across the lines of a page, each shown by a page that recomputes and one that does
// not: a fraction within a fraction, a chain down the page over blank lines, a relation that
// goes on from the line above, relations down a table column (the value above the sign, the
// limit after it or below), and the page's own symbols ("Ap" at its printed 1.760).
TEST(PageOracle, ReadingsAcrossLines) {
    const struct {
        std::vector<std::string> lines;
        int formulas, relations, findings;
    } cases[] = {
        {{"           {10.100}x{4.500}", "   p2 =  ──────────────────── = {33.718}", "                2 x π x{7.600}",
          "           cosh ────────────", "                  {58.829}"}, 1, 0, 0},
        {{"           {10.100}x{4.500}", "   p2 =  ──────────────────── = {33.918}", "                2 x π x{7.600}",
          "           cosh ────────────", "                  {58.829}"}, 1, 0, 1},
        {{"Vpcd = βd・βp・βr・fpcd・up・d/γb", "", "     = {1.00} x {1.08} x {1.46} x {860.2} x {7.8540} x {1.00} / 1.30",
          "", "     = {8194.5} kN"}, 1, 0, 0},
        {{"Vpcd = βd・βp・βr・fpcd・up・d/γb", "", "     = {1.00} x {1.08} x {1.46} x {860.2} x {7.8540} x {1.00} / 1.30",
          "", "     = {8394.5} kN"}, 1, 0, 1},
        {{"Sd = {1.10} x {300.0} = {330.0} (kN)", "  ≦ fpcd／γb = {860.2}/ 1.30 = {661.7} (kN/m²) ・・・ OK"}, 2, 1, 0},
        {{"Sd = {1.10} x {700.0} = {770.0} (kN)", "  ≦ fpcd／γb = {860.2}/ 1.30 = {661.7} (kN/m²) ・・・ OK"}, 2, 1, 1},
        {{"¦ 軸方向が圧縮 ¦ {0.915}", "¦ σ/σca + σbc/σba ¦    <   ", "¦              ¦   {1.000}"}, 0, 1, 0},
        {{"¦ 軸方向が圧縮 ¦ {1.015}", "¦ σ/σca + σbc/σba ¦    <   ", "¦              ¦   {1.000}"}, 0, 1, 1},
        {{"¦ 軸方向が圧縮 ¦ {1.000}", "¦ σ/σca + σbc/σba ¦    <   ", "¦              ¦   {1.000}"}, 0, 1, 1},
        {{"¦ σt - σbt ¦  {113} ", "¦ 許容引張応力度 ¦ <   {185}"}, 0, 1, 0},
        {{"¦ σt - σbt ¦  {186} ", "¦ 許容引張応力度 ¦ <   {185}"}, 0, 1, 1},
        // Goda's p1, broken at its "+" over a blank line, and its result on the line after.
        {{"   p1 =  0.5x(1+cos{15.000})x({0.754}x{1.00}+", "",
          "               {0.126}x{1.00}xcos²{15.000})x1.03x9.81x{5.400}", "                 =  {46.745} (kN/m²)"}, 1, 0, 0},
        {{"   p1 =  0.5x(1+cos{15.000})x({0.754}x{1.00}+", "",
          "               {0.126}x{1.00}xcos²{15.000})x1.03x9.81x{5.400}", "                 =  {47.745} (kN/m²)"}, 1, 0, 1},
        {{"Ap = π x {1.497}²/4 = {1.760}", "Rp = {4800.0} x Ap + {587.9} = {9035.9}"}, 2, 0, 0},
        {{"Ap = π x {1.497}²/4 = {0.000}", "Rp = {4800.0} x Ap + {587.9} = {9035.9}"}, 2, 0, 2},
        {{"16 ＜ L/r = {24.0} ≦ 79     σca = ( 185 - 1.20・(L/r-16))・1.5", "                              = {263} (N/mm²)"}, 1, 2, 0},
        {{"16 ＜ L/r = {24.0} ≦ 79     σca = ( 185 - 1.20・(L/r-16))・1.5", "                              = {278} (N/mm²)"}, 1, 2, 1},
    };
    for (const auto& c : cases) {
        std::vector<Line> lines;
        for (const std::string& l : c.lines) lines.push_back(page_oracle::line_of(l));
        page_oracle::Tally t;
        const auto f = page_oracle::check_page(lines, t);
        EXPECT_EQ(t.formulas, c.formulas) << c.lines[1];
        EXPECT_EQ(t.relations, c.relations) << c.lines[1];
        EXPECT_EQ(static_cast<int>(f.size()), c.findings) << c.lines[1] << (f.empty() ? "" : ": " + f[0].what);
    }
}

// ---- the fixture runs ----------------------------------------------------------------------

// A page as the report shows it: its lines (a table page: its rows, the cells joined by US).
struct ShownPage {
    std::string list, name;
    std::vector<Line> lines;
};

// The glyphs of a filled template, each marked when a value field printed it: the template is
// filled again with every value's characters replaced by DEL, column for column.
Line glyphs(const std::string& tmpl, const viewer::FieldValues& values, bool in_cell) {
    viewer::FieldValues masked;
    for (const auto& [n, v] : values) {
        std::string m;
        for (size_t i = 0; i < v.size(); ++i) {
            if (v[i] == '$' && i + 1 < v.size() && (v[i + 1] == 'U' || v[i + 1] == 'S' || v[i + 1] == 'Z')) {
                m += v.substr(i, 2);
                ++i;
            } else {
                m += '\x7f';
            }
        }
        masked[n] = m;
    }
    const viewer::GridText real = viewer::fill_template(tmpl, values, in_cell);
    const viewer::GridText mask = viewer::fill_template(tmpl, masked, in_cell);
    std::vector<bool> field_col;
    for (const viewer::GridChar& c : mask)
        for (int k = 0; k < c.cols(); ++k) field_col.push_back(c.bytes == "\x7f");
    Line out;
    size_t col = 0;
    for (const viewer::GridChar& c : real) {
        Glyph g{viewer::utf8_char(c.bytes), col < field_col.size() && field_col[col],
                c.style == viewer::Style::Super, c.style == viewer::Style::Sub, c.cols()};
        out.push_back(g);
        col += static_cast<size_t>(c.cols());
    }
    return out;
}

// A radical sign that the drawing over a page draws (a rising stroke, then the bar over the
// radicand from its top) is put into the text as "√(" and ")" around the characters under the bar,
// on the line of the radicand (of a fraction: its bar's line). Drawing units: 50 a column, 100 a
// line.
void radicals(const viewer::DrawingFile& d, std::vector<Line>& lines) {
    for (const viewer::DrawRecord& bar : d.records) {
        if (bar.kind != 'L' || bar.v[1] != bar.v[3] || bar.v[2] <= bar.v[0]) continue;
        for (const viewer::DrawRecord& up : d.records) {
            if (up.kind != 'L' || up.v[2] != bar.v[0] || up.v[3] != bar.v[1] || up.v[1] < bar.v[1] + 50) continue;
            // The radicand stands on the lines under the bar down to the stroke's foot: one line,
            // or a fraction over three lines, whose middle line holds its bar.
            const int below = bar.v[1] / 100 + 1, foot = (up.v[1] - 1) / 100;
            const size_t row = static_cast<size_t>(foot > below ? (below + foot) / 2 : foot);
            if (row >= lines.size()) continue;
            Line& l = lines[row];
            size_t first = l.size(), last = l.size(), col = 0;
            for (size_t i = 0; i < l.size(); ++i) {
                const int x = static_cast<int>(col) * 50;
                if (l[i].text != " " && x >= bar.v[0] - 25 && x + 50 <= bar.v[2] + 25) {
                    if (first == l.size()) first = i;
                    last = i;
                }
                col += static_cast<size_t>(l[i].cols);
            }
            if (first == l.size()) continue;
            l.insert(l.begin() + static_cast<long>(last) + 1, Glyph{")", false, false, false, 0});
            l.insert(l.begin() + static_cast<long>(first),
                     {Glyph{"\u221a", false, false, false, 0}, Glyph{"(", false, false, false, 0}});
        }
    }
}

// Inserts a glyph of no width before the first glyph of the line that begins at column col or
// after it (the columns of the rest stay); its index.
size_t insert_at(Line& l, double col, const Glyph& g) {
    double c = 0;
    size_t i = 0;
    while (i < l.size() && c < col) c += l[i++].cols;
    l.insert(l.begin() + static_cast<long>(i), g);
    return i;
}

// Brackets that the drawing draws over three lines ("[" and "]": an upright stroke with a short
// foot at each end, pointing inwards) are put into the text of their middle line as "(" and ")",
// with the power raised after "]" on the line above; a bracket without its pair marks the lines
// it spans, whose text then lacks it.
void brackets(const viewer::DrawingFile& d, std::vector<Line>& lines) {
    // The side a foot at (x, y) points to: +1 right, -1 left, 0 none.
    auto foot = [&](int x, int y) {
        for (const viewer::DrawRecord& r : d.records) {
            if (r.kind != 'L' || r.v[1] != r.v[3] || r.v[1] != y || std::abs(r.v[2] - r.v[0]) > 50) continue;
            if (r.v[0] == x) return r.v[2] > x ? 1 : -1;
            if (r.v[2] == x) return r.v[0] > x ? 1 : -1;
        }
        return 0;
    };
    struct Bracket {
        int x, top, bottom, side;
    };
    std::vector<Bracket> bs;
    for (const viewer::DrawRecord& r : d.records) {
        if (r.kind != 'L' || r.v[0] != r.v[2] || std::abs(r.v[3] - r.v[1]) < 200) continue;
        const int top = std::min(r.v[1], r.v[3]), bottom = std::max(r.v[1], r.v[3]);
        const int side = foot(r.v[0], top);
        if (side != 0 && side == foot(r.v[0], bottom)) bs.push_back({r.v[0], top, bottom, side});
    }
    std::vector<bool> paired(bs.size());
    for (size_t a = 0; a < bs.size(); ++a) {
        if (bs[a].side != 1) continue;
        size_t best = bs.size();
        for (size_t b = 0; b < bs.size(); ++b)
            if (bs[b].side == -1 && !paired[b] && bs[b].top == bs[a].top && bs[b].bottom == bs[a].bottom &&
                bs[b].x > bs[a].x && (best == bs.size() || bs[b].x < bs[best].x))
                best = b;
        const int first = bs[a].top / 100, last = (bs[a].bottom - 1) / 100;
        if (best == bs.size() || last - first != 2 || last >= static_cast<int>(lines.size())) continue;
        paired[a] = paired[best] = true;
        Line& mid = lines[static_cast<size_t>(first + 1)];
        const double right = bs[best].x / 50.0;
        // The power after "]": raised digits on the line above, within two columns of it.
        std::vector<Glyph> power;
        double c = 0;
        for (const Glyph& g : lines[static_cast<size_t>(first)]) {
            if (g.raised && c >= right - 1 && c <= right + 2) power.push_back({g.text, g.field, true, false, 0});
            c += g.cols;
        }
        const size_t close = insert_at(mid, right, Glyph{")", false, false, false, 0});
        mid.insert(mid.begin() + static_cast<long>(close) + 1, power.begin(), power.end());
        insert_at(mid, bs[a].x / 50.0, Glyph{"(", false, false, false, 0});
    }
    for (size_t a = 0; a < bs.size(); ++a) {
        if (paired[a]) continue;
        for (int row = bs[a].top / 100; row <= (bs[a].bottom - 1) / 100 && row < static_cast<int>(lines.size()); ++row) {
            Line& l = lines[static_cast<size_t>(row)];
            if (l.empty() || l[0].text != page_oracle::kDrawnMark) l.insert(l.begin(), Glyph{page_oracle::kDrawnMark, false, false, false, 0});
        }
    }
}

std::vector<ShownPage> shown_pages(const fs::path& dir) {
    std::vector<ShownPage> out;
    std::map<std::string, viewer::PageFile> files;
    for (const std::string& list : viewer::section_list_names(dir)) {
        const viewer::SectionList l = viewer::read_section_list(dir, list);
        for (const viewer::ListEntry& e : l.entries) {
            if ((e.kind != viewer::ListEntry::Page && e.kind != viewer::ListEntry::HeadStart) || e.page.empty()) continue;
            auto it = files.find(e.page);
            if (it == files.end()) it = files.emplace(e.page, viewer::read_page_file(dir, e.page)).first;
            const viewer::PageFile& p = it->second;
            ShownPage s{list, e.page, {}};
            if (!p.table) {
                for (const std::string& t : p.lines) s.lines.push_back(glyphs(t, e.fields, false));
            } else {
                // Each cell (with the cells merged into it) at its columns, aligned in its room as
                // the sheet shows it; a US (0x1F) of no width joins the cells.
                for (const auto& row : p.rows) {
                    Line r;
                    for (size_t c = 0; c < row.size();) {
                        size_t end = c + 1;
                        int room = c < p.widths.size() ? p.widths[c] : 0;
                        while (end < row.size() && row[end].merged) room += end < p.widths.size() ? p.widths[end] : 0, ++end;
                        Line cell = glyphs(row[c].text, e.fields, true);
                        int used = 0;
                        for (const Glyph& g : cell) used += g.cols;
                        const int pad = std::max(0, room - used);
                        const int before = row[c].align == '1' ? pad : row[c].align == '3' ? pad / 2 : 0;
                        r.push_back({"\x1f", false, false, false, 0});
                        r.insert(r.end(), static_cast<size_t>(before), Glyph{" "});
                        r.insert(r.end(), cell.begin(), cell.end());
                        r.insert(r.end(), static_cast<size_t>(pad - before), Glyph{" "});
                        c = end;
                    }
                    s.lines.push_back(r);
                }
            }
            if (!e.drawing.empty() && !p.table) {
                const viewer::DrawingFile d = viewer::read_drawing_file(dir, e.drawing);
                radicals(d, s.lines);
                brackets(d, s.lines);
            }
            out.push_back(std::move(s));
        }
    }
    return out;
}

// What the drawing over a page adds to its formulas (the drawings' units: 50 a column, 100 a
// line): each drawing with the page it stands over ("%s" for the printed result), the result
// that recomputes and one that does not.
TEST(PageOracle, SignsTheDrawingDraws) {
    auto L = [](int x1, int y1, int x2, int y2) { return viewer::DrawRecord{'L', {x1, y1, x2, y2, 0, 3, 0}, ""}; };
    const struct {
        void (*read)(const viewer::DrawingFile&, std::vector<Line>&);
        std::vector<viewer::DrawRecord> drawing;
        std::vector<const char*> lines;
        const char *good, *bad;
    } cases[] = {
        // A radical whose stroke ends in line 1, its bar over columns 3..30: √(2np + (np)²) - np.
        {radicals, {L(100, 200, 150, 90), L(150, 90, 1550, 90)},
         {"", " = 2x15x0.000905+(15x0.000905)² - 0.013575 = %s"}, "{0.152}", "{0.140}"},
        // A radical over a whole fraction, its bar above the numerator and its stroke down to the
        // denominator: l = √(6 x 4245.946 / (1.50 x 18.5x10³)) x 1.10 x 1.10.
        {radicals, {L(1300, 350, 1350, 400), L(1350, 400, 1400, 80), L(1400, 80, 2200, 80)},
         {"", "                              6x{4245.946}",
          "      l  =  ──────・γb・γi =  ──────────────── x {1.10} x {1.10} = %s",
          "                            {1.50} x {18.5}x10³"},
         "{1.159}", "{185.050}"},
        // "[" at column 12.8 and "]" at column 23 over lines 0..2: 1 - (10/10)・(1 - 1/1.4186).
        {brackets,
         {L(640, 0, 665, 0), L(640, 0, 640, 300), L(640, 300, 665, 300), L(1125, 0, 1150, 0), L(1150, 0, 1150, 300),
          L(1125, 300, 1150, 300)},
         {"        {10.0}       1", "a = 1 - ────・1 - ────── = %s", "        {10.0}     {1.4186}"}, "{0.705}", "{0.295}"},
    };
    for (const auto& c : cases) {
        viewer::DrawingFile d;
        d.records = c.drawing;
        for (const char* r : {c.good, c.bad}) {
            std::vector<Line> lines;
            for (const char* l : c.lines) lines.push_back(page_oracle::line_of(cfmt(l, r)));
            c.read(d, lines);
            page_oracle::Tally t;
            const auto f = page_oracle::check_page(lines, t);
            EXPECT_EQ(t.formulas, 1) << r;
            EXPECT_EQ(f.size(), r == c.good ? 0u : 1u) << r;
        }
    }
}

}  // namespace

namespace {

// The lines known not to recompute on main, each with its cause and the change that mends it.
// A listed line that recomputes fails the test: the entry is then to be removed.
struct Known {
    const char* runs;      // the fixture runs that show it, separated by blanks
    const char* page;      // the page template
    const char* line;      // a part of the line's text (UTF-8)
    const char* cause;
};
// None at present: a line that does not recompute fails the test outright.
const std::vector<Known> kKnown = {};

// What the check reads of each run at the least: the formula chains and relations of its pages as
// the oracle reads them now. A run that reads fewer fails: a page that lost its formulas, or a
// reading of the oracle that stopped finding them, must not pass as "nothing contradicts".
struct Floor {
    const char* run;
    int formulas, relations;
};
const Floor kFloors[] = {
    {"port_goda_allowable_seismic", 352, 168},
    {"port_goda_limit_seismic", 406, 266},
    {"fishing_kuroda_allowable", 148, 77},
    {"port_kuroda_limit_noseismic", 178, 59},
    {"NEWFILE", 300, 146},
    {"port_goda_allowable_seismic+no-uplift", 367, 174},
    {"fishing_kuroda_allowable+no-uplift+neg-layer", 164, 81},
    {"port_goda_limit_fatigue_ng", 333, 94},
    {"limit_kuroda_inner", 348, 211},
    {"fishing_slip", 164, 81},
    {"fishing_seismic", 212, 124},
    {"fishing_inner_plain", 148, 77},
    {"driven_slip", 265, 134},
    {"port_breaking", 175, 59},
    {"seismic_submerged", 357, 168},
    {"limit_goda_fatigue", 168, 44},
    {"road_h14_slip", 369, 241},
    {"fishing_inner_uplift", 146, 73},
    {"fishing_breaking", 140, 77},
    {"fishing_goda", 352, 168},
    {"allow_goda_driven", 289, 134},
    {"NEWFILE+wave-v=-2488.035", 300, 146},
    {"NEWFILE+wave-v=-2488.042", 300, 146},
    {"road_h14_slip+wave-v=-10000", 361, 241},
    {"fishing_slip+wave-v=-10000", 161, 74},
    {"driven_slip+wave-v=-10000", 227, 128},
};

bool listed(const Known& k, const std::string& run) {
    const std::string runs = std::string(" ") + k.runs + " ";
    return runs.find(" " + run + " ") != std::string::npos;
}

// The whole chain's pages of a run: the report's (after the engine) and the check list's.
class PageRecompute : public testing::TestWithParam<std::string> {};

TEST_P(PageRecompute, EveryPageRecomputesFromItsPrintedNumbers) {
    const std::string& run = GetParam();
    auto dir = report_run(run);
    qpx_test::TempDir chk;
    chk.write("TZN_WIN.CAL", dir->read("TZN_WIN.CAL"));
    report_inputs(chk, "PROJECT1");
    require_run(qpx_test::run_program("MVQIOCHK", chk.path()), "MVQIOCHK", run);

    page_oracle::Tally tally;
    std::vector<std::string> found;
    std::vector<int> still_failing(std::size(kKnown));
    std::map<std::string, std::vector<page_oracle::Verdict>> verdicts;   // by template line
    const char* dump = std::getenv("PAGE_RECOMPUTE_DUMP");
    std::ofstream log;
    if (dump) log.open(fs::path(dump) / (run + ".txt"));
    for (const fs::path& d : {dir->path(), chk.path()}) {
        for (const ShownPage& p : shown_pages(d)) {
            std::vector<page_oracle::Finding> skipped;
            std::vector<page_oracle::Verdict> v;
            const auto f = page_oracle::check_page(p.lines, tally, &skipped, &v);
            for (const auto& x : v) verdicts[p.name + " line " + std::to_string(x.line + 1)].push_back(x);
            if (log) {
                log << "== " << p.list << " " << p.name << "\n";
                for (size_t i = 0; i < p.lines.size(); ++i) {
                    log << page_oracle::text_of(p.lines[i]) << "\n";
                    for (const auto& s : skipped)
                        if (s.line == static_cast<int>(i)) log << "    ^ skipped: " << s.what << "\n";
                }
            }
            for (const auto& x : f) {
                const std::string text = page_oracle::text_of(p.lines[static_cast<size_t>(x.line)]);
                const std::string where = p.list + " " + p.name + " line " + std::to_string(x.line + 1) + ": " + x.what;
                bool known = false;
                for (size_t k = 0; k < std::size(kKnown); ++k) {
                    if (listed(kKnown[k], run) && p.name == kKnown[k].page && text.find(kKnown[k].line) != std::string::npos) {
                        known = true;
                        ++still_failing[k];
                    }
                }
                if (known) std::cout << run << ": known: " << where << "\n";
                else found.push_back(where + "\n    " + text);
            }
        }
    }
    for (const auto& [where, v] : verdicts) {
        const std::string d = page_oracle::verdicts_disagree(v);
        if (!d.empty()) found.push_back(where + ": " + d);
    }
    for (const std::string& f : found) ADD_FAILURE() << run << ": " << f;
    for (size_t k = 0; k < std::size(kKnown); ++k)
        if (listed(kKnown[k], run) && still_failing[k] == 0)
            ADD_FAILURE() << run << ": the known line \"" << kKnown[k].line << "\" of " << kKnown[k].page
                          << " (" << kKnown[k].cause << ") recomputes now: remove it from the list";
    std::cout << run << ": " << tally.formulas << " formula chains and " << tally.relations << " relations recomputed\n";
    const auto floor = std::find_if(std::begin(kFloors), std::end(kFloors), [&](const Floor& f) { return run == f.run; });
    if (floor == std::end(kFloors)) {
        ADD_FAILURE() << run << ": no floor of the chains and relations it reads: add {\"" << run << "\", "
                      << tally.formulas << ", " << tally.relations << "}";
    } else {
        EXPECT_GE(tally.formulas, floor->formulas) << run << ": fewer formula chains read than before";
        EXPECT_GE(tally.relations, floor->relations) << run << ": fewer relations read than before";
    }
    for (const auto& [rule, n] : tally.skipped) std::cout << "  skipped " << n << ": " << rule << "\n";
}

INSTANTIATE_TEST_SUITE_P(EveryRun, PageRecompute, testing::ValuesIn(all_runs()), run_test_name);
// A joint just over its allowable (τvt 0.90000007 and 0.900003 against 0.90): its page must show
// the excess in its digits (a page of seven columns printed the second "0.90 > 0.90 OUT").
INSTANTIATE_TEST_SUITE_P(AtALimit, PageRecompute, testing::Values("NEWFILE+wave-v=-2488.035", "NEWFILE+wave-v=-2488.042"), run_test_name);
// A wave force that pulls the front pile out in every wave case: its negative-friction check
// takes the push-in allowable of an ordinary case, which its page derives, under each rule set.
INSTANTIATE_TEST_SUITE_P(PulledOut, PageRecompute,
                         testing::Values("road_h14_slip+wave-v=-10000", "fishing_slip+wave-v=-10000",
                                         "driven_slip+wave-v=-10000"),
                         run_test_name);

}  // namespace
