// zitnrbun: fixed-end forces of a beam element of the protruding-pile frame under one piece of
// distributed load.
#pragma once

#include <array>

// The six-point Gauss-Legendre rule on [-1, 1] of the square-root shape (abscissae, weights).
inline constexpr std::array<double, 6> kGaussX = {-0.9324695142, -0.6612093865, -0.2386191861,
                                                  0.2386191861,  0.6612093865,  0.9324695142};
inline constexpr std::array<double, 6> kGaussW = {0.1713244924, 0.360761573,  0.4679139346,
                                                  0.4679139346, 0.360761573, 0.1713244924};

// One piece of load on an element of length L = a + b + c (m along the pile axis): the piece
// starts a below the element's upper end and is b long. sw is the load shape of the pile's load
// table: 1 axial linear and 2 lateral linear from q0 to q1 (kN/m); 4 axial and 5 lateral with
// the intensity q0 sqrt(x - a + q1) of the dynamic water pressure. Returns the end forces of the
// element clamped at both ends:
//   axial shapes:   r1, r2 the axial forces at the upper and lower end; r3 = r4 = 0;
//   lateral shapes: r1, r2 the shears, r3, r4 the moments at the upper and lower end.
// Fatal for another shape code, and for a negative square-root argument of shapes 4 and 5.
void zitnrbun(int sw, double a, double b, double c, double q0, double q1, double& r1, double& r2, double& r3,
              double& r4);
