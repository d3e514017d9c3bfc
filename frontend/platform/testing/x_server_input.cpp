// Keys, clicks and a window manager on a real X server for the tests that run on one.
#include "x_server_input.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QThread>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace vbui_test {

namespace {
const auto g_processStart = std::chrono::steady_clock::now();
}

std::chrono::steady_clock::time_point testDeadline() {
    static const auto deadline = [] {
        const int seconds = qEnvironmentVariableIntValue("QPX_TEST_TIMEOUT");
        if (seconds <= 0) return std::chrono::steady_clock::time_point::max();
        return g_processStart + std::chrono::seconds(std::max(seconds - 60, seconds / 2));
    }();
    return deadline;
}

bool beforeTheDeadline() { return std::chrono::steady_clock::now() < testDeadline(); }

int msLeft() {
    const auto deadline = testDeadline();
    if (deadline == std::chrono::steady_clock::time_point::max()) return 24 * 3600 * 1000;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return static_cast<int>(std::clamp<long long>(left.count(), 1, 24LL * 3600 * 1000));
}

void xdo(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    ASSERT_TRUE(p.waitForFinished(msLeft())) << "xdotool " << args.join(' ').toStdString();
    ASSERT_EQ(p.exitCode(), 0) << "xdotool " << args.join(' ').toStdString() << ": " << p.readAllStandardError().toStdString();
    // The X server has the input; let it reach the windows and their handlers run.
    for (int i = 0; i < 15; ++i) {
        QGuiApplication::sync();
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
}

void clickGlobal(QPoint at) {
    xdo({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
         QStringLiteral("1")});
}

QStringList typingSpeed(const QString& keys) {
    return QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40")} +
           keys.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

namespace {

// The window a property of window `of` names, if it holds one.
std::optional<xcb_window_t> windowProperty(xcb_connection_t* c, xcb_window_t of, xcb_atom_t property) {
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, of, property, XCB_ATOM_WINDOW, 0, 1), nullptr);
    std::optional<xcb_window_t> w;
    if (r && r->type == XCB_ATOM_WINDOW && xcb_get_property_value_length(r) == 4)
        w = *static_cast<xcb_window_t*>(xcb_get_property_value(r));
    std::free(r);
    return w;
}

// Whether a window manager runs on the display: the root names a window that names itself by
// the same property (a manager that has gone leaves the root's property naming a dead window).
bool managerRuns() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return false;
    xcb_connection_t* c = x11->connection();
    const char name[] = "_NET_SUPPORTING_WM_CHECK";
    xcb_intern_atom_reply_t* a = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr);
    if (!a) return false;
    const xcb_atom_t check = a->atom;
    std::free(a);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const std::optional<xcb_window_t> w = windowProperty(c, root, check);
    return w && windowProperty(c, *w, check) == w;
}

}  // namespace

WindowManager::WindowManager() {
    wm_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    wm_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    started_ = wm_.waitForStarted(msLeft());
    // Until it has taken the screen over, a window shown would be mapped without it. A loaded
    // machine may take long: wait for the manager itself (while it runs), not for a time.
    while (started_ && wm_.state() == QProcess::Running && !managerRuns() && beforeTheDeadline()) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    started_ = started_ && managerRuns();
    // It announces itself before it has finished starting (and before Qt has seen what it
    // supports); give it the rest of its start-up.
    for (int i = 0; started_ && i < 50; ++i) {
        QGuiApplication::sync();
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
}

WindowManager::~WindowManager() {
    if (wm_.state() == QProcess::NotRunning) return;
    wm_.terminate();
    if (!wm_.waitForFinished(5000)) {
        wm_.kill();
        wm_.waitForFinished(5000);
    }
}

}  // namespace vbui_test
