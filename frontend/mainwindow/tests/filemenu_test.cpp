// The file menu: each command commits the page on show, new and opened projects show page 1.
#include "MainFixture.h"

#include "File_io.h"
#include "File_io_items.h"

#include "cp932.h"

#include <filesystem>
#include <functional>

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

// A project file whose title, arbitrary tide's name or other forces' names break the text rule
// every program reads them by (a control byte, a character without its second byte) opens with
// the warning of unreadable values, naming the line and the item, a control byte shown as \xNN;
// the item keeps the template's text, so no run gets what the file holds.
TEST_F(FileMenu, OpeningAFileWithABrokenTextWarnsAndKeepsTheTemplatesText) {
    TestMain& m = start();
    const qpx::ProjectData templ = qpx::File_io::LoadTemplate(m.State());
    const struct {
        const char* label;  // the label line (UTF-8) the text follows
        int nth;            // the text's line after it (from 1)
        const char* item;   // as the model names it
        std::function<const std::string&(const qpx::ProjectData&)> field;
    } texts[] = {
        {"$業務名称", 1, "ProjectTitle", [](const qpx::ProjectData& d) -> const std::string& { return d.ProjectTitle; }},
        {"$任意潮位名称", 1, "ArbitraryTideName",
         [](const qpx::ProjectData& d) -> const std::string& { return d.ArbitraryTideName; }},
        {"$外力", 1, "ExtForceName[0]", [](const qpx::ProjectData& d) -> const std::string& { return d.ExtForceName[0]; }},
        {"$外力", 2, "ExtForceName[1]", [](const qpx::ProjectData& d) -> const std::string& { return d.ExtForceName[1]; }},
    };
    const struct {
        const char* what;
        std::string bytes;  // the text as the file holds it (cp932)
        std::string shown;  // as the warning shows it
    } breaks[] = {
        {"a tab", "EAST\tPIER", "EAST\\x09PIER"},
        {"a Ctrl-Z at the end", "PIER\x1A", "PIER\\x1A"},
        {"a lead byte at the end", sj("港") + "\x88", "港\\x88"},
        {"a lead byte before a blank", "\x88 PIER", "\\x88 PIER"},
    };
    const std::string newfile = app.read("NEWFILE.QZ2");
    for (const auto& t : texts)
        for (const auto& b : breaks) {
            SCOPED_TRACE(std::string(t.item) + ", " + b.what);
            const size_t before = msg.shown().size();
            // The text line: the nth after its label; the line number counts from 1.
            std::string bytes = newfile;
            size_t at = bytes.find("\r\n" + sj(t.label) + "\r\n");
            ASSERT_NE(at, std::string::npos);
            at += 2;
            for (int k = 0; k < t.nth; ++k) at = bytes.find('\n', at) + 1;
            const size_t end = bytes.find('\r', at);
            bytes.replace(at, end - at, b.bytes);
            const int line = static_cast<int>(std::count(bytes.begin(), bytes.begin() + static_cast<long>(at), '\n')) + 1;
            app.write("broken.qz2", bytes);
            const std::string path = (app / "broken.qz2").string();
            dialogs.chooseNext(QString::fromStdString(path));
            m.mnuFileOpen->trigger();
            ASSERT_EQ(msg.shown().size(), before + 1);
            EXPECT_EQ(msg.shown()[before].text.toStdString(),
                      path + " ﾌｧｲﾙの次の項目は読めない値のため、ひな形の値にしました。\n  " + std::to_string(line) + " 行目 " +
                          qpx::File_io::ItemWording(t.item) + "「" + b.shown + "」");
            EXPECT_EQ(t.field(m.Project()), t.field(templ));
            EXPECT_EQ(m.Caption(), "ﾄﾞﾙﾐｱ２ - broken");
            m.State().ProjectDirty = false;  // no save question before the next opening
        }
}

// The project file's name without its extension is the run's title, which every page head
// prints: a name that holds a control byte (a tab, a line feed) or a character cp932 lacks is
// refused where it is chosen, saving or opening, in one line, and nothing is written or read.
TEST_F(FileMenu, AFileNameNoRunCanCarryIsRefusedWhereItIsChosen) {
    TestMain& m = start();
    m.Project().ProjectTitle = "east pier";
    const struct {
        const char* what;
        const char* name;
        const char* refused;  // the message up to its verb
    } names[] = {
        {"a tab", "east\tpier.qz2", "ﾌｧｲﾙ名「east\\x09pier.qz2」は制御文字（タブなど）を含むため"},
        {"a line feed", "east\npier.qz2", "ﾌｧｲﾙ名「east\\x0Apier.qz2」は制御文字（タブなど）を含むため"},
        {"an escape in the extension's place", "pier\x1B", "ﾌｧｲﾙ名「pier\\x1B.qz2」は制御文字（タブなど）を含むため"},
        {"a character cp932 lacks", "杭😀.qz2", "ﾌｧｲﾙ名「杭😀.qz2」は帳票の表題に書けない文字を含むため"},
    };
    for (const auto& n : names) {
        SCOPED_TRACE(n.what);
        const size_t before = msg.shown().size();
        const std::string path = (app / n.name).string();
        dialogs.chooseNext(QString::fromStdString(path));
        m.mnuFileSaveAs->trigger();
        ASSERT_EQ(msg.shown().size(), before + 1);
        EXPECT_EQ(msg.shown()[before].text.toStdString(), std::string(n.refused) + "保存できません。");
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_FALSE(std::filesystem::exists(path + ".qz2"));
        EXPECT_EQ(m.Caption(), "ﾄﾞﾙﾐｱ２ - 無題");
    }
    m.State().ProjectDirty = false;  // no save question before an opening
    for (const auto& n : names) {
        SCOPED_TRACE(n.what);
        const size_t before = msg.shown().size();
        // A sound project file under that name: the name alone is refused.
        const std::string file = std::string(n.name).ends_with(".qz2") ? n.name : std::string(n.name) + ".qz2";
        app.write(file, app.read("NEWFILE.QZ2"));
        const std::string path = (app / file).string();
        dialogs.chooseNext(QString::fromStdString(path));
        m.mnuFileOpen->trigger();
        ASSERT_EQ(msg.shown().size(), before + 1);
        EXPECT_EQ(msg.shown()[before].text.toStdString(), std::string(n.refused) + "開けません。");
        EXPECT_EQ(m.Project().ProjectTitle, "east pier");
        EXPECT_EQ(m.Caption(), "ﾄﾞﾙﾐｱ２ - 無題");
    }
}

}  // namespace
