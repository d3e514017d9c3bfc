// Painting the section of page 9 onto its picture box: the model's elements clipped to the
// window, then the soil layers, tide levels, structure levels and pile tips from the project
// data, with their level texts.
#pragma once

#include "Dan_draw.h"
#include "canvas.h"

namespace qpx::Dan_draw {

// Draws everything again on c (cleared by the caller); an empty model draws nothing at all.
// charWidth is the width of a full-width 9-point character in pixels (12 at 96 dots per inch).
void PaintSection(vbui::Canvas& c, const SectionModel& m, const ViewWindow& v, const ProjectData& d,
                  int charWidth);

}  // namespace qpx::Dan_draw
