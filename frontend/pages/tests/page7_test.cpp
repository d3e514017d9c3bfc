// Page 7 through its real controls: the grids, the reference heights and the copy buttons, each
// edit committed by leaving the page.
#include "Page78Fixture.h"

#include "SoilGrids.h"

#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include <functional>

using namespace qpx_test_page78;
using qpx::ProjectData;
using qpx::SoilProfileRec;
using qpx::i16;
using namespace qpx::pages;

namespace {

// n layers no finer than their columns show: layer 0 under K method 1 (Kh typed), layer 1
// under 5 (E0 typed), the others under 2.
SoilProfileRec layers(int n, double shift) {
    SoilProfileRec r;
    r.count = static_cast<i16>(n);
    for (int i = 0; i < n; ++i) {
        r.level[i] = shift - 2.0 * i;
        r.c0[i] = 20.0 + i;
        r.k[i] = 1.5;
        r.friction[i] = static_cast<i16>(i + 1 == n ? 3 : 1);
        r.kMethod[i] = static_cast<i16>(i == 0 ? 1 : i == 1 ? 5 : 2);
        r.n[i] = 5 + i;
        r.kh[i] = i == 0 ? 12000.0 : 0.0;
        r.e0[i] = i == 1 ? 2800.0 : 0.0;
    }
    r.cohesionRefLevel = shift - 1.0;
    return r;
}

class Page7Test : public Page78Fixture {
protected:
    void SetUp() override {
        Page78Fixture::SetUp();
        startPages();
        base = w->Project();
        base.SoilProfile[0] = layers(3, 1.0);
        base.SoilProfile[1] = layers(4, -2.0);
        base.SoilProfile[2] = layers(5, 9.0);  // never used: it must come back untouched
    }
    vbui::ZorGrid& grid(int side) { return page7().ZFLG_Doso(static_cast<int16_t>(side)); }
    void show(const ProjectData& d) { showModel(d, 7); }
    ProjectData base;
};

TEST_F(Page7Test, Layout) {
    show(base);
    EXPECT_EQ(w->tab_gm(6).TabCaption(0), "土質条件(前杭側)");
    EXPECT_EQ(w->tab_gm(6).TabCaption(1), "土質条件(後杭側)");
    // Only the tab on show takes input.
    EXPECT_EQ(w->tab_gm(6).Tab(), 0);
    EXPECT_TRUE(w->Container("fra_gm10", 5).isEnabled());
    EXPECT_FALSE(w->Container("fra_gm16", 5).isEnabled());
    user::chooseTab(w->tab_gm(6), 1);
    EXPECT_FALSE(w->Container("fra_gm10", 5).isEnabled());
    EXPECT_TRUE(w->Container("fra_gm16", 5).isEnabled());
    const QStringList headings = {"No", "層上限の標高(m)", "粘着力Co", "粘着勾配K", "周面摩擦", " Kh値の計算方法",
                                  "N値(回)", "地盤反力係数 Kh", "変形係数 E0"};
    for (int s = 0; s < 2; ++s) {
        SCOPED_TRACE(s);
        vbui::ZorGrid& g = grid(s);
        EXPECT_EQ(g.Rows(), 16);  // the heading row and the 15 layers the project file keeps
        EXPECT_EQ(g.Cols(), 9);
        EXPECT_EQ(g.FixedRows(), 1);
        EXPECT_EQ(g.FixedCols(), 1);
        EXPECT_EQ(g.RowHeight(0), 600);
        EXPECT_EQ(g.ColWidth(0), 400);
        for (int c = 0; c < 9; ++c) {
            EXPECT_EQ(g.Cell(0, c), headings[c]);
            if (c) {
                EXPECT_EQ(g.ColWidth(c), 900);
            }
        }
        EXPECT_EQ(g.ColList(kFrictionCol), "支○負×|支○負○|支持地盤|支×負×|支×負○");
        EXPECT_EQ(g.ColList(kMethodCol), "1|2|3|4|5|6");
        EXPECT_EQ(g.GridName(), "Doso");
        g.userSelectCell(2, kFrictionCol);
        EXPECT_EQ(panel(), "支持力検討時／負の周面摩擦検討時の周面摩擦の作用を指定します　最後の層は必ず｢支持地盤｣を指定して下さい");
        // The layers and the empty rows after them.
        EXPECT_EQ(g.Cell(1, 0), "1");
        EXPECT_EQ(g.Cell(1, kMethodCol), "1");
        EXPECT_EQ(g.Cell(2, kE0Col), "2800.0");
        EXPECT_EQ(g.Cell(3 + s, kFrictionCol), "支持地盤");
        EXPECT_EQ(g.Cell(4 + s, 0), "");
    }
    EXPECT_EQ(page7().cmd_gm17(0).Caption(), "後杭側土層コピー");
    EXPECT_EQ(page7().cmd_gm17(1).Caption(), "前杭側土層コピー");
    EXPECT_EQ(page7().txt_gm10(6).Text(), "0.000");
    EXPECT_EQ(page7().txt_gm16(6).Text(), "-3.000");
    EXPECT_EQ(page7().lbl_gm17(3).Caption(), "4：N値→Kh値           （道路橋示方書）");
    EXPECT_EQ(page7().lbl_gm17(9).Caption(), "4：N値→Kh値           （道路橋示方書）");
    EXPECT_EQ(page7().lbl_gm17(7).Caption(), "6：粘性土qu→N値→Kh値");
    w->StatusBar1->Panels(1).setText("before");
    user::enter(page7().txt_gm16(6));
    EXPECT_EQ(panel(), "粘土層の粘着力基準高（DL:m）を入力します。");

    // The fifteen layers in view.
    user::chooseTab(w->tab_gm(6), 0);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    QTableWidget* t = grid(0).table();
    EXPECT_GE(t->viewport()->height(), t->rowViewportPosition(15) + t->rowHeight(15));
    EXPECT_EQ(t->rowCount(), 16);
}

// Every input of the page changed alone, as a user changes it: exactly its field changes and
// both flags are set. A page shown and left without an edit changes nothing.
TEST_F(Page7Test, EachInputReachesExactlyItsField) {
    show(base);
    leavePage();
    EXPECT_TRUE(flagsClear());
    EXPECT_TRUE(w->Project() == base);

    struct Edit {
        int row, col;  // a grid cell, or row 0 for the reference-height box
        const char* text;
        std::function<void(SoilProfileRec&)> want;
    };
    const Edit edits[] = {
        {1, 1, "7.5", [](SoilProfileRec& r) { r.level[0] = 7.5; }},
        {2, 2, "33.25", [](SoilProfileRec& r) { r.c0[1] = 33.25; }},
        {3, 3, "0.5", [](SoilProfileRec& r) { r.k[2] = 0.5; }},
        {1, kFrictionCol, "支×負×", [](SoilProfileRec& r) { r.friction[0] = 4; }},
        {3, kMethodCol, "6", [](SoilProfileRec& r) { r.kMethod[2] = 6; }},
        {2, 6, "17", [](SoilProfileRec& r) { r.n[1] = 17; }},
        {1, kKhCol, "15000.5", [](SoilProfileRec& r) { r.kh[0] = 15000.5; }},
        {2, kE0Col, "3100.5", [](SoilProfileRec& r) { r.e0[1] = 3100.5; }},
        {5, 1, "-20", [](SoilProfileRec& r) {  // a new layer after the last, side 1 has 4
             r.count = 5;
             r.level[4] = -20;
             r.friction[4] = 1;  // the first items of the lists, shown in the new row
             r.kMethod[4] = 1;
         }},
        {0, 0, "2.5", [](SoilProfileRec& r) { r.cohesionRefLevel = 2.5; }},
    };
    for (int s = 0; s < 2; ++s)
        for (const Edit& e : edits) {
            if (s == 0 && e.row == 5) continue;  // side 0 has 3 layers: row 5 would follow a gap
            SCOPED_TRACE(std::to_string(s) + ": " + e.text);
            show(base);
            user::chooseTab(w->tab_gm(6), s);
            if (e.row == 0)
                typeAndLeave(page7().RefHeightBox(s), e.text);
            else
                ASSERT_TRUE(grid(s).userEdit(e.row, e.col, QString::fromUtf8(e.text)));
            leavePage();
            ProjectData want = base;
            e.want(want.SoilProfile[s]);
            EXPECT_TRUE(w->Project() == want);
            EXPECT_TRUE(flagsSet());
        }
}

// A cell still being typed into when the user presses the page toolbar reaches the model.
TEST_F(Page7Test, HalfTypedCellKeptByThePageSwitch) {
    show(base);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    user::chooseTab(w->tab_gm(6), 1);
    QTableWidget* t = grid(1).table();
    t->setFocus();
    t->setCurrentCell(2, 6);
    t->editItem(t->item(2, 6));
    auto* editor = t->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText("42");
    leavePage();
    EXPECT_EQ(w->Project().SoilProfile[1].n[1], 42);
    EXPECT_TRUE(flagsSet());
}

TEST_F(Page7Test, ReferenceHeight) {
    struct Case {
        const char* name;
        double model;                          // the height the model holds
        const char* typed;                     // nullptr: nothing typed
        bool leave;                            // the box is left after typing
        const char* shown;                     // the box after the commit
        double stored;
        bool changed;
    };
    const Case cases[] = {
        {"TypedAndLeft", 0.0, "1.23456", true, "1.235", 1.235, true},
        // Typed and committed without leaving: the box still shows what was typed.
        {"TypedNotLeft", 0.0, "1.23456", false, "1.23456", 1.23456, true},
        {"ModelFinerThanShown", 1.23456, nullptr, false, "1.235", 1.235, true},
        {"LettersRefused", 4.0, "abc", true, "4.000", 4.0, false},
        {"EmptiedOverZero", 0.0, "", true, "0.000", 0.0, false},
        {"SameNumberRetyped", 2.5, "2.50", true, "2.500", 2.5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectData d = base;
        d.SoilProfile[1].cohesionRefLevel = c.model;
        show(d);
        user::chooseTab(w->tab_gm(6), 1);
        vbui::TextBox& box = page7().txt_gm16(6);
        if (c.typed) {
            user::enter(box);
            user::type(box, QString::fromUtf8(c.typed));
            if (c.leave) user::leave(box);
        }
        leavePage();
        EXPECT_EQ(box.Text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(w->Project().SoilProfile[1].cohesionRefLevel, c.stored);
        EXPECT_EQ(w->Project().SoilProfile[0], base.SoilProfile[0]);
        EXPECT_EQ(flagsSet(), c.changed);
    }
}

// The copy takes over the other side as it stands on the page, cells and height just typed
// included, and the receiving box shows the copied height at once.
TEST_F(Page7Test, CopyAnsweredYes) {
    show(base);
    user::chooseTab(w->tab_gm(6), 1);
    ASSERT_TRUE(grid(1).userEdit(2, 2, "44"));
    msg.answerNext(vbui::vbYes);
    ASSERT_TRUE(grid(1).userEdit(4, 1, ""));  // the rear side now ends after three layers
    typeAndLeave(page7().txt_gm16(6), "-7.5");
    user::chooseTab(w->tab_gm(6), 0);
    ASSERT_TRUE(grid(0).userEdit(1, 2, "99"));  // replaced by the copy
    msg.answerNext(vbui::vbYes);
    user::click(page7().cmd_gm17(0));
    ASSERT_EQ(msg.shown().size(), 2u);
    // The question names the side the copy overwrites, the one whose tab the button is on.
    EXPECT_EQ(msg.shown()[1].text, "後杭側の土層データを前杭側にコピーします。前杭側の土層データは上書きされます。よろしいですか？");
    EXPECT_EQ(msg.shown()[1].title, "確認");
    EXPECT_EQ(msg.shown()[1].style, vbui::vbYesNo | vbui::vbQuestion);
    EXPECT_EQ(page7().txt_gm10(6).Text(), "-7.500");
    for (int r = 0; r <= 3; ++r)
        for (int c = 0; c < kSoilCols; ++c) EXPECT_EQ(grid(0).Cell(r, c), grid(1).Cell(r, c)) << r << "," << c;
    EXPECT_EQ(grid(0).Cell(4, 0), "");
    EXPECT_EQ(grid(0).Cell(2, 2), "44.000");
    leavePage();
    SoilProfileRec rear = base.SoilProfile[1];
    rear.c0[1] = 44;
    rear.count = 3;
    rear.cohesionRefLevel = -7.5;
    EXPECT_EQ(w->Project().SoilProfile[1], rear);
    EXPECT_EQ(w->Project().SoilProfile[0], rear);
    EXPECT_EQ(w->Project().SoilProfile[2], base.SoilProfile[2]);
    EXPECT_TRUE(flagsSet());
}

TEST_F(Page7Test, CopyAnsweredNoChangesNothing) {
    show(base);
    user::chooseTab(w->tab_gm(6), 1);
    msg.answerNext(vbui::vbNo);
    user::click(page7().cmd_gm17(1));
    ASSERT_EQ(msg.shown().size(), 1u);
    EXPECT_EQ(msg.shown()[0].text, "前杭側の土層データを後杭側にコピーします。後杭側の土層データは上書きされます。よろしいですか？");
    EXPECT_EQ(grid(1).Cell(4, kFrictionCol), "支持地盤");
    EXPECT_EQ(page7().txt_gm16(6).Text(), "-3.000");
    leavePage();
    EXPECT_TRUE(w->Project() == base);
    EXPECT_TRUE(flagsClear());

    // Yes on the front tab over a rear side without layers empties the front side.
    ProjectData d = base;
    d.SoilProfile[1] = {};
    show(d);
    msg.answerNext(vbui::vbYes);
    user::click(page7().cmd_gm17(0));
    EXPECT_EQ(grid(0).Cell(1, 0), "");
    leavePage();
    EXPECT_EQ(w->Project().SoilProfile[0].count, 0);
    EXPECT_EQ(w->Project().SoilProfile[0].cohesionRefLevel, 0.0);
    EXPECT_TRUE(flagsSet());
}

// What a damaged or hand-made project file may hold: shown, kept, never cut or moved.
TEST_F(Page7Test, ValuesFromAFileTheGridDoesNotOffer) {
    ProjectData d = base;
    SoilProfileRec& s = d.SoilProfile[0];
    s = layers(16, 20.0);
    s.friction[3] = 9;
    s.kMethod[4] = 7;
    s.kMethod[5] = -3;
    show(d);
    EXPECT_EQ(grid(0).Cell(16, 0), "16");
    EXPECT_EQ(grid(0).Cell(16, 1), "-10.000");
    EXPECT_EQ(grid(0).Cell(4, kFrictionCol), "");
    EXPECT_EQ(grid(0).Cell(5, kMethodCol), "7");
    EXPECT_EQ(grid(0).Cell(6, kMethodCol), "-3");
    leavePage();
    EXPECT_TRUE(w->Project() == d);
    EXPECT_TRUE(flagsClear());

    // N with a decimal is shown as the whole number the file keeps; the commit stores that.
    d = base;
    d.SoilProfile[1].n[0] = 7.4;
    show(d);
    EXPECT_EQ(grid(1).Cell(1, 6), "7");
    leavePage();
    EXPECT_EQ(w->Project().SoilProfile[1].n[0], 7);
    EXPECT_TRUE(flagsSet());
}

}  // namespace
