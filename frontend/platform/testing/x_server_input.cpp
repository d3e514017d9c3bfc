// Keys, clicks and a window manager on a real X server for the tests that run on one.
#include "x_server_input.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>

#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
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

// Asked from a connection of its own.
std::optional<TitleBar> titleBarOf(unsigned long client) {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    std::optional<TitleBar> at;
    xcb_window_t frame = static_cast<xcb_window_t>(client), root = XCB_NONE;
    for (bool top = false; !top && !xcb_connection_has_error(c);) {
        xcb_query_tree_reply_t* t = xcb_query_tree_reply(c, xcb_query_tree(c, frame), nullptr);
        if (!t) break;
        root = t->root;
        top = t->parent == t->root;
        if (!top) frame = t->parent;
        std::free(t);
    }
    xcb_get_geometry_reply_t* g = root ? xcb_get_geometry_reply(c, xcb_get_geometry(c, frame), nullptr) : nullptr;
    xcb_translate_coordinates_reply_t* o =
        root ? xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, static_cast<xcb_window_t>(client), root, 0, 0), nullptr)
             : nullptr;
    if (g && o && frame != client) {
        const int title = o->dst_y - g->y;
        if (title > 6)
            at = TitleBar{QPoint(g->x + g->width + 2 * g->border_width - title / 2 - 2, g->y + title / 2),
                          QPoint(g->x + g->width / 2, g->y + title / 2)};
    }
    std::free(g);
    std::free(o);
    xcb_disconnect(c);
    return at;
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

// Whether the manager has come to its windows: a window mapped on a connection of our own is
// shown once the manager has taken it into its care (the manager holds the screen's map
// requests). A manager that has announced itself may still be starting, and one that is
// (openbox) never shows a window whose request came then; so the request is made again until
// the window is shown, while the manager runs, within the test's bound. The window asks not to
// be given the keyboard (a user time of 0) and is gone before this returns.
bool managerTakesWindows(const std::function<bool()>& running) {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return false;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t w = xcb_generate_id(c);
    const uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_EVENT_MASK, &events);
    const char name[] = "_NET_WM_USER_TIME";
    if (xcb_intern_atom_reply_t* a = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr)) {
        const uint32_t never = 0;
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, a->atom, XCB_ATOM_CARDINAL, 32, 1, &never);
        std::free(a);
    }
    bool shown = false;
    pollfd p{xcb_get_file_descriptor(c), POLLIN, 0};
    while (!shown && running() && beforeTheDeadline() && !xcb_connection_has_error(c)) {
        xcb_map_window(c, w);
        xcb_flush(c);
        QElapsedTimer since;
        since.start();
        while (!shown && since.elapsed() < 1000) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
                if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY) shown = true;
                std::free(e);
            }
            if (!shown && poll(&p, 1, 50) < 0 && errno != EINTR) break;
        }
    }
    xcb_destroy_window(c, w);
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));  // done before we go
    xcb_disconnect(c);
    return shown;
}

}  // namespace

WindowManager::WindowManager() {
    wm_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // It goes with the test process however that ends: a test killed while the manager is
    // stopped (stall) would otherwise leave it stopped for good. A test process that ended
    // before the request took effect sends no signal: the manager then does not start.
    const pid_t test = ::getpid();
    wm_.setChildProcessModifier([test] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != test) ::_exit(127);
    });
    wm_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    started_ = wm_.waitForStarted(msLeft());
    // Until it has taken the screen over, a window shown would be mapped without it. A loaded
    // machine may take long: wait for the manager itself (while it runs), not for a time.
    while (started_ && wm_.state() == QProcess::Running && !managerRuns() && beforeTheDeadline()) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    started_ = started_ && managerRuns();
    // It announces itself before it has finished starting: a window shown then would stay
    // unmapped. Wait until it takes windows into its care, then let Qt see what it supports.
    started_ = started_ && managerTakesWindows([this] { return wm_.state() == QProcess::Running; });
    if (started_) {
        QGuiApplication::sync();
        QCoreApplication::processEvents();
    }
}

void WindowManager::stall(bool stopped) {
    if (wm_.state() == QProcess::Running) ::kill(static_cast<pid_t>(wm_.processId()), stopped ? SIGSTOP : SIGCONT);
}

WindowManager::~WindowManager() {
    if (wm_.state() == QProcess::NotRunning) return;
    stall(false);
    wm_.terminate();
    if (!wm_.waitForFinished(5000)) {
        wm_.kill();
        wm_.waitForFinished(5000);
    }
}

}  // namespace vbui_test
