// The drawing area: extents of the structure in metres and the scale of the drawing in hand.
#pragma once

struct ZmArea {
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    double s = 0;   // drawing units per metre; the plot file keeps its scale denominator here
    int x0 = 0, y0 = 0;
};
