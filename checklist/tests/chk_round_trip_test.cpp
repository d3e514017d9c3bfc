// The front end's writer against the check-list reader: a model with a distinct value in every
// field is written as TZN_WIN.CAL by the project-file writer and read by chk_read_cal, and every
// item the check list keeps must arrive in its own place. The values are exact at the precision
// the writer prints them with, so each comparison is exact: a shifted line or a swapped field
// shows as a wrong number in a named item. The cohesion reference levels are the file's last
// two lines, so their values show that the reader took exactly the file's data lines.
#include "File_io.h"
#include "ProjectData.h"

#include "chk_inp.h"
#include "chk_read_cal.h"
#include "cp932.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <string>

using namespace qpx;
using qpx_test::TempDir;

namespace {

struct Case {
    const char* name;
    int wave_formula;
    int driving_method;
    int tip_treatment;
    bool full;   // every count at the record's room, else every count 0 (1 where a side needs its first row)
};

const Case kCases[] = {
    {"GodaDrivenEmpty", 1, 1, 1, false},       {"KurodaDrivenFull", 2, 1, 1, true},
    {"GodaRoadTreatment1Full", 1, 2, 1, true}, {"KurodaRoadTreatment2", 2, 2, 2, false},
    {"GodaRoadTreatment3", 1, 2, 3, true},     {"KurodaRoadTreatment4", 2, 2, 4, true},
    {"GodaRoadTreatment5", 1, 2, 5, false},    {"KurodaRoadTreatment6", 2, 2, 6, false},
    {"GodaFishingPortFull", 1, 3, 1, true},    {"KurodaFishingPort", 2, 3, 1, false},
};

// Values exact in binary and at three decimals, each one different from the last.
class Values {
public:
    double next() { return (k_++ % 400) * 0.125 - 20.0; }
    double tenths() { return (k_++ % 400) * 0.5 + 0.5; }   // for the "#0.0" fields
    // For the quantities the readers hold to a range from 0 (cal_ranges.h): 0.125 to 50.
    double positive() { return (k_++ % 400) * 0.125 + 0.125; }
    // For the seismic factors and coefficient, whose product is at most 1: 0.125 to 0.875.
    double fraction() { return (k_++ % 7 + 1) * 0.125; }
    int small() { return 1 + k_++ % 9; }
    // For the partial factors the limit-state method reads, above 0 and at most 3: 0.125 to 2.875.
    double factor() { return (k_++ % 23 + 1) * 0.125; }
private:
    int k_ = 1;
};

ProjectData model_for(const Case& c) {
    Values v;
    ProjectData d;
    d.ProjectTitle = "往復 ROUND TRIP";
    d.DesignStandard = 2;
    d.WaveFormula = static_cast<i16>(c.wave_formula);
    d.WaveActionRange = 2;
    // The levels in their order, top down (the readers refuse them out of order).
    for (int k = 4; k >= 0; --k) d.StructureLevel[static_cast<size_t>(k)] = v.next();
    for (int k = 0; k < 4; ++k) {
        d.TideLevel[k] = v.next();
        d.StudyPattern[k] = static_cast<i16>(1 + k);
        d.BreakingEffect[k] = static_cast<i16>(1 + k % 2);
        d.SigWaveHeight[k] = v.positive();
        d.DesignWaveHeight[k] = v.positive();
        d.WaveLengthMode[k] = static_cast<i16>(2 - k % 2);
        // long enough that no height of the model is steeper than the breaking limit
        d.WavePeriod[k] = v.positive() + 20.0;
        d.WaveLength[k] = v.positive() + 100.0;
        d.IncidentAngle[k] = v.next();
        d.TroughCheck[k] = static_cast<i16>(1 + k % 2);
        d.UpliftMode[k] = static_cast<i16>(2 - k % 2);
        // the ground at Goda's hb below every other level: the check list refuses it above the
        // mound top
        d.BreakingDepthLevel[k] = v.next() - 50.0;
    }
    d.ArbitraryTideName = "M.S.L.";
    d.ExtForceName = {"防舷材", "付加荷重", ""};
    for (int k = 0; k < 2; ++k) {
        d.ExtForceV[k] = v.next();
        d.ExtForceX[k] = v.next();
        d.ExtForceH[k] = v.next();
        d.ExtForceY[k] = v.next();
    }
    d.SeismicInputMode = 1;
    for (int k = 0; k < 3; ++k) d.SeismicFactor[k] = v.fraction();
    d.SeismicCoefficient = v.fraction();
    d.ServiceLife = 47;
    // An outline the readers take: two corners at the bottom level, then an upper chain back
    // from right to left above it (every room used, or the fewest corners of a deck).
    d.SuperPointCount = c.full ? kChkPointRoom : 3;
    const double bottom = d.StructureLevel[1];
    d.SuperPointX[0] = v.positive();
    d.SuperPointY[0] = bottom;
    d.SuperPointX[1] = d.SuperPointX[0] + 30.0;
    d.SuperPointY[1] = bottom;
    for (int k = 2; k < kChkPointRoom; ++k) {
        d.SuperPointX[k] = d.SuperPointX[1] - 0.5 * (k - 1);
        d.SuperPointY[k] = bottom + 20.0 + v.positive();   // concrete enough over every head
    }
    d.SuperUnitWeight = {v.positive() + 60.0, v.positive(), 0};
    d.CurtainType = 5;
    for (double& x : d.CurtainDim) x = v.positive();
    d.CurtainUnitWeight = {v.positive() + 60.0, v.positive(), 0};
    // The rebar's yield strength above 0 and below its tensile strength, and the concretes above
    // 0, as the limit-state method reads them.
    d.CurtainRebar = {v.positive(), v.positive(), v.positive(), v.positive(), v.positive() + 100.0};
    d.ConcreteStrength = {v.positive(), v.positive(), 0};
    // The bent as both readers hold it: piles that do not meet along the line or in the row,
    // long enough to reach the bearing layers below.
    d.PileRowSpacing = v.positive() + 10.0;
    d.PileType = {1, 2, 0};
    d.PileType2 = {2, 1, 0};
    // Heads inside the outline under its upper chain, embedded in it with their effective heights.
    d.PileAngle = {v.fraction(), -v.fraction(), 0};
    for (PilePair<double>* p : {&d.PushEffectiveHeight, &d.PullEffectiveHeight}) *p = {v.fraction(), v.fraction(), 0};
    d.PileSpacing = {10.0 + v.fraction(), 8.0 + v.fraction(), 0};
    d.EmbedLength = {1.0 + v.fraction(), 1.0 + v.fraction(), 0};
    // Lengths, walls and the change within their ranges, the change above the tip and the walls
    // within the radius, as both readers hold them.
    d.ThicknessChangePos = {v.positive(), v.positive(), 0};
    // Walls that outlast the corrosion ranges below over the service life.
    for (PilePair<double>* p : {&d.PileThickness1, &d.PileThickness2}) *p = {v.positive() + 100.0, v.positive() + 100.0, 0};
    d.PileLength = {v.positive() + 300.0, v.positive() + 300.0, 0};
    d.PileDiameter = {v.tenths() + 1000.0, v.tenths() + 1000.0, 0};
    d.DrivingMethod = static_cast<i16>(c.driving_method);
    d.TipTreatment = static_cast<i16>(c.tip_treatment);
    d.PileTipCondition = 2;
    TipValuesRec& t = d.TipValues;
    for (PilePair<double>* p : {&t.tipN, &t.meanN4D, &t.embedRatio, &t.tipMeanN, &t.tipN2, &t.tipN3, &t.qu,
                                &t.plugging, &t.tipResistN})
        *p = {v.tenths(), v.tenths(), 0};
    for (int s = 0; s < 2; ++s) {
        SoilProfileRec& sp = d.SoilProfile[s];
        // A side has a bearing layer (or both readers refuse it): the first layer at least, its
        // layers in order down from below the superstructure, with a cohesion that stays positive.
        sp.count = static_cast<i16>(c.full ? kChkLayerRoom : 1);
        for (int k = 0; k < kChkLayerRoom; ++k) {
            sp.level[k] = -60.0 - 2.0 * k - 0.5 * s;
            sp.c0[k] = v.positive();
            sp.k[k] = v.positive();
            sp.friction[k] = static_cast<i16>(k % 5 == 0 ? 3 : 1 + k % 5);
            sp.kMethod[k] = static_cast<i16>(1 + k % 6);
            sp.n[k] = v.small() * 3;
            sp.kh[k] = v.tenths();
            sp.e0[k] = v.tenths();
        }
        sp.cohesionRefLevel = v.next();
        CorrosionTableRec& ct = d.CorrosionTable[s];
        // The ranges start at the superstructure bottom and run down, at rates the walls outlast.
        ct.count = static_cast<i16>(c.full ? kChkCorrosionRoom : 1);
        for (int k = 0; k < kChkCorrosionRoom; ++k) {
            ct.upper[k] = d.StructureLevel[1] - 1.0 * k - (k > 0 ? 0.125 * s : 0.0);
            ct.rate[k] = 0.125 * (k + 1) + 1.0 * s;
        }
    }
    d.MomentTableMode = 1;
    d.CurtainWeightInPile = 1;
    d.PressureLambda = {v.next(), v.next()};
    d.DesignMethod = 1;
    LimitStateFactorsRec& lf = d.LimitStateFactors;
    for (int k = 0; k < 3; ++k) {
        lf.materialConcrete[k] = v.factor();
        lf.materialSteel[k] = v.factor();
    }
    for (FactorTable* f : {&lf.loadFactor[0], &lf.loadFactor[1], &lf.loadFactor[2], &lf.loadFactor[3],
                           &lf.loadFactor[4], &lf.memberFactor[0], &lf.memberFactor[1], &lf.structureFactor})
        for (int a = 0; a < 3; ++a)
            for (int b = 0; b < 2; ++b) f->v[a][b] = v.factor();
    d.RebarRatioPush = {0.0078125, 0.015625, 0};
    d.RebarRatioPull = {0.0234375, 0.03125, 0};
    FatigueWaveRec& fw = d.FatigueWaveBlock;
    fw.count = static_cast<i16>(c.full ? kChkFatigueRoom : 0);
    fw.studyTideLevel = v.next();
    fw.lambda1 = v.positive();
    fw.lambda2 = v.positive();
    // The waves of the plate's checks no steeper than a sea holds: low waves on long periods
    // and wavelengths.
    for (int k = 0; k < kChkFatigueRoom; ++k) {
        fw.hd[k] = v.fraction();
        fw.h13[k] = v.positive();
        fw.breaking[k] = static_cast<i16>(1 + k % 2);
        fw.waveLengthMode[k] = static_cast<i16>(2 - k % 2);
        fw.t[k] = v.positive() + 5.0;
        fw.l[k] = v.positive() + 20.0;
        fw.beta[k] = v.next();
        fw.hb[k] = v.next() - 50.0;
        fw.ni[k] = 1000 + 37 * k;
    }
    LimitWaveRec& lw = d.LimitWaveBlock;
    for (int k = 0; k < 4; ++k) {
        lw.hd[k] = v.fraction();
        lw.h13[k] = v.positive();
        lw.breaking[k] = static_cast<i16>(1 + k % 2);
        lw.waveLengthMode[k] = static_cast<i16>(1 + k % 2);
        lw.t[k] = v.positive() + 5.0;
        lw.l[k] = v.positive() + 20.0;
        lw.beta[k] = v.next();
        lw.hb[k] = v.next() - 50.0;
    }
    lw.crackMethod = 2;
    lw.chlorideCheck = 2;
    lw.clim = v.positive();
    lw.c0 = v.positive();
    lw.diffusionCoef = v.positive();
    lw.crackConstant = v.positive();
    d.JointReduction = 62.5;
    d.PileWeightCorrosion = {1, 0, 0};
    d.PileHeadCut = 1;
    d.BucklingLengthMode = 1;
    d.CurtainPileOffset = v.next();
    d.QuDivisor = v.tenths();
    d.MaxFrictionMethod = 1;
    d.ChlorideSafetyFactor = v.positive();
    d.AxialSpringMethod = 1;
    d.KhAlpha = {v.tenths(), v.tenths()};
    d.PileStressCheckMode = 1;
    return d;
}

// The value the soil line carries in its last field: Kh for method 1, E0 for method 5, else 0.
double soil_kh(const SoilProfileRec& sp, int k) {
    return sp.kMethod[k] == 1 ? sp.kh[k] : sp.kMethod[k] == 5 ? sp.e0[k] : 0.0;
}

template <class A, class B> void expect_pair(const A& got, const B& want, const char* what) {
    EXPECT_EQ(got[0], want[0]) << what;
    EXPECT_EQ(got[1], want[1]) << what;
}

void expect_wave_row(const ChkWaveRow& r, double hd, double h13, int br, int mode, double t, double l, double beta,
                     double hb, const std::string& what) {
    EXPECT_EQ(r.hd, hd) << what;
    EXPECT_EQ(r.h13, h13) << what;
    EXPECT_EQ(r.breaking, br) << what;
    EXPECT_EQ(r.length_mode, mode) << what;
    EXPECT_EQ(r.t, t) << what;
    EXPECT_EQ(r.l, l) << what;
    EXPECT_EQ(r.beta, beta) << what;
    EXPECT_EQ(r.hb, hb) << what;
}

class ChkRoundTrip : public ::testing::TestWithParam<Case> {};

}  // namespace

TEST_P(ChkRoundTrip, EveryKeptItemArrivesInItsPlace) {
    const Case& k = GetParam();
    const ProjectData d = model_for(k);
    std::string error;
    const auto bytes = File_io::RenderData(d, 2145, error);
    ASSERT_TRUE(bytes.has_value()) << error;
    TempDir dir;
    dir.write("TZN_WIN.CAL", *bytes);
    chk_read_cal(dir.path());
    const ChkInp& c = chk_inp;

    EXPECT_EQ(c.title, sj(d.ProjectTitle));
    EXPECT_EQ(c.DesignStandard, d.DesignStandard);
    EXPECT_EQ(c.WaveFormula, d.WaveFormula);
    EXPECT_EQ(c.WaveActionRange, d.WaveActionRange);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(c.StructureLevel[i], d.StructureLevel[i]) << i;
    EXPECT_EQ(c.ArbitraryTideName, sj(d.ArbitraryTideName));
    const bool goda = k.wave_formula == 1;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(c.TideLevel[i], d.TideLevel[i]);
        EXPECT_EQ(c.StudyPattern[i], d.StudyPattern[i]);
        EXPECT_EQ(c.BreakingEffect[i], goda ? d.BreakingEffect[i] : 0);
        EXPECT_EQ(c.SigWaveHeight[i], goda ? 0.0 : d.SigWaveHeight[i]);
        EXPECT_EQ(c.DesignWaveHeight[i], d.DesignWaveHeight[i]);
        EXPECT_EQ(c.WaveLengthMode[i], d.WaveLengthMode[i]);
        EXPECT_EQ(c.WavePeriod[i], d.WavePeriod[i]);
        EXPECT_EQ(c.WaveLength[i], d.WaveLength[i]);
        EXPECT_EQ(c.IncidentAngle[i], d.IncidentAngle[i]);
        EXPECT_EQ(c.TroughCheck[i], d.TroughCheck[i]);
        EXPECT_EQ(c.UpliftMode[i], d.UpliftMode[i]);
        EXPECT_EQ(c.BreakingDepthLevel[i], goda ? d.BreakingDepthLevel[i] : 0.0);
    }
    for (int s = 0; s < 2; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(c.ExtForceName[s], sj(d.ExtForceName[s]));
        EXPECT_EQ(c.ExtForceV[s], d.ExtForceV[s]);
        EXPECT_EQ(c.ExtForceX[s], d.ExtForceX[s]);
        EXPECT_EQ(c.ExtForceH[s], d.ExtForceH[s]);
        EXPECT_EQ(c.ExtForceY[s], d.ExtForceY[s]);
    }
    EXPECT_EQ(c.SeismicInputMode, d.SeismicInputMode);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(c.SeismicFactor[i], d.SeismicFactor[i]) << i;
    EXPECT_EQ(c.SeismicCoefficient, d.SeismicCoefficient);
    EXPECT_EQ(c.ServiceLife, d.ServiceLife);
    ASSERT_EQ(c.SuperPointCount, d.SuperPointCount);
    for (int i = 0; i < c.SuperPointCount; ++i) {
        EXPECT_EQ(c.SuperPointX[i], d.SuperPointX[i]) << i;
        EXPECT_EQ(c.SuperPointY[i], d.SuperPointY[i]) << i;
    }
    expect_pair(c.SuperUnitWeight, d.SuperUnitWeight, "SuperUnitWeight");
    EXPECT_EQ(c.CurtainType, d.CurtainType);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(c.CurtainDim[i], d.CurtainDim[i]) << i;
    expect_pair(c.CurtainUnitWeight, d.CurtainUnitWeight, "CurtainUnitWeight");
    const CurtainRebarRec& rb = d.CurtainRebar;
    const double rebar[5] = {rb.pitch, rb.allowStress, rb.cover, rb.yieldStrength, rb.tensileStrength};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(c.CurtainRebar[i], rebar[i]) << i;
    expect_pair(c.ConcreteStrength, d.ConcreteStrength, "ConcreteStrength");
    EXPECT_EQ(c.PileRowSpacing, d.PileRowSpacing);
    expect_pair(c.PileType, d.PileType, "PileType");
    expect_pair(c.PileType2, d.PileType2, "PileType2");
    expect_pair(c.PileSpacing, d.PileSpacing, "PileSpacing");
    expect_pair(c.PileLength, d.PileLength, "PileLength");
    expect_pair(c.EmbedLength, d.EmbedLength, "EmbedLength");
    expect_pair(c.PileDiameter, d.PileDiameter, "PileDiameter");
    expect_pair(c.PileAngle, d.PileAngle, "PileAngle");
    expect_pair(c.PushEffectiveHeight, d.PushEffectiveHeight, "PushEffectiveHeight");
    expect_pair(c.PullEffectiveHeight, d.PullEffectiveHeight, "PullEffectiveHeight");
    expect_pair(c.PileThickness1, d.PileThickness1, "PileThickness1");
    expect_pair(c.PileThickness2, d.PileThickness2, "PileThickness2");
    expect_pair(c.ThicknessChangePos, d.ThicknessChangePos, "ThicknessChangePos");
    EXPECT_EQ(c.DrivingMethod, d.DrivingMethod);
    EXPECT_EQ(c.PileTipCondition, d.PileTipCondition);

    // Only the pairs of the chosen method and treatment are in the file; the others stay 0.
    const TipValuesRec& t = d.TipValues;
    const PilePair<double> none{};
    const int m = k.driving_method, tr = m == 2 ? k.tip_treatment : 0;
    EXPECT_EQ(c.TipTreatment, tr);
    expect_pair(c.DrivenTipN, m == 1 ? t.tipN : none, "DrivenTipN");
    expect_pair(c.DrivenAvgN, m == 1 ? t.meanN4D : none, "DrivenAvgN");
    expect_pair(c.RoadDepthRatio, tr == 1 ? t.embedRatio : none, "RoadDepthRatio");
    expect_pair(c.RoadAvgN, tr == 1 ? t.tipMeanN : none, "RoadAvgN");
    expect_pair(c.RoadTipN, tr == 2 ? t.tipN2 : tr == 3 ? t.tipN3 : none, "RoadTipN");
    expect_pair(c.RoadQu, tr == 5 ? t.qu : none, "RoadQu");
    expect_pair(c.FishPlug, m == 3 ? t.plugging : none, "FishPlug");
    expect_pair(c.FishTipN, m == 3 ? t.tipResistN : none, "FishTipN");

    for (int s = 0; s < 2; ++s) {
        SCOPED_TRACE(s);
        const SoilProfileRec& sp = d.SoilProfile[s];
        const ChkSoil& cs = c.SoilProfile[s];
        ASSERT_EQ(cs.count, sp.count);
        for (int i = 0; i < cs.count; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(cs.level[i], sp.level[i]);
            EXPECT_EQ(cs.c0[i], sp.c0[i]);
            EXPECT_EQ(cs.k[i], sp.k[i]);
            EXPECT_EQ(cs.friction[i], sp.friction[i]);
            EXPECT_EQ(cs.k_method[i], sp.kMethod[i]);
            EXPECT_EQ(cs.n_value[i], sp.n[i]);
            EXPECT_EQ(cs.kh[i], soil_kh(sp, i));
        }
        EXPECT_EQ(cs.cohesion_ref, sp.cohesionRefLevel);
        const CorrosionTableRec& ct = d.CorrosionTable[s];
        ASSERT_EQ(c.CorrosionTable[s].count, ct.count);
        for (int i = 0; i < ct.count; ++i) {
            EXPECT_EQ(c.CorrosionTable[s].upper[i], ct.upper[i]) << i;
            EXPECT_EQ(c.CorrosionTable[s].rate[i], ct.rate[i]) << i;
        }
    }
    EXPECT_EQ(c.MomentTableMode, d.MomentTableMode);
    EXPECT_EQ(c.CurtainWeightInPile, d.CurtainWeightInPile);
    expect_pair(c.PressureLambda, d.PressureLambda, "PressureLambda");
    EXPECT_EQ(c.DesignMethod, d.DesignMethod);
    const LimitStateFactorsRec& lf = d.LimitStateFactors;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(c.MaterialFactor[0][i], lf.materialConcrete[i]) << i;
        EXPECT_EQ(c.MaterialFactor[1][i], lf.materialSteel[i]) << i;
    }
    const FactorTable* tables[8] = {&lf.loadFactor[0], &lf.loadFactor[1],   &lf.loadFactor[2],   &lf.loadFactor[3],
                                    &lf.loadFactor[4], &lf.memberFactor[0], &lf.memberFactor[1], &lf.structureFactor};
    for (int r = 0; r < 8; ++r) {
        const auto& v = tables[r]->v;
        const double want[4] = {v[0][0], v[0][1], v[1][0], v[2][0]};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(c.FactorRow[r][i], want[i]) << r << "/" << i;
    }
    expect_pair(c.RebarRatioPush, d.RebarRatioPush, "RebarRatioPush");
    expect_pair(c.RebarRatioPull, d.RebarRatioPull, "RebarRatioPull");
    const FatigueWaveRec& fw = d.FatigueWaveBlock;
    EXPECT_EQ(c.FatigueTide, fw.studyTideLevel);
    EXPECT_EQ(c.FatigueLambda[0], fw.lambda1);
    EXPECT_EQ(c.FatigueLambda[1], fw.lambda2);
    ASSERT_EQ(c.FatigueCount, fw.count);
    for (int i = 0; i < fw.count; ++i) {
        expect_wave_row(c.Fatigue[i], fw.hd[i], fw.h13[i], fw.breaking[i], fw.waveLengthMode[i], fw.t[i], fw.l[i],
                        fw.beta[i], fw.hb[i], "fatigue " + std::to_string(i));
        EXPECT_EQ(c.Fatigue[i].ni, fw.ni[i]) << i;
    }
    const LimitWaveRec& lw = d.LimitWaveBlock;
    for (int i = 0; i < 4; ++i)
        expect_wave_row(c.Limit[i], lw.hd[i], lw.h13[i], lw.breaking[i], lw.waveLengthMode[i], lw.t[i], lw.l[i],
                        lw.beta[i], lw.hb[i], "serviceability " + std::to_string(i));
    EXPECT_EQ(c.JointReduction, d.JointReduction);
    expect_pair(c.PileWeightCorrosion, d.PileWeightCorrosion, "PileWeightCorrosion");
    EXPECT_EQ(c.PileHeadCut, d.PileHeadCut);
    EXPECT_EQ(c.BucklingLengthMode, d.BucklingLengthMode);
    EXPECT_EQ(c.PileStressCheckMode, d.PileStressCheckMode);
    EXPECT_EQ(c.CurtainPileOffset, d.CurtainPileOffset);
    EXPECT_EQ(c.QuDivisor, d.QuDivisor);
    EXPECT_EQ(c.MaxFrictionMethod, d.MaxFrictionMethod);
    EXPECT_EQ(c.AxialSpringMethod, d.AxialSpringMethod);
    EXPECT_EQ(c.CrackFormula, lw.crackMethod);
    EXPECT_EQ(c.ChlorideCheck, lw.chlorideCheck);
    EXPECT_EQ(c.ChlorideSafetyFactor, d.ChlorideSafetyFactor);
    const double chloride[4] = {lw.clim, lw.c0, lw.diffusionCoef, lw.crackConstant};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(c.Chloride[i], chloride[i]) << i;
    expect_pair(c.KhAlpha, d.KhAlpha, "KhAlpha");
}

INSTANTIATE_TEST_SUITE_P(Models, ChkRoundTrip, ::testing::ValuesIn(kCases),
                         [](const auto& i) { return std::string(i.param.name); });
