// What a typed number becomes: taken and stored as the number rule reads it, or refused with a
// message naming the item, the previous value shown again and nothing stored. The same rule for
// the number boxes of every page and the number cells of every grid.
#include "PageFixture.h"

#include "Page1.h"
#include "Page3.h"
#include "Page4.h"
#include "Page5.h"
#include "Page6.h"
#include "Page7.h"
#include "Page8.h"
#include "SoilGrids.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include <filesystem>
#include <functional>
#include <optional>

using namespace qpx_test_pages;
using namespace qpx::pages;

namespace {

// A typed text and what it must give: the number stored, or nullopt for a refusal.
struct Typed {
    const char* text;
    std::optional<double> stored;
};

// The texts of a real (double) field.
const Typed kRealTexts[] = {
    {"abc", std::nullopt}, {"5,5", std::nullopt}, {"5.5m", std::nullopt}, {"800abc", std::nullopt},
    {"1 2", std::nullopt}, {"&H10", std::nullopt}, {"1.2.3", std::nullopt},
    {"", std::nullopt}, {"   ", std::nullopt},  // emptied: no number, as "abc"
    {"1e2", 100.0}, {"１２．５", 12.5}, {" - 3 ", -3.0}, {"7.25", 7.25},
};

// The texts of a whole-number field: its range, and the rounding to the nearest, ties to even.
struct TypedWhole {
    const char* text;
    std::optional<int> stored;
};

class TypedNumbers : public PageFixture {
public:
    TestMain& window() { return *w; }

protected:
    void SetUp() override {
        PageFixture::SetUp();
        start(true, 9);
    }
    Page1& page1() { return dynamic_cast<Page1&>(w->Branch(1)); }
    Page4& page4() { return dynamic_cast<Page4&>(w->Branch(4)); }
    Page7& page7() { return dynamic_cast<Page7&>(w->Branch(7)); }
    // Leaving the page commits it; an accepted page is left.
    void commit() { user::press(*w->Toolbar2, "moshikizu"); }
    // The message shown last, or "" when none was shown since `before`.
    QString messageSince(size_t before) const {
        return msg.shown().size() > before ? msg.shown().back().text : QString();
    }
};

TEST_F(TypedNumbers, RealBoxTakesOneWholeNumberAndRefusesAnyOtherText) {
    for (const Typed& c : kRealTexts) {
        SCOPED_TRACE(c.text);
        qpx::ProjectData d = w->Project();
        d.StructureLevel[0] = 5.5;
        showModelOn(d, "kihon");
        vbui::TextBox& box = page1().txt_gm1(1);
        const size_t before = msg.shown().size();
        typeAndLeave(box, QString::fromUtf8(c.text));
        if (c.stored) {
            EXPECT_EQ(messageSince(before), "");
            commit();
            EXPECT_EQ(w->Project().StructureLevel[0], *c.stored);
        } else {
            EXPECT_EQ(messageSince(before), "「ａ：上部工天端（形状高さ (m)）」には数値を入力して下さい。");
            EXPECT_EQ(box.Text(), "5.500");  // the previous value again
            commit();
            EXPECT_EQ(w->Project().StructureLevel[0], 5.5);
            EXPECT_EQ(msg.shown().size(), before + 1);  // told once, not again at the commit
        }
    }
}

TEST_F(TypedNumbers, WholeNumberBoxRefusesAFractionAndValuesBeyondSixteenBits) {
    const TypedWhole cases[] = {
        {"12.5", std::nullopt}, {"13.5", std::nullopt}, {"0.05", std::nullopt}, {"12.0", 12}, {"1.2e1", 12},
        {"32767", 32767}, {"-32768", -32768}, {"４０", 40}, {"", std::nullopt},
        {"40000", std::nullopt}, {"-32769", std::nullopt}, {"32767.5", std::nullopt}, {"abc", std::nullopt},
    };
    for (const TypedWhole& c : cases) {
        SCOPED_TRACE(c.text);
        qpx::ProjectData d = w->Project();
        d.ServiceLife = 50;
        showModelOn(d, "kihon");
        vbui::TextBox& box = page1().txt_gm2(6);
        const size_t before = msg.shown().size();
        typeAndLeave(box, QString::fromUtf8(c.text));
        if (c.stored) {
            EXPECT_EQ(box.Text(), QString::number(*c.stored));  // shown as it will be kept
            commit();
            EXPECT_EQ(w->Project().ServiceLife, *c.stored);
        } else {
            EXPECT_TRUE(messageSince(before).startsWith("「耐用年数 （年）")) << messageSince(before).toStdString();
            EXPECT_EQ(box.Text(), "50");
            commit();
            EXPECT_EQ(w->Project().ServiceLife, 50);
        }
    }
    // The range is named when the number is too large for the field.
    showModelOn(w->Project(), "kihon");
    typeAndLeave(page1().txt_gm2(6), "40000");
    EXPECT_TRUE(msg.shown().back().text.endsWith("には -32768 から 32767 までの整数を入力して下さい。"));
    // A fraction is told that a whole number is needed: it is never rounded.
    typeAndLeave(page1().txt_gm2(6), "12.5");
    EXPECT_TRUE(msg.shown().back().text.startsWith("「耐用年数 （年）"));
    EXPECT_TRUE(msg.shown().back().text.endsWith("」には整数を入力して下さい。"));
}

// A text typed but not left is judged when the page is committed: the page switch stops on the
// page, the box shows its previous value with the focus, and nothing is stored.
TEST_F(TypedNumbers, BoxNotLeftIsJudgedAtTheCommit) {
    qpx::ProjectData d = w->Project();
    d.TideLevel[1] = 1.25;
    showModelOn(d, "kihon");
    vbui::TextBox& box = page1().txt_gm1(7);
    user::enter(box);
    user::type(box, "1.5.0");
    user::press(*w->Toolbar2, "nami");
    EXPECT_EQ(w->State().CurrentPage, 1);
    EXPECT_EQ(w->Toolbar2->Buttons(1).Value(), vbui::tbrPressed);
    EXPECT_EQ(msg.shown().back().text, "「Ｈ．Ｗ．Ｌ・潮 位 (m)（検討潮位）」には数値を入力して下さい。");
    EXPECT_EQ(box.Text(), "1.250");
    EXPECT_EQ(w->Project().TideLevel[1], 1.25);
    EXPECT_TRUE(flagsClear());
    // Corrected, the page is left.
    user::type(box, "１．７５");
    user::press(*w->Toolbar2, "nami");
    EXPECT_EQ(w->State().CurrentPage, 2);
    EXPECT_EQ(w->Project().TideLevel[1], 1.75);
}

// A text typed but not left, then at once a command that commits the page: the commit refuses
// the text, and the command stops there. The user sees the message and the box with its previous
// value and the focus; nothing is written, no program or window is started, and the project is
// not replaced. Given again with the value corrected, the command goes on.
TEST_F(TypedNumbers, ARefusedValueNotLeftStopsEveryCommand) {
    vbui::FakeProcesses procs;
    vbui::ScopedService<vbui::ProcessService> useProcs(procs);
    const std::filesystem::path saved = app / "kept.qz2";
    dialogs.chooseNext(QString::fromStdString(saved.string()));
    w->mnuFileSaveAs->trigger();
    ASSERT_TRUE(std::filesystem::exists(saved));
    const std::string file = qpx_test_user::readFile(saved);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));

    struct Command {
        const char* name;
        std::function<void(TestMain&)> give;
    };
    const Command commands[] = {
        {"計算実行", [](TestMain& m) { user::press(*m.Toolbar1, "run"); }},
        {"上書き保存", [](TestMain& m) { user::press(*m.Toolbar1, "save"); }},
        {"名前を付けて保存", [](TestMain& m) { user::choose(*m.mnuFileSaveAs); }},
        {"帳票印刷", [](TestMain& m) { user::press(*m.Toolbar1, "print"); }},
        {"開く", [](TestMain& m) { user::press(*m.Toolbar1, "open"); }},
        {"最近使ったファイル", [](TestMain& m) { user::choose(m.mnuRecentFile(1)); }},
        {"新規", [](TestMain& m) { user::press(*m.Toolbar1, "new"); }},
        {"結果表示", [](TestMain& m) { user::choose(*m.mnuRunDisp); }},
        {"終了", [](TestMain& m) { EXPECT_FALSE(m.close()); }},
    };
    for (const Command& c : commands) {
        SCOPED_TRACE(c.name);
        // The project on show differs from its file and from the template: a replacement shows.
        qpx::ProjectData d = w->Project();
        d.ProjectTitle = "on show";
        d.TideLevel[1] = 1.25;
        showModelOn(d, "kihon");
        const std::string caption = w->Ui().Caption();
        vbui::TextBox& box = page1().txt_gm1(7);
        box.setFocus();
        user::enter(box);
        user::type(box, "1.5.0");
        const size_t messages = msg.shown().size();
        const size_t requests = dialogs.requests().size();
        c.give(*w);
        ASSERT_EQ(msg.shown().size(), messages + 1);  // the refusal alone: no question follows
        EXPECT_EQ(msg.shown().back().text, "「Ｈ．Ｗ．Ｌ・潮 位 (m)（検討潮位）」には数値を入力して下さい。");
        EXPECT_EQ(box.Text(), "1.250");
        EXPECT_EQ(QApplication::focusWidget(), &box);
        EXPECT_EQ(w->State().CurrentPage, 1);
        EXPECT_TRUE(w->isVisible());
        // Nothing written, started or replaced.
        EXPECT_EQ(qpx_test_user::readFile(saved), file);
        EXPECT_FALSE(std::filesystem::exists(app / "TZN_WIN.CAL"));
        EXPECT_EQ(dialogs.requests().size(), requests);
        EXPECT_TRUE(procs.calls().empty());
        EXPECT_EQ(modal.runs(), 0);
        EXPECT_TRUE(w->Project() == d);
        EXPECT_EQ(w->Ui().Caption(), caption);
        EXPECT_TRUE(flagsClear());
    }
    // The value corrected, the command goes on: the file is written with it.
    user::type(page1().txt_gm1(7), "1.75");
    user::press(*w->Toolbar1, "save");
    EXPECT_NE(qpx_test_user::readFile(saved), file);
    EXPECT_EQ(w->Project().TideLevel[1], 1.75);
    EXPECT_FALSE(w->State().ProjectDirty);
}

TEST_F(TypedNumbers, RealCellTakesOneWholeNumberAndRefusesAnyOtherText) {
    for (const Typed& c : kRealTexts) {
        SCOPED_TRACE(c.text);
        qpx::ProjectData d = w->Project();
        d.SoilProfile[0].count = 2;
        d.SoilProfile[0].c0[0] = 5.5;
        showModelOn(d, "dosou");
        vbui::ZorGrid& g = page7().ZFLG_Doso(0);
        const size_t before = msg.shown().size();
        const bool taken = g.userEdit(1, 2, QString::fromUtf8(c.text));
        EXPECT_EQ(taken, c.stored.has_value());
        if (c.stored) {
            EXPECT_EQ(messageSince(before), "");
            commit();
            EXPECT_EQ(w->Project().SoilProfile[0].c0[0], *c.stored);
            EXPECT_EQ(w->Project().SoilProfile[0].count, 2);
        } else {
            EXPECT_EQ(messageSince(before), "「粘着力Co（前杭側 1行目）」には数値を入力して下さい。");
            EXPECT_EQ(g.Cell(1, 2), "5.500");
            commit();
            EXPECT_EQ(w->Project().SoilProfile[0].c0[0], 5.5);
        }
    }
}

TEST_F(TypedNumbers, WholeNumberCellRefusesAFractionAndWhatItsFieldCannotHold) {
    const TypedWhole cases[] = {
        {"12.5", std::nullopt}, {"0.5", std::nullopt}, {"0.05", std::nullopt}, {"12.0", 12}, {"9999999", 9999999},
        {"１２", 12}, {"10000000", std::nullopt}, {"1000000000", std::nullopt}, {"-1", std::nullopt}, {"2147483648", std::nullopt}, {"-2147483649", std::nullopt},
        {"12回", std::nullopt}, {"", std::nullopt},
    };
    for (const TypedWhole& c : cases) {
        SCOPED_TRACE(c.text);
        qpx::ProjectData d = w->Project();
        d.WaveFormula = 1;
        d.FatigueWaveBlock.count = 1;
        d.FatigueWaveBlock.hd[0] = 2.0;
        d.FatigueWaveBlock.ni[0] = 300;
        showModelOn(d, "ka-ten");
        vbui::ZorGrid& g = *page4().ZFLG_CWhg;
        const int col = g.Cols() - 1;  // the occurrences
        const size_t before = msg.shown().size();
        EXPECT_EQ(g.userEdit(1, col, QString::fromUtf8(c.text)), c.stored.has_value());
        if (c.stored) {
            EXPECT_EQ(g.Cell(1, col), QString::number(*c.stored));
            commit();
            EXPECT_EQ(w->Project().FatigueWaveBlock.ni[0], *c.stored);
        } else {
            EXPECT_TRUE(messageSince(before).startsWith("「発生回数 (千回)（1行目）」"))
                << messageSince(before).toStdString();
            EXPECT_EQ(g.Cell(1, col), "300");
            commit();
            EXPECT_EQ(w->Project().FatigueWaveBlock.ni[0], 300);
        }
    }
}

// The typed-value rule over boxes and cells: a value emptied by the user, a fraction where a whole
// number is kept, a value too wide for its field in the project file and the calculation input.
// Each is refused with a message naming the item as the page shows it (side and row for a
// cell), the previous value stays on show and in the model.
struct RefusedValue {
    const char* what;
    const char* page;
    std::function<void(qpx::ProjectData&)> given;
    // The box typed into, or the grid and the cell.
    std::function<vbui::TextBox*(TypedNumbers&)> box;
    std::function<vbui::ZorGrid*(TypedNumbers&)> grid;
    int r, c;
    const char* text;
    const char* message;
    const char* kept;  // the text on show after OK
    std::function<double(const qpx::ProjectData&)> stored;
    double storedValue;
};

std::vector<RefusedValue> refusedValues() {
    using D = qpx::ProjectData;
    auto page1Box = [](int i) { return [i](TypedNumbers& t) { return &dynamic_cast<Page1&>(t.window().Branch(1)).txt_gm1(static_cast<int16_t>(i)); }; };
    auto page5Box = [](int i) { return [i](TypedNumbers& t) { return &dynamic_cast<Page5&>(t.window().Branch(5)).txt_gm8(static_cast<int16_t>(i)); }; };
    auto page6Box = [](int i) { return [i](TypedNumbers& t) { return &dynamic_cast<Page6&>(t.window().Branch(6)).txt_gm9(static_cast<int16_t>(i)); }; };
    auto page8Box = [](int i) { return [i](TypedNumbers& t) { return &dynamic_cast<Page8&>(t.window().Branch(8)).txt_gm11(static_cast<int16_t>(i)); }; };
    auto soil = [](int s) { return [s](TypedNumbers& t) { return &dynamic_cast<Page7&>(t.window().Branch(7)).ZFLG_Doso(static_cast<int16_t>(s)); }; };
    auto fatigue = [](TypedNumbers& t) { return dynamic_cast<Page4&>(t.window().Branch(4)).ZFLG_CWhg; };
    auto points = [](TypedNumbers& t) { return dynamic_cast<Page3&>(t.window().Branch(3)).ZFLG_Jbk; };
    auto twoLayers = [](D& d) {
        for (int s = 0; s < 2; ++s) {
            d.SoilProfile[s].count = 2;
            d.SoilProfile[s].level[0] = -10;
            d.SoilProfile[s].level[1] = -20;
            d.SoilProfile[s].c0[0] = 5.5;
            d.SoilProfile[s].n[1] = 12;
            d.SoilProfile[s].kMethod[1] = 1;
            d.SoilProfile[s].kh[1] = 3000;
        }
    };
    auto oneRank = [](D& d) {
        d.WaveFormula = 1;
        d.FatigueWaveBlock.count = 1;
        d.FatigueWaveBlock.hd[0] = 2.0;
        d.FatigueWaveBlock.ni[0] = 300;
    };
    return {
        {"emptied c box", "kihon", [](D& d) { d.StructureLevel[2] = -5; }, page1Box(3), {}, 0, 0, "",
         "「ｃ：ｶｰﾃﾝ版下端（形状高さ (m)）」には数値を入力して下さい。", "-5.000",
         [](const D& d) { return d.StructureLevel[2]; }, -5},
        {"emptied mound top", "kihon", [](D& d) { d.StructureLevel[3] = -8; }, page1Box(4), {}, 0, 0, " ",
         "「ｄ：ﾏｳﾝﾄﾞ天端（形状高さ (m)）」には数値を入力して下さい。\r\n0 を入力してください（0＝マウンドなし、地盤高とする）",
         "-8.000", [](const D& d) { return d.StructureLevel[3]; }, -8},
        {"too wide a", "kihon", [](D& d) { d.StructureLevel[0] = 5; }, page1Box(1), {}, 0, 0, "99999999999",
         "「ａ：上部工天端（形状高さ (m)）」には -999.999 から 1000.000 までの数値を入力して下さい。", "5.000",
         [](const D& d) { return d.StructureLevel[0]; }, 5},
        // A level is held to what the calculation takes, 1000 m either way of the datum.
        {"level beyond 1000 m", "kihon", [](D& d) { d.TideLevel[1] = 1.8; }, page1Box(7), {}, 0, 0, "1000.001",
         "「Ｈ．Ｗ．Ｌ・潮 位 (m)（検討潮位）」には -999.999 から 1000.000 までの数値を入力して下さい。", "1.800",
         [](const D& d) { return d.TideLevel[1]; }, 1.8},
        {"emptied second thickness", "kui_sun", [](D& d) { d.PileThickness2[0] = 12; }, page5Box(16), {}, 0, 0, "",
         "「杭厚さ ２ (mm)（前杭）」には数値を入力して下さい。\r\n0 を入力してください（0＝継手なし）", "12.0",
         [](const D& d) { return d.PileThickness2[0]; }, 12},
        {"emptied joint reduction", "kui_sun", [](D& d) { d.JointReduction = 10; }, page5Box(25), {}, 0, 0, "",
         "「継手位置許容応力度低減率（％）」には数値を入力して下さい。", "10.000",
         [](const D& d) { return d.JointReduction; }, 10},
        // Above 100 % the reduction would raise the allowance at the joint: refused, never cut. Where
        // a pile has a joint (the template's piles change their wall at 12 m) a negative would turn
        // the allowance round, and the range said is 0 to 100; without one the reduction is unused
        // below 100.
        {"joint reduction above 100 %", "kui_sun", [](D& d) { d.JointReduction = 10; }, page5Box(25), {}, 0, 0, "150",
         "「継手位置許容応力度低減率（％）」には 0.000 から 100.000 までの数値を入力して下さい。", "10.000",
         [](const D& d) { return d.JointReduction; }, 10},
        {"joint reduction above 100 % with the rear pile's joint alone", "kui_sun",
         [](D& d) { d.JointReduction = 10; d.ThicknessChangePos[0] = 0; d.PileThickness2[0] = 0; }, page5Box(25), {}, 0, 0,
         "100.001", "「継手位置許容応力度低減率（％）」には 0.000 から 100.000 までの数値を入力して下さい。", "10.000",
         [](const D& d) { return d.JointReduction; }, 10},
        {"joint reduction above 100 % without a joint", "kui_sun",
         [](D& d) { d.JointReduction = 10; d.ThicknessChangePos = {0, 0, 0}; d.PileThickness2 = {0, 0, 0}; }, page5Box(25),
         {}, 0, 0, "150", "「継手位置許容応力度低減率（％）」には -999.999 から 100.000 までの数値を入力して下さい。", "10.000",
         [](const D& d) { return d.JointReduction; }, 10},
        // A change of the wall is 0 (none) or a place on the pile: a negative one, which the
        // calculation read as none, is refused at its box with the range.
        {"negative thickness change", "kui_sun", [](D& d) { d.ThicknessChangePos[0] = 12; d.PileThickness2[0] = 16; }, page5Box(18), {}, 0, 0, "-1",
         "「変化位置 (m)（前杭）」には 0.000 から 999.999 までの数値を入力して下さい。", "12.000",
         [](const D& d) { return d.ThicknessChangePos[0]; }, 12},
        {"thickness change at -99,999", "kui_sun", [](D& d) { d.ThicknessChangePos[1] = 12; d.PileThickness2[1] = 16; }, page5Box(19), {}, 0, 0,
         "-99999", "「変化位置 (m)（後杭）」には 0.000 から 999.999 までの数値を入力して下さい。", "12.000",
         [](const D& d) { return d.ThicknessChangePos[1]; }, 12},
        // An other force far past any wave force per metre.
        {"other force 99,999", "gairyoku", [](D& d) { d.ExtForceH[0] = 0; }, page8Box(3), {}, 0, 0, "99999",
         "「作用力（水平力）」には -10000.000 から 10000.000 までの数値を入力して下さい。", "0.000",
         [](const D& d) { return d.ExtForceH[0]; }, 0},
        // The tip N values are held to the range of a layer's N, as the value the files keep.
        {"tip N beyond a layer's N", "dasetu", [](D& d) { d.DrivingMethod = 1; d.TipValues.tipN = {50, 45, 0}; },
         page6Box(0), {}, 0, 0, "1000", "「N1：杭先端位置でのN値・前 杭（打ち込み鋼管）」には 0.00 から 999.90 までの数値を入力して下さい。", "50.00", [](const D& d) { return d.TipValues.tipN[0]; }, 50},
        {"negative mean N of the tip ground", "dasetu",
         [](D& d) { d.DrivingMethod = 2; d.TipTreatment = 1; d.TipValues.tipMeanN = {45, 45, 0}; }, page6Box(14), {}, 0,
         0, "-0.1", "「N：先端地盤平均N値・[qd=300/5･N･a]（中堀り鋼管（道路橋示方書））」には 0.00 から 999.90 までの数値を入力して下さい。", "45.00", [](const D& d) { return d.TipValues.tipMeanN[1]; }, 45},
        {"tip-resistance N of 999.96, beyond 999.90", "dasetu",
         [](D& d) { d.DrivingMethod = 3; d.TipValues.tipResistN = {40, 40, 0}; }, page6Box(12), {}, 0, 0, "999.96",
         "「N：先端抵抗N値・後 杭（埋め込みくい（漁港構造物の設計ガイド））」には 0.00 から 999.90 までの数値を入力して下さい。", "40.00", [](const D& d) { return d.TipValues.tipResistN[1]; }, 40},
        {"emptied force", "gairyoku", [](D& d) { d.ExtForceV[0] = 30; }, page8Box(1), {}, 0, 0, "",
         "「作用力（鉛直力）」には数値を入力して下さい。\r\n0 を入力してください（0＝外力なし）", "30.000",
         [](const D& d) { return d.ExtForceV[0]; }, 30},
        {"emptied cell in the list", "dosou", twoLayers, {}, soil(0), 1, 2, "",
         "「粘着力Co（前杭側 1行目）」には数値を入力して下さい。", "5.500",
         [](const D& d) { return d.SoilProfile[0].c0[0]; }, 5.5},
        {"fraction in a layer's N", "dosou", twoLayers, {}, soil(1), 2, 6, "12.5",
         "「N値(回)（後杭側 2行目）」には整数を入力して下さい。", "12",
         [](const D& d) { return d.SoilProfile[1].n[1]; }, 12},
        // The range shown is what the whole chain takes: the calculation none below 0, the
        // field none above 999.
        {"too wide a layer's N", "dosou", twoLayers, {}, soil(0), 2, 6, "1000",
         "「N値(回)（前杭側 2行目）」には 0 から 999 までの整数を入力して下さい。", "12",
         [](const D& d) { return d.SoilProfile[0].n[1]; }, 12},
        {"negative N", "dosou", twoLayers, {}, soil(1), 2, 6, "-5",
         "「N値(回)（後杭側 2行目）」には 0 から 999 までの整数を入力して下さい。", "12",
         [](const D& d) { return d.SoilProfile[1].n[1]; }, 12},
        {"too wide a point X", "jyoubu", [](D& d) { d.SuperPointX[1] = 8.0; }, {}, points, 2, 1, "99999",
         "「X(m)（上部工構成点 2行目）」には -999.999 から 1000.000 までの数値を入力して下さい。", "8.000",
         [](const D& d) { return d.SuperPointX[1]; }, 8},
        {"too wide a point Y", "jyoubu", [](D& d) { d.SuperPointY[0] = 2.5; }, {}, points, 1, 2, "-1000",
         "「Y(m)（上部工構成点 1行目）」には -99.999 から 999.999 までの数値を入力して下さい。", "2.500",
         [](const D& d) { return d.SuperPointY[0]; }, 2.5},
        {"too wide a Kh", "dosou", twoLayers, {}, soil(0), 2, 7, "1e15",
         "「地盤反力係数 Kh（前杭側 2行目）」には -999999999999.9 から 9999999999999.9 までの数値を入力して下さい。",
         "3000.0", [](const D& d) { return d.SoilProfile[0].kh[1]; }, 3000},
        {"fraction in the occurrences", "ka-ten", oneRank, {}, fatigue, 1, -1, "0.5",
         "「発生回数 (千回)（1行目）」：発生回数は千回単位の整数で入力してください（1000 回未満の波高ランクは 1、安全側）", "300",
         [](const D& d) { return d.FatigueWaveBlock.ni[0]; }, 300},
        {"emptied occurrences", "ka-ten", oneRank, {}, fatigue, 1, -1, "",
         "「発生回数 (千回)（1行目）」には数値を入力して下さい。", "300",
         [](const D& d) { return d.FatigueWaveBlock.ni[0]; }, 300},
        // A negative count would take its rank's damage off the others'; 0 is a rank of no waves.
        {"negative occurrences", "ka-ten", oneRank, {}, fatigue, 1, -1, "-20",
         "「発生回数 (千回)（1行目）」には 0 から 9999999 までの整数を入力して下さい。", "300",
         [](const D& d) { return d.FatigueWaveBlock.ni[0]; }, 300},
    };
}

TEST_F(TypedNumbers, EmptiedFractionOrTooWideIsRefusedNamingTheItemAndTheValueStays) {
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    for (const RefusedValue& v : refusedValues()) {
        SCOPED_TRACE(v.what);
        qpx::ProjectData d = w->Project();
        v.given(d);
        showModelOn(d, v.page);
        const size_t before = msg.shown().size();
        QString shown;
        if (v.box) {
            vbui::TextBox& box = *v.box(*this);
            typeAndLeave(box, QString::fromUtf8(v.text));
            shown = box.Text();
            EXPECT_EQ(QApplication::focusWidget(), &box);
        } else {
            vbui::ZorGrid& g = *v.grid(*this);
            const int c = v.c < 0 ? g.Cols() - 1 : v.c;
            EXPECT_FALSE(g.userEdit(v.r, c, QString::fromUtf8(v.text)));
            shown = g.Cell(v.r, c);
            EXPECT_EQ(g.table()->currentRow(), v.r);
            EXPECT_EQ(g.table()->currentColumn(), c);
        }
        ASSERT_EQ(msg.shown().size(), before + 1);
        EXPECT_EQ(msg.shown().back().text.toStdString(), std::string(v.message));
        EXPECT_EQ(shown.toStdString(), std::string(v.kept));
        commit();
        EXPECT_EQ(v.stored(w->Project()), v.storedValue);
        EXPECT_EQ(msg.shown().size(), before + 1);  // nothing more at the commit
    }
}

// Cells nobody fills or reads stay empty and read 0: those of a new row, a cell locked for its
// row, and the rows of a tide level that is not studied.
TEST_F(TypedNumbers, CellsLegitimatelyEmptyReadZero) {
    qpx::ProjectData d = w->Project();
    d.SoilProfile[0].count = 1;
    d.SoilProfile[0].level[0] = -10;
    d.SoilProfile[0].c0[0] = 4;
    d.SoilProfile[0].kMethod[0] = 2;  // Kh locked
    d.SoilProfile[0].kh[0] = 0;
    showModelOn(d, "dosou");
    vbui::ZorGrid& g = page7().ZFLG_Doso(0);
    const size_t before = msg.shown().size();
    // A new row: only its level typed; its other numbers read 0.
    ASSERT_TRUE(g.userEdit(2, 1, "-20"));
    EXPECT_TRUE(g.IsLocked(1, 7));
    commit();
    ASSERT_EQ(msg.shown().size(), before) << msg.shown().back().text.toStdString();
    const qpx::SoilProfileRec& p = w->Project().SoilProfile[0];
    ASSERT_EQ(p.count, 2);
    EXPECT_EQ(p.c0[1], 0.0);
    EXPECT_EQ(p.k[1], 0.0);
    EXPECT_EQ(p.n[1], 0.0);
    EXPECT_EQ(p.kh[0], 0.0);
    // A tide level that is not studied: its cells may be emptied and read 0; a studied one's not.
    qpx::ProjectData t = w->Project();
    t.WaveFormula = 1;
    t.StudyPattern = {1, 1, 1, 3, 0};
    t.DesignWaveHeight = {3, 3, 3, 2.5, 0};
    t.WavePeriod = {8, 8, 8, 7, 0};
    showModelOn(t, "nami");
    vbui::ZorGrid* waves = nullptr;
    for (vbui::ZorGrid* g2 : w->findChildren<vbui::ZorGrid*>())
        if (g2->GridName() == "0Wave") waves = g2;
    ASSERT_NE(waves, nullptr);
    const int hd = 3;  // after the name, the level and the breaking
    ASSERT_EQ(waves->Cell(0, hd).simplified().isEmpty(), false);
    EXPECT_TRUE(waves->userEdit(4, hd, ""));
    EXPECT_FALSE(waves->userEdit(1, hd, ""));
    ASSERT_EQ(msg.shown().size(), before + 1);
    EXPECT_TRUE(msg.shown().back().text.endsWith("には数値を入力して下さい。"));
    commit();
    EXPECT_EQ(w->Project().DesignWaveHeight[3], 0.0);
    EXPECT_EQ(w->Project().DesignWaveHeight[0], 3.0);
}

// A name the calculation input carries refuses what the engine cannot read in it: a quote, a
// "$" in front. The name on show and in the model stays.
TEST_F(TypedNumbers, ANameRefusesWhatTheCalculationInputCannotCarry) {
    struct Case {
        const char* text;
        const char* message;
    };
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    const Case cases[] = {
        {"H'W", "「任意潮位名称」には「'」を使えません（計算データに書けない文字です）。"},
        {"$HW", "「任意潮位名称」の先頭には「$」を使えません（計算データに書けない文字です）。"},
        {"HWL２", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        qpx::ProjectData d = w->Project();
        d.ArbitraryTideName = "TIDE";
        showModelOn(d, "kihon");
        vbui::TextBox& box = page1().txt_gm1(10);
        const size_t before = msg.shown().size();
        typeAndLeave(box, QString::fromUtf8(c.text));
        if (c.message) {
            ASSERT_EQ(msg.shown().size(), before + 1);
            EXPECT_EQ(msg.shown().back().text.toStdString(), std::string(c.message));
            EXPECT_EQ(box.Text(), "TIDE");
            EXPECT_EQ(QApplication::focusWidget(), &box);
            EXPECT_EQ(panel().toStdString(), "任意潮位の名称を入力します。（半角15文字まで）");
        }
        commit();
        EXPECT_EQ(w->Project().ArbitraryTideName, c.message ? "TIDE" : c.text);
    }
}

// After a refusal takes the user to a box, the status bar shows that box's guidance, not the
// guidance of the control the user was in.
TEST_F(TypedNumbers, TheStatusBarGuidesTheRefusedItem) {
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    qpx::ProjectData d = w->Project();
    d.TideLevel[1] = 1.25;
    showModelOn(d, "kihon");
    vbui::TextBox& box = page1().txt_gm1(7);
    user::enter(page1().txt_gm1(1));  // the guidance of another box on show
    user::enter(box);
    user::type(box, "");
    ShowGuide(w->GuidePanel(), "another control's guidance");
    user::leave(box);  // the LostFocus refuses and takes the user back
    EXPECT_EQ(QApplication::focusWidget(), &box);
    EXPECT_EQ(panel().toStdString(), "H.W.Lでの潮位を入力します");
}

// The run asks on its way: the key cell emptied in an open editor asks whether the rows below go,
// and the save question follows. Yes to the rows and No to the save: the run goes on with the
// shortened list.
TEST_F(TypedNumbers, ARunThatAsksOnItsWayGoesOnAfterTheAnswersThatLetItGoOn) {
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    qpx::ProjectData d = w->Project();
    d.SoilProfile[0].count = 4;
    for (int i = 0; i < 4; ++i) d.SoilProfile[0].level[i] = -10.0 * (i + 1);
    showModelOn(d, "dosou");
    vbui::ZorGrid& g = page7().ZFLG_Doso(0);
    QTableWidget* t = g.table();
    t->setFocus();
    t->setCurrentCell(3, 1);
    t->editItem(t->item(3, 1));
    auto* editor = t->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText("");
    vbui::FakeProcesses procs;
    vbui::ScopedService<vbui::ProcessService> useProcs(procs);
    const size_t before = msg.shown().size();
    msg.answerNext(vbui::vbYes);  // the rows from 3 on go
    msg.answerNext(vbui::vbNo);   // the save question: run without saving
    user::press(*w->Toolbar1, "run");
    std::string told;
    for (size_t k = before; k < msg.shown().size(); ++k) told += msg.shown()[k].text.toStdString() + "\n";
    ASSERT_GE(msg.shown().size(), before + 2) << told;
    EXPECT_TRUE(msg.shown()[before].text.contains("3行目から下の行のデータが削除されます"));
    EXPECT_EQ(msg.shown()[before + 1].text.toStdString(), "データは更新されています。保存しますか？");
    EXPECT_EQ(w->Project().SoilProfile[0].count, 2);
    EXPECT_FALSE(procs.calls().empty());
    EXPECT_TRUE(std::filesystem::exists(app / "TZN_WIN.CAL"));
}

}  // namespace
