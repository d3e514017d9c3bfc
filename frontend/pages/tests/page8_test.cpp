// Page 8 through its real controls: each box reaches exactly its field, names are kept as typed,
// forces pass through their shown texts.
#include "Page78Fixture.h"

#include "File_io.h"

#include <QApplication>
#include <QTest>

#include <functional>
#include <set>

using namespace qpx_test_page78;
using qpx::ProjectData;
using qpx::pages::Page8;

namespace {

// Drives ten boxes through show, edit, leave and compare, with the commit happening when the page
// is left. SetUp fills one project, base, and the tests change only copies of it, so a
// whole-project comparison against a copy also catches writes to a wrong field. Box numbers run in
// two groups of five: the quotient by 5 picks the force element, the remainder the field. The last
// test leaves the model alone and follows keyboard focus and the guidance in the status bar.
class Page8Test : public Page78Fixture {
protected:
    void SetUp() override {
        Page78Fixture::SetUp();
        startPages();
        base = w->Project();
        // The numbers differ between fields and elements, so a box bound to the wrong place is
        // noticed. Each is exact in three decimals, because a finer one would be rounded by the
        // commit and count as a change. Element 2 is filled as well, so that a stray write to it
        // shows.
        for (int s = 0; s < 3; ++s) {
            base.ExtForceName[s] = s == 0 ? "係留力" : s == 1 ? "地震時 係留力" : "unused";
            base.ExtForceV[s] = 10.0 + s;
            base.ExtForceX[s] = 1.5 + s;
            base.ExtForceH[s] = -2.25 + s;
            base.ExtForceY[s] = 3.125 + s;
        }
    }
    void show(const ProjectData& d) { showModel(d, 8); }
    ProjectData base;
};

// Each box changed alone: exactly its element changes (never element 2), both flags are set.
TEST_F(Page8Test, EachBoxReachesExactlyItsField) {
    show(base);
    leavePage();
    EXPECT_TRUE(flagsClear());
    EXPECT_TRUE(w->Project() == base);

    using Number = qpx::StatePair<double> ProjectData::*;
    // In box order after the name: remainder k of 1 to 4 takes entry k - 1.
    const Number numbers[] = {&ProjectData::ExtForceV, &ProjectData::ExtForceX, &ProjectData::ExtForceH,
                              &ProjectData::ExtForceY};
    std::set<int> bound;
    for (const qpx::pages::Binding& b : qpx::pages::Page8Boxes()) {
        ASSERT_EQ(b.index.size(), 1u);
        EXPECT_EQ(std::string(b.control), "txt_gm11");
        // insert reports false for an index already seen, so a box bound twice fails here; the set
        // comparison after the loop finds missing or extra ones.
        EXPECT_TRUE(bound.insert(b.index[0]).second);
    }
    EXPECT_EQ(bound, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    for (int i = 0; i <= 9; ++i) {
        SCOPED_TRACE(i);
        // Box 8 gives s = 1 and k = 3, which is numbers[2], so ExtForceH[1] must change.
        const int s = i / 5, k = i % 5;
        show(base);
        ProjectData want = base;
        if (k == 0) {
            typeAndLeave(page8().txt_gm11(static_cast<int16_t>(i)), "名称x");
            want.ExtForceName[s] = "名称x";
        } else {
            typeAndLeave(page8().txt_gm11(static_cast<int16_t>(i)), "-7.5");
            (want.*numbers[k - 1])[s] = -7.5;
        }
        leavePage();
        EXPECT_TRUE(w->Project() == want);
        EXPECT_TRUE(flagsSet());
    }
}

TEST_F(Page8Test, EdgeCases) {
    // An empty model shows base as it is, an empty act leaves the page unedited, and an empty
    // stored expects the shown model back unchanged.
    struct Case {
        const char* name;
        std::function<void(ProjectData&)> model;   // the model shown
        std::function<void(Page8&)> act;           // the user, then leaving the page
        std::function<void(ProjectData&)> stored;  // what the commit makes of the model shown
        bool changed;
        std::function<void(Page8&)> screen = {};   // the page after the commit
    };
    // Twenty full-width characters at two bytes each, well over the 19 that typing allows. The
    // count is not that of the UTF-8 string, which takes three bytes per character.
    const std::string name40 = "外力の名称外力の名称外力の名称外力の名称";  // 40 bytes
    const Case cases[] = {
        {"TrailingBlankIsAChange", {}, [](Page8& p) { typeAndLeave(p.txt_gm11(0), "係留力 "); },
         [](ProjectData& d) { d.ExtForceName[0] = "係留力 "; }, true},
        {"UntrimmedNamesKept", [](ProjectData& d) { d.ExtForceName[1] = "  x  "; }, {}, {}, false,
         [](Page8& p) { EXPECT_EQ(p.txt_gm11(5).Text(), "  x  "); }},
        {"EmptyName", {}, [](Page8& p) { typeAndLeave(p.txt_gm11(5), ""); },
         [](ProjectData& d) { d.ExtForceName[1] = ""; }, true},
        {"NameNeverReformatted", {}, [](Page8& p) { typeAndLeave(p.txt_gm11(0), "12.5"); },
         [](ProjectData& d) { d.ExtForceName[0] = "12.5"; }, true,
         [](Page8& p) { EXPECT_EQ(p.txt_gm11(0).Text(), "12.5"); }},
        {"EmptiedOverZeroIsNoChange", [](ProjectData& d) { d.ExtForceY[0] = 0; },
         [](Page8& p) { typeAndLeave(p.txt_gm11(4), ""); }, {}, false,
         [](Page8& p) { EXPECT_EQ(p.txt_gm11(4).Text(), "0.000"); }},  // refused: the 0 again
        {"EmptiedOverFiveIsRefused", [](ProjectData& d) { d.ExtForceV[1] = 5; },
         [](Page8& p) { typeAndLeave(p.txt_gm11(6), ""); }, {}, false,
         [](Page8& p) { EXPECT_EQ(p.txt_gm11(6).Text(), "5.000"); }},
        {"NegativeShownInThreeDecimals", {}, [](Page8& p) { typeAndLeave(p.txt_gm11(3), "-12.5"); },
         [](ProjectData& d) { d.ExtForceH[0] = -12.5; }, true,
         [](Page8& p) { EXPECT_EQ(p.txt_gm11(3).Text(), "-12.500"); }},
        {"RoundedOnLeaving", {}, [](Page8& p) { typeAndLeave(p.txt_gm11(8), "-12.3456"); },
         [](ProjectData& d) { d.ExtForceH[1] = -12.346; }, true,
         [](Page8& p) { EXPECT_EQ(p.txt_gm11(8).Text(), "-12.346"); }},
        {"LettersRefused", {}, [](Page8& p) { typeAndLeave(p.txt_gm11(2), "abc"); }, {}, false,
         [](Page8& p) { EXPECT_EQ(p.txt_gm11(2).Text(), "1.500"); }},
        {"ModelFinerThanShown", [](ProjectData& d) { d.ExtForceX[1] = 0.12345; }, {},
         [](ProjectData& d) { d.ExtForceX[1] = 0.123; }, true},
        // A name longer than typing allows, from a file: shown and kept whole; the input checks
        // refuse it before a save or a run.
        {"LongNameFromAFileKeptWhole", [&](ProjectData& d) { d.ExtForceName[0] = name40; },
         [](Page8& p) { user::type(p.txt_gm11(0), p.txt_gm11(0).Text() + "x"); }, {}, false,
         [&](Page8& p) { EXPECT_EQ(p.txt_gm11(0).Text().toStdString(), name40); }},
        {"NameTakes19Bytes", [](ProjectData& d) { d.ExtForceName[1] = ""; },
         [](Page8& p) {
             // Three full-width characters are 6 bytes and A to M are 13, together exactly 19.
             user::type(p.txt_gm11(5), "係留力ABCDEFGHIJKLM");
             user::type(p.txt_gm11(5), "係留力ABCDEFGHIJKLMN");  // 20 bytes: refused
         },
         [](ProjectData& d) { d.ExtForceName[1] = "係留力ABCDEFGHIJKLM"; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectData shown = base;
        // Calling an empty std::function throws, hence the test before each optional step.
        if (c.model) c.model(shown);
        show(shown);
        if (c.act) c.act(page8());
        leavePage();
        // stored is applied to the model shown, not to base, so a case's own preparation is part
        // of what must survive.
        expectCommitted(shown, c.stored, c.changed);
        EXPECT_EQ(w->State().ProjectDirty, c.changed);
        // Runs after the commit, so it sees the texts as the page left them, such as -12.346 for a
        // typed -12.3456.
        if (c.screen) c.screen(page8());
    }
}

TEST_F(Page8Test, GuidanceAndTabOrder) {
    show(base);
    TestMain& m = *w;
    m.show();
    // Without an active window focusWidget() can be null, and the Tab presses below would have no
    // target.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    Page8& p = page8();
    QTest::mouseClick(&p.txt_gm11(0), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(panel(), "外力の名称を入力します。（半角19文字まで）");
    const char* sentences[] = {"外力の名称を入力します。（半角19文字まで）",
                               "鉛直力を入力します。（↓方向：＋値　↑方向：－値）",
                               "鉛直力作用位置(X)を入力します。",
                               "水平力を入力します。（→方向：＋値　←方向：－値）",
                               "水平力作用位置(Y)を入力します。"};
    // Starts at 1 because the click already put the focus on box 0. The sentences repeat per
    // group: box 7 takes entry 2, the same as box 2.
    for (int i = 1; i <= 9; ++i) {
        SCOPED_TRACE(i);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("txt_gm11_%1").arg(i));
        EXPECT_EQ(panel(), QString::fromUtf8(sentences[i % 5]));
    }
    // A marker text: index 10 is one past the last box, and the call must leave the panel as it
    // was.
    m.StatusBar1->Panels(1).setText("before");
    p.ShowHintGm11(10);
    EXPECT_EQ(panel(), "before");
    // Focus is still on box 9 after nine Tabs, so this sentence can only come from hovering over
    // box 7.
    user::hover(p.txt_gm11(7));
    EXPECT_EQ(panel(), "鉛直力作用位置(X)を入力します。");
}

}  // namespace
