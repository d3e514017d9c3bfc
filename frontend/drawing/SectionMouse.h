// The mouse of the section view as one state machine: the zoom mode, the rubber band opened by
// one click and closed by the next, and the arrows that pan the view under an open band.
//
// Step is pure: it takes the state, the view as it stands and one event, and returns the new
// state and the actions, in order, that the main window carries out on the picture. The
// picture shows the band drawn by XOR from the first to the second corner exactly while
// Mouse_sw is 1 and the corners differ (a band of no size is never drawn, so no stray pixel is
// left where it was erased), and after a zoom out on a rectangle too small, which leaves the
// band on view until the next repaint. A repaint clears the picture, so every action that
// repaints removes the band.
#pragma once

#include "Dan_draw.h"

#include <vector>

namespace qpx::section_mouse {

// Mouse buttons as the picture reports them.
constexpr int kLeft = 1;
constexpr int kRight = 2;

struct State {
    i16 Disp_mode = -1;  // -1 none, 0 zoom in, 1 zoom out
    i16 Mouse_sw = -1;   // -1 not armed, 0 armed, 1 first corner set and the band following the mouse
    i16 Mouse_xa = 0, Mouse_ya = 0;  // first corner (pixels)
    i16 Mouse_xb = 0, Mouse_yb = 0;  // second corner: where the band was last drawn to or closed
    double Mouse_kx = 0, Mouse_ky = 0;  // the first corner in metres, kept across a pan
    bool operator==(const State&) const = default;
};

struct Event {
    enum Kind {
        MouseDown,     // button, x, y
        MouseMove,     // x, y (whatever button is held)
        Arrow,         // horizontal, value: a scroll bar's value after a change
        Option,        // zoomIn, zoomOut: which options are set after an option click
        WholeSection,  // the whole-section button
        PageSwitch,    // any page switch
    } kind = MouseMove;
    int button = 0;
    double x = 0, y = 0;  // pixels of the picture, possibly fractional
    bool horizontal = false;
    int value = 0;
    bool zoomIn = false, zoomOut = false;
};

struct Action {
    enum Kind {
        DrawBand,  // XOR the band from (xa, ya) to (xb, yb)
        ZoomIn,    // Dan_draw::ZoomIn with the corners, repainting when it asks
        ZoomOut,   // Dan_draw::ZoomOut likewise
        Pan,       // Dan_draw::Pan in direction, repainting when it asks
        Whole,     // the whole section fitted again, repainted, both options cleared
    } kind = DrawBand;
    i16 xa = 0, ya = 0, xb = 0, yb = 0;
    i16 direction = 0;
    bool operator==(const Action&) const = default;
};

struct Result {
    State next;
    std::vector<Action> actions;
};

Result Step(const State& s, const Dan_draw::ViewWindow& view, const Event& e);

}  // namespace qpx::section_mouse
