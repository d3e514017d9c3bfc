// The front end's writer against the engine's reader: a model with a distinct value in every
// field is written as TZN_WIN.CAL by File_io::WriteData and read by inp_gaib, and every value
// must arrive in its own variable, in the engine's units (diameters and wall thicknesses mm to m,
// levels to depths). A shifted line, a swapped field or a lost unit conversion shows here as a
// wrong number in a named variable, which neither side's own tests can see.
#include "File_io.h"
#include "ProjectData.h"
#include "UiPortFake.h"

#include "cal_items.h"
#include "cp932.h"
#include "cw_hirou.h"
#include "cw_siyou.h"
#include "gaibu.h"
#include "inp_gaib.h"
#include "namicho.h"
#include "numeric.h"
#include "p_gaibu.h"
#include "pile.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

namespace {

using namespace qpx;

using qpx_test::InDir;

// A Goda model whose every written value differs from the others, kept inside what the engine
// accepts (a bottom at the superstructure bottom level, a bearing layer each pile reaches).
ProjectData distinct_model() {
    // The tests hold many expected numbers as literals taken from this model, so a value changed
    // here has to be followed into them. The variants start from the same model and override only
    // what they need.
    ProjectData d;
    d.ProjectTitle = "CROSS CHECK";
    d.DesignStandard = 1;
    d.WaveFormula = 1;
    d.WaveActionRange = 2;
    // In order: top, bottom of the superstructure, bottom of the curtain, mound, seabed, as the
    // first test reads them back. The second entry, 1.5, is the zero of the engine's depths;
    // depth() repeats it as a literal, so the two must change together.
    d.StructureLevel = {4.25, 1.5, -6.125, -12.375, -15.5, 0};
    d.TideLevel = {1.125, 0.875, 0.3, 0.625, 0};  // 1.5 - (1.5 - 0.3) is not 0.3
    d.ArbitraryTideName = "ARB";
    // The patterns decide the load cases. Levels 0 and 3 (code 1) get wave cases, level 1 (code 2)
    // gets a wave case and the seismic pair, and level 2 (code 3) is not studied, which is how the
    // first test arrives at seven cases.
    d.StudyPattern = {1, 2, 3, 1, 0};
    d.BreakingEffect = {1, 2, 1, 2, 0};
    d.DesignWaveHeight = {5.125, 5.25, 5.375, 5.5, 0};
    // Levels 0 and 1 give their wavelength and levels 2 and 3 ask for a computed one. Since level
    // 2 is not studied, the model covers given, computed and left alone in one run.
    d.WaveLengthMode = {2, 2, 1, 1, 0};
    d.WavePeriod = {8.125, 8.25, 8.375, 8.5, 0};
    d.WaveLength = {71.125, 72.25, 73.375, 74.5, 0};
    d.IncidentAngle = {1.5, 2.5, 3.5, 4.5, 0};
    d.TroughCheck = {1, 2, 1, 1, 0};
    d.UpliftMode = {1, 2, 1, 2, 0};
    // The 0.0 at level 1 is deliberate: the Goda reader takes a zero as the seabed level, so this
    // entry exercises the replacement while the other three must arrive as typed.
    d.BreakingDepthLevel = {-15.75, 0.0, -16.25, -16.75, 0};

    d.ExtForceName = {"WAVEF", "QUAKEF", ""};
    d.ExtForceV = {11.125, 21.25, 0};
    d.ExtForceX = {1.375, 2.625, 0};
    d.ExtForceH = {3.875, 23.5, 0};
    d.ExtForceY = {1.625, 2.875, 0};
    d.SeismicInputMode = 1;
    d.SeismicFactor = {0.15, 1.2, 0.9, 0};  // product 0.162, 0.16 at two decimals
    // Differs from the product of the factors, so a reader that took the wrong source would show.
    // The variant with the coefficient given switches to mode 0 and expects this 0.13.
    d.SeismicCoefficient = 0.13;              // not used in mode 1

    d.ZoneCorrosionRate = {0.31, 0.12, 0.23, 0.034, 0.025, 0};
    d.CorrosionSeabedDepth = 2.5;
    d.ServiceLife = 50;
    d.CurtainCorrosion = 1;

    // The leftmost bottom point is point 2: the reader turns it into point 0.
    d.SuperPointCount = 4;
    // The outline runs from the top right corner down, left along the bottom and up the left side.
    // Starting away from the bottom left corner makes the reader renumber: points 2, 3, 0, 1
    // become 0, 1, 2, 3.
    d.SuperPointX[0] = 6.25, d.SuperPointY[0] = 4.25;
    d.SuperPointX[1] = 6.25, d.SuperPointY[1] = 1.5;
    d.SuperPointX[2] = 0.0, d.SuperPointY[2] = 1.5;
    d.SuperPointX[3] = 0.0, d.SuperPointY[3] = 4.25;
    d.SuperUnitWeight = {24.5, 14.25, 0};

    d.CurtainType = 2;
    // The model's order is not the engine's: index 2 goes to cw_dim[0], 0 to cw_dim[1], 1 to
    // cw_dim[2], 3 and 4 keep their places, 5 goes to cw_dim[6] and 6 to cw_dim6. Seven different
    // values make a swap visible.
    d.CurtainDim = {1.125, 1.25, 0.5, 0.625, 0.75, 0.875, 0.375};
    d.CurtainUnitWeight = {24.625, 14.5, 0};
    d.CurtainRebar = {125.5, 180.55, 100.25, 345.5, 490.25};
    d.ConcreteStrength = {24.125, 30.25, 0};
    d.PileRowSpacing = 2.375;
    d.PileType = {1, 2, 0};
    d.PileSpacing = {1.25, 3.375, 0};
    d.PileLength = {30.125, 31.25, 0};
    d.EmbedLength = {0.125, 0.25, 0};
    d.PileDiameter = {800.5, 900.5, 0};
    d.PileAngle = {-5.5, 10.25, 0};
    d.PushEffectiveHeight = {1.375, 1.5, 0};
    d.PullEffectiveHeight = {0.1, 0.2, 0};
    d.PileThickness1 = {12.5, 14.25, 0};
    d.PileThickness2 = {9.5, 11.25, 0};
    // The front pile changes its wall at 10.5 and the rear pile, with 0.0, does not change. So the
    // rear pile's second thickness of 11.25 and its lower steel are typed but must have no effect
    // after reading.
    d.ThicknessChangePos = {10.5, 0.0, 0};

    d.DrivingMethod = 1;
    d.PileTipCondition = 2;
    // Only the tip values that driving method 1 uses are set here; a variant with another method
    // has to fill the values of its own block.
    d.TipValues.tipN = {40.5, 41.5, 0};
    d.TipValues.meanN4D = {30.5, 31.5, 0};

    // Fills layer i, counted from 0, with codes counted from 1 as the pages use them. kh matters
    // only for kMethod 1 and e0 only for kMethod 5, so the other calls pass 0 for them.
    auto layer = [](SoilProfileRec& s, int i, double level, double c0, double k, int fric, int km, double n,
                    double kh, double e0) {
        s.level[i] = level, s.c0[i] = c0, s.k[i] = k, s.friction[i] = static_cast<i16>(fric);
        s.kMethod[i] = static_cast<i16>(km), s.n[i] = n, s.kh[i] = kh, s.e0[i] = e0;
    };
    // The two sides together go through the friction codes 1 to 5 and the kMethod codes 1 to 5:
    // methods 2, 1, 5 in front and 3, 4, 2 at the rear. Keep that coverage when a layer is
    // changed.
    SoilProfileRec& f = d.SoilProfile[0];
    f.count = 3;
    layer(f, 0, -15.5, 0.0, 0.0, 1, 2, 5, 0, 0);
    layer(f, 1, -20.25, 10.5, 1.5, 2, 1, 7, 15000.5, 0);
    layer(f, 2, -25.5, 0.0, 0.0, 3, 5, 50, 0, 28000.5);
    f.cohesionRefLevel = -3.25;
    SoilProfileRec& r = d.SoilProfile[1];
    r.count = 3;
    layer(r, 0, -15.75, 0.0, 0.0, 4, 3, 6, 0, 0);
    layer(r, 1, -21.5, 12.5, 2.5, 5, 4, 8, 0, 0);
    layer(r, 2, -26.25, 0.0, 0.0, 3, 2, 45, 0, 0);
    r.cohesionRefLevel = -4.5;

    d.MomentTableMode = 1;
    d.CurtainWeightInPile = 1;
    d.PressureLambda = {0.875, 0.75};
    d.DesignMethod = 1;
    LimitStateFactorsRec& lf = d.LimitStateFactors;
    lf.materialConcrete = {1.31, 1.32, 1.33, 0};
    lf.materialSteel = {1.04, 1.05, 1.06, 0};
    // Sets the four entries of a table to base + 0.01 up to base + 0.04. The bases used below lie
    // 0.1 apart, so no two of these tables share a value: base 1.1 gives 1.11 to 1.14, base 1.2
    // starts at 1.21.
    auto fill = [](FactorTable& t, double base) {
        t.v[0][0] = base + 0.01, t.v[0][1] = base + 0.02, t.v[1][0] = base + 0.03, t.v[2][0] = base + 0.04;
    };
    for (int k = 0; k < 5; ++k) fill(lf.loadFactor[k], 1.0 + 0.1 * k);
    // After fill the two factors were 1.21 and 1.22; now both are 1.21. The reader marks such a
    // kind with 1 in lsf_eq and the others with 2, so this line must come after the loop.
    lf.loadFactor[2].v[0][1] = lf.loadFactor[2].v[0][0];  // one kind whose two ultimate factors agree
    fill(lf.memberFactor[0], 2.0);
    fill(lf.memberFactor[1], 2.1);
    fill(lf.structureFactor, 2.2);
    // The checks alternate, so a list read one place off would show each joint with the opposite
    // switch.
    lf.jointCheck = {1, 0, 1, 0, 0};
    lf.jointFactor = {1.11, 1.12, 1.13, 1.14, 0};
    d.RebarRatioPush = {0.0123456, 0.0234567, 0};
    d.RebarRatioPull = {0.0345678, 0.0456789, 0};

    FatigueWaveRec& fw = d.FatigueWaveBlock;
    fw.studyTideLevel = 0.7;
    fw.lambda1 = 0.95, fw.lambda2 = 0.85;
    // Two ranks with opposite codes: rank 0 has breaking 1 and length mode 2, rank 1 has breaking
    // 2 and length mode 1. Only these two are set, and the variant with full counts goes up to 20.
    fw.count = 2;
    for (int i = 0; i < 2; ++i) {
        fw.hd[i] = 2.125 + i, fw.h13[i] = 1.375 + i, fw.breaking[i] = static_cast<i16>(1 + i);
        fw.waveLengthMode[i] = static_cast<i16>(2 - i), fw.t[i] = 6.125 + i, fw.l[i] = 40.25 + i;
        fw.beta[i] = 5.5 + i, fw.hb[i] = -14.125 - i, fw.ni[i] = 1234 + i;
    }
    LimitWaveRec& lw = d.LimitWaveBlock;
    for (int t = 0; t < 4; ++t) {
        lw.hd[t] = 3.125 + t, lw.h13[t] = 2.375 + t, lw.breaking[t] = static_cast<i16>(1 + t % 2);
        lw.waveLengthMode[t] = static_cast<i16>(2 - t % 2), lw.t[t] = 7.125 + t, lw.l[t] = 50.25 + t;
        lw.beta[t] = 6.5 + t, lw.hb[t] = -13.125 - t;
    }

    d.PileType2 = {2, 1, 0};
    d.JointReduction = 80.5;
    d.PileWeightCorrosion = {1, 0, 0};
    d.PileHeadCut = 1;
    d.BucklingLengthMode = 1;
    d.CurtainPileOffset = 0.45;
    d.QuDivisor = 35.5;
    // A corrosion table holds only the upper level of each zone; the lower one follows from the
    // next zone. The tables have 2 and 3 zones so that a count taken from the wrong side shows.
    d.CorrosionTable[0].count = 2;
    d.CorrosionTable[0].upper[0] = 1.5, d.CorrosionTable[0].rate[0] = 0.3;
    d.CorrosionTable[0].upper[1] = -5.25, d.CorrosionTable[0].rate[1] = 0.2;
    d.CorrosionTable[1].count = 3;
    d.CorrosionTable[1].upper[0] = 1.5, d.CorrosionTable[1].rate[0] = 0.35;
    d.CorrosionTable[1].upper[1] = -1.5, d.CorrosionTable[1].rate[1] = 0.15;
    d.CorrosionTable[1].upper[2] = -15.75, d.CorrosionTable[1].rate[2] = 0.035;
    d.MaxFrictionMethod = 1;
    lw.crackMethod = 2;
    lw.chlorideCheck = 2;
    d.ChlorideSafetyFactor = 1.25;
    lw.clim = 1.21, lw.c0 = 3.1, lw.diffusionCoef = 0.11, lw.crackConstant = 210.5;
    d.AxialSpringMethod = 1;
    d.KhAlpha = {1.5, 2.5};
    d.PileStressCheckMode = 1;
    return d;
}

// Writes the model with the front end's writer into a fresh folder and reads it with the engine.
void write_and_read(const ProjectData& d, inp_rec& r) {
    // The temporary folder must outlive both the writing and the reading. Locals end in reverse
    // order, so the change of folder held by in is undone before dir goes.
    qpx_test::TempDir dir;
    FrontEndState st;
    // The current format version (kCurrentFormatVersion), which heads the file and decides how the
    // reader lays it out.
    st.VersionNumber = 2145;
    UiPortFake ui;
    const std::string path = (dir / "TZN_WIN.CAL").string();
    // ASSERT_TRUE works only in a function that returns void, which is why the record comes back
    // through r. On failure it leaves this helper alone, with the writer's first message in the
    // report; the calling test carries on.
    ASSERT_TRUE(File_io::WriteData(path, File_io::kCalcInput, d, st, ui))
        << (ui.messages.empty() ? "" : ui.messages.front().text);
    // inp_gaib gets no path, so the current folder has to be the one that holds the written file
    // before it is called.
    InDir in(dir.path());
    // gaibu is one global object that each test and each variant fills again. It is reset before
    // the reading, so that a value left by an earlier run cannot pass for one read from this file;
    // resetting afterwards would lose the result.
    reset_gaibu();
    inp_gaib(r);
}

// Turns an elevation (upwards) into the engine's depth (downwards from the superstructure bottom
// at 1.5): the top at 4.25 gives -2.75 and the seabed at -15.5 gives 17.
double depth(double elevation) { return 1.5 - elevation; }

TEST(CalCrossCheck, HeadLevelsTidesAndWavesReachTheirVariables) {
    // Follows the first part of the file: each level, tide and wave value is compared with the
    // model through the conversion the reader applies, then the wavelengths and load cases derived
    // from them.
    const ProjectData d = distinct_model();
    inp_rec r;
    write_and_read(d, r);
    const Gaibu& g = gaibu;
    EXPECT_EQ(g.kijun_sw, 1);
    EXPECT_EQ(g.wave_sw, 1);
    EXPECT_EQ(g.hani_sw, 2);
    EXPECT_EQ(g.kijun_lv, 1.5);
    // This one stays an elevation, being the zero of the depths, while jbk_top on the next line is
    // already a depth (-2.75).
    EXPECT_EQ(g.jbk_btm_lv, 1.5);
    EXPECT_DOUBLE_EQ(g.jbk_top, depth(4.25));
    EXPECT_DOUBLE_EQ(g.cw_btm, depth(-6.125));
    EXPECT_DOUBLE_EQ(g.mound_d, depth(-12.375));
    EXPECT_DOUBLE_EQ(g.jiban_d, depth(-15.5));
    EXPECT_DOUBLE_EQ(g.nami_btm, depth(-15.5));  // Goda: the seabed whatever the range
    for (int t = 0; t < 4; ++t) {
        SCOPED_TRACE(t);
        EXPECT_DOUBLE_EQ(g.tide_lv[t], depth(d.TideLevel[t]));
        EXPECT_EQ(g.kento_sw[t], d.StudyPattern[t]);
        // The codes are not treated alike. Breaking turns 2 into 1 and anything else into 0, the
        // trough check turns 1 into 1 and 2 into 0, and the uplift mode arrives unchanged as 1 or
        // 2.
        EXPECT_EQ(g.saiha_sw[t], d.BreakingEffect[t] == 2 ? 1 : 0);
        EXPECT_DOUBLE_EQ(g.nami_h[t], d.DesignWaveHeight[t]);
        EXPECT_EQ(g.namicho_sw[t], d.WaveLengthMode[t]);
        EXPECT_DOUBLE_EQ(g.nami_t[t], d.WavePeriod[t]);
        EXPECT_DOUBLE_EQ(g.nami_beta[t], d.IncidentAngle[t]);
        EXPECT_EQ(g.hikinami_sw[t], d.TroughCheck[t] == 1 ? 1 : 0);
        EXPECT_EQ(g.yoatsu_sw[t], d.UpliftMode[t]);
        // Level 1 holds 0.0 and therefore expects the seabed, depth 17; level 0 expects its own
        // -15.75, depth 17.25.
        const double hb = d.BreakingDepthLevel[t] == 0.0 ? -15.5 : d.BreakingDepthLevel[t];
        EXPECT_DOUBLE_EQ(g.hb_jiban[t], depth(hb));
    }
    EXPECT_EQ(g.tide_use[2], 0);
    // Given wavelengths stay; the studied level with mode 1 computes its own; the unstudied
    // level keeps what was written.
    EXPECT_DOUBLE_EQ(g.nami_l[0], 71.125);
    EXPECT_DOUBLE_EQ(g.nami_l[1], 72.25);
    EXPECT_DOUBLE_EQ(g.nami_l[2], 73.375);
    // The expected length uses the period of level 3 and the water depth from tide to seabed, 17 -
    // 0.875 = 16.125, rounded to 3 decimals as the engine keeps it.
    EXPECT_DOUBLE_EQ(g.nami_l[3], rnd_dec(get_namicho(8.5, depth(-15.5) - depth(0.625)), 3));
    EXPECT_EQ(g.tide_name[3], "ARB");
    // Cases: (0 crest, 0 trough), (1 crest), (3 crest, 3 trough), then the seismic pair at 1.
    EXPECT_EQ(g.nami_cnt, 5);
    // Five wave cases and the two seismic ones. The check is an ASSERT because the loop below
    // reads seven entries, which mean nothing under another count.
    ASSERT_EQ(g.case_cnt, 7);
    const int tide[] = {0, 0, 1, 3, 3, 1, 1};
    // Within the wave cases 1 is the crest and 2 the trough. Tide 1 has a single wave entry
    // because its trough check is off (code 2), and its two last entries are the seismic pair.
    const int kind[] = {1, 2, 1, 1, 2, 1, 2};
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(g.case_tide[c], tide[c]) << c;
        EXPECT_EQ(g.case_kind[c], kind[c]) << c;
    }
}

TEST(CalCrossCheck, ForcesSeismicCorrosionAndOutlineReachTheirVariables) {
    // Besides plain values this covers two results the reader works out: the seismic coefficient
    // from its three factors, and the outline renumbered from its leftmost bottom point.
    const ProjectData d = distinct_model();
    inp_rec r;
    write_and_read(d, r);
    const Gaibu& g = gaibu;
    EXPECT_EQ(r.so.name[0], "WAVEF");
    EXPECT_EQ(r.so.name[1], "QUAKEF");
    for (int s = 0; s < 2; ++s) {
        EXPECT_DOUBLE_EQ(r.so.v[s], d.ExtForceV[s]) << s;
        EXPECT_DOUBLE_EQ(r.so.x[s], d.ExtForceX[s]) << s;
        EXPECT_DOUBLE_EQ(r.so.h[s], d.ExtForceH[s]) << s;
        EXPECT_DOUBLE_EQ(r.so.y[s], d.ExtForceY[s]) << s;
    }
    EXPECT_EQ(r.so.flag, 1);
    EXPECT_EQ(g.shindo_sw, 1);
    EXPECT_DOUBLE_EQ(g.shindo_f1, 0.15);
    EXPECT_DOUBLE_EQ(g.shindo_f2, 1.2);
    EXPECT_DOUBLE_EQ(g.shindo_f3, 0.9);
    // 0.15 x 1.2 x 0.9 is 0.162, and the engine keeps two decimals. Comparing with 0.16 also shows
    // that SeismicCoefficient (0.13) was not used.
    EXPECT_DOUBLE_EQ(g.shindo, 0.16);
    EXPECT_DOUBLE_EQ(g.fsk_hwl, 0.31);
    EXPECT_DOUBLE_EQ(g.fsk_lwl, 0.12);
    EXPECT_DOUBLE_EQ(g.fsk_sea, 0.23);
    EXPECT_DOUBLE_EQ(g.fsk_bed, 0.034);
    EXPECT_DOUBLE_EQ(g.fsk_mud, 0.025);
    EXPECT_DOUBLE_EQ(g.fsk_depth, 2.5);
    EXPECT_DOUBLE_EQ(g.taiyo_nen, 50.0);
    EXPECT_EQ(g.cw_fsk_sw, 1);
    // Outline: point 2 (the leftmost at the bottom) became point 0.
    EXPECT_EQ(g.jbk_cnt, 4);
    // The bottom runs from x 0 to 6.25. The width is needed again for the rear pile's edge
    // distance in the next test.
    EXPECT_DOUBLE_EQ(g.btm_width, 6.25);
    // The model's points 2, 3, 0, 1 in turn: the order round the outline is kept and only the
    // start moves.
    const double x[] = {0.0, 0.0, 6.25, 6.25};
    const double y[] = {1.5, 4.25, 4.25, 1.5};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(r.pts.x[i], x[i]) << i;
        EXPECT_DOUBLE_EQ(r.pts.y[i], y[i]) << i;
    }
    // The model sets no name for this block, so the "a" does not come from distinct_model.
    EXPECT_EQ(r.brk.name[0], "a");
    EXPECT_DOUBLE_EQ(r.brk.gam[0], 24.5);
    EXPECT_DOUBLE_EQ(r.brk.gam_w[0], 14.25);
}

TEST(CalCrossCheck, CurtainPilesAndInstallationReachTheirVariables) {
    const ProjectData d = distinct_model();
    inp_rec r;
    write_and_read(d, r);
    const Gaibu& g = gaibu;
    EXPECT_EQ(g.cw_type, 2);
    // Checks the reordering of CurtainDim entry by entry, with the drawing letters at the side.
    // cw_dim[5] takes none of the seven model values and is not compared.
    EXPECT_DOUBLE_EQ(g.cw_dim[0], 0.5);    // c
    EXPECT_DOUBLE_EQ(g.cw_dim[1], 1.125);  // a
    EXPECT_DOUBLE_EQ(g.cw_dim[2], 1.25);   // b
    EXPECT_DOUBLE_EQ(g.cw_dim[3], 0.625);  // d
    EXPECT_DOUBLE_EQ(g.cw_dim[4], 0.75);   // e
    EXPECT_DOUBLE_EQ(g.cw_dim[6], 0.875);  // n
    EXPECT_DOUBLE_EQ(g.cw_dim6, 0.375);
    EXPECT_DOUBLE_EQ(g.cw_gamma, 24.625);
    EXPECT_DOUBLE_EQ(g.cw_gamma_w, 14.5);
    EXPECT_DOUBLE_EQ(g.cw_pitch, 125.5);
    EXPECT_DOUBLE_EQ(g.cw_sa, 180.55);  // the 10-wide field
    EXPECT_DOUBLE_EQ(g.cw_cover, 100.25);
    EXPECT_DOUBLE_EQ(g.cw_fy, 345.5);
    EXPECT_DOUBLE_EQ(g.cw_fu, 490.25);
    EXPECT_DOUBLE_EQ(g.fck_sup, 24.125);
    EXPECT_DOUBLE_EQ(g.fck_cw, 30.25);
    EXPECT_DOUBLE_EQ(g.kui_pitch, 2.375);
    const kui_hai& h = r.hai;
    EXPECT_EQ(h.wall[0].steel[pile_wall::kAbove], 1);
    EXPECT_EQ(h.wall[1].steel[pile_wall::kAbove], 2);
    EXPECT_DOUBLE_EQ(h.x[0], 1.25);
    // 1.25 + 3.375 puts the rear pile at 4.625, the figure the edge and centre checks below use.
    EXPECT_DOUBLE_EQ(h.x[1], 1.25 + 3.375);  // the rear spacing counts from the front pile
    const double ume[] = {0.125, 0.25}, len[] = {30.125, 31.25};
    for (int p = 0; p < 2; ++p) {
        SCOPED_TRACE(p);
        EXPECT_DOUBLE_EQ(h.len[p], len[p]);
        EXPECT_DOUBLE_EQ(h.ume[p], ume[p]);
        // The embedded head is taken off the typed length: 30.125 - 0.125 = 30 in front and 31.25
        // - 0.25 = 31 at the rear.
        EXPECT_DOUBLE_EQ(h.l_all[p], len[p] - ume[p]);
        // Diameters and walls are typed in mm and used in m, so 800.5 becomes 0.8005. A lost
        // conversion would be wrong by a factor of 1000.
        EXPECT_DOUBLE_EQ(h.dia[p], d.PileDiameter[p] * 0.001);
        EXPECT_DOUBLE_EQ(h.ang[p], d.PileAngle[p]);
        EXPECT_DOUBLE_EQ(h.h_push[p], d.PushEffectiveHeight[p]);
        EXPECT_DOUBLE_EQ(h.h_pull[p], d.PullEffectiveHeight[p]);
        EXPECT_DOUBLE_EQ(h.wall[p].wall[pile_wall::kAbove], d.PileThickness1[p] * 0.001);
        EXPECT_DOUBLE_EQ(h.p_push[p], d.RebarRatioPush[p]);
        EXPECT_DOUBLE_EQ(h.p_pull[p], d.RebarRatioPull[p]);
        // Degrees to radians. EXPECT_DOUBLE_EQ accepts a difference of only 4 units in the last
        // place, so writing the factor with more digits would move the expected value further than
        // that.
        const double a = d.PileAngle[p] * 0.01745329252;
        // The vertical embedment loses what the tilted pile head takes away: in front about 0.1244
        // - 0.0384 = 0.086. The absolute value matters, as the front angle is negative and would
        // otherwise add instead.
        EXPECT_DOUBLE_EQ(h.ume_v[p], std::cos(a) * ume[p] - std::fabs(std::sin(a) * h.dia[p] / 2.0));
    }
    EXPECT_DOUBLE_EQ(h.wall[0].wall[pile_wall::kBelow], 0.0095);
    // The change position is measured without the embedded head, like the pile length: 10.5 -
    // 0.125 = 10.375.
    EXPECT_DOUBLE_EQ(h.wall[0].pos, 10.5 - 0.125);
    EXPECT_TRUE(h.wall[0].change);
    EXPECT_DOUBLE_EQ(pile_wall::written_wall2(h.wall[1]), 0.0);  // no change: thickness 2 is dropped
    EXPECT_FALSE(h.wall[1].change);
    // The rear pile's typed lower steel is no part's steel: it has one wall.
    EXPECT_EQ(h.wall[1].steel[pile_wall::kBelow], h.wall[1].steel[pile_wall::kAbove]);
    // Clear distance from the edge of the superstructure to the pile. Half the diameter is divided
    // by the cosine because a tilted pile is wider in a level cut; the front gives about 1.25 -
    // 0.402 = 0.848.
    EXPECT_DOUBLE_EQ(g.kui_edge[0], 1.25 - (0.8005 / 2.0) / std::cos(-5.5 * 0.01745329252));
    // The rear pile is measured from the other edge: 6.25 - 4.625 = 1.625, less about 0.458 for
    // half the tilted pile.
    EXPECT_DOUBLE_EQ(g.kui_edge[1], 6.25 - 4.625 - (0.9005 / 2.0) / std::cos(10.25 * 0.01745329252));
    // Midway between the two pile positions, 2.9375.
    EXPECT_DOUBLE_EQ(h.cen, (1.25 + 4.625) / 2.0);
    EXPECT_EQ(g.dasetsu_sw, 1);
    EXPECT_EQ(g.sentan_sw, 2);
    EXPECT_EQ(g.shiji_kobai, 0.0);
    EXPECT_DOUBLE_EQ(g.sentan_n[0], 40.5);
    EXPECT_DOUBLE_EQ(g.sentan_n[1], 41.5);
    EXPECT_DOUBLE_EQ(g.heikin_n[0], 30.5);
    EXPECT_DOUBLE_EQ(g.heikin_n[1], 31.5);
}

TEST(CalCrossCheck, SoilOptionsFactorsAndWaveTablesReachTheirVariables) {
    // Compares the soil layers of both sides, the options, the partial factors and the two wave
    // tables of the limit-state design with the model.
    const ProjectData d = distinct_model();
    inp_rec r;
    write_and_read(d, r);
    const Gaibu& g = gaibu;
    for (int s = 0; s < 2; ++s) {
        const SoilProfileRec& sp = d.SoilProfile[s];
        const dositu& so = r.soil[s];
        ASSERT_EQ(so.n, 3) << s;
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(testing::Message() << "side " << s << " layer " << i);
            EXPECT_DOUBLE_EQ(so.z[i], depth(sp.level[i]));
            EXPECT_DOUBLE_EQ(so.c0[i], sp.c0[i]);
            EXPECT_DOUBLE_EQ(so.k[i], sp.k[i]);
            // The pages count the friction and method codes from 1 and the engine from 0, so both
            // lose one on the way.
            EXPECT_EQ(so.fric[i], sp.friction[i] - 1);
            EXPECT_EQ(so.kmeth[i], sp.kMethod[i] - 1);
            EXPECT_DOUBLE_EQ(so.n_in[i], sp.n[i]);
            // One engine field serves two inputs: Kh under method 1 and E0 under method 5. The
            // front side expects 0, 15000.5 and 28000.5; the rear side, without either method,
            // expects 0 throughout.
            const double kh = sp.kMethod[i] == 1 ? sp.kh[i] : sp.kMethod[i] == 5 ? sp.e0[i] : 0.0;
            EXPECT_DOUBLE_EQ(so.kh[i], kh);
        }
        // The last layer has no layer below it, so it is taken down to elevation -999. For the
        // front side that is 1000.5 - 27 = 973.5.
        EXPECT_DOUBLE_EQ(so.t[2], depth(-999.0) - depth(sp.level[2]));
        // The reference level of the cohesion stays an elevation; it is not turned into a depth
        // like the layer levels.
        EXPECT_DOUBLE_EQ(so.coh_lv, sp.cohesionRefLevel);
        // The bearing layer is the last one, so its depth is that layer's upper level: 27 in front
        // and 27.75 at the rear.
        EXPECT_DOUBLE_EQ(g.shiji_d[s], depth(sp.level[2]));
    }
    // Friction code 2 (front) and 5 (rear) ask for negative friction; uplift is not everywhere.
    EXPECT_EQ(g.fneg_sw[0], 1);
    EXPECT_EQ(g.fneg_sw[1], 1);

    EXPECT_EQ(g.mom_sw, 1);
    EXPECT_EQ(g.cwwt_sw, 1);
    EXPECT_DOUBLE_EQ(g.hats_lam1, 0.875);
    EXPECT_DOUBLE_EQ(g.hats_lam2, 0.75);
    EXPECT_EQ(g.sekkei_sw, 1);
    const LimitStateFactorsRec& lf = d.LimitStateFactors;
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(g.lsf_gm_c[i], lf.materialConcrete[i]) << i;
        EXPECT_DOUBLE_EQ(g.lsf_gm_s[i], lf.materialSteel[i]) << i;
    }
    // The four values of a table go to places 0, 1, 2 and 4 of the engine's row. Place 3 has no
    // input and must be 0, so a row filled without the gap fails on it.
    auto row = [](const double* got, const FactorTable& t) {
        EXPECT_DOUBLE_EQ(got[0], t.v[0][0]);
        EXPECT_DOUBLE_EQ(got[1], t.v[0][1]);
        EXPECT_DOUBLE_EQ(got[2], t.v[1][0]);
        EXPECT_DOUBLE_EQ(got[3], 0.0);
        EXPECT_DOUBLE_EQ(got[4], t.v[2][0]);
    };
    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(k);
        row(g.lsf_tbl[k], lf.loadFactor[k]);
        // Only kind 2 has two equal ultimate factors (1.21), set so in distinct_model.
        EXPECT_EQ(g.lsf_eq[k], k == 2 ? 1 : 2);
    }
    row(g.lsf_row6, lf.memberFactor[0]);
    row(g.lsf_row7, lf.memberFactor[1]);
    row(g.lsf_row8, lf.structureFactor);
    for (int j = 0; j < 4; ++j) {
        EXPECT_EQ(g.joint_sw[j], lf.jointCheck[j]) << j;
        EXPECT_DOUBLE_EQ(g.joint_v[j], lf.jointFactor[j]) << j;
    }

    const FatigueWaveRec& fw = d.FatigueWaveBlock;
    // The tide level of the fatigue study and the ground levels at hb below are kept as
    // elevations, unlike the tides and hb levels of the main wave table, which become depths.
    EXPECT_DOUBLE_EQ(cw_hirou.swl, 0.7);
    EXPECT_DOUBLE_EQ(cw_hirou.lam1, 0.95);
    EXPECT_DOUBLE_EQ(cw_hirou.lam2, 0.85);
    ASSERT_EQ(cw_hirou.n_lv, 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(cw_hirou.hd[i], fw.hd[i]);
        EXPECT_DOUBLE_EQ(cw_hirou.h13[i], fw.h13[i]);
        EXPECT_EQ(cw_hirou.brk[i], fw.breaking[i]);
        EXPECT_EQ(cw_hirou.lmode[i], fw.waveLengthMode[i]);
        EXPECT_DOUBLE_EQ(cw_hirou.t[i], fw.t[i]);
        // The typed length is expected for both ranks, though rank 1 has length mode 1: at this
        // point the table still holds what was written.
        EXPECT_DOUBLE_EQ(cw_hirou.l[i], fw.l[i]);
        EXPECT_DOUBLE_EQ(cw_hirou.beta[i], fw.beta[i]);
        EXPECT_DOUBLE_EQ(cw_hirou.zhb[i], fw.hb[i]);
        EXPECT_DOUBLE_EQ(cw_hirou.ni[i], fw.ni[i]);
    }
    const LimitWaveRec& lw = d.LimitWaveBlock;
    // The first three names are the engine's own; only the fourth comes from the model.
    const char* const names[] = {"H.H.W.L", "H.W.L", "L.W.L", "ARB"};
    for (int t = 0; t < 4; ++t) {
        SCOPED_TRACE(t);
        // Patterns 1 and 2 use the level and pattern 3 does not, so level 2 alone expects 0.
        EXPECT_EQ(cw_siyou.use[t], d.StudyPattern[t] <= 2 ? 1 : 0);
        EXPECT_DOUBLE_EQ(cw_siyou.hd[t], lw.hd[t]);
        EXPECT_DOUBLE_EQ(cw_siyou.h13[t], lw.h13[t]);
        EXPECT_EQ(cw_siyou.brk[t], lw.breaking[t]);
        EXPECT_EQ(cw_siyou.lmode[t], lw.waveLengthMode[t]);
        EXPECT_DOUBLE_EQ(cw_siyou.t[t], lw.t[t]);
        EXPECT_DOUBLE_EQ(cw_siyou.l[t], lw.l[t]);
        EXPECT_DOUBLE_EQ(cw_siyou.beta[t], lw.beta[t]);
        EXPECT_DOUBLE_EQ(cw_siyou.zhb[t], lw.hb[t]);
        // EXPECT_EQ is needed here. Going from 0.3 to a depth and back gives a neighbouring
        // double, which EXPECT_DOUBLE_EQ would still accept, so only an exact comparison proves
        // that the level was never converted.
        EXPECT_EQ(cw_siyou.swl[t], d.TideLevel[t]);  // the elevation as read
        EXPECT_EQ(cw_siyou.name[t], names[t]);
    }
}

TEST(CalCrossCheck, TailReachesItsVariables) {
    // The tail comes last, so a line gained or lost anywhere before it would upset these values as
    // well.
    const ProjectData d = distinct_model();
    inp_rec r;
    write_and_read(d, r);
    const Gaibu& g = gaibu;
    // The lower steel of both piles arrives as typed, 2 and 1, but only the front pile, which has
    // a wall change, puts it to use; the rear one is checked in the curtain and pile test.
    EXPECT_EQ(g.kui_type2[0], 2);
    EXPECT_EQ(g.kui_type2[1], 1);
    EXPECT_EQ(r.hai.wall[0].steel[pile_wall::kBelow], 2);   // the front pile's change takes it
    EXPECT_DOUBLE_EQ(g.joint_red, 80.5);
    EXPECT_EQ(g.kui_wt_sw[0], 1);
    EXPECT_EQ(g.kui_wt_sw[1], 0);
    EXPECT_EQ(g.kui_cut_sw, 1);
    EXPECT_EQ(g.rsv_sw[0], 0);
    EXPECT_EQ(g.rsv_sw[1], 0);
    EXPECT_EQ(g.rsv_val, 0.0);
    EXPECT_EQ(g.zakutsu_sw, 1);
    EXPECT_DOUBLE_EQ(g.cw_pile_ofs, 0.45);
    EXPECT_DOUBLE_EQ(g.qu_div, 35.5);
    for (int s = 0; s < 2; ++s) {
        const CorrosionTableRec& ct = d.CorrosionTable[s];
        const fsk_tbl_rec& f = g.fsk_tbl[s];
        ASSERT_EQ(f.n, ct.count) << s;
        for (int i = 0; i < ct.count; ++i) {
            EXPECT_DOUBLE_EQ(f.upper[i], ct.upper[i]) << s << " " << i;
            EXPECT_DOUBLE_EQ(f.rate[i], ct.rate[i]) << s << " " << i;
            // Each zone ends where the next begins and the last one reaches to -999. The front
            // side gives 1.5 to -5.25, then -5.25 to -999.
            EXPECT_DOUBLE_EQ(f.lower[i], i + 1 < ct.count ? ct.upper[i + 1] : -999.0) << s << " " << i;
        }
    }
    EXPECT_EQ(g.h14_fric_sw, 1);
    EXPECT_EQ(g.crack_sw, 2);
    EXPECT_EQ(g.enso_sw, 2);
    EXPECT_DOUBLE_EQ(g.gam_cl, 1.25);
    EXPECT_DOUBLE_EQ(g.enso_v[0], 1.21);
    EXPECT_DOUBLE_EQ(g.enso_v[1], 3.1);
    EXPECT_DOUBLE_EQ(g.enso_v[2], 0.11);
    EXPECT_DOUBLE_EQ(g.enso_v[3], 210.5);
    EXPECT_EQ(g.bane_sw, 1);
    EXPECT_DOUBLE_EQ(g.kh_alpha[0], 1.5);
    EXPECT_DOUBLE_EQ(g.kh_alpha[1], 2.5);
    EXPECT_EQ(g.kui_strs_sw, 1);
}

// The head block of the result files, from the same model: each printed field is the model's
// value of that place, levels back as elevations.
TEST(CalCrossCheck, HeadBlockPrintsTheModelsValuesInTheirPlaces) {
    // Goes one step further than the other tests: model, file, engine variables, and back to text.
    // An error that the comparisons of variables miss can still show as a number in the wrong
    // place.
    const ProjectData d = distinct_model();
    inp_rec r;
    write_and_read(d, r);
    gaibu.kui_cnt = 2;  // set by the driver before the result files are written
    qpx_test::TempDir dir;
    {
        TextWriter f(dir.path(), "cwall.sik");
        p_gaibu(f, r.hai);
        // Closed before the file is read back below, so that the whole text is on the disk by
        // then.
        f.close();
    }
    // The curtain line prints the dimensions in the engine's order (c, a, b, d, e, n) and puts the
    // pile offset 0.45 before the last one, 0.375. Depths are printed back as levels, so the
    // curtain bottom, depth 7.625, reads -6.125.
    const std::string want = qpx_test::crlf(
        "$gaibu.h    外部変数の印刷\n"
        "1 0.150000 1.200000 0.900000 0.160000 1 2\n"
        "1.125000 0.875000 0.300000 0.625000 1 2 3 1 ARB\n"
        // the last field: kijun_lv minus the rear side's offset (-4.5 - 1.5)
        "4.250000 1.500000 0.000000 0.000000 7.500000\n"
        "6.250000 -6.125000 -12.375000 1.500000 -15.500000\n"
        "50.000000 0.310000 0.120000 0.230000 0.034000 0.025000 2.500000 1\n"
        "1 0.000000 0.000000\n"
        "2 24.625000 14.500000 0.500000 1.125000 1.250000 0.625000 0.750000 0.875000 0.450000 0.375000\n"
        "24.125000 30.250000 1 0.000000 0.000000 80.500000\n"
        "1 2 1 2 2.375000 40.500000 41.500000 30.500000 31.500000 2 1 1 0\n"
        "0 0.000000 0.000000 0.000000 0.000000 0.000000 2 0 1 1 1\n"
        "1 1 0.875000 0.750000 1 0 0 0.000000\n");
    EXPECT_EQ(dir.read("cwall.sik"), sj(want));
}

// The variants that change which lines exist: every installation block, the Kuroda/Hiroi head,
// a given seismic coefficient, curtain types 1 and 3. Each must leave the reader in step with
// the writer, which the values read after the variable part show.
struct Variant {
    const char* name;
    // Applied to a fresh distinct_model before the file is written.
    std::function<void(ProjectData&)> change;
    // Runs after the reading and takes no argument, so it can look only at the engine's globals,
    // not at the inp_rec.
    std::function<void()> check;
};

// Runs for every variant, so no variant may change KhAlpha[1], PileStressCheckMode or the last
// CurtainRebar value: the check would then fail although reader and writer agree.
void expect_in_step() {
    // The last values of the file: a reader one line off would not find these.
    EXPECT_DOUBLE_EQ(gaibu.kh_alpha[1], 2.5);
    EXPECT_EQ(gaibu.kui_strs_sw, 1);
    EXPECT_DOUBLE_EQ(gaibu.cw_fu, 490.25);
}

TEST(CalCrossCheck, VariantsStayInStep) {
    // A new way for the file's lines to come or go belongs in this table, with a check of the
    // values its own lines carry.
    const Variant variants[] = {
        {"method 2 treatment 1",
         [](ProjectData& d) {
             // The engine keeps the tip values of the different installation blocks in the same
             // two arrays. For treatment 1 nkbr_a takes the embedment ratios and nkbr_b the mean N
             // values.
             d.DrivingMethod = 2, d.TipTreatment = 1;
             d.TipValues.embedRatio = {1.5, 2.5, 0}, d.TipValues.tipMeanN = {33.5, 34.5, 0};
         },
         [] {
             EXPECT_EQ(gaibu.nkbr_sri, 1);
             EXPECT_DOUBLE_EQ(gaibu.nkbr_a[0], 1.5);
             EXPECT_DOUBLE_EQ(gaibu.nkbr_a[1], 2.5);
             EXPECT_DOUBLE_EQ(gaibu.nkbr_b[0], 33.5);
             EXPECT_DOUBLE_EQ(gaibu.nkbr_b[1], 34.5);
         }},
        {"method 2 treatment 2",
         [](ProjectData& d) { d.DrivingMethod = 2, d.TipTreatment = 2, d.TipValues.tipN2 = {22.5, 23.5, 0}; },
         [] {
             EXPECT_DOUBLE_EQ(gaibu.nkbr_a[0], 22.5);
             EXPECT_DOUBLE_EQ(gaibu.nkbr_a[1], 23.5);
             // This treatment has one value per pile, so the second array must stay at 0 and not
             // pick up a number from the lines that follow.
             EXPECT_EQ(gaibu.nkbr_b[0], 0.0);
         }},
        {"method 2 treatment 3",
         [](ProjectData& d) { d.DrivingMethod = 2, d.TipTreatment = 3, d.TipValues.tipN3 = {24.5, 25.5, 0}; },
         [] { EXPECT_DOUBLE_EQ(gaibu.nkbr_a[1], 25.5); }},
        {"method 2 treatment 4", [](ProjectData& d) { d.DrivingMethod = 2, d.TipTreatment = 4; },
         [] { EXPECT_EQ(gaibu.nkbr_a[0], 0.0); }},
        {"method 2 treatment 5",
         [](ProjectData& d) { d.DrivingMethod = 2, d.TipTreatment = 5, d.TipValues.qu = {250.5, 260.5, 0}; },
         [] { EXPECT_DOUBLE_EQ(gaibu.nkbr_a[1], 260.5); }},
        {"method 2 treatment 6", [](ProjectData& d) { d.DrivingMethod = 2, d.TipTreatment = 6; },
         [] { EXPECT_EQ(gaibu.nkbr_sri, 6); }},
        {"method 3",
         [](ProjectData& d) {
             d.DrivingMethod = 3;
             // Method 3 uses the same two arrays as method 2: the plugging ratios arrive in nkbr_a
             // and the tip resistance N values in nkbr_b.
             d.TipValues.plugging = {0.5, 0.7, 0}, d.TipValues.tipResistN = {35.5, 36.5, 0};
         },
         [] {
             EXPECT_EQ(gaibu.dasetsu_sw, 3);
             EXPECT_DOUBLE_EQ(gaibu.nkbr_a[0], 0.5);
             EXPECT_DOUBLE_EQ(gaibu.nkbr_a[1], 0.7);
             EXPECT_DOUBLE_EQ(gaibu.nkbr_b[0], 35.5);
             EXPECT_DOUBLE_EQ(gaibu.nkbr_b[1], 36.5);
         }},
        {"Kuroda/Hiroi down to the mound",
         [](ProjectData& d) {
             d.WaveFormula = 2;
             // distinct_model leaves these heights unset, as its Goda formula takes the design
             // heights; here both kinds are written and checked.
             d.SigWaveHeight = {4.125, 4.25, 4.375, 4.5, 0};
         },
         [] {
             EXPECT_EQ(gaibu.wave_sw, 2);
             EXPECT_DOUBLE_EQ(gaibu.nami_h13[0], 4.125);
             EXPECT_DOUBLE_EQ(gaibu.nami_h13[3], 4.5);
             EXPECT_DOUBLE_EQ(gaibu.nami_h[3], 5.5);
             // Under this formula breaking is not taken from the model: level 1 has code 2, which
             // gave 1 under Goda and gives 0 here. The hb level likewise reads 0.0 and is not
             // replaced by the seabed.
             EXPECT_EQ(gaibu.saiha_sw[1], 0);
             EXPECT_DOUBLE_EQ(gaibu.hb_jiban[0], depth(0.0));
             // The action range of 2 counts now, so the waves act down to the mound, depth 13.875,
             // where Goda went to the seabed at 17.
             EXPECT_DOUBLE_EQ(gaibu.nami_btm, depth(-12.375));
         }},
        {"seismic coefficient given",
         [](ProjectData& d) { d.SeismicInputMode = 0; },
         [] {
             // In mode 0 the given coefficient lands both in the first factor's variable and in
             // the result; the 0.15 that the model still holds must not appear.
             EXPECT_EQ(gaibu.shindo_sw, 0);
             EXPECT_DOUBLE_EQ(gaibu.shindo_f1, 0.13);
             EXPECT_DOUBLE_EQ(gaibu.shindo, 0.13);
         }},
        {"curtain type 3",
         [](ProjectData& d) { d.CurtainType = 3; },
         [] {
             EXPECT_DOUBLE_EQ(gaibu.cw_dim[0], 0.5);
             EXPECT_DOUBLE_EQ(gaibu.cw_dim[1], 1.125);
             // The model still has values for these dimensions, but type 3 uses only c and a, so
             // the rest must come out as 0.
             EXPECT_EQ(gaibu.cw_dim[2], 0.0);
             EXPECT_EQ(gaibu.cw_dim[3], 0.0);
             EXPECT_EQ(gaibu.cw_dim[4], 0.0);
             EXPECT_EQ(gaibu.cw_dim[6], 0.0);
         }},
        {"empty title and names, arbitrary level not studied",
         [](ProjectData& d) {
             // Empty texts must still take up their place in the file; if one were dropped, the
             // values after it would shift and expect_in_step would fail.
             d.ProjectTitle.clear(), d.ArbitraryTideName.clear();
             d.ExtForceName = {"", "", ""};
             d.StudyPattern[3] = 3;
         },
         [] {
             EXPECT_EQ(gaibu.tide_name[3], "");
             EXPECT_EQ(gaibu.tide_use[3], 0);
             // Level 3 had a crest and a trough case; without them the five wave cases of the base
             // model become three.
             EXPECT_EQ(gaibu.nami_cnt, 3);
         }},
        {"every count at the writer's room",
         [](ProjectData& d) {
             // 50 outline points: 47 along the bottom, then the left edge and the top (the piles
             // stand under the full height).
             d.SuperPointCount = 50;
             // Steps of 0.125 from x 6.0 down to 6.0 - 5.75 = 0.25; point 47 then closes the
             // bottom at 0. The step is exact in binary, so the positions carry no rounding.
             for (int i = 0; i < 47; ++i) d.SuperPointX[i] = 6.0 - 0.125 * i, d.SuperPointY[i] = 1.5;
             d.SuperPointX[47] = 0.0, d.SuperPointY[47] = 1.5;
             d.SuperPointX[48] = 0.0, d.SuperPointY[48] = 4.25;
             d.SuperPointX[49] = 6.0, d.SuperPointY[49] = 4.25;
             // std::ref is needed: a plain braced list would hold copies of the two profiles, and
             // the loop would leave the model unchanged.
             for (SoilProfileRec& s : {std::ref(d.SoilProfile[0]), std::ref(d.SoilProfile[1])}) {
                 s.count = 15;
                 for (int i = 0; i < 15; ++i) {
                     // Levels run from -15.5 to -22.5 in steps of 0.5. The last layer, the bearing
                     // one, has friction code 3, as in the base model.
                     s.level[i] = -15.5 - 0.5 * i, s.c0[i] = 0, s.k[i] = 0, s.friction[i] = i == 14 ? 3 : 1;
                     s.kMethod[i] = 2, s.n[i] = 10 + i;
                 }
             }
             FatigueWaveRec& fw = d.FatigueWaveBlock;
             fw.count = 20;
             for (int i = 0; i < 20; ++i) {
                 fw.hd[i] = 1.0 + 0.125 * i, fw.h13[i] = 0.5, fw.breaking[i] = 1, fw.waveLengthMode[i] = 1;
                 // the ground at hb at the seabed, a level as this table takes it
                 fw.t[i] = 7.0, fw.l[i] = 0, fw.beta[i] = 0, fw.hb[i] = -15.5, fw.ni[i] = 100 + i;
             }
             for (CorrosionTableRec& c : d.CorrosionTable) {
                 c.count = 8;
                 // The zones step down by 2 from 1.5 to -12.5 with rates 0.01 to 0.08, so the last
                 // one is told from the others by both its values.
                 for (int i = 0; i < 8; ++i) c.upper[i] = 1.5 - 2.0 * i, c.rate[i] = 0.01 * (i + 1);
             }
         },
         [] {
             EXPECT_EQ(gaibu.jbk_cnt, 50);
             EXPECT_DOUBLE_EQ(gaibu.btm_width, 6.0);
             EXPECT_EQ(gaibu.fsk_tbl[1].n, 8);
             // The last zone is checked because it is the first to suffer if the writer or the
             // reader stops short of the full count.
             EXPECT_DOUBLE_EQ(gaibu.fsk_tbl[1].upper[7], 1.5 - 14.0);
             EXPECT_DOUBLE_EQ(gaibu.fsk_tbl[1].rate[7], 0.08);
             EXPECT_EQ(cw_hirou.n_lv, 20);
             EXPECT_DOUBLE_EQ(cw_hirou.ni[19], 119);
             EXPECT_DOUBLE_EQ(gaibu.shiji_d[1], depth(-22.5));
         }},
        {"curtain type 1",
         [](ProjectData& d) { d.CurtainType = 1, d.CurtainDim[1] = 2.0, d.CurtainDim[5] = 1.0; },
         [] {
             // For type 1 these two places do not carry the model's own d and e (0.625 and 0.75);
             // the second equals the 2.0 set for CurtainDim[1].
             EXPECT_DOUBLE_EQ(gaibu.cw_dim[3], 0.85);
             EXPECT_DOUBLE_EQ(gaibu.cw_dim[4], 2.0);
         }},
    };
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.name);
        // A new model for each round, so that the changes of one variant do not carry over to the
        // next.
        ProjectData d = distinct_model();
        v.change(d);
        inp_rec r;
        write_and_read(d, r);
        // The variant's own check comes first and the common one after it; both read globals that
        // the next round overwrites.
        v.check();
        expect_in_step();
    }
}

}  // namespace

// The lines the engine records for its later refusals hold, by the writer's own record, the items
// those refusals are about: the front end names the item of the line a refusal gives.
TEST(CalCrossCheck, TheEnginesItemLinesHoldTheWritersItems) {
    const ProjectData d = distinct_model();
    inp_rec r;
    write_and_read(d, r);
    // Has to be asked for the same model that was written, since the lines depend on its options
    // and counts. Entry k describes line k + 1 of the file.
    const std::vector<std::vector<File_io::LineItem>> lines = File_io::LineItems(d);
    // Gives the item names of a line counted from 1. A number outside the file, such as 0, gives
    // an empty list, so it appears below as a mismatch with the expected names and not as a read
    // past the end.
    const auto names = [&](int line) {
        std::vector<std::string> n;
        if (line >= 1 && line <= static_cast<int>(lines.size()))
            for (const File_io::LineItem& it : lines[static_cast<size_t>(line - 1)]) n.push_back(it.name);
        return n;
    };
    using V = std::vector<std::string>;
    // The line numbers are copied from cal_items and r when this table is built, so it must stand
    // after write_and_read.
    const struct {
        const char* what;
        int line;
        V items;
    } cases[] = {
        {"top", cal_items.top, {"StructureLevel[0]"}},
        {"plate bottom", cal_items.cw_btm, {"StructureLevel[2]"}},
        {"mound", cal_items.mound, {"StructureLevel[3]"}},
        {"seabed", cal_items.bed, {"StructureLevel[4]"}},
        {"wave heights", cal_items.wave_h, {"DesignWaveHeight[0]", "DesignWaveHeight[1]", "DesignWaveHeight[2]", "DesignWaveHeight[3]"}},
        {"plate a", cal_items.cw_height, {"CurtainDim[0]"}},
        {"plate rebar", cal_items.cw_rebar, {"CurtainRebar.pitch", "CurtainRebar.allowStress", "CurtainRebar.cover"}},
        {"concrete", cal_items.fck, {"ConcreteStrength[0]", "ConcreteStrength[1]"}},
        {"pile positions", cal_items.pos, {"PileSpacing[0]", "PileSpacing[1]"}},
        {"pile lengths", cal_items.len, {"PileLength[0]", "PileLength[1]"}},
        {"embedments", cal_items.ume, {"EmbedLength[0]", "EmbedLength[1]"}},
        {"diameters", cal_items.dia, {"PileDiameter[0]", "PileDiameter[1]"}},
        {"angles", cal_items.ang, {"PileAngle[0]", "PileAngle[1]"}},
        {"push heights", cal_items.push, {"PushEffectiveHeight[0]", "PushEffectiveHeight[1]"}},
        {"pull heights", cal_items.pull, {"PullEffectiveHeight[0]", "PullEffectiveHeight[1]"}},
        {"change positions", cal_items.t_change, {"ThicknessChangePos[0]", "ThicknessChangePos[1]"}},
        {"push rebar", cal_items.rebar_push, {"RebarRatioPush[0]", "RebarRatioPush[1]"}},
        {"pull rebar", cal_items.rebar_pull, {"RebarRatioPull[0]", "RebarRatioPull[1]"}},
        {"joint reduction", cal_items.joint_red, {"JointReduction"}},
        {"qu divisor", cal_items.qu_div, {"QuDivisor"}},
        {"alpha", cal_items.kh_alpha, {"KhAlpha[0]", "KhAlpha[1]"}},
        {"chloride limit", cal_items.chloride[0], {"LimitWaveBlock.clim"}},
        {"rear corrosion 1", cal_items.fsk[1][0], {"CorrosionTable[1].upper[0]", "CorrosionTable[1].rate[0]"}},
        {"front layer 2", r.soil[0].line[1],
         {"SoilProfile[0].level[1]", "SoilProfile[0].c0[1]", "SoilProfile[0].k[1]", "SoilProfile[0].friction[1]",
          "SoilProfile[0].kMethod[1]", "SoilProfile[0].n[1]"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Front layer 2 has method 1, so its line carries kh after the six names listed and is cut
        // to six. A list that is too short is not filled up and fails the comparison.
        V got = names(c.line);
        // A soil layer's line ends with its Kh or E0 when its method takes one.
        if (got.size() > c.items.size()) got.resize(c.items.size());
        EXPECT_EQ(got, c.items);
    }
}
