#include "File_io.h"
#include "UiPortFake.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace qpx;

namespace {

// A program folder with the shipped template, and an untitled project in it.
struct Commands : ::testing::Test {
    qpx_test::TempDir app;
    ProjectData d;
    FrontEndState st;
    UiPortFake ui;

    void SetUp() override {
        std::filesystem::copy_file(std::filesystem::path(APP_DATA_DIR) / "NEWFILE.QZ2", app / "NEWFILE.QZ2");
        st.AppPath = app.path().string();
        File_io::NewFile(d, st, ui);
        ASSERT_TRUE(ui.messages.empty());
    }
};

TEST_F(Commands, NewFileReadsTheTemplateUntitled) {
    EXPECT_EQ(d, File_io::LoadTemplate(st));
    EXPECT_EQ(d.ServiceLife, 50);
    EXPECT_EQ(ui.Caption(), "ﾄﾞﾙﾐｱ２ - 無題");
    EXPECT_EQ(st.ProjectFolder, st.AppPath);
    EXPECT_EQ(st.ProjectFileName, "UNTITLED.CDT");
    EXPECT_FALSE(st.ProjectDirty);
}

TEST_F(Commands, NewFileWithoutTemplateReportsAndKeepsTheProject) {
    std::filesystem::remove(app / "NEWFILE.QZ2");
    d.ProjectTitle = "kept";
    ui.SetCaption("ﾄﾞﾙﾐｱ２ - OLD");
    File_io::NewFile(d, st, ui);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, st.AppPath + "/NEWFILE.QZ2 ﾌｧｲﾙを開けません。");
    EXPECT_EQ(d.ProjectTitle, "kept");
    EXPECT_EQ(ui.Caption(), "ﾄﾞﾙﾐｱ２ - 無題");
    EXPECT_EQ(st.ProjectFileName, "UNTITLED.CDT");
}

TEST_F(Commands, ConfirmSaveOnAnUnchangedProjectAsksNothing) {
    EXPECT_EQ(File_io::ConfirmSave(d, st, ui), 0);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(Commands, ConfirmSaveAnswers) {
    struct Case {
        MsgAnswer answer;
        std::string chosen;  // the save dialog's choice, "" a cancel
        int result;
        bool written;
    };
    const Case cases[] = {
        {MsgAnswer::No, "", 1, false},
        {MsgAnswer::Cancel, "", 2, false},
        {MsgAnswer::Yes, "", 2, false},        // left the save dialog: the command must not drop the changes
        {MsgAnswer::Yes, "CHOSEN", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        std::filesystem::remove(app / "chosen.qz2");
        st.ProjectDirty = true;
        ui.messages.clear();
        ui.dialogs.clear();
        ui.answers = {c.answer};
        if (!c.chosen.empty()) ui.chosenPaths = {(app / "chosen.qz2").string()};
        EXPECT_EQ(File_io::ConfirmSave(d, st, ui), c.result);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, "データは更新されています。保存しますか？");
        EXPECT_EQ(ui.messages[0].title, "保存確認");
        EXPECT_EQ(ui.messages[0].buttons, MsgButtons::YesNoCancel);
        EXPECT_EQ(ui.messages[0].icon, MsgIcon::Warning);
        EXPECT_EQ(app.exists("chosen.qz2"), c.written);
        EXPECT_EQ(st.ProjectDirty, !c.written);
        if (c.answer == MsgAnswer::Yes) {
            ASSERT_EQ(ui.dialogs.size(), 1u);
            EXPECT_TRUE(ui.dialogs[0].save);
            EXPECT_EQ(ui.dialogs[0].proposedName, "Untitled.qz2");
            EXPECT_EQ(ui.dialogs[0].filter, "ﾄﾞﾙﾐｱ２ (*.qz2)|*.qz2");
            EXPECT_EQ(ui.dialogs[0].initialDir, st.AppPath);
        }
    }
    EXPECT_EQ(ui.Caption(), "ﾄﾞﾙﾐｱ２ - chosen");
}

TEST_F(Commands, SaveOfATitledProjectWritesOverTheFileThatWasRead) {
    // Opened as "plan.qz2": saving must not leave a second file "plan.QZ2" beside it.
    app.write("plan.qz2", "old");
    st.ProjectFolder = app.path().string() + "/";
    ui.SetCaption("ﾄﾞﾙﾐｱ２ - plan");
    st.ProjectDirty = true;
    ASSERT_TRUE(File_io::SaveFile(d, st, ui));
    EXPECT_TRUE(ui.dialogs.empty());
    EXPECT_NE(app.read("plan.qz2"), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(app.path()), {}), 2);  // template + plan
    EXPECT_FALSE(st.ProjectDirty);
}

TEST(RecentFiles, LoadShowsTheStoredPathsOnly) {
    UiPortFake ui;
    File_io::LoadRecentFiles(ui);
    EXPECT_EQ(ui.RecentFileCaption(1), "RecentFile1");
    EXPECT_FALSE(ui.recentVisible[0]);

    const char* paths[] = {"/p/a.qz2", "/p/b.qz2", "/p/c.qz2", "/p/d.qz2", "/p/e.qz2"};
    for (int k = 1; k <= 2; ++k) ui.SaveSetting("QPX_SI", "Recent Files", "RecentFile" + std::to_string(k), paths[k - 1]);
    File_io::LoadRecentFiles(ui);
    EXPECT_TRUE(ui.recentVisible[0]);
    EXPECT_EQ(ui.RecentFileCaption(1), "/p/a.qz2");
    EXPECT_EQ(ui.RecentFileCaption(2), "/p/b.qz2");
    EXPECT_TRUE(ui.recentVisible[2]);
    EXPECT_FALSE(ui.recentVisible[3]);

    // A store holding more than the four paths of the list shows the first four.
    for (int k = 1; k <= 5; ++k) ui.SaveSetting("QPX_SI", "Recent Files", "RecentFile" + std::to_string(k), paths[k - 1]);
    File_io::LoadRecentFiles(ui);
    EXPECT_EQ(ui.RecentFileCaption(4), "/p/d.qz2");
    EXPECT_FALSE(ui.recentVisible[5]);
    EXPECT_EQ(ui.RecentFileCaption(5), "RecentFile5");
}

}  // namespace
