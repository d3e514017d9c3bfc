// The per-case pile lists CW_%02dHAN.PDT (8 + the case index): per pile-analysis case the
// position of the resultant against the pile group with its figure, the spring constants, the
// reactions and pile-head forces, per pile the moment table every metre with its figure, and
// the pile stress pages.
#pragma once

#include "rep_tables.h"

#include <filesystem>
#include <string>
#include <vector>

class ListWriter;

// Writes one list per case of the KUIHAN tables.
void wr_han(Report& r, const std::filesystem::path& dir);

// The parts of one case's list.
void han_case(ListWriter& w, Report& r, const std::filesystem::path& dir, int c);
void han_spring(ListWriter& w, const Report& r, int c);
void han_react(ListWriter& w, const Report& r, int c);
void han_kms(ListWriter& w, const Report& r, int c, int pile);
void han_pms(ListWriter& w, const Report& r, int c, int pile);

// The note on the reduction of Kh for a pile inclined theta degrees in a case acting from
// side (1 or 2), UTF-8; empty for a vertical pile or an inclination beyond 30 degrees.
std::string kh_note(double theta, int side);

// Where the row of a maximum moment at depth xm stands among the rows at depths x: before the
// first row (-1), after row i (i), or after the last row (x.size() - 1, also when xm equals
// the last depth, so that no maximum goes missing).
int mmax_place(const std::vector<double>& x, double xm);

// The fixed-end moment about its head (kN m) of the loads along a pile at x (m) from the origin,
// from its equivalent nodal forces about the origin: M0 = M* - x V*.
double head_m0(double m_star, double v_star, double x);
