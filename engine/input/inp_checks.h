// Values of the calculation input that no structure, sea or material can have. The reader
// calls each check as soon as the values it judges have been read, so that such a case stops
// with the file, the line and the item named, before any load is computed. The limits are the
// front end's input checks: a calculation input from anywhere is held to the same rules, and
// every unusual but possible design passes.
#pragma once

#include "dositu.h"
#include "kui_hai.h"
#include "sonota.h"

#include <string>

// A value of the input with the line it stands on.
struct at_line {
    double v;
    int line;
};

// Superstructure top above its bottom; a mound top (0: no mound) not below the seabed; the
// curtain-plate bottom not below the seabed or the mound top.
void chk_levels(const std::string& file, at_line top, double btm, at_line cwb, at_line mound, double bed);

// Every studied tide level's wave within the breaking limit, on the wavelength the calculation
// uses (from the period, or as given). h13_line is 0 when the formula has no H1/3 line.
void chk_steepness(const std::string& file, int h_line, int h13_line);

// A unit weight in air and under water of a material named item (UTF-8): both positive, the
// submerged one below the one in air.
void chk_unit_weights(const std::string& file, int line, const char* item, double air, double water);

// Embedment and the joint's effective heights of both piles not above the superstructure's
// height (from its bottom to the higher of its top level and its outline's highest point).
void chk_pile_head(const std::string& file, const kui_hai& hai, double height, int ume_line, int push_line,
                   int pull_line);

// Cohesion C0 + k z (z from the side's cohesion reference level down) not negative anywhere in
// a layer above the pile tip of side s.
void chk_cohesion(const std::string& file, int s, const dositu& soil, const kui_hai& hai);

// The partial factors of the limit-state method: lines of the concrete and steel material
// factors, the five load-factor rows, the two member-factor rows and the structure factors.
void chk_factors(const std::string& file, const int (&lines)[10], const sonota& so);
