// Plane geometry shared by the drawings: line intersection, offsets beside a line, turning a
// point. Works in any unit the caller uses.
#pragma once

struct Pt {
    double x = 0, y = 0;
};

// Cross product of P1->P2 and P3->P4.
double geo_cross(Pt p1, Pt p2, Pt p3, Pt p4);

// Intersection of line P1P2 with line P3P4: -1 when parallel (out untouched), else 0, plus 1
// when the point lies outside segment P1P2, plus 2 when outside segment P3P4.
int geo_cross_point(Pt p1, Pt p2, Pt p3, Pt p4, Pt& out);

// The point at distance e from P2 beside the direction P1->P2 ((dx, dy) turned to (-dy, dx));
// -1 when P1 and P2 coincide (out untouched).
int geo_perp_point(Pt p1, Pt p2, double e, Pt& out);

// Turn P about C by (c, s), scale by k, shift to T.
int geo_transform(Pt p, Pt c0, double c, double s, double k, Pt t, Pt& out);
