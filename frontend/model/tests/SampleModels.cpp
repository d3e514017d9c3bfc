// Design cases for the tests and the shipped files.
#include "SampleModels.h"

using namespace qpx;

namespace qpx_test_models {

namespace {

void set_layer(SoilProfileRec& sp, int i, double level, double c0, double k, i16 friction, i16 kMethod, double n,
               double kh = 0, double e0 = 0) {
    sp.level[i] = level;
    sp.c0[i] = c0;
    sp.k[i] = k;
    sp.friction[i] = friction;
    sp.kMethod[i] = kMethod;
    sp.n[i] = n;
    sp.kh[i] = kh;
    sp.e0[i] = e0;
}

void set_factors(FactorTable& t, double ultWave, double ultSeismic, double serv, double fatigue) {
    t.v[0][0] = ultWave;
    t.v[0][1] = ultSeismic;
    t.v[1][0] = serv;
    t.v[2][0] = fatigue;
}

// Partial factors of a limit-state design (concrete 1.3/1.0/1.3, steel 1.0, loads 1.0-1.2).
void limit_state_factors(LimitStateFactorsRec& lf) {
    lf.materialConcrete = {1.3, 1.0, 1.3, 0};
    lf.materialSteel = {1.0, 1.0, 1.05, 0};
    set_factors(lf.loadFactor[0], 1.1, 1.0, 1.0, 1.0);
    set_factors(lf.loadFactor[1], 1.2, 0.0, 1.0, 1.0);
    set_factors(lf.loadFactor[2], 0.0, 1.0, 0.0, 0.0);
    set_factors(lf.loadFactor[3], 1.0, 0.0, 1.0, 1.0);
    set_factors(lf.loadFactor[4], 0.0, 1.0, 0.0, 0.0);
    set_factors(lf.memberFactor[0], 1.1, 1.1, 1.0, 1.1);
    set_factors(lf.memberFactor[1], 1.3, 1.3, 1.0, 1.3);
    set_factors(lf.structureFactor, 1.1, 1.0, 1.0, 1.0);
    lf.jointCheck = {1, 1, 1, 1, 0};
    lf.jointFactor = {1.3, 1.1, 1.1, 1.3, 0};
}

struct FatigueRow {
    double h, t;   // wave height (design and significant) m, period s
    int ni;        // waves, thousands
};

// Fatigue rows at the H.W.L. study level, unbroken, wavelength from the period, the breaking
// depth taken at the (level) seabed.
void fatigue_rows(FatigueWaveRec& fw, std::initializer_list<FatigueRow> rows) {
    fw.studyTideLevel = 1.8;
    fw.count = 0;
    for (const FatigueRow& row : rows) {
        const int r = fw.count++;
        fw.hd[r] = row.h;
        fw.h13[r] = row.h;
        fw.breaking[r] = 1;
        fw.waveLengthMode[r] = 1;
        fw.t[r] = row.t;
        fw.hb[r] = -10.0;
        fw.ni[r] = row.ni;
    }
}

}  // namespace

void set_corrosion(CorrosionTableRec& ct, std::initializer_list<std::pair<double, double>> ranges) {
    ct.count = 0;
    for (auto [upper, rate] : ranges) {
        ct.upper[ct.count] = upper;
        ct.rate[ct.count] = rate;
        ++ct.count;
    }
}

ProjectData TemplateProject() {
    ProjectData d;
    d.ProjectTitle = "";
    d.DesignStandard = 1;
    d.DesignMethod = 0;
    d.TideLevel = {2.0, 1.8, 0.0, 1.0, 0};
    d.ArbitraryTideName = "";
    d.StudyPattern = {2, 1, 1, 3, 0};
    d.AxialSpringMethod = 0;
    d.StructureLevel = {5.0, 2.5, -4.0, 0.0, -10.0, 0};
    d.ServiceLife = 50;
    d.SeismicFactor = {0.15, 1.0, 1.0, 0};
    d.SeismicCoefficient = 0.15;
    d.SeismicInputMode = 1;
    d.ConcreteStrength = {24.0, 30.0, 0};
    // The factors of a usual limit-state design, ready when the method is switched.
    limit_state_factors(d.LimitStateFactors);
    d.ChlorideSafetyFactor = 1.3;
    d.MomentTableMode = 0;
    d.CurtainWeightInPile = 0;
    d.QuDivisor = 40.0;
    d.KhAlpha = {0, 0};
    // Corrosion with a coated splash zone and cathodic protection below L.W.L. - 1 m: over the
    // 50 years the wall loses at most 5 mm of its 22 mm.
    d.ZoneCorrosionRate = {0.1, 0.1, 0.05, 0.03, 0.02, 0};
    d.CorrosionSeabedDepth = 0;
    d.CurtainCorrosion = 1;
    for (int p = 0; p < 2; ++p) set_corrosion(d.CorrosionTable[p], {{2.5, 0.1}, {1.8, 0.1}, {-1.0, 0.05}, {-10.0, 0.03}});

    d.WaveFormula = 1;
    d.WaveActionRange = 1;
    d.SigWaveHeight = {3.0, 3.0, 3.0, 0, 0};
    d.DesignWaveHeight = {3.0, 3.0, 3.0, 0, 0};
    d.WaveLength = {0, 0, 0, 0, 0};
    d.WavePeriod = {8.0, 8.0, 8.0, 0, 0};
    d.IncidentAngle = {0, 0, 0, 0, 0};
    d.WaveLengthMode = {1, 1, 1, 1, 0};
    d.TroughCheck = {1, 1, 1, 2, 0};
    d.UpliftMode = {1, 1, 1, 1, 0};
    d.BreakingEffect = {1, 1, 1, 1, 0};
    d.BreakingDepthLevel = {0, 0, 0, 0, 0};
    d.PressureLambda = {1.0, 1.0};

    // An 8 m wide cap: the piles at 1.5 m and 6.5 m keep at least 0.6 m of concrete to its ends.
    d.SuperPointCount = 4;
    const double px[4] = {0.0, 0.0, 8.0, 8.0}, py[4] = {2.5, 5.0, 5.0, 2.5};
    for (int i = 0; i < 4; ++i) {
        d.SuperPointX[i] = px[i];
        d.SuperPointY[i] = py[i];
    }
    d.SuperUnitWeight = {24.0, 13.9, 0};

    // Type 1 around the 1.5 m pile: a 0.8 m slab over the 3.0 m pile spacing and a 1.6 m deep
    // body sloping 1:2 behind it (bottom width 1.0 m, run 0.8 m per side, as the engine derives
    // them and as d and e hold for type 2). The plate reaches 2.4 m behind its front face and
    // the pile 0.75 to 2.25 m: the section less the hole is 5.28 - 1.767 = 3.513 m2.
    d.CurtainType = 1;
    d.CurtainDim = {0.8, 1.6, 3.0, 1.0, 0.8, 2.0, 0};
    d.CurtainUnitWeight = {24.0, 13.9, 0};   // reinforced concrete, as the superstructure
    d.CurtainRebar = {200.0, 180.0, 100.0, 345.0, 490.0};
    d.CurtainPileOffset = 1.5;   // the plate's front face in line with the cap's
    d.FatigueWaveBlock.lambda1 = 1.0;
    d.FatigueWaveBlock.lambda2 = 1.0;
    // Serviceability waves of the studied tide levels, so that the case also runs by the
    // limit-state method; the Goda breaking depth is taken at the (level) seabed.
    for (int t = 0; t < 4; ++t) {
        d.LimitWaveBlock.waveLengthMode[t] = 1;
        d.LimitWaveBlock.breaking[t] = 1;
    }
    for (int t = 0; t < 3; ++t) {
        d.LimitWaveBlock.hd[t] = 2.0;
        d.LimitWaveBlock.h13[t] = 2.0;
        d.LimitWaveBlock.t[t] = 7.0;
        d.LimitWaveBlock.hb[t] = -10.0;
    }
    d.LimitWaveBlock.crackMethod = 1;
    d.LimitWaveBlock.chlorideCheck = 1;
    d.LimitWaveBlock.clim = 1.2;
    d.LimitWaveBlock.c0 = 3.0;
    d.LimitWaveBlock.diffusionCoef = 0.1;
    d.LimitWaveBlock.crackConstant = 200.0;

    d.PileType = {2, 2, 0};
    d.PileSpacing = {1.5, 5.0, 0};
    d.PileLength = {30.0, 30.0, 0};
    d.EmbedLength = {1.0, 1.0, 0};
    d.PileAngle = {0, 0, 0};
    d.PushEffectiveHeight = {1.0, 1.0, 0};
    d.PullEffectiveHeight = {1.0, 1.0, 0};
    // Reinforcement of the footing around the pile heads: the punching capacities of the
    // limit-state joint check grow with it, and without any the check has no capacity at all.
    d.RebarRatioPush = {0.0125, 0.0125, 0};
    d.RebarRatioPull = {0.0087500, 0.0087500, 0};
    // Piles sized for the 12.5 m they stand free above the seabed: the head moment of the wave
    // case keeps the corroded section within the allowable stress of SKK490.
    d.PileDiameter = {1500.0, 1500.0, 0};
    d.PileThickness1 = {22.0, 22.0, 0};
    d.PileThickness2 = {19.0, 19.0, 0};
    d.ThicknessChangePos = {12.0, 12.0, 0};
    d.PileRowSpacing = 3.0;
    d.PileTipCondition = 1;
    d.PileType2 = {2, 2, 0};
    d.JointReduction = 100.0;
    d.BucklingLengthMode = 0;
    d.PileStressCheckMode = 0;

    d.DrivingMethod = 1;
    d.TipTreatment = 1;
    d.TipValues.tipN = {50.0, 50.0, 0};
    d.TipValues.meanN4D = {40.0, 40.0, 0};
    d.MaxFrictionMethod = 0;

    for (int p = 0; p < 2; ++p) {
        SoilProfileRec& sp = d.SoilProfile[p];
        sp.count = 2;
        set_layer(sp, 0, -10.0, 0, 0, 1, 4, 10);
        set_layer(sp, 1, -20.0, 0, 0, 3, 4, 50);
        sp.cohesionRefLevel = -10.0;
    }
    return d;
}

std::vector<NamedModel> CalcFixtures() {
    std::vector<NamedModel> out;

    // Port, Goda, allowable stress, seismic at H.H.W.L.; driven piles; Kh given and from N;
    // a rear side that differs from the front; forces at both states.
    {
        ProjectData d = TemplateProject();
        d.ProjectTitle = "○○港防波堤（カーテンウォール）設計";
        d.ArbitraryTideName = "M.S.L.";
        d.TideLevel[3] = 1.0;
        d.StudyPattern = {2, 1, 1, 1, 0};
        d.ExtForceName = {"防舷材反力", "地震時付加荷重", ""};
        d.ExtForceV = {12.5, -3.25, 0};
        d.ExtForceX = {3.0, 3.0, 0};
        d.ExtForceH = {-20.0, 15.125, 0};
        d.ExtForceY = {4.0, 4.5, 0};
        d.SeismicFactor = {0.15, 1.2, 1.0, 0};
        d.SeismicCoefficient = 0.18;
        d.BreakingEffect = {2, 1, 1, 1, 0};
        d.DesignWaveHeight = {5.4, 3.0, 2.8, 3.1, 0};
        d.WavePeriod = {10.0, 8.0, 8.0, 8.0, 0};
        d.WaveLengthMode = {1, 2, 1, 1, 0};
        d.WaveLength = {0, 95.5, 0, 0, 0};
        d.IncidentAngle = {15.0, 0, 0, 0, 0};
        d.BreakingDepthLevel = {-12.5, 0, 0, 0, 0};
        d.SoilProfile[0].count = 3;
        set_layer(d.SoilProfile[0], 0, -10.0, 0, 0, 2, 1, 8, 15000.0);
        set_layer(d.SoilProfile[0], 1, -15.5, 25.0, 3.5, 4, 3, 6);
        set_layer(d.SoilProfile[0], 2, -24.0, 0, 0, 3, 4, 50);
        d.SoilProfile[1].count = 2;
        set_layer(d.SoilProfile[1], 0, -11.0, 0, 0, 1, 2, 12);
        set_layer(d.SoilProfile[1], 1, -22.0, 0, 0, 3, 4, 45);
        d.SoilProfile[1].cohesionRefLevel = -11.0;
        d.TipValues.tipN = {50.0, 45.0, 0};
        d.TipValues.meanN4D = {42.5, 40.0, 0};
        out.push_back({"port_goda_allowable_seismic", d});
    }
    // Fishing port, Kuroda/Hiroi, allowable stress, no seismic case; inner excavation of the
    // fishing-port guide; clay layer with E0.
    {
        ProjectData d = TemplateProject();
        d.ProjectTitle = "△△漁港 北防波堤";
        d.DesignStandard = 2;
        d.WaveFormula = 2;
        d.WaveActionRange = 2;
        d.StructureLevel = {4.5, 2.0, -3.0, -6.0, -8.0, 0};
        const double px[4] = {0.0, 0.0, 8.0, 8.0}, py[4] = {2.0, 4.5, 4.5, 2.0};
        for (int i = 0; i < 4; ++i) {
            d.SuperPointX[i] = px[i];
            d.SuperPointY[i] = py[i];
        }
        d.TideLevel = {1.6, 1.4, 0.0, 0.7, 0};
        d.StudyPattern = {1, 1, 1, 3, 0};
        d.SeismicInputMode = 0;
        d.SeismicCoefficient = 0.0;
        d.SigWaveHeight = {2.5, 2.5, 2.2, 0, 0};
        d.DesignWaveHeight = {4.5, 4.5, 4.0, 0, 0};
        d.WavePeriod = {7.5, 7.5, 7.0, 0, 0};
        d.TroughCheck = {1, 2, 1, 2, 0};
        d.UpliftMode = {2, 2, 2, 2, 0};
        d.PileDiameter = {1500.0, 1500.0, 0};
        d.PileThickness1 = {22.0, 22.0, 0};
        d.PileRowSpacing = 2.0;
        d.PileThickness2 = {0, 0, 0};
        d.ThicknessChangePos = {0, 0, 0};
        d.PileType = {1, 1, 0};
        d.PileType2 = {1, 1, 0};
        d.PileTipCondition = 2;
        // The plate over the 2.0 m pile spacing: a 0.9 m slab and a 1.4 m body sloping 1:4
        // (bottom width 1.2 m, run 0.35 m per side) around the 1.5 m pile.
        d.CurtainDim = {0.9, 1.4, 2.0, 1.2, 0.35, 4.0, 0};
        d.DrivingMethod = 3;
        d.TipValues.plugging = {0.8, 0.8, 0};
        d.TipValues.tipResistN = {40.0, 40.0, 0};
        for (int p = 0; p < 2; ++p) {
            SoilProfileRec& sp = d.SoilProfile[p];
            sp.count = 2;
            set_layer(sp, 0, -8.0, 20.0, 2.0, 4, 5, 3, 0, 2800.0);
            set_layer(sp, 1, -18.0, 0, 0, 3, 4, 40);
            sp.cohesionRefLevel = -8.0;
            set_corrosion(d.CorrosionTable[p], {{2.0, 0.1}, {1.4, 0.1}, {-1.0, 0.05}, {-8.0, 0.03}});
        }
        out.push_back({"fishing_kuroda_allowable", d});
    }
    // Port, Goda, limit state with fatigue and serviceability waves, seismic; inner excavation
    // of the road-bridge code with tip treatment 1; inclined rear pile.
    {
        ProjectData d = TemplateProject();
        d.ProjectTitle = "□□港 消波型防波堤 限界状態設計";
        d.DesignMethod = 1;
        limit_state_factors(d.LimitStateFactors);
        d.PileAngle = {0, -10.0, 0};
        d.DrivingMethod = 2;
        d.TipTreatment = 1;
        d.TipValues.embedRatio = {2.0, 2.0, 0};
        d.TipValues.tipMeanN = {45.0, 45.0, 0};
        d.MaxFrictionMethod = 1;
        d.AxialSpringMethod = 1;
        fatigue_rows(d.FatigueWaveBlock, {{1.0, 5.0, 5000}, {2.0, 6.0, 800}, {3.0, 7.0, 40}});
        LimitWaveRec& lw = d.LimitWaveBlock;
        for (int t = 0; t < 3; ++t) {
            lw.hd[t] = 2.0;
            lw.h13[t] = 2.0;
            lw.t[t] = 7.0;
            lw.breaking[t] = 1;
        }
        lw.crackMethod = 2;
        lw.chlorideCheck = 2;
        d.KhAlpha = {1.0, 1.0};
        d.PileStressCheckMode = 1;
        out.push_back({"port_goda_limit_seismic", d});
    }
    // Port, Kuroda/Hiroi, limit state, no seismic case; inner excavation with tip treatment 5
    // (qu); curtain wall without inner corrosion, corrosion-design seabed.
    {
        ProjectData d = TemplateProject();
        d.ProjectTitle = "◇◇港 南防波堤";
        d.DesignMethod = 1;
        limit_state_factors(d.LimitStateFactors);
        d.WaveFormula = 2;
        d.StudyPattern = {1, 1, 3, 3, 0};
        d.SeismicInputMode = 0;
        d.SeismicCoefficient = 0.0;
        d.SigWaveHeight = {3.2, 3.2, 0, 0, 0};
        d.DesignWaveHeight = {5.8, 5.8, 0, 0, 0};
        d.WavePeriod = {9.0, 9.0, 0, 0, 0};
        d.PileDiameter = {1800.0, 1800.0, 0};
        d.PileThickness1 = {25.0, 25.0, 0};
        d.PileThickness2 = {22.0, 22.0, 0};
        d.PileRowSpacing = 2.5;
        // The plate over the 2.5 m pile spacing: a 0.75 m slab and a 2.0 m body sloping 1:5
        // (bottom width 1.65 m, run 0.4 m per side) around the 1.8 m pile.
        d.CurtainDim = {0.75, 2.0, 2.5, 1.65, 0.4, 5.0, 0};
        d.DrivingMethod = 2;
        d.TipTreatment = 5;
        d.TipValues.qu = {300.0, 300.0, 0};
        d.CurtainCorrosion = 2;
        d.CorrosionSeabedDepth = 2.0;
        // The front pile stands inside the curtain wall down to its bottom and does not corrode
        // there; below the seabed the corrosion-design seabed 2 m down ends the faster zone.
        set_corrosion(d.CorrosionTable[0], {{2.5, 0}, {-4.0, 0.05}, {-10.0, 0.03}, {-12.0, 0.02}});
        set_corrosion(d.CorrosionTable[1], {{2.5, 0.1}, {1.8, 0.1}, {-1.0, 0.05}, {-10.0, 0.03}, {-12.0, 0.02}});
        LimitWaveRec& lw = d.LimitWaveBlock;
        for (int t = 0; t < 2; ++t) {
            lw.hd[t] = 3.0;
            lw.h13[t] = 1.8;
            lw.t[t] = 7.0;
        }
        for (int t = 2; t < 4; ++t) lw.hd[t] = lw.h13[t] = lw.t[t] = 0;
        for (int p = 0; p < 2; ++p) {
            SoilProfileRec& sp = d.SoilProfile[p];
            sp.count = 3;
            set_layer(sp, 0, -10.0, 30.0, 1.5, 5, 6, 4);
            set_layer(sp, 1, -16.0, 0, 0, 1, 4, 20);
            set_layer(sp, 2, -25.0, 0, 0, 3, 4, 50);
        }
        d.QuDivisor = 40.0;
        out.push_back({"port_kuroda_limit_noseismic", d});
    }
    // Port, Goda, limit state with seismic cases, a design that does not hold: thin-walled piles
    // through soft clay that settles onto them (negative skin friction) into sand, inner
    // excavation by the road-bridge rules, and a thin plate of type 2 under frequent waves, so
    // that the fatigue sums count rows and the pile checks show NG.
    {
        ProjectData d = TemplateProject();
        d.ProjectTitle = "☆☆港 東防波堤 改良前案";
        d.DesignMethod = 1;
        limit_state_factors(d.LimitStateFactors);
        d.DesignWaveHeight = {5.0, 5.0, 4.5, 0, 0};
        d.SigWaveHeight = {3.0, 3.0, 3.0, 0, 0};
        d.WavePeriod = {9.0, 9.0, 9.0, 0, 0};
        // At L.W.L. the wave does not lift the superstructure; with uplift at every studied
        // level the engine leaves negative skin friction out.
        d.UpliftMode = {1, 1, 2, 1, 0};
        // A 0.5 m slab over the 3.0 m pile spacing and a 1.9 m body, 2.4 m wide at the slab and
        // 1.6 m at its back, around the 1.5 m pile: 1.5 + 2.0 x 1.9 - 1.767 = 3.533 m2.
        d.CurtainType = 2;
        d.CurtainDim = {0.5, 1.9, 3.0, 1.6, 0.4, 0, 0};
        d.CurtainRebar = {250.0, 180.0, 70.0, 345.0, 490.0};
        d.PileThickness1 = {12.0, 12.0, 0};
        d.PileThickness2 = {0, 0, 0};
        d.ThicknessChangePos = {0, 0, 0};
        d.PileAngle = {0, -10.0, 0};
        d.DrivingMethod = 2;
        d.TipTreatment = 1;
        d.TipValues.embedRatio = {2.0, 2.0, 0};
        d.TipValues.tipMeanN = {40.0, 40.0, 0};
        fatigue_rows(d.FatigueWaveBlock, {{2.0, 6.0, 20000}, {3.0, 7.0, 3000}, {4.0, 8.0, 200}});
        for (int p = 0; p < 2; ++p) {
            SoilProfileRec& sp = d.SoilProfile[p];
            sp.count = 3;
            set_layer(sp, 0, -10.0, 15.0, 2.0, 2, 6, 2);   // soft clay, settling: friction both ways
            set_layer(sp, 1, -17.0, 0, 0, 1, 4, 18);        // medium sand
            set_layer(sp, 2, -24.0, 0, 0, 3, 4, 50);        // bearing sand
            sp.cohesionRefLevel = -10.0;
        }
        out.push_back({"port_goda_limit_fatigue_ng", d});
    }
    return out;
}

ProjectData MigrationBase() {
    ProjectData d = TemplateProject();
    d.ProjectTitle = "旧版ファイル移行試験";
    d.StructureLevel[4] = -12.0;
    d.CorrosionSeabedDepth = 2.0;
    d.ZoneCorrosionRate = {0.3, 0.1, 0.2, 0.03, 0.02, 0};
    d.SeismicFactor = {0.15, 1.2, 1.0, 0};
    d.SeismicCoefficient = 0.18;
    d.ExtForceV = {10.0, 5.0, 0};
    d.ExtForceX = {3.0, 3.5, 0};
    d.ExtForceH = {-2.0, 4.0, 0};
    d.ExtForceY = {4.0, 4.5, 0};
    d.TipValues.tipN = {12.0, 30.0, 0};
    d.CurtainDim = {1.2, 0.8, 0.6, 0.4, 0.3, 0.5, 0.25};
    d.CurtainUnitWeight = {24.5, 14.4, 0};
    d.CurtainPileOffset = 0.75;
    d.BucklingLengthMode = 1;
    d.QuDivisor = 50.0;
    d.MomentTableMode = 1;
    d.CurtainWeightInPile = 1;
    d.PileType2 = {1, 1, 0};
    d.JointReduction = 90.0;
    d.PileWeightCorrosion = {1, 1, 0};
    d.PileHeadCut = 1;
    d.KhAlpha = {1.0, 2.0};
    d.PileStressCheckMode = 1;
    d.MaxFrictionMethod = 1;
    d.AxialSpringMethod = 1;
    d.LimitWaveBlock.crackMethod = 2;
    d.LimitWaveBlock.chlorideCheck = 2;
    d.ChlorideSafetyFactor = 1.5;
    d.LimitWaveBlock.clim = 2.0;
    d.LimitWaveBlock.c0 = 4.0;
    d.LimitWaveBlock.diffusionCoef = 0.2;
    d.LimitWaveBlock.crackConstant = 100.0;
    // The serviceability waves' ground at hb at this case's (level) seabed, as the template's.
    for (int t = 0; t < 3; ++t) {
        d.LimitWaveBlock.hd[t] = 2.0;
        d.LimitWaveBlock.t[t] = 7.0;
        d.LimitWaveBlock.breaking[t] = 1;
        d.LimitWaveBlock.hb[t] = -12.0;
    }
    d.DesignMethod = 1;
    limit_state_factors(d.LimitStateFactors);
    d.FatigueWaveBlock.studyTideLevel = 1.8;
    SoilProfileRec& front = d.SoilProfile[0];
    front.count = 3;
    set_layer(front, 0, -12.0, 0, 0, 1, 1, 10, 14700.0);
    set_layer(front, 1, -15.0, 24.517, 3.432, 2, 5, 5, 0, 2744.0);
    set_layer(front, 2, -24.0, 0, 0, 3, 3, 50);
    front.cohesionRefLevel = -12.0;
    SoilProfileRec& rear = d.SoilProfile[1];
    rear.count = 2;
    set_layer(rear, 0, -13.0, 0, 0, 1, 2, 12);
    set_layer(rear, 1, -25.0, 0, 0, 3, 4, 45);
    rear.cohesionRefLevel = -13.0;
    set_corrosion(d.CorrosionTable[0], {{2.5, 0.3}, {1.8, 0.1}, {-1.0, 0.2}});
    set_corrosion(d.CorrosionTable[1], {{2.5, 0.25}});
    return d;
}

}  // namespace qpx_test_models
