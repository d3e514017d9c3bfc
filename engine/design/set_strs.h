// Allowable stresses of steel-pipe piles and the check of combined axial force and bending.
#pragma once

#include "kui_dan.h"
#include "p_kui_strs.h"

// Allowable stresses, stresses and formula constants of both piles of rec (p_kui_strs at the
// maximum moment, below_joint 0; p_kui_strsr below the wall-thickness change, below_joint 1,
// which also applies gaibu.joint_red). grade[i]: a steel code of steel_grade. increased:
// the case's allowances are 1.5 times the normal ones. A pile whose area or section modulus is
// 0 (no values below a joint it does not have) keeps stresses and ratio 0.
void set_strs(bool increased, p_kui_strs& rec, const int grade[2], int below_joint);

// The base allowable tensile/bending stress of steel grade (a steel code of steel_grade),
// kN/m2, without the increase of a case and the joint's reduction.
double base_allowable(int grade);

// The same for node j of case c of one pile's section table, with the slenderness, area and
// section modulus of section j; ratio -1 when sc + sb is not positive.
void set_strs2(bool increased, kui_dan& dan, int grade, int c, int j);
