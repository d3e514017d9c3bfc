// Setting up the section of page 9: the entry point, the model's extent and the fit of the
// window to the picture box.
#include "Dan_draw.h"

#include "pile_rules.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qpx::Dan_draw {

namespace {

constexpr double kFar = 999.9;  // the model works within -999.9 .. 999.9 m

bool can_build(const ProjectData& d) {
    if (d.SuperPointCount < 1) return false;
    // The negated comparison refuses NaN as well as zero and negative values, for both entries of
    // each pair.
    for (const auto* pair : {&d.PileSpacing, &d.PileLength, &d.EmbedLength, &d.PileDiameter})
        if (!((*pair)[0] > 0) || !((*pair)[1] > 0)) return false;
    return true;
}

}  // namespace

int PileOrigin(const ProjectData& d) {
    // The count is clamped to the arrays' room, so the copies below cannot run past their ends.
    const size_t n = static_cast<size_t>(std::clamp<int>(d.SuperPointCount, 0, kSuperPointRoom));
    const std::vector<double> x(d.SuperPointX.begin(), d.SuperPointX.begin() + static_cast<long>(n));
    const std::vector<double> y(d.SuperPointY.begin(), d.SuperPointY.begin() + static_cast<long>(n));
    return std::max(0, pile_rules::origin_corner(x, y, d.StructureLevel[1]));
}

i16 Pin16(double v) {
    // NaN fails this comparison and takes the lower end. Both limits are tested before the cast,
    // which is undefined for values out of range.
    if (!(v >= -32768.0)) return -32768;
    return v > 32767.0 ? i16{32767} : static_cast<i16>(v);
}

// Example: 2.5 goes to 2 and 3.5 to 4.
i16 NearestPixel(double v) { return Pin16(std::nearbyint(v)); }  // default rounding: halves to even

void WidenAxis(double& lo, double& hi, double fraction, double least) {
    const double range = hi - lo;
    // With fraction 0.1 and least 1, a range of 20 m grows by 2 m at each end and one of 4 m by 1
    // m.
    const double margin = range >= 10.0 ? range * fraction : least;
    lo -= margin;
    hi += margin;
}

void DrawSection(const ProjectData& d, const PictureScale& pic, SectionModel& m, ViewWindow& v) {
    if (!can_build(d)) return;
    // The toolkit's scale as whole pixels.
    v.PicScaleLeft = NearestPixel(pic.left);
    v.PicScaleWidth = NearestPixel(pic.width);
    v.PicScaleTop = NearestPixel(pic.top);
    v.PicScaleHeight = NearestPixel(pic.height);
    // The order matters: the extent is read from the new model, and the fit needs both that extent
    // and the drawing area stored above.
    BuildModel(d, m);
    ModelExtent(m, v);
    FitWindow(v);
}

void ModelExtent(const SectionModel& m, ViewWindow& v) {
    // Starting from the opposite ends of the model's range lets the first point replace all four.
    // An edge still at its start value afterwards means that no element counted.
    v.Xmin = v.Ymin = kFar;
    v.Xmax = v.Ymax = -kFar;
    for (int e = 0; e < m.ElementCount; ++e) {
        if (m.ElementKind[e] == kKindJoint) continue;
        for (const int p : {m.ElementStart[e], m.ElementEnd[e]}) {
            const double x = m.PointX[p], y = m.PointY[p];
            if (x < v.Xmin) v.Xmin = x;
            if (x > v.Xmax) v.Xmax = x;
            if (y < v.Ymin) v.Ymin = y;
            if (y > v.Ymax) v.Ymax = y;
        }
    }
    // Without any counted element the window becomes 0 to 10 m on both axes, and -1 to 11 m after
    // the margin.
    if (v.Xmin == kFar) v.Xmin = 0;
    if (v.Ymin == kFar) v.Ymin = 0;
    if (v.Xmax == -kFar) v.Xmax = 10;
    if (v.Ymax == -kFar) v.Ymax = 10;
    // 10 % of the range on each side, 1 m below a range of 10 m.
    WidenAxis(v.Xmin, v.Xmax, 0.1, 1.0);
    WidenAxis(v.Ymin, v.Ymax, 0.1, 1.0);
}

void FitWindow(ViewWindow& v) {
    const int w = v.PicScaleWidth - v.PicScaleLeft;
    const int h = v.PicScaleHeight - v.PicScaleTop;
    // Keeps the divisions below from meeting a zero.
    if (w <= 0 || h <= 0 || !(v.Xmax > v.Xmin) || !(v.Ymax > v.Ymin)) return;
    const double sx = w / (v.Xmax - v.Xmin);
    const double sy = h / (v.Ymax - v.Ymin);
    // The smaller scale lets both axes fit: a 24 m by 12 m window in 480 by 480 pixels gives 20
    // and 40, so Scale is 20 and the height grows to 24 m.
    v.Scale = sx < sy ? sx : sy;
    // The centre is taken before the edges are overwritten.
    const double cx = (v.Xmin + v.Xmax) / 2, cy = (v.Ymin + v.Ymax) / 2;
    v.Xmin = cx - w / v.Scale / 2;
    v.Xmax = cx + w / v.Scale / 2;
    v.Ymin = cy - h / v.Scale / 2;
    v.Ymax = cy + h / v.Scale / 2;
}

}  // namespace qpx::Dan_draw
