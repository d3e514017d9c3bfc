// The drawing area: extents of the structure in metres and the scale of the drawing in hand, and
// the column layout of the full-page drawings. One of each lives in the report context for the
// whole run; every drawing sets what it uses just before it draws (the buoyancy drawings keep
// the scale the superstructure weight drawing left).
#pragma once

#include "geo.h"
#include "rnd_unit.h"

#include <cmath>

struct ZmArea {
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    double s = 0;   // drawing units per metre; the plot file keeps its scale denominator here
    int x0 = 0, y0 = 0;

    // Extents ready to grow: minima 999.9, maxima -999.9.
    void reset() {
        xmin = ymin = 999.9;
        xmax = ymax = -999.9;
    }
    // Grows the extents by a point; equal values change nothing.
    void widen(Pt p) {
        if (p.x < xmin) xmin = p.x;
        if (p.x > xmax) xmax = p.x;
        if (p.y < ymin) ymin = p.y;
        if (p.y > ymax) ymax = p.y;
    }
    // A drawing whose scale cannot be formed (a zero or negative extent, nothing to scale by)
    // writes its frame and captions and no scaled record.
    bool scaled() const { return std::isfinite(s) && s > 0; }

    // Origin form: the superstructure and curtain-wall drawings.
    int X(double x) const { return x0 + trunc_i((x - xmin) * s); }
    int Y(double y) const { return y0 - trunc_i((y - ymin) * s); }
    // Column form: the full-page drawings, c being the left edge of the drawing's column.
    int col_X(int c, double x) const { return c + trunc_i((x - xmin) * s); }
    int col_Y(double y) const { return 6000 - trunc_i((y - ymin) * s); }
};

// The column layout of the full-page drawings.
struct ZmCol {
    int ch = 0;         // character size of level, soil and pile labels and dimension texts
    int ch2 = 0;        // second character size (pile table, pressure drawings)
    int colw[9] = {};   // widths of the columns, or of the nine bands of a pressure drawing
    int colx[7] = {};   // left edges of the columns of an upright drawing
    int band[9] = {};   // upper edges of the bands of a pressure drawing
};
