// Starting programs of the program folder: names, exit codes, crashes, standard error, and a
// wait that keeps window events going.
#include "app_path.h"
#include "process.h"
#include "process_probe.h"

#include "testing.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

using namespace vbui;
namespace fs = std::filesystem;

namespace {

// A temporary program folder holding the test program under the names a test asks for.
struct ProgramFolder : ::testing::Test {
    qpx_test::TempDir dir;
    void SetUp() override { qputenv("QPX_APP_DIR", QByteArray::fromStdString(dir.path().string())); }
    void TearDown() override { qunsetenv("QPX_APP_DIR"); }
    void install(const char* name) const { fs::copy_file(QPX_TESTPROG, dir / name); }
};

}  // namespace

TEST_F(ProgramFolder, NamesMatchWithoutCaseAndWithOrWithoutExe) {
    install("mvqiochk");
    install("KOBU.EXE");
    struct Case {
        const char* asked;
        const char* found;
    };
    for (const Case k : {Case{"MVQIOCHK.EXE", "mvqiochk"}, Case{"mvqiochk", "mvqiochk"}, Case{"kobu.exe", "KOBU.EXE"},
                         Case{"MVQKEEKA.EXE", ""}, Case{"KOBU", ""}}) {
        const QString got = resolveProgram(k.asked);
        EXPECT_EQ(got.isEmpty() ? QString() : QFileInfo(got).fileName(), QString(k.found)) << k.asked;
    }
}

TEST_F(ProgramFolder, ExitCodesWith255AsMinusOne) {
    install("VEXDRAW.EXE");
    struct Case {
        const char* code;
        int expect;
    };
    for (const Case k : {Case{"0", 0}, Case{"1", 1}, Case{"255", -1}}) {
        const RunResult r = RunProgram("VEXDRAW.EXE", {"exit", k.code});
        EXPECT_TRUE(r.started) << k.code;
        EXPECT_FALSE(r.crashed) << k.code;
        EXPECT_EQ(r.exitCode, k.expect) << k.code;
    }
}

TEST_F(ProgramFolder, RunsInTheProgramFolderAndCapturesStandardError) {
    install("KOBU.EXE");
    const RunResult where = RunProgram("KOBU.EXE", {"cwd"});
    EXPECT_EQ(where.exitCode, 0);
    EXPECT_EQ(fs::canonical(where.stderrText.toStdString()), fs::canonical(dir.path()));
    const RunResult said = RunProgram("KOBU.EXE", {"stderr", "cannot open CWALL.SIK"});
    EXPECT_EQ(said.exitCode, 3);
    EXPECT_EQ(said.stderrText, "cannot open CWALL.SIK");
    // The batch programs' fatal messages are UTF-8; an outside program's may be cp932.
    const RunResult utf8 = RunProgram("KOBU.EXE", {"stderr", "CWALL.SIK が開けません　（土層）"});
    EXPECT_EQ(utf8.stderrText, "CWALL.SIK が開けません　（土層）");
    const RunResult sjis = RunProgram("KOBU.EXE", {"sjis"});
    EXPECT_EQ(sjis.exitCode, 1);
    EXPECT_EQ(sjis.stderrText, "エラー");
}

TEST_F(ProgramFolder, MissingOrUnstartableProgramsReturnAtOnce) {
    const RunResult missing = RunProgram("MVQPRN.EXE");
    EXPECT_FALSE(missing.started);
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.stderrText.contains("MVQPRN.EXE"));
    dir.write("MVQPRN.EXE", "not a program");  // no execute permission
    const RunResult unstartable = RunProgram("MVQPRN.EXE");
    EXPECT_FALSE(unstartable.started);
    EXPECT_EQ(unstartable.exitCode, 1);
}

TEST_F(ProgramFolder, WindowEventsGoOnDuringTheWaitAndAKilledProgramIsACrash) {
    install("VIEWZOR2.EXE");
    int ticks = 0;
    QTimer timer;
    timer.setInterval(20);
    // The wait must keep the timer running; once the sleeper has said who it is, kill it.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++ticks;
        std::ifstream pidFile(dir / "sleeper.pid");
        pid_t pid = 0;
        if (ticks > 2 && pidFile >> pid && pid > 0) ::kill(pid, SIGKILL);
    });
    timer.start();
    const RunResult r = RunProgram("VIEWZOR2.EXE", {"sleep"});
    EXPECT_TRUE(r.started);
    EXPECT_TRUE(r.crashed);
    EXPECT_EQ(r.signal, SIGKILL);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_GT(ticks, 2);
}

TEST(SignalText, NamesTheSignal) {
    EXPECT_EQ(signalText(SIGSEGV), QStringLiteral("シグナル 11 (SIGSEGV)"));
    EXPECT_EQ(signalText(SIGKILL), QStringLiteral("シグナル 9 (SIGKILL)"));
    EXPECT_EQ(signalText(63), QStringLiteral("シグナル 63"));
}

// Stopping a program ends what it started too: the program runs in a group of its own and the
// whole group is ended. Without that, a wrapper's child lives on after the stop.
TEST_F(ProgramFolder, StopEndsTheProgramAndWhatItStarted) {
    install("VIEWZOR2.EXE");
    pid_t parent = 0, child = 0;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        std::ifstream pids(dir / "family.pid");
        if (!(pids >> parent >> child)) return;
        poll.stop();
        EXPECT_EQ(::getpgid(child), parent);  // the program leads a group of its own
        EXPECT_NE(::getpgid(parent), ::getpgid(0));
        StopProgram();
    });
    poll.start();
    const RunResult r = RunProgram("VIEWZOR2.EXE", {"family"});
    EXPECT_TRUE(r.stopped);
    ASSERT_GT(child, 0);
    // The child is the init process's to collect now; give it a moment to be gone.
    for (int i = 0; i < 200 && vbui::probe::processAlive(child); ++i) QTest::qWait(10);
    EXPECT_FALSE(vbui::probe::processAlive(child));
    if (vbui::probe::processAlive(child)) ::kill(child, SIGKILL);
    EXPECT_FALSE(vbui::probe::processAlive(parent));
}

TEST_F(ProgramFolder, AProgramThatReadsItsInputFindsItEmpty) {
    install("VEXDRAW.EXE");
    // Nobody types into a started program; a wait on its input must end, not hang the run.
    bool killed = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        std::ifstream pidFile(dir / "reader.pid");
        pid_t pid = 0;
        if (pidFile >> pid && pid > 0) killed = ::kill(pid, SIGKILL) == 0;
    });
    watchdog.start(10000);
    const RunResult r = RunProgram("VEXDRAW.EXE", {"read"});
    EXPECT_FALSE(killed);
    EXPECT_EQ(r.exitCode, 4);
}

TEST(FakeProcesses, RecordsCallsAndGivesScriptedResults) {
    FakeProcesses fake;
    RunResult stop;
    stop.started = true;
    stop.exitCode = 1;
    fake.script("kobu.exe", stop);
    EXPECT_EQ(fake.runAndWait("KOBU.EXE", {}, {}).exitCode, 1);
    EXPECT_EQ(fake.runAndWait("MVQIOCHK.EXE", {}, {}).exitCode, 0);
    ASSERT_EQ(fake.calls().size(), 2u);
    EXPECT_EQ(fake.calls()[1].name, "MVQIOCHK.EXE");
}
