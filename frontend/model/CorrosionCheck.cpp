// The corrosion-loss check of the pile walls: per pile side and corrosion range, the thickness
// that holds at the top of the range less the loss over the service life must stay above 0.
#include "CorrosionCheck.h"

#include "File_io.h"
#include "VbNumber.h"
#include "pile_rules.h"

#include <algorithm>
#include <optional>
#include <string>

namespace qpx {

namespace {

// A joint depth and a range depth are differences of levels typed in decimals: a joint typed at
// the top of a range may miss it in the last bit, which would test the wall below the joint
// against the range above. Depths closer than this (m) are the same depth.
constexpr double kSameDepth = 1e-6;

// The loss is the service life times a rate typed in decimals; its binary product may fall short
// of the decimal one in the last bits (50 x 0.29). A wall left thinner than this (mm) is used up.
constexpr double kUsedUp = 1e-9;

struct Finding {
    int side;       // 0 front pile, 1 rear pile
    int range;      // index into the side's corrosion table
    bool second;    // PileThickness2 (below the joint) was tested
    double thickness;  // mm
};

class SideCheck {
public:
    SideCheck(const ProjectData& d, int side)
        : d_(d), side_(side), table_(d.CorrosionTable[side]),
          count_(std::clamp<int>(table_.count, 0, kCorrosionRangeRoom)) {}

    std::optional<Finding> Run() const {
        const double t1 = d_.PileThickness1[side_];
        const double t2 = d_.PileThickness2[side_];
        // The change as the calculation holds it: its place along the axis, as a depth.
        const pile_wall::Pile walls = File_io::HeldPileWalls(d_, side_);
        const bool joint = walls.change;
        const double z = joint ? pile_rules::axis_depth(walls.pos, d_.PileAngle[side_]) : 0.0;
        for (int r = 0; r < count_; ++r) {
            const double depth = d_.StructureLevel[1] - table_.upper[r];
            std::optional<Finding> f;
            if (!joint) {
                f = Test(false, t1, r);
            } else if (z <= 0) {
                f = Test(true, t2, r);     // the whole pile below the bottom lies below the joint
            } else if (z > depth + kSameDepth) {
                f = Test(false, t1, r);
            } else if (z >= depth - kSameDepth) {
                f = t1 > t2 ? Test(true, t2, r) : Test(false, t1, r);
            } else {
                // The joint lies inside the range above: its lower part carries the thinner wall.
                if (r > 0) f = Test(true, t2, r - 1);
                if (!f) f = Test(true, t2, r);
            }
            if (f) return f;
        }
        if (joint && count_ > 0) return Test(true, t2, count_ - 1);
        return std::nullopt;
    }

private:
    std::optional<Finding> Test(bool second, double t, int r) const {
        const double loss = d_.ServiceLife * table_.rate[r];
        if (t - loss <= kUsedUp) return Finding{side_, r, second, t};
        return std::nullopt;
    }

    const ProjectData& d_;
    int side_;
    const CorrosionTableRec& table_;
    int count_;
};

std::string RangeText(const ProjectData& d, const Finding& f) {
    const CorrosionTableRec& t = d.CorrosionTable[f.side];
    return "範囲上限 ： " + FormatPattern(t.upper[f.range], "#0.000") + "\r" + "腐食速度 ： " +
           CStr(t.rate[f.range]) + "mm/年　　" + "耐用年数 ： " + CStr(d.ServiceLife) + "年";
}

std::string ThicknessText(const Finding& f) {
    static const char* const kLabels[2][2] = {{"前杭　杭厚さ１ ： ", "前杭　杭厚さ２ ： "},
                                              {"後杭　杭厚さ１ ： ", "後杭　杭厚さ２ ： "}};
    return kLabels[f.side][f.second ? 1 : 0] + CStr(f.thickness) + "mm";
}

}  // namespace

std::optional<CorrodedWall> FirstCorrodedWall(const ProjectData& d) {
    for (int side = 0; side < 2; ++side)
        if (const auto f = SideCheck(d, side).Run()) return CorrodedWall{f->side, f->second};
    return std::nullopt;
}

void CheckCorrosionThickness(const ProjectData& d, FrontEndState& st) {
    st.CorrosionCheckOk = true;
    for (int side = 0; side < 2; ++side) {
        if (const auto f = SideCheck(d, side).Run()) {
            st.CorrosionCheckOk = false;
            st.CorrosionCheckMsg = {RangeText(d, *f), ThicknessText(*f)};
            return;
        }
    }
}

}  // namespace qpx
