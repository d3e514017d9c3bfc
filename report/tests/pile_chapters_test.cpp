// The pile chapters from a hand-set report state: the choices of pages and fields of the pile
// data, the per-case lists (headings, Kh notes, layer rows, eccentricity signs, the
// rows of the maximum moments) and the stress pages (marks at their limits, slenderness ranges,
// plain and increased allowable stresses, the joint, the per-section blocks).
#include "cp932.h"
#include "han.h"
#include "kui.h"
#include "list_writer.h"
#include "ork.h"
#include "report_run.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using qpx_test::TempDir;

namespace {

MomentTable moments(std::vector<double> x, double xf, double xp) {
    MomentTable m;
    m.n = static_cast<int>(x.size());
    m.pit = x;
    for (double z : x) {
        m.dlt.push_back(1.0 - 0.1 * z);
        m.mom.push_back(100.0 - 10 * z);
        m.sen.push_back(-5.0);
        m.momp.push_back(50.0 - 5 * z);
    }
    m.xf = xf, m.mf = -321.5, m.xp = xp, m.mp = 123.25;
    m.rot = 0.001234, m.disp = 1.5, m.xh = 2.25, m.mh = 160.75;
    return m;
}

PileStress stress(double n_ax, double chk, double slend) {
    PileStress s;
    s.n_ax = n_ax, s.m_bd = 500, s.buck_l = 1250, s.gyr_r = 52.1, s.slend = slend, s.sig_ba = 140, s.sig_ca = 120;
    s.a_sec = 786.7, s.z_sec = 28643, s.sig_n = 8, s.sig_bc = 104, s.chk = chk, s.sig_t = 96;
    const int ck[9] = {18, 140, 18, 92, 140, 18, 92, 0, 6700};
    std::copy(std::begin(ck), std::end(ck), s.ck);
    s.slope = 0.82, s.numer = 1200000, s.cw_wt = 12.5;
    return s;
}

// Two vertical piles of one or more wave cases at the crest, without joints.
Report piles(int cases = 1) {
    Report r;
    r.es_fac = 2.0;
    CwallTables& c = r.cw;
    c.pile_rows = 2;
    c.pile[0] = c.pile[1] = pile_wall::pile_with(false, 0.0, 0.019, 0.0, 1, 1);
    c.tip_cond = 1, c.dasetsu_sw = 1, c.joint_red = 100;
    for (CorrosionSide& s : c.fsk) {
        s.n = 1;
        s.z_top = {2.5};
        s.z_btm = {-20};
        s.c_rate = {0.1};
    }
    KuihanTables& k = r.kh;
    k.ki_case_cnt = cases;
    k.kui_cnt = 2;
    for (int p = 0; p < 2; ++p) {
        k.kua[p] = {1500, 22, 29, 12.5, 2789986, 1021.5, 2.5 + 4 * p, 0, 11, 19, 2424098, 884};
        k.kub[p].n = 1;
        k.kub[p].l_top = {1.5};
        k.kub[p].l_btm = {-3.0};
        k.kub[p].l_len = {4.5};
        k.kub[p].l_dia = {1490};
        k.kub[p].l_thk = {17};
        k.kub[p].l_area = {786.7};
        k.kub[p].l_inert = {2133904};
    }
    for (int i = 0; i < cases; ++i) {
        CaseHead h;
        h.name = "H.W.L.", h.level = 1.9, h.kind = 0, h.side = 1, h.ll = {1.5, 6.5};
        h.sum_li = 8, h.g_ctr = 4, h.v_x = 5872.5, h.h_y = 223.707, h.v_tot = 1477.5, h.x_res = 4.126;
        h.e_ecc = -0.126, h.m_grp = -186.165;
        k.kuh.push_back(h);
        std::array<Springs, 2> s;
        for (Springs& sp : s) {
            sp.n = 2, sp.hh = {1, 2}, sp.kk = {1000, 2000}, sp.bt = {0.1, 0.2};
            sp.k1 = 1, sp.k2 = 2, sp.k3 = 3, sp.k4 = 4, sp.kv = 5;
        }
        k.kba.push_back(s);
        k.khs.push_back({});
        k.kms.push_back({moments({0, 1, 2, 3}, 1.5, 2.5), moments({0, 1, 2, 3}, 1.5, 2.5)});
        StressCase sc;
        sc.key = {"H.W.L.", 1.9, 0, 1, 2};
        sc.p = {stress(100, 0.5, 10), stress(100, 0.5, 10)};
        k.kou.push_back(sc);
        k.kour.push_back(sc);
    }
    return r;
}

std::vector<std::string> written(const Report& r, const std::function<void(ListWriter&)>& f) {
    TempDir dir;
    {
        ListWriter w(dir.path(), "T.PDT", "T", r);
        f(w);
        w.end();
    }
    auto l = crlf_lines(dir.read("T.PDT"));
    l.erase(l.begin(), l.begin() + 2);   // title and date
    l.pop_back();                         // end mark
    return l;
}

// The lines from the first one equal to from, count of them.
std::vector<std::string> after(const std::vector<std::string>& l, const std::string& from, size_t count) {
    const auto at = std::find(l.begin(), l.end(), from);
    if (at == l.end()) return {"<" + from + " missing>"};
    return {at, at + static_cast<long>(std::min<size_t>(count, static_cast<size_t>(l.end() - at)))};
}

size_t count(const std::vector<std::string>& l, const std::string& line) {
    return static_cast<size_t>(std::count(l.begin(), l.end(), line));
}

// ---- Pile data ----------------------------------------------------------------------

TEST(PileData, PagesAndLowerGradesByJointsAndGrades) {
    const std::string blank15(15, ' ');
    struct Row {
        const char* what;
        int joint[2], gr2_front;
        const char* design, *constants;
        std::string field01;   // "" when there is no line
        const char* f09, *f29;
    } rows[] = {
        {"no joint", {0, 0}, 1, "$0  CW_KSHO0.PFM", "$0  CW_KSHO5.PFM", "", "09  ────", "29  ────"},
        {"rear joint only", {0, 1}, 1, "$0  CW_KSHO6.PFM", "$0  CW_KSHO7.PFM", "01  " + blank15 + blank15,
         "09  ────", "29    19.000"},
        // A pile without a change has one steel: a lower steel typed for it shows nowhere.
        {"rear joint, front lower grade typed without a change", {0, 1}, 2, "$0  CW_KSHO6.PFM",
         "$0  CW_KSHO7.PFM", "01  " + blank15 + blank15, "09  ────", "29    19.000"},
        {"front joint with its own lower grade", {1, 0}, 2, "$0  CW_KSHO6.PFM", "$0  CW_KSHO7.PFM",
         "01         (SKK490)" + blank15, "09    19.000", "29  ────"},
        {"both joints", {1, 1}, 1, "$0  CW_KSHO6.PFM", "$0  CW_KSHO7.PFM", "01  " + blank15 + blank15,
         "09    19.000", "29    19.000"},
    };
    for (const Row& row : rows) {
        Report r = piles();
        r.cw.pile[0] = pile_wall::pile_with(row.joint[0] == 1, 9.0, 0.019, 0.019, 1, row.gr2_front);
        r.cw.pile[1] = pile_wall::pile_with(row.joint[1] == 1, 9.0, 0.019, 0.019, 1, 1);
        const auto l = written(r, [&](ListWriter& w) { kui_spec(w, r); });
        EXPECT_TRUE(has_line(l, row.design)) << row.what;
        EXPECT_TRUE(has_line(l, row.constants)) << row.what;
        const bool has01 = std::any_of(l.begin(), l.end(), [](const std::string& s) { return s.rfind("01  ", 0) == 0 && s.size() == 34; });
        EXPECT_EQ(has01, !row.field01.empty()) << row.what;
        if (!row.field01.empty()) {
            EXPECT_TRUE(has_line(l, row.field01)) << row.what;
        }
        EXPECT_TRUE(has_line(l, sj(row.f09))) << row.what;
        EXPECT_TRUE(has_line(l, sj(row.f29))) << row.what;
        for (const char* f : {"10", "11", "12", "30", "31", "32"})   // written on both pages
            EXPECT_EQ(std::count_if(l.begin(), l.end(), [&](const std::string& s) { return s.rfind(f, 0) == 0; }), 1)
                << row.what << " " << f;
    }
}

// The walls and the change position are the pile's record, as the input holds them: the walls to
// the thousandth of a millimetre, the change from the pile head (a change at the embedment lies
// at the superstructure bottom, 0 along the axis). KUIHAN.SIK's copies (22 mm, 11 m here) are not
// read: the reader refuses them where they disagree.
TEST(PileData, WallsAndChangeAreTheRecordsAsTyped) {
    Report r = piles();
    r.cw.kui_emb[0] = 1.0, r.cw.kui_emb[1] = 1.5;
    r.cw.pile[0] = pile_wall::pile_of(12.0, 1.0, 0.01425, 0.0195, 1, 2);
    r.cw.pile[1] = pile_wall::pile_of(1.5, 1.5, 0.019, 0.016, 1, 1);
    ASSERT_EQ(r.cw.pile[0].pos, 11.0);
    ASSERT_EQ(r.cw.pile[1].pos, 0.0);
    const auto l = written(r, [&](ListWriter& w) { kui_spec(w, r); });
    for (const char* line : {"06    14.250", "09    19.500", "12    12.000", "26    19.000", "29    16.000", "32     1.500"})
        EXPECT_TRUE(has_line(l, line)) << line;
    r.cw.pile[1] = pile_wall::pile_with(false, 0.0, 0.019, 0.0, 1, 1);
    const auto one = written(r, [&](ListWriter& w) { kui_spec(w, r); });
    for (const char* line : {"26    19.000", "29  ────", "32  ────"}) EXPECT_TRUE(has_line(one, sj(line))) << line;
}

TEST(PileData, DesignConditionsAndLayerBlocks) {
    struct Row {
        int tip, dasetsu;
        const char *f02, *f03;
    } rows[] = {{1, 1, "02   自  由", "03   打込鋼管"}, {2, 2, "02   ヒンジ", "03   中堀鋼管"}, {0, 3, "02   ヒンジ", "03   中堀鋼管"}};
    for (const Row& row : rows) {
        Report r = piles();
        r.cw.tip_cond = row.tip, r.cw.dasetsu_sw = row.dasetsu;
        const auto l = written(r, [&](ListWriter& w) { kui_spec(w, r); });
        EXPECT_TRUE(has_line(l, sj(row.f02))) << row.tip;
        EXPECT_TRUE(has_line(l, sj(row.f03))) << row.dasetsu;
        EXPECT_TRUE(has_line(l, sj("00   前杭 : SKK400  後杭 : SKK400 ")));
        EXPECT_TRUE(has_line(l, "04   2.000 x 10$U5$Z         (N/mm$U2$Z)  "));
    }
    Report r = piles();
    r.kh.kub[1].n = 2;
    r.kh.kub[1].l_top = {1.5, -3.0}, r.kh.kub[1].l_btm = {-3.0, -12.25};
    for (auto* v : {&r.kh.kub[1].l_len, &r.kh.kub[1].l_dia, &r.kh.kub[1].l_thk, &r.kh.kub[1].l_area,
                    &r.kh.kub[1].l_inert})
        v->push_back(1);
    const auto l = written(r, [&](ListWriter& w) { kui_spec(w, r); });
    // The block keeps together the rows of its pages: blank pages, the opening page and the rows.
    EXPECT_EQ(after(l, "$R   7", 6),
              (std::vector<std::string>{"$R   7", "$0  BLANK00.PFM", sj("$M2 各層での杭の諸定数 (腐食後)"), "$0  BLANK00.PFM",
                                        "$0  CW_KSHO2.PFM", sj("00   〔前  杭〕")}));
    EXPECT_EQ(after(l, "$R   6", 5),
              (std::vector<std::string>{"$R   6", "$0  CW_KSHO2.PFM", sj("00   〔後  杭〕"), "$0  CW_KSHO3.PFM",
                                        sj("00   1層( +1.500～ -3.000)")}));
    EXPECT_TRUE(has_line(l, sj("00   2層( -3.000～-12.250)")));
    EXPECT_TRUE(has_line(l, "07     2133904"));
    EXPECT_EQ(l.back(), "$0  BLANK00.PFM");
}

// ---- Per-case lists ---------------------------------------------------------------------------

TEST(PileCases, ThreeCasesWithTheChapterHeadingInTheFirstOnly) {
    Report r = piles(3);
    r.kh.kuh[1].kind = 1, r.kh.kuh[1].side = 2, r.kh.kuh[1].level = -0.5;
    TempDir dir;
    wr_han(r, dir.path());
    const std::string heading = sj("$M1 検討ケース毎の杭反力の算定");
    for (int c = 0; c < 3; ++c) {
        const auto l = crlf_lines(dir.read("CW_" + std::to_string(8 + c < 10 ? 0 : 1) + std::to_string((8 + c) % 10) + "HAN.PDT"));
        ASSERT_GT(l.size(), 10u) << c;
        EXPECT_EQ(has_line(l, heading), c == 0) << c;
        EXPECT_EQ(l.back(), "$E");
        EXPECT_TRUE(has_line(l, "$0                  ZM_KGR0" + std::to_string(c) + ".PZK")) << c;
        for (int b = 0; b < 2; ++b) EXPECT_TRUE(has_line(l, "$1                  ZM_MT0" + std::to_string(c) + std::to_string(b) + ".PZK"));
        EXPECT_TRUE(dir.exists("ZM_KGR0" + std::to_string(c) + ".PZK"));
    }
    const auto second = crlf_lines(dir.read("CW_09HAN.PDT"));
    EXPECT_EQ(second[0], sj("杭反力/応力 地震時 H.W.L. 港内側"));
    EXPECT_EQ(after(second, sj("$M2 地震時  H.W.L.( -0.500m)  港内側から作用"), 2)[1], "$1  BLANK00.PFM");
    EXPECT_EQ(after(crlf_lines(dir.read("CW_08HAN.PDT")), sj("$M2 波圧時  H.W.L.( +1.900m)  波の山が作用"), 2)[1],
              "$0  BLANK00.PFM");
}

TEST(PileCases, KhNotesByInclinationAndSide) {
    struct Row {
        double theta;
        int side;
        const char* want;
    } rows[] = {
        {0.0005, 1, ""},                                          // vertical whatever the side
        {-0.001, 2, ""},
        {25, 2, "θ=25.0ﾟ  Kh'= Kh・(-0.017・θ+0.84)"},
        {25, 1, "θ=-25.0ﾟ  Kh'= Kh・(-0.051・θ+0.71)"},
        {30, 1, "θ=-30.0ﾟ  Kh'= Kh・(-0.051・θ+0.71)"},            // strict tests: 30 is not beyond
        {30.5, 1, ""},
        {-30, 1, ""},
        {10, 1, "θ=-10.0ﾟ  Kh'= Kh・(-0.034・θ+1.00)"},
        {12, 1, "θ=-12.0ﾟ  Kh'= Kh・(-0.039・θ+0.95)"},
        {-5, 1, "θ= 5.0ﾟ  Kh'= Kh・(-0.026・θ+1.00)"},
        {10, 2, "θ=10.0ﾟ  Kh'= Kh・(-0.024・θ+0.98)"},
    };
    for (const Row& row : rows) EXPECT_EQ(kh_note(row.theta, row.side), row.want) << row.theta << " " << row.side;
}

std::vector<std::string> springs(int nf, int nr, double th_f, double th_r) {
    Report r = piles();
    r.cw.kui_ang[0] = th_f, r.cw.kui_ang[1] = th_r;
    for (int q = 0; q < 2; ++q) {
        Springs& s = r.kh.kba[0][q];
        s.n = q == 0 ? nf : nr;
        s.hh.assign(s.n, 1.0), s.kk.assign(s.n, 2.0), s.bt.assign(s.n, 0.5);
    }
    return written(r, [&](ListWriter& w) { han_spring(w, r, 0); });
}

std::vector<std::string> pages(const std::vector<std::string>& l) {
    std::vector<std::string> p;
    for (const std::string& s : l)
        if ((s.rfind("$0  CW_KBET0", 0) == 0 && s != "$0  CW_KBET07.PFM") || s.rfind("10  ", 0) == 0 || s.rfind("11  ", 0) == 0) p.push_back(s.substr(0, 13));
    return p;
}

TEST(PileCases, LayerRowsAndTheNotesBesideThem) {
    const std::string front = sj("10  θ=-25.0ﾟ").substr(0, 13), rear = sj("11  θ=-25.0ﾟ").substr(0, 13);
    // Front 3 layers, rear 5: the front note stands in row 4 beside a rear layer, the rear note
    // on a row of its own.
    EXPECT_EQ(pages(springs(3, 5, 25, 25)),
              (std::vector<std::string>{"$0  CW_KBET01", "$0  CW_KBET02", "$0  CW_KBET02", "$0  CW_KBET02",
                                        "$0  CW_KBET05", front, "$0  CW_KBET05", "$0  CW_KBET03", rear}));
    // Equal counts: both notes on one row after the layers.
    EXPECT_EQ(pages(springs(2, 2, 25, 25)),
              (std::vector<std::string>{"$0  CW_KBET01", "$0  CW_KBET02", "$0  CW_KBET02", "$0  CW_KBET03", front, rear}));
    // The only note already shown: the note row is written and stays empty.
    EXPECT_EQ(pages(springs(1, 2, 25, 0)),
              (std::vector<std::string>{"$0  CW_KBET01", "$0  CW_KBET02", "$0  CW_KBET05", front, "$0  CW_KBET03"}));
    // Vertical piles: no note row.
    EXPECT_EQ(pages(springs(2, 1, 0, 0)), (std::vector<std::string>{"$0  CW_KBET01", "$0  CW_KBET02", "$0  CW_KBET04"}));
    // The spring constants number their fields " 0" .. " 9".
    const auto l = springs(1, 1, 0, 0);
    EXPECT_EQ(after(l, "$0  CW_KBET07.PFM", 11).back(), " 9         5.000");
    EXPECT_TRUE(has_line(l, " 0         1.000"));
}

TEST(PileCases, SignsOfTheResultantTerms) {
    struct Row {
        double x, e, hy;
        const char *f06, *f11, *f12;
    } rows[] = {{4.126, 0.126, 223.707, "06  +  223.707", "11  - 4.126", "12   0.126  "},
                {-0.5, -0.25, -12.0, "06  -   12.000", "11  + 0.500", "12  (-0.250)"},
                {0.0, 0.0, 0.0, "06  +    0.000", "11  - 0.000", "12   0.000  "}};
    for (const Row& row : rows) {
        Report r = piles();
        r.kh.kuh[0].x_res = row.x, r.kh.kuh[0].e_ecc = row.e, r.kh.kuh[0].h_y = row.hy;
        TempDir dir;
        const auto l = written(r, [&](ListWriter& w) { han_case(w, r, dir.path(), 0); });
        EXPECT_TRUE(has_line(l, row.f06)) << row.x;
        EXPECT_TRUE(has_line(l, row.f11)) << row.x;
        EXPECT_TRUE(has_line(l, row.f12)) << row.x;
    }
}

TEST(PileCases, PlaceOfTheMaximumMomentRow) {
    const std::vector<double> x = {0, 1, 2, 3};
    struct Row {
        double xm;
        int place;
    } rows[] = {{-0.5, -1}, {0, 0}, {0.5, 0}, {1, 1}, {2.9999, 2}, {3, 3}, {4, 3}};
    for (const Row& row : rows) EXPECT_EQ(mmax_place(x, row.xm), row.place) << row.xm;
    EXPECT_EQ(mmax_place({}, 1.0), -1);
    EXPECT_EQ(mmax_place({2.0}, 2.0), 0);
}

TEST(PileCases, FixedHeadTableWithTheGroundAndTheMaximum) {
    Report r = piles();
    r.kh.kms[0][0] = moments({0, 1, 2, 3}, 3.0, 0);   // the maximum at the last depth
    r.kh.kua[0].prot = 2.00005;
    const auto l = written(r, [&](ListWriter& w) { han_kms(w, r, 0, 0); });
    EXPECT_EQ(after(l, "00      2.000 ", 6),
              (std::vector<std::string>{"00      2.000 ", "01      0.800 ", "02     80.000 ", "03     -5.000 ",
                                        sj("04  地表面"), "$0  CW_KMS01.PFM"}));
    EXPECT_EQ(after(l, "00      3.000 ", 10),
              (std::vector<std::string>{"00      3.000 ", "01      0.700 ", "02     70.000 ", "03     -5.000 ",
                                        "$0  CW_KMS01.PFM", "00      3.000 ", "02   -321.500*", "04  *Mmax ", "$H  ",
                                        "$0  CW_KMS02.PFM"}));
    EXPECT_EQ(std::vector(l.end() - 5, l.end()),
              (std::vector<std::string>{"00   0.001234", "01    1.500", "02    2.250", "03    321.500", "04    160.750"}));
    EXPECT_EQ(count(l, "04  *Mmax "), 1u);
    // The rear pile's head starts a new sheet and has no chapter heading.
    const auto rear = written(r, [&](ListWriter& w) { han_kms(w, r, 0, 1); });
    EXPECT_EQ(std::vector(rear.begin(), rear.begin() + 4),
              (std::vector<std::string>{"$1  CW_KMS00.PFM", sj("00  〔後 杭〕"), "$H  CW_KMS00.PFM", sj("00  〔後 杭〕")}));
}

std::vector<std::string> mmax_rows(double xf, double xp) {
    Report r = piles();
    r.cw.mt_mode = 1;
    r.kh.kms[0][0] = moments({1, 2, 3}, xf, xp);
    const auto l = written(r, [&](ListWriter& w) { han_pms(w, r, 0, 0); });
    // Per row of the table: the depth of a regular row, every line of a maximum row.
    std::vector<std::vector<std::string>> rows;
    for (const std::string& s : l) {
        if (s == "$H  ") break;
        if (s == "$0  CW_PMS01.PFM") rows.emplace_back();
        else if (!rows.empty()) rows.back().push_back(s);
    }
    std::vector<std::string> out;
    for (const auto& row : rows) {
        const bool mmax = std::any_of(row.begin(), row.end(), [](const std::string& s) { return s.rfind("05", 0) == 0; });
        if (mmax) out.insert(out.end(), row.begin(), row.end());
        else out.push_back(row[0]);
    }
    return out;
}

TEST(PileCases, PinnedHeadTableMaximumRows) {
    using V = std::vector<std::string>;
    // Apart, one inside the table and one after it.
    EXPECT_EQ(mmax_rows(1.5, 3.5),
              (V{"00      1.000 ", "00      1.500*", "02   -321.500*", "05  *Mmax ", "00      2.000 ", "00      3.000 ",
                 "00      3.500 ", "04    123.250*", "05  *Mmax "}));
    // Both before the table: unstarred values.
    EXPECT_EQ(mmax_rows(0.5, 0.7),
              (V{"00      0.500 ", "02   -321.500 ", "05  *Mmax ", "00      0.700 ", "04    123.250 ", "05  *Mmax ",
                 "00      1.000 ", "00      2.000 ", "00      3.000 "}));
    // Within 0.0001 m: one combined row; inside the table its note has no trailing blank.
    EXPECT_EQ(mmax_rows(2.5, 2.50005),
              (V{"00      1.000 ", "00      2.000 ", "00      2.500 ", "02   -321.500*", "04    123.250*", "05  *Mmax",
                 "00      3.000 "}));
    // A pair straddling a tabulated depth is one row, placed by the fixed head's depth.
    EXPECT_EQ(mmax_rows(1.99996, 2.00004),
              (V{"00      1.000 ", "00      2.000 ", "02   -321.500*", "04    123.250*", "05  *Mmax", "00      2.000 ",
                 "00      3.000 "}));
    // Both at the last depth: the combined row after the table.
    EXPECT_EQ(mmax_rows(3.0, 3.0),
              (V{"00      1.000 ", "00      2.000 ", "00      3.000 ", "00      3.000 ", "02   -321.500*",
                 "04    123.250*", "05  *Mmax "}));
}

// ---- Stress pages -------------------------------------------------------------------------------

std::vector<std::string> stress_lines(Report& r) {
    return written(r, [&](ListWriter& w) { ork_max(w, r, 0); });
}

TEST(PileStresses, MarksOfTheCheckAtAndAroundTheirLimits) {
    struct Row {
        double n_ax, chk, sig_t;
        std::vector<std::string> want;   // fields 12 .. 16 of the front pile
    } rows[] = {
        // The ratio shows its side of 1.000 with as many decimals as it takes; the allowable
        // σba beside the tension has the decimals the table gives it (140.00).
        {100, 0.999, 0, {"12   0.999", "13  < ", "14  1.000 ", "15  ", "16  "}},
        {100, 0.99995, 0, {"12  0.99995", "13  < ", "14  1.000 ", "15  ", "16  "}},
        {100, 1.0, 0, {"12   1.000", sj("13  ≦"), "14  1.000 ", "15  ", "16  "}},
        {0, 1.0001, 0, {"12  1.0001", sj("13  ≧"), "14  1.000 ", "15  ", "16  "}},
        {0, 1.000001, 0, {"12  1.000001", sj("13  ≧"), "14  1.000 ", "15  ", "16  "}},
        {-50, 0.2, 96, {"12  ", "13  ", "14  ", "15     96", "16  < 140.00 "}},
        {-50, 0.2, 140, {"12  ", "13  ", "14  ", "15    140", sj("16  ≦140.00 ")}},
        {-50, 0.2, 140.3, {"12  ", "13  ", "14  ", "15  140.3", sj("16  ≧140.00 ")}},
        {-50, 0.2, 141, {"12  ", "13  ", "14  ", "15    141", sj("16  ≧140.00 ")}},
    };
    for (const Row& row : rows) {
        Report r = piles();
        PileStress& s = r.kh.kou[0].p[0];
        s.n_ax = row.n_ax, s.chk = row.chk, s.sig_t = row.sig_t;
        const auto l = stress_lines(r);
        std::vector<std::string> want = {"11         104"};
        want.insert(want.end(), row.want.begin(), row.want.end());
        EXPECT_EQ(after(l, "11         104", 6), want) << row.chk;
    }
}

// The allowables beside the combined ratio carry the decimals that keep their rounding within a
// fifth of the ratio's half digit (R h / σa <= 0.0001, R at least 1): two for the usual
// allowables (277.5 and 180.44, which a whole print turned into 278 and 180), three for a
// slender pile's small σca under a large ratio (3 x 0.005 / 25.3 = 0.0006; 3 x 0.0005 / 25.3 =
// 0.00006).
TEST(PileStresses, AllowablesCarryTheDecimalsTheRatioUses) {
    const struct {
        double sig_ba, sig_ca, chk;
        const char *ba, *ca;
    } rows[] = {
        {277.5, 263.11, 0.5, "06      277.50", "07      263.11"},
        {185, 180.44, 1.01, "06      185.00", "07      180.44"},
        {129.5, 129.5, 1.494, "06      129.50", "07      129.50"},
        {140, 25.3, 3.0, "06     140.000", "07      25.300"},
    };
    for (const auto& row : rows) {
        Report r = piles();
        PileStress& s = r.kh.kou[0].p[0];
        s.sig_ba = row.sig_ba, s.sig_ca = row.sig_ca, s.chk = row.chk;
        const auto l = stress_lines(r);
        const auto at = std::find_if(l.begin(), l.end(), [](const std::string& x) { return x.rfind("06  ", 0) == 0; });
        ASSERT_NE(at, l.end());
        ASSERT_NE(at + 1, l.end());
        EXPECT_EQ(*at, row.ba) << row.sig_ca;
        EXPECT_EQ(*(at + 1), row.ca) << row.sig_ca;
        // The front pile's derivation below ends in the σca the table shows (it printed 130
        // beside 129.50).
        const std::string sca = std::string(row.ca).substr(6);
        const auto page = std::find(l.begin(), l.end(), "$0  CW_KORK09.PFM");
        ASSERT_NE(page, l.end());
        const auto rear = std::find_if(page + 2, l.end(), [](const std::string& x) { return x.rfind("$0", 0) == 0; });
        EXPECT_TRUE(std::any_of(page, rear, [&](const std::string& x) { return x.size() > 4 && x.substr(4) == sca; }))
            << row.sig_ca;
    }
}

// The allowable-stress page of the front pile, the lines after "$0  CW_KORK09.PFM".
std::vector<std::string> allowable(int kind, int uplift, double slend) {
    Report r = piles();
    r.kh.kou[0].key.kind = kind, r.kh.kou[0].key.uplift = uplift;
    r.kh.kou[0].p[0].slend = slend;
    const auto l = stress_lines(r);
    auto page = after(l, "$0  CW_KORK09.PFM", 12);
    page.erase(page.begin());
    const auto rear = std::find(page.begin() + 1, page.end(), std::string(page[0]));
    page.erase(std::find_if(page.begin() + 1, page.end(), [](const std::string& s) { return s.rfind("$0", 0) == 0; }),
               page.end());
    (void)rear;
    return page;
}

TEST(PileStresses, SlendernessRangesPlainAndIncreased) {
    using V = std::vector<std::string>;
    const std::string t = sj("00  前 杭(SKK400)");
    // At the first limit the first range, at the second limit the second.
    EXPECT_EQ(allowable(0, 2, 18), (V{"$0  CW_KORK02.PFM", t, "01     18.0", "02   18", "03    120.00"}));
    EXPECT_EQ(allowable(1, 2, 18),
              (V{"$0  CW_KORK05.PFM", t, "01     18.0", "02   18", "03   140", "04    120.00", "08  x 1.5"}));
    EXPECT_EQ(allowable(0, 1, 18).front(), "$0  CW_KORK05.PFM");   // a wave case with uplift
    EXPECT_EQ(allowable(0, 2, 92),
              (V{"$0  CW_KORK03.PFM", t, "01   18", "02     92.0", "03   92", "04   140", "05  0.82", "06  18)", "07    120.00"}));
    EXPECT_EQ(allowable(1, 1, 92).front(), "$0  CW_KORK06.PFM");
    // L/r as the allowable took it: 92.05, not its tenth.
    EXPECT_EQ(allowable(0, 2, 92.05),
              (V{"$0  CW_KORK04.PFM", t, "01    92.05", "02   92", "03   1200000", "04  6700", "05    120.00"}));
    EXPECT_EQ(allowable(1, 2, 120).front(), "$0  CW_KORK07.PFM");
}

std::vector<std::string> joint_part(double joint_red, int kind, double slend_rear) {
    Report r = piles();
    r.cw.pile[1] = pile_wall::pile_with(true, 9.0, 0.019, 0.019, 1, 2);
    r.cw.joint_red = joint_red;
    r.kh.kou[0].key.kind = kind;
    r.kh.kour[0].p[1].slend = slend_rear;
    const auto l = stress_lines(r);
    return after(l, "$1  CW_KORK01.PFM", 200);
}

TEST(PileStresses, TheCheckBelowTheJoint) {
    using V = std::vector<std::string>;
    // Joint reduction 100: the plain caption, no factor; only the pile with the joint is filled.
    const auto full = joint_part(100, 0, 10);
    EXPECT_EQ(full[1], sj("00  〔継手位置〕"));
    EXPECT_EQ(full[2], "$0  CW_KORK08.PFM");
    EXPECT_EQ(full[3], "17     100.000");
    EXPECT_EQ(after(full, "$0  CW_KORK09.PFM", 6),
              (V{"$0  CW_KORK09.PFM", "$0  CW_KORK02.PFM", sj("00  後 杭(SKK490)"), "01     10.0", "02   18", "03    120.00"}));
    // 80: the caption with the percentage and the factor on every range.
    const auto red = joint_part(80, 0, 10);
    EXPECT_EQ(red[1], sj("00  〔継手位置〕(許容応力度は80.0%とする)"));
    EXPECT_EQ(red.back(), "08  x 0.80");
    EXPECT_EQ(after(red, "$0  CW_KORK09.PFM", 2)[1], "$0  CW_KORK05.PFM");
    EXPECT_EQ(joint_part(80, 1, 10).back(), "08  x 1.5 x 0.80");
    EXPECT_EQ(joint_part(80, 0, 50).back(), sj("08  ・0.80"));
    EXPECT_EQ(joint_part(80, 1, 100).back(), sj("08  ・0.80"));
    // A typed reduction with more decimals keeps them, in the caption and in every factor: 89.75 %
    // is 0.8975, which "%4.2f" printed as 0.90 beside a σca of 185 x 0.8975 = 166.04.
    const auto odd = joint_part(89.75, 0, 10);
    EXPECT_EQ(odd[1], sj("00  〔継手位置〕(許容応力度は89.75%とする)"));
    EXPECT_EQ(odd.back(), "08  x 0.8975");
    EXPECT_EQ(joint_part(89.75, 1, 50).back(), sj("08  ・0.8975"));
    // No joint: the stress part ends with the allowable-stress pages.
    Report r = piles();
    const auto l = stress_lines(r);
    EXPECT_FALSE(has_line(l, "$1  CW_KORK01.PFM"));
    EXPECT_EQ(l.back(), "03    120.00");
    // The curtain-plate weight on the front pile.
    r.cw.cwwt_sw = 1;
    EXPECT_EQ(after(stress_lines(r), "$0  CW_KORKA.PFM", 2)[1], "01    12.500");
}

TEST(PileStresses, PerSectionWithThreeFrontSectionsAndTwoRear) {
    Report r = piles();
    r.k2.ork_sw = 1;
    auto& kdn = r.k2.kdn;
    for (int p = 0; p < 2; ++p) {
        const int n = p == 0 ? 3 : 2;
        kdn[p].n_sec = n;
        kdn[p].s_len = p == 0 ? std::vector<double>{2, 3, 4} : std::vector<double>{1.25, 5};
        kdn[p].s_area.assign(n, 786.7), kdn[p].s_z.assign(n, 28643), kdn[p].s_bl.assign(n, 1250);
        kdn[p].s_r.assign(n, 52.1), kdn[p].s_slend.assign(n, 10);
        SectionCheck sc;
        sc.n_ax = 100, sc.m_bd = 500, sc.sig_ba = 140, sc.sig_ca = 120, sc.chk = 0.5;
        std::copy(std::begin(r.kh.kou[0].p[0].ck), std::end(r.kh.kou[0].p[0].ck), sc.ck);
        kdn[p].rec.assign(1, std::vector<SectionCheck>(n, sc));
    }
    r.cw.fsk[1].z_top = {3.0};
    const auto l = written(r, [&](ListWriter& w) { ork_sect(w, r, 0); });
    using V = std::vector<std::string>;
    EXPECT_EQ(after(l, "$0  CW_KORK00.PFM", 5), (V{"$0  CW_KORK00.PFM", "33      +2.500", "34      +0.500", "35      +3.000",
                                                  "36      +1.750"}));
    EXPECT_EQ(after(l, "$1  CW_KORK00.PFM", 5), (V{"$1  CW_KORK00.PFM", "33      +0.500", "34      -2.500", "35      +1.750",
                                                  "36      -3.250"}));
    EXPECT_EQ(count(l, "$0  CW_KORK00.PFM") + count(l, "$1  CW_KORK00.PFM"), 2u);
    EXPECT_EQ(count(l, "$0  CW_KORK08.PFM"), 2u);
    // The front pile's third section continues from the end of its second, on the one-pile page.
    EXPECT_EQ(after(l, "$1  CW_KORK10.PFM", 7), (V{"$1  CW_KORK10.PFM", sj("00  前  杭"), "33      -2.500", "34      -6.500",
                                                  "$0  CW_KORK11.PFM", sj("00  前  杭"), "01     100.000"}));
    EXPECT_EQ(after(l, "$0  CW_KORK11.PFM", 18).back(), "16  ");
    EXPECT_EQ(l.back(), "03    120.00");
    // Each section's allowable page is in the steel of the part its middle lies in: with a change
    // 4.5 m below the superstructure bottom (+2.500, so at -2.000) the front pile's sections
    // +2.5..+0.5 and +0.5..-2.5 are in its upper steel (SKK400), the third in its lower one
    // (SKK490), as is the check at the change after them, although every row holds the
    // constants of SKK400.
    r.cw.sup_btm = 2.5;
    r.cw.pile[0] = pile_wall::pile_with(true, 4.5, 0.019, 0.016, 1, 2);
    const auto steels = written(r, [&](ListWriter& w) { ork_sect(w, r, 0); });
    EXPECT_EQ(count(steels, sj("00  前 杭(SKK400)")), 2u);
    EXPECT_EQ(count(steels, sj("00  前 杭(SKK490)")), 2u);
    EXPECT_TRUE(has_line(steels, "$1  CW_KORK01.PFM"));
    EXPECT_EQ(count(steels, sj("00  後 杭(SKK400)")), 2u);
    r.cw.pile[0] = pile_wall::pile_with(false, 0.0, 0.019, 0.0, 1, 1);
    // The rear pile longer under one pile row: its further sections are not shown.
    std::swap(kdn[0], kdn[1]);
    r.cw.pile_rows = 1;
    EXPECT_FALSE(has_line(written(r, [&](ListWriter& w) { ork_sect(w, r, 0); }), "$1  CW_KORK10.PFM"));
    r.cw.pile_rows = 2;
    EXPECT_TRUE(has_line(written(r, [&](ListWriter& w) { ork_sect(w, r, 0); }), sj("00  後  杭")));
}

}  // namespace
