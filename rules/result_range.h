// The range of a real that a result file of the engine may hold: what the report reads and
// prints. The engine's own values stay far below it (its input is held below 1e7 and its largest
// marker of "none" is 1e38), and a product of six values below it is still a finite double. The
// report refuses a value at or past it at its line; the engine refuses the design that would
// write one, at the input item that makes it, before any later program reads it.
#pragma once

#include "cal_ranges.h"

constexpr double kResultLimit = 1.0e50;

// The range of a level, depth, length or coordinate (m) of a result file that a drawing or a page
// steps over or places. The engine writes the input's levels (within cal_range::kLevel) and what
// such a level gains by one of the input's lengths, depths or wave heights (a crest above the
// highest tide, a depth down to the seabed), never as much as the span of the levels again. A
// value past it is no result of the engine's; read, it would make a drawing step without end
// or place a plot's coordinate past what its converter takes, so the readers refuse it at its line.
constexpr double kResultSpan = 2 * cal_range::kLevel;
