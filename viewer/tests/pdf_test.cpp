// The viewer program end to end: switches, the PDF path without a window, and real runs.
#include "report_files.h"
#include "sheet_layout.h"
#include "viewer_fixture.h"

#include "cp932.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

using namespace viewer_test;
using qpx_test::TempDir;
namespace fs = std::filesystem;

namespace {

struct Shell {
    int code = -1;
    std::string out, err;
};

// Runs a command line in the folder; standard output and error are kept.
Shell run_in(const TempDir& dir, const std::string& command) {
    const fs::path out = dir / ".out", err = dir / ".err";
    const std::string line = "cd '" + dir.path().string() + "' && " + command + " >'" + out.string() + "' 2>'" +
                             err.string() + "' </dev/null";
    const int status = std::system(line.c_str());
    Shell s;
    s.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    s.out = dir.read(".out");
    s.err = dir.read(".err");
    fs::remove(out);
    fs::remove(err);
    return s;
}

std::string viewer_exe() { return "'" + (qpx_test::bin_dir() / "VIEWZOR2").string() + "'"; }

// A tool of poppler-utils (tools/install-deps installs it).
Shell poppler(const TempDir& dir, const std::string& command) {
    Shell s = run_in(dir, command);
    EXPECT_NE(s.code, 127) << "poppler-utils missing: run tools/install-deps";
    return s;
}

int pdf_pages(const TempDir& dir, const std::string& pdf) {
    const Shell info = poppler(dir, "pdfinfo " + pdf);
    const size_t at = info.out.find("Pages:");
    return at == std::string::npos ? -1 : std::atoi(info.out.c_str() + at + 6);
}

std::string pdf_outline(const TempDir& dir, const std::string& pdf) {
    const std::string xml = poppler(dir, "pdftohtml -xml -i -stdout " + pdf).out;
    const size_t a = xml.find("<outline>"), e = xml.rfind("</outline>");
    return a == std::string::npos || e == std::string::npos ? std::string() : xml.substr(a, e + 10 - a);
}

}  // namespace

TEST(ViewerProgram, Switches) {
    TempDir d;
    put(d, "P.PFM", "P.PFM\n1\npage\n");
    struct Case {
        const char* args;
        int code;
        const char* message;
    };
    const Case cases[] = {
        {"/NOTEDIT /PRINT", 1, "不明なスイッチ /PRINT です"},
        {"--pdf", 1, "不明なスイッチ --pdf です"},
        {"--pdf out.pdf", 1, "報告書のセクションリスト (CW_NN*.PDT) がありません"},   // nothing to show is not a PDF
        {"/NOTEDIT /PDTOPEN", 1, "報告書を表示する画面がありません"},     // a window needs a display; never an abort
    };
    for (const Case& c : cases) {
        const Shell s = run_in(d, "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + viewer_exe() + " " + c.args);
        EXPECT_EQ(s.code, c.code) << c.args;
        EXPECT_NE(s.err.find(c.message), std::string::npos) << c.args << ": " << s.err;
        EXPECT_FALSE(d.exists("out.pdf")) << c.args;
    }
    put_list(d, "CW_00TST.PDT", "試験", "$0  P.PFM\n$E\n");
    const Shell s = run_in(d, viewer_exe() + " --pdf no/such/folder/out.pdf");
    EXPECT_EQ(s.code, 1);
    EXPECT_NE(s.err.find("ファイル[no/such/folder/out.pdf]を作成できません"), std::string::npos) << s.err;
}

// Without a font that covers Japanese the sheets would hold empty boxes: the viewer says so and
// writes no PDF. (The system's fonts are hidden behind a fontconfig file that names a folder of
// Latin fonts only.)
TEST(ViewerProgram, WithoutAJapaneseFontNoPdf) {
    TempDir d;
    put(d, "P.PFM", "P.PFM\n1\n入力\n");
    put_list(d, "CW_00TST.PDT", "試験", "$0  P.PFM\n$E\n");
    d.write("latin.conf", "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
                          "<dir>/usr/share/fonts/truetype/dejavu</dir>\n<cachedir>" + (d / "fc-cache").string() +
                          "</cachedir>\n</fontconfig>\n");
    const Shell s = run_in(d, "FONTCONFIG_FILE='" + (d / "latin.conf").string() + "' " + viewer_exe() + " --pdf out.pdf");
    EXPECT_EQ(s.code, 1);
    EXPECT_NE(s.err.find("日本語のフォントが見つかりません"), std::string::npos) << s.err;
    EXPECT_FALSE(d.exists("out.pdf"));
}

TEST(ViewerProgram, PdfHasTheSheetsAndTheHeadingsAsItsOutline) {
    TempDir d;
    put(d, "P.PFM", "P.PFM\n40\nvalue 12.345 入 長\n" + std::string(39, '\n'));
    put_list(d, "CW_00AAA.PDT", "一", "$M0 一章\n$M1 一節\n$0  P.PFM\n$M1 二節\n$0  P.PFM\n$M2 項\n$0  P.PFM\n$E\n");
    put_list(d, "CW_30CHK.PDT", "三十", "$N0 チェックリスト\n$0  P.PFM\n$0  MISSING.PFM\n");
    const Shell s = run_in(d, viewer_exe() + " --pdf out.pdf");
    ASSERT_EQ(s.code, 0) << s.err;
    EXPECT_NE(s.err.find("MISSING.PFM がありません（CW_30CHK.PDT 5行目で指定）"), std::string::npos) << s.err;
    const viewer::Report r = viewer::layout_report(d.path());
    ASSERT_EQ(r.sheets.size(), 4u);   // one page of 40 lines a sheet, then the check list
    EXPECT_EQ(pdf_pages(d, "out.pdf"), 4);
    EXPECT_EQ(pdf_outline(d, "out.pdf"),
              "<outline>\n<item page=\"1\">一章</item>\n<outline>\n<item page=\"1\">一節</item>\n"
              "<item page=\"2\">二節</item>\n<outline>\n<item page=\"3\">項</item>\n</outline>\n</outline>\n"
              "<item page=\"4\">チェックリスト</item>\n</outline>");
    // The text of the PDF is what the sheet shows: ideographs, not the radicals whose glyphs
    // the face shares with them (U+2F0A for 入, U+2ED1 for 長).
    const std::string text = poppler(d, "pdftotext out.pdf -").out;
    EXPECT_NE(text.find("value 12.345"), std::string::npos);
    EXPECT_NE(text.find("入"), std::string::npos) << text;
    EXPECT_NE(text.find("長"), std::string::npos) << text;
    EXPECT_EQ(text.find("\u2F0A"), std::string::npos) << text;
}

// The four project fixtures through the check list, the engine and the report generator, then
// the viewer: every report that exists today renders.
TEST(ViewerProgram, RealRunsRenderToPdf) {
    for (const char* fixture : {"port_goda_allowable_seismic", "port_goda_limit_seismic", "fishing_kuroda_allowable",
                                "port_kuroda_limit_noseismic"}) {
        SCOPED_TRACE(fixture);
        TempDir d;
        fs::copy_file(fs::path(FIXTURE_DIR) / fixture / "TZN_WIN.CAL", d / "TZN_WIN.CAL");
        fs::copy_file(qpx_test::bin_dir() / "MVQPLT.DAT", d / "MVQPLT.DAT");
        d.write("CAL_DATA", qpx_test::crlf("PROJECT1\n"));
        d.write("TIMEDATE", qpx_test::crlf("24/05/17\n14:03:09\n"));
        for (const char* program : {"MVQIOCHK", "KOBU", "MVQKEEKA"}) {
            const qpx_test::RunResult run = qpx_test::run_program(program, d.path());
            ASSERT_EQ(run.exit_code, 0) << program << ": " << run.err;
        }
        const Shell s = run_in(d, viewer_exe() + " /NOTEDIT /PDTOPEN --pdf report.pdf");
        ASSERT_EQ(s.code, 0) << s.err;
        const viewer::Report r = viewer::layout_report(d.path());
        EXPECT_EQ(pdf_pages(d, "report.pdf"), static_cast<int>(r.sheets.size()));
        const std::string outline = pdf_outline(d, "report.pdf");
        for (const char* chapter : {"入力データチェックリスト", "設計条件", "外力の算定"})
            EXPECT_NE(outline.find(std::string(">") + chapter + "<"), std::string::npos) << chapter;
        // The title of the date lines and a level of the check list's first page.
        const std::string text = poppler(d, "pdftotext report.pdf -").out;
        EXPECT_NE(text.find("PROJECT1"), std::string::npos);
        const std::string page = to_utf8(d.read("CHKLST0.PFM"));
        const size_t at = page.find("上部工天端");
        ASSERT_NE(at, std::string::npos);
        std::istringstream line(page.substr(at + std::string("上部工天端").size()));
        std::string level;
        line >> level;
        EXPECT_NE(text.find(level), std::string::npos) << level;
        // No markup code reaches the page, and a search finds every word of every list's title
        // (the running head of its sheets): each run is drawn whole, not letter by letter.
        for (const char* code : {"\\U", "$U", "$S", "$Z"}) {
            EXPECT_EQ(text.find(code), std::string::npos) << code;
        }
        for (const std::string& list : viewer::section_list_names(d.path())) {
            const std::string title = to_utf8(d.read(list).substr(0, d.read(list).find('\r')));
            std::istringstream words(title);
            for (std::string word; words >> word;) {
                EXPECT_NE(text.find(word), std::string::npos) << list << ": " << word;
            }
        }
    }
}

// Outside a login session (no runtime folder in the environment) the PDF is written without
// Qt's warning about the folder, which would read as a fault of the run.
TEST(ViewerProgram, PdfOutsideALoginSessionWritesNoWarning) {
    TempDir d;
    put(d, "P.PFM", "P.PFM\n1\npage\n");
    put_list(d, "CW_00TST.PDT", "試験", "$0  P.PFM\n$E\n");
    const Shell s = run_in(d, "env -u XDG_RUNTIME_DIR -u QT_QPA_PLATFORM -u DISPLAY " + viewer_exe() + " --pdf out.pdf");
    EXPECT_EQ(s.code, 0);
    EXPECT_EQ(s.err, "");
    EXPECT_TRUE(d.exists("out.pdf"));
}
