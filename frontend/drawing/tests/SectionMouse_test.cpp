// The mouse of the section view: mode, rubber band and arrows as (mode, state, event) ->
// (state, actions).
#include "SectionMouse.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace qpx;
using namespace qpx::section_mouse;

namespace qpx::section_mouse {
void PrintTo(const State& s, std::ostream* os) {
    *os << "{mode " << s.Disp_mode << ", sw " << s.Mouse_sw << ", a " << s.Mouse_xa << "," << s.Mouse_ya << ", b "
        << s.Mouse_xb << "," << s.Mouse_yb << ", k " << s.Mouse_kx << "," << s.Mouse_ky << "}";
}
void PrintTo(const Action& a, std::ostream* os) {
    *os << "{kind " << a.kind << ", " << a.xa << "," << a.ya << " - " << a.xb << "," << a.yb << ", dir " << a.direction
        << "}";
}
}  // namespace qpx::section_mouse

namespace {

// 400 x 300 pixels showing x 0..40 m and levels -20..10 m, 10 pixels to the metre.
Dan_draw::ViewWindow picture() {
    Dan_draw::ViewWindow v;
    v.PicScaleWidth = 400;
    v.PicScaleHeight = 300;
    v.Xmin = 0, v.Xmax = 40, v.Ymin = -20, v.Ymax = 10;
    v.Scale = 10;
    return v;
}

State st(i16 mode, i16 sw, i16 xa = 0, i16 ya = 0, i16 xb = 0, i16 yb = 0) { return {mode, sw, xa, ya, xb, yb}; }
Event down(int button, double x, double y) { return {Event::MouseDown, button, x, y}; }
Event move(double x, double y) { return {Event::MouseMove, 0, x, y}; }
Event arrow(bool horizontal, int value) {
    Event e{Event::Arrow};
    e.horizontal = horizontal;
    e.value = value;
    return e;
}
Event option(bool zoomIn, bool zoomOut) {
    Event e{Event::Option};
    e.zoomIn = zoomIn;
    e.zoomOut = zoomOut;
    return e;
}
Action band(i16 xa, i16 ya, i16 xb, i16 yb) { return {Action::DrawBand, xa, ya, xb, yb}; }
Action zoom(Action::Kind k, i16 xa, i16 ya, i16 xb, i16 yb) { return {k, xa, ya, xb, yb}; }
Action pan(i16 d) { return {Action::Pan, 0, 0, 0, 0, d}; }

constexpr int kMiddle = 4;

struct Row {
    std::string what;
    State from;
    Event event;
    State to;
    std::vector<Action> actions;
};

TEST(SectionMouse, StateMachine) {
    const State open0 = st(0, 1, 10, 20, 50, 60);  // zoom in, band from (10, 20) to (50, 60)
    const State open1 = st(1, 1, 10, 20, 50, 60);  // the same in zoom out
    const Row rows[] = {
        // No mode chosen: clicks do nothing.
        {"no mode, left click", st(-1, -1), down(kLeft, 5, 5), st(-1, -1), {}},
        {"no mode, right click", st(-1, -1), down(kRight, 5, 5), st(-1, -1), {}},
        // Arming and the first corner in one click; positions halves to even.
        {"first click", st(0, -1), down(kLeft, 10.5, 20.5), st(0, 1, 10, 20, 10, 20), {}},
        {"first click, halves to even upwards", st(1, -1), down(kLeft, 11.5, 21.4), st(1, 1, 12, 21, 12, 21), {}},
        {"other button arms only", st(0, -1), down(kRight, 5, 5), st(0, 0), {}},
        {"armed, right click", st(0, 0), down(kRight, 5, 5), st(0, 0), {}},
        {"armed, left click", st(0, 0), down(kLeft, 30, 40), st(0, 1, 30, 40, 30, 40), {}},
        // The band follows the mouse: the old one removed, the new one drawn.
        {"move", open0, move(70, 80), st(0, 1, 10, 20, 70, 80), {band(10, 20, 50, 60), band(10, 20, 70, 80)}},
        {"move to where the band ends", open0, move(50.4, 59.6), open0, {}},
        {"first move after the click", st(0, 1, 10, 20, 10, 20), move(15, 25), st(0, 1, 10, 20, 15, 25),
         {band(10, 20, 15, 25)}},
        {"move back onto the first corner", open0, move(10, 20), st(0, 1, 10, 20, 10, 20), {band(10, 20, 50, 60)}},
        {"move far outside", open0, move(1e9, -1e9), st(0, 1, 10, 20, 32767, -32768),
         {band(10, 20, 50, 60), band(10, 20, 32767, -32768)}},
        {"move while not open", st(0, 0, 1, 2, 3, 4), move(70, 80), st(0, 0, 1, 2, 3, 4), {}},
        // The second click closes the band in the present mode.
        {"close, zoom in", open0, down(kLeft, 55, 65), st(0, 0, 10, 20, 55, 65),
         {zoom(Action::ZoomIn, 10, 20, 55, 65)}},
        {"close, zoom out", open1, down(kLeft, 50, 60), st(1, 0, 10, 20, 50, 60),
         {zoom(Action::ZoomOut, 10, 20, 50, 60)}},
        {"right click removes the band", open0, down(kRight, 99, 99), st(0, 0, 10, 20, 50, 60), {band(10, 20, 50, 60)}},
        {"right click on a band of no size", st(0, 1, 10, 20, 10, 20), down(kRight, 9, 9), st(0, 0, 10, 20, 10, 20), {}},
        {"middle button", open0, down(kMiddle, 99, 99), open0, {}},
        // Switching the mode keeps the band going; the closing click zooms out.
        {"switch to zoom out", open0, option(false, true), open1, {}},
        {"switch to zoom in", st(1, 0), option(true, false), st(0, 0), {}},
        // The arrows: 10 pixels are 1 m; the first corner stays on the same point of the
        // section, (1, 8) m, while the second stays at the mouse.
        {"right arrow, band open", open0, arrow(true, 10),
         State{0, 1, 0, 20, 50, 60, 1.0, 8.0}, {pan(2), band(0, 20, 50, 60)}},
        {"left arrow, band open", open0, arrow(true, -10),
         State{0, 1, 20, 20, 50, 60, 1.0, 8.0}, {pan(3), band(20, 20, 50, 60)}},
        {"down arrow, band open", open0, arrow(false, 10),
         State{0, 1, 10, 10, 50, 60, 1.0, 8.0}, {pan(0), band(10, 10, 50, 60)}},
        {"up arrow, band closed", st(0, 0, 1, 2, 3, 4), arrow(false, -10), st(0, 0, 1, 2, 3, 4), {pan(1)}},
        {"bar back at 0", open0, arrow(true, 0), open0, {}},
        // The whole section and the page switch end every mode.
        {"whole section", open0, {Event::WholeSection}, st(-1, -1, 10, 20, 50, 60), {{Action::Whole}}},
        {"page switch", open1, {Event::PageSwitch}, st(-1, -1, 10, 20, 50, 60), {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const Result got = Step(r.from, picture(), r.event);
        EXPECT_EQ(got.next, r.to);
        EXPECT_EQ(got.actions, r.actions);
    }
}

// Before any section has been fitted (scale 0) the picture takes no click and the arrows do
// not pan.
TEST(SectionMouse, NothingBeforeAnySectionWasFitted) {
    const Dan_draw::ViewWindow none;
    for (const Event& e : {down(kLeft, 10, 10), down(kRight, 10, 10), arrow(true, 10), arrow(false, -10)}) {
        for (const State& s : {st(0, -1), st(1, 0), st(0, 1, 1, 2, 3, 4)}) {
            const Result got = Step(s, none, e);
            EXPECT_EQ(got.next, s);
            EXPECT_TRUE(got.actions.empty());
        }
    }
}

}  // namespace
