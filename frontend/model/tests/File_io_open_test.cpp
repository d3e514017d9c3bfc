// Opening files that are not project files of this program, or not whole ones: a file is
// read only when its layout is recognised, and one that was read in part is not saved over
// without a question.
#include "File_io.h"
#include "UiPortFake.h"
#include "cp932.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

using namespace qpx;

namespace {

const std::string kVersions = std::string(MODEL_DATA_DIR) + "/versions/";

std::string fixture(const std::string& name) {
    std::ifstream in(kVersions + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The current fixture with its first line replaced.
std::string with_first_line(const std::string& line) {
    const std::string v = fixture("v2145.qz2");
    return line + v.substr(v.find("\r\n"));
}

// The current fixture without the line that holds text (cp932 bytes).
std::string without_line(const std::string& cp932) {
    std::string v = fixture("v2145.qz2");
    const size_t at = v.find(cp932 + "\r\n");
    EXPECT_NE(at, std::string::npos);
    return v.erase(at, cp932.size() + 2);
}

// A titled project on show, unchanged since it was saved, with one file in the recent list.
struct Open : ::testing::Test {
    qpx_test::TempDir app;
    ProjectData d;
    FrontEndState st;
    UiPortFake ui;

    void SetUp() override {
        std::filesystem::copy_file(std::filesystem::path(APP_DATA_DIR) / "NEWFILE.QZ2", app / "NEWFILE.QZ2");
        st.AppPath = app.path().string();
        File_io::NewFile(d, st, ui);
        d.ProjectTitle = "kept";
        ASSERT_TRUE(File_io::WriteData((app / "kept.qz2").string(), File_io::kSaveProject, d, st, ui));
        File_io::AddRecentFile((app / "kept.qz2").string(), ui);
        ASSERT_TRUE(ui.messages.empty());
    }
    int open(const std::string& name) { return File_io::OpenFile(1, (app / name).string(), d, st, ui); }
};

struct FileCase {
    const char* name;
    std::string bytes;
    const char* says;  // what the refusal says after the path; "" when the file opens
};

std::vector<FileCase> refused_files() {
    std::string lines_of_x;
    for (int i = 0; i < 400; ++i) lines_of_x += "x\r\n";
    std::string random(64 * 1024, '\0');
    std::mt19937 gen(41);
    for (char& c : random) c = static_cast<char>(gen() & 0xFF);
    const std::string not_labelled = "1\r\n2\r\n3\r\nsome notes\r\nabout a breakwater\r\n";
    const char* kNotProject = " ﾌｧｲﾙはﾌﾟﾛｼﾞｪｸﾄﾌｧｲﾙの形式ではないため開けません。";
    const char* kNewer = " ﾌｧｲﾙは新しいﾊﾞｰｼﾞｮﾝのﾌﾟﾛｸﾞﾗﾑで書かれているため開けません。";
    return {
        {"lines_of_x.qz2", lines_of_x, kNotProject},
        {"random.qz2", random, kNotProject},
        {"empty.qz2", "", " ﾌｧｲﾙを開けません。"},
        {"notes.qz2", not_labelled, kNotProject},
        {"v9999.qz2", with_first_line(" 9999"), kNewer},
        {"v2146.qz2", with_first_line(" 2146"), kNewer},
        // A version line must be a number alone; a file without one is of the older layout,
        // whose first line is a label.
        {"version_and_text.qz2", with_first_line(" 2145 x"), kNotProject},
        {"old_version_number.qz2", with_first_line(" 1999"), kNotProject},
        // A label missing in the middle moves every later label off its place.
        {"no_seismic_label.qz2", without_line(*utf8_to_cp932("$震度")), kNotProject},
        {"version_only.qz2", " 2145\r\n", kNotProject},
    };
}

}  // namespace

TEST_F(Open, FilesNotOfThisProgramAreRefusedAndChangeNothing) {
    for (const FileCase& c : refused_files()) {
        SCOPED_TRACE(c.name);
        app.write(c.name, c.bytes);
        const ProjectData before = d;
        const FrontEndState stBefore = st;
        const std::string caption = ui.Caption();
        const std::string recent = ui.RecentFileCaption(1);
        ui.messages.clear();
        EXPECT_EQ(open(c.name), 0);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_TRUE(ui.messages[0].text.starts_with((app / c.name).string() + c.says)) << ui.messages[0].text;
        EXPECT_EQ(d, before);
        EXPECT_EQ(ui.Caption(), caption);
        EXPECT_EQ(caption, "ﾄﾞﾙﾐｱ２ - kept");
        EXPECT_EQ(st.ProjectFileName, stBefore.ProjectFileName);
        EXPECT_EQ(st.ProjectFolder, stBefore.ProjectFolder);
        EXPECT_EQ(st.ProjectDirty, stBefore.ProjectDirty);
        EXPECT_EQ(st.FileVersion, stBefore.FileVersion);
        EXPECT_EQ(ui.RecentFileCaption(1), recent);
    }
    // A changed project stays changed: the refusal must not pass for a save.
    st.ProjectDirty = true;
    ui.answers = {MsgAnswer::No};  // the save question before the open
    EXPECT_EQ(open("lines_of_x.qz2"), 0);
    EXPECT_TRUE(st.ProjectDirty);
    EXPECT_EQ(d.ProjectTitle, "kept");
}

// Every version the program knows opens without a word (the older product's files are
// converted to SI, so they count as changed); a program of a later version reads its own.
TEST_F(Open, EveryKnownVersionOpens) {
    for (const char* name : {"old.cdt", "old_short.cdt", "v2000.qz2", "v2100.qz2", "v2110.qz2", "v2131.qz2",
                             "v2132.qz2", "v2133.qz2", "v2136.qz2", "v2137.qz2", "v2139.qz2", "v2141.qz2",
                             "v2144.qz2", "v2145.qz2"}) {
        SCOPED_TRACE(name);
        std::filesystem::copy_file(kVersions + name, app / name);
        ui.messages.clear();
        st.ProjectDirty = false;
        EXPECT_EQ(open(name), 0);
        EXPECT_TRUE(ui.messages.empty()) << ui.messages[0].text;
        EXPECT_EQ(st.ProjectFileName, name);
        EXPECT_EQ(d.ProjectTitle, "旧版ファイル移行試験");
        EXPECT_EQ(st.ProjectDirty, std::string(name).ends_with(".cdt"));
        EXPECT_FALSE(st.ReadWarned);
    }
    app.write("v2150.qz2", with_first_line(" 2150"));
    st.VersionNumber = 2150;
    ui.messages.clear();
    EXPECT_EQ(open("v2150.qz2"), 0);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(st.FileVersion, 2150);
}

// A file that ends early opens with its warning; what was read differs from the file, so the
// project counts as changed, and 上書き保存 asks before it writes over the damaged file.
TEST_F(Open, AShortFileCountsAsChangedAndIsNotSavedOverWithoutAsking) {
    const std::string full = fixture("v2145.qz2");
    const size_t rear = full.find(*utf8_to_cp932("$ 土質常数(後杭側)"));
    ASSERT_NE(rear, std::string::npos);
    const std::string cut = full.substr(0, rear);
    app.write("cut.qz2", cut);
    EXPECT_EQ(open("cut.qz2"), 0);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, (app / "cut.qz2").string() + " ﾌｧｲﾙは途中で終わっています。足りない項目は既定値にしました。");
    EXPECT_EQ(ui.Caption(), "ﾄﾞﾙﾐｱ２ - cut");
    EXPECT_TRUE(st.ProjectDirty);
    EXPECT_TRUE(st.ReadWarned);

    // Enter at the question (its default) and Cancel keep the file; No asks for another name.
    for (MsgAnswer a : {MsgAnswer::No, MsgAnswer::Cancel}) {
        ui.messages.clear();
        ui.answers = {a};  // No: then the save dialog, left without a choice
        EXPECT_FALSE(File_io::SaveFile(d, st, ui));
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, "読み込み時に警告のあった [cut] に上書きしますか？");
        EXPECT_EQ(ui.messages[0].title, "CHECK");
        EXPECT_EQ(app.read("cut.qz2"), cut);
        EXPECT_TRUE(st.ProjectDirty);
    }
    ui.messages.clear();
    ui.answers = {};
    EXPECT_FALSE(File_io::SaveFile(d, st, ui));  // the default answer keeps the file too
    EXPECT_EQ(app.read("cut.qz2"), cut);

    // Closing or opening another project asks whether to save it.
    ui.messages.clear();
    ui.answers = {MsgAnswer::Cancel};
    EXPECT_EQ(open("kept.qz2"), -1);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "データは更新されています。保存しますか？");

    // Yes writes it; the file then holds the project, and the next save asks nothing.
    ui.messages.clear();
    ui.answers = {MsgAnswer::Yes};
    EXPECT_TRUE(File_io::SaveFile(d, st, ui));
    EXPECT_NE(app.read("cut.qz2"), cut);
    EXPECT_FALSE(st.ProjectDirty);
    EXPECT_FALSE(st.ReadWarned);
    ui.messages.clear();
    EXPECT_TRUE(File_io::SaveFile(d, st, ui));
    EXPECT_TRUE(ui.messages.empty());
}

// With no recent project the dialogs start in the user's project folder, made when the first
// dialog needs it; a new project goes there too, never into the program folder.
TEST_F(Open, DialogsStartInTheUserProjectFolderMadeOnFirstUse) {
    const std::string home = (app / "home/docs/QPX_Win").string() + "/";
    st.UserProjectFolder = home;
    File_io::NewFile(d, st, ui);
    EXPECT_EQ(st.ProjectFolder, home);
    EXPECT_FALSE(std::filesystem::exists(home));
    EXPECT_EQ(File_io::OpenFile(0, "", d, st, ui), -1);
    ASSERT_EQ(ui.dialogs.size(), 1u);
    EXPECT_EQ(ui.dialogs[0].initialDir, home);
    EXPECT_TRUE(std::filesystem::is_directory(home));
    std::filesystem::remove(home);
    EXPECT_FALSE(File_io::SaveFileAs(d, st, ui));
    ASSERT_EQ(ui.dialogs.size(), 2u);
    EXPECT_TRUE(ui.dialogs[1].save);
    EXPECT_EQ(ui.dialogs[1].initialDir, home);
    EXPECT_TRUE(std::filesystem::is_directory(home));
}
