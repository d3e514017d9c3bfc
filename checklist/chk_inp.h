// The check-list record: every input of a design case that the check list prints, as read from
// the calculation input file. Filled once by chk_read_cal and only read by the page writers.
//
// "[2]" is front pile then rear pile; "[4]" the tide levels H.H.W.L., H.W.L., L.W.L. and the
// arbitrary level. Texts are cp932 bytes. Values are kept as read: no unit is converted.
#pragma once
#include <string>

constexpr int kChkPointRoom = 50;     // superstructure outline vertices the record holds
constexpr int kChkLayerRoom = 15;     // soil layers per pile side
constexpr int kChkFatigueRoom = 20;   // fatigue wave rows
constexpr int kChkCorrosionRoom = 8;  // corrosion rows per pile side
constexpr int kChkTitleRoom = 63;     // bytes of the project title
constexpr int kChkTideNameRoom = 15;  // bytes of the arbitrary tide level's name
constexpr int kChkForceNameRoom = 23; // bytes of an external force's name

// One wave row of the limit-state checks; the fatigue rows add the occurrence count.
struct ChkWaveRow {
    double hd = 0;          // design wave height HD, m
    double h13 = 0;         // significant wave height H1/3, m
    int breaking = 0;       // 1 not affected by breaking, 2 affected
    int length_mode = 0;    // 1 L from T, 2 L given
    double t = 0;           // period T, s
    double l = 0;           // wavelength L, m
    double beta = 0;        // angle of incidence, degrees
    double hb = 0;          // seabed level at the breaking depth, m
    double ni = 0;          // occurrence count (fatigue rows only)
};

struct ChkSoil {
    int count = 0;                      // layers in use
    double level[kChkLayerRoom] = {};   // layer top level, m
    double c0[kChkLayerRoom] = {};      // cohesion C0, kN/m2
    double k[kChkLayerRoom] = {};       // cohesion increase K, kN/m3
    int friction[kChkLayerRoom] = {};   // skin-friction code 1..5
    int k_method[kChkLayerRoom] = {};   // K-value method 1..6
    int n_value[kChkLayerRoom] = {};    // N value
    double kh[kChkLayerRoom] = {};      // subgrade reaction coefficient kN/m3, or E0 kN/m2
    double cohesion_ref = 0;            // cohesion reference level, m
};

struct ChkCorrosion {
    int count = 0;                          // rows in use
    double upper[kChkCorrosionRoom] = {};   // upper level of the range, m
    double rate[kChkCorrosionRoom] = {};    // corrosion rate, mm/year
};

struct ChkInp {
    std::string title;                  // project title
    int DesignStandard = 0;             // 1 port standard, 2 fishing-port standard
    int WaveFormula = 0;                // 1 Goda, 2 Kuroda/Hiroi
    int WaveActionRange = 0;            // 1 down to the virtual seabed, 2 down to the mound top
    double StructureLevel[5] = {};      // superstructure top, bottom, curtain bottom, mound top, seabed; m
    double TideLevel[4] = {};           // m
    std::string ArbitraryTideName;
    int StudyPattern[4] = {};           // 1 wave, 2 wave and seismic, 3 not studied, 4 not studied (drawn)
    int BreakingEffect[4] = {};         // Goda: 1 not affected, 2 affected
    double SigWaveHeight[4] = {};       // Kuroda/Hiroi: H1/3, m
    double DesignWaveHeight[4] = {};    // m
    int WaveLengthMode[4] = {};         // 1 L from T, 2 L given
    double WavePeriod[4] = {};          // s
    double WaveLength[4] = {};          // m
    double IncidentAngle[4] = {};       // degrees
    int TroughCheck[4] = {};            // 1 studied, 2 not
    int UpliftMode[4] = {};             // 1 considered, 2 not
    double BreakingDepthLevel[4] = {};  // Goda: seabed level at hb, m
    std::string ExtForceName[2];        // wave time, seismic time
    double ExtForceV[2] = {};           // kN/m
    double ExtForceX[2] = {};           // m
    double ExtForceH[2] = {};           // kN/m
    double ExtForceY[2] = {};           // m
    int SeismicInputMode = 0;           // 1 by its three factors, otherwise given directly
    double SeismicFactor[3] = {};       // regional, ground type, importance
    double SeismicCoefficient = 0;
    int ServiceLife = 0;                // years
    int SuperPointCount = 0;
    double SuperPointX[kChkPointRoom] = {};  // m
    double SuperPointY[kChkPointRoom] = {};  // m
    double SuperUnitWeight[2] = {};     // in air, in water; kN/m3
    int CurtainType = 0;                // shape type 1..5
    double CurtainDim[7] = {};          // m; the sixth the ratio n of type 1
    double CurtainUnitWeight[2] = {};   // in air, in water; kN/m3
    double CurtainRebar[5] = {};        // pitch mm, allowable stress, cover mm, yield and tensile strength N/mm2
    double ConcreteStrength[2] = {};    // superstructure, curtain plate; N/mm2
    double PileRowSpacing = 0;          // m
    int PileType[2] = {};               // steel code (steel_grade::name_of names it)
    int PileType2[2] = {};
    double PileSpacing[2] = {};         // from the superstructure's left end, m
    double PileLength[2] = {};          // m
    double EmbedLength[2] = {};         // m
    double PileDiameter[2] = {};        // mm
    double PileAngle[2] = {};           // degrees
    double PushEffectiveHeight[2] = {}; // m
    double PullEffectiveHeight[2] = {}; // m
    double PileThickness1[2] = {};      // mm
    double PileThickness2[2] = {};      // mm
    double ThicknessChangePos[2] = {};  // m
    int DrivingMethod = 0;              // 1 driven, 2 inner excavation (road bridge), 3 (fishing port)
    int PileTipCondition = 0;           // 1 free, otherwise hinged
    int TipTreatment = 0;               // method 2: 1..6
    // Installation values, one pair per line read, kept per method and treatment.
    double DrivenTipN[2] = {};          // method 1: N value at the tip
    double DrivenAvgN[2] = {};          // method 1: average N over four diameters above the tip
    double RoadDepthRatio[2] = {};      // method 2, treatment 1: depth into the bearing layer / diameter
    double RoadAvgN[2] = {};            // method 2, treatment 1: average N of the tip ground
    double RoadTipN[2] = {};            // method 2, treatments 2 and 3: N value at the tip
    double RoadQu[2] = {};              // method 2, treatment 5: unconfined compressive strength, kN/m2
    double FishPlug[2] = {};            // method 3: plugging effect of the open-ended pile
    double FishTipN[2] = {};            // method 3: tip-resistance N value
    ChkSoil SoilProfile[2];
    int MomentTableMode = 0;            // 0 pile head fixed only, otherwise fixed and pinned
    int CurtainWeightInPile = 0;        // 0 not considered, otherwise considered
    double PressureLambda[2] = {};
    int DesignMethod = 0;               // 0 allowable stress, 1 limit state
    double MaterialFactor[2][3] = {};   // concrete, steel: ultimate, serviceability, fatigue
    double FactorRow[8][4] = {};        // load (5), member (2), structure (1): ult. wave, ult. seismic, serv., fatigue
    double RebarRatioPush[2] = {};
    double RebarRatioPull[2] = {};
    double FatigueTide = 0;             // fatigue study tide level, m
    double FatigueLambda[2] = {};
    int FatigueCount = 0;
    ChkWaveRow Fatigue[kChkFatigueRoom];
    ChkWaveRow Limit[4];                // serviceability rows per tide level
    double JointReduction = 0;          // %
    int PileWeightCorrosion[2] = {};    // push-in, pull-out: 0 before corrosion, otherwise after
    int PileHeadCut = 0;                // 0 no cut, otherwise cut
    int BucklingLengthMode = 0;         // 0 free length only, otherwise free length + 1/beta
    int PileStressCheckMode = 0;        // 0 at the maximum moment, otherwise per section
    double CurtainPileOffset = 0;       // curtain front face to pile centre, m
    double QuDivisor = 0;               // X of qu = N/X
    ChkCorrosion CorrosionTable[2];
    int MaxFrictionMethod = 0;          // 0 road-bridge rules of 1996, otherwise 2002
    int AxialSpringMethod = 0;          // same
    int CrackFormula = 0;               // 1 concrete rules of 1996, otherwise 2002
    int ChlorideCheck = 0;              // 1 not made
    double ChlorideSafetyFactor = 0;
    double Chloride[4] = {};            // critical, surface concentration; diffusion; crack constant
    double KhAlpha[2] = {};
};

extern ChkInp chk_inp;
