// Folder draw/: the drawings of the report and what they share (this drawing-file writer, the
// drawing area zm_area.h, plane geometry geo.h, the outline model outline.h, the level mark,
// the ground hatch and the level list), one generated drawing per file, and the plot file.
//
// The drawing file (.PZK) as the report viewer reads it: a name line, a height line, then one
// record per line in drawing units (50 per column, 100 per text line, y downwards). Each record
// form has its own call, and each call site states the exact spacing its drawing writes, so
// that the bytes of a drawing never depend on which helper happened to write a record.
#pragma once

#include "files.h"

#include <filesystem>
#include <string_view>

// How a text record writes its angle after the character height: the drawings differ in the
// blanks before it. tight is one blank and the angle (" 0 2", " 45 2", " 90 2"); the others
// right-align the angle, blank included, in that many columns: w3 "  0 2", w5 "    0 2",
// "   90 2" and "  180 2", w6 "     0 2".
enum class KAngle : int { tight = 0, w3 = 3, w5 = 5, w6 = 6 };

class Pzk {
public:
    // Creates the drawing file; a file that cannot be created is fatal, naming it.
    Pzk(const std::filesystem::path& dir, std::string_view name);

    // The name line: the name as given, then, when there is a caption, blanks up to column col
    // (at least one) and the caption.
    void name_line(std::string_view name, std::string_view caption = {}, int col = 17);
    // "46  %2d": the height in text lines.
    void height(int lines);

    // "L %4d %4d %4d %4d %1d %1d": a line of type t with pen p.
    void L(int x1, int y1, int x2, int y2, int t, int p);
    // "K %4d %4d %4d %4d" and the angle as form says, pen 2; then the text on its own line. The
    // text is one line: anything from a line end on is not written.
    void K(int x, int y, int w, int h, int angle, KAngle form, std::string_view text);
    // "Y %4d %4d %4d %4d %4d %4d %1d": an arrow with head length l and width w, n heads.
    void Y(int x1, int y1, int x2, int y2, int l, int w, int n);
    // "Y %4d %4d %4d %4d 30 20 2": the arrow with the small head written as literal digits.
    void Y_small(int x1, int y1, int x2, int y2);
    // "P %4d %4d %4d %4d %4d %4d 2": an arc about (x2, y2) from (x1, y1) to (x3, y3).
    void P(int x1, int y1, int x2, int y2, int x3, int y3);
    // "A %4d %4d %4d %1d": a circle.
    void A(int x, int y, int r, int p);
    // "# text".
    void comment(std::string_view text);

    // Closes the file; fatal when it did not reach the disk.
    void close() { f_.close(); }

private:
    TextWriter f_;
};
