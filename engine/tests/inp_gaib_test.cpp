// The engine's reader of the calculation input: what each block fills, and what it refuses.
#include "cal_fixture.h"
#include "cp932.h"
#include "cw_hirou.h"
#include "cw_siyou.h"
#include "gaibu.h"
#include "inp_gaib.h"
#include "namicho.h"
#include "rd_line.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

using namespace cal_fixture;
using qpx_test::TempDir;

namespace {

using Read = inp_rec;

// The cp932 message of the refusal of the text.
std::string refusal(const std::string& text) {
    return qpx_test::fatal_message([&] {
        Read r;
        read_cal(text, r);
    });
}

const double kCos10 = std::cos(10.0 * 0.01745329252);

}  // namespace

TEST(InpGaib, GodaFixtureFillsGaibuAndTheRecords) {
    Read r;
    read_cal(load("goda.cal"), r);
    const Gaibu& g = gaibu;
    EXPECT_EQ(g.kijun_sw, 1);
    EXPECT_EQ(g.wave_sw, 1);
    EXPECT_EQ(g.hani_sw, 1);
    EXPECT_EQ(g.deg_rad, 0.01745329252);
    EXPECT_EQ(g.es_steel, 2.0e8);
    // levels become depths below the superstructure bottom (1.5)
    EXPECT_EQ(g.kijun_lv, 1.5);
    EXPECT_EQ(g.jbk_btm_lv, 1.5);
    EXPECT_EQ(g.jbk_btm, 0.0);
    EXPECT_EQ(g.jbk_top, -1.5);
    EXPECT_EQ(g.cw_btm, 7.5);
    EXPECT_EQ(g.mound_d, 13.5);
    EXPECT_EQ(g.jiban_d, 16.5);
    EXPECT_EQ(g.nami_btm, 16.5);
    EXPECT_EQ(g.tide_lv[0], -0.5);
    EXPECT_EQ(g.tide_lv[2], 1.5);
    EXPECT_EQ(g.tide_name[0], "H.H.W.L");
    EXPECT_EQ(g.tide_name[3], sj("任意潮位"));
    EXPECT_EQ(g.hb_jiban[0], 16.5);
    EXPECT_EQ(g.hb_jiban[1], 16.5);  // 0 takes the seabed
    EXPECT_EQ(g.hb_jiban[2], 17.5);
    // waves
    EXPECT_EQ(g.saiha_sw[0], 0);
    EXPECT_EQ(g.saiha_sw[2], 1);
    EXPECT_EQ(g.hikinami_sw[1], 0);  // 2 becomes 0
    EXPECT_EQ(g.nami_l[0], get_namicho(8.0, 17.0));
    EXPECT_EQ(g.nami_l[1], get_namicho(8.0, 16.6));
    EXPECT_EQ(g.nami_l[2], 60.0);  // given
    EXPECT_EQ(g.nami_l[3], 0.0);   // not studied
    // cases: (0,1) (0,2) (1,1) (2,1) (2,2), then the seismic pair at level 1
    const int tide[] = {0, 0, 1, 2, 2, 1, 1};
    const int kind[] = {1, 2, 1, 1, 2, 1, 2};
    EXPECT_EQ(g.nami_cnt, 5);
    ASSERT_EQ(g.case_cnt, 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(g.case_tide[i], tide[i]) << i;
        EXPECT_EQ(g.case_kind[i], kind[i]) << i;
    }
    EXPECT_EQ(g.shindo, 0.15);
    EXPECT_EQ(g.shindo_f1, 0.15);
    // other forces
    EXPECT_EQ(r.so.flag, 1);
    EXPECT_EQ(r.so.name[0], sj("係船力"));
    EXPECT_EQ(r.so.name[1], sj("地震時外力"));
    EXPECT_EQ(r.so.v[0], 10.0);
    EXPECT_EQ(r.so.x[0], 2.0);
    EXPECT_EQ(r.so.h[0], 5.0);
    EXPECT_EQ(r.so.y[0], 1.0);
    // corrosion
    EXPECT_EQ(g.fsk_mud, 0.03);
    EXPECT_EQ(g.fsk_depth, 2.0);
    EXPECT_EQ(g.taiyo_nen, 50.0);
    EXPECT_EQ(g.cw_fsk_sw, 1);
    // outline: the leftmost bottom point (read as point 3) becomes point 0
    EXPECT_EQ(g.jbk_cnt, 4);
    EXPECT_EQ(g.btm_width, 8.0);
    ASSERT_EQ(r.pts.n, 4);
    EXPECT_EQ(r.pts.x[0], 0.0);
    EXPECT_EQ(r.pts.y[0], 1.5);
    EXPECT_EQ(r.pts.x[1], 8.0);
    EXPECT_EQ(r.pts.y[1], 1.5);
    EXPECT_EQ(r.pts.y[2], 3.0);
    EXPECT_EQ(r.pxy.n, 4);
    EXPECT_EQ(r.pxy.poi[3], 3);
    EXPECT_GE(r.pts.x.size(), 12u);
    EXPECT_EQ(r.brk.n, 1);
    EXPECT_EQ(r.brk.name[0], "a");
    EXPECT_EQ(r.brk.gam_w[0], 14.0);
    // curtain plate of type 1: b 1.6, n 2.0 give 2w = 1.6 x tan(atan(2) / 2) x 2 = 1.978, which
    // rounds to 2.0, so d = 1.0 (10 d even), and e = 1.6 / 2 = 0.8
    const double dims[7] = {3.0, 0.8, 1.6, 1.0, 0.8, 0.0, 2.0};
    for (int k = 0; k < 7; ++k) EXPECT_EQ(g.cw_dim[k], dims[k]) << k;
    EXPECT_EQ(g.cw_sa, 180.0);
    EXPECT_EQ(g.hen_kjn_sw, 1);
    // piles
    EXPECT_EQ(r.hai.n, 2);
    EXPECT_EQ(r.hai.x[1], 6.5);
    EXPECT_EQ(r.hai.l_all[0], 29.0);
    EXPECT_EQ(r.hai.dia[0], 1.5);
    EXPECT_EQ(r.hai.wall[1].wall[pile_wall::kAbove], 0.022);
    EXPECT_DOUBLE_EQ(r.hai.wall[0].wall[pile_wall::kBelow], 0.019);
    EXPECT_EQ(r.hai.wall[1].wall[pile_wall::kBelow], 0.022);   // no change: one wall
    EXPECT_EQ(r.hai.wall[0].pos, 14.0);
    EXPECT_TRUE(r.hai.wall[0].change);
    EXPECT_FALSE(r.hai.wall[1].change);
    EXPECT_DOUBLE_EQ(g.kui_edge[0], 0.75);
    EXPECT_DOUBLE_EQ(g.kui_edge[1], 8.0 - 6.5 - 0.75 / kCos10);
    EXPECT_EQ(r.hai.edge[1], g.kui_edge[1]);
    EXPECT_EQ(r.hai.cen, 4.0);
    EXPECT_EQ(r.hai.xg[0], 2.5);
    EXPECT_EQ(r.hai.xg[1], -2.5);
    EXPECT_DOUBLE_EQ(r.hai.ume_v[1], kCos10);
    EXPECT_EQ(r.hai.p_pull[1], 0.009);
    EXPECT_EQ(g.sentan_n[0], 30.0);
    EXPECT_EQ(g.heikin_n[1], 25.0);
    // soil: depths, closing slot, codes less one, the bearing layer, N from cohesion
    const dositu& f = r.soil[0];
    EXPECT_EQ(f.n, 3);
    EXPECT_EQ(f.z[1], 21.5);
    EXPECT_EQ(f.t[0], 5.0);
    EXPECT_EQ(f.z[3], 1000.5);
    EXPECT_EQ(f.t[2], 1000.5 - 26.5);
    EXPECT_EQ(f.fric[1], 1);
    EXPECT_EQ(g.fneg_sw[0], 1);  // code 2; not every studied level has uplift
    EXPECT_EQ(g.fneg_sw[1], 0);
    EXPECT_EQ(g.shiji_d[0], 26.5);
    EXPECT_EQ(g.shiji_no[0], 2);
    EXPECT_EQ(g.shiji_d[1], 23.5);
    EXPECT_EQ(f.kmeth[1], 1);  // method 6 with N 0 became method 2
    EXPECT_DOUBLE_EQ(f.n_use[1], 0.001 * 80.0 * 2.0 * (30.0 + 2.0 * (24.0 - 16.5)));
    EXPECT_EQ(f.n_in[1], 0.0);
    EXPECT_EQ(r.soil[1].kh[0], 3000.0);
    EXPECT_EQ(r.soil[1].coh_lv, -15.0);
    EXPECT_EQ(g.coh_ref, -16.5);  // the rear side's, the last one processed
    // options and factors: four values of a line into columns 0, 1, 2, 4
    EXPECT_EQ(g.hats_lam1, 1.0);  // 0 becomes 1.0
    EXPECT_EQ(g.lsf_tbl[0][0], 1.1);
    EXPECT_EQ(g.lsf_tbl[0][1], 0.9);
    EXPECT_EQ(g.lsf_tbl[0][3], 0.0);
    EXPECT_EQ(g.lsf_tbl[0][4], 1.0);
    EXPECT_EQ(g.lsf_eq[0], 2);
    EXPECT_EQ(g.lsf_eq[1], 1);
    EXPECT_EQ(g.lsf_row8[0], 1.15);
    EXPECT_EQ(g.joint_v[3], 1.25);
    EXPECT_EQ(g.cw_fu, 490.0);
    // curtain-plate wave tables
    EXPECT_EQ(cw_hirou.n_lv, 2);
    EXPECT_EQ(cw_hirou.swl, 1.6);
    EXPECT_EQ(cw_hirou.ni[1], 1000.0);
    EXPECT_EQ(cw_hirou.l[1], 50.0);
    EXPECT_EQ(cw_siyou.use[1], 1);
    EXPECT_EQ(cw_siyou.use[3], 0);
    EXPECT_EQ(cw_siyou.swl[1], 1.6);
    EXPECT_EQ(cw_siyou.name[3], sj("任意潮位"));
    // tail
    EXPECT_EQ(g.kui_type2[1], 2);
    EXPECT_EQ(g.joint_red, 90.0);
    EXPECT_EQ(g.kui_wt_sw[1], 1);
    EXPECT_EQ(g.cw_pile_ofs, 0.5);
    EXPECT_EQ(g.qu_div, 80.0);
    EXPECT_EQ(g.fsk_tbl[0].n, 2);
    EXPECT_EQ(g.fsk_tbl[0].lower[0], -1.0);
    EXPECT_EQ(g.fsk_tbl[0].lower[1], -999.0);
    EXPECT_EQ(g.fsk_tbl[0].rate[1], 0.1);
    EXPECT_EQ(g.fsk_tbl[1].n, 0);
    EXPECT_EQ(g.crack_sw, 1);  // "1.000" read as a whole number
    EXPECT_EQ(g.enso_sw, 1);
    EXPECT_EQ(g.enso_v[0], 1.2);
    EXPECT_EQ(g.progsw1, 3.0);
    EXPECT_EQ(g.progsw2, 2.0);
}

TEST(RdLine, DataLinesLabelsEmptyLinesAndTheEnd) {
    TempDir dir;
    dir.write("in.dat", "$label\r\n 1 2\r\n\r\n$c\nlast");
    LineReader f(dir.path(), "IN.DAT");
    std::string buf = "old";
    EXPECT_EQ(rd_line(buf, f), ' ');  // a blank before "$" makes a data line
    EXPECT_EQ(buf, " 1 2");
    EXPECT_EQ(rd_line(buf, f), '\n');  // an empty line is a data line too, never the end
    EXPECT_EQ(buf, "");
    EXPECT_EQ(rd_line(buf, f), 'l');
    EXPECT_EQ(buf, "last");
    EXPECT_EQ(rd_line(buf, f), 0);
    EXPECT_EQ(buf, "last");  // the end keeps the buffer
    std::string line = " 'no end", w;
    EXPECT_EQ(qpx_test::fatal_message([&] { top_cmd(line, w, "IN.DAT", 5); }),
              sj("入力データファイル[IN.DAT]の5行目：引用符[']の対がありません"));
}

TEST(InpGaib, KurodaHiroiFixture) {
    Read r;
    read_cal(load("kuroda.cal"), r);
    EXPECT_EQ(gaibu.wave_sw, 2);
    EXPECT_EQ(gaibu.hani_sw, 2);
    EXPECT_EQ(gaibu.nami_btm, gaibu.mound_d);  // range 2: the mound top
    EXPECT_EQ(gaibu.nami_h13[0], 3.5);
    EXPECT_EQ(gaibu.nami_h[0], 5.0);
    EXPECT_EQ(gaibu.saiha_sw[2], 0);
    for (double hb : gaibu.hb_jiban) EXPECT_EQ(hb, 1.5);  // the depth of elevation 0
    EXPECT_EQ(gaibu.nami_l[0], get_namicho(8.0, 13.5 + 0.5));
    EXPECT_EQ(r.soil[1].n, 2);  // the rest of the file is read in step
    EXPECT_EQ(gaibu.qu_div, 80.0);
}

TEST(InpGaib, CrLfAndLfFilesReadTheSame) {
    Read a, b;
    read_cal(load("goda.cal"), a, true);
    const std::string name = gaibu.tide_name[3];
    const double l0 = gaibu.nami_l[0];
    read_cal(load("goda.cal"), b, false);
    EXPECT_EQ(gaibu.tide_name[3], name);
    EXPECT_EQ(gaibu.nami_l[0], l0);
    EXPECT_EQ(a.so.name[0], b.so.name[0]);
}

TEST(InpGaib, MoundTopZeroTakesTheSeabed) {
    Read r;
    read_cal(replace_line(load("goda.cal"), "$ﾏｳﾝﾄﾞ天端", "   0.000    $ﾏｳﾝﾄﾞ天端 "), r);
    EXPECT_EQ(gaibu.mound_d, gaibu.jiban_d);
}

TEST(InpGaib, StudyPatternsBuildTheCases) {
    std::string t = load("goda.cal");
    t = replace_line(t, "$検討SW", "       1       3       2       4    $検討SW");
    t = replace_line(t, "$引き波SW", "       1       1       2       1    $引き波SW");
    Read r;
    read_cal(t, r);
    const int tide[] = {0, 0, 2, 2, 2};
    const int kind[] = {1, 2, 1, 1, 2};
    EXPECT_EQ(gaibu.nami_cnt, 3);
    ASSERT_EQ(gaibu.case_cnt, 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(gaibu.case_tide[i], tide[i]) << i;
        EXPECT_EQ(gaibu.case_kind[i], kind[i]) << i;
    }
}

TEST(InpGaib, NoSeismicCaseWithoutCoefficient) {
    Read r;
    read_cal(replace_line(load("goda.cal"), "   0.000   0.000   0.000   0.150", "       1   0.000   0.200   1.000   0.150"), r);
    EXPECT_EQ(gaibu.case_cnt, gaibu.nami_cnt);
    EXPECT_EQ(gaibu.shindo, 0.0);
    EXPECT_EQ(gaibu.shindo_f2, 0.0);
}

TEST(InpGaib, SeismicCoefficientAsAProductRoundedToTwoDecimals) {
    Read r;
    read_cal(replace_line(load("goda.cal"), "   0.000   0.000   0.000   0.150", "       1   0.150   1.000   1.030   0.000"), r);
    EXPECT_EQ(gaibu.shindo, 0.15);  // 0.1545 rounds to 0.15
    EXPECT_EQ(gaibu.case_cnt, gaibu.nami_cnt + 2);
}

TEST(InpGaib, NamesKeepTheirFirstWordWhole) {
    const std::string t = load("goda.cal");
    const int n = line_of(t, "$任意潮位名称") + 1;
    Read r;
    read_cal(set_line(t, n, "  港内 静穏時"), r);  // leading blanks, two words
    EXPECT_EQ(gaibu.tide_name[3], sj("港内"));
    read_cal(set_line(t, n, "ＡＢＣＤＥＦＧＨＩ"), r);  // 18 bytes: cut to 15 on a character
    EXPECT_EQ(gaibu.tide_name[3], sj("ＡＢＣＤＥＦＧ"));
    read_cal(set_line(t, n, ""), r);  // empty name of a level that is not studied
    EXPECT_EQ(gaibu.tide_name[3], "");
}

TEST(InpGaib, KMethodOneWithoutKhIsAcceptedOnTheFirstLayerOnly) {
    std::string t = load("goda.cal");
    const int first = line_of(t, "$ 標高,Ｃ0") + 1;  // first layer of the front pile
    Read r;
    read_cal(set_line(t, first, " -15.000   0.000   0.000   1   1  10           0.000"), r);
    EXPECT_EQ(r.soil[0].kmeth[0], 0);
    EXPECT_EQ(refusal(set_line(t, first + 1, " -20.000  30.000   2.000   2   1   0           0.000")),
              sj("入力データファイル[TZN_WIN.CAL]の94行目：（土質常数）K値の計算法が[1.直接入力],[5.道路橋E→K値]でＥまたはK値のデータが入力されていません"));
}

TEST(InpGaib, InstallationBlocksConsumeTheirLines) {
    std::string base = load("goda.cal");
    const int method = line_of(base, "$打設工法");
    const int label = line_of(base, "$打込み鋼管");
    auto with_block = [&](const char* sw, std::initializer_list<const char*> block) {
        std::string t = set_line(base, method, std::string("       ") + sw + "                    $打設工法");
        std::string out;
        std::istringstream in(t);
        int no = 0;
        for (std::string l; std::getline(in, l);) {
            ++no;
            if (no == label) {
                for (const char* b : block) out += std::string(b) + "\n";
            } else if (no == label + 1 || no == label + 2) {
                continue;
            } else {
                out += l + "\n";
            }
        }
        return out;
    };
    Read r;
    read_cal(with_block("2", {"$中堀り鋼管（道路橋）", "       4                    $先端処理方法"}), r);
    EXPECT_EQ(gaibu.nkbr_sri, 4);
    EXPECT_EQ(r.soil[0].n, 3);
    read_cal(with_block("2", {"$中堀り鋼管（道路橋）", "       1                    $先端処理方法", "     2.0     3.0", "    40.0    45.0"}), r);
    EXPECT_EQ(gaibu.nkbr_a[1], 3.0);
    EXPECT_EQ(gaibu.nkbr_b[0], 40.0);
    read_cal(with_block("2", {"$中堀り鋼管（道路橋）", "       5                    $先端処理方法", "    30.0    31.0"}), r);
    EXPECT_EQ(gaibu.nkbr_a[0], 30.0);
    EXPECT_EQ(gaibu.nkbr_b[0], 0.0);
    read_cal(with_block("3", {"$中堀り鋼管（漁港）", "     1.0     1.0", "    50.0    50.0"}), r);
    EXPECT_EQ(gaibu.nkbr_b[1], 50.0);
    EXPECT_EQ(gaibu.sentan_n[0], 0.0);
    EXPECT_EQ(r.soil[0].n, 3);
}

TEST(InpGaib, ProgswDatGivesTheTwoLimits) {
    Read r;
    read_cal(load("goda.cal"), r, false, "$ limits\r\n2.5 first\r\n1.5\r\n");
    EXPECT_EQ(gaibu.progsw1, 2.5);
    EXPECT_EQ(gaibu.progsw2, 1.5);
    EXPECT_EQ(qpx_test::fatal_message([] {
                  Read q;
                  read_cal(load("goda.cal"), q, false, "2.5\n");
              }),
              sj("入力データファイル[PROGSW.DAT]の2行目：行が足りません"));
    // A limit is one whole number: "2.5x" is no 2.5.
    EXPECT_EQ(qpx_test::fatal_message([] {
                  Read q;
                  read_cal(load("goda.cal"), q, false, "2.5\n1.5x\n");
              }),
              sj("入力データファイル[PROGSW.DAT]の2行目：値[1.5x]が数値ではありません"));
}

// A blank line would read as a limit of 0, and a line after the two limits means the file is not
// the one the engine reads: both are refused at their line. Blank lines and comments after the
// limits hold nothing.
TEST(InpGaib, ProgswDatHoldsTwoLinesOfValues) {
    struct Case { const char* file; const char* refused; };
    const Case cases[] = {
        {"2.5\r\n\r\n1.5\r\n", "入力データファイル[PROGSW.DAT]の2行目：値がありません（空行）"},
        {"   \r\n2.5\r\n1.5\r\n", "入力データファイル[PROGSW.DAT]の1行目：値がありません（空行）"},
        {"2.5\r\n1.5\r\n1.0\r\n", "入力データファイル[PROGSW.DAT]の3行目：データの終わりの後に値[1.0]があります"},
        {"2.5\r\n1.5\r\n\r\n$ note\r\n  -  \r\n", "入力データファイル[PROGSW.DAT]の5行目：データの終わりの後に値[-]があります"},
        {"2.5\r\n1.5\r\n\r\n$ note\r\n   \r\n", nullptr},
        // The number rule of the calculation input, and the text rule on every line.
        {"1e-300\r\n1.5\r\n", "入力データファイル[PROGSW.DAT]の1行目：値[1e-300]が小さすぎます"},
        {"2.5\r\n-1e7\r\n", "入力データファイル[PROGSW.DAT]の2行目：値[-1e7]が大きすぎます"},
        {"2.5\r1.5\r\n", "入力データファイル[PROGSW.DAT]の1行目：制御文字があります"},
        {"2.5\r\n1.5\r\n$ note\x1A\r\n", "入力データファイル[PROGSW.DAT]の3行目：制御文字があります"},
        {"0.0000001\r\n9999999\r\n", nullptr},
    };
    for (const Case& c : cases) {
        if (c.refused) {
            EXPECT_EQ(qpx_test::fatal_message([&] {
                          Read q;
                          read_cal(load("goda.cal"), q, false, c.file);
                      }),
                      sj(c.refused))
                << c.file;
        } else {
            Read q;
            read_cal(load("goda.cal"), q, false, c.file);
            EXPECT_TRUE(gaibu.progsw2 == 1.5 || gaibu.progsw2 == 9999999.0) << c.file;
        }
    }
}

TEST(InpGaib, MissingFileAndTruncatedFiles) {
    {
        TempDir dir;
        InDir in(dir.path());
        EXPECT_EQ(qpx_test::fatal_message([] {
                      Read r;
                      inp_gaib(r);
                  }),
                  sj("指定されたデータファイルが見つかりません"));
    }
    // Every shorter file is refused, whichever line it ends after: nothing is read as zeros.
    const std::string t = load("goda.cal");
    const int n = line_of(t, "$ 杭の軸方向バネ定数") + 4;  // the last line
    for (int k = 0; k < n; ++k) EXPECT_NE(refusal(head(t, k)), "") << "cut after line " << k;
    EXPECT_EQ(refusal(head(t, 10)), sj("ファイル(TZN_WIN.CAL)が途中で終わっています（11行目）。"));
}

namespace {

struct BadCase {
    const char* name;
    const char* marker;   // the line to replace (contains this text) ...
    int offset;           // ... or the line this far below it
    const char* line;     // the new line (UTF-8)
    const char* message;  // the expected message (UTF-8)
    // A second edit, for a value that only a switch read before it lets the reader take.
    const char* marker2 = nullptr;
    int offset2 = 0;
    const char* line2 = nullptr;
};

const char* const kAt = "入力データファイル[TZN_WIN.CAL]の";

const BadCase kBad[] = {
    {"DesignStandard", "$設計基準", 0, "       3    $設計基準", "5行目：設計基準の値 3 は使えません"},
    {"WaveFormula", "$波圧公式", 0, "       0    $波圧公式", "6行目：波圧公式の値 0 は使えません"},
    {"StudyPattern", "$検討SW", 0, "       1       5       1       3    $検討SW", "23行目：検討SWの値 5 は使えません"},
    {"TwoSeismicLevels", "$検討SW", 0, "       2       2       1       3    $検討SW", "23行目：地震時を検討する潮位は一つだけです"},
    {"CurtainType", "$タイプ 1:比率", 0, "       6    $タイプ", "59行目：カーテン版のタイプの値 6 は使えません"},
    {"DrivingMethod", "$打設工法", 0, "       4    $打設工法", "83行目：打設工法の値 4 は使えません"},
    {"TipCondition", "$杭先端支持方法", 0, "       3    $杭先端", "84行目：杭先端支持方法の値 3 は使えません"},
    {"KMethod", "$ 標高,Ｃ0", 1, " -15.000   0.000   0.000   1   7  10           0.000", "93行目：Ｋ値の計算法の値 7 は使えません"},
    {"FrictionCode", "$ 標高,Ｃ0", 1, " -15.000   0.000   0.000   0   3  10           0.000", "93行目：負の周面摩擦ｓｗの値 0 は使えません"},
    {"DesignMethod", "$杭の断面/支持力計算", 2, "       2", "99行目：設計法の値 2 は使えません"},
    {"CrackMethod", "$ ひび割れの計算方法", 1, "     3.000", "146行目：ひび割れの計算方法の値 3 は使えません"},
    {"SoilLayers", "$ 土質常数(前杭側)", 1, "      16", "91行目：土質常数（前杭側）の層の数 16 が上限 15 を超えています"},
    {"NegativeCount", "$ 土質常数(前杭側)", 1, "      -1", "91行目：土質常数（前杭側）の層の数 -1 が不正です"},
    {"FatigueRows", "$杭の断面/支持力計算", 22, "      21", "119行目：疲労検討の波の数 21 が上限 20 を超えています"},
    {"CorrosionRanges", "    80.0", 1, "       9", "139行目：腐食範囲の数 9 が上限 8 を超えています"},
    {"OutlinePoints", "$上部工単位", -5, "      51", "51行目：上部工の点の数 51 が上限 50 を超えています"},
    {"NotANumber", "$上部工天端", 0, "   abc    $上部工天端", "9行目：値[abc]が数値ではありません"},
    {"LetterInANumber", "$上部工天端", 0, "  13.x00    $上部工天端", "9行目：値[13.x00]が数値ではありません"},
    {"TwoPointsInANumber", "$上部工天端", 0, "  13.0.0    $上部工天端", "9行目：値[13.0.0]が数値ではありません"},
    {"FractionInASwitch", "$打設工法", 0, "     1.5    $打設工法", "83行目：打設工法の値[1.5]が整数ではありません"},
    {"ExponentInASwitch", "$打設工法", 0, "    2e0    $打設工法", "83行目：打設工法の値[2e0]が整数ではありません"},
    {"ValueAfterTheLastOne", "$設計基準", 0, "       1       2    $設計基準", "5行目：余分な値[2]があります"},
    {"FieldsRunTogether", "$杭　径", 0, "   800.0800.0            $杭　径", "75行目：値[800.0800.0]が数値ではありません"},
    {"MissingValue", "$上部工単位体積重量", 1, "  24.000", "57行目：値が足りません"},
    {"NameWithDollar", "$任意潮位名称", 1, "$任意", "20行目：任意潮位名称[$任意]は使えません（先頭の$、'を含む名称）"},
    {"NameWithQuote", "$任意潮位名称", 1, "O'Neil", "20行目：任意潮位名称[O'Neil]は使えません（先頭の$、'を含む名称）"},
    {"ForceNameWithDollar", "$外力", 1, "  $係船力", "34行目：外力の名称[$係船力]は使えません（先頭の$、'を含む名称）"},
    {"PileDiameter", "$杭　径", 0, "   800.0     0.0            $杭　径", "75行目：杭径が0以下です"},
    {"PileAngle", "$傾斜角", 0, "   0.000  90.000            $傾斜角", "76行目：杭の傾斜角が大きすぎます"},
    {"PileWall", "$杭厚さ１", 0, " 751.000  22.000            $杭厚さ１", "79行目：前杭の杭厚さ１が杭径に合いません"},
    // A wall thinner than the unit the project holds walls to is named for the unit.
    {"WallBelowItsUnit", "$杭厚さ１", 0, "  0.0004  22.000            $杭厚さ１",
     "79行目：前杭の杭厚さ１が 0.001mm 未満です（杭厚さは 0.001mm 単位で持ち、それより薄い杭厚さは 0 になります）"},
    {"LowerWallBelowItsUnit", "$杭厚さ２", 0, "  0.0004   0.000            $杭厚さ２",
     "80行目：前杭の杭厚さ２が 0.001mm 未満です（杭厚さは 0.001mm 単位で持ち、それより薄い杭厚さは 0 になります）"},
    // A change of the wall is 0 (none) or a place on the pile: a negative one was read as none.
    {"NegativeChange", "$杭厚変化位置", 0, "  -1.000  12.000            $杭厚変化位置", "81行目：杭厚変化位置の値[-1.000]が範囲 0 ～ 1000 の外です"},
    {"FarNegativeChange", "$杭厚変化位置", 0, "  12.000 -99999.000          $杭厚変化位置",
     "81行目：杭厚変化位置の値[-99999.000]が範囲 0 ～ 1000 の外です"},
    {"CurtainCorrosion", "$ｶｰﾃﾝｳｵｰﾙ内の腐食", 0, "       3    $ｶｰﾃﾝｳｵｰﾙ内の腐食", "49行目：ｶｰﾃﾝｳｵｰﾙ内の腐食の値 3 は使えません"},
    {"NegativeSeismic", "$震度", 1, "       0   0.000   0.000   0.000  -0.100", "40行目：設計震度の値[-0.100]が範囲 0 ～ 1 の外です"},
    // A coefficient far past any the standards give is named at its line: the engine took 10
    // and refused a pile bent by kilometres.
    {"FarSeismic", "$震度", 1, "       0   0.000   0.000   0.000  10.000", "40行目：設計震度の値[10.000]が範囲 0 ～ 1 の外です"},
    {"WaveRange", "$波圧作用範囲", 0, "       3    $波圧作用範囲", "7行目：波圧作用範囲の値 3 は使えません"},
    {"TipTreatment", "$打設工法", 0, "       2    $打設工法", "88行目：先端処理方法の値 7 は使えません", "$杭先端のＮ値", 0, "       7"},
    {"TipNValue", "$杭先端のＮ値", 0, "    30.0   -30.0            $杭先端のＮ値", "88行目：杭先端の支持力の値が負です"},
    {"JointReduction", "$継手位置での許容応力度の低減率", 0, " 100.500                    $継手位置での許容応力度の低減率(%)", "132行目：継手位置での許容応力度の低減率が100%を超えています"},
    {"JointCheck", "$杭の断面/支持力計算", 13, "       2   1.100", "110行目：杭頭部の結合計算の検討の値 2 は使えません"},
    {"ConstructionMethod", "$継手位置", 3, "       0       2", "135行目：杭の施工方法の値 2 は使えません"},
    {"RearSoilLayers", "$ 土質常数(後杭側)", 1, "      16", "127行目：土質常数（後杭側）の層の数 16 が上限 15 を超えています"},
    {"RearKMethod", "$ 土質常数(後杭側)", 3, " -15.000   0.000   0.000   1   0   5          3000.0", "129行目：Ｋ値の計算法の値 0 は使えません"},
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class InpGaibRefuses : public ::testing::TestWithParam<BadCase> {};

}  // namespace

TEST_P(InpGaibRefuses, BadValue) {
    const BadCase& c = GetParam();
    const std::string t = load("goda.cal");
    std::string bad = set_line(t, line_of(t, c.marker) + c.offset, c.line);
    if (c.marker2) bad = set_line(bad, line_of(bad, c.marker2) + c.offset2, c.line2);
    EXPECT_EQ(refusal(bad), sj(std::string(kAt) + c.message));
}

INSTANTIATE_TEST_SUITE_P(Table, InpGaibRefuses, ::testing::ValuesIn(kBad),
                         [](const auto& i) { return std::string(i.param.name); });

TEST(InpGaib, RefusesWhatTheCalculationCannotUse) {
    const std::string t = load("goda.cal");
    struct Case { const char* marker; int offset; const char* line; const char* message; };
    const Case cases[] = {
        {"$波高", 0, "   0.000   5.000   4.500   0.000    $波高", "入力データファイル[TZN_WIN.CAL]の25行目：H.H.W.Lの波高が0以下です"},
        {"$周期Ｔ", 0, "   8.000   0.000   7.000   0.000    $周期Ｔ", "入力データファイル[TZN_WIN.CAL]の27行目：H.W.Lの周期が0以下です"},
        {"$H.H.W.L.", 0, " -15.000    $H.H.W.L.", "入力データファイル[TZN_WIN.CAL]の15行目：H.H.W.Lの水深が0以下です"},
        {"$比率 ｎ", 0, "   0.000                    $比率 ｎ", "入力データファイル[TZN_WIN.CAL]の65行目：カーテン版の寸法ｎが 0 です（寸法ｅ = ｂ / ｎ が求まりません）"},
        {"$杭　長", 0, "  20.000  30.000            $杭　長", "入力データファイル[TZN_WIN.CAL]の73行目：前杭の杭長が支持層に届いていません（必要長さ:27.500  杭長:20.000、支持層の上限は95行目）"},
        {"$ 標高,Ｃ0", 3, " -25.000   0.000   0.000   1   4  50           0.000", "入力データファイル[TZN_WIN.CAL]の91行目：土質条件(前杭側)に支持層がありません"},
        {"$ 標高,Ｃ0", 3, " -25.000   0.000   0.000   3   1   0          3000.0", "入力データファイル[TZN_WIN.CAL]の95行目：土質条件(前杭側)の支持層（第3層）のＮ値、粘着力が0.0になっています"},
        {"$ 標高,Ｃ0", 1, " -15.000   0.000   0.000   1   3   0           0.000", "入力データファイル[TZN_WIN.CAL]の93行目：（土質常数）K値の計算法が[1.直接入力],[5.道路橋E→K値]以外でＮ値,粘性土(c0,k)のデータが入力されていません"},
        {"       0   0.500", 1, "     0.0", "入力データファイル[TZN_WIN.CAL]の138行目：粘性土Ｃ→Ｎ値計算時に使用する式 [ qu(N/mm2)=N/X ] の分母の値（X）が 0.001 より小さいため、粘着力からＮ値が計算できません"},
        {"$波長Ｌ", 0, "   0.000   0.000   0.000   0.000    $波長Ｌ", "入力データファイル[TZN_WIN.CAL]の28行目：L.W.Lの波長が0以下です"},
        {"$Ｈbでの地盤高", 0, "   2.500   0.000 -16.000   0.000    $Ｈbでの地盤高", "入力データファイル[TZN_WIN.CAL]の32行目：H.H.W.LのＨbでの水深が0以下です"},
        // the rear side runs the same checks, with the rear pile's number in the reach check
        {"$ 土質常数(後杭側)", 4, " -22.000   0.000   0.000   3   1  40           0.000", "入力データファイル[TZN_WIN.CAL]の130行目：（土質常数）K値の計算法が[1.直接入力],[5.道路橋E→K値]でＥまたはK値のデータが入力されていません"},
        {"$ 土質常数(後杭側)", 4, " -22.000   0.000   0.000   1   4  40           0.000", "入力データファイル[TZN_WIN.CAL]の127行目：土質条件(後杭側)に支持層がありません"},
        {"$ 土質常数(後杭側)", 4, " -40.000   0.000   0.000   3   4  40           0.000", "入力データファイル[TZN_WIN.CAL]の73行目：後杭の杭長が支持層に届いていません（必要長さ:43.140  杭長:30.000、支持層の上限は130行目）"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(refusal(set_line(t, line_of(t, c.marker) + c.offset, c.line)), sj(c.message)) << c.marker;
    // both mound and seabed 0
    std::string z = replace_line(t, "$ﾏｳﾝﾄﾞ天端", "   0.000    $ﾏｳﾝﾄﾞ天端");
    z = replace_line(z, "$地盤高", "   0.000    $地盤高");
    EXPECT_EQ(refusal(z), sj("入力データファイル[TZN_WIN.CAL]の13行目：海底面高さもマウンド高さも０です"));
    // no outline point at the bottom elevation
    const int p = line_of(t, "$上部工単位") - 1;  // the last point line
    std::string o = set_line(t, p, "   0.000   1.600");
    o = set_line(o, p - 3, "   8.000   1.600");
    EXPECT_EQ(refusal(o), sj("入力データファイル[TZN_WIN.CAL]の51行目：上部工の標高（52～55行目）に躯体の底面（10行目）と同じ高さが無い"));
    // a bottom wider than 100 m is named as such, with its width; at 100 m it is taken
    for (const char* far : {" 120.000", " 100.001"}) {
        std::string w = set_line(t, p - 3, std::string(far) + "   1.500");
        w = set_line(w, p - 2, std::string(far) + "   3.000");
        EXPECT_EQ(refusal(w), sj(std::string("入力データファイル[TZN_WIN.CAL]の51行目：上部工の底面の幅") + far +
                                 " m が 100 m を超えています（55行目、52行目の構成点の間）"));
    }
    std::string hundred = set_line(t, p - 3, " 100.000   1.500");
    Read wide;
    EXPECT_NO_THROW(read_cal(set_line(hundred, p - 2, " 100.000   3.000"), wide));
    // the arbitrary level studied without a name
    std::string e = replace_line(t, "$検討SW", "       1       2       1       1    $検討SW");
    e = set_line(e, line_of(e, "$任意潮位名称") + 1, "");
    EXPECT_EQ(refusal(e), sj("入力データファイル[TZN_WIN.CAL]の20行目：検討する任意潮位の名称がありません"));
}

// The curtain-plate wave rows are checked as waves by the limit-state method only, and only the
// rows of the fatigue table and of the studied tide levels. Their two switches take their sets in
// every row, as the front end writes them; only the breaking switch of a fatigue row that the
// Goda check does not read may also be 0, as a row added in the Kuroda/Hiroi grid keeps it.
TEST(InpGaib, CurtainWaveRowsAreCheckedWhereTheyAreUsedAndTheirSwitchesEverywhere) {
    const char* const options = "$杭の断面/支持力計算";
    struct Case {
        const char* name;
        const char* file;
        int method;          // 0 allowable stress, 1 limit state
        int offset;          // row below the options line: 23, 24 fatigue; 25 to 28 the tide levels
        const char* row;
        const char* refused; // the refusal after "...のN行目：", or nullptr when the file is read
    };
    const Case cases[] = {
        {"studied level, zero period", "goda.cal", 1, 26, "   4.000   3.000   1   1   0.000   0.000   0.000   -15.000", "周期が0以下です"},
        {"fatigue row, zero wavelength", "goda.cal", 1, 24, "   2.000   1.500   1   2   6.000   0.000   0.000   -15.000      1000", "波長が0以下です"},
        {"Goda breaking switch", "goda.cal", 1, 25, "   4.000   3.000   0   1   8.000   0.000   0.000   -15.000", "砕波影響の値 0 は使えません"},
        {"level not studied, zero values", "goda.cal", 1, 28, "   0.000   0.000   1   1   0.000   0.000   0.000     0.000", nullptr},
        {"level not studied, no breaking switch", "goda.cal", 1, 28, "   0.000   0.000   0   0   0.000   0.000   0.000     0.000", "砕波影響の値 0 は使えません"},
        {"allowable stress, zero values", "goda.cal", 0, 26, "   0.000   0.000   2   2   0.000   0.000   0.000     0.000", nullptr},
        {"allowable stress, wavelength switch -1", "goda.cal", 0, 26, "   0.000   0.000   1  -1   0.000   0.000   0.000     0.000", "波長SWの値 -1 は使えません"},
        {"Kuroda/Hiroi level, breaking -1", "kuroda.cal", 1, 25, "   4.000   3.000  -1   1   8.000   0.000   0.000     0.000", "砕波影響の値 -1 は使えません"},
        {"Kuroda/Hiroi level, breaking 0", "kuroda.cal", 1, 25, "   4.000   3.000   0   1   8.000   0.000   0.000     0.000", "砕波影響の値 0 は使えません"},
        {"Kuroda/Hiroi fatigue row", "kuroda.cal", 1, 23, "   3.000   2.000   0   1   7.000   0.000   0.000     0.000       100", nullptr},
        {"Kuroda/Hiroi fatigue row, breaking 3", "kuroda.cal", 1, 23, "   3.000   2.000   3   1   7.000   0.000   0.000     0.000       100", "砕波影響の値 3 は使えません"},
        {"Goda fatigue row of allowable stress", "goda.cal", 0, 24, "   2.000   1.500   0   2   6.000   0.000   0.000   -15.000      1000", nullptr},
        {"Goda fatigue row of the limit state", "goda.cal", 1, 24, "   2.000   1.500   0   2   6.000   8.000   0.000   -15.000      1000", "砕波影響の値 0 は使えません"},
        {"fatigue wave count as a fraction", "goda.cal", 1, 24, "   2.000   1.500   1   2   6.000  80.000   0.000   -15.000     1.5e3", "疲労検討の波の回数の値[1.5e3]が整数ではありません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string t = load(c.file);
        const int at = line_of(t, options);
        t = set_line(t, at + 2, c.method == 1 ? "       1" : "       0");
        t = set_line(t, at + c.offset, c.row);
        if (c.refused) {
            EXPECT_EQ(refusal(t), sj(std::string(kAt) + std::to_string(at + c.offset) + "行目：" + c.refused));
        } else {
            Read r;
            EXPECT_NO_THROW(read_cal(t, r));
        }
    }
}

// Every real of the input is finite and below the general bound; the quantities with a known
// range are refused by name outside it, before any arithmetic uses them. Both ends of a range
// are accepted (a level at exactly +1000 m reads).
TEST(InpGaib, NumbersOutsideTheirRangeAreRefusedByName) {
    const std::string t = load("goda.cal");
    struct Case { const char* marker; int offset; const char* line; const char* message; };
    const Case cases[] = {
        // periods: negative, absurd, a text that reads as infinity, a value filling its field
        {"$周期Ｔ", 0, "  -8.000   8.000   7.000   0.000", "27行目：周期の値[-8.000]が範囲 0 ～ 100 の外です"},
        {"$周期Ｔ", 0, "   1e300   8.000   7.000   0.000", "27行目：周期の値[1e300]が範囲 0 ～ 100 の外です"},
        {"$周期Ｔ", 0, "   1e999   8.000   7.000   0.000", "27行目：周期の値[1e999]が範囲 0 ～ 100 の外です"},
        {"$周期Ｔ", 0, "99999999   8.000   7.000   0.000", "27行目：周期の値[99999999]が範囲 0 ～ 100 の外です"},
        {"$波高", 0, "   5.000 100.001   4.500   0.000", "25行目：波高の値[100.001]が範囲 0 ～ 100 の外です"},
        {"$波長Ｌ", 0, "   0.000   0.000  -1.000   0.000", "28行目：波長の値[-1.000]が範囲 0 ～ 20000 の外です"},
        {"$H.H.W.L.", 0, "  1000.5", "15行目：潮位の値[1000.5]が範囲 -1000 ～ 1000 の外です"},
        {"$上部工天端", 0, " -1e300", "9行目：上部工天端高の値[-1e300]が範囲 -1000 ～ 1000 の外です"},
        // the curtain-plate dimension whose rounding to a whole number of tenths overflowed
        {"$寸法 ｂ", 0, "   1e9", "61行目：カーテン版の寸法の値[1e9]が範囲 0 ～ 1000 の外です"},
        {"$寸法 ａ", 0, "  -0.800", "60行目：カーテン版の寸法の値[-0.800]が範囲 0 ～ 1000 の外です"},
        {"$比率 ｎ", 0, "   2e300", "65行目：カーテン版の勾配の値[2e300]が範囲 0 ～ 1000 の外です"},
        {"$杭　長", 0, "  30.000  1e300", "73行目：杭長の値[1e300]が範囲 0 ～ 1000 の外です"},
        {"$杭　径", 0, "  1500.0  -1500.0", "75行目：杭径(mm)の値[-1500.0]が範囲 0 ～ 10000 の外です"},
        {"$杭厚さ１", 0, "  1e100  22.000", "79行目：杭厚(mm)の値[1e100]が範囲 0 ～ 10000 の外です"},
        // an N value the result file prints as a whole number
        {"$ 標高,Ｃ0", 1, " -15.000   0.000   0.000   1   3  1e308           0.000", "93行目：Ｎ値の値[1e308]が整数ではありません"},
        {"$ 標高,Ｃ0", 1, " -15.000   0.000   0.000   1   3  -10           0.000", "93行目：Ｎ値の値 -10 が範囲 0 ～ 1000 の外です"},
        {"$ 標高,Ｃ0", 1, " -15.000   0.000   0.000   1   3 1001           0.000", "93行目：Ｎ値の値 1001 が範囲 0 ～ 1000 の外です"},
        {"$ 標高,Ｃ0", 1, " 1e300   0.000   0.000   1   3  10           0.000", "93行目：土質常数の層の標高の値[1e300]が範囲 -1000 ～ 1000 の外です"},
        // a real without a range of its own: finite and below ten million
        {"$ 標高,Ｃ0", 1, " -15.000   1e999   0.000   1   3  10           0.000", "93行目：値[1e999]が大きすぎます"},
        {"$上部工単位体積重量", 1, " -1.0e7   14.000", "57行目：値[-1.0e7]が大きすぎます"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(refusal(set_line(t, line_of(t, c.marker) + c.offset, c.line)), sj(std::string(kAt) + c.message))
            << c.line;
    // The ends of a range read.
    Read r;
    read_cal(replace_line(t, "$周期Ｔ", " 100.000   8.000   7.000   0.000    $周期Ｔ"), r);
    EXPECT_EQ(gaibu.nami_t[0], 100.0);
}
