// Values of the calculation input that no structure, sea or material can have. The reader
// calls each check as soon as the values it judges have been read, so that such a case stops
// with the file, the line and the item named, before any load is computed. The limits are the
// front end's input checks: a calculation input from anywhere is held to the same rules, and
// every unusual but possible design passes.
#pragma once

#include "dositu.h"
#include "kui_hai.h"
#include "sonota.h"
#include "structure_levels.h"
#include "xy.h"

#include <string>

// The section's levels in their order (structure_levels.h): lv and line by structure_levels::Level.
void chk_levels(const std::string& file, const double (&lv)[structure_levels::kLevels],
                const int (&line)[structure_levels::kLevels]);

// Every studied tide level's wave within the breaking limit, the height the pressure is
// computed from (Goda's 1.8 H1/3 where breaking does not affect it) on the wavelength the
// calculation uses (from the period, or as given), and coming towards the wall (|beta| not above
// 90 degrees). h13_line is 0 when the formula has no H1/3 line.
void chk_steepness(const std::string& file, int h_line, int h13_line, int beta_line);

// A unit weight in air and under water of a material named item (UTF-8): both positive, the
// submerged one below the one in air. The submerged one is judged only where it is read
// (submerged: some part of the material lies below a studied tide level).
void chk_unit_weights(const std::string& file, int line, const char* item, double air, double water, bool submerged);

// The pile heads in the concrete over them: each head's vertical embedment (hai.ume_v) and its
// push-in effective height within the outline's top over the head (where a raked head stands,
// pile_rules::thickness_over_pile) less the bottom level, and the pull-out effective height
// within the embedment; a head beyond the outline's ends is refused at the position line, or at
// the angle line when the rake takes it there. pts: the outline; btm: the superstructure
// bottom level.
void chk_pile_head(const std::string& file, const kui_hai& hai, const xy& pts, double btm, int ume_line, int push_line,
                   int pull_line);

// Cohesion C0 + k z (z from the side's cohesion reference level down) not negative anywhere in
// a layer above the pile tip of side s.
void chk_cohesion(const std::string& file, int s, const dositu& soil, const kui_hai& hai);

// The partial factors of the limit-state method: lines of the concrete and steel material
// factors, the five load-factor rows, the two member-factor rows and the structure factors.
void chk_factors(const std::string& file, const int (&lines)[10], const sonota& so);

// The subgrade-reaction factors alpha where a road-bridge K method reads them (0 stands for the
// code's value): not negative. line: the line of the two factors.
void chk_kh_alpha(const std::string& file, int line, const dositu (&soil)[2]);
