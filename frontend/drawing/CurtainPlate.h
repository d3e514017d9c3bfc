// The shape check of page 4: the curtain plate's section of the chosen type drawn to scale from
// the dimensions as typed, with the front pile as two circles and the dimension lines and
// values of the type.
//
// Everything here works on plain values, so the drawing runs on any canvas: the page reads its
// boxes into CurtainInput, the picture box supplies the canvas.
#pragma once

#include "canvas.h"

#include <array>
#include <cstdint>

namespace qpx {

struct CurtainInput {
    int type = 5;                 // 1-5
    double a = 0, b = 0, c = 0, d = 0, e = 0;
    double n = 0;                 // Type-1: the slope n; Types 4 and 5: the dimension f (m)
    double g = 0;                 // Type-5: the haunch size (m)
    double p = 0;                 // front face of the plate to the pile centre (m)
    double pileDiameter = 0;      // front pile, mm
    double pileThickness = 0;     // front pile wall at the head, mm
};

// Type-1's bottom width d and the run e of each sloping side from the body height b and the
// slope n (n not 0), by the calculation's own rule, so that the plate drawn is the plate weighed:
// w = 2 (b/2) tan(atan(n)/2) is the bottom width that holds a circle of diameter b touching the
// bottom, both slopes and the slab's underside; d is w taken to whole tenths by an even count of
// 0.05 m steps. The slab a plays no part: a width from (a+b)/2 would reach into the slab.
void CalcType1Geometry(double b, double n, double& d, double& e);

// False when a dimension the type needs is missing (magnitude below 0.0001).
bool CurtainDimensionsPresent(const CurtainInput& in);

// The outline in metres (X to the right, Y upwards), P0 at the top left, in drawing order. For
// Type-1 d and e are the derived ones. Call only with the type's dimensions present.
struct CurtainOutline {
    int count = 0;
    std::array<double, 51> X{}, Y{};
    double d = 0, e = 0;  // the d and e the outline was built with
};
CurtainOutline CurtainOutlinePoints(const CurtainInput& in);

// The outline's extents and the fit of them into a picture of width W and height H pixels.
struct CurtainFit {
    double Xmin = 0, Xmax = 0, Ymin = 0, Ymax = 0;
    double scale = 0, zoom = 0, X0 = 0, Y0 = 0;
    int H = 0;
    // Pixel of a world coordinate: floor of the scaled offset from the margins. False when the
    // pixel does not fit in 16 bits (or the value is not a number).
    bool px(double x, int& out) const;
    bool py(double y, int& out) const;
};
// False when the picture is too small to hold the margins or the outline has no extent.
bool FitCurtainOutline(const CurtainOutline& o, int W, int H, CurtainFit& fit);

// The line from (x1, y1) to (x2, y2) in light green; with arrows 1 also its two heads, in the
// style of a vertical line when x1 = x2 and of a horizontal one otherwise.
void DrawDimensionLine(vbui::Canvas& c, int x1, int y1, int x2, int y2, int arrows);

// What a drawing did: whether the outline was drawn, and its extents and fit.
struct CurtainDrawing {
    bool drawn = false;
    CurtainFit fit;
};

// Clears the canvas and draws the whole shape check. Missing dimensions, a picture too small
// for the margins or an outline that cannot be mapped to 16-bit pixels leave the canvas cleared
// and nothing else. A pile circle whose centre or radius does not fit in 16 bits, or whose
// radius is negative, is left out. Values are written at fontPt points, charWidth pixels to a
// full-width character.
CurtainDrawing DrawCurtainPlate(vbui::Canvas& c, const CurtainInput& in, int fontPt, int charWidth);

}  // namespace qpx
