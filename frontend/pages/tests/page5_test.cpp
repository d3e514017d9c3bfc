// Page 5 through its real controls: each control reaches exactly its own field, the store's
// corrections of a joint and of the joint reduction, the figure, the inputs that other choices
// enable, the rewrite on leaving a box, and the guidance.
#include "PileFixture.h"

#include <functional>
#include <set>

using namespace qpx_test_piles;
using qpx::ProjectData;
using qpx::i16;
using qpx::pages::Page5;

namespace {

using Pair = qpx::PilePair<double> ProjectData::*;

// One control and the field it stands for on the form.
struct Edit {
    std::string control;
    int index;
    std::function<double&(ProjectData&)> number;  // a text box
    std::function<i16&(ProjectData&)> code;       // an option button or a list
    i16 gives = 0, before = 0;                    // option: the code of the button, the code held first
};

std::vector<Edit> allEdits() {
    std::vector<Edit> e;
    // txt_gm8(2k) front, (2k + 1) rear, in the rows of the form.
    const Pair pairs[] = {&ProjectData::PileSpacing,         &ProjectData::PileLength,
                          &ProjectData::EmbedLength,         &ProjectData::PileAngle,
                          &ProjectData::PushEffectiveHeight, &ProjectData::PullEffectiveHeight,
                          &ProjectData::PileDiameter,        &ProjectData::PileThickness1,
                          &ProjectData::PileThickness2,      &ProjectData::ThicknessChangePos};
    for (int k = 0; k < 10; ++k)
        for (int i = 0; i < 2; ++i) {
            const Pair p = pairs[k];
            e.push_back({"txt_gm8", 2 * k + i, [p, i](ProjectData& d) -> double& { return (d.*p)[i]; }, {}});
        }
    e.push_back({"txt_gm8", 20, [](ProjectData& d) -> double& { return d.PileRowSpacing; }, {}});
    e.push_back({"txt_gm8", 21, [](ProjectData& d) -> double& { return d.RebarRatioPush[0]; }, {}});
    e.push_back({"txt_gm8", 22, [](ProjectData& d) -> double& { return d.RebarRatioPush[1]; }, {}});
    e.push_back({"txt_gm8", 23, [](ProjectData& d) -> double& { return d.RebarRatioPull[0]; }, {}});
    e.push_back({"txt_gm8", 24, [](ProjectData& d) -> double& { return d.RebarRatioPull[1]; }, {}});
    e.push_back({"txt_gm8", 25, [](ProjectData& d) -> double& { return d.JointReduction; }, {}});
    e.push_back({"txt_gm8", 26, [](ProjectData& d) -> double& { return d.NegFrictionTau; }, {}});
    for (int i = 0; i < 2; ++i) {
        e.push_back({"cbo_gm8", i, {}, [i](ProjectData& d) -> i16& { return d.PileType[i]; }});
        e.push_back({"cbo_gm8", 2 + i, {}, [i](ProjectData& d) -> i16& { return d.PileType2[i]; }});
    }
    auto tip = [](ProjectData& d) -> i16& { return d.PileTipCondition; };
    auto cut = [](ProjectData& d) -> i16& { return d.PileHeadCut; };
    auto buckling = [](ProjectData& d) -> i16& { return d.BucklingLengthMode; };
    auto stress = [](ProjectData& d) -> i16& { return d.PileStressCheckMode; };
    e.push_back({"opt_gm8", 0, {}, tip, 1, 2});
    e.push_back({"opt_gm8", 1, {}, tip, 2, 1});
    e.push_back({"opt_gm8", 2, {}, cut, 0, 1});
    e.push_back({"opt_gm8", 3, {}, cut, 1, 0});
    e.push_back({"opt_gm8", 4, {}, buckling, 0, 1});
    e.push_back({"opt_gm8", 5, {}, buckling, 1, 0});
    e.push_back({"opt_gm8", 6, {}, stress, 1, 0});
    e.push_back({"opt_gm8", 7, {}, stress, 0, 1});
    return e;
}

using Page5Bindings = PileFixture;

// Every control a user can change, changed alone and committed by leaving the page: exactly its
// field changes and both flags are set. The construction-method lists are shown only.
TEST_F(Page5Bindings, EachControlReachesExactlyItsField) {
    startPiles();
    ProjectData base = w->Project();
    base.DesignMethod = 1;            // the rebar ratios take input
    base.ConstructionMethod[1] = 1;   // and τ
    base.PileLength = {30.0, 30.0, 0.0};
    base.ThicknessChangePos = {12.0, 12.0, 0.0};
    base.PileThickness2 = {19.0, 19.0, 0.0};
    base.JointReduction = 50.0;
    showModel(base, 5);
    leave();
    base = w->Project();

    const std::vector<Edit> edits = allEdits();
    std::set<std::pair<std::string, int>> fromEdits, fromTable;
    for (const Edit& e : edits) EXPECT_TRUE(fromEdits.insert({e.control, e.index}).second) << e.control << e.index;
    fromEdits.insert({"cbo_gm8", 4});
    fromEdits.insert({"cbo_gm8", 5});
    for (const qpx::pages::Binding& b : qpx::pages::Page5Table())
        for (int i : b.index) EXPECT_TRUE(fromTable.insert({b.control, i}).second) << b.control << i;
    EXPECT_EQ(fromEdits, fromTable);

    for (const Edit& e : edits) {
        SCOPED_TRACE(e.control + "(" + std::to_string(e.index) + ")");
        ProjectData before = base;
        if (e.control == "opt_gm8") e.code(before) = e.before;
        showModel(before, 5);
        ProjectData want = before;
        auto& c = page5().Controls();
        const auto i = static_cast<int16_t>(e.index);
        if (e.number) {
            // Never past a joint's limits: the corrections are tested on their own.
            const double v = e.number(want) >= 1.0 ? e.number(want) - 0.5 : e.number(want) + 0.5;
            ASSERT_TRUE(c.texts("txt_gm8")(i).isEnabled());
            typeAndLeave(c.texts("txt_gm8")(i), QString::number(v));
            e.number(want) = v;
        } else if (e.control == "cbo_gm8") {
            const i16 v = e.code(want) == 1 ? 2 : 1;
            user::enter(c.combos("cbo_gm8")(i));
            user::select(c.combos("cbo_gm8")(i), v - 1);
            e.code(want) = v;
        } else {
            user::click(c.options("opt_gm8")(i));
            e.code(want) = e.gives;
        }
        leave();
        EXPECT_TRUE(w->Project() == want);
        EXPECT_TRUE(flagsSet());
    }
}

// A joint needs a position within the pile and a second thickness; a negative joint reduction
// becomes 1 (one above 100 is refused when typed, never cut: see the typed numbers' tests). The boxes then show what was stored, so that
// the next commit finds no change (and the save question does not come back).
TEST_F(Page5Bindings, StoreCorrectsJointsAndShowsWhatItStored) {
    struct Case {
        const char* name;
        const char* length;
        const char* position;
        const char* second;
        const char* reduction;
        double wantPosition, wantSecond, wantReduction;
        const char* shownPosition;
        const char* shownSecond;
        const char* shownReduction;
    };
    const Case cases[] = {
        {"PositionBeyondTheLength", "10", "12", "9", "20", 0, 0, 20, "0.000", "0.0", "20"},
        {"PositionAtTheLength", "10", "10", "9", "20", 10, 9, 20, "10", "9", "20"},
        {"NoSecondThickness", "10", "5", "0", "20", 0, 0, 20, "0.000", "0", "20"},
        {"NoPosition", "10", "0", "9", "20", 0, 0, 20, "0", "0.0", "20"},
        {"ReductionNegative", "10", "5", "9", "-5", 5, 9, 1.0, "5", "9", "1.000"},
        {"Reduction0", "10", "5", "9", "0", 5, 9, 0, "5", "9", "0"},
        {"Reduction100", "10", "5", "9", "100", 5, 9, 100, "5", "9", "100"},
    };
    startPiles();
    const ProjectData base = settled(5);
    for (const Case& c : cases) {
        for (int pile = 0; pile < 2; ++pile) {
            SCOPED_TRACE(std::string(c.name) + (pile ? " rear" : " front"));
            showModel(base, 5);
            Page5& p = page5();
            const auto at = [pile](int front) { return static_cast<int16_t>(front + pile); };
            // Typed without leaving the boxes: the store sees the text as typed.
            user::type(p.txt_gm8(at(2)), c.length);
            user::type(p.txt_gm8(at(18)), c.position);
            user::type(p.txt_gm8(at(16)), c.second);
            user::type(p.txt_gm8(25), c.reduction);
            commit();
            const ProjectData& d = w->Project();
            EXPECT_EQ(d.PileLength[pile], 10.0);
            EXPECT_EQ(d.ThicknessChangePos[pile], c.wantPosition);
            EXPECT_EQ(d.PileThickness2[pile], c.wantSecond);
            EXPECT_EQ(d.JointReduction, c.wantReduction);
            // The other pile keeps its joint.
            EXPECT_EQ(d.ThicknessChangePos[1 - pile], base.ThicknessChangePos[1 - pile]);
            EXPECT_EQ(p.txt_gm8(at(18)).Text().toStdString(), c.shownPosition);
            EXPECT_EQ(p.txt_gm8(at(16)).Text().toStdString(), c.shownSecond);
            EXPECT_EQ(p.txt_gm8(25).Text().toStdString(), c.shownReduction);
            clearFlags();
            commit();
            EXPECT_TRUE(flagsClear()) << "second commit";
        }
    }
}

TEST_F(Page5Bindings, LeavingABoxRewritesItsNumber) {
    struct Case {
        int index;
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {0, "12.34567", "12.346"},  {12, "12.34567", "12.3"},  {21, "12.34567", "12.3456700"},
        {7, "-1", "-1.000"},       {20, "3", "3.000"},        {25, "2.5", "2.500"},
        {26, "1.23456", "1.235"},   {24, "0.00875", "0.0087500"},
        // The walls show one decimal, and as typed up to the three the files carry.
        {15, "9.96", "9.96"},       {14, "15.75", "15.75"},    {16, "12.34567", "12.346"}, {17, "12", "12.0"},
        {3, "abc", "30.000"},       {3, "", "30.000"},
    };
    startPiles();
    ProjectData d = w->Project();
    d.DesignMethod = 1;
    d.ConstructionMethod[0] = 1;
    showModel(d, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " in " + std::to_string(c.index));
        vbui::TextBox& box = page5().txt_gm8(static_cast<int16_t>(c.index));
        typeAndLeave(box, QString::fromUtf8(c.typed));
        EXPECT_EQ(box.Text().toStdString(), c.shown);
    }
}

// The figure follows the head-cut option, from the model and from the user's click.
TEST_F(Page5Bindings, HeadCutChoosesTheFigure) {
    startPiles();
    ProjectData d = settled(5);
    auto figure = [this](int shown) {
        EXPECT_EQ(page5().img_gm8(0).Visible(), shown == 0);
        EXPECT_EQ(page5().img_gm8(1).Visible(), shown == 1);
    };
    d.PileHeadCut = 1;
    showModel(d, 5);
    EXPECT_TRUE(page5().opt_gm8(3).Value());
    figure(1);
    user::click(page5().opt_gm8(2));
    figure(0);
    user::click(page5().opt_gm8(4));  // another option changes nothing
    figure(0);
    user::click(page5().opt_gm8(3));
    figure(1);
    d.PileHeadCut = 0;
    showModel(d, 5);
    figure(0);
}

// The rebar ratios take input under the limit-state method only, whether page 1 shows the
// method or the user changes it there; their values are shown, stored and compared either way.
TEST_F(Page5Bindings, RebarRatiosFollowTheDesignMethod) {
    startPiles();
    ProjectData d = settled(5);
    d.DesignMethod = 0;
    d.RebarRatioPush = {0.0125, 0.015, 0.0};
    d.RebarRatioPull = {0.00875, 0.0123456789, 0.0};
    auto enabled = [this](bool on) {
        for (int16_t i = 21; i <= 24; ++i) EXPECT_EQ(page5().txt_gm8(i).isEnabled(), on) << i;
        EXPECT_EQ(page5().lbl_gm8(30).isEnabled(), on);
        EXPECT_EQ(page5().lbl_gm8(31).isEnabled(), on);
    };
    showModel(d, 5);
    enabled(false);
    EXPECT_EQ(page5().txt_gm8(24).Text(), "0.0123457");
    leave();
    // The value finer than the pattern is stored as shown: a change, although the box was disabled.
    EXPECT_TRUE(flagsSet());
    EXPECT_EQ(w->Project().RebarRatioPull[1], 0.0123457);
    EXPECT_EQ(w->Project().RebarRatioPush[0], 0.0125);

    user::press(*w->Toolbar2, "kihon");
    user::click(dynamic_cast<qpx::pages::Page1&>(w->Branch(1)).opt_gm1(3));
    comeBack(5);
    enabled(true);
    user::press(*w->Toolbar2, "kihon");
    user::click(dynamic_cast<qpx::pages::Page1&>(w->Branch(1)).opt_gm1(2));
    comeBack(5);
    enabled(false);
}

// The construction method is shown and kept, never edited; τ takes input while either pile
// shows the slip layer.
TEST_F(Page5Bindings, SlipLayerEnablesTau) {
    struct Case {
        qpx::PilePair<i16> method;
        std::array<int, 2> items;
        bool tau;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0}, false},
        {{0, 1, 0}, {0, 1}, true},
        {{1, 0, 0}, {1, 0}, true},
        {{1, 1, 0}, {1, 1}, true},
        {{0, 3, 0}, {0, -1}, false},  // a damaged code shows no item
    };
    startPiles();
    const ProjectData base = settled(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.method[0]) + "/" + std::to_string(c.method[1]));
        ProjectData d = base;
        d.ConstructionMethod = c.method;
        d.NegFrictionTau = 12.5;
        showModel(d, 5);
        Page5& p = page5();
        EXPECT_EQ(p.cbo_gm8(4).ListIndex(), c.items[0]);
        EXPECT_EQ(p.cbo_gm8(5).ListIndex(), c.items[1]);
        EXPECT_FALSE(p.cbo_gm8(4).isEnabled());
        EXPECT_FALSE(p.cbo_gm8(5).isEnabled());
        EXPECT_FALSE(p.lbl_gm8(33).isEnabled());
        EXPECT_EQ(p.txt_gm8(26).isEnabled(), c.tau);
        EXPECT_EQ(p.lbl_gm8(34).isEnabled(), c.tau);
        EXPECT_EQ(p.txt_gm8(26).Text(), "12.500");
        leave();
        ProjectData want = d;
        // A list showing no item stores -1: the damaged code counts as a change.
        if (c.items[1] < 0) want.ConstructionMethod[1] = -1;
        EXPECT_TRUE(w->Project() == want);
        EXPECT_EQ(flagsSet(), c.items[1] < 0);
    }
}

TEST_F(Page5Bindings, Guidance) {
    const char* const sentences[] = {
        "杭間隔を入力します。 図中 a1,a2 参照",
        "埋込み長を含む杭長を入力します。",
        "埋込み長を入力します。 図中 b1,b2 参照",
        "鉛直下方向より左回りを（－）とする角度を入力します。 図中 c 参照",
        "杭頭から上部工天端までの距離を入力します。杭とﾌｰﾁﾝｸﾞの結合計算で使用します。 図中 d1,d2 参照",
        "最下のずれ止め位置から上部工下端までの距離を入力します。杭とﾌｰﾁﾝｸﾞの結合計算で使用します。 図中 e1,e2 参照",
        "杭径(mm)を入力します。",
        "杭厚さ(mm)を入力します。",
        "継手位置以降の杭厚さを入力します。（継手がなければ 0.0）",
        "杭頭から継手位置までの長さを入力します。（継手がなければ 0.0）",
    };
    std::vector<GuideCase> cases;
    for (int k = 0; k < 10; ++k) {
        cases.push_back({"txt_gm8", 2 * k, sentences[k]});
        cases.push_back({"txt_gm8", 2 * k + 1, sentences[k]});  // the rear box shares the front's
    }
    cases.insert(cases.end(), {
        {"txt_gm8", 20, "杭の縦断方向の間隔を入力します。"},
        {"txt_gm8", 21, nullptr}, {"txt_gm8", 22, nullptr}, {"txt_gm8", 23, nullptr}, {"txt_gm8", 24, nullptr},
        {"txt_gm8", 25, "継手位置の応力計算で使用する許容応力度の低減率を入力します。"},
        {"txt_gm8", 26, "スリップレイヤ工法時の τ:負の周面摩擦力(kN/m2) を入力します。支持力/負の周面摩擦力の検討で使用"},
        {"opt_gm8", 0, "杭先端の支持条件（自由、ヒンジ）を指定します。"},
        {"opt_gm8", 1, "杭先端の支持条件（自由、ヒンジ）を指定します。"},
        {"opt_gm8", 2, "上部工内の杭頭部を水平にカットするかどうか指定します。結合計算で考慮します。"},
        {"opt_gm8", 3, "上部工内の杭頭部を水平にカットするかどうか指定します。結合計算で考慮します。"},
        {"opt_gm8", 4, "座屈長計算方法を指定します。"},
        {"opt_gm8", 5, "座屈長計算方法を指定します。"},
        {"opt_gm8", 6, "杭の応力照査の方法を指定します。"},
        {"opt_gm8", 7, "杭の応力照査の方法を指定します。"},
    });
    startPiles();
    ProjectData d = w->Project();
    d.DesignMethod = 1;
    d.ConstructionMethod[0] = 1;
    showModel(d, 5);
    expectGuidance(page5().Controls(), cases);
    for (int16_t i = 0; i < 4; ++i) {
        setPanel("before");
        user::enter(page5().cbo_gm8(i));
        EXPECT_EQ(panel(), "before") << i;
    }
}

}  // namespace
