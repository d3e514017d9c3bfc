// The project model: one design case as the pages edit it and the project file stores it,
// and the front end's own state beside it.
//
// Every value is a plain member; the model has no behaviour and no validation (the pages and the
// input checks keep values in range). Arrays keep the fixed room the project-file reader relies
// on and are never resized. Conventions:
//  - pile pairs have 3 elements: [0] front pile (前杭), [1] rear pile (後杭), [2] never used;
//  - tide-level arrays have 5: [0] H.H.W.L., [1] H.W.L., [2] L.W.L., [3] arbitrary tide, [4] unused;
//  - loading-state pairs have 3: [0] at wave time (波圧時), [1] at seismic time (地震時), [2] unused.
// Units: levels and lengths m (levels are elevations, up +); pile diameters and wall thicknesses
// mm; forces kN/m of breakwater; strengths N/mm2; unit weights kN/m3; corrosion rates mm/year.
// Texts are UTF-8 in memory and cp932 on disk.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace qpx {

using i16 = std::int16_t;
using i32 = std::int32_t;

template <class T> using PilePair = std::array<T, 3>;
template <class T> using TideArray = std::array<T, 5>;
template <class T> using StatePair = std::array<T, 3>;

// Rooms of the record arrays. A reader clamps a file's count to them; the writer refuses counts
// above the smallest room of the batch programs' readers (kWrite... below).
constexpr int kSuperPointRoom = 51;
constexpr int kSoilLayerRoom = 16;
constexpr int kFatigueRowRoom = 21;
constexpr int kCorrosionRangeRoom = 9;

// A 4 x 3 table of partial factors, [limit state 0-3][case 0-2]. Only [0][0], [0][1], [1][0]
// and [2][0] are used: ultimate at wave time, ultimate at seismic time, serviceability, fatigue.
struct FactorTable {
    std::array<std::array<double, 3>, 4> v{};
    bool operator==(const FactorTable&) const = default;
};

// Partial factors of the limit-state design method.
struct LimitStateFactorsRec {
    std::array<double, 4> materialConcrete{};  // γm of concrete per limit state (0-2)
    std::array<double, 4> materialSteel{};     // γm of steel per limit state (0-2)
    std::array<FactorTable, 5> loadFactor{};   // γf: self weight, wave, seismic, other force at wave / seismic time
    std::array<FactorTable, 2> memberFactor{}; // γb: bending and axial capacity, shear capacity
    FactorTable structureFactor{};             // γi
    std::array<i16, 5> jointCheck{};           // pile-head joint checks chosen (0-3)
    std::array<double, 5> jointFactor{};       // member factor of each joint check (0-3)
    bool operator==(const LimitStateFactorsRec&) const = default;
};

// Corrosion ranges of one pile side, from the top down; range i reaches down to upper[i+1].
struct CorrosionTableRec {
    i16 count{};                                  // ranges in use, 0-9
    std::array<double, kCorrosionRangeRoom> upper{};  // upper level of each range, m
    std::array<double, kCorrosionRangeRoom> rate{};   // corrosion rate, mm/year
    bool operator==(const CorrosionTableRec&) const = default;
};

// Wave ranks of the fatigue limit state (curtain plate).
struct FatigueWaveRec {
    i16 count{};                 // wave ranks in use, 0-21
    double studyTideLevel{};     // tide level studied, m
    std::array<i32, kFatigueRowRoom> ni{};       // number of waves, thousands
    std::array<double, kFatigueRowRoom> h13{};   // significant wave height H1/3, m
    std::array<double, kFatigueRowRoom> hd{};    // design wave height HD, m
    std::array<double, kFatigueRowRoom> l{};     // wavelength L, m
    std::array<double, kFatigueRowRoom> t{};     // period T, s
    std::array<double, kFatigueRowRoom> beta{};  // angle of incidence, degrees
    std::array<i16, kFatigueRowRoom> waveLengthMode{};  // 1 L from T, 2 L given
    std::array<i16, kFatigueRowRoom> breaking{};        // 1 not affected by breaking, 2 affected
    double lambda1{};            // wave-pressure correction λ1
    double lambda2{};            // wave-pressure correction λ2
    std::array<double, kFatigueRowRoom> hb{};    // seabed level at the breaking depth, m
    bool operator==(const FatigueWaveRec&) const = default;
};

// Waves of the serviceability limit state per tide level, and the chloride-ion inputs.
struct LimitWaveRec {
    TideArray<double> hd{};      // design wave height HD, m
    TideArray<double> h13{};     // significant wave height H1/3, m
    TideArray<double> l{};       // wavelength L, m
    TideArray<double> t{};       // period T, s
    TideArray<double> beta{};    // angle of incidence, degrees
    TideArray<double> hb{};      // seabed level at the breaking depth, m
    TideArray<i16> waveLengthMode{};  // 1 L from T, 2 L given
    TideArray<i16> spare{};           // always 0: nothing sets it, no file holds it
    TideArray<i16> breaking{};        // 1 not affected by breaking, 2 affected
    i16 crackMethod{};           // bending crack: 1 concrete standard 1996, 2 of 2002
    i16 chlorideCheck{};         // chloride-ion check: 1 not performed, 2 performed
    double clim{};               // critical chloride concentration Clim, kg/m3
    double c0{};                 // surface chloride concentration Co, kg/m3
    double diffusionCoef{};      // characteristic chloride diffusion coefficient
    double crackConstant{};      // constant for the influence of cracks on chloride movement
    bool operator==(const LimitWaveRec&) const = default;
};

// Rebar of the curtain plate.
struct CurtainRebarRec {
    double pitch{};              // mm
    double allowStress{};        // allowable stress, N/mm2
    double cover{};              // mm
    double yieldStrength{};      // tensile yield strength, N/mm2
    double tensileStrength{};    // tensile strength, N/mm2
    bool operator==(const CurtainRebarRec&) const = default;
};

// Values of the pile tip, pile pairs; which ones count depends on DrivingMethod / TipTreatment.
struct TipValuesRec {
    PilePair<double> tipN{};        // N at the tip (driving method 1)
    PilePair<double> meanN4D{};     // mean N over four diameters above the tip (method 1)
    PilePair<double> embedRatio{};  // equivalent embedment into the bearing layer / diameter (method 2, treatment 1)
    PilePair<double> tipMeanN{};    // mean N of the tip ground (method 2, treatment 1)
    PilePair<double> tipN2{};       // N at the tip position (treatment 2)
    PilePair<double> tipN3{};       // N at the tip position (treatment 3)
    PilePair<double> qu{};          // unconfined compressive strength, kN/m2 (treatment 5)
    PilePair<double> plugging{};    // plugging effect of the open-ended pile (method 3)
    PilePair<double> tipResistN{};  // tip-resistance N (method 3)
    bool operator==(const TipValuesRec&) const = default;
};

// Soil layers of one pile side, from the top down.
struct SoilProfileRec {
    i16 count{};                                   // layers in use, 0-16
    std::array<double, kSoilLayerRoom> level{};    // top level of the layer, m
    std::array<double, kSoilLayerRoom> c0{};       // cohesion C0, kN/m2
    std::array<double, kSoilLayerRoom> k{};        // cohesion gradient k of C = C0 + k z, kN/m3
    std::array<i16, kSoilLayerRoom> friction{};    // skin-friction code 1-5 (3 bearing ground)
    std::array<i16, kSoilLayerRoom> kMethod{};     // Kh method 1-6 (1 Kh given, 5 from E0)
    std::array<double, kSoilLayerRoom> n{};        // N value
    std::array<double, kSoilLayerRoom> kh{};       // subgrade reaction Kh, kN/m3 (kept for method 1)
    std::array<double, kSoilLayerRoom> e0{};       // deformation modulus E0, kN/m2 (kept for method 5)
    double cohesionRefLevel{};                     // cohesion reference height, m
    bool operator==(const SoilProfileRec&) const = default;
};

struct ProjectData {
    // Page 1: design conditions, levels, tide levels, seismic coefficient, materials, options.
    std::string ProjectTitle;
    i16 DesignStandard{};               // 1 port, 2 fishing port
    i16 DesignMethod{};                 // 0 allowable stress, 1 limit state
    TideArray<double> TideLevel{};      // m
    std::string ArbitraryTideName;
    TideArray<i16> StudyPattern{};      // 1 wave, 2 wave and seismic, 3 not studied, 4 drawn only
    i16 AxialSpringMethod{};            // 0 road-bridge code H8, 1 H14
    std::array<double, 6> StructureLevel{};  // superstructure top, bottom, curtain bottom, mound top, seabed; m
    i16 ServiceLife{};                  // years
    std::array<double, 4> SeismicFactor{};   // regional, ground type, importance
    double SeismicCoefficient{};        // given directly
    i16 SeismicInputMode{};             // 0 coefficient given, 1 product of the factors
    std::array<double, 3> ConcreteStrength{};  // superstructure, curtain plate; N/mm2
    LimitStateFactorsRec LimitStateFactors{};
    double ChlorideSafetyFactor{};      // γcl
    i16 MomentTableMode{};              // 0 pile head fixed only, 1 fixed and pinned
    i16 CurtainWeightInPile{};          // 0 not considered, 1 considered
    double QuDivisor{};                 // X of qu = N / X for clay
    std::array<double, 2> KhAlpha{};    // the two factors α of the subgrade reaction estimate
    PilePair<CorrosionTableRec> CorrosionTable{};
    std::array<double, 6> ZoneCorrosionRate{};  // five zones from the top down, mm/year (older files)
    double CorrosionSeabedDepth{};      // corrosion-design seabed below the seabed, m; 0 none
    i16 CurtainCorrosion{};             // corrosion inside the curtain wall: 1 yes, 2 no

    // Page 2: wave conditions per tide level.
    i16 WaveFormula{};                  // 1 Goda, 2 Kuroda/Hiroi
    i16 WaveActionRange{};              // 1 down to the virtual seabed, 2 down to the mound top
    TideArray<double> SigWaveHeight{};      // H1/3, m
    TideArray<double> DesignWaveHeight{};   // m
    TideArray<double> WaveLength{};         // m
    TideArray<double> WavePeriod{};         // s
    TideArray<double> IncidentAngle{};      // degrees, after correction
    TideArray<i16> WaveLengthMode{};        // 1 L from T, 2 L given
    TideArray<i16> TroughCheck{};           // 1 studied, 2 not
    TideArray<i16> UpliftMode{};            // 1 considered, 2 not
    TideArray<i16> BreakingEffect{};        // Goda: 1 not affected by breaking, 2 affected
    TideArray<double> BreakingDepthLevel{}; // Goda: seabed level at hb, m; 0 the seabed
    std::array<double, 2> PressureLambda{}; // λ1, λ2

    // Page 3: superstructure outline, clockwise from the lowest point of smallest X.
    i16 SuperPointCount{};
    std::array<double, kSuperPointRoom> SuperPointX{};  // m
    std::array<double, kSuperPointRoom> SuperPointY{};  // m (elevation)
    std::array<double, 3> SuperUnitWeight{};            // in air, submerged; kN/m3

    // Page 4: curtain plate and the wave tables of the limit-state method.
    i16 CurtainType{};                       // shape type 1-5
    std::array<double, 7> CurtainDim{};      // a, b, c, d, e, n, and a seventh dimension; m
    std::array<double, 3> CurtainUnitWeight{};  // in air, submerged; kN/m3
    CurtainRebarRec CurtainRebar{};
    double CurtainPileOffset{};              // curtain front face to pile centre, m
    FatigueWaveRec FatigueWaveBlock{};
    LimitWaveRec LimitWaveBlock{};

    // Page 5: pile dimensions (pile pairs unless noted).
    PilePair<i16> PileType{};                // steel code, 1 or 2 (steel_grade::name_of names it)
    PilePair<double> PileSpacing{};          // position of the pile, m
    PilePair<double> PileLength{};           // including the embedded length, m
    PilePair<double> EmbedLength{};          // m
    PilePair<double> PileAngle{};            // from the vertical, degrees, anticlockwise negative
    PilePair<double> PushEffectiveHeight{};  // m
    PilePair<double> PullEffectiveHeight{};  // m
    PilePair<double> PileDiameter{};         // outer, mm
    PilePair<double> PileThickness1{};       // from the pile head, mm
    PilePair<double> PileThickness2{};       // below the change position, mm
    PilePair<double> ThicknessChangePos{};   // m; 0 none
    double PileRowSpacing{};                 // along the breakwater, m
    i16 PileTipCondition{};                  // 1 free, 2 hinged (pin)
    PilePair<double> RebarRatioPush{};
    PilePair<double> RebarRatioPull{};
    PilePair<i16> PileType2{};               // steel code below the joint, 1 or 2 (steel_grade)
    double JointReduction{};                 // reduction of the allowable stress at joints, %
    i16 PileHeadCut{};                       // 1 cut horizontally, 0 not
    PilePair<i16> ConstructionMethod{};      // 0 conventional, 1 slip layer; never stored in files
    double NegFrictionTau{};                 // slip-layer τ, kN/m2; never stored in files
    i16 BucklingLengthMode{};                // 0 protruding length, 1 plus 1/β
    i16 PileStressCheckMode{};               // 0 at the maximum moment, 1 with each section's data

    // Page 6: pile installation.
    i16 DrivingMethod{};                     // 1 driven, 2 inner excavation (road bridge), 3 (fishing port)
    TipValuesRec TipValues{};
    i16 TipTreatment{};                      // tip treatment of driving method 2, 1-6
    PilePair<i16> PileWeightCorrosion{};     // [0] push-in pile, [1] pull-out pile: before / after corrosion
    i16 MaxFrictionMethod{};                 // 0 road-bridge code H8, 1 H14

    // Page 7: soil layers of the front and the rear pile side.
    PilePair<SoilProfileRec> SoilProfile{};

    // Page 8: other external forces at wave time and at seismic time.
    StatePair<std::string> ExtForceName{};
    StatePair<double> ExtForceV{};           // vertical force, kN/m
    StatePair<double> ExtForceX{};           // lever arm of V, m
    StatePair<double> ExtForceH{};           // horizontal force, kN/m
    StatePair<double> ExtForceY{};           // lever arm of H, m

    bool operator==(const ProjectData&) const = default;
};

// The front end's state beside the model.
struct FrontEndState {
    std::string AppPath;            // folder of the template, SYSVER.DAT and help, no trailing "/"
    std::string ProjectFileName;    // file name of the open project with its extension
    std::string ProjectFolder;      // folder of the open project, with its trailing "/"
    i16 FileVersion{};              // format version of the project file last read
    i16 CurrentPage{-1};            // page on show 1-9, -1 none
    bool ProjectDirty{};            // the project differs from its file
    bool ReadWarned{};              // the project's file warned when read (short or damaged): it is
                                    // not written over without asking
    std::string UserProjectFolder;  // where projects live when no recent one says: the user's,
                                    // never the program folder; "" for none (with its trailing "/")
    bool CalcStale{};               // the input changed since the last calculation run
    bool CorrosionCheckOk{true};    // the last corrosion-loss check passed (or none ran)
    std::array<std::string, 2> CorrosionCheckMsg;  // the two lines of a failed corrosion check
    std::string VersionString;      // program version a.b.c
    float VersionNumber{};          // 2000 + 100 a + 10 b + c
    i16 PreviewFontSize{9};         // points
    i16 PreviewCharWidth{12};       // pixels per label character
};

}  // namespace qpx
