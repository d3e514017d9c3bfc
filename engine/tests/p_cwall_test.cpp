// CWALL.SIK body: the pressure figures, the corrosion ranges, the division-line limit and the
// seismic block.
#include "cp932.h"
#include "gaibu.h"
#include "p_cwall.h"
#include "result_fixture.h"
#include "result_file.h"
#include "testing.h"

#include <gtest/gtest.h>

using namespace result_fixture;

namespace {

std::vector<std::string> pkajyu_lines(const kajyu& k) {
    return lines_of(written(
        [&] {
            TextWriter f;
            open_result(f, "cwall.sik", "x");
            pkajyu(f, k, 1, "波圧");
            f.close();
        },
        "cwall.sik"));
}

// Sets segment j from its upper end (z0, p0) to its lower end (z1, p1). Each f is half the end
// pressure, the area of a triangle 1 high, so p 10 gives f 5; keep the segments 1 high if the
// figures are to agree. The m values 1 and 2 show which end a printed line came from.
void seg(kajyu& k, int j, double z0, double p0, double z1, double p1) {
    k.z[j] = {z0, z1};
    k.p[j] = {p0, p1};
    k.f[j] = {p0 * 0.5, p1 * 0.5};
    k.y[j] = {z0, z1};
    k.m[j] = {1.0, 2.0};
}

// A run state of one Goda crest case at H.W.L, two seismic cases when kh is not 0, and the
// given corrosion ranges of the front pile.
struct Body {
    inp_rec in;
    antei_rec an;
    std::vector<tskj> z;
    p_ki_case pk{};
    ka_case kc{};
    std::vector<trai_t> trai;
    std::vector<kui_f> kf;

    // The settings go into the shared gaibu, not into the Body. A test therefore has to change
    // gaibu fields after building its Body, or base_gaibu() and the lines below may overwrite
    // them.
    explicit Body(double kh) {
        base_gaibu();
        gaibu.wave_sw = 1;
        gaibu.nami_cnt = 1;
        // Without seismic force only case 0, the wave case, counts. Otherwise cases 1 and 2 are
        // seismic, which makes 3. Their kinds and tides are filled either way and lie beyond
        // case_cnt when kh is 0.
        gaibu.case_cnt = gaibu.antei_cnt = kh != 0.0 ? 3 : 1;
        gaibu.shindo = kh;
        gaibu.case_kind[0] = 1, gaibu.case_tide[0] = 1;
        gaibu.case_kind[1] = 1, gaibu.case_kind[2] = 2, gaibu.case_tide[1] = gaibu.case_tide[2] = 1;
        // A depth below elevation 5, the level the expected lines give for depth 0: 5 - 3.4 = 1.6,
        // the figure printed beside H.W.L.
        gaibu.tide_lv[1] = 3.4;
        in.hai.n = 2;
        in.hai.l_all[0] = 20.0;
        in.hai.ang[0] = 0.0;
        // Three entries whatever kh is, so that the case indices 0 to 2 all have their place.
        z.assign(3, tskj{});
        kc.cnt = gaibu.case_cnt;
        trai.assign(3, trai_t{});
        kf.assign(3, kui_f{});
        an.jijyu = std::make_unique<c_jijyu>();
        an.jijyu->n = 1;
    }

    std::string write() {
        return written(
            [&] {
                TextWriter f;
                open_result(f, "cwall.sik", "x");
                p_cwall(f, in, an, z, pk, kc, trai, kf);
                f.close();
            },
            "cwall.sik");
    }
};

// The data lines from the label on (the label included when it is a data line).
std::vector<std::string> from(const std::string& text, const std::string& label) {
    // Takes the first occurrence and runs on to the end of the file, so the list also holds the
    // data lines of later blocks and callers compare only its start. A missing label gives an
    // empty list.
    const size_t at = text.find(label);
    return at == std::string::npos ? std::vector<std::string>{} : data_lines(text.substr(at));
}

}  // namespace

TEST(PKajyu, RectanglesTrianglesAndEmptySegments) {
    kajyu k{};
    k.z.assign(5, {}), k.p.assign(5, {}), k.f.assign(5, {}), k.y.assign(5, {}), k.m.assign(5, {});
    k.n = 4;
    seg(k, 0, 3.0, 0.0, 2.0, 10.0);   // one zero end: one triangle
    seg(k, 1, 2.0, 10.0, 1.0, 10.0);  // equal ends: one rectangle
    seg(k, 2, 1.0, 10.0, 0.0, 6.0);   // two triangles
    seg(k, 3, 0.0, 0.0, -1.0, 0.0);   // both zero: nothing
    // The closing line prints entries 0 and 2 of the sums.
    k.sum[0] = 25.0, k.sum[2] = 40.0;
    // A line starts with 1 for a rectangle and 0 for a triangle. The rectangle joins both ends: f
    // 5 + 5 = 10, y 1.5 midway between 2 and 1, m 1 + 2 = 3. A triangle keeps the f, y and m of
    // its own end. Four lines follow the count, 1 + 1 + 2 + 0 for the four segments.
    const std::vector<std::string> want = {
        "$kajyu.h  波圧",
        "4",
        "0 1.000000 10.000000 5.000000 2.000000 2.000000",
        "1 1.000000 10.000000 10.000000 1.500000 3.000000",
        "0 1.000000 10.000000 5.000000 1.000000 1.000000",
        "0 1.000000 6.000000 3.000000 0.000000 2.000000",
        "25.000000 40.000000",
    };
    EXPECT_EQ(pkajyu_lines(k), want);
    // An empty load still gets its label, a count of 0 and a closing line, there in the short form
    // 0.0 instead of six decimals.
    EXPECT_EQ(pkajyu_lines(kajyu{}), (std::vector<std::string>{"$kajyu.h  波圧", "0", "0.0  0.0"}));
}

TEST(PKajyu, SwitchOtherThanZeroOrOneIsFatal) {
    TextWriter f;
    EXPECT_EQ(qpx_test::fatal_message([&] { pkajyu(f, kajyu{}, 2, "x"); }), sj("(pkajyu)  sw=2 が０でも１でない"));
}

TEST(PCwall, CorrosionRangesEndAtThePileTip) {
    struct Case {
        int n;
        std::vector<std::string> want;
    };
    // The last range in use ends at the pile tip, -15, whatever lower end is stored: with one
    // range the stored -1 is replaced, with two the first keeps its -1 and the -999 of the second
    // is replaced. No range leaves just the count 0.
    const Case cases[] = {
        {0, {"0"}},
        {1, {"1", "3.000000 -15.000000 0.300000"}},
        {2, {"2", "3.000000 -1.000000 0.300000", "-1.000000 -15.000000 0.100000"}},
    };
    for (const Case& c : cases) {
        Body b(0.0);
        gaibu.fsk_tbl[0].n = c.n;
        gaibu.fsk_tbl[0].upper[0] = 3.0, gaibu.fsk_tbl[0].lower[0] = -1.0, gaibu.fsk_tbl[0].rate[0] = 0.3;
        gaibu.fsk_tbl[0].upper[1] = -1.0, gaibu.fsk_tbl[0].lower[1] = -999.0, gaibu.fsk_tbl[0].rate[1] = 0.1;
        const std::vector<std::string> d = from(b.write(), "$海側の杭の処理");
        ASSERT_GE(d.size(), c.want.size() + 1);
        EXPECT_EQ(d[0], "20.000000 0.000000");
        EXPECT_EQ(std::vector<std::string>(d.begin() + 1, d.begin() + 1 + static_cast<long>(c.want.size())), c.want);
        // The rear pile follows at once.
        EXPECT_EQ(d[1 + c.want.size()], "0.000000 0.000000") << c.n;
    }
}

TEST(PCwall, DivisionLineLimit) {
    Body b(0.0);
    // The limit is inclusive: 100 division lines are written, 101 stop the run.
    b.an.bnkt.n = 100;
    EXPECT_EQ(from(b.write(), "$分割線\n")[0], "100");
    b.an.bnkt.n = 101;
    EXPECT_EQ(qpx_test::fatal_message([&] { b.write(); }), sj("(p_cwall) 上部工分割数が大すぎます  [101]"));
    // Takes the superstructure count back under its limit, since otherwise that check would stop
    // the run again before the buoyancy part is reached.
    b.an.bnkt.n = 0;
    gaibu.tide_lv[1] = 1.0;
    // Index 1 is the tide of case 0, and the iz=1 of the expected message matches it.
    b.an.fu_jijyu[1] = std::make_unique<c_jijyu>();
    b.an.fu_jijyu[1]->n = 1;
    b.an.fu_bnkt[1] = std::make_unique<j_bnkt>();
    b.an.fu_bnkt[1]->n = 101;
    EXPECT_EQ(qpx_test::fatal_message([&] { b.write(); }),
              sj("(p_cwall) 浮力部分の分割線数が大きすぎます  [101]  jz=0  i=0  iz=1"));
}

TEST(PCwall, SeismicBlockOnlyWithSeismicCases) {
    Body no(0.0);
    std::string text = no.write();
    EXPECT_EQ(from(text, "$軸方向の外力の算定").at(2), "0");
    EXPECT_EQ(text.find("$dsiat.h"), std::string::npos);
    // Both bodies share gaibu, so the first one has to be written before this constructor switches
    // the globals to three cases.
    Body yes(0.15);
    yes.an.ds = std::make_unique<dsiat>();
    yes.an.ds->c = 2.0, yes.an.ds->y2 = 4.0, yes.an.ds->pb = 7.5;
    text = yes.write();
    const std::vector<std::string> d = from(text, "$軸方向の外力の算定");
    // The two seismic cases stand at the same tide, yet the value is 1 and H.W.L follows it.
    EXPECT_EQ(d.at(2), "1");
    EXPECT_EQ(d.at(3), "H.W.L");
    const std::vector<std::string> ds = from(text, "$dsiat.h");
    ASSERT_GE(ds.size(), 4u);
    EXPECT_EQ(ds[0], "H.W.L 1.600000");
    EXPECT_EQ(ds[3], "8.000000 7.500000");
}

TEST(PCwall, WaveCaseCountsItsLinesUpToTheFormula) {
    Body b(0.0);
    b.an.kajyus[0] = std::make_unique<kajyu>();
    kajyu& k = *b.an.kajyus[0];
    k.z.assign(3, {}), k.p.assign(3, {}), k.f.assign(3, {}), k.y.assign(3, {}), k.m.assign(3, {});
    k.n = 2;
    seg(k, 0, 2.0, -1.0, 1.0, -2.0);
    seg(k, 1, 1.0, -2.0, 0.0, -3.0);
    // n leaves out the closing entry, so the vectors hold n + 1 = 2 entries.
    b.z[0].n = 1;
    b.z[0].sw = {2, 2};
    b.z[0].x = {{{0.0, 4.0}}, {{4.0, 9.0}}};
    b.z[0].q = {{{-3.0, -2.0}}, {{-2.0, -2.0}}};
    const std::vector<std::string> d = from(b.write(), "$ケース番号  0");
    // The leading 4 is 2 pressure segments, 1 depth entry and its closing entry. Heights are added
    // to 5 and depths taken from it: height 2 gives 7, depth 9 gives -4. Pressures change sign, -1
    // to 1. The last line is the formula number, here Goda.
    const std::vector<std::string> want = {
        "4 H.W.L 1.600000 1",
        "7.000000 1.000000 6.000000 2.000000",   // heights above the bottom as elevations
        "6.000000 2.000000 5.000000 3.000000",
        "5.000000 3.000000 1.000000 2.000000",   // depths as elevations
        "1.000000 2.000000 -4.000000 2.000000",  // the closing entry
        "1",
    };
    EXPECT_EQ(std::vector<std::string>(d.begin(), d.begin() + 6), want);
}

// The formula block of a wave case, field by field: Goda crest and trough (the period only when
// the wavelength came from it), the standing wave, and the breaking wave of both kinds, whose
// values line is written in two parts.
TEST(PCwall, FormulaBlockOfEachWaveKind) {
    struct Case {
        const char* what;
        int wave_sw, kind, namicho_sw;
        std::vector<std::string> want;   // the data lines from the case's count line on
    };
    const std::string close = "5.000000 0.000000 5.000000 0.000000";   // closing entry of an empty table
    // The count line ends in 1 for the crest kinds 1 and 3 and in 2 for the trough kinds 2 and 4.
    // The breaking wave trough takes 0.7, 12 and 10 from the gyo_nami record, not from sih.
    const Case cases[] = {
        {"goda crest", 1, 1, 1,
         {"1 H.W.L 1.600000 1", close, "1", "H.W.L 1.600000", "1 100.000000 5.000000 9.000000 13.500000 8.000000 1",
          "1.000000 2.000000 3.000000 4.000000 5.500000", "0.100000 0.200000 0.300000 0.250000 0.400000",
          "6.000000 6.500000 15.000000 1.100000 1.200000"}},
        {"goda trough, wavelength as input", 1, 2, 0,
         {"1 H.W.L 1.600000 2", close, "1", "H.W.L 1.600000", "2 100.000000 5.000000 9.000000 13.500000 0.000000 1",
          "1.000000 2.000000 3.000000 4.000000 5.500000", "0.100000 0.200000 0.300000 0.250000 0.400000",
          "6.000000 6.500000 15.000000 1.100000 1.200000"}},
        {"standing wave", 2, 1, 1,
         {"1 H.W.L 1.600000 1", close, "2", "H.W.L", "1 7.000000 80.000000 11.000000 12.000000 4.500000",
          "13.000000 0.700000 2.500000 10.000000 8.000000 20.000000"}},
        {"breaking wave crest", 2, 3, 1,
         {"1 H.W.L 1.600000 1", close, "3", "H.W.L", "8.750000 30.000000 9.500000 7.000000 12.500000 4.500000"}},
        {"breaking wave trough", 2, 4, 1,
         {"1 H.W.L 1.600000 2", close, "3", "H.W.L", "0.700000 12.000000 10.000000 7.000000 0.000000 4.500000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Body b(0.0);
        gaibu.wave_sw = c.wave_sw;
        gaibu.case_kind[0] = c.kind;
        gaibu.namicho_sw[1] = c.namicho_sw;
        // Wave settings are held per tide; index 1 is the tide of case 0.
        gaibu.nami_t[1] = 8.0;
        gaibu.saiha_sw[1] = 1;
        gaibu.nami_h13[1] = 4.5;
        gaibu.nami_beta[1] = 20.0;
        gaibu.hats_lam1 = 1.1, gaibu.hats_lam2 = 1.2;
        b.z[0].n = 0;
        b.z[0].sw = {0};
        b.z[0].x = {{{0.0, 0.0}}};
        b.z[0].q = {{{0.0, 0.0}}};
        // All three records are filled in every round, so the block has to be chosen by wave_sw
        // and kind, not by which pointer is set. The values are mostly distinct to expose swapped
        // fields: 6.5 comes before 6.0 here but is printed after it.
        b.an.aids[0] = std::make_unique<aid>(aid{c.kind, 100.0, 5.0, 9.0, 13.5, 1.0, 2.0, 3.0, 4.0, 5.5, 6.5, 6.0,
                                                  15.0, 0.1, 0.25, 0.2, 0.3, 0.4});
        b.an.gyos[0] = std::make_unique<gyo_nami>(gyo_nami{c.kind, 7.0, 80.0, 11.0, 12.0, 13.0, 0.7, 2.5, 10.0});
        b.an.sihs[0] = std::make_unique<sih>(sih{8.75, 30.0, 9.5, 7.0, 12.5});
        const std::vector<std::string> d = from(b.write(), "$ケース番号  0");
        ASSERT_GE(d.size(), c.want.size());
        EXPECT_EQ(std::vector<std::string>(d.begin(), d.begin() + static_cast<long>(c.want.size())), c.want);
    }
}
