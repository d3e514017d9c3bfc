// get_s0m0: the protruding part of a pile (pile head to ground surface) as a plane frame of beam
// elements clamped at the ground and free at the head, and the equivalent pile-head forces of
// the distributed loads on it.
//
// Frame layout: nodes 0 (pile head) .. ne (ground surface, clamped, not in the system); element
// e joins node e (upper) and node e + 1 (lower). Each node has u (along the axis), v (across it)
// and theta, in this order; an element's six end values are those of its upper, then its lower
// node. The frame's v has the sign of the transfer matrices' deflection y, its theta the
// opposite sign of their rotation.
#pragma once

#include "kt_twm.h"
#include "kui_elm.h"
#include "tskj.h"

#include <span>

// Stiffness matrix of a beam element (E kN/m2, A m2, I m4, length l m) into k[36], row-major in
// the order u, v, theta of the upper node, then of the lower node. Fatal for a negative length.
void bstfnmat(double e, double a, double i, double l, std::span<double> k);

// Element end forces f[6] from the first solution of hen: the element matrices t_mat (36 per
// element) times the element's displacements plus its fixed-end forces ktitnr (6 per element).
// The lower node of the last element is clamped. Each element overwrites f, so f ends as the
// end forces of the lowest element.
void elem_force(int ne, std::span<const double> t_mat, std::span<const double> hen, std::span<const double> ktitnr,
                double (&f)[6]);

// Builds the three load vectors in hen (3 ne values each: the distributed loads through the
// fixed-end forces, a lateral force of -1 at the head, a moment of +1 at the head), solves the
// frame for all three (the solutions replace them) and leaves in f the end forces of the lowest
// element under the first. hen must hold 9 ne values. Returns false (f left 0) when the frame
// is singular.
bool ktmytht(int ne, std::span<const double> t_mat, std::span<const double> ktitnr, std::span<double> hen,
             double (&f)[6]);

// The frame of the protruding part of pile `pile` (0 front, 1 rear) of elm under its loads o_kajyu (positions from the
// pile head along the axis):
//   emb     the embedded layers of elm (x_gl and l_all of the whole pile, tip of gaibu.sentan_sw);
//   tw      the frame's stations (head and every whole metre above the ground) and the three
//           solutions;
//   tsk_frm u, v and -theta of the head under the loads, and -N, -S, +M at the ground node;
//   m0, s0, n0  the head forces that give the whole pile (with its foundation, axial springs kv of
//           the whole pile and kv_g of the embedded part) the head displacement of the loads.
// An entry of no length carries no load and is passed over; an entry that ends above its start
// is refused, and so is a frame without stiffness, naming the pile.
void get_s0m0(int pile, double kv, double kv_g, const tskj& o_kajyu, kt_twm& tw, const kui_elm& elm, kui_elm& emb,
              double (&tsk_frm)[6], double& m0, double& s0, double& n0);
