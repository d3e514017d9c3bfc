// The file commands: new, open, save and save as, their questions, refusals and recent files.
#include "File_io.h"
#include "UiPortFake.h"
#include "files.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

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
        st.UserProjectFolder = (app / "projects").string() + "/";
        File_io::NewFile(d, st, ui);
        ASSERT_TRUE(ui.messages.empty());
    }
};

TEST_F(Commands, NewFileReadsTheTemplateUntitled) {
    EXPECT_EQ(d, File_io::LoadTemplate(st));
    EXPECT_EQ(d.ServiceLife, 50);
    EXPECT_EQ(ui.Caption(), "ﾄﾞﾙﾐｱ２ - 無題");
    EXPECT_EQ(st.ProjectFolder, st.UserProjectFolder);  // not the program folder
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
            EXPECT_EQ(ui.dialogs[0].initialDir, st.UserProjectFolder);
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

// A project read from an older file is saved under the project extension beside it; a different
// project already stored under that name must not be lost without a question.
TEST_F(Commands, SaveOfAnOldFileAsksBeforeWritingOverAnotherProject) {
    struct Case {
        bool otherExists;
        std::vector<MsgAnswer> answers;
        std::vector<std::string> chosen;  // the save dialog after No
        bool saved, otherKept;
        size_t messages, dialogs;
    };
    const Case cases[] = {
        {false, {}, {}, true, false, 0, 0},                    // nothing there: written at once
        {true, {MsgAnswer::Cancel}, {}, false, true, 1, 0},
        {true, {MsgAnswer::No}, {}, false, true, 1, 1},        // the dialog is cancelled
        {true, {MsgAnswer::No}, {"elsewhere.qz2"}, true, true, 1, 1},
        {true, {MsgAnswer::Yes}, {}, true, false, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.answers.size()) + (c.otherExists ? " other" : "") +
                     testing::PrintToString(c.chosen));
        for (const auto& e : std::filesystem::directory_iterator(app.path()))
            if (e.path().filename() != "NEWFILE.QZ2") std::filesystem::remove(e.path());
        app.write("plan.cdt", "cdt");
        if (c.otherExists) app.write("plan.qz2", "other");
        st.ProjectFolder = app.path().string() + "/";
        st.ProjectFileName = "plan.cdt";
        ui.SetCaption("ﾄﾞﾙﾐｱ２ - plan");
        ui.messages.clear();
        ui.dialogs.clear();
        ui.answers.assign(c.answers.begin(), c.answers.end());
        ui.chosenPaths.clear();
        for (const std::string& n : c.chosen) ui.chosenPaths.push_back((app / n).string());
        EXPECT_EQ(File_io::SaveFile(d, st, ui), c.saved);
        ASSERT_EQ(ui.messages.size(), c.messages);
        if (c.messages) {
            EXPECT_EQ(ui.messages[0].text, "既存の [plan] に上書きしますか？");
            EXPECT_EQ(ui.messages[0].title, "CHECK");
            EXPECT_EQ(ui.messages[0].buttons, MsgButtons::YesNoCancel);
        }
        ASSERT_EQ(ui.dialogs.size(), c.dialogs);
        if (c.dialogs) { EXPECT_EQ(ui.dialogs[0].proposedName, "plan"); }
        // File contents by name without regard to case; "-" when there is no such file.
        auto content = [this](const char* name) {
            const auto p = find_ci(app.path(), name);
            return p ? app.read(p->filename().string()) : std::string("-");
        };
        EXPECT_EQ(content("plan.cdt"), "cdt");
        EXPECT_EQ(content("plan.qz2") == "other", c.otherKept);
        const bool written = (content("plan.qz2") != "-" && content("plan.qz2") != "other") ||
                             content("elsewhere.qz2") != "-";
        EXPECT_EQ(written, c.saved);
    }
    // Once saved under the project extension, the next save writes over that file without a question.
    ui.messages.clear();
    EXPECT_EQ(st.ProjectFileName, "plan.qz2");
    EXPECT_TRUE(File_io::SaveFile(d, st, ui));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(Commands, SaveRefusedByTheChecksWritesNothing) {
    d.StudyPattern = {3, 3, 3, 3, 0};
    ui.chosenPaths = {(app / "x.qz2").string()};
    EXPECT_FALSE(File_io::SaveFile(d, st, ui));
    EXPECT_FALSE(File_io::SaveFileAs(d, st, ui));
    EXPECT_TRUE(ui.dialogs.empty());
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[1].text, "潮位が検討されていません。");
    st.ProjectDirty = true;
    ui.answers = {MsgAnswer::Yes};
    EXPECT_EQ(File_io::ConfirmSave(d, st, ui), 2);
    EXPECT_FALSE(app.exists("x.qz2"));
}

// A save keeps what the user typed, whatever the calculation will make of it: a value it never
// reads (the submerged weight of a superstructure above every tide) and values it would refuse
// are written by save as, save and the save question, and read back as they were.
TEST_F(Commands, SaveKeepsAProjectTheCalculationWouldRefuse) {
    const struct {
        const char* what;
        std::function<void(ProjectData&)> change;
        bool runs;
    } cases[] = {
        {"submerged weight 0 above every tide", [](ProjectData& p) { p.SuperUnitWeight[1] = 0.0; }, true},
        {"pile spacing emptied", [](ProjectData& p) { p.PileRowSpacing = 0.0; }, false},
        {"wave moving away from the wall", [](ProjectData& p) { p.IncidentAngle[1] = 120.0; }, false},
        {"rear pile seaward of the front one", [](ProjectData& p) { p.PileSpacing[1] = -1.0; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProjectData p = d;
        c.change(p);
        ui.messages.clear();
        ui.SetCaption("ﾄﾞﾙﾐｱ２ - 無題");
        std::filesystem::remove(app / "kept.qz2");
        ui.chosenPaths = {(app / "kept.qz2").string()};
        ASSERT_TRUE(File_io::SaveFileAs(p, st, ui));
        ASSERT_TRUE(ui.messages.empty()) << ui.messages[0].text;
        ProjectData back;
        FrontEndState readSt = st;
        ASSERT_TRUE(File_io::ReadData((app / "kept.qz2").string(), back, readSt, ui, d));
        EXPECT_EQ(back.SuperUnitWeight, p.SuperUnitWeight);
        EXPECT_EQ(back.PileRowSpacing, p.PileRowSpacing);
        EXPECT_EQ(back.IncidentAngle, p.IncidentAngle);
        EXPECT_EQ(back.PileSpacing, p.PileSpacing);
        // The save command over the same file, and the save question's yes.
        st.ProjectDirty = true;
        EXPECT_TRUE(File_io::SaveFile(p, st, ui));
        st.ProjectDirty = true;
        ui.answers = {MsgAnswer::Yes};
        EXPECT_EQ(File_io::ConfirmSave(p, st, ui), 0);
        EXPECT_FALSE(st.ProjectDirty);
        // The run is what refuses.
        ui.messages.clear();
        EXPECT_EQ(File_io::CheckInput(p, st, ui), c.runs ? 0 : 1);
    }
}

TEST_F(Commands, SaveAsAsksBeforeWritingOverAFile) {
    app.write("Plan.QZ2", "old");
    const std::string plan = (app / "plan.qz2").string();
    struct Case {
        std::vector<MsgAnswer> answers;
        bool saved;
        size_t dialogs;
    };
    const Case cases[] = {
        {{MsgAnswer::Cancel}, false, 1},
        {{MsgAnswer::No}, false, 2},      // the second dialog is cancelled
        {{MsgAnswer::Yes}, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialogs);
        ui.messages.clear();
        ui.dialogs.clear();
        ui.answers.assign(c.answers.begin(), c.answers.end());
        ui.chosenPaths = {plan};
        EXPECT_EQ(File_io::SaveFileAs(d, st, ui), c.saved);
        EXPECT_EQ(ui.messages[0].text, "既存の [plan] に上書きしますか？");
        EXPECT_EQ(ui.messages[0].title, "CHECK");
        EXPECT_EQ(ui.messages[0].buttons, MsgButtons::YesNoCancel);
        EXPECT_EQ(ui.messages[0].icon, MsgIcon::Warning);
        ASSERT_EQ(ui.dialogs.size(), c.dialogs);
        EXPECT_EQ(ui.dialogs[0].proposedName, "Untitled.qz2");
        if (c.dialogs == 2) { EXPECT_EQ(ui.dialogs[1].proposedName, "plan"); }
        EXPECT_EQ(app.read("Plan.QZ2") == "old", !c.saved);
    }
    // Written over the file that was there, under its own spelling, and listed first.
    EXPECT_FALSE(app.exists("plan.qz2"));
    EXPECT_EQ(ui.Caption(), "ﾄﾞﾙﾐｱ２ - Plan");
    EXPECT_EQ(st.ProjectFileName, "Plan.QZ2");
    EXPECT_EQ(ui.RecentFileCaption(1), (app / "Plan.QZ2").string());

    // The next save as proposes the project's name.
    ui.dialogs.clear();
    EXPECT_FALSE(File_io::SaveFileAs(d, st, ui));
    EXPECT_EQ(ui.dialogs[0].proposedName, "Plan");
}

TEST_F(Commands, FirstSaveAsksBeforeWritingOverAFileAndAddsTheExtension) {
    app.write("plan.qz2", "old");
    ui.chosenPaths = {(app / "plan.qz2").string()};
    ui.answers = {MsgAnswer::Cancel};
    EXPECT_FALSE(File_io::SaveFile(d, st, ui));
    EXPECT_EQ(ui.messages.at(0).text, "既存の [plan] に上書きしますか？");
    EXPECT_EQ(app.read("plan.qz2"), "old");

    // A name typed without an extension is saved as a project file that the open dialog shows.
    ui.chosenPaths = {(app / "typed").string()};
    EXPECT_TRUE(File_io::SaveFile(d, st, ui));
    EXPECT_TRUE(app.exists("typed.qz2"));
    EXPECT_FALSE(app.exists("typed"));
    EXPECT_EQ(ui.Caption(), "ﾄﾞﾙﾐｱ２ - typed");
    // Named by this save, the project is listed first, as a save under a chosen name lists it.
    EXPECT_EQ(ui.RecentFileCaption(1), (app / "typed.qz2").string());

    // Saved again under its own name, it is not listed again: the list stays as the user left it.
    File_io::AddRecentFile("/elsewhere/b.qz2", ui);
    EXPECT_TRUE(File_io::SaveFile(d, st, ui));
    EXPECT_EQ(ui.RecentFileCaption(1), "/elsewhere/b.qz2");
    EXPECT_EQ(ui.RecentFileCaption(2), (app / "typed.qz2").string());
}

// A typed name that no file can have, or that is blanks only, is named and the dialog comes
// again; nothing is written under it.
TEST_F(Commands, SaveAsRefusesANameTooLongOrBlankByName) {
    const std::string longest = std::string(251, 'a') + ".qz2";   // 255 bytes: a file name can be this long
    std::string wide;   // 84 characters of 3 bytes: 252 + ".qz2" = 256 bytes
    for (int k = 0; k < 84; ++k) wide += "岸";
    struct Case {
        std::string typed;
        std::string message;   // "" when saved
    };
    const Case cases[] = {
        {wide, "ﾌｧｲﾙ名「" + wide + ".qz2」は長すぎるため保存できません。（256 ﾊﾞｲﾄ、ﾌｧｲﾙ名は 255 ﾊﾞｲﾄまで）"},
        {std::string(252, 'a') + ".qz2", "ﾌｧｲﾙ名「" + std::string(252, 'a') + ".qz2」は長すぎるため保存できません。（256 ﾊﾞｲﾄ、ﾌｧｲﾙ名は 255 ﾊﾞｲﾄまで）"},
        {"　　", "ﾌｧｲﾙ名「　　.qz2」は空白だけのため保存できません。"},
        {"  .qz2", "ﾌｧｲﾙ名「  .qz2」は空白だけのため保存できません。"},
        {longest, ""},
        {"　計画", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ui.messages.clear();
        ui.dialogs.clear();
        ui.chosenPaths = {(app / c.typed).string()};
        const bool saved = File_io::SaveFileAs(d, st, ui);
        EXPECT_EQ(saved, c.message.empty());
        if (c.message.empty()) {
            EXPECT_TRUE(ui.messages.empty());
            continue;
        }
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, c.message);
        EXPECT_EQ(ui.dialogs.size(), 2u);   // asked again; the second dialog is cancelled
    }
    EXPECT_TRUE(app.exists(longest));
}

TEST_F(Commands, OpenReadsTheChosenFileAndListsIt) {
    ProjectData other = d;
    other.ProjectTitle = "other";
    ASSERT_TRUE(File_io::WriteData((app / "other.qz2").string(), File_io::kSaveProject, other, st, ui));
    File_io::NewFile(d, st, ui);

    EXPECT_EQ(File_io::OpenFile(0, "", d, st, ui), -1);  // the dialog was cancelled
    ASSERT_EQ(ui.dialogs.size(), 1u);
    EXPECT_FALSE(ui.dialogs[0].save);
    EXPECT_EQ(ui.dialogs[0].filter, "ﾄﾞﾙﾐｱ２ (*.qz2)|*.qz2|ﾄﾞﾙﾐｱ   (*.cdt)|*.cdt");
    EXPECT_EQ(ui.dialogs[0].proposedName, "");
    EXPECT_EQ(ui.dialogs[0].initialDir, st.UserProjectFolder);

    ui.chosenPaths = {(app / "other.qz2").string()};
    EXPECT_EQ(File_io::OpenFile(0, "", d, st, ui), 0);
    EXPECT_EQ(d.ProjectTitle, "other");
    EXPECT_EQ(ui.Caption(), "ﾄﾞﾙﾐｱ２ - other");
    EXPECT_EQ(st.ProjectFolder, st.AppPath + "/");
    EXPECT_EQ(st.ProjectFileName, "other.qz2");
    EXPECT_EQ(ui.RecentFileCaption(1), (app / "other.qz2").string());
    EXPECT_TRUE(ui.recentVisible[0] && ui.recentVisible[1]);

    // A changed project: Cancel at the save question opens nothing.
    st.ProjectDirty = true;
    ui.answers = {MsgAnswer::Cancel};
    EXPECT_EQ(File_io::OpenFile(1, (app / "other.qz2").string(), d, st, ui), -1);
}

TEST_F(Commands, OpenOfAMissingFileKeepsTheProjectAndItsName) {
    // Saving afterwards must still go to the project's own file, not into the missing one's folder.
    ui.SetRecentFileCaption(1, "/gone/a.qz2");
    d.ProjectTitle = "kept";
    st.ProjectFolder = app.path().string() + "/";
    st.ProjectFileName = "kept.qz2";
    ui.SetCaption("ﾄﾞﾙﾐｱ２ - kept");
    EXPECT_EQ(File_io::OpenFile(1, "/gone/b.qz2", d, st, ui), 0);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "/gone/b.qz2 ﾌｧｲﾙを開けません。");
    EXPECT_EQ(d.ProjectTitle, "kept");
    EXPECT_EQ(st.ProjectFolder, app.path().string() + "/");
    EXPECT_EQ(st.ProjectFileName, "kept.qz2");
    EXPECT_EQ(ui.Caption(), "ﾄﾞﾙﾐｱ２ - kept");
    EXPECT_EQ(ui.RecentFileCaption(1), "/gone/a.qz2");
    EXPECT_TRUE(ui.settings.empty());
}

TEST(RecentFiles, AddMovesAPathToTheTop) {
    UiPortFake ui;
    for (const char* p : {"/p/a", "/p/b", "/p/c", "/p/d"}) File_io::AddRecentFile(p, ui);
    auto stored = [&ui] {
        std::vector<std::string> v;
        for (int k = 1; k <= 4; ++k) v.push_back(ui.GetSetting("QPX_SI", "Recent Files", "RecentFile" + std::to_string(k)));
        return v;
    };
    EXPECT_EQ(stored(), (std::vector<std::string>{"/p/d", "/p/c", "/p/b", "/p/a"}));

    int slot = 0;
    EXPECT_TRUE(File_io::FindRecentFile("/p/b", slot, ui));
    EXPECT_EQ(slot, 3);
    EXPECT_FALSE(File_io::FindRecentFile("/P/b", slot, ui));  // case counts
    EXPECT_EQ(slot, 4);

    File_io::AddRecentFile("/p/b", ui);  // from slot 3: the two above move down, the fourth stays
    EXPECT_EQ(stored(), (std::vector<std::string>{"/p/b", "/p/d", "/p/c", "/p/a"}));
    File_io::AddRecentFile("/p/e", ui);  // a new path pushes the fourth out
    EXPECT_EQ(stored(), (std::vector<std::string>{"/p/e", "/p/b", "/p/d", "/p/c"}));
    EXPECT_EQ(ui.settings["QPX_SI\\Recent Files"].size(), 4u);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(ui.RecentFileCaption(k), stored()[k - 1]);
    File_io::AddRecentFile("/p/e", ui);  // already first: nothing moves
    EXPECT_EQ(stored(), (std::vector<std::string>{"/p/e", "/p/b", "/p/d", "/p/c"}));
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

// What the save names as not kept: only values of a choice the design no longer uses that the
// reopened project would show otherwise; a difference the page's digits do not show, a value of
// the chosen branch (whatever its digits) and a design the writer refuses name nothing.
TEST_F(Commands, SaveNamesOnlyValuesAReopenWouldShowOtherwise) {
    const struct {
        const char* what;
        std::function<void(ProjectData&)> change;
        std::vector<std::string> named;
    } cases[] = {
        {"the template", [](ProjectData&) {}, {}},
        {"Kuroda/Hiroi's H1/3 under Goda", [](ProjectData& p) { p.SigWaveHeight[3] = 1.5; },
         {"〔波条件〕有義波高H1/3(m)（任意潮位）"}},
        {"Goda's hb and breaking under Kuroda/Hiroi",
         [](ProjectData& p) {
             p.WaveFormula = 2;
             p.BreakingDepthLevel[1] = -3.0;
             p.BreakingEffect[2] = 2;
         },
         {"〔波条件〕砕波の影響（L.W.L.）", "〔波条件〕hbでの地盤高(m)（H.W.L.）"}},
        {"Goda's values as a reopen of a Kuroda/Hiroi file gives them",
         [](ProjectData& p) {
             p.WaveFormula = 2;
             p.SigWaveHeight[0] = 2.0;
         },
         {}},
        {"a treatment code below 1, shown as the first treatment", [](ProjectData& p) { p.TipTreatment = 1; }, {}},
        {"a treatment chosen, driven piles", [](ProjectData& p) { p.TipTreatment = 3; }, {"〔打設条件〕中堀り鋼管の先端処理方法"}},
        {"another method's value below the shown digits", [](ProjectData& p) { p.TipValues.qu[1] = 0.004; }, {}},
        {"another method's value at the second decimal", [](ProjectData& p) { p.TipValues.qu[1] = 0.04; },
         {"〔打設条件〕qu：一軸圧縮強度（ｺﾝｸﾘｰﾄ打設方式 硬質粘性土層、後杭）"}},
        {"the chosen method's value beyond the file's digit",
         [](ProjectData& p) {
             p.DrivingMethod = 3;
             p.TipValues.plugging[0] = 0.85;
         },
         {}},
        {"the driven piles' values as the template holds them, the fishing ports' method",
         [](ProjectData& p) { p.DrivingMethod = 3; }, {}},
        {"a driven pile's tip N typed, the fishing ports' method",
         [](ProjectData& p) {
             p.TipValues.tipN[1] = 45.0;
             p.TipValues.meanN4D[0] = 30.0;
             p.DrivingMethod = 3;
         },
         {"〔打設条件〕N1：杭先端位置でのN値（打ち込み鋼管、後杭）",
          "〔打設条件〕N2：杭先端から上方へ杭径の４倍までの範囲における平均N値（打ち込み鋼管、前杭）"}},
        {"a method the writer refuses",
         [](ProjectData& p) {
             p.DrivingMethod = 4;
             p.SigWaveHeight[0] = 2.0;
         },
         {}},
        // A soil layer's line has one column for Kh or E0: the one its K method reads.
        {"a front layer's Kh typed under method 1, then method 5",
         [](ProjectData& p) {
             p.SoilProfile[0].kh[0] = 5000.0;
             p.SoilProfile[0].e0[0] = 2800.0;
             p.SoilProfile[0].kMethod[0] = 5;
         },
         {"〔土質条件〕地盤反力係数 Kh（前杭側 1行目）"}},
        {"a rear layer's E0 and Kh under method 3, E0 kept by method 5 of the front",
         [](ProjectData& p) {
             p.SoilProfile[1].kMethod[1] = 3;
             p.SoilProfile[1].e0[1] = 2744.0;
             p.SoilProfile[1].kh[1] = 0.04;  // shown as 0.0: nothing to lose on screen
             p.SoilProfile[0].kMethod[1] = 5;
             p.SoilProfile[0].e0[1] = 2744.0;
         },
         {"〔土質条件〕変形係数 E0（後杭側 2行目）"}},
        {"Kh and E0 of a layer past the count", [](ProjectData& p) { p.SoilProfile[0].kh[2] = p.SoilProfile[0].e0[2] = 900.0; },
         {}},
    };
    const ProjectData templ = File_io::LoadTemplate(st);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProjectData p = d;
        c.change(p);
        EXPECT_EQ(File_io::UnkeptBranchValues(p, templ), c.named);
    }
}

// Every value the save drops is named, however many: grouped by page and by the choice that
// leaves it out, the groups in page order and each item once.
TEST_F(Commands, SaveNamesEveryDroppedValueGroupedByPageAndChoice) {
    ProjectData p = d;
    p.WaveFormula = 2;
    for (int t = 0; t < 4; ++t) {
        p.BreakingEffect[t] = 2;
        p.BreakingDepthLevel[t] = -12.25 - t;
    }
    for (int s = 0; s < 2; ++s) {
        SoilProfileRec& sp = p.SoilProfile[s];
        sp.count = 15;
        for (int i = 0; i < 15; ++i) {
            sp.level[i] = -1.0 - i;
            sp.friction[i] = i == 14 ? 3 : 1;
            sp.kMethod[i] = 2;
            sp.n[i] = 10;
            sp.kh[i] = 1000.0 + 100 * s + i;
            sp.e0[i] = 0.0;
        }
    }
    p.SoilProfile[1].kMethod[14] = 1;   // its Kh is kept, its E0 dropped
    p.SoilProfile[1].e0[14] = 2800.0;
    const std::vector<File_io::UnkeptGroup> groups = File_io::UnkeptBranchGroups(p, File_io::LoadTemplate(st));
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0].heading, "〔波条件〕選ばれていない波圧算定式の値");
    EXPECT_EQ(groups[0].items.size(), 8u);
    EXPECT_EQ(groups[1].heading, "〔土質条件〕Kh値の計算方法が「1：Kh値直接入力」でない層の Kh");
    EXPECT_EQ(groups[1].items.size(), 29u);
    EXPECT_EQ(groups[1].items.front(), "〔土質条件〕地盤反力係数 Kh（前杭側 1行目）");
    EXPECT_EQ(groups[1].items.back(), "〔土質条件〕地盤反力係数 Kh（後杭側 14行目）");
    EXPECT_EQ(groups[2].heading, "〔土質条件〕Kh値の計算方法が「5：E0値→Kh値」でない層の E0");
    EXPECT_EQ(groups[2].items, std::vector<std::string>{"〔土質条件〕変形係数 E0（後杭側 15行目）"});

    EXPECT_FALSE(File_io::SaveFileAs(p, st, ui));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "選ばれていない波圧算定式・打設工法・Kh値の計算方法の値 38 項目は保存されません。このまま保存しますか？");
    const std::string& list = ui.messages[0].list;
    for (const auto& g : groups) {
        EXPECT_NE(list.find(g.heading + "（" + std::to_string(g.items.size()) + " 項目）"), std::string::npos) << g.heading;
        for (const std::string& item : g.items) {
            const std::string line = "\r\n　" + item.substr(item.find("〕") + std::string("〕").size());
            EXPECT_NE((list + "\r\n").find(line + "\r\n"), std::string::npos) << item;
        }
    }
    EXPECT_NE(list.find("\r\n　砕波の影響（H.H.W.L.）\r\n"), std::string::npos) << list;
}

// The question before the save names every value, in a list by page and choice under one line
// that counts them; Cancel, the default, writes nothing and fails the save, the save question's
// yes included; OK writes.
TEST_F(Commands, SaveAsksBeforeDroppingValuesCancelWritesNothing) {
    ProjectData p = d;
    p.DrivingMethod = 2;
    p.TipTreatment = 5;
    for (PilePair<double>* v : {&p.TipValues.tipN, &p.TipValues.meanN4D, &p.TipValues.embedRatio, &p.TipValues.tipMeanN,
                                &p.TipValues.tipN2, &p.TipValues.tipN3, &p.TipValues.qu, &p.TipValues.plugging,
                                &p.TipValues.tipResistN})
        *v = {7.0, 7.0};
    const std::vector<std::string> unkept = File_io::UnkeptBranchValues(p, File_io::LoadTemplate(st));
    ASSERT_EQ(unkept.size(), 16u);
    const std::string path = (app / "plan.qz2").string();
    ui.chosenPaths = {path};
    EXPECT_FALSE(File_io::SaveFileAs(p, st, ui));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "選ばれていない波圧算定式・打設工法・Kh値の計算方法の値 16 項目は保存されません。このまま保存しますか？");
    std::string list = "〔打設条件〕選ばれていない打設工法・先端処理方法の値（16 項目）";
    for (const std::string& item : unkept) list += "\r\n　" + item.substr(std::string("〔打設条件〕").size());
    EXPECT_EQ(ui.messages[0].list, list);
    EXPECT_NE(list.find("\r\n　N1：杭先端位置でのN値（打ち込み鋼管、前杭）\r\n"), std::string::npos);
    EXPECT_TRUE(list.ends_with("\r\n　N：先端抵抗N値（埋め込みくい、後杭）")) << list;
    EXPECT_EQ(ui.messages[0].buttons, MsgButtons::OkCancel);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(ui.chosenPaths.size(), 1u);  // asked before the dialog

    st.ProjectDirty = true;
    ui.answers = {MsgAnswer::Yes};
    EXPECT_EQ(File_io::ConfirmSave(p, st, ui), 2);
    EXPECT_TRUE(st.ProjectDirty);
    EXPECT_FALSE(std::filesystem::exists(path));

    ui.answers = {MsgAnswer::Ok};
    EXPECT_TRUE(File_io::SaveFileAs(p, st, ui));
    EXPECT_TRUE(std::filesystem::exists(path));
}
