// Checking a section list line by line: its date line, sheet lines, file names and headings.
#include "list_grammar.h"

#include "cfmt.h"

#include <cctype>
#include <string_view>
#include <vector>

namespace {

// Splits the bytes into lines, then judges them in order and returns the first fault met as text,
// or an empty string. Splitting comes first, so the later checks see lines without their CR LF.
// The title and date line are checked by position; the lines after them, up to the last, go
// through line_error, which hands sheet directives to sheet_line_error. One page flag, held by
// list_grammar_error, passes through both, so that a field line is refused until a page was named.
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A file name as a list names it: letters, digits and "_", a dot and an extension.
bool file_name(std::string_view s, std::string_view ext) {
    // The first dot splits the name, so "A.B.PFM" fails: its extension reads "B.PFM". Callers must
    // pass ext in capitals, as only the name's extension is raised.
    const size_t dot = s.find('.');
    if (dot == 0 || dot == std::string_view::npos) return false;
    for (size_t k = 0; k < dot; ++k)
        if (!std::isalnum(static_cast<unsigned char>(s[k])) && s[k] != '_') return false;
    std::string up(s.substr(dot + 1));
    for (char& c : up) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return up == ext;
}

// "%4d": blanks, an optional minus, digits; four bytes wide (a wider number is not clipped).
bool four_d(std::string_view s) {
    size_t k = 0;
    while (k < s.size() && s[k] == ' ') ++k;
    if (k < s.size() && s[k] == '-') ++k;
    if (k == s.size()) return false;
    for (; k < s.size(); ++k)
        if (!is_digit(s[k])) return false;
    return true;
}

// Ends inside a double-byte cp932 character.
bool cut_character(std::string_view s) {
    // Walks from the start because a trail byte can lie in the lead-byte ranges too, so the last
    // byte alone does not tell. A title ending in 0x95 with no byte left to pair it is cut.
    for (size_t k = 0; k < s.size(); ++k) {
        const auto b = static_cast<unsigned char>(s[k]);
        if ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC)) {
            if (k + 1 == s.size()) return true;
            ++k;
        }
    }
    return false;
}

std::string date_line_error(std::string_view l) {
    // Six fields of 4 bytes and 8 blanks make 32, so the substr calls below stay in range. Exactly
    // 32 bytes means an empty title, which passes.
    if (l.size() < 32) return "date line too short";
    for (size_t k = 0; k < 6; ++k)
        if (!four_d(l.substr(4 * k, 4))) return "date field " + std::to_string(k + 1) + " is not %4d";
    if (l.substr(24, 8) != "        ") return "no eight blanks before the title";
    const std::string_view title = l.substr(32);
    if (title.size() > 63) return "title longer than 63 bytes";
    if (cut_character(title)) return "title ends inside a character";
    return "";
}

// A page line "$0  NAME.PFM" with an optional drawing after blanks, or a stand-alone drawing
// "$0" + 18 blanks + "NAME.PZK". Sets page when a template was named.
std::string sheet_line_error(std::string_view l, bool& page) {
    if (l.size() < 5 || l.substr(2, 2) != "  ") return "no two blanks after the sheet directive";
    // Tested before the page form, which would read these blanks as an empty page name. It leaves
    // page as it was: a drawing alone neither admits field lines nor ends a page named earlier.
    if (l.substr(2, 18) == std::string(18, ' ')) {
        if (!file_name(l.substr(20), "PZK")) return "stand-alone drawing is not a .PZK name";
        return "";
    }
    const std::string_view rest = l.substr(4);
    const size_t blank = rest.find(' ');
    if (!file_name(rest.substr(0, blank), "PFM")) return "page name is not a .PFM name";
    if (blank != std::string_view::npos) {
        const size_t d = rest.find_first_not_of(' ', blank);
        if (d == std::string_view::npos || !file_name(rest.substr(d), "PZK"))
            return "text after the page name is not a .PZK name";
    }
    page = true;
    return "";
}

std::string line_error(std::string_view l, bool& page) {
    if (l.empty()) return "empty line";
    if (l[0] != '$') {
        // A field line: "nn  value" or " n  value".
        if (l.size() < 4 || !is_digit(l[1]) || !(is_digit(l[0]) || l[0] == ' ') || l.substr(2, 2) != "  ")
            return "neither a directive nor a field line";
        if (!page) return "field line before any page line";
        return "";
    }
    if (l.size() >= 3 && l[1] == 'M' && l[2] >= '0' && l[2] <= '3') {
        return l.size() > 4 && l[3] == ' ' ? "" : "heading without its text";
    }
    if (l.size() >= 3 && l[1] == 'N' && (l[2] == '0' || l[2] == '1' || l[2] == '3')) {
        return l.size() > 4 && l[3] == ' ' ? "" : "caption without its text";
    }
    if (l.size() >= 2 && (l[1] == '0' || l[1] == '1')) return sheet_line_error(l, page);
    if (l.substr(0, 2) == "$R") {
        if (l.substr(0, 4) != "$R  " || l.size() < 5) return "keep-together line without its count";
        // The count may be padded, so "$R   5" and "$R  12" both pass; blanks alone leave n empty
        // and fail below.
        std::string_view n = l.substr(4);
        while (!n.empty() && n[0] == ' ') n.remove_prefix(1);
        for (char c : n)
            if (!is_digit(c)) return "keep-together count is not a number";
        return n.empty() ? "keep-together count is not a number" : "";
    }
    if (l.substr(0, 2) == "$H") {
        // The bare form leaves page alone; the form with a name sets it, so field lines may follow
        // directly.
        if (l == "$H  ") return "";
        if (l.substr(0, 4) != "$H  " || !file_name(l.substr(4), "PFM")) return "table head is not a .PFM name";
        page = true;
        return "";
    }
    return "unknown directive";
}

}  // namespace

std::string list_grammar_error(const std::string& bytes) {
    std::vector<std::string_view> lines;
    const std::string_view all(bytes);
    for (size_t at = 0; at < all.size();) {
        // The test lf == at must precede the read of all[lf - 1], which for an LF as the very
        // first byte would lie before the text.
        const size_t lf = all.find('\n', at);
        if (lf == std::string_view::npos || lf == at || all[lf - 1] != '\r')
            return cfmt("line %zu does not end with CR LF", lines.size() + 1);
        lines.push_back(all.substr(at, lf - 1 - at));
        at = lf + 1;
    }
    if (lines.size() < 3) return "fewer than three lines";
    if (lines[0].empty() || lines[0][0] == '$') return "line 1 is not a title";
    if (const std::string e = date_line_error(lines[1]); !e.empty()) return "line 2: " + e;
    bool page = false;
    for (size_t k = 2; k + 1 < lines.size(); ++k) {
        if (lines[k] == "$E") return cfmt("line %zu: $E before the last line", k + 1);
        if (const std::string e = line_error(lines[k], page); !e.empty()) return cfmt("line %zu: ", k + 1) + e;
    }
    if (lines.back() != "$E") return "the last line is not $E";
    return "";
}
