// The external-force summary on a hand-set report state: case headings, rows without a label,
// the curtain-wall block by the case's level, the horizontal-force pages and the drawings.
#include "cp932.h"
#include "gai.h"
#include "report_run.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <algorithm>

using qpx_test::TempDir;

namespace {

ForceSummary force_case(int kind, int side, const char* name, double level) {
    ForceSummary z;
    z.kind = kind;
    z.side = side;
    z.name = name;
    z.level = level;
    z.n = 3;
    z.rname = {sj("壁　体"), "", sj("波　圧")};
    z.rv = {660, 1, 0};
    z.rh = {0, 2, 134.817};
    z.rvx = {2596, 3, 0};
    z.rhy = {0, 4, 216.617};
    const double tot[2][4] = {{660, 134.817, 2596, 216.617}, {1980, 404.451, 7788, 649.851}};
    std::copy(&tot[0][0], &tot[0][0] + 8, &z.tot[0][0]);
    return z;
}

// Two wave cases (the trough at a level without a curtain-wall record), then two seismic ones.
Report summary() {
    Report r;
    CwallTables& c = r.cw;
    c.nami_cnt = 2;
    c.ha = {{"H.H.W.L", 2.0, 1, 1}, {"H.W.L", 1.8, 1, 2}};
    c.hp.resize(2);
    c.jisin_sw = 1;
    c.dsa.name = "H.H.W.L";
    c.dsa.level = 2.0;
    c.gai_width = 3.0;
    c.zgai = {force_case(0, 1, "H.H.W.L", 2.0), force_case(0, 2, "H.W.L", 1.8), force_case(1, 1, "H.H.W.L", 2.0),
              force_case(1, 2, "H.H.W.L", 2.0)};
    c.gai_cnt = 4;
    // A record at 1.8000001 does not match 1.8: the match is exact.
    c.tzn = {{"H.H.W.L", 2.0, 3.513, 24, 13.9, 0.0, 48.831, 15.176, 0.18},
             {"H.W.L", 1.8000001, 3.513, 24, 13.9, 20.0, 30.0, 15.176, 0.18}};
    c.tzn_cnt = 2;
    return r;
}

TEST(ExternalForces, TheWholeListOfFourCases) {
    Report r = summary();
    TempDir dir;
    wr_gai(r, dir.path());
    const auto l = crlf_lines(dir.read("CW_06GAI.PDT"));
    auto block = [](const char* head, const char* sheet) {
        return std::vector<std::string>{
            sj(head), sheet, sj("$M3 上部工に作用する外力"), "$0  BLANK00.PFM", "$0  CW_GAI01.PFM",
            "$0  CW_GAI02.PFM", sj("00  壁　体"), "01     660.000", "02       0.000", "03    2596.000", "04       0.000",
            "$0  CW_GAI02.PFM", sj("00  波　圧"), "01       0.000", "02     134.817", "03       0.000", "04     216.617",
            "$0  CW_GAI03.PFM", "00     660.000", "01     134.817", "02    2596.000", "03     216.617",
            "04    1980.000", "05     404.451", "06    7788.000", "07     649.851", sj("08  幅 3.000 m当たり"),
            "$0  BLANK00.PFM"};
    };
    const std::vector<std::string> cw = {sj("$M3 カーテンウォールに作用する外力"), "$0  BLANK00.PFM", "$0  CW_GAI04.PFM",
                                         "$0  CW_GAI05.PFM", "00   3.000", "01   48.831", sj("02  水中")};
    std::vector<std::string> want = {sj("外力の集計"), l[1], sj("$M1 外力の集計"), "$0  BLANK00.PFM"};
    auto add = [&](const std::vector<std::string>& v) { want.insert(want.end(), v.begin(), v.end()); };
    add(block("$M2 波圧時  H.H.W.L(+2.000m)  波の山が作用  ", "$0  BLANK00.PFM"));
    add(cw);
    add({"$0  CW_GAI06.PFM", sj("$N3 波圧強度図"), "$1                  ZM_HATC0.PZK"});
    add(block("$M2 波圧時  H.W.L(+1.800m)  波の谷が作用  ", "$1  BLANK00.PFM"));
    add({"$0  CW_GAI06.PFM", sj("$N3 波圧強度図"), "$1                  ZM_HATC1.PZK"});
    add(block("$M2 地震時  H.H.W.L(+2.000m)  港外側から作用", "$1  BLANK00.PFM"));
    add(cw);
    add({"$0  CW_GAI07.PFM", "00   3.000", "01   15.176", sj("$N3 動水圧図 - 港外側"), "$1                  ZM_DSAC0.PZK"});
    add(block("$M2 地震時  H.H.W.L(+2.000m)  港内側から作用", "$1  BLANK00.PFM"));
    add(cw);
    add({"$0  CW_GAI07.PFM", "00   3.000", "01   15.176", sj("$N3 動水圧図 - 港内側"), "$1                  ZM_DSAC1.PZK"});
    add({"$E"});
    EXPECT_EQ(l, want);
    for (const char* d : {"ZM_HATC0.PZK", "ZM_HATC1.PZK", "ZM_DSAC0.PZK", "ZM_DSAC1.PZK"}) EXPECT_TRUE(dir.exists(d)) << d;
}

// The seismic drawings are numbered among the seismic cases wherever they stand in the list;
// both parts of the curtain wall are listed when both weigh.
TEST(ExternalForces, SeismicDrawingsNumberedAmongThemselves) {
    Report r = summary();
    std::swap(r.cw.zgai[1], r.cw.zgai[2]);   // wave, seismic, wave, seismic
    r.cw.zgai[2].level = 2.0;
    r.cw.zgai[2].name = "H.H.W.L";
    r.cw.tzn[0].w_air = 10.0;
    TempDir dir;
    // The reader refuses a wave case past the wave cases; here case 2 draws wave case 2.
    r.cw.ha.push_back({"H.H.W.L", 2.0, 1, 2});
    r.cw.hp.resize(3);
    wr_gai(r, dir.path());
    const auto l = crlf_lines(dir.read("CW_06GAI.PDT"));
    std::vector<std::string> drawings;
    for (const std::string& s : l)
        if (s.rfind("$1                  ", 0) == 0) drawings.push_back(s.substr(20));
    EXPECT_EQ(drawings, (std::vector<std::string>{"ZM_HATC0.PZK", "ZM_DSAC0.PZK", "ZM_HATC2.PZK", "ZM_DSAC1.PZK"}));
    EXPECT_EQ(std::count(l.begin(), l.end(), sj("02  水上")), 4);
    EXPECT_EQ(std::count(l.begin(), l.end(), sj("02  水中")), 4);
}

}  // namespace
