// Input through a real X server, for the tests that run on one of their own (see the bare X
// test main): keys and clicks by xdotool, as a user gives them, and a window manager on demand.
#pragma once

#include <QPoint>
#include <QProcess>
#include <QStringList>

#include <chrono>
#include <optional>

namespace vbui_test {

// A keyboard test fails only for what it tests: its waits (for its X server, its window manager,
// another program's window) are bounded by the test entry's own time-out, which the entry passes
// as QPX_TEST_TIMEOUT (seconds), less a minute to say what was found; without it, by nothing.
// Counted from the start of the test process.
std::chrono::steady_clock::time_point testDeadline();
bool beforeTheDeadline();
// The milliseconds left until then, for Qt's waits (at least 1; a day when there is no bound).
int msLeft();

// Runs xdotool on the test's display (a failure is a test failure) and lets the window
// system's events arrive and their handlers run.
void xdo(const QStringList& args);

void clickGlobal(QPoint at);

// Where a click closes the window `client` (an X window id) through the frame a window manager
// gave it, and where a click lands on the frame's title bar and does nothing but take it: openbox's
// default theme puts the close box last in the title bar (its layout NLIMC), a square of about
// the bar's height. None when the window has no frame with a title bar.
struct TitleBar {
    QPoint closeBox;
    QPoint plain;  // a place in the title bar away from its buttons
};
std::optional<TitleBar> titleBarOf(unsigned long client);

// Keys at typing speed in one xdotool call: 40 ms from one to the next.
QStringList typingSpeed(const QString& keys);

// A window manager (openbox, which tools/install-deps installs) on the test's server for as
// long as this lives; windows then get their activation from it. Started once it takes the
// windows shown into its care, not merely once it has announced itself.
class WindowManager {
public:
    WindowManager();
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;
    bool started() const { return started_ && wm_.state() == QProcess::Running; }
    // Stops the manager where it is, or lets it go on: a manager slow to act on what it is told,
    // as on a busy machine, for as long as the test needs.
    void stall(bool stopped);

private:
    QProcess wm_;
    bool started_ = false;
};

}  // namespace vbui_test
