// A refusal of a relation between two values stands at the line of one of them; the other is
// named with its own line of the calculation input, "（N行目）", so that the user finds both.
// The front end shows the box instead and passes no line: then nothing is added.
#pragma once

#include <string>

inline std::string line_ref(int line) { return line > 0 ? "（" + std::to_string(line) + "行目）" : std::string(); }
