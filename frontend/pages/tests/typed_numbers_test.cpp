// What a typed number becomes: taken and stored as the number rule reads it, or refused with a
// message naming the item, the previous value shown again and nothing stored. The same rule for
// the number boxes of every page and the number cells of every grid.
#include "PageFixture.h"

#include "Page1.h"
#include "Page4.h"
#include "Page7.h"
#include "SoilGrids.h"

#include <QApplication>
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
    {"1e3", 1000.0}, {"１２．５", 12.5}, {" - 3 ", -3.0}, {"", 0.0}, {"7.25", 7.25},
};

// The texts of a whole-number field: its range, and the rounding to the nearest, ties to even.
struct TypedWhole {
    const char* text;
    std::optional<int> stored;
};

class TypedNumbers : public PageFixture {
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

TEST_F(TypedNumbers, WholeNumberBoxRoundsHalvesToEvenAndRefusesBeyondSixteenBits) {
    const TypedWhole cases[] = {
        {"12.5", 12}, {"13.5", 14}, {"32767", 32767}, {"-32768", -32768}, {"４０", 40},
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
            EXPECT_EQ(messageSince(before), "「粘着力Co（1行目）」には数値を入力して下さい。");
            EXPECT_EQ(g.Cell(1, 2), "5.500");
            commit();
            EXPECT_EQ(w->Project().SoilProfile[0].c0[0], 5.5);
        }
    }
}

TEST_F(TypedNumbers, WholeNumberCellRoundsHalvesToEvenAndRefusesBeyondThirtyTwoBits) {
    const TypedWhole cases[] = {
        {"12.5", 12}, {"13.5", 14}, {"2147483647", 2147483647}, {"１２", 12},
        {"2147483648", std::nullopt}, {"-2147483649", std::nullopt}, {"12回", std::nullopt},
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
            EXPECT_TRUE(messageSince(before).startsWith("「発生回数 (千回)（1行目）」には")) << messageSince(before).toStdString();
            EXPECT_EQ(g.Cell(1, col), "300");
            commit();
            EXPECT_EQ(w->Project().FatigueWaveBlock.ni[0], 300);
        }
    }
}

}  // namespace
