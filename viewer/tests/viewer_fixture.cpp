// Running commands and the PDF tools in a test folder, writing its files, finding lines on a sheet.
#include "viewer_fixture.h"

#include "cp932.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>

namespace viewer_test {

using namespace viewer;
namespace fs = std::filesystem;

Shell run_in(const qpx_test::TempDir& dir, const std::string& command) {
    const fs::path out = dir / ".out", err = dir / ".err";
    // Only the last command of a list or pipeline has its output caught, as the redirections stand
    // at the end; the empty standard input keeps a tool that reads it from waiting.
    const std::string line = "cd '" + dir.path().string() + "' && " + command + " >'" + out.string() + "' 2>'" +
                             err.string() + "' </dev/null";
    const int status = std::system(line.c_str());
    Shell s;
    // A command the shell can't find gives 127, which poppler() looks for; -1 means that the shell
    // itself did not exit normally.
    s.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    s.out = dir.read(".out");
    s.err = dir.read(".err");
    fs::remove(out);
    fs::remove(err);
    return s;
}

std::string viewer_exe() { return "'" + (qpx_test::bin_dir() / "VIEWZOR2").string() + "'"; }

Shell poppler(const qpx_test::TempDir& dir, const std::string& command) {
    Shell s = run_in(dir, command);
    // EXPECT rather than ASSERT, which can't be used in a function that returns a value: the
    // caller still gets the failed result.
    EXPECT_NE(s.code, 127) << "poppler-utils missing: run tools/install-deps";
    return s;
}

int pdf_pages(const qpx_test::TempDir& dir, const std::string& pdf) {
    const Shell info = poppler(dir, "pdfinfo " + pdf);
    const size_t at = info.out.find("Pages:");
    // 6 is the length of "Pages:"; atoi skips the blanks after it, so "Pages:   3" gives 3.
    return at == std::string::npos ? -1 : std::atoi(info.out.c_str() + at + 6);
}

std::string pdf_outline(const qpx_test::TempDir& dir, const std::string& pdf) {
    const std::string xml = poppler(dir, "pdftohtml -xml -i -stdout " + pdf).out;
    const size_t a = xml.find("<outline>"), e = xml.rfind("</outline>");
    // From the first opening tag to the last closing one, so nested outlines stay whole; 10 is the
    // length of the closing tag.
    return a == std::string::npos || e == std::string::npos ? std::string() : xml.substr(a, e + 10 - a);
}

void put(const qpx_test::TempDir& dir, const std::string& name, const std::string& utf8) {
    dir.write(name, qpx_test::crlf(sj(utf8)));
}

void put_list(const qpx_test::TempDir& dir, const std::string& name, const std::string& title,
              const std::string& lines) {
    put(dir, name, title + "\n  24   5  17  14   3   9        HARBOR-A\n" + lines);
}

std::string grid_line(const Sheet& sheet, int line) {
    // One string a column, since a UTF-8 character may take several bytes.
    std::vector<std::string> cells(300, " ");
    for (const TextRun& r : sheet.texts) {
        const int centre = r.y - r.h / 2 - geom::kBodyY;   // a run belongs to the line its box centre is on
        if (r.angle != 0 || centre < 0 || centre / geom::kLine != line) continue;
        int col = (r.x - geom::kBodyX) / geom::kCol;
        size_t k = 0;
        for (size_t i = 0; i < r.text.size(); ++k) {
            const unsigned char c = static_cast<unsigned char>(r.text[i]);
            // The lead byte tells the character's length in bytes; i counts bytes while k counts
            // characters, as cols does.
            const size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
            const int w = k < r.cols.size() ? r.cols[k] : 1;
            if (col >= 0 && col + w <= static_cast<int>(cells.size())) {
                cells[static_cast<size_t>(col)] = r.text.substr(i, n);
                // The emptied second cell keeps later columns in place without adding a blank: "設"
                // at column 0 and "a" at column 2 read "設a".
                if (w == 2) cells[static_cast<size_t>(col) + 1] = "";
            }
            col += w;
            i += n;
        }
    }
    std::string out;
    for (const std::string& c : cells) out += c;
    // On a blank line find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is
    // empty.
    out.erase(out.find_last_not_of(' ') + 1);
    return out;
}

// The text must lie within a single run, and the first sheet that has it wins.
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
