#include "display_check.h"

#include <dlfcn.h>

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

// Opens and closes a connection to the X display. The X library is loaded here rather than
// linked: where it is missing, Qt's X platform cannot load either, and Qt says so itself.
bool xDisplayAnswers(const std::string& name) {
    void* xcb = ::dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL);
    if (!xcb) return true;
    using Connect = void* (*)(const char*, int*);
    using HasError = int (*)(void*);
    using Disconnect = void (*)(void*);
    const auto connect = reinterpret_cast<Connect>(::dlsym(xcb, "xcb_connect"));
    const auto hasError = reinterpret_cast<HasError>(::dlsym(xcb, "xcb_connection_has_error"));
    const auto disconnect = reinterpret_cast<Disconnect>(::dlsym(xcb, "xcb_disconnect"));
    bool answers = true;
    if (connect && hasError && disconnect) {
        // Never null: a connection that failed is an object in an error state.
        void* c = connect(name.c_str(), nullptr);
        answers = c && hasError(c) == 0;
        if (c) disconnect(c);
    }
    ::dlclose(xcb);
    return answers;
}

}  // namespace

DisplayCheck checkDisplay(int argc, char** argv) {
    const std::string platform = argument(argc, argv, "platform", env("QT_QPA_PLATFORM"));
    const std::string display = argument(argc, argv, "display", env("DISPLAY"));
    const std::string wayland = env("WAYLAND_DISPLAY");
    if (platform.empty()) {
        if (display.empty() && wayland.empty()) return {DisplayCheck::Kind::none, ""};
        // In a Wayland session Qt may choose Wayland over X; with only a Wayland display it has
        // no X display to try.
        if (!wayland.empty() && (display.empty() || env("XDG_SESSION_TYPE") == "wayland")) return {};
    } else {
        // "name:options"; "a;b" lets Qt fall back to b when a fails.
        if (platform.find(';') != std::string::npos) return {};
        if (platform.substr(0, platform.find(':')) != "xcb") return {};
        if (display.empty()) return {DisplayCheck::Kind::none, ""};
    }
    if (xDisplayAnswers(display)) return {};
    return {DisplayCheck::Kind::unreachable, display};
}

}  // namespace vbui
