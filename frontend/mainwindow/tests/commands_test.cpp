// The command toolbar, the structure-type option menu and the help command.
#include "MainFixture.h"
#include "help_window.h"
#include "shell.h"

#include <QTextBrowser>

#include <filesystem>

using namespace qpx_test_main;

namespace {

using Commands = MainFixture;

TEST_F(Commands, OptionMenuCarriesAtMostOneMark) {
    TestMain& m = start();
    auto marks = [&] { return std::pair(m.mnuOp_CW(0).Checked(), m.mnuOp_CW(1).Checked()); };
    EXPECT_EQ(marks(), std::pair(true, false));
    const std::pair<int, std::pair<bool, bool>> clicks[] = {
        {1, {false, true}}, {1, {false, false}}, {0, {true, false}}, {0, {false, false}}, {0, {true, false}}};
    for (const auto& [item, after] : clicks) {
        m.mnuOp_CW_Click(item);
        EXPECT_EQ(marks(), after) << item;
    }
}

TEST_F(Commands, HelpOpensTheProgramFoldersHelpElseTheBareName) {
    TestMain& m = start();
    m.mnuHelpH_Click();
    std::filesystem::create_directory(app / "TZN_WIN");  // the help's pages
    m.mnuHelpH_Click();
    ASSERT_EQ(shell.help.size(), 2u);
    EXPECT_EQ(shell.help[0].first, "TZN_WIN.chm");
    EXPECT_EQ(shell.help[1].first.toStdString(), (app / "TZN_WIN.chm").string());
    EXPECT_EQ(shell.help[1].second, "はじめに.htm");
}

// A help that cannot be shown is said in a message box that names it, never left to silence.
TEST_F(Commands, HelpThatCannotBeShownIsSaid) {
    TestMain& m = start();
    shell.helpProblem = "ヘルプ /opt/qpx/TZN_WIN/はじめに.htm が見つかりません。";
    m.mnuHelpH_Click();
    ASSERT_EQ(msg.shown().size(), 1u);
    EXPECT_EQ(msg.shown()[0].text, shell.helpProblem);
    EXPECT_EQ(msg.shown()[0].style, vbui::vbOKOnly | vbui::vbExclamation);
}

TEST(HelpPages, TheProgramFolderHoldsTheTopicTheHelpCommandOpens) {
    const QString help = QString::fromStdString((std::filesystem::path(QPX_BIN_DIR) / "TZN_WIN.chm").string());
    const QString page = vbui::helpPage(help, QStringLiteral("はじめに.htm"));
    EXPECT_TRUE(page.endsWith(QStringLiteral("TZN_WIN/はじめに.htm"))) << page.toStdString();
    // The shipped page reads in the help window as it is written (its text is UTF-8).
    vbui::HelpWindow& window = vbui::HelpWindow::instance();
    ASSERT_TRUE(window.showPage(page));
    EXPECT_TRUE(window.browser()->toPlainText().contains(QStringLiteral("帳票印刷")))
        << window.browser()->toPlainText().toStdString();
    delete &window;
}

TEST_F(Commands, ToolbarButtonsRunTheirCommands) {
    TestMain& m = start();
    const char* tips[] = {"新規", "開く", "上書き保存", "", "計算実行", "帳票印刷", "", "ﾍﾙﾌﾟ"};
    ASSERT_EQ(m.Toolbar1->ButtonCount(), 8);
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(m.Toolbar1->Buttons(i).ToolTipText(), tips[i - 1]) << i;
    m.State().CalcStale = true;
    m.Toolbar1_ButtonClick(&m.Toolbar1->Buttons(4));  // a separator: nothing
    EXPECT_TRUE(msg.shown().empty());
    m.Toolbar1_ButtonClick(&m.Toolbar1->Buttons(6));  // print: the stale-data question, No
    ASSERT_EQ(msg.shown().size(), 1u);
    EXPECT_EQ(msg.shown()[0].title, "確認");
    m.Toolbar1_ButtonClick(&m.Toolbar1->Buttons(8));
    EXPECT_EQ(shell.help.size(), 1u);
}

}  // namespace
