// Numbers to text and text to numbers, the C library's way.
//
// The batch programs print with printf formats and read with atoi/atof, and their files depend
// on exactly that: "%-8s" pads by bytes, "%f" gives six decimals, "1.000" read as a whole number
// is 1. The programs never call setlocale, so the C locale holds (a decimal point, not a comma).
#pragma once

#include <cstdarg>
#include <optional>
#include <string>
#include <string_view>

// printf into a string.
std::string cfmt(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string vcfmt(const char* format, va_list ap);

// v printed with max_dec decimals ("%.*f"), the zeros that end them dropped down to min_dec
// decimals (a point left bare goes too), right-aligned in width: a value shown as typed, up to
// the decimals its file field carries, where "%8.1f" would print a typed 15.75 as 15.8. A value
// with no further decimals prints as "%*.*f" with min_dec would print it.
std::string cfmt_typed(double v, int width, int min_dec, int max_dec);
// The decimals cfmt_typed shows of v: for a field that must also fit its width, which gives up
// decimals only where the value would not fit.
int typed_decimals(double v, int min_dec, int max_dec);

// atoi: blanks, an optional sign, then the decimal digits up to the first other byte; 0 when
// there are none ("", "-", "abc"). "1.000" gives 1. Hexadecimal is not read ("0x10" gives 0).
// A value beyond the range of int is clamped to it rather than wrapped.
int c_atoi(std::string_view s);

// atof: blanks, then the longest decimal number (sign, digits, point, exponent); 0 when there is
// none. Only decimal forms count: "inf", "nan" and hexadecimal ("0x1p3") read as 0, as they did
// on the platform the files come from. An overflowing exponent gives +-HUGE_VAL clamped to the
// largest finite double, so no infinity enters a computation from a file. A literal with a digit
// other than 0 whose value underflows ("1e-400") gives the least subnormal of its sign, never 0:
// it is below every reader's floor (kRealLeast, or the least normal double of a result file).
double c_atof(std::string_view s);

// Whole-token conversions for readers that must not read part of a token. A real token is an
// optional sign, digits with at most one decimal point (at least one digit), and an optional
// exponent with its digits; a whole-number token is an optional sign and digits. Anything else in
// the token, before or after the number ("4x0.000000", "1e9" as a whole number, "13.x00", " 5",
// "", "-"), gives nullopt, and so does a whole number beyond the range of int. A token that
// passes converts as c_atof / c_atoi convert it.
bool is_real_token(std::string_view tok);
bool is_int_token(std::string_view tok);
std::optional<double> c_atof_whole(std::string_view tok);
std::optional<int> c_atoi_whole(std::string_view tok);
