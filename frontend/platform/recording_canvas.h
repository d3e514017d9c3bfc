// A canvas that keeps the list of what was drawn, for tests: a drawing is checked by its
// primitives (which line, in which colour, style and mode), never by pixels.
#pragma once

#include "canvas.h"

#include <vector>

namespace vbui {

struct DrawOp {
    enum Kind { Cls, Line, Box, Circle, Print } kind = Cls;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // Circle: centre in x1, y1 and radius in x2; Print: position
    int color = 0;                       // Cls: the background colour
    LineStyle style = LineStyle::Solid;
    DrawMode mode = DrawMode::Copy;
    int width = 1;
    int fontPt = 0;  // Print only
    QString text;    // Print only
};

class RecordingCanvas : public CanvasState {
public:
    RecordingCanvas(int width, int height) : w_(width), h_(height) {}
    int ScaleWidth() const override { return w_; }
    int ScaleHeight() const override { return h_; }
    void Cls() override;
    void Line(int x1, int y1, int x2, int y2, int qb) override;
    void Box(int x1, int y1, int x2, int y2, int qb) override;
    void Circle(int cx, int cy, int r) override;
    void Print(const QString& text) override;

    const std::vector<DrawOp>& ops() const { return ops_; }
    void clearOps() { ops_.clear(); }

private:
    DrawOp op(DrawOp::Kind k, int x1, int y1, int x2, int y2, int color) const;
    int w_, h_;
    std::vector<DrawOp> ops_;
};

}  // namespace vbui
