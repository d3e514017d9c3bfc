// The keyboard after a message box on a display without a window manager, with real X input.
//
// Nothing there gives the main window back its activation when a message box closes; Qt moves
// the focus inside an inactive window without any focus event, so a box reached with Tab would
// be entered without its arrival (no selection, no guidance) and the box left without its
// departure (not judged, not rewritten), and typed digits would be appended to the old value.
// These tests run on an X server of their own (see the test main) and type and click through
// the X server itself, as a user does, with the real message boxes answered by a click or by
// keys typed at typing speed; some also with a window manager.
#include "MainFixture.h"

#include "File_io.h"
#include "frmMsg.h"

#include "clock.h"
#include "process.h"
#include "x_server_input.h"
#include "zorgrid.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <xcb/xcb.h>

#include <poll.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <tuple>

using namespace qpx_test_main;
using namespace vbui_test;

namespace {

// The real message boxes are answered by a click through the X server.
BoxAnswers::Click clickThroughTheServer() {
    return [](QAbstractButton& b) { clickGlobal(b.mapToGlobal(b.rect().center())); };
}

// What the user does, one X input each: "type TEXT", "key KEYS" (xdotool's key names, such as
// Tab, shift+Tab, Down, Return), "keys KEY KEY ..." (at typing speed, in one call), "click NAME"
// (the end of the named box's text) or "cell NAME ROW COL" (the middle of a grid's cell).
using Steps = std::vector<std::string>;

struct Case {
    const char* name;
    std::function<void(qpx::ProjectData&)> setup;  // the design before the page is shown
    int page;
    const char* before;  // the control shown first
    Steps trigger;       // what brings the box; none: the run command
    QMessageBox::StandardButton answer;
    const char* boxText;  // the start of the message
    const char* handed;   // the control given the cursor after the box
    Steps steps;          // what the user then does
    // Controls and what each reads at the end; for a grid "NAME ROW COL".
    std::vector<std::pair<const char*, const char*>> shown;
    // After each step that moves the cursor into a box: the box and its guidance.
    std::vector<std::pair<const char*, const char*>> arrivals;
    std::function<void(const qpx::ProjectData&)> check;
};

const char* const kLengthGuide = "埋込み長を含む杭長を入力します。";
const char* const kEmbedGuide = "埋込み長を入力します。 図中 b1,b2 参照";
const char* const kAngleGuide = "鉛直下方向より左回りを（－）とする角度を入力します。 図中 c 参照";
const char* const kSeismicGuide = "設計震度を計算するための係数を入力します。（港湾基準）";

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// The main window on the test's X server, with what a user does through the server.
class OnTheServer : public RealBoxFixture {
protected:
    QWidget& control(const std::string& name) {
        auto* c = w->findChild<QWidget*>(QString::fromStdString(name));
        if (!c) throw std::runtime_error("no control " + name);
        return *c;
    }
    void clickAtEnd(QWidget& target) { clickGlobal(target.mapToGlobal(QPoint(target.width() - 3, target.height() / 2))); }
    void step(const std::string& s) {
        const auto space = s.find(' ');
        const std::string what = s.substr(0, space), arg = s.substr(space + 1);
        if (what == "type") return xdo({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("5"), QStringLiteral("--"),
                                        QString::fromStdString(arg)});
        if (what == "key") return xdo({QStringLiteral("key"), QString::fromStdString(arg)});
        // Keys at typing speed, in one call: 40 ms from one to the next.
        if (what == "keys") return xdo(typingSpeed(QString::fromStdString(arg)));
        if (what == "click") return clickAtEnd(control(arg));
        if (what == "cell") {
            std::istringstream in(arg);
            std::string name;
            int row = -1, col = -1;
            in >> name >> row >> col;
            auto* grid = dynamic_cast<vbui::ZorGrid*>(&control(name));
            if (!grid) throw std::runtime_error(name + " is no grid");
            QTableWidget& t = *grid->table();
            return clickGlobal(t.viewport()->mapToGlobal(t.visualRect(t.model()->index(row, col)).center()));
        }
        FAIL() << "no such step " << s;
    }
    std::string textOf(const std::string& spec) {
        std::istringstream in(spec);
        std::string name;
        int row = -1, col = -1;
        in >> name >> row >> col;
        QWidget& c = control(name);
        if (auto* grid = dynamic_cast<vbui::ZorGrid*>(&c)) return grid->Cell(row, col).toStdString();
        if (auto* box = qobject_cast<QLineEdit*>(&c)) return box->text().toStdString();
        return "(not a box)";
    }
    TestMain& showAt(int page, const char* name, const std::function<void(qpx::ProjectData&)>& setup) {
        TestMain& m = start(true, 9);
        m.show();
        m.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&m, msLeft()));
        if (setup) setup(m.Project());
        m.ShowPageData(m.State().CurrentPage);
        qpx::InputItem item;
        item.page = page;
        item.control = name;
        m.ShowInputItem(item);
        return m;
    }
    // What was typed reaches the model and the calculation input: a run (no to the question
    // whether to save first) writes it.
    void expectRunInputHoldsTheModel(TestMain& m) {
        {
            BoxAnswers save({QMessageBox::No}, clickThroughTheServer(), 20);
            EXPECT_EQ(run(), 1);
        }
        std::string error;
        const auto written = qpx::File_io::RenderData(m.Project(), m.State().VersionNumber, error, qpx::File_io::kCalcInput);
        ASSERT_TRUE(written) << error;
        EXPECT_EQ(readAll(app / "TZN_WIN.CAL"), *written);
    }
};

// A key pressed and released once is typed once, however long the typist takes between the
// two: on a loaded machine xdotool may be held up between its press and its release past the
// server's repeat delay, and a repeated key would read as a key the front end doubled.
TEST(TheTestServer, AKeyHeldPastTheRepeatDelayIsTypedOnce) {
    QLineEdit box;
    box.show();
    box.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box, msLeft()));
    xdo({QStringLiteral("keydown"), QStringLiteral("1")});
    QTest::qWait(1500);  // the server's own delay before it repeats is 660 ms
    xdo({QStringLiteral("keyup"), QStringLiteral("1")});
    EXPECT_EQ(box.text(), QStringLiteral("1"));
}

class AfterABox : public OnTheServer, public ::testing::WithParamInterface<Case> {};

// After each kind of message box, each way of moving on: the box left is judged and rewritten,
// the box entered selects its text and shows its guidance, a grid takes its keys, and what was
// typed reaches the model and the calculation input.
TEST_P(AfterABox, TheCursorMovesAsWithoutOne) {
    const Case& c = GetParam();
    TestMain& m = showAt(c.page, c.before, c.setup);
    QWidget& before = control(c.before);
    ASSERT_TRUE(before.isVisible());
    {
        BoxAnswers answers({c.answer}, clickThroughTheServer(), 20);
        for (const std::string& s : c.trigger) step(s);
        if (c.trigger.empty()) {
            EXPECT_EQ(run(), 0);
        }
        ASSERT_EQ(answers.texts.size(), 1u);
        EXPECT_TRUE(answers.texts[0].startsWith(QString::fromUtf8(c.boxText))) << answers.texts[0].toStdString();
    }
    QWidget& handed = control(c.handed);
    ASSERT_TRUE(m.focusWidget() == &handed || handed.isAncestorOf(m.focusWidget()))
        << (m.focusWidget() ? m.focusWidget()->objectName().toStdString() : "none");
    // The window takes the keyboard again, by itself.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&m, msLeft()));
    size_t arrived = 0;
    for (const std::string& s : c.steps) {
        SCOPED_TRACE(s);
        step(s);
        if (s.rfind("type", 0) == 0 || arrived >= c.arrivals.size()) continue;
        // A move: into the next box of the arrivals when it has the cursor now.
        auto* box = qobject_cast<QLineEdit*>(m.focusWidget());
        if (!box || box->objectName() != QLatin1String(c.arrivals[arrived].first)) continue;
        EXPECT_EQ(box->selectedText(), box->text()) << c.arrivals[arrived].first;
        EXPECT_EQ(m.GuidePanel().Text().toStdString(), c.arrivals[arrived].second);
        ++arrived;
    }
    EXPECT_EQ(arrived, c.arrivals.size()) << "boxes entered with their arrival";
    for (const auto& [name, text] : c.shown) EXPECT_EQ(textOf(name), text) << name;
    expectRunInputHoldsTheModel(m);
    c.check(m.Project());
    w.reset();
}

const Steps kEmbed1200 = {"click txt_gm8_5", "key ctrl+a", "type 1200", "key Tab"};

void rearAngle35(qpx::ProjectData& d) { d.PileAngle[1] = 35.0; }
void seismicFactor0(qpx::ProjectData& d) { d.SeismicFactor[1] = 0.0; }
// The front soil table starts a metre below the template's seabed of -10.
void soilTopBelowSeabed(qpx::ProjectData& d) { d.SoilProfile[0].level[0] = -11.0; }

const Case kCases[] = {
    // The check before a run refuses the rear angle; the rear pile length is then typed.
    {"RunCheckRefusal_ShiftTab", rearAngle35, 5, "txt_gm8_7", {}, QMessageBox::Ok, "後杭の傾斜角が", "txt_gm8_7",
     {"type -4", "key shift+Tab", "key shift+Tab", "type 25", "key Tab"},
     {{"txt_gm8_7", "-4.000"}, {"txt_gm8_3", "25.000"}},
     {{"txt_gm8_5", kEmbedGuide}, {"txt_gm8_3", kLengthGuide}, {"txt_gm8_5", kEmbedGuide}},
     [](const qpx::ProjectData& d) {
         EXPECT_EQ(d.PileAngle[1], -4.0);
         EXPECT_EQ(d.PileLength[1], 25.0);
     }},
    {"RunCheckRefusal_Click", rearAngle35, 5, "txt_gm8_7", {}, QMessageBox::Ok, "後杭の傾斜角が", "txt_gm8_7",
     {"type -4", "click txt_gm8_3", "key ctrl+a", "type 25", "key Tab"},
     {{"txt_gm8_7", "-4.000"}, {"txt_gm8_3", "25.000"}},
     {{"txt_gm8_3", kLengthGuide}},
     [](const qpx::ProjectData& d) {
         EXPECT_EQ(d.PileAngle[1], -4.0);
         EXPECT_EQ(d.PileLength[1], 25.0);
     }},
    // A value refused as it is typed: the rear embedment, then the rear angle reached with Tab.
    {"TypedRefusal_Tab", {}, 5, "txt_gm8_5", kEmbed1200, QMessageBox::Ok, "", "txt_gm8_5",
     {"type 1.5", "key Tab", "type -5", "key Tab"},
     {{"txt_gm8_5", "1.500"}, {"txt_gm8_7", "-5.000"}},
     {{"txt_gm8_7", kAngleGuide}},
     [](const qpx::ProjectData& d) {
         EXPECT_EQ(d.EmbedLength[1], 1.5);
         EXPECT_EQ(d.PileAngle[1], -5.0);
     }},
    {"TypedRefusal_ShiftTab", {}, 5, "txt_gm8_5", kEmbed1200, QMessageBox::Ok, "", "txt_gm8_5",
     {"type 1.5", "key shift+Tab", "type 25", "key Tab"},
     {{"txt_gm8_5", "1.500"}, {"txt_gm8_3", "25.000"}},
     {{"txt_gm8_3", kLengthGuide}},
     [](const qpx::ProjectData& d) {
         EXPECT_EQ(d.EmbedLength[1], 1.5);
         EXPECT_EQ(d.PileLength[1], 25.0);
     }},
    // No to the question before a run; the importance factor is then typed after Tab (in its
    // range of 0 to 2: a factor past it is refused at its box, which this case does not answer).
    {"QuestionNo_Tab", seismicFactor0, 1, "txt_gm2_10", {}, QMessageBox::No, "地震時を検討する", "txt_gm2_9",
     {"type 1.2", "key Tab", "type 1.5", "key Tab"},
     {{"txt_gm2_9", "1.20"}, {"txt_gm2_10", "1.50"}},
     {{"txt_gm2_10", kSeismicGuide}},
     [](const qpx::ProjectData& d) {
         EXPECT_EQ(d.SeismicFactor[1], 1.2);
         EXPECT_EQ(d.SeismicFactor[2], 1.5);
     }},
    {"QuestionNo_Click", seismicFactor0, 1, "txt_gm2_10", {}, QMessageBox::No, "地震時を検討する", "txt_gm2_9",
     {"type 1.2", "click txt_gm2_10", "key ctrl+a", "type 1.5", "key Tab"},
     {{"txt_gm2_9", "1.20"}, {"txt_gm2_10", "1.50"}},
     {{"txt_gm2_10", kSeismicGuide}},
     [](const qpx::ProjectData& d) {
         EXPECT_EQ(d.SeismicFactor[1], 1.2);
         EXPECT_EQ(d.SeismicFactor[2], 1.5);
     }},
    // A grid cell refused as typed: the grid takes the keys that follow, Enter and the arrows.
    {"GridRefusal_DownEnter", {}, 7, "ZFLG_Doso_0", {"cell ZFLG_Doso_0 1 6", "type -5", "key Return"},
     QMessageBox::Ok, "", "ZFLG_Doso_0", {"type 14", "key Return", "key Down", "type 44", "key Return"},
     {{"ZFLG_Doso_0 1 6", "14"}, {"ZFLG_Doso_0 2 6", "44"}},
     {},
     [](const qpx::ProjectData& d) {
         EXPECT_EQ(d.SoilProfile[0].n[0], 14.0);
         EXPECT_EQ(d.SoilProfile[0].n[1], 44.0);
     }},
    // いいえ to the question before a run selects a grid cell: the grid takes Enter and the
    // arrows that follow.
    {"GridQuestionNo_RightEnter", soilTopBelowSeabed, 7, "ZFLG_Doso_0", {}, QMessageBox::No, "土質条件（前杭側）",
     "ZFLG_Doso_0", {"type -10.0", "key Return", "key Right", "key Right", "key Right", "key Right", "key Right",
                     "type 17", "key Return"},
     {{"ZFLG_Doso_0 1 6", "17"}},
     {},
     [](const qpx::ProjectData& d) {
         EXPECT_EQ(d.SoilProfile[0].level[0], -10.0);
         EXPECT_EQ(d.SoilProfile[0].n[0], 17.0);
     }},
};

INSTANTIATE_TEST_SUITE_P(Boxes, AfterABox, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

// Answers each window that comes modally (a message box, the result window), in turn: "click
// NAME" clicks the box's button (No, Yes, Ok) through the server; "keys KEYS" types the keys in
// one call, 40 ms apart, starting while the window is open, so that the keys after the one
// that closes it are typed while it goes.
class WindowAnswers {
public:
    explicit WindowAnswers(std::vector<std::string> answers) : answers_(std::move(answers)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start(20);
    }
    ~WindowAnswers() {
        waitForTheTypist();
        timer_.stop();
    }
    // The keys typed have all been given and their handlers have run.
    void waitForTheTypist() {
        if (typist_.state() != QProcess::NotRunning) typist_.waitForStarted(msLeft());
        while (typist_.state() == QProcess::Running && beforeTheDeadline()) QTest::qWait(10);
        QTest::qWait(300);
    }
    std::vector<QString> windows;  // the window title or box text of each window answered
    std::function<void(QWidget&)> beforeTyping;  // done just before keys answer a window

private:
    void answer() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal->property("answered").toBool()) return;
        // Not yet taking the keys; one that a window manager leaves inactive is answered at the
        // test's bound all the same, so that the test says what it found rather than waiting. A
        // loaded machine may take long to activate it.
        if (!modal->isActiveWindow() && beforeTheDeadline()) return;
        modal->setProperty("answered", true);
        auto* box = qobject_cast<QMessageBox*>(modal);
        windows.push_back(box ? box->text() : modal->objectName());
        // A window no answer was given for (a refusal of what was typed) is closed with its
        // default, so that the test goes on to say what it found.
        const std::string a = next_ < answers_.size() ? answers_[next_++] : box ? "default" : "close";
        if (a == "close") {
            modal->close();
            return;
        }
        const auto space = a.find(' ');
        const std::string what = a.substr(0, space), arg = a.substr(space + 1);
        if (what == "keys") {
            if (beforeTyping) beforeTyping(*modal);
            typist_.start(QStringLiteral("xdotool"), typingSpeed(QString::fromStdString(arg)));
            return;
        }
        const std::map<std::string, QMessageBox::StandardButton> buttons = {
            {"Yes", QMessageBox::Yes}, {"No", QMessageBox::No}, {"Ok", QMessageBox::Ok}};
        QAbstractButton* b = a == "default" ? box->defaultButton() : box && buttons.count(arg) ? box->button(buttons.at(arg)) : nullptr;
        if (!b && a == "default") b = box->buttons().front();
        ASSERT_TRUE(b) << a << " in " << modal->metaObject()->className() << " " << windows.back().toStdString();
        clickGlobal(b->mapToGlobal(b->rect().center()));
    }
    std::vector<std::string> answers_;
    size_t next_ = 0;
    QTimer timer_;
    QProcess typist_;
};

struct Typed {
    const char* name;
    std::function<void(qpx::ProjectData&)> setup;  // the design before the page is shown
    int page;
    const char* before;  // the control shown first
    Steps start;         // what brings the cursor to its box before the window comes
    bool run;            // then the run command
    std::vector<std::string> answers;  // one for each window that comes (see WindowAnswers)
    Steps then;          // what the user then does
    std::vector<std::pair<const char*, const char*>> shown;  // controls and what each reads at the end
    std::function<void(const qpx::ProjectData&)> check;
    // The window manager stops just before the keys that answer a window, the mouse over that
    // window, and goes on once they are typed: the window goes while the manager hands the
    // keyboard to nobody, as it may take long to on a busy machine.
    bool managerStalls = false;
};

void PrintTo(const Typed& c, std::ostream* os) { *os << c.name; }

class KeysAfterAWindow : public OnTheServer, public ::testing::WithParamInterface<std::tuple<Typed, bool>> {};

// After a menu, a run with its progress and result windows, or a message box, the box that gets
// the cursor back has the selection it had, so that what is typed replaces its value; and keys
// typed at typing speed while a box or window closes reach the main window in their order, none
// lost to the window that goes. With and without a window manager.
TEST_P(KeysAfterAWindow, WhatIsTypedIsWhatIsStored) {
    const auto& [c, managed] = GetParam();
    if (c.managerStalls && !managed) GTEST_SKIP() << "a window manager that stalls needs one";
    std::optional<WindowManager> wm;
    if (managed) {
        wm.emplace();
        ASSERT_TRUE(wm->started()) << "openbox (tools/install-deps installs it)";
    }
    TestMain& m = showAt(c.page, c.before, c.setup);
    for (const std::string& s : c.start) step(s);
    if (!c.start.empty()) {
        auto* box = qobject_cast<QLineEdit*>(m.focusWidget());
        ASSERT_TRUE(box);
        ASSERT_EQ(box->selectedText().toStdString(), box->text().toStdString()) << "the box is selected before the window comes";
    }
    {
        WindowAnswers answers(c.answers);
        if (c.managerStalls)
            answers.beforeTyping = [&](QWidget& window) {
                const QPoint at = window.mapToGlobal(window.rect().center());
                xdo({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
                wm->stall(true);
            };
        if (c.run) {
            // The real result window, which the answers close.
            std::unique_ptr<vbui::DialogRunner> modal = vbui::DialogRunner::production();
            vbui::ScopedService<vbui::DialogRunner> use(*modal);
            w->mnuRunCal_Click();
        }
        for (const std::string& s : c.then) step(s);
        answers.waitForTheTypist();
        if (wm) wm->stall(false);
        EXPECT_EQ(answers.windows.size(), c.answers.size());
        for (size_t i = c.answers.size(); i < answers.windows.size(); ++i)
            ADD_FAILURE() << "a window no answer was given for: " << answers.windows[i].toStdString();
    }
    for (const auto& [name, text] : c.shown) EXPECT_EQ(textOf(name), text) << name;
    expectRunInputHoldsTheModel(m);
    c.check(m.Project());
    w.reset();
}

// The template's rear embedment, 1.000, typed over and selected again, so that the project has a
// change to save.
const Steps kEmbedChanged = {"click txt_gm8_5", "key ctrl+a", "type 1.4", "key Tab", "key shift+Tab"};

// Digits typed into a box whose selection was lost are appended: 1.000 and 1.2 become 1.0001.2,
// which is no number.
const Typed kTyped[] = {
    // The rear embedment entered with Tab (selected), a menu opened from the keyboard and left.
    {"Menu", {}, 5, "txt_gm8_5", {"click txt_gm8_3", "key Tab"}, false, {}, {"keys alt+c Escape Escape 1 period 2 Tab"},
     {{"txt_gm8_5", "1.200"}},
     [](const qpx::ProjectData& d) { EXPECT_EQ(d.EmbedLength[1], 1.2); }},
    // A run (no to saving first), its progress window, then the result window closed by Escape
    // with 1.2 and Tab typed at once.
    {"RunAndResultWindow", {}, 5, "txt_gm8_5", kEmbedChanged, true, {"click No", "keys Escape 1 period 2 Tab"}, {},
     {{"txt_gm8_5", "1.200"}},
     [](const qpx::ProjectData& d) { EXPECT_EQ(d.EmbedLength[1], 1.2); }},
    // No to the question before a run by its letter, with 1 . 2 Tab typed at once (a ground factor
    // inside its range of 0 to 2).
    {"QuestionNoByLetter", seismicFactor0, 1, "txt_gm2_10", {}, true, {"keys alt+n 1 period 2 Tab"}, {},
     {{"txt_gm2_9", "1.20"}},
     [](const qpx::ProjectData& d) { EXPECT_EQ(d.SeismicFactor[1], 1.2); }},
    // Alt with a letter that no menu takes, amid the title typed: it types nothing.
    {"AltLettersOfNoMenu", {}, 1, "txt_gm1_0", {"click txt_gm1_0", "key ctrl+a"}, false, {},
     {"keys a b alt+z alt+q alt+x c Tab"},
     {{"txt_gm1_0", "abc"}},
     [](const qpx::ProjectData& d) { EXPECT_EQ(d.ProjectTitle, "abc"); }},
    // A value refused as typed: Enter on the refusal, then 1.5 and Tab at once.
    {"TypedRefusalEnter", {}, 5, "txt_gm8_5", {}, false, {"keys Return 1 period 5 Tab"}, kEmbed1200,
     {{"txt_gm8_5", "1.500"}},
     [](const qpx::ProjectData& d) { EXPECT_EQ(d.EmbedLength[1], 1.5); }},
    // The same with the window manager stalled while the refusal goes.
    {"TypedRefusalEnterManagerStalls", {}, 5, "txt_gm8_5", {}, false, {"keys Return 1 period 5 Tab"}, kEmbed1200,
     {{"txt_gm8_5", "1.500"}},
     [](const qpx::ProjectData& d) { EXPECT_EQ(d.EmbedLength[1], 1.5); }, true},
};

INSTANTIATE_TEST_SUITE_P(Windows, KeysAfterAWindow, ::testing::Combine(::testing::ValuesIn(kTyped), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<Typed, bool>>& i) {
                             return std::string(std::get<0>(i.param).name) +
                                    (std::get<1>(i.param) ? "_WindowManager" : "_Bare");
                         });

// The report viewer, another program, ends by its own keys, after one of its dialogs or none:
// the main window is the active one again by itself, the cursor in the box it was in with its
// text selected, so that what is typed next replaces the value. Without a window manager the
// viewer's last focus change is newer than anything the front end saw.
struct Viewing {
    const char* name;
    std::vector<const char*> dialog;  // the keys that open a dialog and those that leave it; none: no dialog
    const char* closeKey;
};

void PrintTo(const Viewing& c, std::ostream* os) { *os << c.name; }

// Where the print tests start: the viewer in the program's folder, and the design of
// kEmbedChanged typed on page 5 and calculated, the rear embedment's box to have the cursor again.
class ReadyToPrint : public OnTheServer {
protected:
    TestMain& calculatedAtTheEmbedment() {
        std::filesystem::copy_file(std::filesystem::path(QPX_BIN_DIR) / "VIEWZOR2", app / "VIEWZOR2");
        TestMain& m = showAt(5, "txt_gm8_5", {});
        for (const std::string& s : kEmbedChanged) step(s);
        BoxAnswers save({QMessageBox::No}, clickThroughTheServer(), 20);
        EXPECT_EQ(run(), 1);
        return m;
    }
    // A window manager on the display when asked for.
    void underAManager(bool managed) {
        if (!managed) return;
        wm_.emplace();
        ASSERT_TRUE(wm_->started()) << "openbox (tools/install-deps installs it)";
    }
    // The same with a window manager on the display when asked for, the main window active again.
    void readyToPrint(bool managed) {
        ASSERT_NO_FATAL_FAILURE(underAManager(managed));
        TestMain& m = calculatedAtTheEmbedment();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m, msLeft()));
    }
    WindowManager* manager() { return wm_ ? &*wm_ : nullptr; }
    // A viewer that starts and waits for ever (it is stopped at the end of the test).
    void hangingViewer(const std::filesystem::path& started) {
        std::filesystem::remove(app / "VIEWZOR2");
        std::ofstream(app / "VIEWZOR2") << "#!/bin/sh\ntouch '" << started.string() << "'\nexec sleep 600\n";
        std::filesystem::permissions(app / "VIEWZOR2", std::filesystem::perms::owner_all);
    }
    // Waits until the user's keys have all been given (the typist has ended).
    static void allTyped(QProcess& typist) {
        typist.waitForStarted(msLeft());
        while (typist.state() == QProcess::Running && beforeTheDeadline()) QTest::qWait(10);
    }

private:
    std::optional<WindowManager> wm_;
};

class AfterTheViewer : public ReadyToPrint, public ::testing::WithParamInterface<std::tuple<Viewing, bool>> {};

// The window that has the X input focus, as xdotool finds it; 0 when none.
unsigned long focusedWindow() {
    QProcess p;
    p.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")});
    if (!p.waitForFinished(msLeft()) || p.exitCode() != 0) return 0;
    return p.readAllStandardOutput().trimmed().toULong();
}

// The process id of the program whose window has the X input focus when it is another program's,
// 0 when it is one of ours or none (the bare screen).
qint64 otherProgramWithTheKeyboard() {
    QProcess p;
    p.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus"), QStringLiteral("getwindowpid")});
    if (!p.waitForFinished(msLeft()) || p.exitCode() != 0) return 0;
    const qint64 pid = p.readAllStandardOutput().trimmed().toLongLong();
    return pid > 0 && pid != QCoreApplication::applicationPid() ? pid : 0;
}

// The user at the report viewer while the print command waits for it, looking every `everyMs`:
// `atTheViewer` runs once, as soon as the viewer has the keyboard (a window of another program
// has the X focus and none of the front end's is active), with the viewer's process id;
// `afterwards`, if given, at every look after that. Past the test's deadline it fails, saying
// what it still waited for (the viewer, or `awaited()` once the viewer had its keys), and stops
// the viewer, so that the print command returns: a test says what it found rather than wait for
// ever.
class UserAtTheViewer {
public:
    explicit UserAtTheViewer(std::function<void(qint64 viewer)> atTheViewer, std::function<void()> afterwards = {},
                             std::function<std::string()> awaited = {}, int everyMs = 20) {
        QObject::connect(&timer_, &QTimer::timeout, [this, atTheViewer = std::move(atTheViewer),
                                                     afterwards = std::move(afterwards), awaited = std::move(awaited)] {
            if (done_) return;
            if (!beforeTheDeadline()) {
                done_ = true;
                timer_.stop();
                ADD_FAILURE() << (!came_ ? std::string("the viewer did not come to its keys")
                                  : awaited ? awaited()
                                            : std::string("the viewer did not end"));
                vbui::StopProgram();
                return;
            }
            if (came_) {
                if (afterwards) afterwards();
                return;
            }
            const qint64 viewer = QApplication::activeWindow() ? 0 : otherProgramWithTheKeyboard();
            if (!viewer) return;
            came_ = true;
            atTheViewer(viewer);
        });
        timer_.start(everyMs);
    }
    // The viewer had the keyboard, and the user's keys were given.
    bool came() const { return came_; }
    void stop() { timer_.stop(); }

private:
    QTimer timer_;
    bool came_ = false;
    bool done_ = false;
};

TEST_P(AfterTheViewer, TheMainWindowHasTheKeysWithTheCursorWhereItWas) {
    const auto& [c, managed] = GetParam();
    ASSERT_NO_FATAL_FAILURE(readyToPrint(managed));
    TestMain& m = *w;
    auto* box = qobject_cast<QLineEdit*>(m.focusWidget());
    ASSERT_TRUE(box && box->objectName() == QLatin1String("txt_gm8_5"));
    ASSERT_EQ(box->selectedText().toStdString(), box->text().toStdString());

    // The user at the viewer: each key once the window it is meant for has the keyboard.
    enum { InDialog, Back, Done } stage = InDialog;
    unsigned long viewer = 0;
    UserAtTheViewer user(
        [&](qint64) {
            viewer = focusedWindow();
            if (c.dialog.empty()) {
                stage = Done;
                xdo({QStringLiteral("key"), QString::fromLatin1(c.closeKey)});
            } else {
                xdo({QStringLiteral("key"), QString::fromLatin1(c.dialog[0])});
            }
        },
        [&] {
            if (stage == Done) return;
            const unsigned long focus = focusedWindow();
            if (!focus || QApplication::activeWindow()) return;  // the front end's own, or none yet
            for (QWidget* t : QApplication::topLevelWidgets())
                if (t->isVisible() && t->winId() == focus) return;
            if (stage == InDialog && focus != viewer) {
                stage = Back;
                xdo({QStringLiteral("key"), QString::fromLatin1(c.dialog[1])});
            } else if (stage == Back && focus == viewer) {
                stage = Done;
                xdo({QStringLiteral("key"), QString::fromLatin1(c.closeKey)});
            }
        },
        [&] { return std::string(stage == Done ? "the viewer did not end by its key" : "the viewer's dialog did not come and go"); },
        50);
    m.mnuFilePrint_Click();
    user.stop();
    EXPECT_TRUE(user.came());
    EXPECT_EQ(stage, Done);

    EXPECT_TRUE(QTest::qWaitForWindowActive(&m, msLeft())) << "the main window has the keyboard again";
    box = qobject_cast<QLineEdit*>(m.focusWidget());
    ASSERT_TRUE(box && box->objectName() == QLatin1String("txt_gm8_5"));
    EXPECT_EQ(box->selectedText().toStdString(), box->text().toStdString());
    step("keys 1 period 2 Tab");
    EXPECT_EQ(textOf("txt_gm8_5"), "1.200");
    w.reset();
}

const Viewing kViewings[] = {
    {"NoDialog_CtrlQ", {}, "ctrl+q"},
    {"PrintDialogEscape_CtrlQ", {"ctrl+p", "Escape"}, "ctrl+q"},
    {"PrintDialogEscape_CtrlW", {"ctrl+p", "Escape"}, "ctrl+w"},
};

INSTANTIATE_TEST_SUITE_P(Viewer, AfterTheViewer, ::testing::Combine(::testing::ValuesIn(kViewings), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<Viewing, bool>>& i) {
                             return std::string(std::get<0>(i.param).name) +
                                    (std::get<1>(i.param) ? "_WindowManager" : "_Bare");
                         });

// A user who types at once after closing the viewer, round after round: Ctrl+Q, and the moment the
// viewer's window has gone Ctrl+C, a 9, Ctrl+A, the new value with Tab at typing speed, then
// Shift+Tab back into the box. Ctrl+C first copies the value the box had (the first keys are the
// ones most likely typed before any window has the focus); a Ctrl+A lost or out of its place leaves
// the 9 before the value. (Keys typed before the viewer's window goes are the viewer's.) Each key typed from the
// moment the viewer's window goes reaches the box, in order; none reaches the print wait's own
// window (a window manager activates it when the viewer goes) or falls between windows.
class TypedAtOnceAfterTheViewer : public ReadyToPrint, public ::testing::WithParamInterface<bool> {};

TEST_P(TypedAtOnceAfterTheViewer, NoKeyIsLostInAHundredRounds) {
    ASSERT_NO_FATAL_FAILURE(readyToPrint(GetParam()));
    TestMain& m = *w;
    // Each print after a change asks whether to print without a run: yes.
    BoxAnswers printAnyway(std::vector<QMessageBox::StandardButton>(300, QMessageBox::Yes), clickThroughTheServer(), 20);
    constexpr int kRounds = 100;
    int lost = 0;
    for (int round = 0; round < kRounds && lost < 5; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        auto* box = qobject_cast<QLineEdit*>(m.focusWidget());
        ASSERT_TRUE(box && box->objectName() == QLatin1String("txt_gm8_5"));
        ASSERT_EQ(box->selectedText().toStdString(), box->text().toStdString()) << "selected before the viewer";
        const int digit = 1 + round % 9;  // 1.100, 1.200, ... : each round's value differs from the last
        const std::string expected = "1." + std::to_string(digit) + "00";
        const QString before = box->text();
        QApplication::clipboard()->clear();
        QProcess typist;
        UserAtTheViewer user([&](qint64 viewer) {
            const std::string script = "xdotool key ctrl+q; while [ \"$(xdotool getwindowfocus getwindowpid 2>/dev/null)\" = " +
                                       std::to_string(viewer) + " ]; do :; done; xdotool " +
                                       typingSpeed(QString::fromStdString("ctrl+c 9 ctrl+a 1 period " + std::to_string(digit) + " Tab shift+Tab"))
                                           .join(' ')
                                           .toStdString();
            typist.start(QStringLiteral("sh"), {QStringLiteral("-c"), QString::fromStdString(script)});
        });
        m.mnuFilePrint_Click();
        user.stop();
        ASSERT_TRUE(user.came());
        allTyped(typist);
        // The keys have all been given; wait until they have been handled, or say what came.
        for (int i = 0; i < 500 && !(textOf("txt_gm8_5") == expected && m.focusWidget() == box &&
                                     box->selectedText() == box->text());
             ++i)
            QTest::qWait(10);
        if (textOf("txt_gm8_5") != expected || m.focusWidget() != box || QApplication::clipboard()->text() != before) {
            ++lost;
            ADD_FAILURE() << "typed " << expected << ", the box reads " << textOf("txt_gm8_5") << ", the cursor in "
                          << (m.focusWidget() ? m.focusWidget()->objectName().toStdString() : "none")
                          << "; copied " << before.toStdString() << ", the clipboard holds "
                          << QApplication::clipboard()->text().toStdString();
            // Back in the box for the next round, selected.
            step("click txt_gm8_5");
            step("key ctrl+a");
        }
    }
    EXPECT_EQ(lost, 0);
    w.reset();
}

INSTANTIATE_TEST_SUITE_P(Viewer, TypedAtOnceAfterTheViewer, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "WindowManager" : "Bare"; });

// The viewer slow to take its close key (stopped while Ctrl+Q and the first keys behind it are
// typed, and going on 0.4 s later, as a loaded machine may hold it), and the user typing on at
// once behind it, round after round: Ctrl+Q, Ctrl+A, the new value, Tab and Shift+Tab at typing
// speed. The keys the viewer still received after its close come back, in order, with those typed
// straight into the front end: the value is in the box, the box is entered again with its text
// selected, no other box changed, no key lost.
class TypedBehindTheCloseKey : public ReadyToPrint, public ::testing::WithParamInterface<bool> {};

// The text of each box of the window but one, in the window's order of its boxes.
std::vector<QString> otherBoxes(const QWidget& window, const QLineEdit* but) {
    std::vector<QString> texts;
    for (const QLineEdit* b : window.findChildren<QLineEdit*>())
        if (b != but) texts.push_back(b->text());
    return texts;
}

TEST_P(TypedBehindTheCloseKey, EveryKeyReachesTheBoxInOrder) {
    ASSERT_NO_FATAL_FAILURE(readyToPrint(GetParam()));
    TestMain& m = *w;
    BoxAnswers printAnyway(std::vector<QMessageBox::StandardButton>(300, QMessageBox::Yes), clickThroughTheServer(), 20);
    constexpr int kRounds = 100;
    int wrong = 0;
    for (int round = 0; round < kRounds && wrong < 5; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        auto* box = qobject_cast<QLineEdit*>(m.focusWidget());
        ASSERT_TRUE(box && box->objectName() == QLatin1String("txt_gm8_5"));
        const int digit = 1 + round % 9;
        const std::string expected = "1." + std::to_string(digit) + "00";
        const auto others = otherBoxes(m, box);
        QProcess typist;
        UserAtTheViewer user([&](qint64 viewer) {
            // The viewer goes on however the typist ends.
            const std::string pid = std::to_string(viewer);
            const std::string script = "trap 'kill -CONT " + pid + "' EXIT; kill -STOP " + pid + "; xdotool " +
                                       typingSpeed(QString::fromStdString("ctrl+q ctrl+a 1 period " + std::to_string(digit)))
                                           .join(' ')
                                           .toStdString() +
                                       "; sleep 0.4; kill -CONT " + pid + "; xdotool " +
                                       typingSpeed(QStringLiteral("Tab shift+Tab")).join(' ').toStdString();
            typist.start(QStringLiteral("sh"), {QStringLiteral("-c"), QString::fromStdString(script)});
        });
        m.mnuFilePrint_Click();
        user.stop();
        ASSERT_TRUE(user.came());
        allTyped(typist);
        // The keys have all been typed; wait until they have been handled, or say what came.
        const auto done = [&] {
            return textOf("txt_gm8_5") == expected && m.focusWidget() == box && box->selectedText() == box->text();
        };
        QElapsedTimer handled;
        handled.start();
        while (!done() && handled.elapsed() < 10000) QTest::qWait(10);
        const bool elsewhere = otherBoxes(m, box) != others;
        if (!done() || elsewhere) {
            ++wrong;
            ADD_FAILURE() << "typed " << expected << ", the box reads " << textOf("txt_gm8_5") << ", selected \""
                          << box->selectedText().toStdString() << "\", the cursor in "
                          << (m.focusWidget() ? m.focusWidget()->objectName().toStdString() : "none")
                          << (elsewhere ? "; another box changed" : "");
            step("click txt_gm8_5");
            step("key ctrl+a");
        }
    }
    EXPECT_EQ(wrong, 0);
    w.reset();
}

INSTANTIATE_TEST_SUITE_P(Viewer, TypedBehindTheCloseKey, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "WindowManager" : "Bare"; });

// While the viewer is open the user types into the front end's own windows (the disabled main
// window, the wait's window), the viewer still open behind them, then closes the viewer by its key:
// none of those keys is typed into the page; the box keeps its value, selected, and takes what is
// typed next.
struct TypedAside {
    const char* name;
    bool atTheWaitWindow;  // else at the main window
    const char* keys;
};

void PrintTo(const TypedAside& c, std::ostream* os) { *os << c.name; }

class KeysIntoTheWaitingFrontEnd : public ReadyToPrint, public ::testing::WithParamInterface<std::tuple<TypedAside, bool>> {};

TEST_P(KeysIntoTheWaitingFrontEnd, AreTypedIntoNoPage) {
    const auto& [c, managed] = GetParam();
    ASSERT_NO_FATAL_FAILURE(readyToPrint(managed));
    TestMain& m = *w;
    auto* box = qobject_cast<QLineEdit*>(m.focusWidget());
    ASSERT_TRUE(box && box->objectName() == QLatin1String("txt_gm8_5"));
    const std::string before = textOf("txt_gm8_5");
    const auto others = otherBoxes(m, box);
    UserAtTheViewer user([&](qint64) {
        const unsigned long viewer = focusedWindow();
        QWidget* aside = c.atTheWaitWindow ? static_cast<QWidget*>(m.findChild<qpx::frmMsg*>()) : &m;
        ASSERT_TRUE(aside);
        // Typed into the front end's window, the viewer left open; then back at the viewer, its
        // close key.
        xdo({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(aside->winId())});
        xdo(typingSpeed(QString::fromLatin1(c.keys)));
        xdo({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(viewer)});
        xdo({QStringLiteral("key"), QStringLiteral("ctrl+q")});
    });
    m.mnuFilePrint_Click();
    user.stop();
    ASSERT_TRUE(user.came());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&m, msLeft())) << "the main window has the keyboard again";
    QTest::qWait(300);
    EXPECT_EQ(textOf("txt_gm8_5"), before);
    EXPECT_EQ(otherBoxes(m, box), others) << "another box changed";
    ASSERT_EQ(m.focusWidget(), box);
    EXPECT_EQ(box->selectedText().toStdString(), box->text().toStdString());
    step("keys 1 period 2 Tab");
    EXPECT_EQ(textOf("txt_gm8_5"), "1.200");
    w.reset();
}

const TypedAside kTypedAside[] = {
    {"MainWindow", false, "7 Tab"},
    {"MainWindowReturn", false, "ctrl+a 3 Return"},
    {"WaitWindow", true, "7 Tab"},
};

INSTANTIATE_TEST_SUITE_P(Viewer, KeysIntoTheWaitingFrontEnd,
                         ::testing::Combine(::testing::ValuesIn(kTypedAside), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<TypedAside, bool>>& i) {
                             return std::string(std::get<0>(i.param).name) +
                                    (std::get<1>(i.param) ? "_WindowManager" : "_Bare");
                         });

// The viewer closed by its title bar's close box while the window manager is held still (as a
// loaded machine may hold it) across the click and the keys typed at once behind it: the viewer
// hears of the close only once the manager goes on, and has received those keys first. They are
// the page's all the same, in order with those typed later: Ctrl+A 1.137 Tab stores 1.137.
struct StalledClose {
    const char* name;
    const char* inTheStall;  // typed at once after the click, the manager held still
    const char* after;       // typed at once when it goes on
};

void PrintTo(const StalledClose& c, std::ostream* os) { *os << c.name; }

class CloseBoxUnderAStalledManager : public ReadyToPrint, public ::testing::WithParamInterface<StalledClose> {};

TEST_P(CloseBoxUnderAStalledManager, TheKeysAfterTheClickAreThePages) {
    const StalledClose& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(readyToPrint(true));
    TestMain& m = *w;
    auto* box = qobject_cast<QLineEdit*>(m.focusWidget());
    ASSERT_TRUE(box && box->objectName() == QLatin1String("txt_gm8_5"));
    const auto others = otherBoxes(m, box);
    UserAtTheViewer user([&](qint64) {
        const std::optional<TitleBar> bar = titleBarOf(focusedWindow());
        if (!bar) {
            ADD_FAILURE() << "no frame with a title bar around the viewer";
            vbui::StopProgram();
            return;
        }
        xdo({QStringLiteral("mousemove"), QString::number(bar->closeBox.x()), QString::number(bar->closeBox.y())});
        manager()->stall(true);
        QProcess typist;
        typist.start(QStringLiteral("xdotool"), QStringList{QStringLiteral("click"), QStringLiteral("1")} +
                                                    typingSpeed(QString::fromLatin1(c.inTheStall)));
        typist.waitForFinished(msLeft());
        // The viewer takes what it received while the manager stands still.
        QTest::qWait(400);
        manager()->stall(false);
        if (*c.after) xdo(typingSpeed(QString::fromLatin1(c.after)));
    });
    m.mnuFilePrint_Click();
    user.stop();
    ASSERT_TRUE(user.came());
    const auto done = [&] { return textOf("txt_gm8_5") == "1.137" && m.focusWidget() != box; };
    QElapsedTimer handled;
    handled.start();
    while (!done() && handled.elapsed() < 10000) QTest::qWait(10);
    EXPECT_EQ(textOf("txt_gm8_5"), "1.137");
    EXPECT_NE(m.focusWidget(), box) << "Tab moved the cursor on";
    EXPECT_EQ(otherBoxes(m, box), others) << "another box changed";
    w.reset();
}

const StalledClose kStalledCloses[] = {
    {"ClickAndFirstKeys", "ctrl+a 1 period", "1 3 7 Tab"},
    {"WholeBurst", "ctrl+a 1 period 1 3 7 Tab", ""},
};

INSTANTIATE_TEST_SUITE_P(Viewer, CloseBoxUnderAStalledManager, ::testing::ValuesIn(kStalledCloses),
                         [](const ::testing::TestParamInfo<StalledClose>& i) { return std::string(i.param.name); });

// The viewer ends abnormally (killed) while the user types on at once: the message that says so
// takes none of those keys (a Return or a space among them would answer it unread), nor does the
// page; the box takes what is typed once the message is answered.
class ViewerKilled : public ReadyToPrint, public ::testing::WithParamInterface<bool> {};

TEST_P(ViewerKilled, ItsMessageAndThePageTakeNoKeyTypedBefore) {
    ASSERT_NO_FATAL_FAILURE(readyToPrint(GetParam()));
    TestMain& m = *w;
    const std::string before = textOf("txt_gm8_5");
    QString said;
    bool stillUp = false;
    // The message, once it has the keyboard and every key typed has come: still on show.
    const auto atTheMessage = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || !box->isActiveWindow() || !said.isEmpty()) return;
        said = box->text();
        QTest::qWait(500);
        stillUp = box->isVisible();
        if (!stillUp) return;
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        clickGlobal(ok->mapToGlobal(ok->rect().center()));
    };
    UserAtTheViewer user(
        [&](qint64 viewer) {
            // Killed, and the keys typed once its window has gone, while the front end has not yet
            // looked at any of it.
            const std::string pid = std::to_string(viewer);
            const std::string script = "kill -KILL " + pid + "; while [ \"$(xdotool getwindowfocus getwindowpid 2>/dev/null)\" = " +
                                       pid + " ]; do :; done; xdotool " +
                                       typingSpeed(QStringLiteral("ctrl+a 1 period 2 6 4 Return space Tab shift+Tab")).join(' ').toStdString();
            QProcess typist;
            typist.start(QStringLiteral("sh"), {QStringLiteral("-c"), QString::fromStdString(script)});
            typist.waitForFinished(msLeft());
        },
        atTheMessage, [] { return std::string("no message said that the viewer ended abnormally"); });
    m.mnuFilePrint_Click();
    user.stop();
    ASSERT_TRUE(user.came());
    EXPECT_TRUE(said.startsWith(QStringLiteral("VIEWZOR2 が異常終了しました"))) << said.toStdString();
    EXPECT_TRUE(stillUp) << "a key typed before the message answered it";
    EXPECT_TRUE(QTest::qWaitForWindowActive(&m, msLeft())) << "the main window has the keyboard again";
    QTest::qWait(300);
    EXPECT_EQ(textOf("txt_gm8_5"), before) << "a key typed for the viewer reached the page";
    step("keys ctrl+a 1 period 2 Tab");
    EXPECT_EQ(textOf("txt_gm8_5"), "1.200");
    w.reset();
}

INSTANTIATE_TEST_SUITE_P(Viewer, ViewerKilled, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "WindowManager" : "Bare"; });

// A box left without a selection (the text cursor placed by a click) when the viewer starts: once
// the main window has the keyboard again, the box's text is selected, so that the value typed
// replaces it.
class ReactivatedBox : public ReadyToPrint, public ::testing::WithParamInterface<bool> {};

TEST_P(ReactivatedBox, ItsTextIsSelected) {
    ASSERT_NO_FATAL_FAILURE(readyToPrint(GetParam()));
    TestMain& m = *w;
    step("click txt_gm8_5");
    auto* box = qobject_cast<QLineEdit*>(m.focusWidget());
    ASSERT_TRUE(box && box->objectName() == QLatin1String("txt_gm8_5"));
    ASSERT_FALSE(box->hasSelectedText()) << "a click into the box with the cursor places the text cursor";
    BoxAnswers printAnyway({QMessageBox::Yes}, clickThroughTheServer(), 20);
    UserAtTheViewer user([](qint64) { xdo({QStringLiteral("key"), QStringLiteral("ctrl+q")}); }, {}, {}, 50);
    m.mnuFilePrint_Click();
    user.stop();
    ASSERT_TRUE(user.came());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&m, msLeft())) << "the main window has the keyboard again";
    ASSERT_EQ(m.focusWidget(), box);
    EXPECT_EQ(box->selectedText().toStdString(), box->text().toStdString());
    step("keys 1 period 7 Tab");
    EXPECT_EQ(textOf("txt_gm8_5"), "1.700");
    w.reset();
}

INSTANTIATE_TEST_SUITE_P(Viewer, ReactivatedBox, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "WindowManager" : "Bare"; });

// The key events of the window system as the program gets them, before any of its handlers.
class KeysSeen : public QAbstractNativeEventFilter {
public:
    KeysSeen() { qApp->installNativeEventFilter(this); }
    ~KeysSeen() override { qApp->removeNativeEventFilter(this); }
    KeysSeen(const KeysSeen&) = delete;
    KeysSeen& operator=(const KeysSeen&) = delete;
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const uint8_t kind = static_cast<xcb_generic_event_t*>(message)->response_type & 0x7f;
        if (kind == XCB_KEY_PRESS || kind == XCB_KEY_RELEASE) ++count;
        return false;
    }
    int count = 0;
};

// Another program on the test's display: an X client of its own with one window, which counts
// the keys typed into it.
class OtherClient {
public:
    OtherClient() {
        c_ = xcb_connect(nullptr, nullptr);  // the test's display
        if (xcb_connection_has_error(c_)) return;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
        window_ = xcb_generate_id(c_);
        const uint32_t events = XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, window_, screen->root, 900, 700, 200, 100, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_EVENT_MASK, &events);
        xcb_map_window(c_, window_);
        xcb_flush(c_);
        // On show once the server (or a window manager) has mapped it.
        while (!mapped_ && beforeTheDeadline()) take(100);
    }
    ~OtherClient() { xcb_disconnect(c_); }
    OtherClient(const OtherClient&) = delete;
    OtherClient& operator=(const OtherClient&) = delete;
    bool ready() const { return mapped_; }
    void takeKeyboard() {
        xcb_set_input_focus(c_, XCB_INPUT_FOCUS_PARENT, window_, XCB_CURRENT_TIME);
        std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
    }
    // Takes the events that come within ms; the key presses are counted.
    void take(int ms) {
        pollfd p{xcb_get_file_descriptor(c_), POLLIN, 0};
        QElapsedTimer since;
        since.start();
        for (;;) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
                const uint8_t kind = e->response_type & 0x7f;
                if (kind == XCB_KEY_PRESS) ++presses;
                if (kind == XCB_MAP_NOTIFY) mapped_ = true;
                std::free(e);
            }
            const qint64 left = ms - since.elapsed();
            if (left <= 0 || poll(&p, 1, static_cast<int>(left)) <= 0) return;
        }
    }
    int presses = 0;

private:
    xcb_connection_t* c_ = nullptr;
    xcb_window_t window_ = XCB_NONE;
    bool mapped_ = false;
};

class AnotherProgramDuringThePrintWait : public ReadyToPrint, public ::testing::WithParamInterface<bool> {};

// While the front end waits for the viewer, another program has the keyboard and the user types
// into it: the keys reach it at once, while the front end handles no event at all, and the front
// end never sees them.
TEST_P(AnotherProgramDuringThePrintWait, ItsKeysAreItsOwn) {
    ASSERT_NO_FATAL_FAILURE(readyToPrint(GetParam()));
    TestMain& m = *w;
    // A viewer that waits until the test is done.
    const std::filesystem::path started = app / "viewer.started", done = app / "viewer.done";
    std::filesystem::remove(app / "VIEWZOR2");
    {
        std::ofstream(app / "VIEWZOR2") << "#!/bin/sh\ntouch '" << started.string() << "'\nwhile [ ! -e '" << done.string()
                                        << "' ]; do sleep 0.05; done\n";
    }
    std::filesystem::permissions(app / "VIEWZOR2", std::filesystem::perms::owner_all);
    OtherClient other;
    ASSERT_TRUE(other.ready());
    KeysSeen seen;
    int presses = -1, seenDuringTheWait = -1;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (presses >= 0 || !std::filesystem::exists(started)) return;
        user.stop();
        // The wait's own window has come; then the other program takes the keyboard.
        QTest::qWait(300);
        other.takeKeyboard();
        // Typed and received while the front end looks at none of its events.
        QProcess typist;
        typist.start(QStringLiteral("xdotool"), typingSpeed(QStringLiteral("a b c")));
        typist.waitForFinished(msLeft());
        other.take(0);
        // At once: well within the time a loaded machine takes for anything of the kind.
        QElapsedTimer since;
        since.start();
        while (other.presses < 3 && since.elapsed() < 20000) other.take(50);
        presses = other.presses;
        // The front end's events now: none of the keys is among them.
        QTest::qWait(500);
        seenDuringTheWait = seen.count;
        std::ofstream(done).put('\n');
    });
    user.start(20);
    BoxAnswers printAnyway({QMessageBox::Yes}, clickThroughTheServer(), 20);
    m.mnuFilePrint_Click();
    user.stop();
    EXPECT_EQ(presses, 3) << "the other program got its keys while the front end was busy";
    EXPECT_EQ(seenDuringTheWait, 0) << "the front end saw keys typed into another program";
    w.reset();
}

INSTANTIATE_TEST_SUITE_P(PrintWait, AnotherProgramDuringThePrintWait, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "WindowManager" : "Bare"; });

// A click into a box and the keys typed after it, all waiting while the program is busy: the
// click selects the box's whole text before the keys are handled, so that they replace it.
struct Clicked {
    const char* box;
    const char* typed;
    const char* shown;  // after Tab
};

void PrintTo(const Clicked& c, std::ostream* os) { *os << c.box; }

// The clicks and keys of the window system as the program's windows get them, before any of its
// controls; and whether a control has handled a Tab (its release follows the press, whose
// handling moved the cursor on).
class InputSeen : public QObject {
public:
    InputSeen() { qApp->installEventFilter(this); }
    ~InputSeen() override { qApp->removeEventFilter(this); }
    int keys = 0;
    int buttons = 0;
    bool clickFirst = true;
    bool tabHandled = false;

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override {
        const QEvent::Type t = ev->type();
        if (obj->isWindowType() && (t == QEvent::KeyPress || t == QEvent::KeyRelease)) {
            if (buttons == 0) clickFirst = false;
            ++keys;
        }
        if (obj->isWindowType() && (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease)) ++buttons;
        if (t == QEvent::KeyRelease && obj->isWidgetType() && static_cast<QKeyEvent*>(ev)->key() == Qt::Key_Tab)
            tabHandled = true;
        return QObject::eventFilter(obj, ev);
    }
};

// Waits until no client holds the pointer: a click held by a window manager's grab has then been
// passed on to the window clicked, and its release too. Asked from a connection of its own by a
// grab of its own, given back at once.
bool pointerFree() {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    bool free = false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    while (!free && !xcb_connection_has_error(c) && beforeTheDeadline()) {
        xcb_grab_pointer_reply_t* r = xcb_grab_pointer_reply(
            c, xcb_grab_pointer(c, 0, root, 0, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE, XCB_CURRENT_TIME),
            nullptr);
        free = r && r->status == XCB_GRAB_STATUS_SUCCESS;
        std::free(r);
        if (free) xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
        else QThread::msleep(10);
    }
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));  // done before we go
    xcb_disconnect(c);
    return free;
}

class AClickWhileBusy : public OnTheServer, public ::testing::WithParamInterface<std::tuple<Clicked, bool>> {};

TEST_P(AClickWhileBusy, TheKeysAfterItReplaceTheValue) {
    const auto& [c, managed] = GetParam();
    std::optional<WindowManager> wm;
    if (managed) {
        wm.emplace();
        ASSERT_TRUE(wm->started()) << "openbox (tools/install-deps installs it)";
    }
    showAt(5, "txt_gm8_6", {});
    QWidget& target = control(c.box);
    const QPoint at = target.mapToGlobal(QPoint(target.width() - 3, target.height() / 2));
    // The program does not look at its events until the user has clicked and typed.
    InputSeen input;
    const auto user = [](const QStringList& args) {
        QProcess p;
        p.start(QStringLiteral("xdotool"), args);
        ASSERT_TRUE(p.waitForFinished(msLeft()));
        ASSERT_EQ(p.exitCode(), 0);
    };
    user({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")});
    // A window manager holds a click into a window until it has seen it (to activate the window
    // it clicked), while keys pass at once: the keys are typed once the click has gone on, as a
    // user's hand is slower than the manager, not behind it.
    ASSERT_TRUE(pointerFree()) << "the click left the window manager";
    QStringList keys = {QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("5")};
    for (const char* k = c.typed; *k; ++k) keys << QString(QLatin1Char(*k));
    keys << QStringLiteral("Tab");
    user(keys);
    // Every input the user gave reaches the program (under a window manager the click waits for
    // the manager to let it through) and the Tab that ends the typing has been handled.
    const int typed = 2 * (static_cast<int>(std::strlen(c.typed)) + 1);
    while ((input.buttons < 2 || input.keys < typed || !input.tabHandled) && beforeTheDeadline()) QTest::qWait(10);
    EXPECT_EQ(input.buttons, 2) << "the click reached the program";
    EXPECT_EQ(input.keys, typed) << "every key reached the program";
    EXPECT_TRUE(input.clickFirst) << "the keys reached the program before the click";
    EXPECT_EQ(textOf(c.box), c.shown);
    w.reset();
}

const Clicked kClicked[] = {
    {"txt_gm8_0", "25", "25.000"},  // the front pile spacing, 1.500
    {"txt_gm8_2", "32", "32.000"},  // the front pile length
    {"txt_gm8_5", "2", "2.000"},    // the rear embedment, 1.000
};

INSTANTIATE_TEST_SUITE_P(Boxes, AClickWhileBusy, ::testing::Combine(::testing::ValuesIn(kClicked), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<Clicked, bool>>& i) {
                             return std::string(std::get<0>(i.param).box) + (std::get<1>(i.param) ? "_WindowManager" : "_Bare");
                         });

// During a run's wait or the print wait, keys typed into its message window: Esc, letters, a
// space and Enter with the window itself holding the cursor stop nothing; the stop button's own
// keys stop the program that hangs, on a bare display too (Tab reaches the button there). None of
// the keys reaches the page, then or after the wait.
struct StopKeys {
    const char* name;
    const char* keys;
};

void PrintTo(const StopKeys& c, std::ostream* os) { *os << c.name; }

enum class Wait { Run, Print };

class KeysDuringAWait : public ReadyToPrint, public ::testing::WithParamInterface<std::tuple<StopKeys, Wait, bool>> {};

TEST_P(KeysDuringAWait, OnlyTheStopButtonsKeysStopIt) {
    const auto& [c, wait, managed] = GetParam();
    const std::filesystem::path started = app / "hung.started";
    TestMain* shown = nullptr;
    if (wait == Wait::Run) {
        ASSERT_NO_FATAL_FAILURE(underAManager(managed));
        shown = &showAt(5, "txt_gm8_5", {});
        {
            std::ofstream(app / "MVQIOCHK", std::ios::trunc) << "#!/bin/sh\ntouch '" << started.string() << "'\nexec sleep 600\n";
        }
        std::filesystem::permissions(app / "MVQIOCHK", std::filesystem::perms::owner_all);
    } else {
        ASSERT_NO_FATAL_FAILURE(readyToPrint(managed));
        shown = w.get();
        hangingViewer(started);
    }
    TestMain& m = *shown;
    const std::string before = textOf("txt_gm8_5");
    enum { Starting, Typed, Stopping, Done } stage = Starting;
    int stops = 0, stopsBeforeItsKeys = -1;
    QElapsedTimer since;
    since.start();
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        auto* msgWindow = m.findChild<qpx::frmMsg*>();
        if (stage == Done || !msgWindow) return;
        if (!beforeTheDeadline()) {  // say what was found rather than wait for ever
            ADD_FAILURE() << "no stop by " << c.keys << " (stage " << stage << ")";
            stage = Done;
            vbui::StopProgram();
            return;
        }
        if (stage == Starting) {
            if (!std::filesystem::exists(started) || !msgWindow->isActiveWindow()) return;
            QObject::connect(msgWindow, &qpx::frmMsg::stopRequested, [&] { ++stops; });
            stage = Typed;
            since.start();
            // Meant for the page: none of them stops the program, none reaches the page.
            xdo(typingSpeed(QStringLiteral("Escape a b space 1 Return Escape")));
            return;
        }
        if (stage == Typed && since.elapsed() > 500) {
            stopsBeforeItsKeys = stops;
            stage = Stopping;
            xdo(typingSpeed(QString::fromLatin1(c.keys)));
            return;
        }
        if (stage == Stopping && stops > 0) stage = Done;
    });
    user.start(50);
    if (wait == Wait::Run) {
        BoxAnswers stopped({QMessageBox::Ok}, clickThroughTheServer(), 20);
        run();
        user.stop();
        ASSERT_EQ(stopped.texts.size(), 1u);
        EXPECT_EQ(stopped.texts[0].toStdString(), "MVQIOCHK.EXE を中止しました。");
    } else {
        // A viewer stopped by the user is worth no word.
        m.mnuFilePrint_Click();
        user.stop();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    EXPECT_EQ(stopsBeforeItsKeys, 0) << "Esc, letters, a space or Enter stopped the program";
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(m.isEnabled());
    // Nothing typed during the wait is typed into the page when it is over.
    QTest::qWait(300);
    EXPECT_EQ(textOf("txt_gm8_5"), before);
    step("keys 2 period 5 Tab");
    EXPECT_EQ(textOf("txt_gm8_5"), "2.500") << "the box has the keys typed after the wait";
    w.reset();
}

const StopKeys kStopKeys[] = {
    {"TabEnter", "Tab Return"},
    {"TabSpace", "Tab space"},
    {"ItsLetter", "alt+s"},
};

INSTANTIATE_TEST_SUITE_P(Waits, KeysDuringAWait,
                         ::testing::Combine(::testing::ValuesIn(kStopKeys), ::testing::Values(Wait::Run, Wait::Print),
                                            ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<StopKeys, Wait, bool>>& i) {
                             return std::string(std::get<0>(i.param).name) +
                                    (std::get<1>(i.param) == Wait::Run ? "_Run" : "_Print") +
                                    (std::get<2>(i.param) ? "_WindowManager" : "_Bare");
                         });

}  // namespace
