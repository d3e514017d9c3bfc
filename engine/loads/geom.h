// Plane-geometry helpers: points in the point list without duplicates, rotation and
// translation of a point, a point in the frame of a segment, and the intersection of two lines
// given by a point and a direction. Angles in radians, coordinates in m (y the elevation).
#pragma once

#include "xy.h"

// Index of the first point of p whose x and y both differ from the given ones by less than 1e-6;
// when there is none the point is appended (the list grows past its room when needed).
int set_xy(xy& p, double x, double y);

// (x, y) rotated about the origin by t and moved by (x0, y0).
void rot_pnt(double x0, double y0, double x, double y, double t, double& xr, double& yr);

// Coordinates of (x, y) in the frame with origin (x0, y0) whose first axis has direction ang:
// u along it, v across it (positive to the left).
void rot_pnt2(double x0, double y0, double ang, double x, double y, double& u, double& v);

// Intersection of the line through (x1, y1) with direction a1 and the line through (x2, y2)
// with direction a2; returns 0. Parallel lines have no intersection: fatal with a message.
int crs_line(double x1, double y1, double a1, double x2, double y2, double a2, double& x, double& y);
