// Recording each drawing primitive with its colour, style and mode, for tests.
#include "recording_canvas.h"

namespace vbui {

// Each accepted drawing call appends one DrawOp, stamped here with the style, mode and width in
// force at that moment, so a later change of state leaves earlier entries untouched.
DrawOp RecordingCanvas::op(DrawOp::Kind k, int x1, int y1, int x2, int y2, int color) const {
    DrawOp o;
    o.kind = k;
    o.x1 = x1, o.y1 = y1, o.x2 = x2, o.y2 = y2;
    o.color = color;
    o.style = style_;
    o.mode = mode_;
    o.width = width_;
    return o;
}

void RecordingCanvas::Cls() {
    ops_.push_back(op(DrawOp::Cls, 0, 0, 0, 0, back_));
    x_ = y_ = 0;
}

void RecordingCanvas::Line(int x1, int y1, int x2, int y2, int qb) {
    ops_.push_back(op(DrawOp::Line, x1, y1, x2, y2, qb));
    x_ = x2, y_ = y2;
}

void RecordingCanvas::Box(int x1, int y1, int x2, int y2, int qb) {
    ops_.push_back(op(DrawOp::Box, x1, y1, x2, y2, qb));
    x_ = x2, y_ = y2;
}

void RecordingCanvas::Circle(int cx, int cy, int r) {
    // A radius of zero or less records nothing, and the current position stays put.
    if (r <= 0) return;
    ops_.push_back(op(DrawOp::Circle, cx, cy, r, 0, fore_));
}

void RecordingCanvas::Print(const QString& text) {
    DrawOp o = op(DrawOp::Print, x_, y_, 0, 0, fore_);
    o.fontPt = fontPt_;
    o.text = text;
    ops_.push_back(o);
    // Comes last because the entry must hold the position before the line advance.
    newLine();
}

}  // namespace vbui
