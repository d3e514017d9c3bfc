// The user-input helpers raise exactly the events real input raises, with no window shown.
#include "bars.h"
#include "controls.h"
#include "menus.h"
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
