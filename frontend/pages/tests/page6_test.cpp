// Page 6 through its real controls: each control reaches exactly its own field, the enabled
// states that follow the options, the tip treatment and friction estimate that only the
// inner-excavation method stores, the tip values at two decimals, and the guidance.
#include "PileFixture.h"

#include <functional>
#include <set>

using namespace qpx_test_piles;
using qpx::ProjectData;
using qpx::i16;
using qpx::pages::Page6;

namespace {

using Values = qpx::PilePair<double> qpx::TipValuesRec::*;
// The tip value of quantity k (txt_gm9(k) front, txt_gm9(k + 9) rear), as the form lays them out.
const Values kQuantities[] = {&qpx::TipValuesRec::tipN,       &qpx::TipValuesRec::meanN4D,
                              &qpx::TipValuesRec::plugging,   &qpx::TipValuesRec::tipResistN,
                              &qpx::TipValuesRec::embedRatio, &qpx::TipValuesRec::tipMeanN,
                              &qpx::TipValuesRec::tipN2,      &qpx::TipValuesRec::tipN3,
                              &qpx::TipValuesRec::qu};
// The method and tip treatment under which quantity k takes input.
const std::pair<i16, i16> kEnabledBy[] = {{1, 1}, {1, 1}, {3, 1}, {3, 1}, {2, 1}, {2, 1}, {2, 2}, {2, 3}, {2, 5}};

ProjectData withMethod(ProjectData d, i16 method, i16 treatment) {
    d.DrivingMethod = method;
    d.TipTreatment = treatment;
    return d;
}

using Page6Bindings = PileFixture;

// Every control, changed alone by the user and committed by leaving the page: exactly its field
// changes and both flags are set.
TEST_F(Page6Bindings, EachControlReachesExactlyItsField) {
    startPiles();
    ProjectData base = w->Project();
    base.MaxFrictionMethod = 0;
    base.PileWeightCorrosion = {0, 0, 0};
    showModel(base, 6);
    leave();
    base = w->Project();

    struct Edit {
        std::string control;
        int index;
        ProjectData before;
        std::function<void(ProjectData&)> change;             // an option button
        std::function<double&(ProjectData&)> value = {};     // a text box
    };
    std::vector<Edit> edits;
    for (int k = 0; k < 9; ++k)
        for (int side = 0; side < 2; ++side) {
            const Values v = kQuantities[k];
            edits.push_back({"txt_gm9", k + 9 * side, withMethod(base, kEnabledBy[k].first, kEnabledBy[k].second), {},
                             [v, side](ProjectData& d) -> double& { return (d.TipValues.*v)[side]; }});
        }
    const int methodButtons[] = {0, 1, 2};
    for (int i : methodButtons)
        edits.push_back({"opt_gm9", i, withMethod(base, i == 0 ? 3 : 1, 1),
                         [i](ProjectData& d) { d.DrivingMethod = static_cast<i16>(i + 1); }});
    const std::pair<int, i16> tips[] = {{3, 1}, {4, 2}, {5, 3}, {6, 4}, {7, 5}, {12, 6}};
    for (const auto& [i, code] : tips)
        edits.push_back({"opt_gm9", i, withMethod(base, 2, code == 1 ? 2 : 1),
                         [code](ProjectData& d) { d.TipTreatment = code; }});
    edits.push_back({"opt_gm9", 13, withMethod(base, 2, 1), [](ProjectData& d) { d.MaxFrictionMethod = 1; }});
    ProjectData h14 = withMethod(base, 2, 1);
    h14.MaxFrictionMethod = 1;
    edits.push_back({"opt_gm9", 14, h14, [](ProjectData& d) { d.MaxFrictionMethod = 0; }});
    ProjectData after = base;
    after.PileWeightCorrosion = {1, 1, 0};
    edits.push_back({"opt_gm9", 8, after, [](ProjectData& d) { d.PileWeightCorrosion[0] = 0; }});
    edits.push_back({"opt_gm9", 9, base, [](ProjectData& d) { d.PileWeightCorrosion[0] = 1; }});
    edits.push_back({"opt_gm9", 10, after, [](ProjectData& d) { d.PileWeightCorrosion[1] = 0; }});
    edits.push_back({"opt_gm9", 11, base, [](ProjectData& d) { d.PileWeightCorrosion[1] = 1; }});

    std::set<std::pair<std::string, int>> fromEdits, fromTables;
    for (const Edit& e : edits) EXPECT_TRUE(fromEdits.insert({e.control, e.index}).second) << e.control << e.index;
    for (const auto* rows : {&qpx::pages::Page6Table(), &qpx::pages::Page6ExcavationTable()})
        for (const qpx::pages::Binding& b : *rows)
            for (int i : b.index) EXPECT_TRUE(fromTables.insert({b.control, i}).second) << b.control << i;
    EXPECT_EQ(fromEdits, fromTables);

    for (const Edit& e : edits) {
        SCOPED_TRACE(e.control + "(" + std::to_string(e.index) + ")");
        showModel(e.before, 6);
        auto& c = page6().Controls();
        const auto i = static_cast<int16_t>(e.index);
        ProjectData want = e.before;
        if (e.value) {
            vbui::TextBox& box = c.texts("txt_gm9")(i);
            ASSERT_TRUE(box.isEnabled());
            const double v = e.value(want) == 7.5 ? 8.5 : 7.5;
            typeAndLeave(box, QString::number(v));
            e.value(want) = v;
        } else {
            e.change(want);
            ASSERT_TRUE(c.options("opt_gm9")(i).isEnabled());
            user::click(c.options("opt_gm9")(i));
        }
        leave();
        EXPECT_TRUE(w->Project() == want);
        EXPECT_TRUE(flagsSet());
    }
}

// Which rows of the enabled states hold, from the option buttons on.
TEST(Page6Enabling, RowsFollowTheOptionsOn) {
    // Rows: driven, embedded, inner excavation, then its treatments 1, 2, 3, 4, 6, 5.
    struct Case {
        std::vector<int> on;
        std::vector<bool> rows;
    };
    const Case cases[] = {
        {{0, 3, 8, 10, 14}, {true, false, false, false, false, false, false, false, false}},
        {{2, 3, 9, 11, 13}, {false, true, false, false, false, false, false, false, false}},
        {{1, 3}, {false, false, true, true, false, false, false, false, false}},
        {{1, 4}, {false, false, true, false, true, false, false, false, false}},
        {{1, 5}, {false, false, true, false, false, true, false, false, false}},
        {{1, 6}, {false, false, true, false, false, false, true, false, false}},
        {{1, 12}, {false, false, true, false, false, false, false, true, false}},
        {{1, 7}, {false, false, true, false, false, false, false, false, true}},
        // A treatment without the inner-excavation method enables nothing of it.
        {{0, 7}, {true, false, false, false, false, false, false, false, false}},
        {{2, 12}, {false, true, false, false, false, false, false, false, false}},
        // No method on (a damaged code): nothing but the always-enabled controls.
        {{4, 13}, {false, false, false, false, false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        std::array<bool, 15> on{};
        for (int i : c.on) on[static_cast<size_t>(i)] = true;
        EXPECT_EQ(qpx::pages::Page6Enabled(on), c.rows) << ::testing::PrintToString(c.on);
    }
}

// After every option the user switches on, the controls take input exactly as the rows say;
// the pile weights and the method stay usable throughout.
TEST_F(Page6Bindings, EnabledStatesFollowEachOptionChange) {
    startPiles();
    showModel(withMethod(settled(6), 1, 1), 6);
    Page6& p = page6();
    auto check = [&p](const char* after) {
        SCOPED_TRACE(after);
        std::array<bool, 15> on{};
        for (const auto& [i, b] : p.opt_gm9) on[static_cast<size_t>(i)] = b->Value();
        const std::vector<bool> rows = qpx::pages::Page6Enabled(on);
        for (size_t r = 0; r < rows.size(); ++r) {
            const qpx::pages::EnableRow& row = qpx::pages::Page6EnableRows()[r];
            for (int i : row.frames) EXPECT_EQ(p.fra_gm9(static_cast<int16_t>(i)).Enabled(), rows[r]) << "fra " << i;
            for (int i : row.options) EXPECT_EQ(p.opt_gm9(static_cast<int16_t>(i)).Enabled(), rows[r]) << "opt " << i;
            for (int i : row.texts) EXPECT_EQ(p.txt_gm9(static_cast<int16_t>(i)).isEnabled(), rows[r]) << "txt " << i;
            for (int i : row.labels) EXPECT_EQ(p.lbl_gm9(static_cast<int16_t>(i)).isEnabled(), rows[r]) << "lbl " << i;
        }
        for (int16_t i : {0, 1, 2, 8, 9, 10, 11}) EXPECT_TRUE(p.opt_gm9(i).isEnabled()) << i;
        for (int16_t i : {0, 3, 5, 6}) EXPECT_TRUE(p.fra_gm9(i).isEnabled()) << i;
    };
    check("shown with the driven method");
    const int clicks[] = {1, 4, 5, 6, 12, 7, 3, 13, 9, 2, 10, 0, 1};
    for (int i : clicks) {
        user::click(p.opt_gm9(static_cast<int16_t>(i)));
        check(("opt_gm9(" + std::to_string(i) + ")").c_str());
    }
    // Under treatments 4 and 6 no tip value takes input, only the treatment's formula.
    for (int16_t t : {6, 12}) {
        user::click(p.opt_gm9(t));
        for (int16_t k = 0; k < 18; ++k) EXPECT_FALSE(p.txt_gm9(k).isEnabled()) << k;
        EXPECT_EQ(p.lbl_gm9(12).isEnabled(), t == 6);
        EXPECT_EQ(p.lbl_gm9(20).isEnabled(), t == 12);
    }
}

// The tip treatment and the friction estimate are stored, and compared, only while the
// inner-excavation method is on; the tip values always.
TEST_F(Page6Bindings, TreatmentAndFrictionBelongToInnerExcavation) {
    startPiles();
    ProjectData d = withMethod(settled(6), 2, 3);
    d.MaxFrictionMethod = 1;

    // Changed, then another method chosen: the model keeps the treatment and the estimate,
    // the values typed are stored.
    showModel(d, 6);
    Page6& p = page6();
    user::click(p.opt_gm9(4));
    user::click(p.opt_gm9(14));
    typeAndLeave(p.txt_gm9(15), "12.5");
    user::click(p.opt_gm9(0));
    leave();
    ProjectData want = d;
    want.DrivingMethod = 1;
    want.TipValues.tipN2[1] = 12.5;
    EXPECT_TRUE(w->Project() == want);
    EXPECT_TRUE(flagsSet());

    // The buttons of another method's treatment and estimate differ from the model: no change,
    // as nothing of them is stored.
    ProjectData driven = withMethod(d, 1, 3);
    showModel(driven, 6);
    page6().opt_gm9(12).setValue(true);
    page6().opt_gm9(14).setValue(true);
    leave();
    EXPECT_TRUE(w->Project() == driven);
    EXPECT_TRUE(flagsClear());

    // Under the inner excavation the same buttons are a change and are stored.
    showModel(d, 6);
    user::click(page6().opt_gm9(12));
    user::click(page6().opt_gm9(14));
    leave();
    want = d;
    want.TipTreatment = 6;
    want.MaxFrictionMethod = 0;
    EXPECT_TRUE(w->Project() == want);
    EXPECT_TRUE(flagsSet());
}

// Codes at the edges of their groups, shown and committed.
TEST_F(Page6Bindings, CodesAtTheEdges) {
    struct Case {
        const char* name;
        i16 method, treatment, friction;
        std::vector<int> on;  // buttons on of the method, treatment and friction groups
        i16 storedMethod, storedTreatment, storedFriction;
        bool changed;
    };
    const Case cases[] = {
        {"Method0", 0, 1, 0, {0, 3, 14}, 1, 1, 0, true},
        {"MethodNegative", -3, 1, 0, {0, 3, 14}, 1, 1, 0, true},
        {"Treatment0Excavation", 2, 0, 0, {1, 3, 14}, 2, 1, 0, true},
        {"Treatment0Driven", 1, 0, 0, {0, 3, 14}, 1, 0, 0, false},
        {"Treatment6", 2, 6, 0, {1, 12, 14}, 2, 6, 0, false},
        {"Friction7Excavation", 2, 1, 7, {1, 3, 13}, 2, 1, 1, true},
        {"Friction7Embedded", 3, 1, 7, {2, 3, 13}, 3, 1, 7, false},
    };
    startPiles();
    const ProjectData base = settled(6);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectData d = withMethod(base, c.method, c.treatment);
        d.MaxFrictionMethod = c.friction;
        showModel(d, 6);
        for (int16_t i : {0, 1, 2, 3, 4, 5, 6, 7, 12, 13, 14})
            EXPECT_EQ(page6().opt_gm9(i).Value(), std::find(c.on.begin(), c.on.end(), i) != c.on.end()) << i;
        leave();
        ProjectData want = withMethod(d, c.storedMethod, c.storedTreatment);
        want.MaxFrictionMethod = c.storedFriction;
        EXPECT_TRUE(w->Project() == want);
        EXPECT_EQ(flagsSet(), c.changed);
    }
}

// The push-in and the pull-out pile weight are chosen independently.
TEST_F(Page6Bindings, PileWeightsIndependent) {
    startPiles();
    ProjectData d = settled(6);
    d.PileWeightCorrosion = {0, 1, 0};
    showModel(d, 6);
    user::click(page6().opt_gm9(9));
    user::click(page6().opt_gm9(10));
    EXPECT_TRUE(page6().opt_gm9(9).Value());
    EXPECT_TRUE(page6().opt_gm9(10).Value());
    leave();
    EXPECT_EQ(w->Project().PileWeightCorrosion, (qpx::PilePair<i16>{1, 0, 0}));
}

// The tip values carry two decimals, the precision the project file and the calculation keep:
// a plugging factor of 0.75 is no 0.8.
TEST_F(Page6Bindings, TipValuesAtTwoDecimals) {
    startPiles();
    ProjectData d = withMethod(settled(6), 1, 1);
    d.TipValues.tipN = {0.75, 12.0, 0.0};
    showModel(d, 6);
    Page6& p = page6();
    EXPECT_EQ(p.txt_gm9(0).Text(), "0.75");
    EXPECT_EQ(p.txt_gm9(9).Text(), "12.00");
    typeAndLeave(p.txt_gm9(10), "3.456");
    EXPECT_EQ(p.txt_gm9(10).Text(), "3.46");
    typeAndLeave(p.txt_gm9(1), "n/a");
    EXPECT_EQ(p.txt_gm9(1).Text(), "40.00");  // refused: the previous value again
    // An N value at the top of its range as the files keep it is taken, one beyond it is not.
    typeAndLeave(p.txt_gm9(0), "999.9");
    EXPECT_EQ(p.txt_gm9(0).Text(), "999.90");
    const size_t refusals = msg.shown().size();
    typeAndLeave(p.txt_gm9(0), "999.91");
    EXPECT_EQ(msg.shown().size(), refusals + 1);
    EXPECT_EQ(p.txt_gm9(0).Text(), "999.90");
    typeAndLeave(p.txt_gm9(0), "0.85");
    leave();
    EXPECT_TRUE(flagsSet());
    EXPECT_EQ(w->Project().TipValues.tipN[0], 0.85);
    EXPECT_EQ(w->Project().TipValues.meanN4D[1], 3.46);
    EXPECT_EQ(w->Project().TipValues.meanN4D[0], 40.0);
    clearFlags();
    comeBack(6);
    leave();
    EXPECT_TRUE(flagsClear());
}

TEST_F(Page6Bindings, Guidance) {
    const char* const values[] = {
        "杭先端位置でのN値を入力します。",
        "杭先端から上方へ杭径の４倍までの平均N値を入力します。",
        "開端杭の閉塞効力：ηを入力します。（閉端杭ではη=１）",
        "先端抵抗Ｎ値（杭先端より下へ1.0d～上へ4.0dの間の実測N値の平均）を入力します。",
        "（支持層の換算根入れ）／（杭径）を入力します。",
        "先端地盤平均Ｎ値を入力します。",
        "杭先端位置のＮ値を入力します。",
        "杭先端位置のＮ値を入力します。",
        "一軸圧縮強度：quを入力します。",
    };
    const char* method = "鋼管杭の打設工法を指定します。（指定した工法により支持層データの入力項目が変更）";
    const char* treatment = "中堀り鋼管杭の先端処理方式を指定します。（杭先端の極限支持力度（ｑｄ）の算定法が切り替わる）";
    std::vector<GuideCase> cases;
    for (int k = 0; k < 9; ++k) {
        cases.push_back({"txt_gm9", k, values[k]});
        cases.push_back({"txt_gm9", k + 9, values[k]});
    }
    for (int i : {0, 1, 2}) cases.push_back({"opt_gm9", i, method});
    for (int i : {3, 4, 5, 6, 7, 12}) cases.push_back({"opt_gm9", i, treatment});
    for (int i : {8, 9, 10, 11}) cases.push_back({"opt_gm9", i, nullptr});
    cases.push_back({"opt_gm9", 14, "杭の最大周面摩擦力度を推定します　（道路橋示方書H8）"});
    cases.push_back({"opt_gm9", 13, "杭の最大周面摩擦力度を推定します　（道路橋示方書H14改定）"});
    startPiles();
    showModel(withMethod(w->Project(), 2, 1), 6);
    expectGuidance(page6().Controls(), cases);
}

}  // namespace
