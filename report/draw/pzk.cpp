// Writing the records of a drawing file, each form with the exact spacing of its columns.
#include "pzk.h"

#include "numfmt.h"

#include <initializer_list>
#include <string>

namespace {

// A record: its letter, then each integer right-aligned in its columns after one blank
// (" %4d", " %1d"; "%*d" without the blank), then the literal tail; the same bytes as the
// record's printf format, without interpreting a format for each of the many records of a drawing.
struct Field {
    int value, width;
    bool blank = true;
};

void record(TextWriter& f, const char* head, std::initializer_list<Field> fields, const char* tail = "\n") {
    thread_local std::string l;
    l.assign(head);
    for (const Field& x : fields) {
        if (x.blank) l += ' ';
        numfmt_int(l, x.value, x.width);
    }
    l += tail;
    f.put(l);
}

}  // namespace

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
    record(f_, "L", {{x1, 4}, {y1, 4}, {x2, 4}, {y2, 4}, {t, 1}, {p, 1}});
}

void Pzk::K(int x, int y, int w, int h, int angle, KAngle form, std::string_view text) {
    // tight: " %d"; the others "%*d", the blank inside the width (an angle as wide as the
    // width has none before it).
    if (form == KAngle::tight)
        record(f_, "K", {{x, 4}, {y, 4}, {w, 4}, {h, 4}, {angle, 0}}, " 2\n");
    else
        record(f_, "K", {{x, 4}, {y, 4}, {w, 4}, {h, 4}, {angle, static_cast<int>(form), false}}, " 2\n");
    // A drawing holds exactly one text line after each text record.
    f_.line(text.substr(0, text.find_first_of("\r\n")));
}

void Pzk::Y(int x1, int y1, int x2, int y2, int l, int w, int n) {
    record(f_, "Y", {{x1, 4}, {y1, 4}, {x2, 4}, {y2, 4}, {l, 4}, {w, 4}, {n, 1}});
}

void Pzk::Y_small(int x1, int y1, int x2, int y2) { record(f_, "Y", {{x1, 4}, {y1, 4}, {x2, 4}, {y2, 4}}, " 30 20 2\n"); }

void Pzk::P(int x1, int y1, int x2, int y2, int x3, int y3) {
    record(f_, "P", {{x1, 4}, {y1, 4}, {x2, 4}, {y2, 4}, {x3, 4}, {y3, 4}}, " 2\n");
}

void Pzk::A(int x, int y, int r, int p) { record(f_, "A", {{x, 4}, {y, 4}, {r, 4}, {p, 1}}); }

void Pzk::comment(std::string_view text) {
    std::string l = "# ";
    l.append(text);
    f_.line(l);
}
