// PDF保存: the name and folder it proposes, the messages for a folder or name it cannot use, and
// its dialog, which speaks Japanese like the rest of the viewer.
#include "pdf_target.h"
#include "sheet_layout.h"
#include "viewer_fixture.h"
#include "viewer_window.h"

#include "cp932.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace viewer;
using namespace viewer_test;
namespace fs = std::filesystem;

namespace {

QString q(const fs::path& p) { return QString::fromStdString(p.string()); }

std::string repeat(const std::string& text, int times) {
    std::string out;
    for (int k = 0; k < times; ++k) out += text;
    return out;
}

// The variable set for one test, as it was before afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const QString& value) : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value.toUtf8());
    }
    ~ScopedEnv() {
        if (had_) qputenv(name_, old_);
        else qunsetenv(name_);
    }

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

}  // namespace

// The folder: the project's, unless it is the run folder or the program folder (however it is
// spelt) or is gone; else the user's project folder, made when missing. A folder it cannot make
// is named; with none usable the dialog starts at home, never in the run folder.
TEST(PdfProposal, TheProjectsFolderElseTheUsersNeverTheRunOrProgramFolder) {
    qpx_test::TempDir run, program, project, home;
    run.write("CAL_DATA", qpx_test::crlf(sj("岸壁Ａ") + "\n"));
    fs::create_directory_symlink(run.path(), home / "run-link");
    home.write("a-file", "x");
    const QString user = q(home / "projects");
    struct Case {
        const char* what;
        QString project, user, folder;
        QString problem;
    };
    const Case cases[] = {
        {"the project's folder", q(project.path()), user, q(project.path()), ""},
        {"spelt with a trailing slash", q(project.path()) + "/", user, q(project.path()), ""},
        {"the run folder", q(run.path()), user, user, ""},
        {"the run folder by a link", q(home / "run-link"), user, user, ""},
        {"the program folder", q(program.path()), user, user, ""},
        {"none given", "", user, user, ""},
        {"a folder that has gone", q(project / "gone"), user, user, ""},
        {"no folder can be made", q(run.path()), q(home / "a-file" / "projects"), QDir::homePath(),
         "フォルダ " + q(home / "a-file" / "projects") + " を作成できません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(home / "projects");
        const PdfProposal p = propose_pdf({q(run.path()), q(program.path()), c.project, c.user}, "HARBOR-A");
        EXPECT_EQ(p.path, c.folder + "/岸壁Ａ.pdf");
        EXPECT_EQ(p.problems.join("\n"), c.problem);
        if (c.folder == user) {
            EXPECT_TRUE(fs::is_directory(home / "projects"));
        }
    }
}

// The name: CAL_DATA's project name (found whatever the case of its file name, without its
// blanks); without one the report's title; a name that cannot be read or cannot be a file name
// is named in a message and the title stands in.
TEST(PdfProposal, TheNameIsTheProjectNameOfCalData) {
    struct Case {
        const char* file;   // "" for no CAL_DATA
        std::string bytes;
        std::string name;
        std::string problem;
        bool fifo = false;   // CAL_DATA is a FIFO with no writer
    };
    const Case cases[] = {
        {"CAL_DATA", sj("護岸 第２工区") + "\r\n", "護岸 第２工区", ""},
        {"cal_data", "  PROJECT1  \r\n", "PROJECT1", ""},
        {"", "", "HARBOR-A", ""},
        {"CAL_DATA", "\r\n", "HARBOR-A", ""},
        {"CAL_DATA", "AB\x81\r\n", "HARBOR-A", "CAL_DATA のプロジェクト名「AB\\x81」はファイル名に使えません。"},
        {"CAL_DATA", "a/b\r\n", "HARBOR-A", "CAL_DATA のプロジェクト名「a/b」はファイル名に使えません。"},
        {"CAL_DATA", "..\r\n", "HARBOR-A", "CAL_DATA のプロジェクト名「..」はファイル名に使えません。"},
        {"CAL_DATA", "", "HARBOR-A", "", true},   // never waits for a writer
        // Blanks only, full-width ones too, name nothing a user finds again.
        {"CAL_DATA", sj("　　") + "\r\n", "HARBOR-A", "CAL_DATA のプロジェクト名「　　」は空白だけのため、ファイル名に使えません。"},
        {"CAL_DATA", " \t \r\n", "HARBOR-A", "CAL_DATA のプロジェクト名「 \t 」は空白だけのため、ファイル名に使えません。"},
        // A file name takes 255 bytes (UTF-8 on Linux, whatever CAL_DATA's cp932 takes).
        {"CAL_DATA", std::string(251, 'A') + "\r\n", std::string(251, 'A'), ""},
        {"CAL_DATA", std::string(252, 'A') + "\r\n", "HARBOR-A",
         "CAL_DATA のプロジェクト名「" + std::string(252, 'A') +
             "」は長すぎるため（ファイル名にすると 256 バイト、ファイル名は 255 バイトまで）、ファイル名に使えません。"},
        {"CAL_DATA", sj(repeat("岸", 84)) + "\r\n", "HARBOR-A",
         "CAL_DATA のプロジェクト名「" + repeat("岸", 84) +
             "」は長すぎるため（ファイル名にすると 256 バイト、ファイル名は 255 バイトまで）、ファイル名に使えません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fifo ? "FIFO" : c.bytes);
        qpx_test::TempDir run, project;
        if (*c.file && !c.fifo) run.write(c.file, c.bytes);
        if (c.fifo) {
            ASSERT_EQ(mkfifo((run / c.file).c_str(), 0600), 0);
        }
        // Should the proposal wait on the FIFO, a writer comes after two seconds with a name of
        // its own: the case then fails instead of hanging.
        std::atomic<bool> done = false;
        std::jthread unblock([&] {
            if (!c.fifo) return;
            for (int k = 0; k < 200 && !done; ++k) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (done) return;
            const int fd = open((run / c.file).c_str(), O_WRONLY | O_NONBLOCK);
            if (fd < 0) return;
            [[maybe_unused]] const ssize_t n = write(fd, "WAITED\n", 7);
            close(fd);
        });
        const PdfProposal p = propose_pdf({q(run.path()), "", q(project.path()), ""}, "HARBOR-A");
        done = true;
        EXPECT_EQ(p.path, q(project.path()) + "/" + QString::fromStdString(c.name) + ".pdf");
        EXPECT_EQ(p.problems.join("\n"), QString::fromStdString(c.problem));
    }
    qpx_test::TempDir run, project;
    EXPECT_EQ(propose_pdf({q(run.path()), "", q(project.path()), ""}, "").path, q(project.path()) + "/report.pdf");
}

// A chosen file in a folder that does not exist (or cannot take files) is refused with the
// folder's name before anything is written.
TEST(PdfProposal, AChosenFolderThatCannotTakeTheFileIsNamed) {
    qpx_test::TempDir d;
    d.write("a-file", "x");
    EXPECT_EQ(pdf_target_problem(q(d / "report.pdf")), "");
    for (const fs::path& folder : {d / "no" / "such", d / "a-file"})
        EXPECT_EQ(pdf_target_problem(q(folder / "report.pdf")), "フォルダ " + q(folder) + " に書き込めません。");
    // A name typed in the dialog: blanks only, or longer than a file name may be, is named.
    EXPECT_EQ(pdf_target_problem(q(d / "　 .pdf")), "ファイル名 　 .pdf は空白だけのため使えません。");
    const QString longest = QString(251, QLatin1Char('a')) + ".pdf", over = QString(252, QLatin1Char('a')) + ".pdf";
    EXPECT_EQ(pdf_target_problem(q(d.path()) + "/" + longest), "");
    EXPECT_EQ(pdf_target_problem(q(d.path()) + "/" + over),
              "ファイル名 " + over + " は長すぎるため使えません（256 バイト、ファイル名は 255 バイトまで）。");
}

// The save dialog is Qt's own, in Japanese, at the project's folder with the project's name.
TEST(ViewerWindow, SaveDialogIsJapaneseAndProposesTheProjectsNameInItsFolder) {
    qpx_test::TempDir run, project;
    put(run, "P.PFM", "P.PFM\n1\npage\n");
    put_list(run, "CW_00AAA.PDT", "一", "$M0 一章\n$0  P.PFM\n$E\n");
    put(run, "CAL_DATA", "岸壁Ａ\n");
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(q(run.path())));
    ScopedEnv given("QPX_PROJECT_DIR", q(project.path()));
    ViewerWindow w(layout_report(run.path()));
    w.show();
    QString title, folder, name, texts;
    bool seen = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        seen = true;
        title = dialog->windowTitle();
        folder = dialog->directory().absolutePath();
        if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) name = edit->text();
        for (const QPushButton* b : dialog->findChildren<QPushButton*>()) texts += b->text() + "|";
        for (const QLabel* l : dialog->findChildren<QLabel*>()) texts += l->text() + "|";
        dialog->reject();
    });
    poll.start(20);
    w.savePdf();
    poll.stop();
    QDir::setCurrent(before);
    ASSERT_TRUE(seen);
    EXPECT_EQ(title, "PDF保存");
    EXPECT_EQ(folder, q(project.path()));
    EXPECT_EQ(name, "岸壁Ａ.pdf");
    for (const char* word : {"保存", "キャンセル", "ファイル名"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(word))) << word << " in " << texts.toStdString();
    for (const char* english : {"Save", "Cancel", "File name", "Look in"})
        EXPECT_FALSE(texts.contains(QString::fromUtf8(english))) << english << " in " << texts.toStdString();
    EXPECT_FALSE(fs::exists(project / "岸壁Ａ.pdf"));
}

// A print to a PDF file (the print dialog's PDF printer, the only one without a print server)
// writes PDF保存's PDF where PDF保存 would: the dialog proposes the project's name in the
// project's folder, and the file has the text a reader finds on the page (ideographs rather than
// the radicals sharing their glyphs, ・ as ・, raised text as superscripts), the outline and the
// title. The dialog speaks Japanese throughout, the options it hides included.
TEST(ViewerWindow, APrintToAPdfFileIsThePdfOfPdfSaveWhereItWouldBe) {
    qpx_test::TempDir run, project;
    put(run, "P.PFM", "P.PFM\n3\n入力条件 杭反力 12.5 kN・m\nE = 18.5×10$U3$Z N/mm$U2$Z\nγ = 10.1 kN/m$U3$Z\n");
    put_list(run, "CW_00AAA.PDT", "一", "$M0 入力条件\n$0  P.PFM\n$E\n");
    put_list(run, "CW_01BBB.PDT", "二", "$M0 杭反力\n$0  P.PFM\n$E\n");
    put(run, "CAL_DATA", "岸壁Ａ\n");
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(q(run.path())));
    ScopedEnv given("QPX_PROJECT_DIR", q(project.path()));
    ViewerWindow w(layout_report(run.path()));
    ASSERT_EQ(w.sheetCount(), 2);
    w.show();
    QString proposed, printer, english;
    bool seen = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        seen = true;
        if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("filename"))) proposed = edit->text();
        // The PDF printer is the list's last (and, without a print server, only) entry.
        if (auto* box = dialog->findChild<QComboBox*>(QStringLiteral("printers"))) {
            box->setCurrentIndex(box->count() - 1);
            printer = box->currentText();
        }
        QStringList texts;
        for (const QAbstractButton* b : dialog->findChildren<QAbstractButton*>()) texts << b->text();
        for (const QGroupBox* g : dialog->findChildren<QGroupBox*>()) texts << g->title();
        for (const QLabel* l : dialog->findChildren<QLabel*>()) texts << l->text();
        for (const QString& t : texts)
            // "PDF" and "OK" are what a Japanese dialog says too.
            if (t.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2,}"))) && !t.contains(QStringLiteral("PDF")) &&
                t != QStringLiteral("OK"))
                english += t + "|";
        dialog->accept();
    });
    poll.start(20);
    w.print();
    poll.stop();
    QDir::setCurrent(before);
    ASSERT_TRUE(seen);
    EXPECT_EQ(printer, "PDF ファイルに出力");
    EXPECT_EQ(proposed, q(project / "岸壁Ａ.pdf"));
    EXPECT_EQ(english, "");
    ASSERT_TRUE(fs::exists(project / "岸壁Ａ.pdf"));
    EXPECT_FALSE(fs::exists(run / "print.pdf"));
    EXPECT_FALSE(fs::exists(run / "岸壁Ａ.pdf"));
    EXPECT_EQ(pdf_pages(project, "岸壁Ａ.pdf"), 2);
    const std::string text = poppler(project, "pdftotext 岸壁Ａ.pdf -").out;
    for (const char* word : {"入力条件", "杭反力", "kN・m", "18.5×10³", "N/mm²", "kN/m³"})
        EXPECT_NE(text.find(word), std::string::npos) << word << " in " << text;
    for (const char* wrong : {"\u2F0A", "\u2F12", "\u2027"}) EXPECT_EQ(text.find(wrong), std::string::npos) << text;
    EXPECT_EQ(pdf_outline(project, "岸壁Ａ.pdf"),
              "<outline>\n<item page=\"1\">入力条件</item>\n<item page=\"2\">杭反力</item>\n</outline>");
    const std::string info = poppler(project, "pdfinfo 岸壁Ａ.pdf").out;
    EXPECT_NE(info.find("Title:           HARBOR-A\n"), std::string::npos) << info;
}
