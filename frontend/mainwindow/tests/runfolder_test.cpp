// The run folder of an installed front end (made on first use and stocked with the data files a
// run needs) and the check of an installation at start-up.
#include "RunFiles.h"

#include "testing.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

QString q(const fs::path& p) { return QString::fromStdString(p.string()); }

std::string prepare(const fs::path& run, const fs::path& data, bool& ok) {
    std::string message;
    ok = qpx::RunFiles::PrepareRunFolder(q(run), q(data), message);
    return message;
}

// A folder that nobody, root included, can make files in while it lives (only root can mark
// one, where the file system knows the flag).
class ImmutableFolder {
public:
    explicit ImmutableFolder(const fs::path& p) : fd_(::open(p.c_str(), O_RDONLY | O_DIRECTORY)) {
        int flags = 0;
        if (fd_ >= 0 && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
            flags |= FS_IMMUTABLE_FL;
            set_ = ::ioctl(fd_, FS_IOC_SETFLAGS, &flags) == 0;
        }
    }
    ~ImmutableFolder() {
        int flags = 0;
        if (set_ && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags) == 0) {
            flags &= ~FS_IMMUTABLE_FL;
            ::ioctl(fd_, FS_IOC_SETFLAGS, &flags);
        }
        if (fd_ >= 0) ::close(fd_);
    }
    ImmutableFolder(const ImmutableFolder&) = delete;
    ImmutableFolder& operator=(const ImmutableFolder&) = delete;
    bool set() const { return set_; }

private:
    int fd_;
    bool set_ = false;
};

}  // namespace

// First use makes the whole path and copies the plot settings; a later run replaces an old or
// read-only copy (under whatever case it was spelt) by the installation's, and leaves the
// previous run's other files to the run's own removal.
TEST(RunFolder, IsMadeOnFirstUseAndGetsTheInstallationsPlotSettingsAfresh) {
    qpx_test::TempDir data, home;
    data.write("MVQPLT.DAT", "settings 1\r\n");
    fs::permissions(data / "MVQPLT.DAT", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const fs::path run = home / ".local/share/qpx/run";
    bool ok = false;
    EXPECT_EQ(prepare(run, data.path(), ok), "");
    ASSERT_TRUE(ok);
    EXPECT_EQ(readAll(run / "MVQPLT.DAT"), "settings 1\r\n");
    EXPECT_NE(fs::status(run / "MVQPLT.DAT").permissions() & fs::perms::owner_write, fs::perms::none);

    fs::rename(run / "MVQPLT.DAT", run / "mvqplt.dat");
    fs::permissions(run / "mvqplt.dat", fs::perms::owner_read);
    std::ofstream(run / "CWALL.SIK") << "old";
    fs::permissions(data / "MVQPLT.DAT", fs::perms::owner_all);
    data.write("MVQPLT.DAT", "settings 2\r\n");
    EXPECT_EQ(prepare(run, data.path(), ok), "");
    ASSERT_TRUE(ok);
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(run)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"CWALL.SIK", "mvqplt.dat"}));  // no probe file left
    EXPECT_EQ(readAll(run / "mvqplt.dat"), "settings 2\r\n");
}

// Built, the run works in the program folder itself: nothing is copied onto itself.
TEST(RunFolder, TheProgramFolderItselfIsLeftAsItIs) {
    qpx_test::TempDir app;
    app.write("MVQPLT.DAT", "own\r\n");
    bool ok = false;
    EXPECT_EQ(prepare(app.path(), app.path() / ".", ok), "");
    EXPECT_TRUE(ok);
    EXPECT_EQ(app.read("MVQPLT.DAT"), "own\r\n");
}

// What stops a run before it writes anything, each named in the message.
TEST(RunFolder, AFolderThatCannotBeMadeOrAMissingDataFileIsNamed) {
    qpx_test::TempDir data, home;
    data.write("MVQPLT.DAT", "settings\r\n");
    home.write("file", "x");
    bool ok = true;
    const fs::path underFile = home / "file" / "qpx" / "run";
    EXPECT_EQ(prepare(underFile, data.path(), ok).rfind("計算用ﾌｫﾙﾀﾞ " + underFile.string() + " を作成できません。", 0), 0u);
    EXPECT_FALSE(ok);

    qpx_test::TempDir empty;
    const fs::path run = home / "run";
    EXPECT_EQ(prepare(run, empty.path(), ok), (empty / "MVQPLT.DAT").string() + " ﾌｧｲﾙがありません。");
    EXPECT_FALSE(ok);
}

// A run folder the user may not write in. A folder without write permission stops a normal user;
// root passes the permission bits, and there the folder is marked immutable instead (which only
// root can do, on a file system that knows the flag).
TEST(RunFolder, AFolderThatCannotBeWrittenIsNamed) {
    qpx_test::TempDir data, home;
    data.write("MVQPLT.DAT", "settings\r\n");
    const fs::path locked = home / "locked";
    fs::create_directories(locked);
    std::optional<ImmutableFolder> immutable;
    if (::geteuid() == 0) {
        immutable.emplace(locked);
        if (!immutable->set()) GTEST_SKIP() << "run as root, where no immutable folder can be made";
    } else {
        fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    }
    bool ok = true;
    EXPECT_EQ(prepare(locked, data.path(), ok).rfind("計算用ﾌｫﾙﾀﾞ " + locked.string() + " に書き込めません。", 0), 0u);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(fs::is_empty(locked));
    std::error_code ec;  // an immutable folder keeps its bits
    fs::permissions(locked, fs::perms::owner_all, ec);
}

TEST(Installation, MissingProgramsDataFilesAndHelpAreListed) {
    qpx_test::TempDir programs, data;
    for (const char* p : {"MVQIOCHK", "kobu", "MVQPRN", "MVQKEEKA", "VEXDRAW", "VIEWZOR2"}) programs.write(p, "x");
    for (const char* f : {"NEWFILE.QZ2", "SYSVER.DAT", "MVQPLT.DAT"}) data.write(f, "x");
    fs::create_directories(data / "TZN_WIN");
    EXPECT_TRUE(qpx::RunFiles::MissingInstallationFiles(q(programs.path()), q(data.path())).empty());

    fs::remove(programs / "VEXDRAW");
    fs::remove(data / "SYSVER.DAT");
    fs::create_directories(data / "SYSVER.DAT");  // a folder is no file
    fs::remove(data / "TZN_WIN");
    data.write("TZN_WIN", "x");  // nor is a file the help's folder
    EXPECT_EQ(qpx::RunFiles::MissingInstallationFiles(q(programs.path()), q(data.path())),
              (std::vector<QString>{q(programs / "VEXDRAW"), q(data / "SYSVER.DAT"), q(data / "TZN_WIN")}));
}

// Without a Japanese font the message box draws its Japanese as empty boxes: one line of the
// message needs only Latin letters and names the package to install.
TEST(Installation, TheMissingFontMessageHasALineReadableWithoutAJapaneseFont) {
    const std::string text = qpx::RunFiles::kNoJapaneseFont;
    bool latin = false;
    for (size_t from = 0; from <= text.size();) {
        const size_t end = std::min(text.find('\n', from), text.size());
        const std::string line = text.substr(from, end - from);
        latin = latin || (line.find("fonts-noto-cjk") != std::string::npos && line.find("Japanese font") != std::string::npos &&
                          std::all_of(line.begin(), line.end(), [](char c) { return c >= ' ' && c <= '~'; }));
        from = end + 1;
    }
    EXPECT_TRUE(latin) << text;
}
