#include "pzk.h"

#include <string>

Pzk::Pzk(const std::filesystem::path& dir, std::string_view name) { f_.open(dir, name); }

void Pzk::name_line(std::string_view name, std::string_view caption, int col) {
    std::string l(name);
    if (!caption.empty()) {
        const size_t at = col > 1 ? static_cast<size_t>(col - 1) : 0;
        l.append(l.size() + 1 < at ? at - l.size() : 1, ' ');
        l.append(caption);
    }
    f_.line(l);
}

void Pzk::height(int lines) { f_.printf("46  %2d\n", lines); }

void Pzk::L(int x1, int y1, int x2, int y2, int t, int p) {
    f_.printf("L %4d %4d %4d %4d %1d %1d\n", x1, y1, x2, y2, t, p);
}

void Pzk::K(int x, int y, int w, int h, int angle, KAngle form, std::string_view text) {
    if (form == KAngle::tight)
        f_.printf("K %4d %4d %4d %4d %d 2\n", x, y, w, h, angle);
    else
        f_.printf("K %4d %4d %4d %4d%*d 2\n", x, y, w, h, static_cast<int>(form), angle);
    // A drawing holds exactly one text line after each text record.
    f_.line(text.substr(0, text.find_first_of("\r\n")));
}

void Pzk::Y(int x1, int y1, int x2, int y2, int l, int w, int n) {
    f_.printf("Y %4d %4d %4d %4d %4d %4d %1d\n", x1, y1, x2, y2, l, w, n);
}

void Pzk::Y_small(int x1, int y1, int x2, int y2) { f_.printf("Y %4d %4d %4d %4d 30 20 2\n", x1, y1, x2, y2); }

void Pzk::P(int x1, int y1, int x2, int y2, int x3, int y3) {
    f_.printf("P %4d %4d %4d %4d %4d %4d 2\n", x1, y1, x2, y2, x3, y3);
}

void Pzk::A(int x, int y, int r, int p) { f_.printf("A %4d %4d %4d %1d\n", x, y, r, p); }

void Pzk::comment(std::string_view text) {
    std::string l = "# ";
    l.append(text);
    f_.line(l);
}
