// The calculation run, the result window command and the print command. The run writes the
// calculation input and its two small files and starts the batch programs one after another
// in the run folder (in a build the program folder, in an installation the user's own); the
// window stays disabled while a program runs.
#include "frmMain.h"

#include "File_io.h"
#include "InputItems.h"
#include "RunFiles.h"
#include "frmKek.h"
#include "frmMsg.h"

#include "app_path.h"
#include "closing_keys.h"
#include "key_handback.h"
#include "clock.h"
#include "dialog_runner.h"
#include "focus_events.h"
#include "process.h"
#include "services.h"

#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <memory>
#include <optional>

namespace qpx {

namespace {

// A step of the chain: the program, the message shown while it and the later ones run, and the
// step as the user knows it (a message about a stopped run names the step, the program after it).
struct ChainStep {
    const char* program;
    const char* message;  // "" keeps the message on show
    const char* step;
};
const ChainStep kBatchSteps[] = {
    {"MVQIOCHK.EXE", "計  算  中", "入力データチェックリスト作成"},
    {"KOBU.EXE", "", "計算"},
    {"MVQPRN.EXE", "帳票データ作成中", "帳票データ作成"},
    {"MVQKEEKA.EXE", "", "帳票作成"},
};
const ChainStep kConverterStep = {"VEXDRAW.EXE", "", "図面作成"};
const char* const kConverter = kConverterStep.program;
const char* const kViewer = "VIEWZOR2.EXE";
const char* const kViewerName = "VIEWZOR2";

// The run folder, created and stocked when needed; "" after a message saying what is wrong.
QString readyRunFolder(UiPort& ui, const std::string& dataDir) {
    const QString run = vbui::runPath();
    std::string problem;
    if (RunFiles::PrepareRunFolder(run, QString::fromStdString(dataDir), problem)) return run;
    ui.MsgBox(problem, ProgramTitle, MsgButtons::Ok, MsgIcon::Exclamation);
    return {};
}

}  // namespace

// Disables the main window while a program runs and shows the message window of the wait;
// closing is refused meanwhile. Disabling takes the focus from the control that has it: that is
// no move of the user's, so it raises no LostFocus (whose reformat would rewrite what was typed),
// and the control gets the focus back, quietly, when the wait is over.
//
// The message window takes the keyboard when it comes, on any display, so that its 中止 can be
// reached with Tab. When the wait is over the main window takes the keyboard straight from it
// before it goes: no key typed then falls on a window that is gone, nor waits for the window
// manager to choose the next one.
class frmMain::WaitGuard {
public:
    // caption: the message window's text when it is not the run's first.
    explicit WaitGuard(frmMain& m, const QString& caption = {}) : m_(m), focus_(vbui::CursorOf(m)) {
        m_.waiting_ = true;
        {
            vbui::SuppressFocusEvents quiet;
            m_.setEnabled(false);
        }
        // Made after the main window is disabled: as a window of its own it stays usable.
        msg_ = std::make_unique<frmMsg>(&m_);
        if (!caption.isEmpty()) msg_->Label1->setCaption(caption);
        connect(msg_.get(), &frmMsg::stopRequested, &m_, [] { vbui::StopProgram(); });
        msg_->show();
        msg_->activateWindow();
    }
    ~WaitGuard() {
        {
            vbui::SuppressFocusEvents quiet;
            m_.setEnabled(true);
            if (focus_ && focus_->isVisible() && focus_->isEnabled()) vbui::RestoreFocus(*focus_);
        }
        vbui::TakeKeyboard(m_);
        msg_->close();
        msg_.reset();
        m_.waiting_ = false;
    }
    WaitGuard(const WaitGuard&) = delete;
    WaitGuard& operator=(const WaitGuard&) = delete;
    frmMsg& msg() { return *msg_; }

private:
    frmMain& m_;
    QPointer<QWidget> focus_;
    std::unique_ptr<frmMsg> msg_;
};

void frmMain::buildRunCommands(QMenu* file) {
    mnuFilePrint = new vbui::Menu(QStringLiteral("帳票印刷(&P)..."), this);
    mnuFilePrint->setObjectName(QStringLiteral("mnuFilePrint"));
    file->addAction(mnuFilePrint);
    connect(mnuFilePrint, &vbui::Menu::Click, this, &frmMain::mnuFilePrint_Click);
}

void frmMain::buildCalcMenu() {
    QMenu* calc = menuBar()->addMenu(QStringLiteral("計算(&C)"));
    calc->setObjectName(QStringLiteral("mnuRun"));
    mnuRunCal = new vbui::Menu(QStringLiteral("実行(&S)"), this);
    mnuRunCal->setObjectName(QStringLiteral("mnuRunCal"));
    mnuRunDisp = new vbui::Menu(QStringLiteral("結果表示(&D)"), this);
    mnuRunDisp->setObjectName(QStringLiteral("mnuRunDisp"));
    calc->addAction(mnuRunCal);
    calc->addAction(mnuRunDisp);
    connect(mnuRunCal, &vbui::Menu::Click, this, &frmMain::mnuRunCal_Click);
    connect(mnuRunDisp, &vbui::Menu::Click, this, &frmMain::mnuRunDisp_Click);
}

bool frmMain::writeRunFile(const char* name, const std::vector<std::string>& lines) {
    if (RunFiles::WriteLines(vbui::runPath(), name, lines)) return true;
    ui_.MsgBox(std::string(name) + " ﾌｧｲﾙを作成できません。", ProgramTitle, MsgButtons::Ok, MsgIcon::Exclamation);
    return false;
}

bool frmMain::runStep(const char* program) {
    const vbui::RunResult r = vbui::RunProgram(QString::fromLatin1(program));
    if (r.started && !r.stopped && !r.crashed && r.exitCode == 0) return true;
    stoppedAt_ = std::string(program).substr(0, std::string_view(program).rfind(".EXE"));
    if (r.stopped) {
        failure_ = std::string(program) + " を中止しました。";
        return false;
    }
    // Every other ending stops the run: 1 as the program's own failure, and also a code no
    // program of the chain should give, a crash or a program that did not start, which
    // would otherwise leave the window waiting for ever.
    if (!r.started) {
        failure_ = std::string(program) + " を起動できません。";
        return false;
    }
    failure_ = r.stderrText.trimmed().toStdString();
    // A signal is no exit code of the program's: "1" would read as its own fatal error.
    const std::string how = r.crashed ? vbui::signalText(r.signal).toStdString()
                                      : "終了コード " + std::to_string(r.exitCode);
    if (failure_.empty()) failure_ = std::string(program) + " が異常終了しました。（" + how + "）";
    else if (r.crashed) failure_ += "\n" + std::string(program) + " が異常終了しました。（" + how + "）";
    return false;
}

bool frmMain::runChain(frmMsg& msg) {
    for (const ChainStep& s : kBatchSteps) {
        if (*s.message) msg.Label1->setCaption(QString::fromUtf8(s.message));
        if (!runStep(s.program)) return false;
    }
    std::vector<std::string> order(RunFiles::kConverterOrder.begin(), RunFiles::kConverterOrder.end());
    if (!RunFiles::WriteLines(vbui::runPath(), "DXF_CONV.TMP", order)) {
        failure_ = "DXF_CONV.TMP ﾌｧｲﾙを作成できません。";
        stoppedAt_ = "VEXDRAW";   // the converter's order is the converter's step
        return false;
    }
    return runStep(kConverter);
}

void frmMain::mnuRunCal_Click() {
    if (waiting_) return;
    if (!CommitCurrentPage()) return;
    if (File_io::CheckInput(project_, state_, ui_) == 1) return;
    if (File_io::ConfirmSave(project_, state_, ui_) == 2) return;
    const QString run = readyRunFolder(ui_, state_.AppPath);
    if (run.isEmpty()) return;
    QDir::setCurrent(run);

    // The previous results go now, also when a removal fails half way: until a run completes,
    // nothing printed matches the input.
    state_.CalcStale = true;
    runInput_.clear();
    QString stuck;
    if (!RunFiles::RemoveOldResults(run, stuck)) {
        leftOver_ = stuck.toStdString();
        ui_.MsgBox("前回の計算結果のファイル" + leftOver_ + "を削除できません。\r\r計算用ﾌｫﾙﾀﾞ " + run.toStdString() +
                       " から削除して、計算し直してください。それまで帳票印刷と結果表示はできません。",
                   ProgramTitle, MsgButtons::Ok, MsgIcon::Exclamation);
        return;
    }
    leftOver_.clear();
    stoppedAt_.clear();
    if (!File_io::WriteData(run.toStdString() + "/TZN_WIN.CAL", File_io::kCalcInput, project_, state_, ui_)) return;
    // What each line of the calculation input holds, for a refusal that names a line of it.
    const std::vector<std::vector<File_io::LineItem>> calcLines = File_io::LineItems(project_);
    if (!writeRunFile("CAL_DATA", {RunFiles::CalDataLine(state_.ProjectFileName)})) return;
    reportProjectFolder_ = state_.ProjectFolder;
    const std::array<std::string, 2> when = RunFiles::TimeDateLines(vbui::service<vbui::ClockService>().Now());
    if (!writeRunFile("TIMEDATE", {when[0], when[1]})) return;

    bool ok = false;
    {
        WaitGuard wait(*this);
        failure_.clear();
        ok = runChain(wait.msg());
    }
    if (!ok) {
        // The report generator takes back its files when it refuses; a crash or a stop leaves
        // what it wrote so far, which goes now. What cannot go is named as an earlier output is.
        QString stuck;
        if (!RunFiles::RemoveStoppedOutputs(run, stoppedAt_ + ".EXE", stuck)) leftOver_ = stuck.toStdString();
        // The batch programs say why on their standard error; that is what the user sees, a
        // refused value of the calculation input named as the pages name it, and its box
        // selected as after the front end's own checks.
        const File_io::PageWordsRec words = File_io::CalcMessageInPageWords(failure_, calcLines);
        ui_.MsgBox(words.text, "error", MsgButtons::Ok, MsgIcon::Stop);
        if (!words.item) return;
        if (const std::optional<InputItem> at = InputItemOfField(project_, words.item->field)) {
            // The run's own window had the front until it closed: the focus goes to the box of
            // the main window, which takes the front again.
            activateWindow();
            ui_.ShowInputItem(*at);
        }
        return;
    }
    state_.CalcStale = false;
    runInput_ = calcInputNow();
    activateWindow();
    mnuRunDisp_Click();
}

// The bytes a run would write as its calculation input now; "" when the writer refuses.
std::string frmMain::calcInputNow() const {
    std::string error;
    return File_io::RenderData(project_, static_cast<int>(state_.VersionNumber), error, File_io::kCalcInput)
        .value_or(std::string());
}

// An earlier run's output that could not be removed stays in the run folder among whatever else
// is there: nothing of the folder is shown as a report or a result then.
bool frmMain::refuseLeftOver() {
    if (leftOver_.empty()) return false;
    ui_.MsgBox("前回の計算結果のファイル" + leftOver_ + "が計算用ﾌｫﾙﾀﾞ " + vbui::runPath().toStdString() +
                   " に残っているため、帳票印刷と結果表示はできません。",
               ProgramTitle, MsgButtons::Ok, MsgIcon::Exclamation);
    return true;
}

namespace {

// The programs before the results summary: a run that stopped at one of them has no results.
bool stopsBeforeResults(const std::string& program) {
    for (const char* p : {"MVQIOCHK", "KOBU", "MVQPRN", "MVQKEEKA"})
        if (program == p) return true;
    return false;
}

// "前回の計算は計算（KOBU）で止まったため、": the step in the words of the run's own messages.
std::string stoppedRunOpening(const std::string& program) {
    std::string step = program;
    const auto name = [&](const ChainStep& s) {
        if (program + ".EXE" == s.program) step = std::string(s.step) + "（" + program + "）";
    };
    for (const ChainStep& s : kBatchSteps) name(s);
    name(kConverterStep);
    return "前回の計算は" + step + "で止まったため、";
}

}  // namespace

// After a run that stopped before its results summary was whole, the run folder holds no results:
// the window would show an empty or a missing file, as if no run had been made.
bool frmMain::refuseStoppedRunResults() {
    if (!stopsBeforeResults(stoppedAt_)) return false;
    ui_.MsgBox(stoppedRunOpening(stoppedAt_) + "計算結果はありません。", ProgramTitle, MsgButtons::Ok, MsgIcon::Exclamation);
    return true;
}

// After a run that stopped, the print command says at which program and what there is to print:
// nothing before the check list was whole, the check list alone when the run stopped before the
// report was whole, the report without its drawing file when the converter stopped. The default
// answer is No. Returns whether to go on to the viewer; false when the run ran through (the
// usual questions then apply).
bool frmMain::askStoppedRunPrint() {
    const std::string stopped = stoppedRunOpening(stoppedAt_);
    if (stoppedAt_ == "MVQIOCHK") {
        ui_.MsgBox(stopped + "印刷できる帳票はありません。", ProgramTitle, MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    const std::string text =
        stoppedAt_ == "VEXDRAW"
            ? stopped + "図面ファイル(MVQPLT.DXF)は作成されていません。\r\r帳票印刷しますか？"
            : stopped + "計算結果の帳票は作成されていません。印刷できるのは入力データチェックリストだけです。\r\r"
                        "入力データチェックリストを印刷しますか？";
    return ui_.MsgBox(text, "確認", MsgButtons::YesNo, MsgIcon::Exclamation, MsgAnswer::No) == MsgAnswer::Yes;
}

void frmMain::mnuRunDisp_Click() {
    // A value typed and refused is corrected before anything else opens over the page.
    if (!CommitCurrentPage()) return;
    if (refuseLeftOver()) return;
    if (refuseStoppedRunResults()) return;
    frmKek kek(vbui::runPath().toStdString(), this);
    vbui::RunModal(kek);
}

void frmMain::mnuFilePrint_Click() {
    if (waiting_) return;
    if (!CommitCurrentPage()) return;
    if (refuseLeftOver()) return;
    // Changed data is data the run would now calculate differently: a commit that found a change
    // which was undone later (a choice switched and back) leaves the report matching the input.
    if (!stoppedAt_.empty()) {
        if (!askStoppedRunPrint()) return;
    } else if (state_.CalcStale && (runInput_.empty() || calcInputNow() != runInput_) &&
               ui_.MsgBox("データは更新されていますが、計算が実行されていません。\r\r帳票印刷しますか？", "確認",
                          MsgButtons::YesNo, MsgIcon::Exclamation, MsgAnswer::No) != MsgAnswer::Yes) {
        return;
    }
    if (readyRunFolder(ui_, state_.AppPath).isEmpty()) return;
    vbui::RunResult r;
    // A viewer that crashed leaves what was typed for it to no window: nothing of it is typed
    // into the page or into the message that says so.
    std::optional<vbui::DropTypedKeys> crashed;
    {
        // The keys typed from the moment the viewer gives the keyboard back reach the page, not
        // the message window that a window manager may activate then; and the main window has
        // them before that window goes. Keys typed into our windows while the viewer is open
        // reach no page.
        vbui::HoldKeys forThePage;
        // The same message window as the run's: a viewer that does not end is stopped by its
        // 中止, rather than leaving the main window disabled for good.
        WaitGuard wait(*this, QStringLiteral("帳票印刷中"));
        // The viewer saves the report as a PDF beside the project it belongs to.
        const std::string folder = reportProjectFolder_.empty() ? state_.ProjectFolder : reportProjectFolder_;
        // It gives the keyboard back to this window when it closes, with the keys typed after.
        QStringList env = {QStringLiteral("QPX_PROJECT_DIR=") + QString::fromStdString(folder)};
        if (const QString back = vbui::ReturnWindowSetting(*this); !back.isEmpty()) env << back;
        r = vbui::RunProgram(QString::fromLatin1(kViewer), {QStringLiteral("/NOTEDIT"), QStringLiteral("/PDTOPEN")}, env);
        if (r.crashed && !r.stopped) crashed.emplace();
    }
    // The viewer had the keyboard; on any display the main window takes it back, the cursor
    // where it was, and then the keys typed meanwhile.
    vbui::ReturnTo(*this);
    // The viewer's exit code says nothing about the report, and a stop was the user's; a viewer
    // that is missing or crashed is worth a word.
    // The user knows the viewer by its name, not by the file the print command starts.
    if (!r.started)
        ui_.MsgBox(std::string(kViewerName) + " を起動できません。", ProgramTitle, MsgButtons::Ok, MsgIcon::Exclamation);
    else if (r.crashed && !r.stopped)
        ui_.MsgBox(std::string(kViewerName) + " が異常終了しました。（" + vbui::signalText(r.signal).toStdString() + "）",
                   ProgramTitle, MsgButtons::Ok, MsgIcon::Exclamation);
}

}  // namespace qpx
