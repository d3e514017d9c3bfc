// A whole design case typed through the widgets with real key and mouse events, from File > New
// to the calculation input: every page's text boxes, grid cells, option buttons and lists are
// used, the case is saved and reopened unchanged, and the calculation input it writes equals a
// file checked by hand against the input format. It guards every binding of the pages at once.
#include "PageFixture.h"
#include "UserHelpers.h"

#include "Page1.h"
#include "Page2.h"
#include "Page3.h"
#include "Page4.h"
#include "Page5.h"
#include "Page6.h"
#include "Page7.h"
#include "Page8.h"

#include <QApplication>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>

#include <sstream>

using namespace qpx_test_pages;
using namespace qpx::pages;
using qpx_test_user::clickInto;

namespace {

class WholeCase : public PageFixture {
protected:
    template <class P>
    P& page(int n) { return dynamic_cast<P&>(w->Branch(n)); }

    void pressPage(const char* key) {
        QTest::mouseClick(w->Toolbar2->widgetForAction(&w->Toolbar2->byKey(key)), Qt::LeftButton);
    }
    // Clicks into the box, selects its text, types over it and leaves it with the Tab key.
    static void typeInto(vbui::TextBox& box, const char* text) {
        clickInto(box);
        QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&box, text);
        QTest::keyClick(&box, Qt::Key_Tab);
    }
    // Clicks the cell, types (the first key opens its editor) and ends the edit with Enter.
    static void typeIntoCell(vbui::ZorGrid& g, int r, int c, const char* text) {
        QTableWidget* t = g.table();
        t->scrollToItem(t->item(r, c));
        const QRect at = t->visualItemRect(t->item(r, c));
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, at.center());
        QTest::keyClick(t, text[0]);
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, text + 1);
        QTest::keyClick(editor, Qt::Key_Return);
    }
};

// The lines of a calculation input, CR LF ends kept apart.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

TEST_F(WholeCase, TypedSavedReopenedAndCalculated) {
    start(true, 9);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    w->mnuFileNew->trigger();

    // Page 1: a title, a level, a tide level, a list, an option, the service life and a
    // corrosion rate.
    pressPage("kihon");
    Page1& p1 = page<Page1>(1);
    typeInto(p1.txt_gm1(0), "EAST PIER");
    typeInto(p1.txt_gm1(1), "5.5");
    typeInto(p1.txt_gm1(7), "1.75");
    clickInto(p1.cbo_gm1(2));
    QTest::keyClick(&p1.cbo_gm1(2), Qt::Key_End);  // "4.検討しない（作図する）"
    QTest::mouseClick(&p1.opt_gm1(1), Qt::LeftButton);  // 漁港基準
    QTest::mouseClick(&p1.opt_gm1(3), Qt::LeftButton);  // 限界状態設計法: the third tab takes input
    QTabBar* tabs = w->tab_gm(0).tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
    QTest::mouseClick(&p1.chk_gm13(0), Qt::LeftButton);  // no punching-shear check
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    typeInto(p1.txt_gm2(6), "40");
    typeIntoCell(p1.ZFLG_Fsk(0), 1, 2, "0.2");

    // Page 2: a period in the wave grid.
    pressPage("nami");
    typeIntoCell(*page<Page2>(2).ZFLG_WV1, 2, 5, "9");
    // Page 3: a point of the outline and a unit weight.
    pressPage("jyoubu");
    typeIntoCell(*page<Page3>(3).ZFLG_Jbk, 3, 1, "8.5");
    typeInto(page<Page3>(3).txt_gm6(2), "24.5");
    // Page 4: a dimension of the curtain plate.
    pressPage("ka-ten");
    typeInto(page<Page4>(4).txt_gm7(0), "0.9");
    // Page 5: the front pile's length and steel.
    pressPage("kui_sun");
    typeInto(page<Page5>(5).txt_gm8(2), "32");
    clickInto(page<Page5>(5).cbo_gm8(0));
    QTest::keyClick(&page<Page5>(5).cbo_gm8(0), Qt::Key_Up);  // SKK400
    // Page 6: the front pile's tip N value and the section used for pushing.
    pressPage("dasetu");
    typeInto(page<Page6>(6).txt_gm9(0), "45");
    QTest::mouseClick(&page<Page6>(6).opt_gm9(9), Qt::LeftButton);  // 腐食後を使用
    // Page 7: the N value of the first front layer.
    pressPage("dosou");
    typeIntoCell(page<Page7>(7).ZFLG_Doso(0), 1, 6, "12");
    // Page 8: the name and the vertical force of the wave-time external force.
    pressPage("gairyoku");
    typeInto(page<Page8>(8).txt_gm11(0), "BOLLARD");
    typeInto(page<Page8>(8).txt_gm11(1), "10");
    pressPage("moshikizu");
    EXPECT_EQ(msg.shown().size(), 0u);

    const qpx::ProjectData typed = w->Project();
    EXPECT_EQ(typed.ProjectTitle, "EAST PIER");
    EXPECT_EQ(typed.StudyPattern[2], 4);
    EXPECT_EQ(typed.DesignStandard, 2);
    EXPECT_EQ(typed.DesignMethod, 1);
    saveNewReopen("whole.qz2");
    EXPECT_TRUE(w->Project() == typed) << "a field differs after the save and the reopen";

    // The top typed above the outline's highest point is asked about once before the run.
    msg.answerNext(vbui::vbYes);
    const std::vector<std::string> got = linesOf(runCalculation());
    ASSERT_GE(msg.shown().size(), 1u);
    EXPECT_EQ(msg.shown()[0].text.toStdString(),
              "上部工天端（a）が上部工形状の最高点より高い位置です。波圧は天端まで作用させます。続行しますか？");
    const std::vector<std::string> want = linesOf(qpx_test_user::readFile(std::filesystem::path(TEST_DATA_DIR) / "whole_case.CAL"));
    for (size_t i = 0; i < std::max(got.size(), want.size()); ++i) {
        const std::string g = i < got.size() ? got[i] : "(no line)";
        const std::string e = i < want.size() ? want[i] : "(no line)";
        EXPECT_EQ(g, e) << "line " << i + 1 << " of TZN_WIN.CAL differs";
    }
}

}  // namespace
