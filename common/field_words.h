// Why a reader refuses a field of a file, in the words every batch program's readers give: the
// rule a real must keep, and the value named in the message (or the text rule's words for a value
// no message may quote).
#pragma once

#include <string>
#include <string_view>

// A field read as a real: the whole token a decimal number (c_atof_whole, so no "inf", "nan",
// hexadecimal or trailing letter), its magnitude at most largest, and no literal that underflows
// below the least normal double ("1e-400", which atof would read as 0; 0 itself reads). fault is
// nullptr for a field taken, else the reason in UTF-8 with "%s" for the field as it stands:
//   "値[%s]が数値ではありません"   no decimal number from its first byte to its last
//   "値[%s]が大きすぎます"         past largest (or past the range of a double)
//   "値[%s]が小さすぎます"         a literal other than 0 below the least normal double
struct RealField {
    double value = 0;
    const char* fault = nullptr;
};
RealField real_field(std::string_view tok, double largest);

// The words for a value of a file (cp932 bytes as read) that is refused: utf8_what with its "%s"
// the value, as cp932, or the text rule's words ("文字列に制御文字があります" ...) when the value
// breaks it, so that a message never holds a byte no reader shows.
std::string value_words(const char* utf8_what, const std::string& value);
