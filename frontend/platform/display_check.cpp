// Telling, before the application object exists, whether the display given can take a window.
#include "display_check.h"

#include <dlfcn.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include <cstdlib>
#include <cstring>
#include <string_view>

namespace vbui {

namespace {

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// The value of a Qt argument "-name VALUE" (Qt takes "--name" alike), else `fallback`.
std::string argument(int argc, char** argv, std::string_view name, std::string fallback) {
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view a = argv[i];
        if (a.substr(0, 2) == "--") a.remove_prefix(1);
        if (a.size() == name.size() + 1 && a[0] == '-' && a.substr(1) == name) return argv[i + 1];
    }
    return fallback;
}

enum class Answer { yes, no, silent };

// Opens and closes a connection to the X display, in a child process: the X library waits for
// the server's reply without a limit. The library is loaded there rather than linked: where it
// is missing, Qt's X platform cannot load either, and Qt says so itself.
Answer xDisplayAnswers(const std::string& name) {
    const pid_t child = ::fork();
    if (child < 0) return Answer::yes;   // no way to ask: Qt will
    if (child == 0) {
        void* xcb = ::dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
        if (!xcb) ::_exit(0);
        using Connect = void* (*)(const char*, int*);
        using HasError = int (*)(void*);
        const auto connect = reinterpret_cast<Connect>(::dlsym(xcb, "xcb_connect"));
        const auto hasError = reinterpret_cast<HasError>(::dlsym(xcb, "xcb_connection_has_error"));
        if (!connect || !hasError) ::_exit(0);
        // Never null: a connection that failed is an object in an error state.
        void* c = connect(name.c_str(), nullptr);
        ::_exit(c && hasError(c) == 0 ? 0 : 1);
    }
    int status = 0;
    for (int waited = 0;; waited += 50) {
        const pid_t done = ::waitpid(child, &status, WNOHANG);
        if (done == child) break;
        if (done < 0 && errno != EINTR) return Answer::yes;
        if (waited >= kDisplayWaitSeconds * 1000) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return Answer::silent;
        }
        ::usleep(50 * 1000);
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Answer::yes : Answer::no;
}

// A round trip to the Wayland compositor: wl_display.sync, answered by the callback's done
// event. The socket is $XDG_RUNTIME_DIR/name, or name itself when it is a path.
Answer waylandAnswers(const std::string& name) {
    std::string path = name;
    if (name.empty() || name[0] != '/') {
        const std::string runtime = env("XDG_RUNTIME_DIR");
        if (runtime.empty()) return Answer::no;
        path = runtime + "/" + name;
    }
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (path.size() >= sizeof addr.sun_path) return Answer::no;
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return Answer::yes;   // no way to ask: Qt will
    Answer answer = Answer::no;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0) {
        // Object 1 (the display), request 0 (sync) of 12 bytes, the new callback's id 2.
        const std::uint32_t sync[3] = {1, (12u << 16) | 0u, 2};
        if (::send(fd, sync, sizeof sync, MSG_NOSIGNAL) == static_cast<ssize_t>(sizeof sync)) {
            answer = Answer::silent;
            pollfd p{fd, POLLIN, 0};
            std::uint32_t reply[2];
            if (::poll(&p, 1, kDisplayWaitSeconds * 1000) > 0)
                answer = ::recv(fd, reply, sizeof reply, 0) == static_cast<ssize_t>(sizeof reply) ? Answer::yes : Answer::no;
        }
    }
    ::close(fd);
    return answer;
}

DisplayCheck failed(Answer a, const std::string& name, const char* variable) {
    DisplayCheck c;
    c.kind = a == Answer::silent ? DisplayCheck::Kind::silent : DisplayCheck::Kind::unreachable;
    c.name = name;
    c.variable = variable;
    return c;
}

}  // namespace

DisplayCheck checkDisplay(int argc, char** argv) {
    const std::string platform = argument(argc, argv, "platform", env("QT_QPA_PLATFORM"));
    const std::string display = argument(argc, argv, "display", env("DISPLAY"));
    const std::string wayland = env("WAYLAND_DISPLAY");
    if (platform.empty()) {
        if (display.empty() && wayland.empty()) return {DisplayCheck::Kind::none, ""};
        // In a Wayland session Qt may choose Wayland over X; with only a Wayland display it has
        // no X display to try. A Wayland display that does not answer leaves the X one, if any.
        if (!wayland.empty() && (display.empty() || env("XDG_SESSION_TYPE") == "wayland")) {
            const Answer w = waylandAnswers(wayland);
            if (w == Answer::yes) return {};
            if (display.empty()) return failed(w, wayland, "WAYLAND_DISPLAY");
            const Answer x = xDisplayAnswers(display);
            if (x != Answer::yes) return failed(x, display, "DISPLAY");
            DisplayCheck onX;
            onX.onX = true;
            return onX;
        }
    } else {
        // "name:options"; "a;b" lets Qt fall back to b when a fails.
        if (platform.find(';') != std::string::npos) return {};
        const std::string name = platform.substr(0, platform.find(':'));
        if (name == "wayland") {
            if (wayland.empty()) return {DisplayCheck::Kind::none, ""};
            const Answer w = waylandAnswers(wayland);
            return w == Answer::yes ? DisplayCheck{} : failed(w, wayland, "WAYLAND_DISPLAY");
        }
        if (name != "xcb") return {};
        if (display.empty()) return {DisplayCheck::Kind::none, ""};
    }
    const Answer x = xDisplayAnswers(display);
    if (x == Answer::yes) return {};
    return failed(x, display, "DISPLAY");
}

}  // namespace vbui
