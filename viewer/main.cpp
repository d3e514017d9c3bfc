// VIEWZOR2, the report viewer that the print command starts as "VIEWZOR2.EXE /NOTEDIT /PDTOPEN"
// in the program folder. It lays out the report set of the current folder (every CW_NN*.PDT
// with the pages and drawings they name) and shows it in a window; closing the window ends the
// program with 0. "/NOTEDIT" and "/PDTOPEN" ask for what it always does: show, not edit, the
// section lists of the folder. How the report set is laid out (sheet, font, margins, flow,
// "$R", "$H", "$1") is written down in sheet_layout.h.
//
// "--pdf FILE" writes the same sheets to FILE without a window (exit 0, or 1 with a message
// when the file cannot be written, the folder holds no section list or no font covers Japanese).
// Pages or drawings that
// are missing or damaged are listed on standard error in both cases.
#include "alt_letters.h"
#include "display_check.h"
#include "sheet_layout.h"
#include "sheet_painter.h"
#include "viewer_window.h"
#include "window_keys.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

int usage(const char* arg) {
    std::fprintf(stderr, "VIEWZOR2: 不明なスイッチ %s です\n", arg);
    std::fprintf(stderr, "使い方: VIEWZOR2 [/NOTEDIT] [/PDTOPEN] | VIEWZOR2 --pdf ファイル\n");
    return 1;
}

// The sheets are Japanese text: without a font that covers Japanese they would show empty boxes
// or nothing, so a missing one is said at once, never left to the sheets. The message itself is
// drawn without that font, so an English sentence that needs none stands beside it.
const char* const kNoJapaneseFont =
    "日本語のフォントが見つかりません。報告書の日本語が表示できません。\n"
    "日本語のフォント（パッケージ fonts-noto-cjk）をインストールしてください。\n"
    "No Japanese font is installed: install the package fonts-noto-cjk to show the report.";

bool has_japanese_font() { return !QFontDatabase::families(QFontDatabase::Japanese).isEmpty(); }

}  // namespace

int main(int argc, char** argv) {
    std::string pdf;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "/NOTEDIT") == 0 || std::strcmp(argv[i], "/PDTOPEN") == 0) continue;
        if (std::strcmp(argv[i], "--pdf") == 0 && i + 1 < argc && pdf.empty()) {
            pdf = argv[++i];
            continue;
        }
        return usage(argv[i]);
    }
    const viewer::Report report = viewer::layout_report(std::filesystem::current_path());
    for (const std::string& p : report.problems) std::fprintf(stderr, "VIEWZOR2: %s\n", p.c_str());

    if (!pdf.empty()) {
        if (report.lists == 0) return 1;
        // No window: the PDF needs no display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // Qt looks into the session's runtime folder while it starts, and outside a login session
        // (a batch job, a service) warns that there is none. The PDF needs nothing from a session:
        // a private folder for the run (mode 0700, removed at the end) stands in for it.
        QTemporaryDir runtime;
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid())
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        QGuiApplication app(argc, argv);
        if (!has_japanese_font()) {
            std::fprintf(stderr, "VIEWZOR2: %s\n", kNoJapaneseFont);
            return 1;
        }
        std::string error;
        if (!viewer::write_pdf(report, QString::fromLocal8Bit(pdf.c_str()), error)) {
            std::fprintf(stderr, "VIEWZOR2: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }
    // Without a display, or on one that does not answer, Qt would abort; say why instead, with an
    // English line that reads where the terminal shows no Japanese.
    const vbui::DisplayCheck display = vbui::checkDisplay(argc, argv);
    if (display.kind == vbui::DisplayCheck::Kind::none) {
        std::fprintf(stderr, "VIEWZOR2: 報告書を表示する画面がありません（VIEWZOR2 --pdf ファイル で PDF に書き出せます）\n"
                             "VIEWZOR2: no display to show the report on (VIEWZOR2 --pdf FILE writes it to a PDF)\n");
        return 1;
    }
    if (display.kind == vbui::DisplayCheck::Kind::unreachable) {
        std::fprintf(stderr,
                     "VIEWZOR2: 画面 %s に接続できません（VIEWZOR2 --pdf ファイル で PDF に書き出せます）\n"
                     "VIEWZOR2: cannot connect to the display %s (VIEWZOR2 --pdf FILE writes the report to a PDF)\n",
                     display.name.c_str(), display.name.c_str());
        return 1;
    }
    if (display.kind == vbui::DisplayCheck::Kind::silent) {
        std::fprintf(stderr,
                     "VIEWZOR2: 画面 %s が%d秒待っても応答しません（VIEWZOR2 --pdf ファイル で PDF に書き出せます）\n"
                     "VIEWZOR2: the display %s gave no answer in %d seconds (VIEWZOR2 --pdf FILE writes the report to a "
                     "PDF)\n",
                     display.name.c_str(), vbui::kDisplayWaitSeconds, display.name.c_str(), vbui::kDisplayWaitSeconds);
        return 1;
    }
    if (display.onX) qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    vbui::IgnoreUnusedAltLetters(app);
    if (!has_japanese_font())
        QMessageBox::warning(nullptr, QStringLiteral("VIEWZOR2"), QString::fromUtf8(kNoJapaneseFont));
    viewer::ViewerWindow window(report);
    QObject::connect(&window, &viewer::ViewerWindow::closed, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    window.markTransient();
    window.show();
    app.exec();
    return 0;
}
