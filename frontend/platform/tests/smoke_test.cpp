// Real key and mouse events through Qt's own input path: typing raises Change per key, a
// mouse click on an option moves the focus (LostFocus of the box) and raises its Click.
#include "control_array.h"
#include "controls.h"

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using namespace vbui;

TEST(Smoke, TypingAndClickingGoThroughTheVbEvents) {
    QWidget w;
    auto* layout = new QVBoxLayout(&w);
    ControlArray<TextBox> txt("txt_gm8");
    auto* frame = new Frame("fra");
    auto* frameLayout = new QVBoxLayout(frame);
    auto* opt = new OptionButton("opt");
    frameLayout->addWidget(opt);
    layout->addWidget(txt.add(2, new TextBox));
    layout->addWidget(txt.add(3, new TextBox));
    layout->addWidget(frame);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));

    std::vector<std::pair<int, QString>> events;
    txt.connect(&TextBox::Change, &w, [&](int16_t i) { events.emplace_back(i, "Change"); });
    txt.connect(&TextBox::LostFocus, &w, [&](int16_t i) { events.emplace_back(i, "LostFocus"); });
    QObject::connect(opt, &OptionButton::Click, &w, [&] { events.emplace_back(-1, "Click"); });

    auto* t = w.findChild<QLineEdit*>("txt_gm8_2");
    ASSERT_NE(t, nullptr) << "no txt_gm8_2";
    QSignalSpy boxClick(&txt(2), &TextBox::Click);
    QTest::mouseClick(t, Qt::LeftButton);
    ASSERT_TRUE(t->hasFocus());
    EXPECT_EQ(boxClick.count(), 1);
    QTest::keyClicks(t, "12.5");
    EXPECT_EQ(txt(2).Text(), "12.5");
    txt(3).setText("任意潮位");  // Japanese text goes in by program; keyClicks sends Latin-1 only

    QTest::mouseClick(opt, Qt::LeftButton, {}, QPoint(6, opt->height() / 2));  // on its circle
    EXPECT_TRUE(opt->Value());
    const std::vector<std::pair<int, QString>> expected = {
        {2, "Change"}, {2, "Change"}, {2, "Change"}, {2, "Change"}, {3, "Change"}, {2, "LostFocus"}, {-1, "Click"}};
    EXPECT_EQ(events, expected);
}

// Alt alone puts the menu bar in charge of the keyboard; the box has not been left.
TEST(Smoke, TheAltKeyLeavesTheBoxWithoutLostFocus) {
    QMainWindow w;
    w.menuBar()->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"))->addAction(QStringLiteral("開く(&O)..."));
    auto* t = new TextBox;
    w.setCentralWidget(t);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    t->setFocus(Qt::TabFocusReason);
    QSignalSpy lost(t, &TextBox::LostFocus), got(t, &TextBox::GotFocus);
    QTest::keyClick(t, Qt::Key_Alt);
    ASSERT_TRUE(w.menuBar()->hasFocus());
    QTest::keyClick(w.menuBar(), Qt::Key_Escape);
    EXPECT_EQ(lost.count(), 0);
    EXPECT_EQ(got.count(), 0);
}
