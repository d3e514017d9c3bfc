// Lays out the report set of a folder on sheets. No Qt: the result is the display list of
// display.h, which the painter draws on the screen, a printer or a PDF.
//
// Sheet and grid
//   A4 portrait. A grid column is 2 mm and a text line 4 mm, so the drawing units of the page
//   grid (50 per column, 100 per line) are 0.04 mm in both directions and drawings keep their
//   shape. The body is 90 columns (180 mm; the widest template, a check-list page, takes 88
//   and a full-page drawing 80) by 66 lines (264 mm; a full-page drawing of 64 lines and its
//   caption fit), 15 mm from the left edge and 18 mm from the top. A running head above the body
//   gives the chapter title and, on the right, the report title with the run's date; the sheet
//   number stands centred under the body.
//   Text is a fixed cp932-capable face (Noto Sans Mono CJK JP) 3.5 mm high, centred in its line
//   and stretched across so that its glyphs fill their cells; every character stands at its
//   grid column (half-width one column, double-byte two), so values fill their fields exactly,
//   and each stretch of text is one run, which a PDF reader finds as words. Raised and lowered
//   text ("$U", "$S"; in drawings also "\U" to the end or to "\Z") is smaller and stands in the
//   columns it takes. Horizontal and vertical box-drawing characters (the fraction bars and
//   rules the pages build of "─") are drawn as unbroken lines over their cells.
// Headings
//   A "$M" heading (bold) or "$N" caption takes one line, indented two columns per level; both
//   make the contents list and the PDF's outline, at their level. "$0" and "$1" place a page
//   alike; "$1" also starts a sheet (below).
// Flow
//   Pages flow down a sheet in the order of the lists; a page that does not fit starts the next
//   sheet. Each section list starts a new sheet. Headings and captions ("$M", "$N") travel with
//   the page after them, so a heading never ends a sheet. "$1" starts a new sheet (with the
//   headings right before it). "$R n" keeps its next n pages together: when they do not fit on
//   the rest of the sheet but fit on an empty one, they start the next sheet. Between "$H name"
//   and "$H", a table page that a sheet break carries to the next sheet gets the head page
//   (with the values of the "$H" line) above it. A page higher than a whole sheet is cut into
//   sheet-high pieces.
// Tables
//   A table stands 2 x (placement code) columns in from the body's left edge, so that the pages
//   of one table (same widths and code) line up whatever their column count. Each row takes one
//   line. A field in a cell fills the cell: the writers give such fields (a bare "$00 ") values
//   as wide as the cell, so only the cell's width cuts them. The closing border line replaces
//   the last row's borders where the table ends: when the next thing on the sheet is not a page
//   of the same table right below it. The fourth head number is not used.
// Drawings
//   A drawing over a page uses the page's grid; the block is as high as the taller of the two.
//   A drawing alone is as high as its height line says. Line types: solid, dashed 2/1 mm,
//   dashed 1/1 mm, dash-dot; pen n is n x 0.1 mm. Arrow heads are filled.
// Damage
//   A missing page or drawing becomes a framed placeholder with its name; a malformed one is
//   shown as far as it could be read, followed by a framed note. A list line that does not parse
//   becomes such a note and the list goes on with its next line. Every such problem is also in
//   Report::problems.
#pragma once

#include "display.h"

#include <filesystem>

namespace viewer {

Report layout_report(const std::filesystem::path& dir);

}  // namespace viewer
