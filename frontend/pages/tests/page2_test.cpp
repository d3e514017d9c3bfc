// Page 2 through its real controls: each input reaches exactly its own field, the formula
// switch keeps what was typed, damaged codes, the illustrations and the correction factors.
#include "WavePagesFixture.h"

#include "VbNumber.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include <functional>

using namespace qpx_test_waves;
using qpx::ProjectData;
using qpx::i16;
using qpx::pages::Page2;
using qpx::pages::WaveQty;

namespace {

// Wave values at their patterns, every field of its own, element 4 included; the fields of
// neither grid's set (H1/3 under Goda, breaking and hb under Kuroda/Hiroi) among them.
ProjectData waveModel(ProjectData d, i16 formula) {
    d.WaveFormula = formula;
    d.WaveActionRange = 2;
    for (int i = 0; i < 5; ++i) {
        d.SigWaveHeight[i] = 2.5 + i;
        d.DesignWaveHeight[i] = 4.25 + i;
        d.WavePeriod[i] = 9.5 + i;
        d.WaveLength[i] = 120.125 + i;
        d.IncidentAngle[i] = 15.0 - i;
        d.BreakingDepthLevel[i] = -12.5 - i;
        d.WaveLengthMode[i] = i % 2 ? 1 : 2;
        d.TroughCheck[i] = i % 2 ? 2 : 1;
        d.UpliftMode[i] = 2;
        d.BreakingEffect[i] = i % 2 ? 1 : 2;
    }
    d.PressureLambda = {1.0, 0.85};
    return d;
}

// The model field a wave column edits, as the page's table of columns names it.
double* numberField(ProjectData& d, WaveQty q, int i) {
    switch (q) {
    case WaveQty::SigHeight: return &d.SigWaveHeight[i];
    case WaveQty::DesignHeight: return &d.DesignWaveHeight[i];
    case WaveQty::Period: return &d.WavePeriod[i];
    case WaveQty::Length: return &d.WaveLength[i];
    case WaveQty::Angle: return &d.IncidentAngle[i];
    case WaveQty::HbLevel: return &d.BreakingDepthLevel[i];
    default: return nullptr;
    }
}
i16* codeField(ProjectData& d, WaveQty q, int i) {
    switch (q) {
    case WaveQty::Breaking: return &d.BreakingEffect[i];
    case WaveQty::LengthMode: return &d.WaveLengthMode[i];
    case WaveQty::Trough: return &d.TroughCheck[i];
    case WaveQty::Uplift: return &d.UpliftMode[i];
    default: return nullptr;
    }
}

// Changes one input cell of the column as a user would (the other item of a list, another
// number) in the first row where the cell takes input; returns the row, 0 for none.
int editColumn(vbui::ZorGrid& g, int c) {
    for (int r = 1; r < g.Rows(); ++r) {
        if (!g.IsInput(r, c)) continue;
        QString text = g.Cell(r, c) == "7.500" ? "8.5" : "7.5";
        if (g.ColKind(c) == vbui::zgChoice) {
            const QStringList items = g.ColItems(c);
            text = items[0] == g.Cell(r, c) ? items[1] : items[0];
        }
        EXPECT_TRUE(g.userEdit(r, c, text));
        return r;
    }
    return 0;
}

class Page2Test : public WavePagesFixture {
protected:
    Page2& p() { return page2(); }
    ProjectData base(i16 formula) { return settled(waveModel(w->Project(), formula)); }
};

TEST_F(Page2Test, UntouchedShowAndCommitChangeNothing) {
    for (i16 formula : {1, 2}) {
        SCOPED_TRACE(formula);
        const ProjectData d = base(formula);
        showPage2(d);
        vbui::ZorGrid* shown = formula == 1 ? p().ZFLG_WV1 : p().ZFLG_WV2;
        vbui::ZorGrid* hidden = formula == 1 ? p().ZFLG_WV2 : p().ZFLG_WV1;
        EXPECT_TRUE(shown->isVisibleTo(&w->tab_gm(1)));
        EXPECT_FALSE(hidden->isVisibleTo(&w->tab_gm(1)));
        EXPECT_EQ(shown->GridName(), formula == 1 ? "0Wave" : "1Wave");
        EXPECT_EQ(shown->Cols(), formula == 1 ? 11 : 10);
        EXPECT_EQ(shown->Cell(4, 0), "任意潮位");
        EXPECT_EQ(shown->Cell(2, 1), QString::fromStdString(qpx::FormatPattern(d.TideLevel[1], "##0.000")));
        leavePage();
        EXPECT_TRUE(flagsClear());
        EXPECT_TRUE(w->Project() == d);
    }
}

// Every option, box and input cell, changed alone: exactly its field changes and both flags are
// set. Element 4 and the fields outside the shown set stay as they were.
TEST_F(Page2Test, EachInputReachesExactlyItsField) {
    struct Opt { int index; i16 before, after; i16 ProjectData::*field; };
    const Opt options[] = {
        {0, 2, 1, &ProjectData::WaveFormula},
        {1, 1, 2, &ProjectData::WaveFormula},
        {2, 2, 1, &ProjectData::WaveActionRange},
        {3, 1, 2, &ProjectData::WaveActionRange},
    };
    for (const Opt& o : options) {
        SCOPED_TRACE("opt_gm3(" + std::to_string(o.index) + ")");
        ProjectData d = base(1);
        d.*o.field = o.before;
        showPage2(d);
        user::click(p().opt_gm3(static_cast<int16_t>(o.index)));
        leavePage();
        ProjectData want = d;
        want.*o.field = o.after;
        EXPECT_TRUE(w->Project() == want);
        EXPECT_TRUE(flagsSet());
    }
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE("txt_gm4(" + std::to_string(5 + k) + ")");
        const ProjectData d = base(2);
        showPage2(d);
        typeAndLeave(p().txt_gm4(static_cast<int16_t>(5 + k)), "1.125");
        leavePage();
        ProjectData want = d;
        want.PressureLambda[k] = 1.125;
        EXPECT_TRUE(w->Project() == want);
        EXPECT_TRUE(flagsSet());
    }
    for (int set : {0, 1}) {
        const qpx::pages::WaveGridLayout& layout = qpx::pages::WaveLayout(set);
        for (size_t k = 0; k < layout.columns.size(); ++k) {
            const int c = layout.fixedCols + static_cast<int>(k);
            SCOPED_TRACE("set " + std::to_string(set) + " column " + std::to_string(c));
            const ProjectData d = base(static_cast<i16>(set + 1));
            showPage2(d);
            vbui::ZorGrid& g = set == 0 ? *p().ZFLG_WV1 : *p().ZFLG_WV2;
            const int r = editColumn(g, c);
            ASSERT_GT(r, 0);
            leavePage();
            ProjectData want = d;
            const WaveQty q = layout.columns[k];
            if (double* v = numberField(want, q, r - 1)) *v = *v == 7.5 ? 8.5 : 7.5;
            if (i16* code = codeField(want, q, r - 1)) *code = *code == 1 ? 2 : 1;
            EXPECT_TRUE(w->Project() == want);
            EXPECT_TRUE(flagsSet());
        }
    }
}

// A cell still being typed into when the user presses the page toolbar reaches the model.
TEST_F(Page2Test, HalfTypedCellKeptByThePageSwitch) {
    const ProjectData d = base(1);
    showPage2(d);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    QTableWidget* t = p().ZFLG_WV1->table();
    t->setFocus();
    t->setCurrentCell(3, 7);
    t->editItem(t->item(3, 7));
    auto* editor = t->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText("22.5");
    leavePage();
    EXPECT_EQ(w->Project().IncidentAngle[2], 22.5);
    EXPECT_TRUE(flagsSet());
}

// Switching the formula carries what was typed into the columns both sets share, and keeps
// what only one set shows for when that set comes back.
TEST_F(Page2Test, FormulaSwitchKeepsWhatWasTyped) {
    const ProjectData d = base(1);
    showPage2(d);
    vbui::ZorGrid& goda = *p().ZFLG_WV1;
    vbui::ZorGrid& kh = *p().ZFLG_WV2;
    EXPECT_TRUE(goda.userEdit(2, 3, "5"));         // HD of H.W.L.
    EXPECT_TRUE(goda.userEdit(2, 10, "-3.5"));     // hb
    EXPECT_TRUE(goda.userEdit(1, 2, "受けず"));    // breaking of H.H.W.L.
    user::click(p().opt_gm3(1));
    EXPECT_TRUE(goda.isHidden());
    EXPECT_FALSE(kh.isHidden());
    EXPECT_EQ(kh.Cell(2, 3), "5.000");
    EXPECT_TRUE(kh.userEdit(2, 2, "1.75"));        // H1/3
    EXPECT_TRUE(kh.userEdit(3, 3, "6.25"));        // HD of L.W.L.
    user::click(p().opt_gm3(0));
    EXPECT_TRUE(kh.isHidden());
    EXPECT_EQ(goda.Cell(2, 3), "5.000");
    EXPECT_EQ(goda.Cell(3, 3), "6.250");
    EXPECT_EQ(goda.Cell(2, 10), "-3.500");
    EXPECT_EQ(goda.Cell(1, 2), "受けず");
    leavePage();
    ProjectData want = d;
    want.DesignWaveHeight[1] = 5.0;
    want.DesignWaveHeight[2] = 6.25;
    want.BreakingDepthLevel[1] = -3.5;
    want.BreakingEffect[0] = 1;
    want.SigWaveHeight[1] = 1.75;
    EXPECT_TRUE(w->Project() == want);
    EXPECT_TRUE(flagsSet());

    // Committed under Kuroda/Hiroi, the Goda-only values stay in the model.
    showPage2(want);
    user::click(p().opt_gm3(1));
    leavePage();
    want.WaveFormula = 2;
    EXPECT_TRUE(w->Project() == want);
}

// A formula or range code outside 1-2 (a damaged file) turns on no button of its own group and
// none of the other; with no formula on, no grid shows and none is read, however stale.
TEST_F(Page2Test, DamagedCodes) {
    struct Case { i16 formula, range; };
    const Case cases[] = {{0, 1}, {3, 2}, {7, 0}, {-1, 3}, {2, 7}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.formula) + "/" + std::to_string(k.range));
        // Cells typed on an earlier show of each grid, never committed.
        showPage2(base(1));
        p().ZFLG_WV1->userEdit(1, 3, "9.75");
        user::click(p().opt_gm3(1));
        p().ZFLG_WV2->userEdit(1, 3, "9.75");
        ProjectData d = base(1);
        d.WaveFormula = k.formula;
        d.WaveActionRange = k.range;
        showPage2(d);
        const bool goda = k.formula == 1, kh = k.formula == 2;
        EXPECT_EQ(p().opt_gm3(0).Value(), goda);
        EXPECT_EQ(p().opt_gm3(1).Value(), kh);
        EXPECT_EQ(p().opt_gm3(2).Value(), k.range == 1);
        EXPECT_EQ(p().opt_gm3(3).Value(), k.range == 2);
        EXPECT_EQ(p().ZFLG_WV1->isHidden(), !goda);
        EXPECT_EQ(p().ZFLG_WV2->isHidden(), !kh);
        leavePage();
        ProjectData want = d;
        want.WaveFormula = goda ? 1 : 2;
        want.WaveActionRange = k.range == 1 ? 1 : 2;
        EXPECT_TRUE(w->Project() == want);
        EXPECT_TRUE(flagsSet());
    }
}

TEST_F(Page2Test, HoverSwitchesTheIllustrations) {
    ProjectData d = base(1);
    d.WaveActionRange = 2;
    showPage2(d);
    auto shown = [this] { return std::make_pair(!p().img_gm3(0).isHidden(), !p().img_gm3(1).isHidden()); };
    EXPECT_EQ(shown(), std::make_pair(false, true));  // the stored range's first
    user::hover(p().opt_gm3(2));
    EXPECT_EQ(shown(), std::make_pair(true, false));
    user::hover(p().opt_gm3(0));
    user::hover(p().txt_gm4(5));
    EXPECT_EQ(shown(), std::make_pair(true, false));  // the last one shown stays
    user::hover(p().opt_gm3(3));
    EXPECT_EQ(shown(), std::make_pair(false, true));
    user::click(p().opt_gm3(2));
    EXPECT_EQ(shown(), std::make_pair(false, true));  // choosing is not hovering
    d.WaveActionRange = 1;
    showPage2(d);
    EXPECT_EQ(shown(), std::make_pair(true, false));
}

TEST_F(Page2Test, CorrectionFactors) {
    ProjectData d = base(2);
    d.PressureLambda = {1.23456, 1.0};
    showPage2(d);
    EXPECT_EQ(p().txt_gm4(5).Text(), "1.235");
    EXPECT_EQ(p().txt_gm4(6).Text(), "1.000");
    user::enter(p().txt_gm4(6));
    EXPECT_EQ(panel(), "波圧の補正係数λを入力します。（黒田／広井式で使用）");
    user::type(p().txt_gm4(6), "1");
    user::leave(p().txt_gm4(6));
    EXPECT_EQ(p().txt_gm4(6).Text(), "1.000");
    leavePage();
    EXPECT_EQ(w->Project().PressureLambda[0], 1.235);
    EXPECT_TRUE(flagsSet());

    showPage2(w->Project());
    typeAndLeave(p().txt_gm4(5), "abc");
    EXPECT_EQ(p().txt_gm4(5).Text(), "1.235");  // refused: the previous value again
    user::type(p().txt_gm4(6), "1234567.890");  // eleven characters: refused
    EXPECT_EQ(p().txt_gm4(6).Text(), "1.000");
    user::type(p().txt_gm4(6), "123456.890");
    EXPECT_EQ(p().txt_gm4(6).Text(), "123456.890");
    // Ten characters fit the box but not the factor's field in the files: refused when left.
    user::leave(p().txt_gm4(6));
    EXPECT_TRUE(msg.shown().back().text.endsWith("までの数値を入力して下さい。"));
    EXPECT_EQ(p().txt_gm4(6).Text(), "1.000");
    user::type(p().txt_gm4(6), "12.890");
    leavePage();
    EXPECT_EQ(w->Project().PressureLambda[0], 1.235);
    EXPECT_EQ(w->Project().PressureLambda[1], 12.89);
    showPage2(w->Project());
    EXPECT_EQ(p().txt_gm4(5).Text(), "1.235");
}

TEST_F(Page2Test, GridGuidance) {
    showPage2(base(2));
    p().ZFLG_WV2->userSelectCell(2, 3);
    EXPECT_EQ(panel(), "波圧算定式で使用する波高を入力します。（[波圧作用範囲]で指定した水深における値）");
    user::click(p().opt_gm3(0));
    p().ZFLG_WV1->userSelectCell(2, 3);
    EXPECT_EQ(panel(), "砕波の影響を受けない場合→有義波高Ｈ1/3  受ける場合→不規則波の砕波変形を考慮したＨmaxを入力します。");
}

// The Tab key goes from the formula group to the range group, the correction factors and the
// grid.
TEST_F(Page2Test, TabKeyOrder) {
    showPage2(base(1));
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    auto focused = [] {
        QWidget* f = QApplication::focusWidget();
        if (f && !qobject_cast<vbui::TextBox*>(f) && !qobject_cast<vbui::OptionButton*>(f)) f = f->parentWidget();
        return f ? f->objectName() : QString();
    };
    QTest::mouseClick(&p().opt_gm3(0), Qt::LeftButton);
    QStringList seen;
    for (int k = 0; k < 4; ++k) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << focused();
    }
    EXPECT_EQ(seen, QStringList({"opt_gm3_2", "txt_gm4_5", "txt_gm4_6", "ZFLG_WV1"}));
}

}  // namespace
