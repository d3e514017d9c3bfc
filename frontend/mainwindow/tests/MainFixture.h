// A main window started in a temporary program folder (SYSVER.DAT "1.3.0" and the shipped
// template), with every outside service replaced by its fake, and page branches and drawings
// that record their calls.
#pragma once

#include "frmMain.h"

#include "clock.h"
#include "dialog_runner.h"
#include "file_dialog.h"
#include "instance_guard.h"
#include "msgbox.h"
#include "screen.h"
#include "services.h"
#include "settings.h"
#include "shell.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <QTest>
#include <QMessageBox>
#include <QApplication>
#include <QAbstractButton>

#include <filesystem>
#include <fstream>
#include <functional>

#include <memory>
#include <string>
#include <vector>

namespace qpx_test_main {

using Log = std::vector<std::string>;

inline std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A page branch that records "show N", "detect N", "store N" and reports a difference on demand.
class RecordingPage : public qpx::PageBranch {
public:
    RecordingPage(int page, Log& log) : page_(page), log_(log) {}
    void Show() override { log_.push_back("show " + std::to_string(page_)); }
    bool Differs() const override {
        log_.push_back("detect " + std::to_string(page_));
        return differs;
    }
    void Store() override { log_.push_back("store " + std::to_string(page_)); }
    bool differs = false;

private:
    int page_;
    Log& log_;
};

// The main window with its drawings recorded; realSection also sets up the section of page 9,
// realPreview also draws the outline preview of page 3.
class TestMain : public qpx::frmMain {
public:
    Log drawings;
    bool realSection = false;
    bool realPreview = false;  // page 3's preview is also drawn
    bool realCurtain = false;  // page 4's shape check is also drawn

protected:
    void DrawSuperstructurePreview() override {
        drawings.push_back("DrawSuperstructurePreview");
        if (realPreview) qpx::frmMain::DrawSuperstructurePreview();
    }
    void DrawCurtainPlate() override {
        drawings.push_back("DrawCurtainPlate");
        if (realCurtain) qpx::frmMain::DrawCurtainPlate();
    }
    void DrawSection() override {
        drawings.push_back("DrawSection");
        if (realSection) qpx::frmMain::DrawSection();
    }
};

class MainFixture : public ::testing::Test {
protected:
    explicit MainFixture(double twipsPerPixel = 15.0, bool anotherInstance = false)
        : screen(twipsPerPixel), guard(anotherInstance) {}

    void SetUp() override {
        app.write("SYSVER.DAT", "1.3.0\r\n");
        std::filesystem::copy_file(std::filesystem::path(APP_DATA_DIR) / "NEWFILE.QZ2", app / "NEWFILE.QZ2");
        qputenv("QPX_APP_DIR", QByteArray::fromStdString(app.path().string()));
    }
    void TearDown() override {
        qunsetenv("QPX_APP_DIR");
        QDir::setCurrent(cwd);
    }

#ifdef QPX_BIN_DIR
    // The batch programs of a run and their data file, from the build into the program folder.
    void copyRunPrograms() {
        for (const char* name : {"MVQIOCHK", "KOBU", "MVQPRN", "MVQKEEKA", "VEXDRAW", "MVQPLT.DAT"})
            std::filesystem::copy_file(std::filesystem::path(QPX_BIN_DIR) / name, app / name);
    }
#endif

    // Makes and starts the window; pages firstRecorded to 8 get recording branches, the pages
    // before keep their real ones.
    TestMain& start(bool load = true, int firstRecorded = 1) {
        w = std::make_unique<TestMain>();
        for (int p = firstRecorded; p <= 8; ++p) {
            auto b = std::make_unique<RecordingPage>(p, log);
            pages[p] = b.get();
            w->setPageBranch(p, std::move(b));
        }
        if (load) loaded = w->Form_Load();
        return *w;
    }

    // The two change flags: the project differs from its file, the results from the project.
    bool flagsSet() const { return w->State().ProjectDirty && w->State().CalcStale; }
    bool flagsClear() const { return !w->State().ProjectDirty && !w->State().CalcStale; }

    // After a page was left: the model holds what was shown with the commit's edits (stored;
    // none when empty), and both change flags say whether that is a change.
    void expectCommitted(const qpx::ProjectData& shown, const std::function<void(qpx::ProjectData&)>& stored,
                         bool changed) {
        qpx::ProjectData want = shown;
        if (stored) stored(want);
        EXPECT_TRUE(w->Project() == want);
        EXPECT_EQ(flagsSet(), changed);
    }

    qpx_test::TempDir app;
    QString cwd = QDir::currentPath();
    vbui::FakeMsgBox msg;
    vbui::FakeSettings settings;
    vbui::FakeScreen screen;
    vbui::FakeInstanceGuard guard;
    vbui::FakeFileDialog dialogs;
    vbui::FakeShell shell;
    vbui::FakeDialogRunner modal;
    vbui::ScopedService<vbui::MsgBoxService> useMsg{msg};
    vbui::ScopedService<vbui::SettingsService> useSettings{settings};
    vbui::ScopedService<vbui::ScreenService> useScreen{screen};
    vbui::ScopedService<vbui::InstanceGuard> useGuard{guard};
    vbui::ScopedService<vbui::FileDialogService> useDialogs{dialogs};
    vbui::ScopedService<vbui::ShellService> useShell{shell};
    vbui::ScopedService<vbui::DialogRunner> useModal{modal};
    Log log;
    RecordingPage* pages[9] = {};
    std::unique_ptr<TestMain> w;
    bool loaded = false;
};

#ifdef QPX_BIN_DIR
// Answers the real message boxes with a click on a button, as the user does: each box with the
// next answer given, later ones with their default button. Records the texts and where each box
// stood. The click is Qt's own by default; a test on a real display clicks through its server.
class BoxAnswers {
public:
    using Click = std::function<void(QAbstractButton&)>;
    explicit BoxAnswers(std::vector<QMessageBox::StandardButton> answers, Click click = {}, int everyMs = 10)
        : answers_(std::move(answers)), click_(std::move(click)) {
        if (!click_) click_ = [](QAbstractButton& b) { QTest::mouseClick(&b, Qt::LeftButton); };
        timer_.setInterval(everyMs);
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start();
    }
    std::vector<QString> texts;
    std::vector<QPoint> centres;  // of each box's frame

private:
    // A box is answered once it takes the keys, as a user answers it; one that a window manager
    // leaves inactive for a while is answered all the same (the click gives it the activation).
    // A click that did not close its box (one given while the window manager still placed it)
    // is given again, so that a test never waits for a box nobody answers.
    void answer() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        if (box != seen_) {
            seen_ = box;
            since_.start();
        }
        QAbstractButton* b = nullptr;
        if (!box->property("answered").toBool()) {
            if (!box->isActiveWindow() && since_.elapsed() < 1500) return;
            box->setProperty("answered", true);
            texts.push_back(box->text());
            centres.push_back(box->frameGeometry().center());
            b = next_ < answers_.size() ? box->button(answers_[next_++]) : box->defaultButton();
            if (!b) b = box->buttons().front();
            box->setProperty("answerButton", QVariant::fromValue(static_cast<QObject*>(b)));
        } else if (since_.elapsed() > 3000) {
            b = qobject_cast<QAbstractButton*>(box->property("answerButton").value<QObject*>());
            if (!b) return;
        } else {
            return;
        }
        since_.start();
        click_(*b);
    }
    std::vector<QMessageBox::StandardButton> answers_;
    Click click_;
    size_t next_ = 0;
    QTimer timer_;
    QMessageBox* seen_ = nullptr;
    QElapsedTimer since_;
};

// The main window with the real message boxes (a test answers them as a user would), the run's
// programs in the program folder, and a clock that stands still.
class RealBoxFixture : public MainFixture {
protected:
    void SetUp() override {
        MainFixture::SetUp();
        copyRunPrograms();
    }
    // Runs the calculation; the number of result windows it came to.
    int run() {
        vbui::FakeDialogRunner runner([](QDialog&) {});
        vbui::ScopedService<vbui::DialogRunner> use(runner);
        w->mnuRunCal_Click();
        return runner.runs();
    }
    std::unique_ptr<vbui::MsgBoxService> realBoxes = vbui::MsgBoxService::production();
    vbui::ScopedService<vbui::MsgBoxService> useRealBoxes{*realBoxes};
    vbui::FakeClock clock{QDateTime(QDate(2009, 1, 8), QTime(5, 7, 3))};
    vbui::ScopedService<vbui::ClockService> useClock{clock};
};
#endif

}  // namespace qpx_test_main
