// The value a program has read that lies farthest from 1 in orders of magnitude, with where it
// was read. A value that is not finite can only come out of finite input through a value out of
// all proportion, too large or too small: when a program's writer meets one (numfmt_on_non_finite)
// the run is refused for that value at its file and line, in the program's own words, and no
// output holds "inf" or "nan".
#pragma once

#include <string>
#include <string_view>

struct FarthestRead {
    int exponent = 0;   // its binary exponent: positive for a large value, negative for a small one
    std::string file;   // as the program names it ("" until a value other than 0 has been read)
    int line = 0;
    std::string token;  // the value as it stands in the file
};

// Notes the value v read as token at line of file; 0 is never the cause and is not noted.
void note_read(double v, std::string_view file, int line, std::string_view token);

// The value noted farthest from 1 so far (file "" when none was).
const FarthestRead& farthest_read();

// "値[token]が大きすぎます" or "値[token]が小さすぎます" for r, as cp932, which every program's
// refusal of the value puts after its own words for the file and the line.
std::string farthest_read_words(const FarthestRead& r);
