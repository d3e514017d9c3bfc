// Page 4's shape tab through its real controls: the type's rules, each input reaching exactly
// its own field, the patterns, the guidance, and the shape check drawn from the boxes as typed.
#include "WavePagesFixture.h"

#include <QApplication>
#include <QTest>

#include <filesystem>
#include <functional>
#include <set>

using namespace qpx_test_waves;
using qpx::ProjectData;
using qpx::i16;
using qpx::pages::Page4;

namespace {

class Page4Shape : public WavePagesFixture {
protected:
    Page4& p() { return page4(); }
    void showShape(const ProjectData& d) { showModel(d, "ka-ten"); }
    ProjectData shapeModel() {
        ProjectData d = w->Project();
        d.CurtainType = 4;
        for (size_t i = 0; i < 7; ++i) d.CurtainDim[i] = 0.25 * static_cast<double>(i + 1);
        d.CurtainPileOffset = 0.6;
        d.CurtainUnitWeight = {24.5, 14.5, 0};
        d.CurtainRebar = {250, 180, 70, 345, 490};
        d.PileDiameter[0] = 800;
        d.PileThickness1[0] = 12;
        // Shown and committed once, so that every value stands at its pattern.
        showShape(d);
        leavePage();
        return w->Project();
    }
    // The picture of the shape check holds more than its black background.
    bool pictureDrawn() {
        const QImage& img = p().pic_gm13(0).image();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) != QColor(Qt::black).rgb()) return true;
        return false;
    }
};

TEST(Page4ShapeRules, EnabledBoxesAndSixthLetterByType) {
    // Boxes a, b, c, d, e, n/f, g.
    struct Case { int type; std::array<bool, 7> on; const char* sixth; } cases[] = {
        {1, {true, true, true, false, false, true, false}, "ｎ"},
        {2, {true, true, true, true, true, false, false}, "ｎ"},
        {3, {true, false, true, false, false, false, false}, "ｎ"},
        {4, {true, true, true, true, true, true, false}, "ｆ"},
        {5, {true, true, true, true, true, true, true}, "ｆ"},
        {0, {true, true, true, true, true, true, true}, "ｆ"},  // any other code is Type-5
        {7, {true, true, true, true, true, true, true}, "ｆ"},
    };
    for (const Case& c : cases) {
        const auto states = qpx::pages::ShapeBoxesEnabled(c.type);
        for (size_t k = 0; k < 7; ++k) EXPECT_EQ(states[k].enabled, c.on[k]) << "type " << c.type << " box " << k;
        EXPECT_STREQ(qpx::pages::SixthDimensionCaption(c.type), c.sixth) << "type " << c.type;
    }
}

TEST_F(Page4Shape, TypeButtonsApplyTheirRules) {
    showShape(shapeModel());
    for (int t : {1, 2, 3, 4, 5, 3, 1}) {
        SCOPED_TRACE(t);
        user::click(p().opt_gm7(static_cast<int16_t>(t - 1)));
        EXPECT_EQ(p().ShapeType(), t);
        for (const qpx::pages::ShapeBoxState& s : qpx::pages::ShapeBoxesEnabled(t)) {
            EXPECT_EQ(p().txt_gm7(static_cast<int16_t>(s.box)).isEnabled(), s.enabled) << "box " << s.box;
            EXPECT_EQ(p().lbl_gm7(static_cast<int16_t>(s.label)).isEnabled(), s.enabled) << "label " << s.label;
        }
        EXPECT_EQ(p().lbl_gm7(5).Caption(), QString::fromUtf8(qpx::pages::SixthDimensionCaption(t)));
        EXPECT_EQ(p().ShownTypePicture(), t);
        // The pile distance, the unit weights and the rebar never follow the type.
        for (int16_t i : {6, 7, 8, 9, 10, 11, 12, 13}) EXPECT_TRUE(p().txt_gm7(i).isEnabled()) << i;
    }
}

TEST_F(Page4Shape, ValueTypedUnderAnotherTypeSurvivesTheDisable) {
    showShape(shapeModel());
    user::click(p().opt_gm7(3));
    typeAndLeave(p().txt_gm7(3), "2.5");
    typeAndLeave(p().txt_gm7(5), "0.4");
    user::click(p().opt_gm7(0));  // d disabled, the sixth letter back to n, its value kept
    EXPECT_FALSE(p().txt_gm7(3).isEnabled());
    EXPECT_EQ(p().txt_gm7(3).Text(), "2.500");
    EXPECT_EQ(p().txt_gm7(5).Text(), "0.400");
    EXPECT_EQ(p().lbl_gm7(5).Caption(), "ｎ");
    leavePage();
    EXPECT_EQ(w->Project().CurtainDim[3], 2.5);
    EXPECT_EQ(w->Project().CurtainDim[5], 0.4);
    EXPECT_EQ(w->Project().CurtainType, 1);
    EXPECT_TRUE(flagsSet());
}

// The type set by the program disables the box that has the focus: that raises no LostFocus,
// so the text as typed is not rewritten behind the user's back.
TEST_F(Page4Shape, DisableByTypeRaisesNoFocusEvents) {
    ProjectData d = shapeModel();
    d.CurtainType = 5;
    showShape(d);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    QTest::mouseClick(&p().txt_gm7(14), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), &p().txt_gm7(14));
    p().txt_gm7(14).selectAll();
    QTest::keyClicks(&p().txt_gm7(14), "1.23456");
    p().opt_gm7(0).setValue(true);
    EXPECT_FALSE(p().txt_gm7(14).isEnabled());
    EXPECT_EQ(p().txt_gm7(14).Text(), "1.23456");
}

TEST_F(Page4Shape, UntouchedShowAndCommitChangeNothing) {
    const ProjectData d = shapeModel();
    showShape(d);
    EXPECT_EQ(p().txt_gm7(14).Text(), "1.750");
    EXPECT_EQ(p().txt_gm7(8).Text(), "250.0");
    leavePage();
    EXPECT_TRUE(w->Project() == d);
    EXPECT_TRUE(flagsClear());
}

// Every box and type button of the tab, changed alone: exactly its field changes and both
// flags are set.
TEST_F(Page4Shape, EachInputReachesExactlyItsField) {
    std::set<std::pair<std::string, int>> tested;
    for (const qpx::pages::Binding& b : qpx::pages::Page4ShapeRows()) {
        for (size_t k = 0; k < b.index.size(); ++k) {
            const int i = b.index[k];
            SCOPED_TRACE(std::string(b.control) + "(" + std::to_string(i) + ")");
            ProjectData d = shapeModel();
            ProjectData want;
            std::function<void()> act;
            if (b.kind == qpx::pages::Kind::Options) {
                *std::get<i16*>(b.field(d)) = b.codes[k == 0 ? 1 : 0];
                want = d;
                *std::get<i16*>(b.field(want)) = b.codes[k];
                act = [this, i] { user::click(p().opt_gm7(static_cast<int16_t>(i))); };
            } else {
                want = d;
                *std::get<double*>(b.field(want)) = 7.0;
                act = [this, i] { typeAndLeave(p().txt_gm7(static_cast<int16_t>(i)), "7"); };
            }
            showShape(d);
            act();
            leavePage();
            EXPECT_TRUE(w->Project() == want);
            EXPECT_TRUE(flagsSet());
            tested.insert({b.control, i});
        }
    }
    EXPECT_EQ(tested.size(), 20u);  // fifteen boxes and five buttons
}

TEST_F(Page4Shape, TypeOutsideTheButtonsShowsTypeFiveAndStoresIt) {
    for (i16 code : {0, 7}) {
        SCOPED_TRACE(code);
        ProjectData d = shapeModel();
        d.CurtainType = code;
        showShape(d);
        EXPECT_TRUE(p().opt_gm7(4).Value());
        EXPECT_EQ(p().ShapeType(), 5);
        EXPECT_TRUE(p().txt_gm7(14).isEnabled());
        leavePage();
        EXPECT_EQ(w->Project().CurtainType, 5);
        EXPECT_TRUE(flagsSet());
    }
}

TEST_F(Page4Shape, BoxesTakeTheirPatternOnLeaving) {
    showShape(shapeModel());
    struct Case { int16_t box; const char* typed; const char* shown; } cases[] = {
        {0, "1.23456", "1.235"}, {13, "1.23456", "1.235"}, {7, "1.23456", "1.235"},
        // The reinforcement: one decimal, and as typed up to the three the files carry.
        {8, "1.23456", "1.235"}, {12, "1.25", "1.25"},     {2, "abc", "0.750"},
        {3, "", "1.000"},
    };
    for (const Case& c : cases) {
        typeAndLeave(p().txt_gm7(c.box), QString::fromUtf8(c.typed));
        EXPECT_EQ(p().txt_gm7(c.box).Text(), QString::fromUtf8(c.shown)) << c.box;
    }
    leavePage();
    EXPECT_EQ(w->Project().CurtainDim[2], 0.75);  // letters refused: the previous value kept
    EXPECT_EQ(w->Project().CurtainRebar.pitch, 1.235);
}

TEST_F(Page4Shape, Guidance) {
    showShape(shapeModel());
    struct Case { std::function<void()> act; const char* sentence; } cases[] = {
        {[this] { user::hover(p().txt_gm7(14)); }, "各部の寸法を入力します。"},
        {[this] { user::enter(p().txt_gm7(7)); }, "単位体積重量(kN/m3)を入力します。"},
        {[this] { user::hover(p().txt_gm7(10)); },
         "鉄筋ピッチ、鉄筋の許容応力度、鉄筋のかぶりを入力します。ｶｰﾃﾝｳｫｰﾙ断面計算で使用します。"},
        {[this] { user::hover(p().txt_gm7(11)); }, "使用鉄筋の引張降伏強度の特性値fyk(N/mm2)を入力します。"},
        {[this] { user::hover(p().txt_gm7(12)); }, "使用鉄筋の引張強度の特性値fuk(N/mm2)を入力します。"},
        // The pile distance has no sentence: the panel keeps the last one.
        {[this] { user::hover(p().txt_gm7(13)); }, "使用鉄筋の引張強度の特性値fuk(N/mm2)を入力します。"},
        {[this] { user::hover(p().opt_gm7(2)); }, "形状タイプを指定します。type-1の場合、寸法ｄを自動計算します。"},
    };
    for (const Case& c : cases) {
        c.act();
        EXPECT_EQ(panel(), QString::fromUtf8(c.sentence));
    }
}

TEST_F(Page4Shape, ShapeCheckDrawsWhatIsTypedAndClearsWhenItCannot) {
    w->realCurtain = true;
    showShape(shapeModel());
    w->show();
    user::click(p().opt_gm7(2));
    typeAndLeave(p().txt_gm7(0), "1.2");
    user::chooseTab(w->tab_gm(3), 1);
    EXPECT_TRUE(pictureDrawn());
    EXPECT_EQ(p().ShapeInput().type, 3);
    EXPECT_EQ(p().ShapeInput().a, 1.2);  // as typed, not yet stored
    EXPECT_EQ(p().ShapeInput().pileDiameter, 800);
    // A required dimension emptied: the old drawing must not stand for the new values.
    user::chooseTab(w->tab_gm(3), 0);
    typeAndLeave(p().txt_gm7(2), "0.00009");
    user::chooseTab(w->tab_gm(3), 1);
    EXPECT_FALSE(pictureDrawn());
}

TEST_F(Page4Shape, TabKeyOrder) {
    ProjectData d = shapeModel();
    d.CurtainType = 5;
    showShape(d);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    auto focused = [] {
        QWidget* f = QApplication::focusWidget();
        return f ? f->objectName() : QString();
    };
    QTest::mouseClick(&p().txt_gm7(0), Qt::LeftButton);
    QStringList seen{focused()};
    for (int k = 0; k < 14; ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << focused();
    }
    EXPECT_EQ(seen, QStringList({"txt_gm7_0", "txt_gm7_1", "txt_gm7_2", "txt_gm7_3", "txt_gm7_4", "txt_gm7_5",
                                 "txt_gm7_14", "txt_gm7_13", "txt_gm7_6", "txt_gm7_7", "txt_gm7_8", "txt_gm7_9",
                                 "txt_gm7_10", "txt_gm7_11", "txt_gm7_12"}));
}

TEST_F(Page4Shape, SavedAndReopened) {
    showShape(shapeModel());
    user::click(p().opt_gm7(1));
    typeAndLeave(p().txt_gm7(4), "0.35");
    typeAndLeave(p().txt_gm7(11), "345.5");
    const std::string path = (app / "shape.qz2").string();
    dialogs.chooseNext(QString::fromStdString(path));
    w->mnuFileSaveAs->trigger();
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_FALSE(w->State().ProjectDirty);
    w->mnuFileNew->trigger();
    w->mnuRecentFile(1).trigger();
    user::press(*w->Toolbar2, "ka-ten");
    EXPECT_TRUE(p().opt_gm7(1).Value());
    EXPECT_EQ(p().txt_gm7(4).Text(), "0.350");
    EXPECT_EQ(p().txt_gm7(11).Text(), "345.5");
    EXPECT_FALSE(p().txt_gm7(14).isEnabled());
    EXPECT_EQ(w->Project().CurtainType, 2);
}

}  // namespace
