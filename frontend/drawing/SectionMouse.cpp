// The section view's mouse states and the drawing actions each press, move and arrow gives.
#include "SectionMouse.h"

namespace qpx::section_mouse {

namespace {

bool has_size(i16 xa, i16 ya, i16 xb, i16 yb) { return xa != xb || ya != yb; }

// The band from the first corner to (xb, yb), when it has a size.
void draw_band(std::vector<Action>& out, const State& s, i16 xb, i16 yb) {
    if (has_size(s.Mouse_xa, s.Mouse_ya, xb, yb)) out.push_back({Action::DrawBand, s.Mouse_xa, s.Mouse_ya, xb, yb});
}

void mouse_down(Result& r, const Dan_draw::ViewWindow& view, int button, i16 x, i16 y) {
    State& s = r.next;
    if (!(view.Scale > 0)) return;  // no section fitted yet: nothing to zoom
    if (button != kLeft && s.Mouse_sw == 0) return;
    if (s.Mouse_sw == -1) {
        if (s.Disp_mode == -1) return;
        s.Mouse_sw = 0;
    }
    if (s.Mouse_sw == 0 && button == kLeft) {
        s.Mouse_xa = s.Mouse_xb = x;
        s.Mouse_ya = s.Mouse_yb = y;
        s.Mouse_sw = 1;
    } else if (s.Mouse_sw == 1 && button == kLeft) {
        // The band stays drawn to where the mouse last moved; the zoom's repaint removes it.
        s.Mouse_xb = x;
        s.Mouse_yb = y;
        s.Mouse_sw = 0;
        if (s.Disp_mode == 0 || s.Disp_mode == 1)
            r.actions.push_back({s.Disp_mode == 0 ? Action::ZoomIn : Action::ZoomOut, s.Mouse_xa, s.Mouse_ya, x, y});
    } else if (s.Mouse_sw == 1 && button == kRight) {
        s.Mouse_sw = 0;
        draw_band(r.actions, s, s.Mouse_xb, s.Mouse_yb);
    }
}

void mouse_move(Result& r, i16 x, i16 y) {
    State& s = r.next;
    if (s.Mouse_sw != 1 || (x == s.Mouse_xb && y == s.Mouse_yb)) return;
    draw_band(r.actions, s, s.Mouse_xb, s.Mouse_yb);
    draw_band(r.actions, s, x, y);
    s.Mouse_xb = x;
    s.Mouse_yb = y;
}

// The left and up arrows hold negative values; the down arrow moves the view down (direction
// 0), the up arrow up (1), the right arrow right (2), the left arrow left (3).
void arrow(Result& r, const Dan_draw::ViewWindow& view, bool horizontal, int value) {
    if (value == 0) return;
    const i16 direction = horizontal ? (value < 0 ? 3 : 2) : (value < 0 ? 1 : 0);
    Dan_draw::ViewWindow moved = view;
    if (!Dan_draw::Pan(moved, direction)) return;
    r.actions.push_back({Action::Pan, 0, 0, 0, 0, direction});
    State& s = r.next;
    if (s.Mouse_sw != 1) return;
    // The pan's repaint removed the band; it is drawn again from the same point of the section.
    Dan_draw::PixelToWorld(view, s.Mouse_xa, s.Mouse_ya, s.Mouse_kx, s.Mouse_ky);
    Dan_draw::WorldToPixel(moved, s.Mouse_kx, s.Mouse_ky, s.Mouse_xa, s.Mouse_ya);
    draw_band(r.actions, s, s.Mouse_xb, s.Mouse_yb);
}

}  // namespace

Result Step(const State& s, const Dan_draw::ViewWindow& view, const Event& e) {
    Result r{s, {}};
    switch (e.kind) {
    // Mouse positions are kept as whole pixels, an exact half to the even neighbour.
    case Event::MouseDown: mouse_down(r, view, e.button, Dan_draw::NearestPixel(e.x), Dan_draw::NearestPixel(e.y)); break;
    case Event::MouseMove: mouse_move(r, Dan_draw::NearestPixel(e.x), Dan_draw::NearestPixel(e.y)); break;
    case Event::Arrow: arrow(r, view, e.horizontal, e.value); break;
    case Event::Option:
        // A band in progress keeps going and is closed in the new mode.
        if (e.zoomIn) r.next.Disp_mode = 0;
        if (e.zoomOut) r.next.Disp_mode = 1;
        break;
    case Event::WholeSection:
        r.next.Mouse_sw = -1;
        r.next.Disp_mode = -1;
        r.actions.push_back({Action::Whole});
        break;
    case Event::PageSwitch:
        r.next.Mouse_sw = -1;
        r.next.Disp_mode = -1;
        break;
    }
    return r;
}

}  // namespace qpx::section_mouse
