// Small report sets written by hand for the viewer's tests, and readers of a laid-out sheet.
#pragma once

#include "display.h"
#include "testing.h"

#include <string>

namespace viewer_test {

// Writes a report file: UTF-8 text to cp932, "\n" to CR LF.
void put(const qpx_test::TempDir& dir, const std::string& name, const std::string& utf8);

// A section list of the given number and title with the usual date line, then the lines.
void put_list(const qpx_test::TempDir& dir, const std::string& name, const std::string& title,
              const std::string& lines);

// The characters that stand on one body line of the sheet (0-based), each at its grid column
// (a double-byte character takes two), raised and lowered ones included; trailing blanks cut.
std::string grid_line(const viewer::Sheet& sheet, int line);

// The sheet (0-based) on which a text run holding the UTF-8 text stands; -1 when none does.
int sheet_with(const viewer::Report& report, const std::string& text);

bool has_line(const viewer::Sheet& sheet, const viewer::LineItem& line);

// Body coordinates to sheet coordinates.
inline int bx(int x) { return viewer::geom::kBodyX + x; }
inline int by(int y) { return viewer::geom::kBodyY + y; }

}  // namespace viewer_test
