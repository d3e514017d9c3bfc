// VIEWZOR2, the report viewer that the print command starts as "VIEWZOR2.EXE /NOTEDIT /PDTOPEN"
// in the program folder. It lays out the report set of the current folder (every CW_NN*.PDT
// with the pages and drawings they name) and shows it in a window; closing the window ends the
// program with 0. "/NOTEDIT" and "/PDTOPEN" ask for what it always does: show, not edit, the
// section lists of the folder. How the report set is laid out (sheet, font, margins, flow,
// "$R", "$H", "$1") is written down in sheet_layout.h.
//
// "--pdf FILE" writes the same sheets to FILE without a window (exit 0, or 1 with a message
// when the file cannot be written or the folder holds no section list). Pages or drawings that
// are missing or damaged are listed on standard error in both cases.
#include "sheet_layout.h"
#include "sheet_painter.h"
#include "viewer_window.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

int usage(const char* arg) {
    std::fprintf(stderr, "VIEWZOR2: unknown switch %s\n", arg);
    std::fprintf(stderr, "usage: VIEWZOR2 [/NOTEDIT] [/PDTOPEN] | VIEWZOR2 --pdf FILE\n");
    return 1;
}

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
        std::string error;
        if (!viewer::write_pdf(report, QString::fromLocal8Bit(pdf.c_str()), error)) {
            std::fprintf(stderr, "VIEWZOR2: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }
    // Without a display Qt would abort; say why instead.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "VIEWZOR2: no display to show the report on (VIEWZOR2 --pdf FILE writes it)\n");
        return 1;
    }
    QApplication app(argc, argv);
    viewer::ViewerWindow window(report);
    window.show();
    app.exec();
    return 0;
}
