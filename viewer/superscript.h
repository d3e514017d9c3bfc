// The characters that raised text stands for in a PDF's text layer: a run drawn raised (the
// "3" of kN/m3, the "-1" of 10-1) is read and copied as the superscript characters (kN/m³,
// 10⁻¹), so that a copied value is the value the page shows. Only a run whose every character
// has a superscript character is read so; any other (a raised "1/3") reads as it is written,
// since a part raised and a part not would read as another number.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace viewer {

// The superscript character of a code point (the digits, + - = ( ), n and i); 0 when there is none.
unsigned superscript_of(unsigned code_point);

// Every code point that has a superscript character, with it.
const std::map<unsigned, unsigned>& superscripts();

// The UTF-8 text with every character as its superscript character; nullopt when a character
// has none (or the text is empty).
std::optional<std::string> superscript_text(std::string_view utf8);

}  // namespace viewer
