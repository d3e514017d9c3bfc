// The file menu: each command commits the page on show, new and opened projects show page 1.
#include "MainFixture.h"

#include "File_io.h"

using namespace qpx_test_main;

namespace {

using FileMenu = MainFixture;

TEST_F(FileMenu, SaveAsThenOpenFromTheRecentList) {
    TestMain& m = start();
    m.show();
    m.Project().ProjectTitle = "east pier";
    const std::string path = (app / "east.qz2").string();
    dialogs.chooseNext(QString::fromStdString(path));
    log.clear();
    m.mnuFileSaveAs->trigger();
    EXPECT_EQ(log, (Log{"detect 1", "store 1"}));  // committed, the page stays
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(m.Caption(), "ﾄﾞﾙﾐｱ２ - east");
    EXPECT_TRUE(m.mnuRecentFile(0).isVisible());
    EXPECT_EQ(m.mnuRecentFile(1).Caption().toStdString(), path);

    m.mnuFileNew->trigger();
    EXPECT_EQ(m.Caption(), "ﾄﾞﾙﾐｱ２ - 無題");
    EXPECT_EQ(m.Project().ProjectTitle, qpx::File_io::LoadTemplate(m.State()).ProjectTitle);

    log.clear();
    m.mnuRecentFile(1).trigger();
    EXPECT_EQ(m.Project().ProjectTitle, "east pier");
    EXPECT_EQ(m.Caption(), "ﾄﾞﾙﾐｱ２ - east");
    EXPECT_EQ(m.State().CurrentPage, 1);
    EXPECT_EQ(log, (Log{"detect 1", "store 1", "show 1"}));

    // Open with the dialog cancelled: the page on show stays and is not shown again.
    log.clear();
    m.mnuFileOpen->trigger();
    EXPECT_EQ(log, (Log{"detect 1", "store 1"}));
    EXPECT_TRUE(msg.shown().empty());
}

TEST_F(FileMenu, SaveOfARefusedProjectShowsTheCheck) {
    TestMain& m = start();
    m.Project().StudyPattern = {3, 3, 3, 3, 0};
    m.mnuFileOver->trigger();
    ASSERT_EQ(msg.shown().size(), 1u);
    EXPECT_EQ(msg.shown()[0].text, "潮位が検討されていません。");
    EXPECT_EQ(msg.shown()[0].title, "設定エラー");
    EXPECT_TRUE(dialogs.requests().empty());
}

// A project file with a value shifted a column to the right, opened from the menu: the warning
// names the box as its page does, with what the file holds there, and the box keeps the
// template's value.
TEST_F(FileMenu, OpeningAFileWithAShiftedValueWarnsWithThePagesItemName) {
    TestMain& m = start();
    std::string bytes = app.read("NEWFILE.QZ2");
    const std::string life = "\r\n      50    $";
    const size_t at = bytes.find(life);
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, life.size(), "\r\n       30   $");
    app.write("shifted.qz2", bytes);
    const std::string path = (app / "shifted.qz2").string();
    dialogs.chooseNext(QString::fromStdString(path));
    m.mnuFileOpen->trigger();
    ASSERT_EQ(msg.shown().size(), 1u);
    EXPECT_EQ(msg.shown()[0].text.toStdString(),
              path + " ﾌｧｲﾙの次の項目は読めない値のため、ひな形の値にしました。\n  48 行目 〔基本条件〕耐用年数（腐食）「30」");
    EXPECT_EQ(m.Project().ServiceLife, qpx::File_io::LoadTemplate(m.State()).ServiceLife);
    EXPECT_EQ(m.Caption(), "ﾄﾞﾙﾐｱ２ - shifted");
}

}  // namespace
