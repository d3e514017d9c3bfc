// kui_ms1m: the state of a pile (deflection, rotation, moment, shear) along its length once its
// head forces are known, tabulated every metre (the 1 m table) with the points the design needs.
//
// Positions x run along the pile axis from the head (m). Above the ground surface the state comes
// from statics of the head forces and the loads above the point; below it from the states that
// set_vamt solved along the embedded layers (tmat.h, state_at). Signs are those of the transfer matrices.
#pragma once

#include "kui_1m_tbl.h"
#include "kui_dan.h"
#include "kui_elm.h"
#include "tmat.h"
#include "tskj.h"

#include <optional>
#include <vector>

// The state at x under the head forces n, s, m (kN, kN, kN m): out = y, theta, M, S, N. Above the
// ground (x < x_gl - 0.001) y and theta are 0 and N is the head force plus the axial loads
// above x; below it N is left as it is. layer: the embedded layer of x (0 above the ground).
void tsk_state(const tskj& kj, const tmat& tm, double n, double s, double m, double x,
               const kui_elm& emb, double (&out)[5], int& layer);

// The 1 m table of the fixed head into t (rows above the ground keep the y and theta the
// deflection check stored), the results r1..r5 (maximum moment and its position, the maximum
// moment below the ground and its position, the moment at the joint; see kui_ms1m.cpp), every
// shear zero of the table (t.zero_x, t.zero_m), the moments of the section nodes of case c of dan
// and the case's two marked points. joint: the place along the pile whose forces the check at the
// thickness change takes (pile_wall::joint_forces_at; 0 is the head), none for a pile without a
// change. sw: 0, the head switch of the caller.
void kui_ms1m_fix(int sw, const tskj& kj, const kui_elm& emb, const tmat& tm, double n, double s, double m,
                  kui_1m_tbl& t, std::optional<double> joint, double& r1, double& r2, double& r3, double& r4, double& r5,
                  kui_dan& dan, int c);

// The same for the pinned head (the caller passes sw 1 and m 0.0), without the section table.
// With one maximum (gaibu.mom_sw 1) its maximum is looked for from the ground row down, the
// ground row competing with the shear zeros below it.
void kui_ms1m_pin(int sw, const tskj& kj, const kui_elm& emb, const tmat& tm, double n, double s, double m,
                  kui_1m_tbl& t, std::optional<double> joint, double& r1, double& r2, double& r3, double& r4, double& r5);

// The section-change position: where, below the ground, the moment of table t falls to the
// magnitude of target (m along the pile; 0.0 when it never does). With the maxima apart
// (gaibu.mom_sw 0) the search starts at the first shear zero below the ground; with one maximum
// it is the first fall below the table's maximum (row n).
void srch_zero(const kui_elm& emb, const tmat& tm, const kui_1m_tbl& t, double target, double& pos);
