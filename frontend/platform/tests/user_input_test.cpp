// The user-input helpers raise exactly the events real input raises, with no window shown.
#include "bars.h"
#include "controls.h"
#include "menus.h"
#include "picture_box.h"
#include "tabset.h"
#include "user_input.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using namespace vbui;

TEST(UserInput, EachHelperRaisesItsEventOnce) {
    TextBox t;
    QSignalSpy change(&t, &TextBox::Change), got(&t, &TextBox::GotFocus), lost(&t, &TextBox::LostFocus),
        move(&t, &TextBox::MouseMove);
    user::enter(t);
    user::type(t, "任意潮位");
    user::type(t, "任意潮位");  // typed over the selection: a change, even to the same text
    user::leave(t);
    user::hover(t);
    EXPECT_EQ(change.count(), 2);
    EXPECT_EQ(got.count(), 1);
    EXPECT_EQ(lost.count(), 1);
    EXPECT_EQ(move.count(), 1);

    ComboBox c;
    c.AddItem("a");
    c.AddItem("b");
    QSignalSpy cboClick(&c, &ComboBox::Click);
    user::select(c, 1);
    EXPECT_EQ(c.ListIndex(), 1);
    EXPECT_EQ(cboClick.count(), 1);

    TabSet tab;
    tab.addTab("0", new QWidget);
    tab.addTab("1", new QWidget);
    QSignalSpy tabClick(&tab, &TabSet::Click);
    user::chooseTab(tab, 1);
    ASSERT_EQ(tabClick.count(), 1);
    EXPECT_EQ(tabClick[0][0].toInt(), 0);

    Toolbar bar;
    bar.addButton("kihon", "", tbrButtonGroup);
    QSignalSpy pressed(&bar, &Toolbar::ButtonClick);
    user::press(bar, "kihon");
    EXPECT_EQ(pressed.count(), 1);

    Menu m("ﾌｧｲﾙ(&F)");
    QSignalSpy chosen(&m, &Menu::Click);
    user::choose(m);
    EXPECT_EQ(chosen.count(), 1);

    OptionButton o;
    QSignalSpy optClick(&o, &OptionButton::Click);
    user::click(o);
    EXPECT_EQ(optClick.count(), 1);

    CommandButton cmd("全  体");
    QSignalSpy cmdClick(&cmd, &CommandButton::Click), cmdMove(&cmd, &CommandButton::MouseMove);
    user::hover(cmd);
    user::click(cmd);
    EXPECT_EQ(cmdMove.count(), 1);
    EXPECT_EQ(cmdClick.count(), 1);
}

// The arrows of a scroll bar step by the small change (the track would step by the large one),
// and a click on a picture reports the exact position with the button.
TEST(UserInput, ArrowsAndPictureClicks) {
    for (const Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
        ScrollBar bar(o);
        bar.resize(o == Qt::Horizontal ? QSize(200, 40) : QSize(40, 200));
        bar.setLimits(-100, 100, 10, 30);
        bar.setValue(0);
        QSignalSpy change(&bar, &ScrollBar::Change);
        user::clickArrow(bar, true);
        EXPECT_EQ(bar.Value(), 10);
        user::clickArrow(bar, false);
        user::clickArrow(bar, false);
        EXPECT_EQ(bar.Value(), -10);
        EXPECT_EQ(change.count(), 3);
    }

    PictureBox pic;
    pic.resize(100, 80);
    QSignalSpy down(&pic, &PictureBox::MouseDown), move(&pic, &PictureBox::MouseMove);
    user::clickAt(pic, {12.5, 30.25}, Qt::RightButton);
    user::hover(pic, {40.5, 2});
    ASSERT_EQ(down.count(), 1);
    EXPECT_EQ(down[0][0].toInt(), 2);  // right button
    EXPECT_EQ(down[0][2].toDouble(), 12.5);
    EXPECT_EQ(down[0][3].toDouble(), 30.25);
    ASSERT_EQ(move.count(), 1);
    EXPECT_EQ(move[0][2].toDouble(), 40.5);
}
