// The table of superscript characters, and the raised runs that become them in a PDF.
#include "superscript.h"

namespace viewer {

// Built once, on the first call, and shared by reference afterwards. Values must stay nonzero,
// because superscript_of returns 0 for a character not found. Three keys lead to 0x207B, so the
// table cannot be inverted one to one.
const std::map<unsigned, unsigned>& superscripts() {
    static const std::map<unsigned, unsigned> table = {
        {'0', 0x2070}, {'1', 0x00B9}, {'2', 0x00B2}, {'3', 0x00B3}, {'4', 0x2074}, {'5', 0x2075},
        {'6', 0x2076}, {'7', 0x2077}, {'8', 0x2078}, {'9', 0x2079}, {'+', 0x207A}, {'-', 0x207B},
        {0x2212, 0x207B},   // minus sign
        {0xFF0D, 0x207B},   // full-width hyphen-minus, the page's "－"
        {'=', 0x207C}, {'(', 0x207D}, {')', 0x207E}, {'n', 0x207F}, {'i', 0x2071},
    };
    return table;
}

unsigned superscript_of(unsigned code_point) {
    const auto it = superscripts().find(code_point);
    return it == superscripts().end() ? 0 : it->second;
}

namespace {

// Writes at most three bytes, so cp must be below 0x10000, as every value in the table is; 0x2074
// becomes E2 81 B4.
void put_utf8(std::string& out, unsigned cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::optional<std::string> superscript_text(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length. A stray continuation byte (0x80 to 0xBF) counts as one
        // byte, matches no key and so ends in nullopt.
        const int n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        // A sequence cut off by the end of the text would make the loop below read past it.
        if (i + static_cast<size_t>(n) > s.size()) return std::nullopt;
        unsigned cp = n == 1 ? c : n == 2 ? c & 0x1F : n == 3 ? c & 0x0F : c & 0x07;
        for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0x3F);
        i += static_cast<size_t>(n);
        const unsigned up = superscript_of(cp);
        // For "1/3" the "¹" already in out is dropped here at the "/".
        if (up == 0) return std::nullopt;
        put_utf8(out, up);
    }
    if (out.empty()) return std::nullopt;
    return out;
}

}  // namespace viewer
