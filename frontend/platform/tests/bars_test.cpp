// Toolbars, menus and the status bar.
#include "bars.h"
#include "menus.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using namespace vbui;

namespace {

// The page toolbar: one exclusive group of buttons, keyed by page.
void addPages(Toolbar& bar) {
    for (const char* key : {"kihon", "nami", "jyoubu"}) bar.addButton(key, key, tbrButtonGroup);
}

}  // namespace

// Buttons are numbered from 1 in the order added, so Buttons(1) is "kihon", Buttons(2) "nami" and
// Buttons(3) "jyoubu".
TEST(Toolbar, GroupIsExclusiveAndProgramPressRaisesNothing) {
    Toolbar bar;
    addPages(bar);
    QSignalSpy clicks(&bar, &Toolbar::ButtonClick);
    // Pressed first so that the next press has something to release: Buttons(2) reading unpressed
    // below then comes from the group, not from its initial state.
    bar.byKey("nami").setValue(tbrPressed);
    bar.Buttons(1).setValue(tbrPressed);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(bar.Buttons(1).Value(), tbrPressed);
    EXPECT_EQ(bar.Buttons(2).Value(), tbrUnpressed);

    bar.Buttons(3).trigger();  // the user's press
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks[0][0].value<ToolButton*>()->Key(), "jyoubu");
    EXPECT_EQ(bar.Buttons(1).Value(), tbrUnpressed);
    bar.Buttons(3).trigger();  // a press on the pressed button still reaches the page switch
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_EQ(bar.Buttons(3).Value(), tbrPressed);
    EXPECT_THROW(bar.Buttons(0), std::logic_error);
    EXPECT_THROW(bar.byKey("moshikizu"), std::logic_error);
}

TEST(Toolbar, SeparatorsKeepTheirIndexAndDoNothing) {
    Toolbar bar;
    // Separators take up positions 4 and 7, so the last button is still number 8; counted without
    // them it would be 6.
    for (int i = 1; i <= 8; ++i)
        bar.addButton(QString::number(i), QString::number(i), i == 4 || i == 7 ? tbrSeparator : tbrDefault);
    QSignalSpy clicks(&bar, &Toolbar::ButtonClick);
    bar.Buttons(4).trigger();
    bar.Buttons(7).trigger();
    EXPECT_EQ(clicks.count(), 0);
    bar.Buttons(8).trigger();
    ASSERT_EQ(clicks.count(), 1);
    EXPECT_EQ(clicks[0][0].value<ToolButton*>()->Index(), 8);
}

TEST(Menu, LiteralCaptionKeepsThePathAndShowsItsAmpersand) {
    Menu m("RecentFile1");
    const QString path = "/home/user/data/R&D 堤防.qz2";
    m.setLiteralCaption(path);
    EXPECT_EQ(m.Caption(), path);
    // Qt takes a single & in an action's text as the mnemonic mark and && as a plain ampersand, so
    // the text must hold it doubled while Caption() returns the path as given.
    EXPECT_EQ(m.text(), "/home/user/data/R&&D 堤防.qz2");
    m.setCaption("ﾌｧｲﾙ(&F)");
    EXPECT_EQ(m.text(), "ﾌｧｲﾙ(&F)");

    QSignalSpy click(&m, &Menu::Click);
    m.setCheckedMark(true);
    EXPECT_TRUE(m.Checked());
    EXPECT_EQ(click.count(), 0);
    m.trigger();
    EXPECT_EQ(click.count(), 1);
}

TEST(Menu, ChoosingAnItemLeavesItsMarkToTheHandler) {
    // Two items of which at most one is marked; the handler turns the chosen one's mark over.
    Menu a("a"), b("b");
    a.setCheckedMark(true);
    b.setCheckedMark(false);
    for (Menu* m : {&a, &b})
        QObject::connect(m, &Menu::Click, m, [m, &a, &b] {
            m->setCheckedMark(!m->Checked());
            // Only a mark just set clears the other one; taking a mark off leaves both items
            // unmarked.
            if (m->Checked()) (m == &a ? b : a).setCheckedMark(false);
        });
    struct Case {
        Menu* chosen;
        bool a, b;
    };
    // The cases run in order on the same two items, each starting from the marks the last one
    // left: a marked, then b, none, a, none. If trigger() also turned the mark over, the handler
    // would turn it straight back and the first case would fail.
    for (const Case k : {Case{&b, false, true}, Case{&b, false, false}, Case{&a, true, false}, Case{&a, false, false}}) {
        k.chosen->trigger();  // what a click on the item does
        EXPECT_EQ(std::pair(a.Checked(), b.Checked()), std::pair(k.a, k.b)) << k.chosen->Caption().toStdString();
    }
}

TEST(StatusBar, PanelsCountFromOne) {
    StatusBar bar;
    bar.addPanel(1)->setText("guidance");
    bar.addPanel();
    EXPECT_EQ(bar.Panels(1).Text(), "guidance");
    EXPECT_EQ(bar.Panels(2).Text(), "");
    EXPECT_THROW(bar.Panels(0), std::logic_error);
    // Two panels were added, so 3 is the first number past the end.
    EXPECT_THROW(bar.Panels(3), std::logic_error);
}
