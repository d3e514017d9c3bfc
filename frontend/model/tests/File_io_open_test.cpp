// Opening files that are not project files of this program, or not whole ones: a file is
// read only when its layout is recognised, and one that was read in part is not saved over
// without a question.
#include "File_io.h"
#include "UiPortFake.h"
#include "cp932.h"
#include "testing.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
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

// The largest project the writer puts on file: every list at the writer's room, every text
// at its room, values as wide as their fields, the longest installation block.
std::string LargestProject() {
    ProjectData m;
    m.DesignStandard = m.WaveFormula = m.WaveActionRange = 1;
    m.StudyPattern = {1, 1, 1, 1, 0};
    m.ProjectTitle = std::string(File_io::kTitleRoom, 'T');
    m.ArbitraryTideName = std::string(File_io::kTideNameRoom, 'N');
    m.ExtForceName = {std::string(File_io::kExtForceNameRoom, 'F'), std::string(File_io::kExtForceNameRoom, 'F'), ""};
    m.CurtainType = 1;
    m.PileType = m.PileType2 = {1, 1, 0};
    m.DrivingMethod = 2;
    m.TipTreatment = 1;
    m.SuperPointCount = File_io::kWriteSuperPoints;
    m.FatigueWaveBlock.count = File_io::kWriteFatigueRows;
    for (int s = 0; s < 2; ++s) {
        m.SoilProfile[s].count = File_io::kWriteSoilLayers;
        m.CorrosionTable[s].count = File_io::kWriteCorrosionRanges;
        for (int i = 0; i < File_io::kWriteSoilLayers; ++i) {
            m.SoilProfile[s].friction[i] = 1, m.SoilProfile[s].kMethod[i] = 1;
            m.SoilProfile[s].kh[i] = 99999999.9;
        }
    }
    std::string error;
    const auto bytes = File_io::RenderData(m, 2145, error);
    EXPECT_TRUE(bytes.has_value()) << error;
    return bytes.value_or("");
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
        EXPECT_EQ(ui.messages[0].icon, MsgIcon::Exclamation);  // an empty file as a missing one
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
                             "v2144.qz2", "v2145.qz2", "labels_v2000.qz2", "labels_v2145.qz2"}) {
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

namespace {

// v2145.qz2 with the field of columns a-b on the line holding label (UTF-8) replaced by text
// (right-aligned as the writer aligns it), and that line's number.
struct Damaged {
    std::string bytes;
    int line = 0;
};
Damaged with_field(const std::string& label, int a, int b, const std::string& text) {
    std::string v = fixture("v2145.qz2");
    const size_t at = v.find(*utf8_to_cp932(label));
    EXPECT_NE(at, std::string::npos) << label;
    const size_t start = v.rfind("\r\n", at) + 2;
    const std::string field = std::string(static_cast<size_t>(b - a + 1) - std::min<size_t>(text.size(), b - a + 1), ' ') + text;
    v.replace(start + static_cast<size_t>(a - 1), static_cast<size_t>(b - a + 1), *utf8_to_cp932(field));
    int line = 1;
    for (size_t i = 0; i < start; ++i) line += v[i] == '\n';
    return {v, line};
}

}  // namespace

// A field that is no value of its item is not read as something else without a word: it is
// warned with its line and item, the item takes the template's value, everything else reads as
// from the whole file, and the project counts as changed and is not saved over without asking.
TEST_F(Open, DamagedFieldsAreWarnedAndTakeTheTemplatesValue) {
    app.write("clean.qz2", fixture("v2145.qz2"));
    ASSERT_EQ(open("clean.qz2"), 0);
    ASSERT_TRUE(ui.messages.empty());
    const ProjectData clean = d;
    const ProjectData templ = File_io::LoadTemplate(st);
    struct Case {
        const char* name;
        Damaged file;
        const char* item;
        const char* text;
        std::function<void(ProjectData&)> kept;  // the item at the template's value
    };
    const Case cases[] = {
        {"letter inside a real", with_field("$上部工天端", 1, 8, "5.x00"), "〔基本条件〕ａ：上部工天端（形状高さ）", "5.x00",
         [&](ProjectData& p) { p.StructureLevel[0] = templ.StructureLevel[0]; }},
        {"full-width digit", with_field("$上部工下面", 1, 8, "２.500"), "〔基本条件〕ｂ：上部工下面（形状高さ）", "２.500",
         [&](ProjectData& p) { p.StructureLevel[1] = templ.StructureLevel[1]; }},
        // A control byte is quoted as \xNN, as in a text field: raw, the box would cut or hide it.
        {"tab inside a real", with_field("$上部工下面", 1, 8, "2.\t500"), "〔基本条件〕ｂ：上部工下面（形状高さ）", "2.\\x09500",
         [&](ProjectData& p) { p.StructureLevel[1] = templ.StructureLevel[1]; }},
        {"CR inside a real", with_field("$上部工下面", 1, 8, "2.\r500"), "〔基本条件〕ｂ：上部工下面（形状高さ）", "2.\\x0D500",
         [&](ProjectData& p) { p.StructureLevel[1] = templ.StructureLevel[1]; }},
        {"code x", with_field("$設計基準", 1, 8, "x"), "〔基本条件〕設計基準", "x",
         [&](ProjectData& p) { p.DesignStandard = templ.DesignStandard; }},
        {"code outside its set", with_field("$タイプ 1:比率", 1, 8, "9"), "〔ｶｰﾃﾝ版〕形状（Type）", "9",
         [&](ProjectData& p) { p.CurtainType = templ.CurtainType; }},
        {"switch with a fraction", with_field("$波圧作用範囲", 1, 8, "1.5"), "〔波条件〕波圧作用範囲", "1.5",
         [&](ProjectData& p) { p.WaveActionRange = templ.WaveActionRange; }},
        {"blank field", with_field("$耐用年数", 1, 8, ""), "〔基本条件〕耐用年数（腐食）", "",
         [&](ProjectData& p) { p.ServiceLife = templ.ServiceLife; }},
        // Cut at its column's end, "50" one column to the right would read as 5.
        {"a value a column to the right", with_field("$耐用年数", 1, 9, "50"), "〔基本条件〕耐用年数（腐食）", "50",
         [&](ProjectData& p) { p.ServiceLife = templ.ServiceLife; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app.write("damaged.qz2", c.file.bytes);
        ui.messages.clear();
        st.ProjectDirty = false;
        ASSERT_EQ(open("damaged.qz2"), 0);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, (app / "damaged.qz2").string() +
                                           " ﾌｧｲﾙの次の項目は読めない値のため、ひな形の値にしました。\n  " +
                                           std::to_string(c.file.line) + " 行目 " + c.item + "「" + c.text + "」");
        EXPECT_EQ(ui.messages[0].icon, MsgIcon::Exclamation);
        ProjectData want = clean;
        c.kept(want);
        EXPECT_EQ(d, want);
        EXPECT_TRUE(st.ProjectDirty);
        EXPECT_TRUE(st.ReadWarned);
        EXPECT_EQ(ui.Caption(), "ﾄﾞﾙﾐｱ２ - damaged");
        // The save asks before it writes over the file it could not read whole.
        ui.messages.clear();
        ui.answers = {MsgAnswer::Cancel};
        EXPECT_FALSE(File_io::SaveFile(d, st, ui));
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, "読み込み時に警告のあった [damaged] に上書きしますか？");
        EXPECT_EQ(app.read("damaged.qz2"), c.file.bytes);
    }
}

// Lines of data after the layout's end were never read: the reading says so, with the line.
// Blank lines and labels there carry nothing and pass.
TEST_F(Open, DataAfterTheLayoutsEndIsWarned) {
    const std::string whole = fixture("v2145.qz2");
    int lines = 0;
    for (char ch : whole) lines += ch == '\n';
    struct Case {
        const char* name;
        std::string tail;
        int line;  // of the warning; 0: none
    };
    const Case cases[] = {
        {"a number", "   1.000\r\n", lines + 1},
        {"junk after a blank line", "\r\nxyz\r\n", lines + 2},
        {"blank lines and a label", "\r\n   \r\n$ memo\r\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app.write("longer.qz2", whole + c.tail);
        ui.messages.clear();
        st.ProjectDirty = false;
        ASSERT_EQ(open("longer.qz2"), 0);
        if (c.line == 0) {
            EXPECT_TRUE(ui.messages.empty());
            EXPECT_FALSE(st.ReadWarned);
            continue;
        }
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, (app / "longer.qz2").string() + " ﾌｧｲﾙの " + std::to_string(c.line) +
                                           " 行目から後はﾌﾟﾛｼﾞｪｸﾄﾃﾞｰﾀの終わりを過ぎているため、読み込みませんでした。");
        EXPECT_TRUE(st.ProjectDirty);
        EXPECT_TRUE(st.ReadWarned);
        EXPECT_EQ(d.ProjectTitle, "旧版ファイル移行試験");
    }
}

// What is no regular file of a project's size is refused at once, before anything is read or
// waited for: a FIFO nobody writes to, a folder, a device, a file far larger than any project.
// The message names the file, and the project on show, its name and the recent list stay.
TEST_F(Open, OnlyARegularFileOfAProjectsSizeIsOpenedAndNothingWaits) {
    ASSERT_EQ(::mkfifo((app / "pipe.qz2").c_str(), 0600), 0);
    std::filesystem::create_directory(app / "folder.qz2");
    std::filesystem::create_symlink("/dev/zero", app / "zero.qz2");
    {
        std::ofstream(app / "huge.qz2") << " 2145\r\n";
        std::filesystem::resize_file(app / "huge.qz2", 8ull << 30);  // sparse: no disk used
    }
    {
        std::string at_limit = fixture("v2145.qz2");
        at_limit.resize(File_io::kProjectFileLimit + 1, ' ');
        app.write("over.qz2", at_limit);
    }
    const std::string notRegular = " は通常のﾌｧｲﾙではないため開けません。";
    const struct {
        const char* name;
        std::string says;
    } cases[] = {
        {"pipe.qz2", notRegular},
        {"folder.qz2", notRegular},
        {"zero.qz2", notRegular},
        {"huge.qz2", " ﾌｧｲﾙは大きすぎるため開けません。（8589934592 ﾊﾞｲﾄ、ﾌﾟﾛｼﾞｪｸﾄﾌｧｲﾙは 1048576 ﾊﾞｲﾄまで）"},
        {"over.qz2", " ﾌｧｲﾙは大きすぎるため開けません。（1048577 ﾊﾞｲﾄ、ﾌﾟﾛｼﾞｪｸﾄﾌｧｲﾙは 1048576 ﾊﾞｲﾄまで）"},
        {"missing.qz2", " ﾌｧｲﾙを開けません。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ProjectData before = d;
        const FrontEndState stBefore = st;
        ui.messages.clear();
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(open(c.name), 0);  // the recent list's path, as the dialog's
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, (app / c.name).string() + c.says);
        EXPECT_EQ(ui.messages[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(d, before);
        EXPECT_EQ(st.ProjectFileName, stBefore.ProjectFileName);
        EXPECT_EQ(st.ProjectFolder, stBefore.ProjectFolder);
        EXPECT_EQ(ui.Caption(), "ﾄﾞﾙﾐｱ２ - kept");
        EXPECT_EQ(ui.RecentFileCaption(1), (app / "kept.qz2").string());
    }
    // Chosen in the open dialog, the FIFO is refused the same way.
    ui.messages.clear();
    ui.chosenPaths = {(app / "pipe.qz2").string()};
    EXPECT_EQ(File_io::OpenFile(0, "", d, st, ui), 0);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, (app / "pipe.qz2").string() + notRegular);
    // The largest project the layouts allow is far below the bound.
    EXPECT_LT(LargestProject().size() * 50, static_cast<size_t>(File_io::kProjectFileLimit)) << LargestProject().size();
}
