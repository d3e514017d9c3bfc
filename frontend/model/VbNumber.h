// The front end's number rules: how a typed or stored text becomes a number, how a number is
// shown, and how a real becomes a 16- or 32-bit whole number. Every page and the project file
// use these, so one value always reads and prints the same way everywhere.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qpx {

// The number rule of the project file and the input boxes: blanks (and tabs) are skipped
// wherever they stand, then an optional sign, digits, an optional point with digits and an
// optional exponent ("e" or "d", upper or lower case, with optional sign) are taken up to the
// first other character. A text that starts with "&H" or "&O" is read as a hexadecimal or octal
// whole number up to the first other character ("&H1F" -> 31, "&O17" -> 15); it is never
// wrapped to a negative 16-bit value ("&HFFFF" -> 65535). Anything not convertible gives 0 ("",
// "-", "abc", an exponent overflow). Locale-independent: the decimal separator is always ".".
// Examples: "00 100.0" -> 100, "1.000" -> 1, "1e3" -> 1000, "  -12.5xyz" -> -12.5, ".5" -> 0.5.
double Val(std::string_view text);

// A real to a 16-bit / 32-bit whole number, an exact half going to the even neighbour (2.5 -> 2,
// 3.5 -> 4, -2.5 -> -2). nullopt when the rounded value is out of range or the value is not
// finite: the caller keeps its previous value.
std::optional<std::int16_t> CInt(double v);
std::optional<std::int32_t> CLng(double v);

// Whether the whole text is one number, as a box's text must be before it is rewritten in its
// display pattern: blanks around it, an optional sign, digits with at most one point (".5" and
// "5." count) and an optional exponent ("e" or "d" with digits). An empty text, letters after the
// number ("12.5m"), blanks inside it ("1 2") or a radix prefix ("&H10") are not numbers here.
bool IsNumeric(std::string_view text);

// A number typed into a box or a grid cell (UTF-8), taken only when it is one whole number: blanks
// around it and between the sign and the digits, an optional sign, digits with at most one point
// (".5" and "5." count) and an optional exponent ("e" or "d" with digits). Full-width digits,
// signs ("＋", "－", and "−" as input methods type it), period and blanks read as their half-width
// forms. The empty text (blanks only included) reads 0. Anything else is no number (nullopt):
// letters or a unit after it ("5.5m"), a comma ("5,5"), two numbers ("1 2"), a radix prefix
// ("&H10"), a second point ("1.2.3"), and a value too large for a double ("1e999").
std::optional<double> TypedNumber(std::string_view utf8);

// A number field of a project file, taken only when it is one whole number as the writer writes
// it: the TypedNumber rule on half-width text alone. A field of blanks only, or one holding any
// other character (a full-width digit included: the writer writes none), is no number (nullopt).
std::optional<double> FieldNumber(std::string_view text);

// A real to a 16-bit whole number as CInt does, but a value beyond the range is taken as the
// nearer end (-32768 or 32767) and a value that is not finite as 0.
std::int16_t CIntSaturated(double v);

// A number shown with a display pattern: "0", "#0", "######0" (whole numbers), "0.0", "#0.0",
// "0.000", "#0.000", "##0.000", "#0.0000000", and "+0.000" (a literal "+" before values at or
// above 0, used for levels on the drawings). The decimals are the digits after "."; the integer
// part has at least as many digits as there are "0" before the point. Negative values get "-".
// Rounding: the shortest decimal form that reads back as v is rounded half away from zero, so
// 12.25 with "#0.0" gives "12.3" and 2.675 with "0.00" gives "2.68" (what the user typed).
// A value that rounds to zero is shown without "-". Not-finite values show as "0".
// A "#" after the point is a decimal shown only when it is not a trailing zero, as VB shows it:
// "#0.0##" gives "15.75" for 15.75, "15.8" for 15.8, "15.0" for 15 and "15.126" for 15.1255, so
// that a box shows a value as typed, up to the decimals its file field carries.
std::string FormatPattern(double v, std::string_view pattern);

// The shortest plain decimal form of v with at most 15 significant digits, no exponent, no
// trailing zeros, "0." before a fraction ("0.1", "12.5", "-3", "100000").
std::string CStr(double v);

}  // namespace qpx
