// The cross-section of the structure on page 9: a model of numbered points and straight line
// elements in world coordinates (metres, x from the sea side to the harbour side in the frame of
// the superstructure outline, y the level upwards), and the window of the world that the picture
// box shows with its scale. Built from the project data only; no toolkit here.
#pragma once

#include "ProjectData.h"

#include <array>

namespace qpx::Dan_draw {

// Room of the model: the outline's 51 points and elements plus at most 22 points and 16
// elements of the front pile and 15 points and 11 elements of the rear pile need 88 and 78.
constexpr int kSectionRoom = 129;

// Line styles of the elements (the picture box's numbers).
constexpr i16 kSolid = 0;
constexpr i16 kDotted = 2;
constexpr i16 kDashDot = 3;

// What an element belongs to.
constexpr i16 kKindStructure = 0;  // outline, curtain plate, pile parts inside them: painted, in the extent
constexpr i16 kKindPile = 1;       // pile below the structure and its axis: painted, in the extent
constexpr i16 kKindPileCut = 2;    // pile cut 1 m below the seabed: only in the extent
constexpr i16 kKindJoint = 3;      // wall-thickness change mark: painted with its level, not in the extent

struct SectionModel {
    i16 PointCount{};                                 // points in use
    std::array<double, kSectionRoom> PointX{};        // m
    std::array<double, kSectionRoom> PointY{};        // level, m
    i16 ElementCount{};                               // line elements in use, in painting order
    std::array<i16, kSectionRoom> ElementStyle{};     // kSolid, kDotted, kDashDot
    std::array<i16, kSectionRoom> ElementKind{};      // kKind...
    std::array<i16, kSectionRoom> ElementStart{};     // index of the first point
    std::array<i16, kSectionRoom> ElementEnd{};       // index of the second point
    std::array<i16, 3> PileTipIndex{};                // tip point of the front [0] and rear [1] pile
};

struct ViewWindow {
    double Xmin{}, Xmax{};    // left and right edge of the visible world window, m
    double Ymin{}, Ymax{};    // bottom and top edge, level m
    double Scale{};           // pixels per metre, both axes
    i16 PicScaleLeft{}, PicScaleWidth{}, PicScaleTop{}, PicScaleHeight{};  // drawing area, pixels
};

// The picture box's scale as the toolkit reports it (pixels).
struct PictureScale {
    double left{}, top{}, width{}, height{};
};

// Rebuilds the model and fits the window when the project has an outline and positive pile
// spacings, lengths, embedded lengths and diameters. Otherwise model and window stay as they
// are, and the view shows the section last built.
void DrawSection(const ProjectData& d, const PictureScale& pic, SectionModel& m, ViewWindow& v);

// The outline point the piles are measured from, as the calculation measures them: the first of
// the leftmost points at the superstructure bottom (pile_rules::origin_corner); point 0 when no
// point lies there. The page's outline starts at that point, so it is point 0 of a page-typed one.
int PileOrigin(const ProjectData& d);

// Replaces the whole model from the project data.
void BuildModel(const ProjectData& d, SectionModel& m);

// Sets the four window edges to the extent of the model's elements (joint marks excluded) with a
// margin: 10 % of the range on each side, or 1 m when the range is below 10 m.
void ModelExtent(const SectionModel& m, ViewWindow& v);

// One scale for both axes so that the whole window fits the drawing area, the window widened
// about its centre to the area's proportions. A drawing area or window without size leaves the
// window as it is.
void FitWindow(ViewWindow& v);

// {====== Pixels and margins shared by the fit, the painter and the view operations

// A pixel position as the picture box keeps it: 16-bit, a value beyond that range pinned to
// its end (NaN to the lower end). The value's fraction is cut off.
i16 Pin16(double v);
// The nearest whole pixel, an exact half to the even neighbour, pinned to 16 bits.
i16 NearestPixel(double v);
// Moves both ends of one axis out by fraction x the range from a range of 10 m on, and by
// least below it.
void WidenAxis(double& lo, double& hi, double fraction, double least);
// }======

// {====== Moving and scaling the view (the picture's pixels are 16-bit, y growing downwards)

// The world point (m) under a pixel of the picture.
void PixelToWorld(const ViewWindow& v, i16 px, i16 py, double& wx, double& wy);
// The pixel of a world point, the mapping the painter uses; a point beyond the 16-bit range
// is pinned to its end.
void WorldToPixel(const ViewWindow& v, double wx, double wy, i16& px, i16& py);
i16 PixelColumn(const ViewWindow& v, double wx);
i16 PixelRow(const ViewWindow& v, double wy);

// Each operation tells whether the picture must be painted again; the caller repaints at once.
// Before any section has been fitted (Scale 0) none of them changes anything, and a change
// that would leave the window without a finite size or scale is not made.

// Zooms to the rectangle with pixel corners (xa, ya) and (xb, yb), with a margin of 1 % of the
// range on each side, at least 0.1 m. A rectangle below 0.3 m on either axis keeps the view
// but still asks for a repaint (which removes the rubber band).
bool ZoomIn(ViewWindow& v, i16 xa, i16 ya, i16 xb, i16 yb);
// Shrinks the present view into the rectangle: the window grows so that the old view takes
// the rectangle's place. A rectangle below 0.01 m on either axis changes nothing and asks for
// no repaint, so the rubber band stays on view.
bool ZoomOut(ViewWindow& v, i16 xa, i16 ya, i16 xb, i16 yb);
// Moves the view by 10 pixels: direction 0 down, 1 up, 2 right, any other value left.
bool Pan(ViewWindow& v, i16 direction);
// The whole section fitted again, as when it was built. Before any section has been fitted
// the view stays as it is.
void WholeSection(const SectionModel& m, ViewWindow& v);
// }======

}  // namespace qpx::Dan_draw
