#include "viewer_fixture.h"

#include "cp932.h"

#include <algorithm>

namespace viewer_test {

using namespace viewer;

void put(const qpx_test::TempDir& dir, const std::string& name, const std::string& utf8) {
    dir.write(name, qpx_test::crlf(sj(utf8)));
}

void put_list(const qpx_test::TempDir& dir, const std::string& name, const std::string& title,
              const std::string& lines) {
    put(dir, name, title + "\n  24   5  17  14   3   9        HARBOR-A\n" + lines);
}

std::string grid_line(const Sheet& sheet, int line) {
    std::vector<std::string> cells(300, " ");
    for (const TextRun& r : sheet.texts) {
        const int centre = r.y - r.h / 2 - geom::kBodyY;   // a run belongs to the line its box centre is on
        if (r.angle != 0 || centre < 0 || centre / geom::kLine != line) continue;
        int col = (r.x - geom::kBodyX) / geom::kCol;
        size_t k = 0;
        for (size_t i = 0; i < r.text.size(); ++k) {
            const unsigned char c = static_cast<unsigned char>(r.text[i]);
            const size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
            const int w = k < r.cols.size() ? r.cols[k] : 1;
            if (col >= 0 && col + w <= static_cast<int>(cells.size())) {
                cells[static_cast<size_t>(col)] = r.text.substr(i, n);
                if (w == 2) cells[static_cast<size_t>(col) + 1] = "";
            }
            col += w;
            i += n;
        }
    }
    std::string out;
    for (const std::string& c : cells) out += c;
    out.erase(out.find_last_not_of(' ') + 1);
    return out;
}

int sheet_with(const Report& report, const std::string& text) {
    for (size_t s = 0; s < report.sheets.size(); ++s)
        for (const TextRun& r : report.sheets[s].texts)
            if (r.text.find(text) != std::string::npos) return static_cast<int>(s);
    return -1;
}

bool has_line(const Sheet& sheet, const LineItem& line) {
    return std::find(sheet.lines.begin(), sheet.lines.end(), line) != sheet.lines.end();
}

}  // namespace viewer_test
