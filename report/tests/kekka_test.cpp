// The bearing line of the results summary: acting force and ratio by installation method.
#include "kekka.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "cp932.h"
#include "testing.h"

namespace {

Bearing pile(int pull, double p_ax) {
    Bearing b;
    b.pull = pull;
    b.p_ax = p_ax;
    b.w_chk = 50;
    b.wc = 30;
    b.ru = 2640;
    return b;
}

TEST(BearingRatio, ForceAndRatioByMethodAndPlateWeight) {
    const struct {
        int pull;
        double p_ax;
        int dasetsu, cwwt;
        double f, r;
    } cases[] = {
        {0, 800, 1, 1, 880, 3.0},
        {1, -400, 1, 1, 400, 2640.0 / 320.0},
        {0, 800, 2, 1, 880, 3.0},
        {0, 800, 3, 1, 800, 3.0},            // F is |P|, R still divides by P + W + Wc
        {0, 800, 1, 0, 850, 2640.0 / 850.0},  // no plate weight
        {1, -400, 3, 0, 400, 2640.0 / 350.0},
        {1, -80, 1, 1, 80, 0.0},              // nothing left pulling: no ratio
    };
    for (const auto& c : cases) {
        const BearingRatio br = bearing_ratio(pile(c.pull, c.p_ax), c.dasetsu, c.cwwt);
        EXPECT_DOUBLE_EQ(br.f, c.f) << c.p_ax << " " << c.dasetsu;
        EXPECT_DOUBLE_EQ(br.r, c.r) << c.p_ax << " " << c.dasetsu;
    }
}

}  // namespace

namespace {

// Two cases with the edge values of the summary: a pulled and a pushed pile, a tension flag,
// negative values, and a pulled pile whose weights equal its pull (no ratio).
Report summary_report(int dasetsu, int cwwt) {
    Report r;
    r.cw.dasetsu_sw = dasetsu;
    r.cw.cwwt_sw = cwwt;
    KuihanTables& k = r.kh;
    k.ki_case_cnt = 2;
    k.kui_cnt = 2;
    k.kou.resize(2);
    k.khs.resize(2);
    k.ksj.resize(2);
    k.kou[0].key = {"H.W.L", 1.8, 0, 1, 2};
    k.kou[1].key = {"L.W.L", -0.5, 1, 2, 2};
    for (auto& s : k.kou) {
        s.p[0].n_ax = -12.5;
        s.p[0].chk = 0.5;
        s.p[0].sig_t = 105.25;
        s.p[0].sig_ba = 185;
        s.p[1].n_ax = 0;
        s.p[1].chk = 1.25;
        s.p[1].sig_t = -3.5;
        s.p[1].sig_ba = 185;
    }
    for (auto& h : k.khs) h.head[0][0] = h.head[1][0] = -6.5;
    const double p_ax[2][2] = {{800, -400}, {-80, 800}};
    for (size_t c = 0; c < 2; ++c)
        for (size_t p = 0; p < 2; ++p) {
            Bearing b = pile(p_ax[c][p] < 0 ? 1 : 0, p_ax[c][p]);
            b.ra = 1000;
            b.sj_f = 2.5;
            k.ksj[c].p[p] = b;
        }
    return r;
}

TEST(ResultsSummary, FileByteForByte) {
    const std::string sep(70, '=');
    const struct {
        int dasetsu, cwwt;
        std::string want;
    } cases[] = {
        {1, 1,
         "2 2\n" + sep + "\nH.W.L\n1.800000 0 1\n1 0.500000 1.000000 105.250000 185.000000\n"
         "0 1.250000 1.000000 -3.500000 185.000000\n-6.500000\n-6.500000\n"
         "0 1000.000000 880.000000 2.500000 2640.000000 3.000000 50.000000\n"
         "1 1000.000000 400.000000 2.500000 2640.000000 8.250000 50.000000\n" +
             sep + "\nL.W.L\n-0.500000 1 2\n1 0.500000 1.000000 105.250000 185.000000\n"
                   "0 1.250000 1.000000 -3.500000 185.000000\n-6.500000\n-6.500000\n"
                   "1 1000.000000 80.000000 2.500000 2640.000000 0.000000 50.000000\n"
                   "0 1000.000000 880.000000 2.500000 2640.000000 3.000000 50.000000\n"},
        {3, 0,
         "2 2\n" + sep + "\nH.W.L\n1.800000 0 1\n1 0.500000 1.000000 105.250000 185.000000\n"
         "0 1.250000 1.000000 -3.500000 185.000000\n-6.500000\n-6.500000\n"
         "0 1000.000000 800.000000 2.500000 2640.000000 3.105882 50.000000\n"
         "1 1000.000000 400.000000 2.500000 2640.000000 7.542857 50.000000\n" +
             sep + "\nL.W.L\n-0.500000 1 2\n1 0.500000 1.000000 105.250000 185.000000\n"
                   "0 1.250000 1.000000 -3.500000 185.000000\n-6.500000\n-6.500000\n"
                   "1 1000.000000 80.000000 2.500000 2640.000000 88.000000 50.000000\n"
                   "0 1000.000000 800.000000 2.500000 2640.000000 3.105882 50.000000\n"},
    };
    for (const auto& c : cases) {
        qpx_test::TempDir dir;
        wr_kekka(summary_report(c.dasetsu, c.cwwt), dir.path());
        EXPECT_EQ(dir.read("CW_KEKKA.DAT"), qpx_test::crlf(c.want)) << c.dasetsu;
    }
}

// The result window's reading: the case count from the head line, then per case the separator,
// the name, the case line, two stress lines, two displacements and two bearing lines, every
// line split at single blanks into numbers.
TEST(ResultsSummary, ReadsByTheResultWindowsRules) {
    qpx_test::TempDir dir;
    wr_kekka(summary_report(1, 1), dir.path());
    std::vector<std::string> lines;
    const std::string text = dir.read("CW_KEKKA.DAT");
    for (size_t at = 0; at < text.size();) {
        const size_t e = text.find("\r\n", at);
        ASSERT_NE(e, std::string::npos);
        lines.push_back(text.substr(at, e - at));
        at = e + 2;
    }
    auto fields = [](const std::string& l) {
        std::vector<std::string> f;
        for (size_t at = 0;;) {
            const size_t b = l.find(' ', at);
            f.push_back(l.substr(at, b - at));
            if (b == std::string::npos) return f;
            at = b + 1;
        }
    };
    const int cases = std::stoi(fields(lines[0])[0]);
    ASSERT_EQ(lines.size(), 1u + 9u * static_cast<size_t>(cases));
    const size_t widths[] = {0, 0, 3, 5, 5, 1, 1, 7, 7};
    for (int c = 0; c < cases; ++c)
        for (size_t k = 2; k < 9; ++k) {
            const auto f = fields(lines[1 + 9 * static_cast<size_t>(c) + k]);
            EXPECT_EQ(f.size(), widths[k]) << c << " " << k;
            for (const std::string& v : f) {
                size_t used = 0;
                EXPECT_NO_THROW(std::stod(v, &used)) << v;
                EXPECT_EQ(used, v.size()) << v;
            }
        }
}

}  // namespace

namespace {

// ---- the notes: the report's failing checks, on the pages of the cases they concern ----------

// Three cases: wave crest and wave trough at H.W.L, and seismic from the sea side; nothing fails.
Report notes_report(int sekkei) {
    Report r = summary_report(1, 1);
    r.cw.sekkei_sw = sekkei;
    r.cw.jisin_sw = 1;
    r.cw.pile_rows = 2;
    KuihanTables& k = r.kh;
    k.ki_case_cnt = 3;
    k.kou.resize(3);
    k.khs.resize(3);
    k.ksj.resize(3);
    k.kou[0].key = {"H.W.L", 1.8, 0, 1, 2};
    k.kou[1].key = {"H.W.L", 1.8, 0, 2, 2};
    k.kou[2].key = {"H.W.L", 1.8, 1, 1, 2};
    k.ksj[2] = k.ksj[0];
    for (size_t c = 0; c < 3; ++c) k.ksj[c].key = k.kou[c].key;
    // Allowable joint: one record per case, every stress within its allowable.
    for (const CaseKey& key : {k.kou[0].key, k.kou[1].key, k.kou[2].key}) {
        JointCase& j = r.c2.kfk.emplace_back();
        j.key = key;
        for (JointPile& p : j.p) {
            p.push_sw = 1;
            p.sig_cak = 7.2;
            p.tau_a = 0.9;
            p.tau_at = 0.9;
            p.sig_cv = p.sig_ch = 7.2;   // at the allowable: passes
            p.tau_v = 0.5;
        }
    }
    r.c2.kfk_cnt = 3;
    r.c2.cwd = {"H.W.L", 1.8, 0, 1};
    r.c2.cwd.sc = r.c2.cwd.sca = 11;
    r.c2.cwd.ss = r.c2.cwd.ssa = 180;
    r.c2.cwd.taua = 0.5;
    for (auto& kind : r.c2.gkt)
        for (JointLimit& g : kind) {
            g.f_push = g.f_emb = 1;
            g.c_push = 1.0;
            g.l_emb = g.l_have = 0.8;
        }
    r.c2.cw_kg.seis = 1;
    r.c2.cw_kg.wa = 0.02;
    r.c2.cw_kg.wk = 0.01;
    for (auto& p : k.kua) p.plen = 30;
    return r;
}

// The negative skin friction checked on the H.W.L case of the given side, both piles alike.
void friction_on_case(Report& r, int side, double f_ra, double chk1, double chk2) {
    r.cw.neg_sw = 1;
    for (NegFriction& g : r.kh.fsm) {
        g.name = "H.W.L";
        g.level = 1.8;
        g.side = side;
        g.f_ra = f_ra;
        g.chk1 = chk1;
        g.chk2 = chk2;
    }
}

NoteFiles passing_files() {
    NoteFiles f;
    f.gtc = GtcValues{};
    f.gtc->gt_r = f.gtc->gt_lim = 0.5;   // at its limit: rigid
    NirTable t;
    t.rec.assign(1, std::vector<NirRecord>(2));
    for (NirRecord& R : t.rec[0]) {
        R.n_xgl = 10;
        R.n_lreq = 20;   // exactly the pile's 30 m
    }
    f.neire = t;
    return f;
}

// The notes as UTF-8 texts per page.
std::vector<std::vector<std::string>> texts(const std::vector<CaseNote>& notes) {
    std::vector<std::vector<std::string>> out;
    for (const CaseNote& n : notes) {
        auto& page = out.emplace_back();
        for (const std::string& o : n.outs) page.push_back(cp932_to_utf8(o).value_or("?"));
    }
    return out;
}

TEST(ResultsSummaryNotes, EachFailingCheckOnThePagesItConcerns) {
    using Pages = std::vector<std::vector<std::string>>;
    const std::string joint_front = "杭とフーチングの結合 前杭 ";
    const struct {
        const char* what;
        int sekkei;
        std::function<void(Report&, NoteFiles&)> change;
        Pages want;
    } cases[] = {
        {"nothing fails, every value at its limit", 0, [](Report&, NoteFiles&) {}, {{}, {}, {}}},
        {"allowable joint of the second case", 0,
         [](Report& r, NoteFiles&) { r.c2.kfk[1].p[0].sig_ch = 10.21; },
         {{}, {joint_front + "水平支圧応力度 σch 10.21 > 7.20 (N/mm2) OUT"}, {}}},
        {"allowable joint pulled: the pull-out, not the push checks", 0,
         [](Report& r, NoteFiles&) {
             JointPile& p = r.c2.kfk[2].p[1];
             p.push_sw = 0;
             p.sig_cv = 99;   // not on the report's page of a pulled pile
             p.tau_vt = 1.25;
         },
         {{}, {}, {"杭とフーチングの結合 後杭 引抜きせん断応力度 τvt 1.25 > 0.90 (N/mm2) OUT"}}},
        {"horizontal punching only at the end of the footing", 0,
         [](Report& r, NoteFiles&) {
             r.c2.kfk[0].p[0].tau_hp = 1.5;
             r.c2.kfk[0].p[1].tau_hp = 1.5;
             r.c2.kfk[0].p[1].end_sw = 1;
         },
         {{"杭とフーチングの結合 後杭 水平方向の押抜きせん断応力度 τh 1.50 > 0.90 (N/mm2) OUT"}, {}, {}}},
        {"allowable plate on its governing case", 0,
         [](Report& r, NoteFiles&) { r.c2.cwd.ss = 264.8; },
         {{"カーテンウォールの断面計算 鉄筋の引張応力度 σs 265 > 180 (N/mm2) OUT"}, {}, {}}},
        {"allowable plate whose case is no page: on every page", 0,
         [](Report& r, NoteFiles&) {
             r.c2.cwd.level = 2.5;
             r.c2.cwd.tau = 0.6;
         },
         {{"カーテンウォールの断面計算 コンクリートのせん断応力度 τ 0.60 > 0.50 (N/mm2) OUT"},
          {"カーテンウォールの断面計算 コンクリートのせん断応力度 τ 0.60 > 0.50 (N/mm2) OUT"},
          {"カーテンウォールの断面計算 コンクリートのせん断応力度 τ 0.60 > 0.50 (N/mm2) OUT"}}},
        {"limit joint: on every page of its load kind", 1,
         [](Report& r, NoteFiles&) {
             r.c2.gkt[1][0].c_push = 1.12;
             r.c2.gkt[0][1].f_bend = 0;   // not made: not judged
             r.c2.gkt[0][1].l_bend = 9;
         },
         {{}, {}, {joint_front + "押し抜きせん断 1.12 > 1.00 OUT"}}},
        {"limit joint without a seismic situation has no seismic check", 1,
         [](Report& r, NoteFiles&) {
             r.cw.jisin_sw = 0;
             r.c2.gkt[1][0].c_push = 1.12;
         },
         {{}, {}, {}}},
        {"crack width at its limit fails; other plate checks by kind or for all", 1,
         [](Report& r, NoteFiles&) {
             r.c2.cw_kg.wk = 0.02;
             r.c2.cw_kg.mr[1] = 1.05;
         },
         {{"カーテンウォールの断面計算 《使用限界状態》曲げひび割れに対する検討 w 0.020000 ≧ wlim 0.020000 (cm) OUT"},
          {"カーテンウォールの断面計算 《使用限界状態》曲げひび割れに対する検討 w 0.020000 ≧ wlim 0.020000 (cm) OUT"},
          {"カーテンウォールの断面計算 《終局限界状態》曲げモーメントに対する検討（地震時） 1.050 > 1.000 OUT",
           "カーテンウォールの断面計算 《使用限界状態》曲げひび割れに対する検討 w 0.020000 ≧ wlim 0.020000 (cm) OUT"}}},
        {"fatigue only where the report sums a counted life", 1,
         [](Report&, NoteFiles& f) {
             HirouFile h;
             h.n_lv = 1;
             h.flag_s[0][1] = 1;
             h.fs_ratio = {1.5, 1.2};   // the crest side's life is not counted
             h.fc_ratio = {1.5, 1.5};
             f.hirou = h;
         },
         {{"疲労限界状態の検討 曲げ 鉄筋〔波の谷〕 1.200 > 1.000 OUT"},
          {"疲労限界状態の検討 曲げ 鉄筋〔波の谷〕 1.200 > 1.000 OUT"},
          {"疲労限界状態の検討 曲げ 鉄筋〔波の谷〕 1.200 > 1.000 OUT"}}},
        {"negative friction on its case, equality passing", 0,
         [](Report& r, NoteFiles&) {
             friction_on_case(r, 2, 700, 800, 700);
             r.kh.fsm[1].chk1 = 650.04;
         },
         {{}, {"負の周面摩擦力の検討 後杭 Ra 700.0 > 1/1.2・Rp - Rnf,max 650.0 (kN) OUT"}, {}}},
        {"embedment short by a millimetre, and the rigid body under its limit", 0,
         [](Report& r, NoteFiles& f) {
             r.kh.kua[0].plen = 29.999;
             r.kh.kua[1].plen = 29.9996;   // prints as 30.000: reaches it
             f.gtc->gt_r = 0.499;
         },
         {{"上部工剛体チェック 0.499 < 0.500 OUT", "杭の根入れ長(参考値) 前杭 杭の長さ 29.999 m < 杭の計算根入れ長 L 30.000 m"},
          {"上部工剛体チェック 0.499 < 0.500 OUT", "杭の根入れ長(参考値) 前杭 杭の長さ 29.999 m < 杭の計算根入れ長 L 30.000 m"},
          {"上部工剛体チェック 0.499 < 0.500 OUT", "杭の根入れ長(参考値) 前杭 杭の長さ 29.999 m < 杭の計算根入れ長 L 30.000 m"}}},
    };
    for (const auto& c : cases) {
        Report r = notes_report(c.sekkei);
        NoteFiles f = passing_files();
        c.change(r, f);
        const std::vector<CaseNote> notes = kekka_notes(r, f);
        EXPECT_EQ(texts(notes), c.want) << c.what;
        for (const CaseNote& n : notes) EXPECT_FALSE(n.uplift) << c.what;
    }
}

// The figures at the ends of what the pages print (a ratio of 999.999, a stress of 99999.9, an
// Ra of 10403.8, negative values) stand whole in the notes, to the decimals of each check's page.
TEST(ResultsSummaryNotes, FiguresAtTheirEndsPrintWhole) {
    const std::string joint_front = "杭とフーチングの結合 前杭 ";
    const struct {
        const char* what;
        int sekkei;
        std::function<void(Report&, NoteFiles&)> change;
        std::string want;   // the note on the first page
    } cases[] = {
        {"allowable joint stress", 0, [](Report& r, NoteFiles&) { r.c2.kfk[0].p[0].sig_ch = 99999.9; },
         joint_front + "水平支圧応力度 σch 99999.90 > 7.20 (N/mm2) OUT"},
        {"allowable joint against a negative allowable", 0,
         [](Report& r, NoteFiles&) {
             JointPile& p = r.c2.kfk[0].p[0];
             p.sig_cak = -129.823;
             p.sig_cv = 7.2;
             p.sig_ch = -12.5;
         },
         joint_front + "垂直支圧応力度 σcv 7.20 > -129.82 (N/mm2) OUT"},
        {"plate steel stress to its whole N/mm2", 0, [](Report& r, NoteFiles&) { r.c2.cwd.ss = 99999.4; },
         "カーテンウォールの断面計算 鉄筋の引張応力度 σs 99999 > 180 (N/mm2) OUT"},
        {"limit-state ratio", 1, [](Report& r, NoteFiles&) { r.c2.gkt[0][0].c_push = 999.999; },
         joint_front + "押し抜きせん断 1000.00 > 1.00 OUT"},
        {"limit-state length", 1,
         [](Report& r, NoteFiles&) {
             r.c2.gkt[0][0].l_emb = 99999.999;
             r.c2.gkt[0][0].l_have = -0.125;
         },
         joint_front + "押し込み力／引き抜き力に対する照査 l 99999.999 > -0.125 (m) OUT"},
        {"five-digit Ra of the negative friction against a negative limit", 0,
         [](Report& r, NoteFiles&) {
             friction_on_case(r, 1, 10403.8, 20915.9, 20915.9);
             r.kh.fsm[0].chk2 = -413.9;
         },
         "負の周面摩擦力の検討 前杭 Ra 10403.8 > σf・Ae - Rnf,max -413.9 (kN) OUT"},
    };
    for (const auto& c : cases) {
        Report r = notes_report(c.sekkei);
        NoteFiles f = passing_files();
        c.change(r, f);
        const auto pages = texts(kekka_notes(r, f));
        ASSERT_FALSE(pages.empty()) << c.what;
        ASSERT_FALSE(pages[0].empty()) << c.what;
        EXPECT_EQ(pages[0][0], c.want) << c.what;
    }
}

// The case blocks carry every figure to six decimals, the largest and the negative ones too, as
// single words the window's reader splits at one blank.
TEST(ResultsSummary, BlocksCarryTheFiguresAtTheirEndsWhole) {
    Report r = summary_report(1, 1);
    PileStress& s = r.kh.kou[0].p[0];
    s.n_ax = -1;
    s.chk = 999.999;
    s.sig_t = 99999.9;
    s.sig_ba = -185;
    r.kh.khs[0].head[0][0] = -12345.678;
    r.kh.ksj[0].p[0].ra = 10403.8;
    qpx_test::TempDir dir;
    wr_kekka(r, dir.path());
    const std::string text = dir.read("CW_KEKKA.DAT");
    EXPECT_NE(text.find("\r\n1 999.999000 1.000000 99999.900000 -185.000000\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n-12345.678000\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n0 10403.800000 880.000000 "), std::string::npos);
}

// The note section follows the last case block, which stays as it was; without anything to say
// there is no section at all.
TEST(ResultsSummaryNotes, SectionAfterTheLastCaseBlock) {
    Report r = notes_report(0);
    r.kh.ksj[1].key.uplift = 1;
    r.kh.kou[2].key.uplift = 1;   // the stress table's mark of raised allowables: no uplift
    const std::string blocks_only = [&] {
        qpx_test::TempDir dir;
        wr_kekka(r, dir.path());
        return dir.read("CW_KEKKA.DAT");
    }();
    r.c2.kfk[2].p[0].sig_ch = 13.97;
    r.c2.kfk[2].p[1].sig_cv = 7.5;
    qpx_test::TempDir dir;
    wr_kekka(r, dir.path(), kekka_notes(r, passing_files()));
    const std::string got = dir.read("CW_KEKKA.DAT");
    ASSERT_EQ(got.substr(0, blocks_only.size()), blocks_only);
    EXPECT_EQ(cp932_to_utf8(got.substr(blocks_only.size())).value_or("?"),
              "NOTE 3\r\n0 0\r\n1 0\r\n0 2\r\n"
              "杭とフーチングの結合 前杭 水平支圧応力度 σch 13.97 > 7.20 (N/mm2) OUT\r\n"
              "杭とフーチングの結合 後杭 垂直支圧応力度 σcv 7.50 > 7.20 (N/mm2) OUT\r\n");
    // Nothing to say: the blocks alone.
    r.kh.ksj[1].key.uplift = 2;
    r.c2.kfk[2].p[0].sig_ch = r.c2.kfk[2].p[1].sig_cv = 7.2;
    qpx_test::TempDir plain;
    wr_kekka(r, plain.path(), kekka_notes(r, passing_files()));
    EXPECT_EQ(plain.read("CW_KEKKA.DAT"), blocks_only);
}

}  // namespace

namespace {

// A value a hair's breadth from its limit is judged on itself and printed with the decimals that
// show its side, in the notes and in the case blocks the window judges; a value equal to its
// limit passes, the crack width equal to its limit fails.
TEST(ResultsSummaryNotes, ValuesAtTheirLimitsShowTheirSide) {
    const std::string joint_front = "杭とフーチングの結合 前杭 ";
    const std::string crack = "カーテンウォールの断面計算 《使用限界状態》曲げひび割れに対する検討 w ";
    const struct {
        const char* what;
        int sekkei;
        std::function<void(Report&, NoteFiles&)> change;
        std::vector<std::string> want;   // the notes of the first page
    } cases[] = {
        {"σch just over its allowable", 0, [](Report& r, NoteFiles&) { r.c2.kfk[0].p[0].sig_ch = 7.2047; },
         {joint_front + "水平支圧応力度 σch 7.205 > 7.20 (N/mm2) OUT"}},
        {"σch on its allowable passes", 0, [](Report& r, NoteFiles&) { r.c2.kfk[0].p[0].sig_ch = 7.2; }, {}},
        {"a limit-state ratio of 1.000001", 1, [](Report& r, NoteFiles&) { r.c2.gkt[0][0].c_push = 1.000001; },
         {joint_front + "押し抜きせん断 1.000001 > 1.00 OUT"}},
        {"a ratio of 0.99995 passes", 1, [](Report& r, NoteFiles&) { r.c2.cw_kg.mr[0] = 0.99995; }, {}},
        {"a ratio of 1.000073", 1, [](Report& r, NoteFiles&) { r.c2.cw_kg.mr[0] = 1.000073; },
         {"カーテンウォールの断面計算 《終局限界状態》曲げモーメントに対する検討（波圧時） 1.0001 > 1.000 OUT"}},
        {"the crack width equal to its limit fails", 1, [](Report& r, NoteFiles&) { r.c2.cw_kg.wk = 0.02; },
         {crack + "0.020000 ≧ wlim 0.020000 (cm) OUT"}},
        {"the crack width just under its limit passes", 1, [](Report& r, NoteFiles&) { r.c2.cw_kg.wk = 0.0199999; }, {}},
        {"the crack width just over", 1, [](Report& r, NoteFiles&) { r.c2.cw_kg.wk = 0.0200001; },
         {crack + "0.0200001 ≧ wlim 0.020000 (cm) OUT"}},
        // The pulled joint's τvt as the engine writes it when it lies just over 0.90.
        {"τvt just over its allowable", 0,
         [](Report& r, NoteFiles&) {
             r.c2.kfk[0].p[0].push_sw = 2;
             r.c2.kfk[0].p[0].tau_vt = 0.9000002;
         },
         {joint_front + "引抜きせん断応力度 τvt 0.9000002 > 0.90 (N/mm2) OUT"}},
        // γi·Cd/Clim exactly 1 in the file's decimals passes, though 1.1 x 1.1 / 1.21 is over 1
        // in doubles; a unit of Clim's last decimal less fails.
        {"the chloride ratio exactly 1 passes", 1,
         [](Report& r, NoteFiles&) {
             r.cw.chlor_sw = 2;
             r.c2.gi_cl = r.c2.cw_kg.cd = 1.1;
             r.c2.Clim = 1.21;
         },
         {}},
        {"the chloride ratio a unit over", 1,
         [](Report& r, NoteFiles&) {
             r.cw.chlor_sw = 2;
             r.c2.gi_cl = r.c2.cw_kg.cd = 1.1;
             r.c2.Clim = 1.209999;
         },
         {"カーテンウォールの断面計算 《使用限界状態》鋼材位置における塩化物イオン濃度の検討 1.000001 > 1.000000 OUT"}},
    };
    for (const auto& c : cases) {
        Report r = notes_report(c.sekkei);
        NoteFiles f = passing_files();
        c.change(r, f);
        EXPECT_EQ(texts(kekka_notes(r, f))[0], c.want) << c.what;
    }

    // The case block: a ratio and a tension each just past or just short of its limit, and on it.
    Report r = summary_report(1, 1);
    PileStress* s = r.kh.kou[0].p.data();
    s[0].chk = 1.0000004;
    s[0].sig_t = 185.0000001;
    s[1].chk = 0.99995;
    s[1].sig_t = 185;
    r.kh.ksj[0].p[0].ra = 879.9999996;   // the acting force is 880
    // N + W + Wc exactly Ra in their decimals, 881.0000000000001 in doubles: written equal, which
    // the window shows as within its limit.
    Bearing& exact = r.kh.ksj[1].p[1];
    exact.p_ax = 800.7;
    exact.w_chk = 50.1;
    exact.wc = 30.2;
    exact.ra = 881;
    qpx_test::TempDir dir;
    wr_kekka(r, dir.path());
    const std::string text = dir.read("CW_KEKKA.DAT");
    EXPECT_NE(text.find("\r\n0 881.000000 881.000000 "), std::string::npos) << text;
    EXPECT_NE(text.find("\r\n1 1.0000004 1.000000 185.0000001 185.000000\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\n0 0.999950 1.000000 185.000000 185.000000\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\n0 879.9999996 880.000000 "), std::string::npos) << text;
}

}  // namespace
