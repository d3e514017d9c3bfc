// Text on the character grid of the report pages.
//
// A page line is cp932 bytes in which a half-width character takes one grid column and a
// double-byte character two. Two kinds of "$" sequences stand in it: value fields ("$" and two
// digits, then carets; the field is 3 columns wide plus one per caret) and the markup codes
// "$U" (superscript), "$S" (subscript) and "$Z" (back to normal), which take no columns. A run
// of raised or lowered text ends at "$Z" or at the end of the line.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace viewer {

enum class Style : std::uint8_t { Normal, Super, Sub };

// One character of the grid: its cp932 bytes (one or two) and its style.
struct GridChar {
    std::string bytes;
    Style style = Style::Normal;
    int cols() const { return bytes.size() == 2 ? 2 : 1; }
};
using GridText = std::vector<GridChar>;

// Field number -> value (cp932, may hold markup), as a section list gives them.
using FieldValues = std::map<int, std::string>;

// A text with markup only (a field value, a heading, a drawing's text): "$" and digits stay
// as they stand.
GridText parse_markup(std::string_view cp932, Style start = Style::Normal);

// The text of a drawing record: the markup of page texts, and the drawing's own "\U", which
// raises the rest of the text (the "2" of "kN/m\U2"), up to a "\Z" if one comes. A "\"
// that starts no such code, and a "\U" with nothing after it, stand as the text they are:
// nothing the drawing holds is dropped.
GridText parse_drawing_text(std::string_view cp932);

// A template text with every field replaced by its value, cut or padded with blanks to exactly
// the field's width so that the text after it keeps its column. A field without a value is
// blank. Characters of a value without markup of their own take the style around the field.
// In a table cell (in_cell) the marker stands for the cell: a longer value is not cut to the
// marker but fills the cell, whose width alone limits it.
GridText fill_template(std::string_view cp932, const FieldValues& values, bool in_cell = false);

// Columns taken by the text.
int grid_width(const GridText& text);

// The text cut to at most cols columns, never in the middle of a double-byte character.
GridText cut_to(const GridText& text, int cols);

// UTF-8 of one cp932 character (cached). A byte sequence that is not cp932 gives "?".
const std::string& utf8_char(const std::string& cp932_char);

// UTF-8 of a whole cp932 text, character by character (bad characters as "?").
std::string utf8_text(std::string_view cp932);

}  // namespace viewer
