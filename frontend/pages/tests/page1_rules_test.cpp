// Page 1's rules: one seismic tide level, the design method's reach, the seismic inputs, the
// rewrite of a box on leaving it, and the guidance in the status bar.
#include "Page1Fixture.h"

#include <functional>

using namespace qpx_test_page1;
using qpx::ProjectData;
using qpx::pages::Page1;

namespace {

using Page1Rules = Page1Fixture;

const char* const kSeismicOnce = "地震時の検討は１潮位のみ指定可能です。";

TEST_F(Page1Rules, OneSeismicTideLevel) {
    struct Case {
        const char* name;
        std::array<qpx::i16, 4> model;          // StudyPattern of the four tide levels
        std::function<void(Page1&)> act;        // the user, after the page is shown
        std::array<int, 4> positions;           // list positions afterwards
        size_t messages;
    };
    auto choose = [](int box, int item, int focusOn) {
        return [=](Page1& p) {
            user::enter(p.cbo_gm1(static_cast<int16_t>(focusOn)));
            user::select(p.cbo_gm1(static_cast<int16_t>(box)), item);
        };
    };
    const Case cases[] = {
        {"FirstSeismicLevelAccepted", {1, 1, 1, 3}, choose(2, 1, 2), {0, 0, 1, 2}, 0},
        {"SecondRefusedBackToTheFirstItem", {2, 1, 1, 3}, choose(1, 1, 1), {1, 0, 0, 2}, 1},
        {"SecondRefusedBackToWhereItWas", {2, 1, 3, 3}, choose(2, 1, 2), {1, 0, 2, 2}, 1},
        // The box that had the focus showed the seismic item (a wheel turns a list without
        // focusing it): the refused box goes to the first item, never to a second seismic one.
        {"FocusTimePositionWasSeismic", {2, 1, 1, 3}, choose(1, 1, 0), {1, 0, 0, 2}, 1},
        {"ModelWithTwoSeismicLevels", {2, 2, 1, 3}, {}, {1, 0, 0, 2}, 1},
        {"ModelWithThreeSeismicLevels", {1, 2, 2, 2}, {}, {0, 1, 0, 0}, 2},
    };
    startPage1();
    const ProjectData base = settledTemplate();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectData d = base;
        std::copy(c.model.begin(), c.model.end(), d.StudyPattern.begin());
        // A position kept from an earlier focus must not decide what the show restores.
        page().StudyPatternBefore = 3;
        const size_t before = msg.shown().size();
        showModel(d);
        if (c.act) c.act(page());
        ASSERT_EQ(msg.shown().size() - before, c.messages);
        for (size_t m = before; m < msg.shown().size(); ++m) {
            EXPECT_EQ(msg.shown()[m].text, kSeismicOnce);
            EXPECT_EQ(msg.shown()[m].title, "確認");
            EXPECT_EQ(msg.shown()[m].buttons(), std::vector<int>{vbui::vbOK});
        }
        for (int16_t k = 0; k < 4; ++k) EXPECT_EQ(page().cbo_gm1(k).ListIndex(), c.positions[k]) << k;
        leavePage();
        for (int k = 0; k < 4; ++k) EXPECT_EQ(w->Project().StudyPattern[k], c.positions[k] + 1) << k;
        bool changed = false;
        for (int k = 0; k < 4; ++k) changed = changed || c.model[k] != c.positions[k] + 1;
        EXPECT_EQ(flagsSet(), changed);
    }
}

// The design method decides whether the limit-state tabs of pages 1 and 4 take input; both stay
// visible, and the factors stay in the model, shown, stored and compared under either method.
TEST_F(Page1Rules, DesignMethodEnablesTheLimitStateInputs) {
    startPage1();
    ProjectData d = settledTemplate();
    d.DesignMethod = 1;
    d.LimitStateFactors.loadFactor[1].v[0][1] = 1.5;
    showModel(d);
    auto limitState = [&](bool on) {
        EXPECT_EQ(w->tab_gm(0).TabEnabled(2), on);
        EXPECT_EQ(w->tab_gm(3).TabEnabled(2), on);
        EXPECT_EQ(w->LimitStateChosen(), on);
        EXPECT_TRUE(w->tab_gm(0).TabVisible(2));
        EXPECT_TRUE(w->tab_gm(3).TabVisible(2));
    };
    limitState(true);
    user::click(page().opt_gm1(2));  // 許容応力度法
    limitState(false);
    leavePage();
    EXPECT_EQ(w->Project().DesignMethod, 0);
    EXPECT_EQ(w->Project().LimitStateFactors.loadFactor[1].v[0][1], 1.5);
    comeBack();
    limitState(false);
    EXPECT_EQ(page().txt_gm13(13).Text(), "1.50");
    user::click(page().opt_gm1(3));
    limitState(true);

    // A factor finer than the three decimals it keeps counts as a change under the
    // allowable-stress method too.
    d.DesignMethod = 0;
    d.LimitStateFactors.loadFactor[1].v[0][1] = 1.5004;
    showModel(d);
    limitState(false);
    leavePage();
    EXPECT_TRUE(flagsSet());
    EXPECT_EQ(w->Project().LimitStateFactors.loadFactor[1].v[0][1], 1.5);
}

TEST_F(Page1Rules, SeismicInputEnablesItsBoxes) {
    startPage1();
    ProjectData d = settledTemplate();
    d.SeismicInputMode = 0;
    d.SeismicCoefficient = 0.2;
    d.SeismicFactor = {0.15, 1.2, 1.5, 0.0};
    auto direct = [&](bool on) {
        Page1& p = page();
        EXPECT_EQ(p.txt_gm2(7).isEnabled(), on);
        for (int16_t i = 8; i <= 10; ++i) EXPECT_EQ(p.txt_gm2(i).isEnabled(), !on) << i;
        for (int16_t i = 7; i <= 9; ++i) EXPECT_EQ(p.lbl_gm2(i).isEnabled(), !on) << i;
    };
    showModel(d);
    user::chooseTab(w->tab_gm(0), 1);
    direct(true);
    user::click(page().opt_gm2(3));
    direct(false);
    user::click(page().opt_gm2(2));
    direct(true);
    user::click(page().opt_gm2(3));
    leavePage();
    ProjectData want = d;
    want.SeismicInputMode = 1;  // the disabled box's value is kept and stored like the others
    EXPECT_TRUE(w->Project() == want);
    d.SeismicInputMode = 1;
    showModel(d);
    user::chooseTab(w->tab_gm(0), 1);
    direct(false);
}

// Leaving a box rewrites a number in the box's pattern; other texts stay as typed.
TEST_F(Page1Rules, LeavingABoxRewritesItsNumber) {
    struct Case {
        const char* box;
        int index;
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {"txt_gm1", 0, "1.23456", "1.23456"}, {"txt_gm1", 10, "1.23456", "1.23456"},
        {"txt_gm1", 1, "12.34567", "12.346"}, {"txt_gm1", 5, "-8", "-8.000"}, {"txt_gm1", 9, " 1.2 ", "1.200"},
        // A refused text shows the box's previous value again.
        {"txt_gm1", 3, "abc", "-4.000"},      {"txt_gm1", 3, "", "-4.000"},     {"txt_gm1", 3, "1.2m", "-4.000"},
        {"txt_gm2", 0, "0.26", "0.3"},        {"txt_gm2", 1, "3", "3.0"},       {"txt_gm2", 6, "50.4", "50"},
        // The coefficients, strengths and factors show the page's decimals, and the further ones
        // (up to the three the files carry) as typed.
        {"txt_gm2", 7, "0.156", "0.156"},     {"txt_gm2", 10, "1", "1.00"},     {"txt_gm2", 11, "24.06", "24.06"},
        {"txt_gm2", 12, "30.12345", "30.123"}, {"txt_gm2", 8, "0.1", "0.10"},
        {"txt_gm2", 13, "40", "40.0"},        {"txt_gm13", 0, "1.234", "1.234"}, {"txt_gm13", 37, "1", "1.00"},
        {"txt_gm13", 41, "0.999", "0.999"},   {"txt_gm13", 42, "1.3", "1.30"},  {"txt_gm13", 1, "1.2345", "1.235"},
    };
    startPage1();
    ProjectData d = w->Project();
    d.DesignMethod = 1;
    d.SeismicInputMode = 0;
    showModel(d);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + "(" + std::to_string(c.index) + ") " + c.typed);
        chooseTabOf(c.box);
        vbui::TextBox& box = page().Controls().texts(c.box)(static_cast<int16_t>(c.index));
        typeAndLeave(box, QString::fromUtf8(c.typed));
        EXPECT_EQ(box.Text().toStdString(), c.shown);
    }
}

// Focus and the pointer put the control's sentence into panel 1 of the status bar; a control
// without one leaves the panel as it was.
TEST_F(Page1Rules, Guidance) {
    const char* material = "各限界状態の材料係数を入力します。";
    const char* load = "各限界状態の荷重係数を入力します。";
    const char* member = "各限界状態の部材係数を入力します。";
    const char* structure = "各限界状態の構造物係数を入力します。";
    const char* joint = "杭頭部の結合計算で使用する部材係数を入力します。";
    const char* factors = "設計震度を計算するための係数を入力します。（港湾基準）";
    const char* strength = "ｺﾝｸﾘｰﾄの基準強度(N/mm2)を入力します。";
    struct Case {
        const char* control;
        int from, to;          // indices
        const char* sentence;  // nullptr: the panel keeps its text
    };
    const Case cases[] = {
        {"txt_gm1", 0, 0, "業務名称を入力します。（半角60文字まで）"},
        {"txt_gm1", 1, 1, "上部工天端高（標高 m）を入力します"},
        {"txt_gm1", 2, 2, "上部工下面高（標高 m）を入力します"},
        {"txt_gm1", 3, 3, "ｶｰﾃﾝ版の下端高（標高 m）を入力します"},
        {"txt_gm1", 4, 4, "ﾏｳﾝﾄﾞ天端高（標高 m）を入力します。ﾏｳﾝﾄﾞがなければ地盤高の値を入力します。"},
        {"txt_gm1", 5, 5, "波圧計算で使用する地盤高(標高 m)を入力します。前杭側／後杭側で地盤高が違う場合は前杭側の値を入力します"},
        {"txt_gm1", 6, 6, "H.H.W.Lでの潮位を入力します"},
        {"txt_gm1", 7, 7, "H.W.Lでの潮位を入力します"},
        {"txt_gm1", 8, 8, "L.W.Lでの潮位を入力します"},
        {"txt_gm1", 9, 9, "任意潮位を入力します"},
        {"txt_gm1", 10, 10, "任意潮位の名称を入力します。（半角15文字まで）"},
        {"opt_gm1", 0, 1, "設計基準を指定します。基準により設計震度の入力項目が切り替わります。"},
        {"opt_gm1", 2, 3, "杭頭部の結合計算／カーテン版の断面計算に使用する計算法を指定します。"},
        {"txt_gm2", 0, 0, "地盤反力係数の推定に用いる係数α（N値→kh値）を入力します。（0.0 の場合は道路橋示方書に従う）"},
        {"txt_gm2", 1, 1, "地盤反力係数の推定に用いる係数α（E0値→kh値）を入力します。（0.0 の場合は道路橋示方書に従う）"},
        {"txt_gm2", 6, 6, "耐用年数を入力します。"},
        {"txt_gm2", 7, 7, "設計震度を入力します。（漁港基準）"},
        {"txt_gm2", 8, 10, factors},
        {"txt_gm2", 11, 12, strength},
        {"txt_gm2", 13, 13, "通常 40.0 ～ 80.0 の値を入力します。"},
        {"opt_gm2", 0, 1, "杭の軸方向バネ定数の算定方法を選択します。"},
        {"opt_gm2", 2, 2, "設計震度を入力します。（漁港基準）"},
        {"opt_gm2", 3, 3, factors},
        {"opt_gm2", 4, 5, "｢杭頭固定のみ｣では杭頭ピンの計算なし、｢杭頭固定／ピン｣では杭頭ピンの計算あり。"},
        {"opt_gm2", 6, 7, "杭の断面計算／支持力計算において、カーテン版の重量を考慮するかどうか指定します。"},
        {"txt_gm13", 0, 5, material},
        {"txt_gm13", 6, 25, load},
        {"txt_gm13", 26, 33, member},
        {"txt_gm13", 34, 37, structure},
        {"txt_gm13", 38, 41, joint},
        {"txt_gm13", 42, 42, nullptr},
    };
    startPage1();
    ProjectData d = w->Project();
    d.DesignMethod = 1;
    showModel(d);
    auto& c = page().Controls();
    for (const Case& k : cases) {
        for (int i = k.from; i <= k.to; ++i) {
            SCOPED_TRACE(std::string(k.control) + "(" + std::to_string(i) + ")");
            chooseTabOf(k.control);
            const bool textBox = k.control[0] == 't';
            QWidget& ctl = textBox ? static_cast<QWidget&>(c.texts(k.control)(static_cast<int16_t>(i)))
                                   : static_cast<QWidget&>(c.options(k.control)(static_cast<int16_t>(i)));
            const QString want = k.sentence ? QString::fromUtf8(k.sentence) : QStringLiteral("before");
            w->StatusBar1->Panels(1).setText(QStringLiteral("before"));
            user::enter(ctl);
            EXPECT_EQ(panel(), want) << "focus";
            user::leave(ctl);
            w->StatusBar1->Panels(1).setText(QStringLiteral("before"));
            user::hover(ctl);
            EXPECT_EQ(panel(), want) << "pointer";
        }
    }
    // The lists put their sentence on focus; the check boxes theirs on pointer movement only.
    chooseTabOf("cbo_gm1");
    w->StatusBar1->Panels(1).setText(QStringLiteral("before"));
    user::enter(page().cbo_gm1(2));
    EXPECT_EQ(panel(), "検討パターンを選択します。地震時の検討は１潮位のみ指定可能です。");
    chooseTabOf("chk_gm13");
    for (int16_t i = 0; i < 4; ++i) {
        w->StatusBar1->Panels(1).setText(QStringLiteral("before"));
        user::enter(page().chk_gm13(i));
        EXPECT_EQ(panel(), "before");
        user::hover(page().chk_gm13(i));
        EXPECT_EQ(panel(), "杭頭部の結合計算で検討する項目をチェックします。");
    }
}

}  // namespace
