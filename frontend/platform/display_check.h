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
        usable,      // a display that answers, or a platform without one (offscreen, ...)
        none,        // no display named at all
        unreachable  // the X display `name` cannot be opened
    };
    Kind kind = Kind::usable;
    std::string name;
};

// The platform and the X display as Qt will take them: the arguments -platform and -display
// over QT_QPA_PLATFORM and DISPLAY. Only the X platform (Qt's default here) is tried, by
// opening a connection with the X library Qt itself uses and closing it again; another platform,
// or a list of platforms Qt falls back through, is left to Qt.
DisplayCheck checkDisplay(int argc, char** argv);

}  // namespace vbui
