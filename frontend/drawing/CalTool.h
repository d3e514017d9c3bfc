// Plane geometry of the section view: the crossing of two lines, the point beside a segment's
// end, and the clipping of a segment to a rectangle. Any consistent unit, y upwards; no state.
// Degenerate inputs (parallel lines, coinciding points) leave the outputs as they were and are
// reported by the result code only: the callers decide.
#pragma once

#include <cstdint>

namespace qpx::CalTool {

// Cross product of P1->P2 and P3->P4: (x2 - x1)(y4 - y3) - (y2 - y1)(x4 - x3).
double Determinant(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);

// Crossing of the line through P1, P2 with the line through P3, P4, written to (x, y).
// -1: parallel (or a segment of zero length), outputs untouched. Otherwise 0 to 3: 1 is added
// when the crossing lies outside segment P1-P2, 2 when outside segment P3-P4; the ends count as on.
std::int16_t CrossPoint(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                        double& x, double& y);

// The point at distance s from P2 on the perpendicular to P1-P2 through P2; positive s lies to
// the left of the direction P1->P2. -1 when P1 and P2 coincide (outputs untouched), else 0.
std::int16_t OffsetPoint(double x1, double y1, double x2, double y2, double s, double& x, double& y);

// Clips segment P1-P2 in place to xmin..xmax, ymin..ymax (the border is inside).
// 0: something is to be drawn (possibly shortened); 1: nothing of it is inside.
std::int16_t ClipLine(double& x1, double& y1, double& x2, double& y2, double xmin, double ymin, double xmax,
                      double ymax);

}  // namespace qpx::CalTool
