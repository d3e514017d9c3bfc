// The keyboard after a message box on a display without a window manager, with real X input.
//
// Nothing there gives the main window back its activation when a message box closes; Qt moves
// the focus inside an inactive window without any focus event, so a box reached with Tab would
// be entered without its arrival (no selection, no guidance) and the box left without its
// departure (not judged, not rewritten), and typed digits would be appended to the old value.
// These tests run on an X server of their own (see the test main) and type and click through
// the X server itself, as a user does, with the real message boxes answered by a click.
#include "MainFixture.h"

#include "File_io.h"

#include "clock.h"
#include "zorgrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <functional>
#include <sstream>

using namespace qpx_test_main;

namespace {

// Runs xdotool on the test's display and lets the window system's events arrive.
void xdo(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    ASSERT_TRUE(p.waitForFinished(10000)) << "xdotool " << args.join(' ').toStdString();
    ASSERT_EQ(p.exitCode(), 0) << "xdotool " << args.join(' ').toStdString() << ": " << p.readAllStandardError().toStdString();
    // The X server has the input; let it reach the windows and their handlers run.
    for (int i = 0; i < 15; ++i) {
        QGuiApplication::sync();
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
}

void clickGlobal(QPoint at) {
    xdo({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
         QStringLiteral("1")});
}

// The real message boxes are answered by a click through the X server.
BoxAnswers::Click clickThroughTheServer() {
    return [](QAbstractButton& b) { clickGlobal(b.mapToGlobal(b.rect().center())); };
}

// What the user does, one X input each: "type TEXT", "key KEYS" (xdotool's key names, such as
// Tab, shift+Tab, Down, Return), "click NAME" (the end of the named box's text) or
// "cell NAME ROW COL" (the middle of a grid's cell).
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

class AfterABox : public RealBoxFixture, public ::testing::WithParamInterface<Case> {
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
};

// After each kind of message box, each way of moving on: the box left is judged and rewritten,
// the box entered selects its text and shows its guidance, a grid takes its keys, and what was
// typed reaches the model and the calculation input.
TEST_P(AfterABox, TheCursorMovesAsWithoutOne) {
    const Case& c = GetParam();
    TestMain& m = start(true, 9);
    m.show();
    m.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    if (c.setup) c.setup(m.Project());
    m.ShowPageData(m.State().CurrentPage);
    qpx::InputItem item;
    item.page = c.page;
    item.control = c.before;
    m.ShowInputItem(item);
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
    EXPECT_TRUE(m.isActiveWindow());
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
    {
        BoxAnswers save({QMessageBox::No}, clickThroughTheServer(), 20);  // only the question whether to save the change first
        EXPECT_EQ(run(), 1);
    }
    c.check(m.Project());
    std::string error;
    const auto written = qpx::File_io::RenderData(m.Project(), m.State().VersionNumber, error, qpx::File_io::kCalcInput);
    ASSERT_TRUE(written) << error;
    EXPECT_EQ(readAll(app / "TZN_WIN.CAL"), *written);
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
    // No to the question before a run; the importance factor is then typed after Tab.
    {"QuestionNo_Tab", seismicFactor0, 1, "txt_gm2_10", {}, QMessageBox::No, "地震時を検討する", "txt_gm2_9",
     {"type 1.2", "key Tab", "type 3", "key Tab"},
     {{"txt_gm2_9", "1.20"}, {"txt_gm2_10", "3.00"}},
     {{"txt_gm2_10", kSeismicGuide}},
     [](const qpx::ProjectData& d) {
         EXPECT_EQ(d.SeismicFactor[1], 1.2);
         EXPECT_EQ(d.SeismicFactor[2], 3.0);
     }},
    {"QuestionNo_Click", seismicFactor0, 1, "txt_gm2_10", {}, QMessageBox::No, "地震時を検討する", "txt_gm2_9",
     {"type 1.2", "click txt_gm2_10", "key ctrl+a", "type 3", "key Tab"},
     {{"txt_gm2_9", "1.20"}, {"txt_gm2_10", "3.00"}},
     {{"txt_gm2_10", kSeismicGuide}},
     [](const qpx::ProjectData& d) {
         EXPECT_EQ(d.SeismicFactor[1], 1.2);
         EXPECT_EQ(d.SeismicFactor[2], 3.0);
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

}  // namespace
