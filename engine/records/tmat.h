// tmat: what the transfer matrices of one pile's elements are formed from, and the state vectors
// along it.
//
// State vector at a cross-section: deflection y (m), slope theta (rad), moment M (kN m), shear
// S (kN). Along an element y' = -theta, theta' = M / EI, M' = S, S' = K D y; an element's
// transfer matrix T carries the state at its upper end to the state at its lower end. No whole
// element's matrix is kept: over a long element in stiff soil it passes the largest double, so
// the solution forms the matrices of pieces of beta h <= 1 only (mk_fldmat).
#pragma once

#include "kui_elm.h"

#include <array>
#include <vector>

using mat4 = std::array<double, 16>;   // 4 x 4, row-major
using vec4 = std::array<double, 4>;    // y, theta, M, S

// A piece of an element, short enough (beta h <= 1, or as short for a plain beam) that the state
// anywhere inside it follows from the state at its top without losing digits.
struct tpiece {
    double top;    // distance of its top below the first element's top, m
    double beta;   // characteristic value of its element, 1/m
    double ei;     // bending stiffness of its element, kN m2
    int elem;      // its element
    vec4 z;        // the state at its top
};

struct tmat {
    int n;                       // number of elements (from the layer model)
    int tip;                     // tip support: 1 free, 2 hinged, 3 fixed
    std::vector<double> beta, ei, l;  // each element's beta (1/m), bending stiffness (kN m2), length
                                      // (m), from the pile head down (n each)
    std::vector<tpiece> along;   // the pieces of the elements with their states, from the head (set_vamt, switch 1)
    int pile = -1;               // the layer model's pile and length, which a refusal names
    double len = 0.0;
    double embed = 0.0;          // its length in the ground along the axis, m, which a refusal names
    bool whole = true;           // the model runs from the pile head, not the part in the ground alone
};

// Transfer matrix of one element of length l, bending stiffness ei (kN m2) and characteristic
// value beta (1/m; exactly 0 for a plain beam).
void mk_fldmat(double beta, double l, double ei, mat4& out);

// The counts and each element's beta, EI and length of the layer model into tm (sized from the
// model); the states along it are cleared.
void make_trnsf(const kui_elm& elm, tmat& tm);

// Head stiffness of the pile of tm under the tip condition. With sw other than 1, out holds the
// head springs K3, K4, K1, K2 (the order of kui_kiso.k1234); with sw 1 it holds the matrix Q of
// (M, S) = -Q (y, theta) at the head, unnegated, and tm.along the states along the pile under
// the head moment m and shear s (kN m, kN), solved so that their error does not grow with the
// pile's length. Fatal for a tip code other than 1..3, and when a head matrix cannot be
// inverted (the refusal names tm.pile and tm.len when they are set).
void set_vamt(int sw, double m, double s, tmat& tm, double (&out)[4]);

// The head springs of tm as set_vamt with sw 0 gives them, for a trial of a changed pile: false
// where its head has no solution, and nothing is refused.
bool try_springs(const tmat& tm, double (&out)[4]);

// The factors of the soil's subgrade reaction coefficient (K) that a refusal tries, least first,
// and tm's soil made f times as stiff: each element's beta by the fourth root of f.
inline constexpr double kKTrials[] = {10, 100, 1000, 10000, 100000, 1000000};
void stiffer_soil(tmat& tm, double f);

// The state at distance d (m) below the first element's top, from the states set_vamt left in
// tm (a point on a piece's top takes that piece; beyond the tip the last piece goes on). elem,
// when given, receives the element of d. Zero when tm holds no states.
vec4 state_at(const tmat& tm, double d, int* elem = nullptr);
