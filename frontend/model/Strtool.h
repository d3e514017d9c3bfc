// Right-aligned fixed-width number fields and text widths in cp932 bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qpx::Strtool {

// The value shown with the pattern (FormatPattern) and right-aligned in width characters by
// leading blanks. The project-file writer uses this strict form: a text longer than width is
// nullopt, since the field cannot hold it.
std::optional<std::string> FormatRight(double value, std::string_view pattern, int width);

// The lenient form for the drawings: a text longer than width comes back unpadded.
std::string FormatRightLenient(double value, std::string_view pattern, int width);

// Bytes of a UTF-8 text in cp932: full-width characters count 2, ASCII and half-width katakana 1.
// A character with no cp932 code counts 2 (it would be shown full width).
int AnsiLenB(std::string_view utf8);

// Width of a label for centring: AnsiLenB(text) x unit / 2, an exact half to the even neighbour
// (3 bytes at unit 1 give 2, 5 give 2).
int TextWidth(std::string_view utf8, int unit);

}  // namespace qpx::Strtool
