// What the user types after the program has handed the cursor back to a box (a refusal, a no to
// a question before a run) is what is kept, with real message boxes, real keys and real clicks.
// A message box takes the activation from the main window and gives it back when it closes.
// Where the main window is not active (another window of the program took the activation), a
// click reaches the box it lands on only with the window's activation: the box entered so must
// select its text as after any other click.
#include "MainFixture.h"

#include "File_io.h"
#include "RunFiles.h"
#include "frmKek.h"

#include "clock.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <functional>

using namespace qpx_test_main;
namespace fs = std::filesystem;

namespace {

class HandBack : public RealBoxFixture {
protected:
    // A click of the left button at a point of the widget. The window system activates the window
    // clicked; the activation reaches the widget after the click itself.
    void clickAt(QWidget& target, QPoint at) {
        QTest::mouseClick(&target, Qt::LeftButton, {}, at);
        if (!target.window()->isActiveWindow()) {
            target.window()->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(target.window()));
        }
        QCoreApplication::processEvents();
    }
    void clickAtEnd(QLineEdit& box) { clickAt(box, QPoint(box.width() - 3, box.height() / 2)); }
    void typeInto(QWidget& target, const QString& keys) {
        QCoreApplication::processEvents();
        QTest::keyClicks(&target, keys);
    }
    vbui::TextBox& box(const char* name) {
        auto* b = w->findChild<vbui::TextBox*>(name);
        if (!b) throw std::runtime_error(std::string("no box ") + name);
        return *b;
    }
};

// For each way the program hands the cursor back: the box it selected takes what is typed, and so
// does the box clicked next at the end of its text; both values are kept in the model and in the
// calculation input of the next run, and no other box on the page is drawn selected meanwhile.
TEST_F(HandBack, WhatIsTypedAfterTheCursorIsHandedBackIsKept) {
    struct Case {
        const char* what;
        int page;
        std::function<void(qpx::ProjectData&)> setup;  // the design before the page is shown
        const char* before;                             // the box the user is in before
        // What the user does that hands the cursor back: the run, or typing into `before`.
        const char* typedBefore;                        // nullptr: the run command
        std::vector<QMessageBox::StandardButton> answers;
        const char* expectedText;                       // the start of the box's text
        const char* handed;                             // the box that gets the cursor
        const char* first;                              // typed into it
        const char* other;                              // clicked at its end
        const char* second;                             // typed into it
        const char* otherShown;                         // as it reads after Tab
        std::function<void(const qpx::ProjectData&)> check;
    };
    const Case cases[] = {
        {"a run check's refusal", 5, [](qpx::ProjectData& d) { d.PileAngle[1] = 35.0; }, "txt_gm8_3", nullptr,
         {QMessageBox::Ok}, "後杭の傾斜角が", "txt_gm8_7", "-4", "txt_gm8_3", "25", "25.000",
         [](const qpx::ProjectData& d) {
             EXPECT_EQ(d.PileAngle[1], -4.0);
             EXPECT_EQ(d.PileLength[1], 25.0);
         }},
        {"a width refusal when typed", 5, {}, "txt_gm8_3", "123456789", {QMessageBox::Ok}, "「", "txt_gm8_3", "25",
         "txt_gm8_7", "-4", "-4.000",
         [](const qpx::ProjectData& d) {
             EXPECT_EQ(d.PileAngle[1], -4.0);
             EXPECT_EQ(d.PileLength[1], 25.0);
         }},
        {"no to the crossing piles", 5,
         [](qpx::ProjectData& d) {
             d.PileAngle[0] = -5.0;
             d.PileAngle[1] = 5.0;
         },
         "txt_gm8_3", nullptr, {QMessageBox::No}, "前杭と後杭が", "txt_gm8_6", "5", "txt_gm8_3", "25", "25.000",
         [](const qpx::ProjectData& d) {
             EXPECT_EQ(d.PileAngle[0], 5.0);
             EXPECT_EQ(d.PileLength[1], 25.0);
         }},
        {"no to the top above the outline", 1, [](qpx::ProjectData& d) { d.StructureLevel[0] += 1.0; }, "txt_gm1_9",
         nullptr, {QMessageBox::No}, "上部工天端", "txt_gm1_1", "", "txt_gm1_9", "1.5", "1.500",
         [](const qpx::ProjectData& d) { EXPECT_EQ(d.TideLevel[3], 1.5); }},
        {"no to the seismic coefficient of 0", 1, [](qpx::ProjectData& d) { d.SeismicFactor[1] = 0.0; }, "txt_gm2_10",
         nullptr, {QMessageBox::No}, "地震時を検討する", "txt_gm2_9", "1.2", "txt_gm2_10", "1.1", "1.10",
         [](const qpx::ProjectData& d) {
             EXPECT_EQ(d.SeismicFactor[1], 1.2);
             EXPECT_EQ(d.SeismicFactor[2], 1.1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestMain& m = start(true, 9);
        m.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
        const double top = m.Project().StructureLevel[0];
        if (c.setup) c.setup(m.Project());
        m.ShowPageData(m.State().CurrentPage);
        qpx::InputItem item;
        item.page = c.page;
        item.control = c.before;  // found by its own name
        m.ShowInputItem(item);
        vbui::TextBox& before = box(c.before);
        ASSERT_TRUE(before.isVisible());
        clickAt(before, QPoint(3, before.height() / 2));
        {
            BoxAnswers answers(c.answers);
            if (c.typedBefore) {
                typeInto(before, c.typedBefore);
                QTest::keyClick(&before, Qt::Key_Tab);
            } else {
                EXPECT_EQ(run(), 0);
            }
            ASSERT_EQ(answers.texts.size(), 1u);
            EXPECT_TRUE(answers.texts[0].startsWith(QString::fromUtf8(c.expectedText))) << answers.texts[0].toStdString();
        }
        vbui::TextBox& handed = box(c.handed);
        ASSERT_EQ(m.focusWidget(), &handed);
        QCoreApplication::processEvents();
        EXPECT_EQ(handed.selectedText(), handed.text());
        for (QLineEdit* e : m.findChildren<QLineEdit*>()) {
            if (e == &handed || !e->isVisible()) continue;
            EXPECT_FALSE(e->hasSelectedText()) << e->objectName().toStdString();
        }
        // The top above the outline: the value typed is the one it had before the question.
        const QString first = *c.first ? QString::fromUtf8(c.first) : QString::number(top);
        typeInto(*m.focusWidget(), first);
        vbui::TextBox& other = box(c.other);
        clickAtEnd(other);
        typeInto(other, QString::fromUtf8(c.second));
        QTest::keyClick(&other, Qt::Key_Tab);
        EXPECT_EQ(other.text().toStdString(), c.otherShown);
        EXPECT_NE(handed.text(), first);  // rewritten in its pattern when left
        {
            // The run asks only whether to save the changed project first: no.
            BoxAnswers save({QMessageBox::No});
            EXPECT_EQ(run(), 1);
            ASSERT_EQ(save.texts.size(), 1u);
            EXPECT_EQ(save.texts[0], "データは更新されています。保存しますか？");
        }
        c.check(m.Project());
        if (*c.first == '\0') {
            EXPECT_EQ(m.Project().StructureLevel[0], top);
        }
        std::string error;
        const auto written = qpx::File_io::RenderData(m.Project(), m.State().VersionNumber, error, qpx::File_io::kCalcInput);
        ASSERT_TRUE(written) << error;
        EXPECT_EQ(readAll(app / "TZN_WIN.CAL"), *written);
        w.reset();
    }
}

}  // namespace

namespace {

// A message box opens centred on the main window, also when no window is active (another window
// of the program took the activation and closed), where it would otherwise stand in the middle of
// the screen; and the window it belongs to is the active one again when it has closed.
TEST_F(HandBack, MessageBoxesOpenCentredOnTheMainWindow) {
    TestMain& m = start();
    m.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    m.move(150, 100);  // the window's centre is not the screen's
    QCoreApplication::processEvents();
    const QPoint centre = m.frameGeometry().center();
    {
        QWidget other;
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    }
    QCoreApplication::processEvents();
    const bool noneActive = QApplication::activeWindow() == nullptr;
    BoxAnswers answers({});
    vbui::MsgBox("一つ目", vbui::vbOKOnly, "確認");
    const bool mainActiveAfterBox = m.isActiveWindow();
    vbui::MsgBox("二つ目", vbui::vbYesNo | vbui::vbQuestion, "確認");
    ASSERT_EQ(answers.centres.size(), 2u);
    EXPECT_TRUE(noneActive);
    EXPECT_TRUE(mainActiveAfterBox);
    EXPECT_TRUE(m.isActiveWindow());
    for (const QPoint& at : answers.centres) {
        EXPECT_LE((at - centre).manhattanLength(), 2) << at.x() << "," << at.y();
    }
}

}  // namespace

namespace {

// A page switch gives the cursor to the first control of the page shown, its text selected and
// its guidance in the status bar; the guidance of the page left never stays. The section view
// has no input: its status bar is empty.
TEST_F(HandBack, APageSwitchShowsTheGuidanceOfTheControlWithTheCursor) {
    TestMain& m = start(true, 9);
    m.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    const struct {
        const char* key;
        const char* focused;  // nullptr: no control of the page
        const char* guide;
    } cases[] = {
        {"kui_sun", "cbo_gm8_0", ""},  // a list of no sentence: the page left's does not stay
        {"moshikizu", nullptr, ""},
        {"kihon", "txt_gm1_0", "業務名称を入力します。（半角60文字まで）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        m.GuidePanel().setText("前のページの案内");
        clickAt(*m.Toolbar2->widgetForAction(&m.Toolbar2->byKey(c.key)), QPoint(5, 5));
        EXPECT_EQ(m.GuidePanel().Text().toStdString(), c.guide);
        if (!c.focused) continue;
        QWidget* f = m.focusWidget();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->objectName().toStdString(), c.focused);
        if (auto* box = qobject_cast<QLineEdit*>(f)) {
            EXPECT_EQ(box->selectedText(), box->text());
        }
    }
}

}  // namespace
