// printf's text without printf: the conversions the batch programs use, written with
// std::to_chars (doubles) and by hand (integers, texts), byte for byte as the C library's printf
// writes them in the C locale.
//
// Turning doubles into text was most of the work of the engine and the report generator, and
// glibc's printf spends it on locale look-ups and multi-precision arithmetic that a correctly
// rounded std::to_chars does without. The result files must not change by one byte, so this
// layer writes exactly printf's text: the same rounding (the exact binary value rounded to
// nearest, a tie to even), "-0.000" for a negative value that rounds to zero, the widths, the
// flags "-", "+", " ", "#" and "0", precision and "*" from the arguments, "inf" and "nan".
//
// A conversion it does not write itself (positional arguments, "%a", "%n", "%p", "%ls", long
// double, a null text, an unusual flag on a text) is passed whole to vsnprintf, so the text is
// still printf's; the comparison test keeps every format of the source tree off that path.
#pragma once

#include <cstdarg>
#include <string>

// Appends to out what vsnprintf would write for format and the arguments in ap.
void numfmt_append(std::string& out, const char* format, va_list ap);

// Appends what "%*d" writes for width and v: v right-aligned in width columns, or as many as its
// digits and sign need. The drawings' records are rows of such integers.
void numfmt_int(std::string& out, long long v, int width);

// Whether every conversion in format is written by this layer itself (no vsnprintf).
bool numfmt_supported(const char* format);

// How many calls have been handed to vsnprintf since the program started.
unsigned long numfmt_fallbacks();

// Sets the function that runs after a call of numfmt_append (and so of cfmt and every
// TextWriter::printf) has written a value that is not finite as "inf" or "nan"; nullptr (the
// default) lets the text stand. A program that must never write such a text into a file installs
// one that ends the run (it may throw: the call's text is then dropped).
void numfmt_on_non_finite(void (*hook)());
