// Turning page templates as the repository keeps them, attributes and all, into written bytes.
#include "pfm_source.h"

#include "cfmt.h"
#include "cp932.h"
#include "steel_grade.h"
#include "winmain.h"

#include <sstream>

namespace {

// The value a mark "{{steelG.what}}" stands for: what of steel code G, as steel_grade holds it
// (name, kst0 to kst8, kcoef, knum); nullopt for a mark that names nothing.
std::optional<std::string> steel_value(std::string_view mark) {
    // Eight characters is the shortest mark that can name a value: "steel", the digit at index 5,
    // the dot at index 6 and at least one character from index 7. The length is tested first so
    // that both index reads stay inside the view. In "steel2.kst0" the code is 2 and what is
    // "kst0".
    if (mark.size() < 8 || mark.substr(0, 5) != "steel" || mark[6] != '.' || (mark[5] != '1' && mark[5] != '2'))
        return std::nullopt;
    const steel_grade::Consts& c = steel_grade::consts_of(mark[5] - '0');
    const std::string_view what = mark.substr(7);
    if (what == "name") return std::string(c.name);
    if (what == "kcoef") return cfmt("%g", c.kcoef);
    if (what == "knum") return cfmt("%.0f", c.knum);
    // Exactly one digit from 0 to 8 may follow "kst"; kst9 or kst10 falls through to nullopt
    // instead of indexing past the range.
    if (what.size() == 4 && what.substr(0, 3) == "kst" && what[3] >= '0' && what[3] <= '8')
        return cfmt("%d", c.kst[what[3] - '0']);
    return std::nullopt;
}

// The line with each mark "{{...}}" replaced by its steel's value; nullopt and the mark in error
// for one that names nothing or is not closed.
std::optional<std::string> with_steel_values(std::string_view line, std::string& error) {
    std::string out;
    size_t at = 0;
    // The search resumes behind the closing braces, so an inserted value is not itself searched
    // for marks. A line without a mark leaves the loop at once and is copied whole below.
    for (size_t open; (open = line.find("{{", at)) != std::string_view::npos;) {
        const size_t close = line.find("}}", open + 2);
        // Without closing braces the mark runs to the end of the line, so the message can show
        // what followed the opening.
        const std::string_view mark = line.substr(open + 2, close == std::string_view::npos ? std::string_view::npos : close - open - 2);
        const std::optional<std::string> v = close == std::string_view::npos ? std::nullopt : steel_value(mark);
        if (!v) {
            error = "the mark {{" + std::string(mark) + (close == std::string_view::npos ? " is not closed" : "}} names no steel's value");
            return std::nullopt;
        }
        out += line.substr(at, open - at);
        out += *v;
        at = close + 2;
    }
    out += line.substr(at);
    return out;
}

}  // namespace

std::optional<std::string> pfm_from_source(std::string_view utf8, std::string& error) {
    std::string out;
    int no = 0;
    size_t at = 0;
    while (at < utf8.size()) {
        size_t end = utf8.find('\n', at);
        // A last line without a newline still counts as a line; at then lands one past the end and
        // stops the loop. A text that ends in a newline yields no extra empty line.
        if (end == std::string_view::npos) end = utf8.size();
        std::string_view line = utf8.substr(at, end - at);
        at = end + 1;
        ++no;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // A blank page line has to be kept as "|" alone, since a line with nothing on it is
        // refused here.
        if (line.empty() || line.back() != '|') {
            error = cfmt("line %d: no end mark \"|\" (a trailing blank may have been lost)", no);
            return std::nullopt;
        }
        line.remove_suffix(1);
        if (line.find('\t') != std::string_view::npos) {
            error = cfmt("line %d: a tab; the pages are laid out in blanks", no);
            return std::nullopt;
        }
        std::string mark_error;
        // The value replaces the mark without padding, so the text to its right moves: three
        // characters in place of the 15 of "{{steel1.kst0}}" pull it 12 columns to the left.
        const std::optional<std::string> expanded = with_steel_values(line, mark_error);
        if (!expanded) {
            error = cfmt("line %d: ", no) + mark_error;
            return std::nullopt;
        }
        try {
            out += sj(*expanded);
        } catch (const FatalError&) {
            error = cfmt("line %d: a character that cp932 cannot encode", no);
            return std::nullopt;
        }
        out += "\r\n";
    }
    return out;
}

std::optional<PfmAttrs> pfm_parse_attrs(std::string_view attrs, std::string& error) {
    PfmAttrs s;
    std::istringstream in{std::string(attrs)};
    std::string w;
    while (in >> w) {
        if (w == "h14") {
            s.h14 = true;
        } else if (w == "empty-lines") {
            s.empty_lines = true;
        } else if (w == "second-height") {
            s.second_height = true;
        } else if (w == "extra-cells") {
            s.extra_cells = true;
        } else if (w.size() >= 4 && isdigit(static_cast<unsigned char>(w[0])) &&
                   isdigit(static_cast<unsigned char>(w[1])) && w[2] == ':') {
            const int nn = (w[0] - '0') * 10 + (w[1] - '0');
            // Indexing creates the entry, and an accepted field leaves at least one width in it,
            // so a list with content means the number came before. "07:12/8" becomes key 7 with
            // the widths 12 and 8.
            std::vector<int>& widths = s.fields[nn];
            if (!widths.empty()) {
                error = "field " + w.substr(0, 2) + " given twice";
                return std::nullopt;
            }
            std::string rest = w.substr(3);
            std::istringstream ws(rest);
            std::string one;
            while (std::getline(ws, one, '/')) {
                // The digit and length tests come before std::stoi, which throws on text that is
                // no number. Accepted widths run from 3 to 999.
                if (one.empty() || one.size() > 3 || one.find_first_not_of("0123456789") != std::string::npos ||
                    std::stoi(one) < 3) {
                    error = "field " + w + ": a width is a number of at least 3";
                    return std::nullopt;
                }
                widths.push_back(std::stoi(one));
            }
            if (widths.empty()) {
                error = "field " + w + " without a width";
                return std::nullopt;
            }
        } else {
            error = "unknown attribute \"" + w + "\"";
            return std::nullopt;
        }
    }
    return s;
}
