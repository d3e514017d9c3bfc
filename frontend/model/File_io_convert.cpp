// Old project files: gravitational units to SI, and corrosion ranges from corrosion zones.
#include "File_io.h"

#include "Marume.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qpx::File_io {

namespace {

double round_to(double v, double unit) { return Marume::RoundTo(v, unit, 0); }

constexpr double kStrength = 9.8;      // kgf/cm2 (after / 100) to N/mm2, kgf/cm3 to kN/m3 (after x 1000)
constexpr double kUnitWeight = 9.81;   // tf/m3 to kN/m3
constexpr double kForce = 9.80665;     // tf/m to kN/m, tf/m2 to kN/m2

struct Zone {
    double upper;  // m
    double rate;   // mm/year
};

constexpr double kSame = 0.0001;  // levels closer than this are one level

// The rate at a level: the last zone, in order, whose upper level is at or above the level
// (less kSame). For descending zones this is the zone the level lies in, a level on a boundary
// taking the zone below it; zones that do not descend still give every level a rate.
double rate_at(const std::vector<Zone>& zones, double level) {
    double rate = 0.0;
    for (const Zone& z : zones)
        if (z.upper >= level - kSame) rate = z.rate;
    return rate;
}

CorrosionTableRec build_side(const ProjectData& d, int side) {
    const double seabed = d.SoilProfile[side].level[0];
    const bool mud = d.CorrosionSeabedDepth != 0;
    std::vector<Zone> zones = {{999.0, d.ZoneCorrosionRate[0]},
                               {d.TideLevel[1], d.ZoneCorrosionRate[1]},
                               {d.TideLevel[2] - 1.0, d.ZoneCorrosionRate[2]},
                               {seabed, mud ? d.ZoneCorrosionRate[3] : d.ZoneCorrosionRate[4]}};
    if (mud) zones.push_back({seabed - d.CorrosionSeabedDepth, d.ZoneCorrosionRate[4]});

    // Without corrosion inside the curtain wall the front pile is protected down to the
    // curtain-plate bottom.
    const bool shielded = side == 0 && d.CurtainCorrosion == 2;
    const double top = d.StructureLevel[1];
    const double start = shielded ? d.StructureLevel[2] : top;
    std::vector<double> levels = {top};
    if (shielded) levels.push_back(start);
    for (const Zone& z : zones)
        if (z.upper < start) levels.push_back(z.upper);
    // From the top down, one entry per level.
    std::stable_sort(levels.begin() + 1, levels.end(), std::greater<>());
    std::vector<double> unique;
    for (double l : levels)
        if (unique.empty() || std::fabs(unique.back() - l) >= kSame) unique.push_back(l);

    CorrosionTableRec ct;
    for (double level : unique) {
        if (ct.count >= kCorrosionRangeRoom) break;
        ct.upper[ct.count] = level;
        ct.rate[ct.count] = shielded && level > start ? 0.0 : rate_at(zones, level);
        ++ct.count;
    }
    return ct;
}

}  // namespace

void BuildCorrosionTables(ProjectData& d) {
    for (int side = 0; side < 2; ++side) d.CorrosionTable[side] = build_side(d, side);
}

void ConvertToSI(ProjectData& d, FrontEndState& st) {
    for (int i = 0; i < 2; ++i) d.ConcreteStrength[i] = round_to(d.ConcreteStrength[i] / 100 * kStrength, 1.0);
    for (int i = 0; i < 2; ++i) d.SuperUnitWeight[i] = round_to(d.SuperUnitWeight[i] * kUnitWeight, 0.1);
    for (int i = 0; i < 2; ++i) d.CurtainUnitWeight[i] = round_to(d.CurtainUnitWeight[i] * kUnitWeight, 0.1);
    d.CurtainRebar.allowStress = round_to(d.CurtainRebar.allowStress / 100 * kStrength, 1.0);
    d.CurtainRebar.pitch *= 10;  // cm to mm
    d.CurtainRebar.cover *= 10;
    d.TipValues.qu[0] = round_to(d.TipValues.qu[0] * kForce, 0.001);
    d.TipValues.qu[1] = d.TipValues.qu[0];
    SoilProfileRec& sp = d.SoilProfile[0];
    for (int i = 0; i < std::clamp<int>(sp.count, 0, kSoilLayerRoom); ++i) {
        sp.c0[i] = round_to(sp.c0[i] * kForce, 0.001);
        sp.k[i] = round_to(sp.k[i] * kForce, 0.001);
        sp.kh[i] = round_to(sp.kh[i] * 1000 * kStrength, 1.0);
        sp.e0[i] = round_to(sp.e0[i] * 10 * kStrength, 1.0);
    }
    d.SoilProfile[1] = sp;  // these files hold one soil profile for both sides
    for (int s = 0; s < 2; ++s) d.ExtForceV[s] = round_to(d.ExtForceV[s] * kForce, 0.001);
    for (int s = 0; s < 2; ++s) d.ExtForceH[s] = round_to(d.ExtForceH[s] * kForce, 0.001);
    st.FileVersion = 2110;
}

}  // namespace qpx::File_io
