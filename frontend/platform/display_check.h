// Whether a program can open its windows on the display it is given, asked before the
// application object exists.
//
// Qt, started without a display or on a display that does not answer (a DISPLAY left over from
// another session, a closed X forwarding), prints a page of its own advice to reinstall the
// program and aborts. The front end and the report viewer ask first and say why in their own
// words, with exit code 1.
#pragma once

#include <string>

namespace vbui {

struct DisplayCheck {
    enum class Kind {
        usable,       // a display that answers, or a platform without one (offscreen, ...)
        none,         // no display named at all
        unreachable,  // the display `name` cannot be opened
        silent        // the display `name` took the connection but gave no answer in time
    };
    Kind kind = Kind::usable;
    std::string name;
    std::string variable = "DISPLAY";   // the variable that named it (DISPLAY, WAYLAND_DISPLAY)
    // Usable on X only: the Wayland display does not answer where the X one does. The caller
    // sets QT_QPA_PLATFORM to xcb before the application starts, or Qt would try Wayland first.
    bool onX = false;
};

// How long a display may take to answer before it is taken for one that never will (a stopped
// server, a hung forwarded connection).
inline constexpr int kDisplayWaitSeconds = 5;

// The platform and the display as Qt will take them: the arguments -platform and -display over
// QT_QPA_PLATFORM, WAYLAND_DISPLAY and DISPLAY. The X display is tried by opening a connection
// with the X library Qt itself uses (in a child process, so that a server that never answers is
// given up after kDisplayWaitSeconds); a Wayland display by a round trip to its compositor.
// Another platform, or a list of platforms Qt falls back through, is left to Qt.
DisplayCheck checkDisplay(int argc, char** argv);

}  // namespace vbui
