// The wave-pressure chapter: the fixture's list as a golden file, and the choice of pages by
// formula, side and design standard from a hand-set report state.
#include "cp932.h"
#include "engine_run.h"
#include "hat.h"
#include "report_run.h"
#include "pfm_validate.h"
#include "run_check.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

using qpx_test::TempDir;

namespace {

TEST(Hat, ListOfTheFixtureAsGolden) {
    auto dir = report_run("port_goda_allowable_seismic");
    const std::string got = dir->read("CW_01HAT.PDT");
    EXPECT_EQ(got, golden("goda_allowable_CW_01HAT.PDT", got));
}

// The wavelength page prints the relation the engine solves, with its constants (g 9.8 and 2π
// 6.2832): each printed L satisfies the printed relation to its last digit; the rounded 1.56 that
// the page once printed misses it by about 0.01 m at these periods.
TEST(Hat, WavelengthPagePrintsTheRelationItsLengthsSolve) {
    auto dir = report_run("port_goda_allowable_seismic");
    const std::string page = dir->read("CW_HLL01.PFM");
    EXPECT_NE(page.find(sj("L=9.8T$U2$Z/6.2832・tanh(6.2832h/L)")), std::string::npos);
    const auto l = crlf_lines(dir->read("CW_01HAT.PDT"));
    int pages = 0;
    for (auto it = std::find(l.begin(), l.end(), "$0  CW_HLL01.PFM"); it != l.end() && l.end() - it > 3;
         it = std::find(it + 1, l.end(), "$0  CW_HLL01.PFM")) {
        const double L = std::stod(it[1].substr(4)), h = std::stod(it[2].substr(4)), t = std::stod(it[3].substr(4));
        const double printed = L - 9.8 * t * t / 6.2832 * std::tanh(6.2832 * h / L);
        const double rounded = L - 1.56 * t * t * std::tanh(6.2832 * h / L);
        EXPECT_LT(std::fabs(printed), 0.002) << L << " " << h << " " << t;
        EXPECT_GT(std::fabs(rounded), 0.005) << L << " " << h << " " << t;
        ++pages;
    }
    EXPECT_GT(pages, 0);
}

// The port trough page's pn line, read with the run's own template: each factor of its formula
// is a constant of the template or a field of the list (standing for +-half its last digit), and
// their product is the printed pn to its last digit. The standing-wave trough computes with
// w0 = 10.1, the Goda and breaking troughs with 1.03 x 9.81; printed as 1.03 x 9.81, the
// standing trough's 0.5 x 10.1 x 5.800 = 29.290 missed its own formula by 0.012.
TEST(Hat, TroughPagesPnLineRecomputesFromItsPrintedFactors) {
    int pages = 0;
    for (const char* fixture : {"port_kuroda_limit_noseismic", "port_breaking", "port_goda_allowable_seismic"}) {
        auto dir = report_run(fixture);
        const auto l = crlf_lines(dir->read("CW_01HAT.PDT"));
        for (auto it = l.begin(); it != l.end(); ++it) {
            if (*it != "$0  CW_HGT00.PFM" && *it != "$0  CW_HGT10.PFM") continue;
            const std::string page = it->substr(4);
            std::map<std::string, std::string> field;   // "$01" -> its text in the list
            for (auto f = it + 1; f != l.end() && (*f)[0] != '$'; ++f) field["$" + f->substr(0, 2)] = f->substr(4);
            // The formula line is the one that ends with pn's field.
            std::string line;
            for (const std::string& t : crlf_lines(dir->read(page)))
                if (t.find("=  $02") != std::string::npos) line = t;
            ASSERT_FALSE(line.empty()) << page;
            const size_t eq1 = line.find('='), eq2 = line.find('=', eq1 + 1);
            std::stringstream expr(line.substr(eq1 + 1, eq2 - eq1 - 1));
            double product = 1.0, spread = 0.0;
            std::vector<std::pair<double, double>> factors;   // value, half its last digit
            for (std::string f; std::getline(expr, f, 'x');) {
                f.erase(0, f.find_first_not_of(' '));
                f.erase(f.find_last_not_of(' ') + 1);
                const bool is_field = f[0] == '$';
                const std::string text = is_field ? field.at(f.substr(0, 3)) : f;
                const size_t point = text.find('.');
                const int decimals = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
                factors.push_back({std::stod(text), is_field ? 0.5 * std::pow(10.0, -decimals) : 0.0});
                product *= factors.back().first;
            }
            for (const auto& [v, h] : factors) spread += std::fabs(product / v) * h;
            const double pn = std::stod(field.at("$02"));
            EXPECT_LE(std::fabs(product - pn), spread + 0.0005) << fixture << " " << page << ": " << line;
            ++pages;
        }
    }
    EXPECT_GE(pages, 6);
}

// Standing- and breaking-wave runs under both standards: standing crests with and without beta,
// the port trough pressure from p1 (standing) or p3 (breaking) without a wavelength page, the
// fishing-port trough pages, breaking crests with beta below and at 45 degrees, d recomputed from
// the tide and mound levels, and empty resultant tables among the cases.
TEST(Hat, ListsOfStandingAndBreakingWaveRunsAsGoldens) {
    const struct {
        const char* fixture;
        const char* golden;
    } runs[] = {
        {"port_kuroda_limit_noseismic", "standing_port_CW_01HAT.PDT"},
        {"fishing_kuroda_allowable", "standing_fishing_CW_01HAT.PDT"},
        {"port_breaking", "breaking_port_CW_01HAT.PDT"},
        {"fishing_breaking", "breaking_fishing_CW_01HAT.PDT"},
        // The report sets change no wave input of their project fixture, so each set's list,
        // derived from its own cwall.sik, is byte for byte that fixture's.
        {"allow_goda_driven", "goda_allowable_CW_01HAT.PDT"},
        {"limit_kuroda_inner", "standing_port_CW_01HAT.PDT"},
        {"fishing_inner_uplift", "standing_fishing_CW_01HAT.PDT"},
        {"fishing_inner_plain", "standing_fishing_CW_01HAT.PDT"},
        {"fishing_seismic", "standing_fishing_CW_01HAT.PDT"},
        // Goda crests and troughs take the same pages under the fishing-port standard.
        {"fishing_goda", "goda_allowable_CW_01HAT.PDT"},
    };
    for (const auto& r : runs) {
        auto dir = report_run(r.fixture);
        const std::string got = dir->read("CW_01HAT.PDT");
        EXPECT_EQ(got, golden(r.golden, got)) << r.fixture;
    }
}

struct Case {
    int formula, side;
    double period = 8.0, beta = 0, hd_mode = 0;
    int rows = 1;
};

Report waves(int kijun, const std::vector<Case>& cases) {
    Report r;
    r.w0 = 10.1;
    r.cw.kijun_sw = kijun;
    r.cw.mound_lv = -8.0;
    r.cw.nami_cnt = static_cast<int>(cases.size());
    for (const Case& c : cases) {
        r.cw.ha.push_back({"H.W.L.", 1.9, c.formula, c.side});
        FormulaParams p;
        p.formula = c.formula;
        p.hd_mode = static_cast<int>(c.hd_mode);
        p.period = c.period;
        p.beta = c.beta;
        p.p1 = 11.0;
        p.p3 = 33.0;
        p.hd = 5.0;
        r.cw.hg.push_back(p);
        WaveForces g;
        g.n = c.rows;
        for (int k = 0; k < c.rows; ++k) {
            g.shape.push_back(k % 2);
            g.height.push_back(1);
            g.inten.push_back(2);
            g.force.push_back(3);
            g.arm.push_back(4);
            g.moment.push_back(5);
        }
        r.cw.hgm.push_back(g);
    }
    return r;
}

std::vector<std::string> list_lines(Report& r) {
    TempDir dir;
    wr_hat(r, dir.path());
    return crlf_lines(dir.read("CW_01HAT.PDT"));
}

TEST(Hat, PagesByFormulaSideAndStandard) {
    const std::string wavelen = sj("$M3 波  長");
    struct Row {
        const char* what;
        int kijun;
        Case c;
        bool has_wavelen;
        std::vector<std::string> lines;
        std::vector<std::string> absent = {};
    } rows[] = {
        {"Goda trough, port", 1, {1, 2}, false, {"$0  CW_HHDG0.PFM", "$0  CW_HGT00.PFM", "02   33.000"}},
        {"Goda trough, fishing", 2, {1, 2, 8, 0, 1}, false, {"$0  CW_HHDG1.PFM", "$0  CW_HGT00.PFM", "02   33.000"}},
        // pn = 0.5 w0 H: the page prints w0 = 10.1, which its pn takes, not 1.03 x 9.81.
        {"standing trough, port", 1, {2, 2}, false,
         {"00  H$SD$Z =   5.000 (m)", "$0  CW_HGT10.PFM", "00  10.10", "02   11.000"}, {"$0  CW_HGT00.PFM"}},
        {"standing trough, fishing", 2, {2, 2}, true, {"00   H =   5.000 (m)", "$0  CW_HCTG.PFM     CW_HCTG.PZK", "10   9.900"}},
        {"Goda crest, L given", 1, {1, 1, 0.0}, true, {"$0  CW_HLL00.PFM", "$0  CW_HGY01.PFM    CW_HGY01.PZK"}},
        {"Goda crest, L almost 0", 1, {1, 1, 0.00005}, true, {"$0  CW_HLL00.PFM"}},
        {"Goda crest, L computed", 1, {1, 1, 8.0}, true, {"$0  CW_HLL01.PFM", "02   8.000"}},
        {"Goda crest, fishing", 2, {1, 1}, true,
         {"$0  CW_HHDG0.PFM", "$0  CW_HGY00.PFM    CW_HGY00.PZK", "$0  CW_HGY01.PFM    CW_HGY01.PZK"}},
        {"standing crest, port", 1, {2, 1}, true,
         {"$0  CW_HCYK.PFM     CW_HCYK.PZK", "00  H$SD$Z =   5.000 (m)", "08   0.000"}},
        {"standing crest, fishing", 2, {2, 1}, true,
         {"$0  CW_HCYG.PFM     CW_HCYG.PZK", "00   H =   5.000 (m)", "07   11.000", "10   9.900"}, {"08   0.000"}},
        {"breaking crest, port", 1, {3, 1}, false, {"$0  CW_HSYK.PFM", "04   9.900"}},
        {"breaking crest, beta 45", 2, {3, 1, 0, 45.0}, false,
         {"$0  CW_HSYG.PFM", sj("03  β≧45ﾟ"), "04  0.75", "05  " + std::string(12, ' ')}},
        {"breaking crest, beta 30", 2, {3, 1, 0, 30.0}, false,
         {sj("03  β＜45ﾟ"), "04  1.50", "05  x cos$U2$Z30.000", "07   9.900"}},
        {"breaking trough, port", 1, {3, 2}, false, {"$0  CW_HGT00.PFM", "$0  CW_HHDK0.PFM"}},
        {"breaking trough, fishing", 2, {3, 2}, false, {"$0  CW_HSTG.PFM", "03   9.900"}},
        {"no resultant", 1, {1, 2, 8, 0, 0, 0}, false, {"$0  CW_HHGM0.PFM"}},
        {"resultant rows", 1, {1, 2, 8, 0, 0, 2}, false,
         {"$R  8", "01    1/2 x   2.000 x  1.000", "01  " + std::string(7, ' ') + "   2.000 x  1.000", "$0  CW_HHGM3.PFM"}},
    };
    for (Row& row : rows) {
        Report r = waves(row.kijun, {row.c});
        const auto l = list_lines(r);
        EXPECT_EQ(has_line(l, wavelen), row.has_wavelen) << row.what;
        for (const std::string& want : row.lines) EXPECT_TRUE(has_line(l, want)) << row.what << ": " << want;
        for (const std::string& no : row.absent) EXPECT_FALSE(has_line(l, no)) << row.what << ": " << no;
        const bool keeps = std::any_of(l.begin(), l.end(), [](const std::string& s) { return s.rfind("$R", 0) == 0; });
        EXPECT_EQ(keeps, row.c.rows > 0) << row.what;
    }
}

TEST(Hat, HeadingsBlankPagesAndDrawingsPerCase) {
    std::vector<Case> cases;
    for (int t = 0; t < 4; ++t) {
        cases.push_back({1, 1});
        cases.push_back({2, 2});
    }
    Report r = waves(2, cases);
    const auto l = list_lines(r);
    const std::string heading = sj("$M2 H.W.L.時 (+1.900m) 波の山が作用");
    const auto first = std::find(l.begin(), l.end(), heading);
    ASSERT_NE(first, l.end());
    EXPECT_EQ(first[1], "$0  BLANK00.PFM");
    const auto second = std::find(l.begin(), l.end(), sj("$M2 H.W.L.時 (+1.900m) 波の谷が作用"));
    ASSERT_NE(second, l.end());
    EXPECT_EQ(second[1], "$1  BLANK00.PFM");
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(has_line(l, "$1                  ZM_HATJ" + std::to_string(i) + ".PZK")) << i;
    EXPECT_EQ(l.back(), "$E");
    // The standing-wave troughs keep d as the depth over the mound.
    EXPECT_DOUBLE_EQ(r.cw.hg[1].depth_d, 1.9 - -8.0);
    EXPECT_DOUBLE_EQ(r.cw.hg[0].depth_d, 0.0);
}

}  // namespace

namespace {

// The fixture runs: Goda (port standard), standing and breaking waves under both standards,
// at crest and trough. What the chapter names stands in the folder and its values fit their
// fields; the only fields it fills that their pages lack are the unit weight w0 the Goda and
// trough pages print as a constant.
TEST(Hat, FixtureRunsPassTheRunCheck) {
    const std::vector<AllowedField> allowed = {
        {"CW_HGY00.PFM", 4, "wr_hat"}, {"CW_HGY01.PFM", 11, "wr_hat"}, {"CW_HGT00.PFM", 0, "wr_hat"}};
    for (const char* set : {"allow_goda_driven", "limit_kuroda_inner", "fishing_inner_uplift", "fishing_inner_plain",
                            "port_breaking", "fishing_breaking"}) {
        auto dir = report_run(set);
        for (const std::string& p : check_run(dir->path(), allowed))
            if (p.find("CW_01HAT") != std::string::npos || p.find("ZM_HAT") != std::string::npos ||
                p.find("CW_H") != std::string::npos)
                ADD_FAILURE() << set << ": " << p;
        // One figure per wave case, each a well-formed drawing file.
        int figures = 0;
        for (const auto& e : std::filesystem::directory_iterator(dir->path())) {
            const std::string n = e.path().filename().string();
            if (n.rfind("ZM_HATJ", 0) != 0) continue;
            ++figures;
            EXPECT_EQ(pfm_validate(n, dir->read(n), PfmAttrs{}), std::vector<std::string>{}) << set << " " << n;
            // The outline is built before the chapter, so every figure is scaled and has its
            // pressure diagram, closed by the wave direction.
            EXPECT_NE(dir->read(n).find(sj("波向")), std::string::npos) << set << " " << n;
        }
        const auto list = crlf_lines(dir->read("CW_01HAT.PDT"));
        const auto cases = std::count_if(list.begin(), list.end(), [](const std::string& l) { return l.rfind("$M2 ", 0) == 0; });
        EXPECT_GE(figures, 1) << set;
        EXPECT_EQ(figures, cases) << set;
    }
}

}  // namespace
