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

// A command line run in a folder: its exit code, standard output and standard error.
struct Shell {
    int code = -1;
    std::string out, err;
};
Shell run_in(const qpx_test::TempDir& dir, const std::string& command);

// The viewer of the program folder, quoted for a command line.
std::string viewer_exe();

// A tool of poppler-utils (tools/install-deps installs it), run in the folder.
Shell poppler(const qpx_test::TempDir& dir, const std::string& command);

// The page count of a PDF in the folder; -1 when pdfinfo gives none.
int pdf_pages(const qpx_test::TempDir& dir, const std::string& pdf);

// The outline of a PDF in the folder as pdftohtml's XML gives it ("" when it has none).
std::string pdf_outline(const qpx_test::TempDir& dir, const std::string& pdf);

// Body coordinates to sheet coordinates.
inline int bx(int x) { return viewer::geom::kBodyX + x; }
inline int by(int y) { return viewer::geom::kBodyY + y; }

}  // namespace viewer_test
