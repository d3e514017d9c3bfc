// Parsing page text with its markup, filling templates, and cutting to the grid's columns.
#include "grid_text.h"

#include "cp932.h"

#include <unordered_map>

namespace viewer {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The character that starts at byte i: two bytes for a lead byte with a byte after it.
size_t char_len(std::string_view s, size_t i) {
    return is_lead_byte(static_cast<unsigned char>(s[i])) && i + 1 < s.size() ? 2 : 1;
}

// Applies a markup code at s[i] ("$U", "$S", "$Z"); true when there was one.
bool markup(std::string_view s, size_t i, Style& style) {
    if (s[i] != '$' || i + 1 >= s.size()) return false;
    switch (s[i + 1]) {
    case 'U': style = Style::Super; return true;
    case 'S': style = Style::Sub; return true;
    case 'Z': style = Style::Normal; return true;
    default: return false;
    }
}

// Page texts know only the "$" codes; drawing texts also raise what follows "\U" (to a "\Z" or
// the end), the drawings' superscript. A "\U" with nothing after it stays plain text.
GridText parse_text(std::string_view s, Style start, bool drawing) {
    GridText out;
    Style style = start;
    for (size_t i = 0; i < s.size();) {
        if (markup(s, i, style)) {
            i += 2;
            continue;
        }
        if (drawing && s[i] == '\\' && i + 1 < s.size()) {
            // 0x5C here starts a character: a trail byte of 表 or ソ never comes this way.
            if (s[i + 1] == 'U' && i + 2 < s.size()) {
                style = Style::Super;
                i += 2;
                continue;
            }
            if (s[i + 1] == 'Z') {
                style = Style::Normal;
                i += 2;
                continue;
            }
        }
        const size_t n = char_len(s, i);
        out.push_back({std::string(s.substr(i, n)), style});
        i += n;
    }
    return out;
}

}  // namespace

GridText parse_markup(std::string_view s, Style start) { return parse_text(s, start, false); }

GridText parse_drawing_text(std::string_view s) { return parse_text(s, Style::Normal, true); }

GridText fill_template(std::string_view s, const FieldValues& values, bool in_cell) {
    GridText out;
    Style style = Style::Normal;
    for (size_t i = 0; i < s.size();) {
        if (markup(s, i, style)) {
            i += 2;
            continue;
        }
        if (s[i] == '$' && i + 2 < s.size() && is_digit(s[i + 1]) && is_digit(s[i + 2])) {
            const int number = (s[i + 1] - '0') * 10 + (s[i + 2] - '0');
            size_t end = i + 3;
            while (end < s.size() && s[end] == '^') ++end;
            const int width = static_cast<int>(end - i);
            const auto it = values.find(number);
            GridText value = it == values.end() ? GridText{} : parse_markup(it->second, style);
            if (!in_cell) value = cut_to(value, width);
            for (GridChar& c : value) {
                if (c.style == Style::Normal) c.style = style;
            }
            for (int k = grid_width(value); k < width; ++k) value.push_back({" ", style});
            out.insert(out.end(), value.begin(), value.end());
            i = end;
            continue;
        }
        const size_t n = char_len(s, i);
        out.push_back({std::string(s.substr(i, n)), style});
        i += n;
    }
    return out;
}

int grid_width(const GridText& text) {
    int w = 0;
    for (const GridChar& c : text) w += c.cols();
    return w;
}

GridText cut_to(const GridText& text, int cols) {
    GridText out;
    int w = 0;
    for (const GridChar& c : text) {
        if (w + c.cols() > cols) break;
        w += c.cols();
        out.push_back(c);
    }
    return out;
}

const std::string& utf8_char(const std::string& cp932_char) {
    static std::unordered_map<std::string, std::string> cache;
    auto it = cache.find(cp932_char);
    if (it == cache.end()) {
        const std::optional<std::string> u = cp932_to_utf8(cp932_char);
        it = cache.emplace(cp932_char, u && !u->empty() ? *u : std::string(1, '?')).first;
    }
    return it->second;
}

std::string utf8_text(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size();) {
        const size_t n = char_len(s, i);
        out += utf8_char(std::string(s.substr(i, n)));
        i += n;
    }
    return out;
}

}  // namespace viewer
