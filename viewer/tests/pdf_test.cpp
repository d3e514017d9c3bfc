// The viewer program end to end: switches, the PDF path without a window, and real runs.
#include "report_files.h"
#include "sheet_layout.h"
#include "superscript.h"
#include "viewer_fixture.h"

#include "cp932.h"
#include "run_outputs.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace viewer_test;
using qpx_test::TempDir;
namespace fs = std::filesystem;

namespace {

// The text of the PDF, page by page (pdftotext ends each page with a form feed).
std::vector<std::string> pdf_page_texts(const TempDir& dir, const std::string& pdf) {
    const std::string all = poppler(dir, "pdftotext " + pdf + " -").out;
    std::vector<std::string> pages;
    size_t from = 0;
    for (size_t ff = all.find('\f'); ff != std::string::npos; from = ff + 1, ff = all.find('\f', from))
        pages.push_back(all.substr(from, ff - from));
    return pages;
}

// The text without its blanks and line ends: a PDF reader puts blanks where it sees gaps, and a
// word of the page must be found whatever it made of the gaps around it.
std::string without_blanks(const std::string& utf8) {
    std::string out;
    for (size_t i = 0; i < utf8.size(); ++i) {
        if (utf8.compare(i, 3, "\u3000") == 0) {
            i += 2;
            continue;
        }
        if (utf8[i] != ' ' && utf8[i] != '\n' && utf8[i] != '\r' && utf8[i] != '\t') out += utf8[i];
    }
    return out;
}

// The words of a text run: its characters between blanks (half-width or full-width).
std::vector<std::string> words_of(const std::string& utf8) {
    std::vector<std::string> words(1);
    for (size_t i = 0; i < utf8.size(); ++i) {
        const bool wide = utf8.compare(i, 3, "\u3000") == 0;
        if (wide || utf8[i] == ' ') {
            if (!words.back().empty()) words.emplace_back();
            if (wide) i += 2;
            continue;
        }
        words.back() += utf8[i];
    }
    if (words.back().empty()) words.pop_back();
    return words;
}

// The characters of a text run but its blanks, each on its own.
std::vector<std::string> characters_of(const std::string& utf8) {
    std::vector<std::string> out;
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        const size_t n = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        const std::string one = utf8.substr(i, n);
        if (one != " " && one != "\u3000") out.push_back(one);
        i += n;
    }
    return out;
}

// A project fixture through the check list, the engine and the report generator into dir.
void generate_report(const TempDir& d, const char* fixture) {
    fs::copy_file(fs::path(FIXTURE_DIR) / fixture / "TZN_WIN.CAL", d / "TZN_WIN.CAL");
    fs::copy_file(qpx_test::bin_dir() / "MVQPLT.DAT", d / "MVQPLT.DAT");
    d.write("CAL_DATA", qpx_test::crlf("PROJECT1\n"));
    d.write("TIMEDATE", qpx_test::crlf("24/05/17\n14:03:09\n"));
    for (const char* program : {"MVQIOCHK", "KOBU", "MVQKEEKA"}) {
        const qpx_test::RunResult run = qpx_test::run_program(program, d.path());
        ASSERT_EQ(run.exit_code, 0) << program << ": " << run.err;
    }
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
    };
    for (const Case& c : cases) {
        const Shell s = run_in(d, "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + viewer_exe() + " " + c.args);
        EXPECT_EQ(s.code, c.code) << c.args;
        EXPECT_NE(s.err.find(c.message), std::string::npos) << c.args << ": " << s.err;
        EXPECT_FALSE(d.exists("out.pdf")) << c.args;
    }
    // A PDF that cannot be made is said in the viewer's words alone: no warning of Qt's before them.
    put_list(d, "CW_00TST.PDT", "試験", "$0  P.PFM\n$E\n");
    fs::create_directory(d / "a-folder");
    for (const char* target : {"no/such/folder/out.pdf", "a-folder"}) {
        const Shell s = run_in(d, viewer_exe() + " --pdf " + target);
        EXPECT_EQ(s.code, 1);
        EXPECT_EQ(s.err, std::string("VIEWZOR2: ファイル[") + target + "]を作成できません\n");
    }
}

// A window needs a display: without one, or on one that does not answer, the viewer says so in
// a Japanese and an English line naming the display, and ends with code 1, never Qt's abort.
TEST(ViewerProgram, WithoutADisplayOrOnOneThatDoesNotAnswerItSaysSo) {
    TempDir d;
    put(d, "P.PFM", "P.PFM\n1\npage\n");
    put_list(d, "CW_00TST.PDT", "試験", "$0  P.PFM\n$E\n");
    int n = 77;  // a display number nothing serves here
    while (fs::exists("/tmp/.X11-unix/X" + std::to_string(n))) ++n;
    const std::string display = ":" + std::to_string(n);
    const std::string none =
        "VIEWZOR2: 報告書を表示する画面がありません（VIEWZOR2 --pdf ファイル で PDF に書き出せます）\n"
        "VIEWZOR2: no display to show the report on (VIEWZOR2 --pdf FILE writes it to a PDF)\n";
    const std::string gone = "VIEWZOR2: 画面 " + display +
                             " に接続できません（VIEWZOR2 --pdf ファイル で PDF に書き出せます）\n"
                             "VIEWZOR2: cannot connect to the display " + display +
                             " (VIEWZOR2 --pdf FILE writes the report to a PDF)\n";
    const std::pair<std::string, std::string> cases[] = {
        {"", none},
        {"QT_QPA_PLATFORM=xcb", none},
        {"DISPLAY=" + display, gone},
        {"QT_QPA_PLATFORM=xcb DISPLAY=" + display, gone},
        {"WAYLAND_DISPLAY=wayland-77 DISPLAY=" + display, gone},  // no Wayland session: Qt takes X
        // A Wayland display whose compositor is gone: said of it where Qt would take it; in a
        // Wayland session with an X display, the X display is the one tried.
        {"XDG_RUNTIME_DIR=" + d.path().string() + " WAYLAND_DISPLAY=wayland-77",
         "VIEWZOR2: 画面 wayland-77 に接続できません（VIEWZOR2 --pdf ファイル で PDF に書き出せます）\n"
         "VIEWZOR2: cannot connect to the display wayland-77 (VIEWZOR2 --pdf FILE writes the report to a PDF)\n"},
        {"XDG_RUNTIME_DIR=" + d.path().string() + " XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-77 DISPLAY=" + display,
         gone},
    };
    for (const auto& [environment, said] : cases) {
        const Shell s = run_in(d, "timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE " +
                                      environment + " " + viewer_exe() + " /NOTEDIT /PDTOPEN");
        EXPECT_EQ(s.code, 1) << environment;
        EXPECT_EQ(s.err, said) << environment;
    }
    // An X server that takes the connection and never answers (a stopped one): its port listens,
    // nothing reads. The check gives up after a few seconds and says so.
    const int server = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(server, 0);
    // Far from the display number above: the X library tries a local display's TCP port when
    // its socket is missing, and a listener there would make that display a silent one.
    int port = 6150;
    for (;; ++port) {
        ASSERT_LT(port, 6250);
        sockaddr_in at{};
        at.sin_family = AF_INET;
        at.sin_port = htons(static_cast<uint16_t>(port));
        at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(server, reinterpret_cast<const sockaddr*>(&at), sizeof at) == 0) break;
    }
    ASSERT_EQ(::listen(server, 4), 0);
    const std::string silent = "127.0.0.1:" + std::to_string(port - 6000);
    const Shell quiet = run_in(d, "timeout 60 env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=" + silent + " " +
                                      viewer_exe() + " /NOTEDIT /PDTOPEN");
    ::close(server);
    EXPECT_EQ(quiet.code, 1);
    EXPECT_EQ(quiet.err, "VIEWZOR2: 画面 " + silent + " が5秒待っても応答しません（VIEWZOR2 --pdf ファイル で PDF に書き出せます）\n"
                         "VIEWZOR2: the display " + silent + " gave no answer in 5 seconds (VIEWZOR2 --pdf FILE writes the "
                         "report to a PDF)\n");
    // The PDF needs no display, whatever DISPLAY names.
    const Shell s = run_in(d, "env -u QT_QPA_PLATFORM DISPLAY=" + display + " " + viewer_exe() + " --pdf out.pdf");
    EXPECT_EQ(s.code, 0) << s.err;
    EXPECT_TRUE(d.exists("out.pdf"));
}

// A PDF whose write fails leaves the earlier PDF of that name as it was and no part of a PDF
// beside it, and the message names the file and, where it can, the failure: a write refused by
// the file size limit (injected: the same path, whatever the machine allows), a full disk and a
// folder made read-only (a small file system of the test's own, see below).
TEST(ViewerProgram, AFailedPdfLeavesTheEarlierOneWhole) {
    TempDir d;
    put(d, "P.PFM", "P.PFM\n1\npage\n");
    put_list(d, "CW_00TST.PDT", "試験", "$0  P.PFM\n$E\n");
    const std::string earlier = "an earlier report, whole\r\n";
    const auto entries = [](const fs::path& folder) {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    };
    {
        SCOPED_TRACE("file size limit");
        const fs::path out = d / "out";
        fs::create_directory(out);
        d.write("out/report.pdf", earlier);
        const Shell s = run_in(d, "trap '' XFSZ; ulimit -f 4; " + viewer_exe() + " --pdf out/report.pdf");
        EXPECT_EQ(s.code, 1);
        EXPECT_EQ(s.err, "VIEWZOR2: ファイル[out/report.pdf]に書き込めません\n");
        EXPECT_EQ(d.read("out/report.pdf"), earlier);
        EXPECT_EQ(entries(out), std::vector<std::string>{"report.pdf"});
    }
    // The small file system is mounted in a mount namespace of the test's own, so that whoever
    // runs the tests can: a normal user in a user namespace of their own (which Debian allows by
    // default), root without one where a container forbids them. Inside, the user is root of
    // the namespace, to whom folder permissions mean nothing, so the read-only folder is the
    // file system made read-only, for root and user alike. The mount ends with the namespace;
    // after each case the script copies out the PDF of that name and the listing of the folder.
    fs::create_directory(d / "mnt");
    std::string unshare;
    for (const char* way : {"unshare --user --map-root-user --mount", "unshare --mount"})
        if (run_in(d, std::string(way) + " mount -t tmpfs -o size=16k tmpfs mnt").code == 0) {
            unshare = way;
            break;
        }
    if (unshare.empty())
        GTEST_SKIP() << "no mount namespace can be made here (user namespaces are turned off, and the tests do not "
                        "run as root): the full disk and the read-only folder are not tried";
    d.write("earlier.pdf", earlier);
    // What the disk holds besides the earlier report fills it but for a page of 4 kB, less than
    // the smallest PDF (some 7 kB).
    const std::string viewer = viewer_exe() + " --pdf mnt/report.pdf";
    d.write("cases.sh", "keep() { echo $? >$1.code; cp mnt/report.pdf $1.pdf; ls mnt >$1.ls; }\n"
                        "mount -t tmpfs -o size=128k tmpfs mnt && cp earlier.pdf mnt/report.pdf &&\n"
                        "  head -c 120k /dev/zero >mnt/filler || exit 2\n" +
                        viewer + " 2>full.err; keep full\n"
                        "rm mnt/filler\n"
                        "mount -o remount,bind,ro mnt || exit 3\n" +
                        viewer + " 2>ro.err; keep ro\n"
                        "mount -o remount,bind,rw mnt || exit 4\n" +
                        viewer + " 2>room.err; keep room\n");
    const Shell ns = run_in(d, unshare + " sh cases.sh");
    ASSERT_EQ(ns.code, 0) << "the small file system could not be set up with " << unshare << ": " << ns.err;
    const std::string refused = "VIEWZOR2: ファイル[mnt/report.pdf]に書き込めません";
    const struct {
        const char* name;
        int code;
        std::string err;
        bool kept;                              // the earlier PDF is there as it was
        std::vector<std::string> entries;
    } cases[] = {
        {"full", 1, refused + "（ディスクの空きがありません）\n", true, {"filler", "report.pdf"}},
        {"ro", 1, refused + "（フォルダーが読み取り専用です）\n", true, {"report.pdf"}},
        {"room", 0, "", false, {"report.pdf"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = c.name;
        EXPECT_EQ(d.read(name + ".code"), std::to_string(c.code) + "\n");
        EXPECT_EQ(d.read(name + ".err"), c.err);
        const std::string pdf = d.read(name + ".pdf");
        if (c.kept)
            EXPECT_EQ(pdf, earlier);
        else
            EXPECT_EQ(pdf_pages(d, name + ".pdf"), 1);
        std::string listing;
        for (const auto& e : c.entries) listing += e + "\n";
        EXPECT_EQ(d.read(name + ".ls"), listing);
    }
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
    // The window shows the message in whatever font there is: one line of it needs no Japanese
    // and names the package.
    std::istringstream lines(s.err);
    bool latin = false;
    for (std::string line; std::getline(lines, line);)
        latin = latin || (line.find("fonts-noto-cjk") != std::string::npos && line.find("Japanese font") != std::string::npos &&
                          std::all_of(line.begin(), line.end(), [](char c) { return c >= ' ' && c <= '~'; }));
    EXPECT_TRUE(latin) << s.err;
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

// A search or a copy in a PDF reader gives the characters the page shows: the text layer names
// each glyph by the character drawn, not by another code point whose glyph the face shares
// (U+2027 for ・, U+2215 for ／, U+301C for ～, U+2212 for －, U+00A2 for ￠ ...).
TEST(ViewerProgram, TextLayerNamesTheCharactersThePageShows) {
    const char* const texts[] = {
        "kN・m",  "1／2",   "0～5",  "－3.0", "a∥b", "￠", "￡", "￢", "￤", "＼",  "入",   "長",
        "―", "…", "‥", "±", "×", "÷", "°", "′", "″", "ⅰⅱⅲ", "√",  "①",   "㎡",
    };
    std::string body;
    for (const char* t : texts) body += std::string(t) + " ";
    TempDir d;
    put(d, "P.PFM", "P.PFM\n1\n" + body + "\n");
    put_list(d, "CW_00TST.PDT", "試験", "$0  P.PFM\n$E\n");
    const Shell s = run_in(d, viewer_exe() + " --pdf out.pdf");
    ASSERT_EQ(s.code, 0) << s.err;
    const std::string text = poppler(d, "pdftotext out.pdf -").out;
    for (const char* t : texts) EXPECT_NE(text.find(t), std::string::npos) << t << " in " << text;
    for (const char* wrong : {"\u2027", "\u2215", "\u301C", "\u2212", "\u2F0A"})
        EXPECT_EQ(text.find(wrong), std::string::npos) << wrong << " in " << text;
}

// Raised text reads as superscript characters, where every character of it has one: a copied
// 18.5×10³ is that number, not 18.5×103. A raised text that would read as another number with
// part of it raised (a fraction) reads as written. The page looks as it did.
TEST(ViewerProgram, RaisedTextReadsAsSuperscriptCharacters) {
    struct Case {
        const char* page;   // a page line, "$U" raising up to "$Z"
        const char* text;   // what a PDF reader finds
    };
    const Case cases[] = {
        {"E = 18.5×10$U3$Z N/mm$U2$Z", "E = 18.5×10³ N/mm²"},
        {"γ = 10.1 kN/m$U3$Z", "γ = 10.1 kN/m³"},
        {"k = 2.0×10$U-4$Z m/s", "k = 2.0×10⁻⁴ m/s"},
        {"s$U-1$Z", "s⁻¹"},
        {"c$U(n+1)$Z", "c⁽ⁿ⁺¹⁾"},
        {"B$U1/3$Z", "B1/3"},
        {"x$U0.5$Z", "x0.5"},
        {"a$S2$Z", "a2"},   // lowered text is not raised
    };
    std::string lines;
    for (const Case& c : cases) lines += std::string(c.page) + "\n";
    TempDir d;
    put(d, "P.PFM", "P.PFM\n" + std::to_string(std::size(cases)) + "\n" + lines);
    put_list(d, "CW_00TST.PDT", "試験", "$0  P.PFM\n$E\n");
    const Shell s = run_in(d, viewer_exe() + " --pdf out.pdf");
    ASSERT_EQ(s.code, 0) << s.err;
    const std::string text = poppler(d, "pdftotext -layout out.pdf -").out;
    for (const Case& c : cases) EXPECT_NE(text.find(c.text), std::string::npos) << c.text << " in " << text;
    EXPECT_EQ(text.find("103"), std::string::npos) << text;
    EXPECT_EQ(text.find("m3"), std::string::npos) << text;
}

// Over every page of three real reports: every word of every text that a page shows, as the
// report files give it, is found by a PDF reader on that page. A reader cuts a turned text of a
// drawing (a pile's "φ1500" along the pile) into pieces as it likes: its characters are found.
TEST(ViewerProgram, EveryTextOfARealReportIsFoundOnItsPage) {
    for (const char* fixture : {"port_goda_allowable_seismic", "fishing_kuroda_allowable", "port_kuroda_limit_noseismic"}) {
        SCOPED_TRACE(fixture);
        TempDir d;
        generate_report(d, fixture);
        const Shell s = run_in(d, viewer_exe() + " --pdf report.pdf");
        ASSERT_EQ(s.code, 0) << s.err;
        const viewer::Report r = viewer::layout_report(d.path());
        const std::vector<std::string> pages = pdf_page_texts(d, "report.pdf");
        ASSERT_EQ(pages.size(), r.sheets.size());
        int missing = 0;
        for (size_t p = 0; p < pages.size(); ++p) {
            const std::string page = without_blanks(pages[p]);
            for (const viewer::TextRun& run : r.sheets[p].texts) {
                // Raised text reads as its superscript characters where it has them.
                const std::optional<std::string> up = run.raised ? viewer::superscript_text(run.text) : std::nullopt;
                const std::string shown = up ? *up : run.text;
                for (const std::string& word : run.angle == 0 ? words_of(shown) : characters_of(shown)) {
                    if (page.find(word) != std::string::npos) continue;
                    if (++missing <= 20) ADD_FAILURE() << "page " << p + 1 << ": \"" << word << "\" of \"" << shown << "\"";
                }
            }
        }
        EXPECT_EQ(missing, 0);
    }
}

// The four project fixtures through the check list, the engine and the report generator, then
// the viewer: every report that exists today renders.
TEST(ViewerProgram, RealRunsRenderToPdf) {
    for (const char* fixture : {"port_goda_allowable_seismic", "port_goda_limit_seismic", "fishing_kuroda_allowable",
                                "port_kuroda_limit_noseismic"}) {
        SCOPED_TRACE(fixture);
        TempDir d;
        ASSERT_NO_FATAL_FAILURE(generate_report(d, fixture));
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

// An earlier run's report with one of its outputs made unremovable (a folder of its name, with
// something in it): the run's first program names it and ends with 1, every other output of the
// earlier run is gone, and the viewer has nothing of that run to write (it says so and writes
// no PDF).
TEST(ViewerProgram, ARunRefusedForAnEarlierOutputThatStayedLeavesNothingToPrint) {
    TempDir earlier;
    ASSERT_NO_FATAL_FAILURE(generate_report(earlier, "fishing_kuroda_allowable"));
    const std::vector<std::string> lists = viewer::section_list_names(earlier.path());
    ASSERT_GT(lists.size(), 2u);
    for (const std::string& stuck : {std::string("CW_KEKKA.DAT"), lists.back(), std::string("CHKLST0.PFM")}) {
        SCOPED_TRACE(stuck);
        TempDir d;
        for (const auto& e : fs::directory_iterator(earlier.path())) fs::copy_file(e.path(), d / e.path().filename().string());
        fs::remove(d / stuck);
        fs::create_directories(d / stuck / "inside");
        const qpx_test::RunResult run = qpx_test::run_program("MVQIOCHK", d.path());
        EXPECT_EQ(run.exit_code, 1);
        EXPECT_EQ(run.err, "前回の計算結果のファイル[" + stuck + "]を削除できません\n");
        for (const auto& e : fs::directory_iterator(d.path())) {
            const std::string name = e.path().filename().string();
            EXPECT_TRUE(name == stuck || !run_outputs::owner(name)) << name << " of the earlier run stayed";
        }
        const Shell s = run_in(d, viewer_exe() + " /NOTEDIT /PDTOPEN --pdf report.pdf");
        EXPECT_EQ(s.code, 1);
        EXPECT_NE(s.err.find("報告書のセクションリスト (CW_NN*.PDT) がありません"), std::string::npos) << s.err;
        EXPECT_FALSE(d.exists("report.pdf"));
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
