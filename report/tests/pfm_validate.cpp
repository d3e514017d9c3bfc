// Checking a template's bytes, table and fields against its manifest entry.
#include "pfm_validate.h"

#include "cfmt.h"
#include "cp932.h"

#include <algorithm>
#include <regex>
#include <set>

namespace {

// Empty pieces are kept, so n separators give n + 1 pieces: "4,10," splits into three, the last
// one empty, and an empty string gives one empty piece. The table checks rely on this to count
// columns.
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    size_t at = 0;
    for (;;) {
        const size_t end = s.find(sep, at);
        out.push_back(s.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos) return out;
        at = end + 1;
    }
}

// Splitting at each blank leaves an empty piece between neighbouring blanks. Dropping these makes
// a run of blanks one separator, so "46  10" gives two words.
std::vector<std::string> words(const std::string& s) {
    std::vector<std::string> out;
    for (const std::string& w : split(s, ' '))
        if (!w.empty()) out.push_back(w);
    return out;
}

// Only s is folded to upper case, so tail must be passed in upper case or it matches nothing but
// non-letters.
bool ends_with_ci(std::string_view s, std::string_view tail) {
    if (s.size() < tail.size()) return false;
    return std::equal(tail.begin(), tail.end(), s.end() - static_cast<std::ptrdiff_t>(tail.size()),
                      [](char a, char b) { return std::toupper(static_cast<unsigned char>(a)) == b; });
}

bool equal_ci(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

// Double-byte characters whole, and the code points the viewer expects for ⅰ ⅱ ⅲ and √.
void check_bytes(const std::vector<std::string>& lines, std::vector<std::string>& p) {
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::string& l = lines[n];
        for (size_t i = 0; i < l.size(); ++i) {
            const auto c = static_cast<unsigned char>(l[i]);
            if (!is_lead_byte(c)) continue;
            if (i + 1 >= l.size()) {
                p.push_back(cfmt("line %zu: a double-byte character cut off", n + 1));
                break;
            }
            const auto t = static_cast<unsigned char>(l[i + 1]);
            if (t < 0x40 || t == 0x7F || t > 0xFC) p.push_back(cfmt("line %zu: a broken double-byte character", n + 1));
            if (c == 0x81 && t == 0xE3) p.push_back(cfmt("line %zu: the radical sign must be 87 95, not 81 E3", n + 1));
            if (c == 0xEE && t >= 0xEF && t <= 0xF1)
                p.push_back(cfmt("line %zu: small roman numerals must be FA 40 to FA 42", n + 1));
            // The trail byte is stepped over because its value may lie in the lead byte range.
            // Read as a lead itself, it would shift the pairing for the rest of the line.
            ++i;
        }
    }
}

// Groups 1 to 3 are the rows, columns and placement code. The optional flag is group 5, since
// group 4 also takes in its comma. "1,3,1,0" gives one row, three columns, placement 1 and flag 0.
const std::regex kHead("([0-9]+),([0-9]+),([0-9]+)(,([0-9]+))?");
const std::regex kNumber("[0-9]+");
const std::regex kBorder("[01]{4}|@");
const std::regex kCode("[123@]");
const std::regex kHeight("4[56] {1,3}[0-9]{1,2}");
const std::regex kInt("-?[0-9]+");

void check_table(const std::vector<std::string>& l, const PfmAttrs& desc, std::vector<std::string>& p) {
    std::smatch m;
    if (!std::regex_match(l[1], m, kHead)) {
        p.push_back("line 2: neither a line count nor a table head");
        return;
    }
    const int rows = std::stoi(m[1]), cols = std::stoi(m[2]), place = std::stoi(m[3]);
    if (rows < 1 || cols < 1) p.push_back("line 2: a table needs a row and a column");
    if (place > 7) p.push_back("line 2: placement code beyond 7");
    if (m[5].matched && std::stoi(m[5]) > 1) p.push_back("line 2: the head's flag is 0 or 1");
    // This return comes after the placement and flag checks so that their problems are reported
    // too. Past it both numbers are at least 1, so the size_t conversions below cannot wrap.
    if (rows < 1 || cols < 1) return;
    // With extra cells the head's column count is only a lower limit; otherwise the number of
    // entries must equal it.
    auto count_ok = [&](size_t n) { return desc.extra_cells ? n >= static_cast<size_t>(cols) : n == static_cast<size_t>(cols); };
    if (l.size() < 3) {
        p.push_back("no widths line");
        return;
    }
    const auto widths = split(l[2], ',');
    if (!count_ok(widths.size())) p.push_back(cfmt("line 3: %zu widths for %d columns", widths.size(), cols));
    for (const std::string& w : widths)
        if (!std::regex_match(w, kNumber)) p.push_back("line 3: a width that is not a number");
    const size_t body = l.size() - 3;
    // One row needs three lines, or four with the closing line. Any other number ends the check
    // here, because the loop below indexes three lines for each row without testing the size
    // again.
    if (body != 3u * static_cast<size_t>(rows) && body != 3u * static_cast<size_t>(rows) + 1) {
        p.push_back(cfmt("%zu lines after the widths for %d rows of three lines (and a closing line)", body, rows));
        return;
    }
    // Declared outside the loop so that the last row's codes are still there to compare with the
    // closing line.
    std::vector<std::string> codes;
    for (int r = 0; r < rows; ++r) {
        // Index 3 is the first row's codes line, the fourth line of the file. Messages count from
        // 1, hence at + 1 for the codes, at + 2 for the cells and at + 3 for the borders.
        const size_t at = 3 + 3 * static_cast<size_t>(r);
        codes = split(l[at], ',');
        const auto cells = split(l[at + 1], ',');
        const auto borders = split(l[at + 2], ',');
        if (!count_ok(codes.size())) p.push_back(cfmt("line %zu: %zu codes for %d columns", at + 1, codes.size(), cols));
        if (cells.size() > codes.size()) p.push_back(cfmt("line %zu: more cells than codes", at + 2));
        // With extra cells the entries beyond the head's columns may differ in number per line.
        if (desc.extra_cells ? !count_ok(borders.size()) : borders.size() != codes.size())
            p.push_back(cfmt("line %zu: borders and codes differ in number", at + 3));
        for (size_t i = 0; i < codes.size(); ++i) {
            if (!std::regex_match(codes[i], kCode)) p.push_back(cfmt("line %zu: code \"%s\"", at + 1, codes[i].c_str()));
            const bool at_code = codes[i] == "@";
            if (i == 0 && at_code) p.push_back(cfmt("line %zu: the first column merges into nothing", at + 1));
            // A row may have fewer cells than codes. A cell that is not there counts as not
            // merged, so an "@" code above it is reported.
            const bool at_cell = i < cells.size() && cells[i] == "@";
            if (at_cell != at_code && !(desc.extra_cells && i >= static_cast<size_t>(cols)))
                p.push_back(cfmt("line %zu: \"@\" in column %zu of codes and cells differs", at + 2, i + 1));
            if (i < borders.size()) {
                if (!std::regex_match(borders[i], kBorder))
                    p.push_back(cfmt("line %zu: border \"%s\"", at + 3, borders[i].c_str()));
                if ((borders[i] == "@") != at_code)
                    p.push_back(cfmt("line %zu: \"@\" in column %zu of codes and borders differs", at + 3, i + 1));
            }
        }
    }
    if (body == 3u * static_cast<size_t>(rows) + 1) {
        const auto closing = split(l.back(), ',');
        if (desc.extra_cells ? !count_ok(closing.size()) : closing.size() != codes.size())
            p.push_back(cfmt("line %zu: closing line and codes differ in number", l.size()));
        for (size_t i = 0; i < closing.size(); ++i) {
            if (!std::regex_match(closing[i], kBorder))
                p.push_back(cfmt("line %zu: border \"%s\"", l.size(), closing[i].c_str()));
            if (i < codes.size() && (closing[i] == "@") != (codes[i] == "@"))
                p.push_back(cfmt("line %zu: \"@\" in column %zu of the closing line differs", l.size(), i + 1));
        }
    }
}

// The comparison runs both ways, by width and not by number of occurrences. If the manifest gives
// 00:6 and the page holds only "$00^^", the first loop reports a width of 5 and the second reports
// that width 6 is missing.
void check_fields(const std::vector<std::string>& lines, const PfmAttrs& desc, std::vector<std::string>& p) {
    const auto found = pfm_markers(lines, p);
    for (const auto& [nn, widths] : found) {
        const auto want = desc.fields.find(nn);
        if (want == desc.fields.end()) {
            p.push_back(cfmt("field %02d is not in the manifest", nn));
            continue;
        }
        for (int w : widths)
            if (std::find(want->second.begin(), want->second.end(), w) == want->second.end())
                p.push_back(cfmt("field %02d is %d columns wide; the manifest gives another width", nn, w));
    }
    for (const auto& [nn, widths] : desc.fields) {
        const auto got = found.find(nn);
        for (int w : widths)
            if (got == found.end() || std::find(got->second.begin(), got->second.end(), w) == got->second.end())
                p.push_back(cfmt("field %02d of width %d is missing", nn, w));
    }
}

// The table gives the number of integers after the record letter, so an "A" record has five words
// in all. text_follows becomes true only for a sound "K" record, whose text stands on the next
// line.
bool record_ok(const std::string& line, bool& text_follows) {
    const auto w = words(line);
    text_follows = false;
    if (w.empty() || w[0].size() != 1) return false;
    static const std::map<char, size_t> fields = {{'L', 6}, {'K', 6}, {'Y', 7}, {'P', 7}, {'A', 4}};
    const auto f = fields.find(w[0][0]);
    if (f == fields.end() || w.size() != f->second + 1) return false;
    for (size_t i = 1; i < w.size(); ++i)
        if (!std::regex_match(w[i], kInt)) return false;
    text_follows = w[0] == "K";
    return true;
}

void check_drawing(std::string_view name, const std::vector<std::string>& l, const PfmAttrs& desc,
                   std::vector<std::string>& p) {
    const auto first = words(l[0]);
    // The name is compared without regard to case, so "CW_X.pzk" passes for CW_X.PZK. The second
    // comparison requires it to start in the first column, since words() would hide leading
    // blanks.
    if (first.empty() || !equal_ci(first[0], name) || l[0].compare(0, name.size(), first[0]) != 0)
        p.push_back("line 1: not the drawing's name");
    if (l.size() < 2 || !std::regex_match(l[1], kHeight)) {
        p.push_back("line 2: not a height line");
        return;
    }
    for (size_t i = 2; i < l.size(); ++i) {
        const std::string& r = l[i];
        bool text = false;
        if (r.empty()) {
            if (!desc.empty_lines) p.push_back(cfmt("line %zu: an empty line", i + 1));
        } else if (r[0] == '#') {
        } else if (std::regex_match(r, kHeight)) {
            if (!desc.second_height) p.push_back(cfmt("line %zu: a second height line", i + 1));
        } else if (!record_ok(r, text)) {
            p.push_back(cfmt("line %zu: not a record", i + 1));
        } else if (text) {
            if (i + 1 >= l.size()) p.push_back(cfmt("line %zu: a text record without its text line", i + 1));
            // The text line is free text, such as "H" after a "K" record, and must not be judged
            // as a record of its own.
            ++i;
        }
    }
}

}  // namespace

// Lines are returned without their CR LF, and a final CR LF adds no empty line after it. Problems
// are appended to p, and the lines are returned even then so that the other checks can go on.
std::vector<std::string> pfm_lines(std::string_view bytes, std::vector<std::string>& p) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < bytes.size()) {
        const size_t end = bytes.find("\r\n", at);
        const std::string_view l = bytes.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        if (end == std::string_view::npos) p.push_back("the last line has no CR LF");
        // The search above cuts only at the CR LF pair, so a lone CR or LF stays inside the line.
        // The two halves then count as one line in later messages.
        if (l.find_first_of("\r\n") != std::string_view::npos)
            p.push_back(cfmt("line %zu: a line end other than CR LF", lines.size() + 1));
        lines.emplace_back(l);
        // Without this break, end + 2 would wrap round to 1 and the loop would start over.
        if (end == std::string_view::npos) break;
        at = end + 2;
    }
    return lines;
}

// Maps each field number to the widths of its occurrences, repeats included. The width counts the
// whole marker: "$00^^^" is 6 columns, "$01" is 3.
std::map<int, std::vector<int>> pfm_markers(const std::vector<std::string>& lines, std::vector<std::string>& p) {
    std::map<int, std::vector<int>> found;
    for (const std::string& l : lines) {
        for (size_t i = 0; i < l.size(); ++i) {
            if (is_lead_byte(static_cast<unsigned char>(l[i]))) {
                ++i;
                continue;
            }
            if (l[i] != '$') continue;
            if (i + 2 < l.size() && std::isdigit(static_cast<unsigned char>(l[i + 1])) &&
                std::isdigit(static_cast<unsigned char>(l[i + 2]))) {
                const int nn = (l[i + 1] - '0') * 10 + (l[i + 2] - '0');
                size_t e = i + 3;
                while (e < l.size() && l[e] == '^') ++e;
                found[nn].push_back(static_cast<int>(e - i));
                // Left on the marker's last byte, because the loop's own step moves on to the byte
                // after it.
                i = e - 1;
            } else if (i + 1 < l.size() && (l[i + 1] == 'U' || l[i + 1] == 'S' || l[i + 1] == 'Z')) {
                ++i;
            } else {
                p.push_back("a \"$\" that begins neither a field nor $U, $S, $Z: " + to_utf8_lossy(l));
            }
        }
    }
    return found;
}

std::vector<std::string> pfm_field_lines(const std::vector<std::string>& lines, bool& is_text) {
    is_text = lines.size() >= 2 && std::regex_match(lines[1], kNumber);
    if (lines.size() < 3) return {};
    if (is_text) return {lines.begin() + 2, lines.end()};
    std::vector<std::string> cells;
    // Index 4 is the first row's cells line, and each further row lies three lines on. Codes,
    // borders and the closing line hold no fields and are left out.
    for (size_t i = 4; i < lines.size(); i += 3) cells.push_back(lines[i]);
    return cells;
}

// An empty result means that the page passed. Problems are collected rather than stopping at the
// first, except where a later check would index a line that is not there or the kind of file is
// unknown.
std::vector<std::string> pfm_validate(std::string_view name, std::string_view bytes, const PfmAttrs& desc) {
    std::vector<std::string> p;
    const auto l = pfm_lines(bytes, p);
    check_bytes(l, p);
    if (l.empty()) {
        p.push_back("empty file");
        return p;
    }
    // A drawing returns before the field check, so fields given in its attributes are not compared
    // with anything.
    if (ends_with_ci(name, ".PZK")) {
        check_drawing(name, l, desc, p);
        return p;
    }
    if (!ends_with_ci(name, ".PFM")) {
        p.push_back("neither a page (.PFM) nor a drawing (.PZK)");
        return p;
    }
    if (l[0] != name) p.push_back("line 1: not the page's name");
    if (l.size() < 2) {
        p.push_back("no line 2");
        return p;
    }
    bool text = false;
    const auto field_lines = pfm_field_lines(l, text);
    if (text) {
        // The count leaves out the name line and the count line itself. It is compared as text, so
        // "03" before three lines is reported as well.
        if (std::to_string(l.size() - 2) != l[1])
            p.push_back(cfmt("line 2: count %s, but %zu lines follow", l[1].c_str(), l.size() - 2));
    } else {
        check_table(l, desc, p);
    }
    check_fields(field_lines, desc, p);
    return p;
}
