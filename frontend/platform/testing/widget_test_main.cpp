// Test main of the widget tests (platform layer, main window): offscreen windows, one
// application object, and a private settings, lock, runtime and project folder for each test process, so
// that no test reads or writes the user's settings and parallel tests never share a store.
//
// Built with QPX_BARE_X_DISPLAY, the windows are real X windows on a display without a window
// manager instead: the test process starts its own Xvfb on a display number the server picks
// (so parallel runs never meet), points the X platform at it whatever platform the caller's
// environment names, and stops it at the end. A missing or failing Xvfb fails the run: such a
// test never skips.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#ifdef QPX_BARE_X_DISPLAY
#include "x_server_input.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

#ifdef QPX_BARE_X_DISPLAY
// An X server of this process alone. The server is killed when the test process ends in any
// way (a crash included), so no server outlives its test.
class OwnXServer {
public:
    OwnXServer() {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) return;
        const pid_t parent = getpid();
        const pid_t pid = fork();
        if (pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (getppid() != parent) _exit(127);
            const int out = dup(fds[1]);  // without close-on-exec: the server writes its number here
            const int quiet = open("/dev/null", O_RDWR);
            dup2(quiet, 0);
            dup2(quiet, 1);
            dup2(quiet, 2);  // its notes about the keyboard map are no test output
            char fd[16];
            std::snprintf(fd, sizeof fd, "%d", out);
            // Without key repeat ("-r"): xdotool taps a key by a press and a release, and a typist
            // starved between the two on a loaded machine would otherwise hold it past the
            // server's repeat delay and type it twice. A tap is what the tests give.
            execlp("Xvfb", "Xvfb", "-displayfd", fd, "-nolisten", "tcp", "-r", "-screen", "0", "1280x1024x24",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        if (pid < 0) {
            close(fds[0]);
            return;
        }
        pid_ = pid;
        // The server writes its display number once it takes connections. A loaded machine may
        // take long to start it: the wait ends when the server has written it, or has ended
        // (the pipe closes), or at the test's own bound.
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        while (vbui_test::beforeTheDeadline()) {
            const int r = poll(&p, 1, std::min(vbui_test::msLeft(), 1000));
            if (r == 0) continue;
            if (r < 0) {
                if (errno == EINTR) continue;
                break;
            }
            char c = 0;
            if (read(fds[0], &c, 1) != 1) break;
            if (c == '\n') {
                display_ = ":" + number;
                break;
            }
            number += c;
        }
        close(fds[0]);
    }
    ~OwnXServer() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        for (int i = 0; i < 500; ++i) {  // 5 s for an orderly end, then no more asking
            if (waitpid(pid_, nullptr, WNOHANG) == pid_) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    OwnXServer(const OwnXServer&) = delete;
    OwnXServer& operator=(const OwnXServer&) = delete;
    // ":N", empty when the server did not start.
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};
#endif

}  // namespace

int main(int argc, char** argv) {
#ifdef QPX_BARE_X_DISPLAY
    OwnXServer server;
    if (server.display().empty()) {
        std::fprintf(stderr, "could not start Xvfb (tools/install-deps installs it)%s\n",
                     vbui_test::beforeTheDeadline() ? "" : ": not ready within the test's time");
        return 1;
    }
    qputenv("DISPLAY", QByteArray::fromStdString(server.display()));
    qputenv("QT_QPA_PLATFORM", "xcb");
    qunsetenv("WAYLAND_DISPLAY");
#else
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    QTemporaryDir home;
    if (!home.isValid()) return 2;
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("QPX_LOCK_DIR", home.filePath(QStringLiteral("run")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", home.path().toUtf8());  // private to the user (mode 0700)
    qputenv("QPX_DATA_DIR", home.filePath(QStringLiteral("projects")).toUtf8());  // not the user's documents
    int rc = 0;
    {
        QApplication app(argc, argv);
        QApplication::setApplicationName(QStringLiteral("QPX_SI-test"));
        ::testing::InitGoogleTest(&argc, argv);
        rc = RUN_ALL_TESTS();
    }  // the application lets go of the display before the server stops
    return rc;
}
